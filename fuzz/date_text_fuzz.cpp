// Arbitrary bytes through the date parser in several locales. Whatever it accepts must lie in the
// years 100 to 9999 and read back to the same value through both formats; any double at all must
// format without failing. Run by hand for longer than the test suite does:
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   build/fuzz/fuzz/date_text_fuzz -timeout=5 -max_total_time=3600 /tmp/corpus fuzz/corpus

#include "toolkit/locale_date_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr double FirstDay = -657434;     // 1 January 100
constexpr double DayAfterLast = 2958466; // 1 January 10000

const std::array<std::unique_ptr<LocaleDateText>, 6>& services() {
    static const std::array<std::unique_ptr<LocaleDateText>, 6> all{
        std::make_unique<LocaleDateText>(QLocale("en_US")),
        std::make_unique<LocaleDateText>(QLocale("en_GB")),
        std::make_unique<LocaleDateText>(QLocale("de_DE")),
        std::make_unique<LocaleDateText>(QLocale("fr_FR")),
        std::make_unique<LocaleDateText>(QLocale("ja_JP")),
        std::make_unique<LocaleDateText>(QLocale::c()),
    };
    return all;
}

[[noreturn]] void fail(const char* what, double value, const std::string& text) {
    std::fprintf(stderr, "%s: %.17g '%s'\n", what, value, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& dates : services()) {
        const auto value = dates->parseDate(text);
        if (!value)
            continue;
        if (!(*value >= FirstDay && *value < DayAfterLast))
            fail("accepted a value out of range", *value, std::string(text));

        const std::string general = dates->formatGeneral(*value);
        const auto again = dates->parseDate(general);
        if (!again || std::abs(*again - *value) > 1e-9)
            fail("general text does not read back", *value, general);

        const std::string shortDate = dates->formatShortDate(*value);
        const auto day = dates->parseDate(shortDate);
        if (!day || *day != std::floor(*value + 0.5 / 86400))
            fail("short date does not read back", *value, shortDate);
    }

    // Any value at all, however far out, formats without failing.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        for (const auto& dates : services()) {
            (void)dates->formatGeneral(value);
            (void)dates->formatShortDate(value);
            (void)dates->formatNumber(value);
        }
    }
    return 0;
}
