#include "app/words/person_name.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace app {

namespace {

constexpr char16_t LeftToRightEmbedding = 0x202A;
constexpr char16_t RightToLeftEmbedding = 0x202B;
constexpr char16_t PopDirectionalFormatting = 0x202C;
constexpr char16_t LeftToRightOverride = 0x202D;
constexpr char16_t RightToLeftOverride = 0x202E;
constexpr char16_t LeftToRightIsolate = 0x2066;
constexpr char16_t RightToLeftIsolate = 0x2067;
constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

} // namespace

// An isolate's closing pops every embedding opened within it, but closes the innermost open
// isolate, which may be one the name opened rather than ours; and a closing isolate the name
// has no opening for would close ours early. So the name's own openings are counted as the
// bidirectional algorithm keeps them, a stack where a closing embedding pops only an embedding,
// and each one left open gets its closing, an embedding's too for renderers that know no
// isolates.
QString isolatedName(const QString& name) {
    std::vector<bool> open; // true for an isolate, false for an embedding or override
    QString isolated;
    isolated.reserve(name.size() + 2);
    isolated += QChar(FirstStrongIsolate);
    for (const QChar c : name) {
        switch (c.unicode()) {
        case LeftToRightEmbedding:
        case RightToLeftEmbedding:
        case LeftToRightOverride:
        case RightToLeftOverride:
            open.push_back(false);
            break;
        case PopDirectionalFormatting:
            if (!open.empty() && !open.back())
                open.pop_back();
            break;
        case LeftToRightIsolate:
        case RightToLeftIsolate:
        case FirstStrongIsolate:
            open.push_back(true);
            break;
        case PopDirectionalIsolate: {
            const auto isolate = std::find(open.rbegin(), open.rend(), true);
            if (isolate == open.rend())
                continue;
            open.erase(std::prev(isolate.base()), open.end());
            break;
        }
        default:
            break;
        }
        isolated += c;
    }
    std::for_each(open.rbegin(), open.rend(), [&isolated](bool isolate) {
        isolated += QChar(isolate ? PopDirectionalIsolate : PopDirectionalFormatting);
    });
    isolated += QChar(PopDirectionalIsolate);
    return isolated;
}

} // namespace app
