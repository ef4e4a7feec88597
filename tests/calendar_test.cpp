#include "chart/calendar.h"
#include "chart/chart_model.h"
#include "chart/civil_date.h"
#include "fakes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using chart::calendarText;
using chart::CalendarTexts;
using chart::ChartDates;
using chart::ChartModel;
using chart::CivilDate;
using chart::civilFromDays;
using chart::CycleEvent;
using chart::DateValue;
using chart::escapeText;
using chart::foldLine;

namespace {

using namespace std::string_view_literals;
using std::chrono::seconds;
using std::chrono::sys_seconds;

// 14 December 2026, 11:06:07 UTC.
const sys_seconds Stamp{seconds{1797246367}};

CalendarTexts englishTexts(std::string person = {}) {
    CalendarTexts texts;
    texts.summaries = {{
        {"Physical high", "Physical low", "Physical critical day"},
        {"Emotional high", "Emotional low", "Emotional critical day"},
        {"Cognitive high", "Cognitive low", "Cognitive critical day"},
    }};
    texts.person = std::move(person);
    return texts;
}

// --- Dates -------------------------------------------------------------------------------------

TEST(CivilDate, KnownDays) {
    // Worked out by another calendar (Python's datetime, proleptic Gregorian too).
    const struct {
        long long days = 0;
        CivilDate date;
    } known[] = {
        {-693593, {1, 1, 1}},      {-657376, {100, 2, 28}},   {-657375, {100, 3, 1}},
        {-115869, {1582, 10, 4}},  {-115858, {1582, 10, 15}}, {-109512, {1600, 2, 29}},
        {-1, {1899, 12, 29}},      {0, {1899, 12, 30}},       {60, {1900, 2, 28}},
        {61, {1900, 3, 1}},        {25569, {1970, 1, 1}},     {36585, {2000, 2, 29}},
        {2958465, {9999, 12, 31}},
    };
    for (const auto& [days, date] : known) {
        const CivilDate found = civilFromDays(days);
        EXPECT_EQ(found, date) << days << " gave " << found.year << "-" << found.month << "-"
                               << found.day;
    }
}

// Every day from 1 January of year 1 to 31 December 9999 is the day after the one before, by the
// Gregorian rule of month lengths, and its day number reads back.
TEST(CivilDate, EveryDayFollowsTheOneBefore) {
    const auto leap = [](long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    const auto length = [&](long long y, unsigned m) {
        static const unsigned lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && leap(y) ? 29u : lengths[m - 1];
    };
    CivilDate expected{1, 1, 1};
    for (long long days = -693593; days <= 2958465; ++days) {
        const CivilDate found = civilFromDays(days);
        ASSERT_EQ(found, expected) << days;
        ASSERT_EQ(daysFromCivil(found.year, found.month, found.day), days);
        if (++expected.day > length(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

// --- Text values and lines ---------------------------------------------------------------------

TEST(CalendarText, EscapesWhatTextMayNotHold) {
    const struct {
        const char* name;
        std::string_view text;
        std::string_view escaped;
    } cases[] = {
        {"plain", "Emotional high", "Emotional high"},
        {"separators", R"(a,b;c\d)", R"(a\,b\;c\\d)"},
        {"colon and quotes stay", "Anna: \"high\"", "Anna: \"high\""},
        {"line feed", "one\ntwo", "one\\ntwo"},
        {"CR LF is one break", "one\r\ntwo", "one\\ntwo"},
        {"lone CR", "one\rtwo", "one\\ntwo"},
        {"two breaks", "one\n\ntwo", "one\\n\\ntwo"},
        {"controls dropped, tab kept", "a\0b\ac\td\x7f"sv, "abc\td"},
        {"already escaped text escaped again", "\\n", "\\\\n"},
        {"non-ASCII untouched", "Zoë, 山田", "Zoë\\, 山田"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(escapeText(c.text), c.escaped) << c.name;
    }
}

// The pieces of a folded line: each physical line without its CR LF.
std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, text.size()) << "text after the last CR LF";
    return lines;
}

std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

// A line is folded right when each piece holds at most 75 octets, continuations start with one
// space, every piece holds whole UTF-8 characters, no piece is cut shorter than it had to be, and
// joining them gives the line back.
void expectFolded(const std::string& line, const std::string& folded) {
    const std::vector<std::string> pieces = physicalLines(folded);
    ASSERT_FALSE(pieces.empty());
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        EXPECT_LE(piece.size(), 75u) << i;
        std::string_view content = piece;
        if (i > 0) {
            ASSERT_EQ(piece.substr(0, 1), " ") << i;
            content.remove_prefix(1);
        }
        ASSERT_FALSE(content.empty()) << i;
        for (std::size_t at = 0; at < content.size();) {
            const auto lead = static_cast<unsigned char>(content[at]);
            ASSERT_NE(lead & 0xC0, 0x80) << "piece " << i << " starts inside a character";
            at += utf8Length(lead);
            ASSERT_LE(at, content.size()) << "piece " << i << " ends inside a character";
        }
        if (i + 1 < pieces.size()) {
            const auto next = static_cast<unsigned char>(pieces[i + 1][1]);
            EXPECT_GT(piece.size() + utf8Length(next), 75u) << "piece " << i << " cut early";
        }
        joined += content;
    }
    EXPECT_EQ(joined, line);
}

TEST(CalendarText, FoldsAt75OctetsBetweenCharacters) {
    EXPECT_EQ(foldLine(""), "\r\n");
    EXPECT_EQ(foldLine(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(foldLine(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
    EXPECT_EQ(foldLine(std::string(149, 'a')),
              std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n");
    EXPECT_EQ(foldLine(std::string(150, 'a')),
              std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n");
    // Characters of two, three and four octets, with every offset against the fold.
    for (const std::string character : {"é", "日", "😀"}) {
        for (std::size_t ascii = 0; ascii < 5; ++ascii) {
            std::string line = "SUMMARY:" + std::string(ascii, 'x');
            for (int i = 0; i < 60; ++i)
                line += character;
            SCOPED_TRACE(character + " after " + std::to_string(ascii));
            expectFolded(line, foldLine(line));
        }
    }
}

// --- The calendar ------------------------------------------------------------------------------

struct Event {
    std::map<std::string, std::string> properties; ///< name with its parameters, to its value
};

// A TEXT value read back; a comma or semicolon standing bare would separate values, and fails.
std::string unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            plain += text[i] == 'n' || text[i] == 'N' ? '\n' : text[i];
        } else {
            EXPECT_TRUE(text[i] != ',' && text[i] != ';') << "bare separator in " << text;
            plain += text[i];
        }
    }
    return plain;
}

// The calendar's lines unfolded, and its events' properties: just enough of a reader to hold the
// writer to the form it writes.
struct Calendar {
    std::vector<std::string> lines;
    std::vector<Event> events;

    explicit Calendar(const std::string& text) {
        std::string unfolded;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, 3, "\r\n ") == 0)
                i += 2;
            else
                unfolded += text[i];
        }
        lines = physicalLines(unfolded);
        for (const std::string& line : lines) {
            if (line == "BEGIN:VEVENT") {
                events.emplace_back();
            } else if (line != "END:VEVENT" && line != "END:VCALENDAR" && !events.empty()) {
                const std::size_t colon = line.find(':');
                events.back().properties[line.substr(0, colon)] = line.substr(colon + 1);
            }
        }
    }
};

std::string dateOf(DateValue day) {
    std::string text = IsoDateText().formatShortDate(day);
    std::erase(text, '-');
    return text;
}

TEST(CalendarFile, FrameAndLineEnds) {
    const ChartModel chart({iso(1960, 3, 15), iso(2027, 1, 1), iso(2027, 1, 8)}, 359);
    const std::string text = calendarText(chart, englishTexts(), "1.00.0003", Stamp);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
    }
    const Calendar calendar(text);
    ASSERT_GE(calendar.lines.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(calendar.lines.begin(), calendar.lines.begin() + 4),
              (std::vector<std::string>{"BEGIN:VCALENDAR", "VERSION:2.0",
                                        "PRODID:-//Trivane//Trivane 1.00.0003//EN",
                                        "CALSCALE:GREGORIAN"}));
    EXPECT_EQ(calendar.lines.back(), "END:VCALENDAR");
    EXPECT_EQ(calendar.events.size(), chart.events().size());
    for (const Event& event : calendar.events) {
        EXPECT_EQ(event.properties.at("DTSTAMP"), "20261214T110607Z");
        EXPECT_EQ(event.properties.at("TRANSP"), "TRANSPARENT");
    }

    // No chart, no events, and still the frame.
    EXPECT_EQ(calendarText(ChartModel(), englishTexts(), "1.00.0003", Stamp),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Trivane//Trivane 1.00.0003//EN\r\n"
              "CALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n");
}

TEST(CalendarFile, StampIsUtcToTheSecond) {
    const ChartModel chart({iso(1960, 3, 15), iso(2027, 1, 1), iso(2027, 1, 8)}, 359);
    const struct {
        long long seconds;
        const char* text;
    } stamps[] = {
        {0, "19700101T000000Z"},          {-1, "19691231T235959Z"},
        {-86400, "19691231T000000Z"},     {951782400, "20000229T000000Z"},
        {1797246367, "20261214T110607Z"},
    };
    for (const auto& [count, text] : stamps) {
        const Calendar calendar(
            calendarText(chart, englishTexts(), "1", sys_seconds{seconds{count}}));
        ASSERT_FALSE(calendar.events.empty());
        EXPECT_EQ(calendar.events.front().properties.at("DTSTAMP"), text) << count;
    }
}

struct Span {
    const char* name;
    ChartDates dates;
};

void PrintTo(const Span& span, std::ostream* out) {
    *out << span.name;
}

const Span Spans[] = {
    {"a week", {iso(1960, 3, 15), iso(2027, 1, 1), iso(2027, 1, 8)}},
    {"90 days", {iso(1960, 3, 15), iso(2027, 1, 1), iso(2027, 3, 31)}},
    {"90 days from noon, born at a quarter to two",
     {iso(1960, 3, 15, 13, 45), iso(2027, 1, 1, 12), iso(2027, 3, 31, 18, 30)}},
    {"10 years", {iso(1960, 3, 15), iso(2020, 1, 1), iso(2029, 12, 31)}},
    {"across 1900, before day 0", {iso(1850, 6, 1), iso(1899, 11, 1), iso(1900, 4, 1)}},
    {"the first years of the boxes", {iso(100, 1, 1), iso(100, 1, 1), iso(101, 12, 31)}},
};

class CalendarSpans : public testing::TestWithParam<Span> {
protected:
    ChartModel chart{GetParam().dates, 359};
};

// One event a day that matters, in the model's order, on the model's day, ending the next day,
// named for its cycle and kind.
TEST_P(CalendarSpans, EachEventIsTheModelsDay) {
    const std::vector<CycleEvent> events = chart.events();
    ASSERT_FALSE(events.empty());
    const CalendarTexts texts = englishTexts();
    const Calendar calendar(calendarText(chart, texts, "1.00.0003", Stamp));
    ASSERT_EQ(calendar.events.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& properties = calendar.events[i].properties;
        const CycleEvent& event = events[i];
        EXPECT_EQ(properties.at("DTSTART;VALUE=DATE"), dateOf(event.day)) << i;
        EXPECT_EQ(properties.at("DTEND;VALUE=DATE"), dateOf(event.day + 1)) << i;
        EXPECT_EQ(unescape(properties.at("SUMMARY")),
                  texts.summaries[event.cycle][static_cast<std::size_t>(event.kind)])
            << i;
    }
}

// The same chart written again, later, gives the same UIDs: a calendar updates its events. Every
// event has a UID of its own, made of the birth, the cycle, the kind and the day.
TEST_P(CalendarSpans, UidsAreStableAndDistinct) {
    const auto uids = [&](sys_seconds stamp) {
        std::vector<std::string> found;
        for (const Event& event :
             Calendar(calendarText(chart, englishTexts("Anna"), "1.00.0003", stamp)).events)
            found.push_back(event.properties.at("UID"));
        return found;
    };
    const std::vector<std::string> first = uids(Stamp);
    EXPECT_EQ(uids(Stamp + std::chrono::hours(24 * 400)), first);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());

    const std::vector<CycleEvent> events = chart.events();
    const chart::DayAndSecond birth = chart::toSecond(GetParam().dates.birth);
    std::string birthText = dateOf(birth.day);
    if (birth.second != 0) {
        char time[16];
        std::snprintf(time, sizeof time, "T%02d%02d%02d", birth.second / 3600,
                      birth.second / 60 % 60, birth.second % 60);
        birthText += time;
    }
    static const char* const kinds[] = {"high", "low", "critical"};
    static const char* const cycles[] = {"physical", "emotional", "cognitive"};
    ASSERT_EQ(first.size(), events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(first[i], birthText + "-" + cycles[events[i].cycle] + "-" +
                                kinds[static_cast<std::size_t>(events[i].kind)] + "-" +
                                dateOf(events[i].day) + "@trivane");
    }
}

INSTANTIATE_TEST_SUITE_P(Spans, CalendarSpans, testing::ValuesIn(Spans), RowName());

// A long name in Japanese and accented Latin, with every character TEXT escapes, comes back whole
// from the folded, escaped lines, in the order the language's format puts it.
TEST(CalendarFile, LongNameFoldedAndEscaped) {
    const ChartModel chart({iso(1960, 3, 15), iso(2027, 1, 1), iso(2027, 1, 8)}, 359);
    const std::string name = "山田 花子; Zoë Dvořáková-Ångström, \"Ñandú\" \\ 東京都渋谷区\n"
                             "ジョゼフィーヌ・ド・ボアルネ 😀 100%2 sure";
    const struct {
        const char* format;
        std::string before; ///< what stands before the summary
        std::string after;  ///< and after it
    } formats[] = {
        {"%1: %2", name + ": ", ""},
        {"%2（%1）", "", "（" + name + "）"},
    };
    for (const auto& [format, before, after] : formats) {
        CalendarTexts texts = englishTexts(name);
        texts.personFormat = format;
        const std::string text = calendarText(chart, texts, "1.00.0003", Stamp);
        const Calendar calendar(text);
        const std::vector<CycleEvent> events = chart.events();
        ASSERT_FALSE(events.empty());
        ASSERT_EQ(calendar.events.size(), events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::string& summary =
                texts.summaries[events[i].cycle][static_cast<std::size_t>(events[i].kind)];
            std::string expected = before;
            expected += summary;
            expected += after;
            EXPECT_EQ(unescape(calendar.events[i].properties.at("SUMMARY")), expected) << format;
        }
        // Each SUMMARY line, folded as foldLine folds any line.
        const std::size_t at = text.find("SUMMARY:");
        const std::size_t end = text.find("\r\nTRANSP:", at);
        expectFolded("SUMMARY:" + calendar.events.front().properties.at("SUMMARY"),
                     text.substr(at, end + 2 - at));
    }
}

// The last day an iCalendar DATE can hold ends the calendar's days: its event has no DTEND, which
// makes it last its one day; a birthday there is every cycle's critical day.
TEST(CalendarFile, LastWritableDay) {
    const DateValue last = iso(9999, 12, 31);
    const ChartModel chart({last, last, last}, 359);
    const Calendar calendar(calendarText(chart, englishTexts(), "1.00.0003", Stamp));
    ASSERT_EQ(calendar.events.size(), 3u);
    for (const Event& event : calendar.events) {
        EXPECT_EQ(event.properties.at("DTSTART;VALUE=DATE"), "99991231");
        EXPECT_EQ(event.properties.count("DTEND;VALUE=DATE"), 0u);
    }
}

} // namespace
