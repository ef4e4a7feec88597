#include "app/cycle_names.h"

#include "chart/cycle.h"

#include <QCoreApplication>

#include <iterator>
#include <string_view>

namespace {

// The context the names have always been translated in.
constexpr const char* CycleNameTexts[] = {QT_TRANSLATE_NOOP("Form1", "Physical"),
                                          QT_TRANSLATE_NOOP("Form1", "Emotional"),
                                          QT_TRANSLATE_NOOP("Form1", "Cognitive")};
static_assert(std::size(CycleNameTexts) == chart::Cycles.size());
static_assert(std::string_view(CycleNameTexts[0]) == chart::Cycles[0].name &&
              std::string_view(CycleNameTexts[1]) == chart::Cycles[1].name &&
              std::string_view(CycleNameTexts[2]) == chart::Cycles[2].name);

} // namespace

QString cycleName(std::size_t cycle) {
    return QCoreApplication::translate("Form1", CycleNameTexts[cycle]);
}
