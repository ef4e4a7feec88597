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

// By cycle (in the order of Cycles) and kind (in the order of EventKind); whole phrases, so that
// each language can make its words agree. The context they have always been translated in.
constexpr const char* EventTexts[3][3] = {
    {QT_TRANSLATE_NOOP("ChartListening", "physical high"),
     QT_TRANSLATE_NOOP("ChartListening", "physical low"),
     QT_TRANSLATE_NOOP("ChartListening", "physical critical day")},
    {QT_TRANSLATE_NOOP("ChartListening", "emotional high"),
     QT_TRANSLATE_NOOP("ChartListening", "emotional low"),
     QT_TRANSLATE_NOOP("ChartListening", "emotional critical day")},
    {QT_TRANSLATE_NOOP("ChartListening", "cognitive high"),
     QT_TRANSLATE_NOOP("ChartListening", "cognitive low"),
     QT_TRANSLATE_NOOP("ChartListening", "cognitive critical day")}};

} // namespace

QString eventName(std::size_t cycle, chart::EventKind kind) {
    return QCoreApplication::translate("ChartListening",
                                       EventTexts[cycle][static_cast<std::size_t>(kind)]);
}

QString cycleName(std::size_t cycle) {
    return QCoreApplication::translate("Form1", CycleNameTexts[cycle]);
}
