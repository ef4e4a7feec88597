// Writes the calendar of one chart to a file, for check-calendar to read back with a parser of
// its own: write-calendar OUTPUT STAMP BIRTH START END [PERSON [FORMAT]], the dates as
// YYYY-MM-DD or YYYY-MM-DDTHH:MM, STAMP in seconds since 1970 (UTC). The chart is the window's,
// 359 rows high; the events' names are the English ones, and the version the build's.

#include "chart/calendar.h"
#include "chart/chart_model.h"
#include "fakes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

std::optional<chart::DateValue> dateOf(const char* text) {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    int hour = 0;
    int minute = 0;
    const int fields = std::sscanf(text, "%d-%u-%uT%d:%d", &year, &month, &day, &hour, &minute);
    if (fields != 3 && fields != 5)
        return std::nullopt;
    return iso(year, month, day, hour, minute);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6 || argc > 8) {
        std::fputs("usage: write-calendar OUTPUT STAMP BIRTH START END [PERSON [FORMAT]]\n",
                   stderr);
        return 2;
    }
    const auto birth = dateOf(argv[3]);
    const auto start = dateOf(argv[4]);
    const auto end = dateOf(argv[5]);
    if (!birth || !start || !end) {
        std::fputs("write-calendar: a date is not YYYY-MM-DD[THH:MM]\n", stderr);
        return 2;
    }
    chart::CalendarTexts texts;
    texts.summaries = {{
        {"Physical high", "Physical low", "Physical critical day"},
        {"Emotional high", "Emotional low", "Emotional critical day"},
        {"Cognitive high", "Cognitive low", "Cognitive critical day"},
    }};
    if (argc > 6)
        texts.person = argv[6];
    if (argc > 7)
        texts.personFormat = argv[7];
    const chart::ChartModel chart({*birth, *start, *end}, 359);
    const std::chrono::sys_seconds stamp{std::chrono::seconds{std::atoll(argv[2])}};
    std::ofstream out(argv[1], std::ios::binary);
    out << chart::calendarText(chart, texts, TRIVANE_VERSION_TEXT, stamp);
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
