// Arbitrary bytes through the date parser in every locale Qt knows: the first two bytes choose
// the locale, the rest is the text. Whatever it accepts must lie in the years 100 to 9999 and
// read back to the same value through both formats; any double at all must format without
// failing. Run by hand for longer than the test suite does:
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   nice fuzz/run build/fuzz 3600

#include "toolkit/locale_date_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using toolkit::LocaleDateText;

namespace {

constexpr double FirstDay = -657434;     // 1 January 100
constexpr double DayAfterLast = 2958466; // 1 January 10000

// Each locale's service is built the first time an input picks it.
const LocaleDateText& service(std::size_t choice) {
    static const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    static std::vector<std::unique_ptr<LocaleDateText>> services(
        static_cast<std::size_t>(locales.size()));
    const std::size_t i = choice % services.size();
    if (!services[i])
        services[i] = std::make_unique<LocaleDateText>(locales.at(static_cast<qsizetype>(i)));
    return *services[i];
}

[[noreturn]] void fail(const char* what, double value, const std::string& text) {
    std::fprintf(stderr, "%s: %.17g '%s'\n", what, value, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const LocaleDateText& dates = service(static_cast<std::size_t>(data[0]) << 8 | data[1]);
    data += 2;
    size -= 2;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto value = dates.parseDate(text)) {
        if (!(*value >= FirstDay && *value < DayAfterLast))
            fail("accepted a value out of range", *value, std::string(text));

        const std::string general = dates.formatGeneral(*value);
        const auto again = dates.parseDate(general);
        if (!again || std::abs(*again - *value) > 1e-9)
            fail("general text does not read back", *value, general);

        const std::string shortDate = dates.formatShortDate(*value);
        const auto day = dates.parseDate(shortDate);
        if (!day || *day != std::floor(*value + 0.5 / 86400))
            fail("short date does not read back", *value, shortDate);
    }

    // Any value at all, however far out, formats without failing.
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        (void)dates.formatGeneral(value);
        (void)dates.formatShortDate(value);
        (void)dates.formatNumber(value);
    }
    return 0;
}
