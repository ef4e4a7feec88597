// What one Calculate and one readout cost, beside the bare arithmetic of the 3 x H points they
// stand on: the ratios at the end say what drawing and text formatting add.
//
//   build/dev/bench/chart_bench

#include "../tests/fakes.h"
#include "chart/chart_drawing.h"
#include "chart/cycle.h"
#include "chart/pointer_readout.h"
#include "toolkit/chart_area.h"
#include "toolkit/locale_date_text.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>

using chart::ChartModel;
using chart::column;
using chart::Cycle;
using chart::Cycles;
using chart::DateBoxes;
using chart::DateLabels;
using chart::drawChartFromBoxes;
using chart::readoutAt;
using toolkit::ChartArea;
using toolkit::LocaleDateText;

namespace {

const DateBoxes Boxes{"3/15/1960", "1/1/1998", "3/31/1998"};
constexpr int AreaWidth = 271; // the chart widget, border included
constexpr int AreaHeight = 361;

const LocaleDateText& dates() {
    static const LocaleDateText instance{QLocale(QLocale::English, QLocale::UnitedStates)};
    return instance;
}

void CalculateOnImageSurface(benchmark::State& state) {
    ChartArea area;
    area.resize(AreaWidth, AreaHeight);
    DateLabels labels;
    ChartModel chart;
    for ([[maybe_unused]] auto _ : state) {
        {
            ChartArea::Drawing drawing(area);
            drawChartFromBoxes(Boxes, drawing, dates(), labels, chart);
        }
        benchmark::DoNotOptimize(area.image().constBits());
    }
}

void CalculateOnRecordingSurface(benchmark::State& state) {
    DateLabels labels;
    ChartModel chart;
    for ([[maybe_unused]] auto _ : state) {
        RecordingSurface surface(AreaWidth - 2, AreaHeight - 2);
        drawChartFromBoxes(Boxes, surface, dates(), labels, chart);
        benchmark::DoNotOptimize(surface.calls.data());
    }
}

// Hostile input must still answer within a frame (16 ms): a pasted text of 32,767 characters,
// and the longest span the dates allow.
void CalculateWithLongPaste(benchmark::State& state) {
    ChartArea area;
    area.resize(AreaWidth, AreaHeight);
    DateLabels labels;
    ChartModel chart;
    const DateBoxes boxes{std::string(32767, '1'), "1/1/1998", "3/31/1998"};
    for ([[maybe_unused]] auto _ : state) {
        ChartArea::Drawing drawing(area);
        drawChartFromBoxes(boxes, drawing, dates(), labels, chart);
    }
}

void CalculateOverTheWholeRange(benchmark::State& state) {
    ChartArea area;
    area.resize(AreaWidth, AreaHeight);
    DateLabels labels;
    ChartModel chart;
    const DateBoxes boxes{"1/1/100", "1/1/100", "12/31/9999 23:59:59"};
    for ([[maybe_unused]] auto _ : state) {
        {
            ChartArea::Drawing drawing(area);
            drawChartFromBoxes(boxes, drawing, dates(), labels, chart);
        }
        benchmark::DoNotOptimize(area.image().constBits());
    }
}

// The floor: the columns and rows of 3 x H points, with nothing drawn and nothing parsed.
void BareArithmetic(benchmark::State& state) {
    const double W = AreaWidth - 2;
    const double H = AreaHeight - 2;
    const double birth = 21990; // 15 March 1960
    const double start = 35796; // 1 January 1998
    const double end = 35885;   // 31 March 1998
    const double ppd = (H - 1) / (end - start);
    const double tPerPixel = 1 / ppd;
    for ([[maybe_unused]] auto _ : state) {
        double sum = 0;
        for (const Cycle& cycle : Cycles) {
            for (double t = start; t <= end; t += tPerPixel) {
                sum += static_cast<double>(static_cast<float>(column(cycle, t - birth, W)));
                sum += static_cast<double>(static_cast<float>(ppd * (t - start)));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void Readout(benchmark::State& state) {
    ChartModel chart;
    DateLabels labels;
    RecordingSurface surface(AreaWidth - 2, AreaHeight - 2);
    drawChartFromBoxes(Boxes, surface, dates(), labels, chart);
    double y = 0;
    for ([[maybe_unused]] auto _ : state) {
        auto text = readoutAt(y, chart.state(), dates());
        benchmark::DoNotOptimize(text);
        y = y < 358 ? y + 1 : 0;
    }
}

BENCHMARK(CalculateOnImageSurface);
BENCHMARK(CalculateOnRecordingSurface);
BENCHMARK(BareArithmetic);
BENCHMARK(Readout);
BENCHMARK(CalculateWithLongPaste);
BENCHMARK(CalculateOverTheWholeRange);

// Each benchmark's time by its name: the median where it was repeated (--benchmark_repetitions),
// so that one slow repetition on a busy machine does not stand for the figure.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    nanoseconds[name] = run.GetAdjustedRealTime();
                    cpuNanoseconds[name] = run.GetAdjustedCPUTime();
                    medians.insert(name);
                }
            } else if (!medians.contains(name)) {
                nanoseconds[name] = run.GetAdjustedRealTime();
                cpuNanoseconds[name] = run.GetAdjustedCPUTime();
            }
        }
    }

    std::map<std::string, double> nanoseconds;
    /// The processor's time alone: on a busy machine the real time also holds the waits for it.
    std::map<std::string, double> cpuNanoseconds;
    std::set<std::string> medians;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double floor = reporter.nanoseconds["BareArithmetic"];
    if (floor > 0) {
        std::printf("\nAgainst the bare arithmetic of 3 x H points (%.1f us):\n", floor / 1000);
        for (const char* name : {"CalculateOnImageSurface", "CalculateOnRecordingSurface"}) {
            std::printf("  %-28s %9.1f us  %6.1f x\n", name, reporter.nanoseconds[name] / 1000,
                        reporter.nanoseconds[name] / floor);
        }
        for (const char* name : {"Readout", "CalculateWithLongPaste"})
            std::printf("  %-28s %9.1f us\n", name, reporter.nanoseconds[name] / 1000);
    }
    // The longest span reaches out to about two peaks or lows a row on each curve, where the
    // 90-day chart has a few in all: it must stay within its budget all the same. Printed whenever
    // it ran, alone too (--benchmark_filter=WholeRange).
    const auto whole = reporter.nanoseconds.find("CalculateOverTheWholeRange");
    if (whole != reporter.nanoseconds.end()) {
        std::printf("\n  %-28s %9.1f us  (budget 2000 us; processor time %.1f us", whole->first.c_str(),
                    whole->second / 1000, reporter.cpuNanoseconds[whole->first] / 1000);
        const auto days90 = reporter.nanoseconds.find("CalculateOnImageSurface");
        if (days90 != reporter.nanoseconds.end())
            std::printf("; %.1f x the 90-day chart", whole->second / days90->second);
        std::printf(")\n");
    }
    benchmark::Shutdown();
    return 0;
}
