// What reading a date costs, text by text, beside Qt's own strict reading of an ISO date in the
// same run: the ratios at the end are what to compare from one machine or load to another. They
// are taken in processor time, which a machine shared with other work disturbs least.
//
//   build/dev/bench/date_text_bench

#include "toolkit/locale_date_text.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using toolkit::LocaleDateText;

namespace {

const LocaleDateText& service(const char* name) {
    static std::map<std::string, std::unique_ptr<LocaleDateText>> services;
    auto& slot = services[name];
    if (!slot)
        slot = std::make_unique<LocaleDateText>(QLocale(QString::fromLatin1(name)));
    return *slot;
}

struct Case {
    const char* label;
    const char* locale;
    const char* text;
};

// The box's everyday texts, the long ones the parser splits several ways, and a rejected one.
const Case Cases[] = {
    {"ShortDate", "en_US", "3/15/1960"},
    {"ShortDateAndTime", "en_US", "3/15/1960 1:45:30 PM"},
    {"LongDateAndTime", "de_DE", "Freitag, 15. März 2024 um 13:45 Uhr"},
    {"NamedMonth", "es_ES", "viernes, 15 de marzo de 2024 a las 13:45"},
    {"FullWidthEra", "ja_JP", "昭和３５年３月１５日　午後１：４５"},
    {"LocaleDigits", "ar_EG", "١٥‏/٣‏/١٩٩٨ ١:٤٥ م"},
    {"Rejected", "en_US", ",:,M,,,,,,,,,,,,,,,,,,,,,,5, 2,,,,PM,,,,,,,,3/15/1960"},
};

void Parse(benchmark::State& state, const Case& c) {
    const LocaleDateText& dates = service(c.locale);
    const std::string text = c.text;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(dates.parseDate(text));
}

// The floor: Qt reading an ISO date from the same UTF-8 text, with nothing to search.
void QtIsoDate(benchmark::State& state) {
    const std::string text = "1960-03-15";
    for ([[maybe_unused]] auto _ : state) {
        const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        benchmark::DoNotOptimize(QDate::fromString(s, Qt::ISODate));
    }
}

void BuildService(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const LocaleDateText dates{QLocale(QLocale::German, QLocale::Germany)};
        benchmark::DoNotOptimize(&dates);
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }

    std::map<std::string, double> nanoseconds;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    for (const Case& c : Cases)
        benchmark::RegisterBenchmark(c.label, Parse, c);
    benchmark::RegisterBenchmark("QtIsoDate", QtIsoDate);
    benchmark::RegisterBenchmark("BuildService", BuildService);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double floor = reporter.nanoseconds["QtIsoDate"];
    if (floor > 0) {
        std::printf("\nAgainst Qt reading an ISO date (%.2f us):\n", floor / 1000);
        for (const Case& c : Cases) {
            const double ns = reporter.nanoseconds[c.label];
            std::printf("  %-18s %9.2f us  %6.1f x\n", c.label, ns / 1000, ns / floor);
        }
        std::printf("  %-18s %9.2f us\n", "BuildService", reporter.nanoseconds["BuildService"] / 1000);
    }
    benchmark::Shutdown();
    return 0;
}
