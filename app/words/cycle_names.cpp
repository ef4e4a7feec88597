#include "app/words/cycle_names.h"

#include "chart/cycle.h"

#include <QCoreApplication>

#include <iterator>
#include <string_view>

namespace app {

namespace {

// The context the names have always been translated in.
constexpr const char* CycleNameTexts[] = {QT_TRANSLATE_NOOP("CycleNames", "Physical"),
                                          QT_TRANSLATE_NOOP("CycleNames", "Emotional"),
                                          QT_TRANSLATE_NOOP("CycleNames", "Cognitive")};
static_assert(std::size(CycleNameTexts) == chart::Cycles.size());
static_assert(std::string_view(CycleNameTexts[0]) == chart::Cycles[0].name &&
              std::string_view(CycleNameTexts[1]) == chart::Cycles[1].name &&
              std::string_view(CycleNameTexts[2]) == chart::Cycles[2].name);

// By cycle (in the order of Cycles) and kind (in the order of EventKind); whole phrases, so that
// each language can make its words agree. The context they have always been translated in.
constexpr const char* EventTexts[3][3] = {
    {QT_TRANSLATE_NOOP("CycleNames", "physical high"),
     QT_TRANSLATE_NOOP("CycleNames", "physical low"),
     QT_TRANSLATE_NOOP("CycleNames", "physical critical day")},
    {QT_TRANSLATE_NOOP("CycleNames", "emotional high"),
     QT_TRANSLATE_NOOP("CycleNames", "emotional low"),
     QT_TRANSLATE_NOOP("CycleNames", "emotional critical day")},
    {QT_TRANSLATE_NOOP("CycleNames", "cognitive high"),
     QT_TRANSLATE_NOOP("CycleNames", "cognitive low"),
     QT_TRANSLATE_NOOP("CycleNames", "cognitive critical day")}};

} // namespace

QString eventName(std::size_t cycle, chart::EventKind kind) {
    return QCoreApplication::translate("CycleNames",
                                       EventTexts[cycle][static_cast<std::size_t>(kind)]);
}

QString cycleName(std::size_t cycle) {
    return QCoreApplication::translate("CycleNames", CycleNameTexts[cycle]);
}

} // namespace app
