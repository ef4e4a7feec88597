#include "chart/calendar.h"

#include "chart/civil_date.h"
#include "chart/date_value.h"

#include <cmath>
#include <string>

namespace chart {

namespace {

constexpr std::string_view KindNames[] = {"high", "low", "critical"};
constexpr std::size_t MaxLineOctets = 75;

void appendNumber(std::string& out, long long number, int width) {
    if (number < 0) {
        out += '-';
        number = -number;
    }
    const std::string digits = std::to_string(number);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// YYYYMMDD, the form of an iCalendar DATE.
std::string dateText(const CivilDate& date) {
    std::string text;
    appendNumber(text, date.year, 4);
    appendNumber(text, date.month, 2);
    appendNumber(text, date.day, 2);
    return text;
}

std::string dateText(DateValue day) {
    return dateText(civilFromDays(static_cast<long long>(day)));
}

// THHMMSS, the time of a DATE-TIME.
std::string timeText(long long secondOfDay) {
    std::string text = "T";
    appendNumber(text, secondOfDay / 3600, 2);
    appendNumber(text, secondOfDay / 60 % 60, 2);
    appendNumber(text, secondOfDay % 60, 2);
    return text;
}

// An iCalendar DATE holds four digits of year: the days the date boxes take (years 100 to 9999)
// all fit, and any other is left out rather than written wrong.
bool writableDay(DateValue day) {
    if (!std::isfinite(day) || std::abs(day) > 1e9)
        return false;
    const long long year = civilFromDays(static_cast<long long>(day)).year;
    return year >= 1 && year <= 9999;
}

// The birth as the UID names it: its day, and its time of day to the second where it has one, as
// the date box writes it, so that two charts of one person name their events alike.
std::string birthText(DateValue birth) {
    const DayAndSecond written = toSecond(birth);
    std::string text = dateText(written.day);
    if (written.second != 0)
        text += timeText(written.second);
    return text;
}

std::string stampText(std::chrono::sys_seconds stamp) {
    const long long seconds = stamp.time_since_epoch().count();
    const long long days =
        seconds >= 0 ? seconds / SecondsPerDay : -((-seconds + SecondsPerDay - 1) / SecondsPerDay);
    return dateText(civilFromDays(days + DaysTo1970)) + timeText(seconds - days * SecondsPerDay) +
           "Z";
}

// The format with "%1" as the person and "%2" as the summary, read once from left to right, so
// that a name holding "%2" stays as it is.
std::string named(std::string_view format, std::string_view person, std::string_view summary) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() &&
            (format[i + 1] == '1' || format[i + 1] == '2')) {
            text += format[i + 1] == '1' ? person : summary;
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

} // namespace

std::string escapeText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            escaped += "\\n";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            if ((static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) || c == '\t')
                escaped += c;
        }
    }
    return escaped;
}

std::string foldLine(std::string_view line) {
    std::string folded;
    folded.reserve(line.size() + line.size() / 32 + 2);
    std::size_t room = MaxLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // A byte 10xxxxxx continues a UTF-8 character: cut before the character's first byte.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        if (cut == 0)
            cut = room; // no UTF-8 there to keep whole
        folded.append(line.substr(0, cut));
        folded += "\r\n ";
        line.remove_prefix(cut);
        room = MaxLineOctets - 1; // after the space that marks a continuation
    }
    folded.append(line);
    folded += "\r\n";
    return folded;
}

std::string calendarText(const ChartModel& chart, const CalendarTexts& texts,
                         std::string_view version, std::chrono::sys_seconds stamp) {
    std::string out;
    const auto line = [&out](std::string_view text) { out += foldLine(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Trivane//Trivane " + escapeText(version) + "//EN");
    line("CALSCALE:GREGORIAN");

    const std::string birth = birthText(chart.dates().birth);
    const std::string stamped = stampText(stamp);
    for (const CycleEvent& event : chart.events()) {
        if (!writableDay(event.day))
            continue;
        const auto kind = static_cast<std::size_t>(event.kind);
        const std::string day = dateText(event.day);
        std::string cycleName(Cycles[event.cycle].name);
        for (char& c : cycleName)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        const std::string& summary = texts.summaries[event.cycle][kind];

        line("BEGIN:VEVENT");
        std::string uid = "UID:";
        for (const std::string_view part : {std::string_view(birth), std::string_view(cycleName),
                                            KindNames[kind], std::string_view(day)}) {
            uid += part;
            uid += '-';
        }
        uid.back() = '@';
        uid += "trivane";
        line(uid);
        line("DTSTAMP:" + stamped);
        line("DTSTART;VALUE=DATE:" + day);
        // The day after 31 December 9999 has no DATE: an event with no end lasts its one day.
        if (writableDay(event.day + 1))
            line("DTEND;VALUE=DATE:" + dateText(event.day + 1));
        line("SUMMARY:" + escapeText(texts.person.empty()
                                         ? summary
                                         : named(texts.personFormat, texts.person, summary)));
        // A day that matters is a reminder, not an appointment: it leaves the day free.
        line("TRANSP:TRANSPARENT");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

} // namespace chart
