#pragma once

// Stand-ins for the two services the chart reaches the window through: a surface that records
// every call, and date texts in one fixed form (ISO 8601), so the chart's tests need no toolkit.

#include "chart/date_text.h"
#include "chart/date_value.h"
#include "chart/drawing_surface.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

struct Call {
    enum Kind { Clear, Plot, LineTo, Line, Marker } kind;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    chart::Colour colour = 0; ///< a marker's outline
    chart::Colour inside = 0; ///< a marker's inside
    chart::MarkerShape shape = chart::MarkerShape::Square;

    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Call& call) {
    static const char* const names[] = {"clear", "plot", "lineTo", "line", "marker"};
    out << names[call.kind] << "(" << call.x1 << ", " << call.y1 << ", " << call.x2 << ", "
        << call.y2 << ", " << std::hex << call.colour;
    if (call.kind == Call::Marker)
        out << ", " << call.inside << ", shape " << static_cast<int>(call.shape);
    return out << std::dec << ")";
}

class RecordingSurface final : public chart::DrawingSurface {
public:
    explicit RecordingSurface(float w = 269, float h = 359)
        : m_width(w)
        , m_height(h) {}

    float width() const override { return m_width; }
    float height() const override { return m_height; }
    void clear() override { calls.push_back({Call::Clear}); }
    void plot(float x, float y, chart::Colour c) override {
        calls.push_back({Call::Plot, x, y, x, y, c});
    }
    void lineTo(float x, float y, chart::Colour c) override {
        calls.push_back({Call::LineTo, 0, 0, x, y, c});
    }
    void line(float x1, float y1, float x2, float y2, chart::Colour c) override {
        calls.push_back({Call::Line, x1, y1, x2, y2, c});
    }
    void marker(float x, float y, chart::MarkerShape shape, chart::Colour outline,
                chart::Colour inside) override {
        calls.push_back({Call::Marker, x, y, x, y, outline, inside, shape});
    }

    std::vector<Call> calls;

private:
    float m_width;
    float m_height;
};

/// Days since 30 December 1899 of a proleptic Gregorian date.
inline long long daysFromCivil(long long y, unsigned m, unsigned d) {
    if (m <= 2)
        --y;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468 + 25569;
}

inline chart::DateValue iso(int y, unsigned m, unsigned d, int hour = 0, int minute = 0) {
    return static_cast<chart::DateValue>(daysFromCivil(y, m, d)) + (hour * 60 + minute) / 1440.0;
}

/// Reads "YYYY-MM-DD" with an optional " HH:MM", or "#" and a raw DateValue; writes ISO dates.
class IsoDateText final : public chart::DateText {
public:
    std::optional<chart::DateValue> parseDate(std::string_view text) const override {
        const std::string s(text);
        if (s.size() > 1 && s[0] == '#')
            return std::strtod(s.c_str() + 1, nullptr);
        int y = 0;
        int hour = 0;
        int minute = 0;
        unsigned m = 0;
        unsigned d = 0;
        const int fields = std::sscanf(s.c_str(), "%d-%u-%u %d:%d", &y, &m, &d, &hour, &minute);
        if (fields != 3 && fields != 5)
            return std::nullopt;
        return iso(y, m, d, hour, minute);
    }

    // Rounded to the second, as the program's own texts are.
    std::string formatGeneral(chart::DateValue value) const override {
        const auto [day, seconds] = chart::toSecond(value);
        std::string text = formatShortDate(day);
        if (seconds > 0) {
            char time[16];
            std::snprintf(time, sizeof time, " %02d:%02d:%02d", seconds / 3600,
                          seconds / 60 % 60, seconds % 60);
            text += time;
        }
        return text;
    }

    std::string formatShortDate(chart::DateValue value) const override {
        if (!std::isfinite(value) || std::abs(value) > 1e9)
            return "far";
        // From days to a civil date, the inverse of daysFromCivil.
        const long long z = static_cast<long long>(chart::calendarDay(value)) + 719468 - 25569;
        const long long era = (z >= 0 ? z : z - 146096) / 146097;
        const auto doe = static_cast<unsigned>(z - era * 146097);
        const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        const unsigned mp = (5 * doy + 2) / 153;
        const unsigned d = doy - (153 * mp + 2) / 5 + 1;
        const unsigned m = mp < 10 ? mp + 3 : mp - 9;
        const long long y = static_cast<long long>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
        char text[32];
        std::snprintf(text, sizeof text, "%04lld-%02u-%02u", y, m, d);
        return text;
    }

    std::string formatNumber(double number) const override {
        return std::to_string(static_cast<long long>(number));
    }
};

/// Names the rows of a table of cases for INSTANTIATE_TEST_SUITE_P: each row's `name`, with an
/// underscore for whatever GoogleTest takes no part of (all but ASCII letters and digits).
struct RowName {
    template <typename Info> std::string operator()(const Info& row) const {
        std::string name(row.param.name);
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    }
};
