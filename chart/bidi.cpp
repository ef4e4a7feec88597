#include "chart/bidi.h"

namespace chart {

namespace {

// Code points of the right-to-left scripts, Arabic-Indic digits and the marks that start a
// right-to-left run; a few neutral ones among them only cost an isolate that changes nothing.
bool isRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
           (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B || c == 0x202E ||
           c == 0x2067;
}

// The length of the UTF-8 sequence a byte starts; a continuation byte counts as a lead of two.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    return lead >= 0xE0 ? 3 : 2;
}

// Malformed UTF-8 decodes to some code point, which at worst adds or misses an isolate; it never
// reads past the end.
bool hasRightToLeft(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(lead);
        if (length == 1 || i + length > text.size()) {
            ++i;
            continue;
        }
        char32_t c = lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (isRightToLeft(c))
            return true;
        i += length;
    }
    return false;
}

} // namespace

std::string isolateRightToLeft(std::string_view text) {
    if (!hasRightToLeft(text))
        return std::string(text);
    std::string isolated = "\u2068";
    isolated += text;
    isolated += "\u2069";
    return isolated;
}

} // namespace chart
