/*
 * Decides from the arguments whether a window is wanted, reads them into a Request, and writes a
 * chart to a file without a window. The same option definitions serve all the parsers, so the
 * usage text and the reading agree. Reading only collects the dates as text; writeChart() checks
 * them by the rules of the window's boxes before it draws. An exit code of 2 stands for arguments
 * that cannot be used, 1 for a file that could not be written.
 */
#include "app/command_line.h"

#include "app/chart_file.h"
#include "app/chart_picture.h"
#include "app/date_prompts.h"
#include "app/form1.h"
#include "chart/chart_drawing.h"
#include "toolkit/date_order.h"
#include "toolkit/locale_date_text.h"

#include <QDate>

#include <QDir>
#include <QGuiApplication>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>

using chart::BoxProblem;
using chart::CalculateOutcome;
using chart::readBoxes;
using toolkit::DateOrder;
using toolkit::LocaleDateText;

namespace {

// The texts are translated each time an Options is made, so it has to be made after the
// translators are installed for them to take effect.
struct Options {
    QCommandLineOption birth{
        QStringLiteral("birth"), QCoreApplication::translate("CommandLine", "The date of birth."),
        QCoreApplication::translate("CommandLine", "DATE",
                                    "the value of an option, in the usage text")};
    QCommandLineOption start{
        QStringLiteral("start"),
        QCoreApplication::translate("CommandLine", "The first day of the chart."),
        QCoreApplication::translate("CommandLine", "DATE",
                                    "the value of an option, in the usage text")};
    QCommandLineOption end{QStringLiteral("end"),
                           QCoreApplication::translate("CommandLine", "The last day of the chart."),
                           QCoreApplication::translate(
                               "CommandLine", "DATE", "the value of an option, in the usage text")};
    QCommandLineOption output{
        QStringLiteral("output"),
        QCoreApplication::translate(
            "CommandLine",
            "Write the chart to FILE and open no window: a PNG or SVG image, a PDF document, "
            "a CSV table of the days or a WAV sound of the chart, by the name's extension."),
        QCoreApplication::translate("CommandLine", "FILE",
                                    "the value of an option, in the usage text")};
};

// An option added to Options is known to the parsers only once it is in the list given to
// addOptions() here.
void describe(QCommandLineParser& parser, Options& options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Charts the physical, emotional and cognitive cycles counted from a date of birth. "
        "Dates are read as the window's boxes read them: in the order of your locale, or "
        "as 1960-03-15."));
    parser.addOptions({options.birth, options.start, options.end, options.output});
}

// Qt's own options, which QGuiApplication takes out of the arguments before the program reads
// them; the value-less ones first.
constexpr std::array QtFlags{"reverse", "nograb", "dograb", "sync", "widgetcount"};
// These must be known to take a value. Otherwise, in "-platform offscreen", the second word would
// count as a positional argument and wantsWindow() would answer no.
constexpr std::array QtOptionsWithValue{"platform",        "platformpluginpath",
                                        "platformtheme",   "plugin",
                                        "qwindowgeometry", "qwindowicon",
                                        "qwindowtitle",    "display",
                                        "session",         "style",
                                        "stylesheet",      "name",
                                        "title",           "visual",
                                        "qmljsdebugger"};

} // namespace

// Works on arguments that may still hold Qt's own options. Dates alone, such as "--birth
// 1960-03-15", still mean a window; a file to write, a call for help or the version, a stray word
// or an unknown option do not.
bool CommandLine::wantsWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Options options;
    describe(parser, options);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"),
                                              QStringLiteral("help-all"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // Registered so that parse() accepts them and isSet() can find them; nothing is printed here.
    parser.addOptions({help, version});
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    // The value's name is what makes an option expect a value; the flags above are given none.
    for (const char* name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), {}, QStringLiteral("value")));
    return parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
           !parser.isSet(options.output) && !parser.isSet(help) && !parser.isSet(version);
}

// Gives the help text without reading any arguments, so the help and version options are added
// just to be listed in it.
QString CommandLine::usage() {
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    parser.addHelpOption();
    parser.addVersionOption();
    return parser.helpText();
}

// Expects arguments from which Qt's own options have been taken out, as they are unknown to this
// parser. Mistakes are answered first, then help, then the version, so "--help --version" prints
// the help. Wherever an exit code is set, the message to print is set with it.
CommandLine::Request CommandLine::read(const QStringList& arguments) {
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    Request request;
    // The full help text with exit code 2, for arguments that do not fit the program's form at
    // all.
    const auto usage = [&] {
        request.exitCode = 2;
        request.message = parser.helpText();
        return request;
    };
    if (!parser.parse(arguments)) {
        // A name the program does not know: how to call it is the answer. A known option
        // without its value: one line that says so, as for a wrong date.
        if (!parser.unknownOptionNames().isEmpty())
            return usage();
        request.exitCode = 2;
        request.message = parser.errorText() + QLatin1Char('\n');
        return request;
    }
    // The program takes no bare words: a date without its option in front is answered with the
    // usage.
    if (!parser.positionalArguments().isEmpty())
        return usage();
    // --help-all would add Qt's own options, which a user of this program has no need of.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        request.exitCode = 0;
        request.message = parser.helpText();
        return request;
    }
    if (parser.isSet(version)) {
        request.exitCode = 0;
        request.message = QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    // An option that was not given yields an empty string, which writeChart() later reports for a
    // date. Of an option given twice, the last value counts.
    request.birth = parser.value(options.birth);
    request.start = parser.value(options.start);
    request.end = parser.value(options.end);
    request.output = parser.value(options.output);
    // "--output=" is set but empty. The text alone would look the same as no --output at all,
    // which is a valid call.
    if (parser.isSet(options.output) && request.output.isEmpty()) {
        request.exitCode = 2;
        request.message =
            QCoreApplication::translate("CommandLine", "--output: the name of a file is needed.") +
            QLatin1Char('\n');
    }
    return request;
}

namespace {

// Builds a line such as "--birth: a date is needed." Both parts are filled in at once, so a
// percent sign in the reason is left as it is.
QString optionLine(const char* option, const QString& reason) {
    return QCoreApplication::translate("CommandLine", "%1: %2",
                                       "an option of the command line, then what is wrong with it")
               .arg(QLatin1String(option), reason) +
           QLatin1Char('\n');
}

} // namespace

// Returns the exit code and sets the message only when that is not 0. The checks run from missing
// dates to the file's extension to wrong dates, and the first problem found is the only one
// reported. Needs a running QGuiApplication, whose font the picture is drawn in.
int CommandLine::writeChart(const Request& request, const QLocale& locale, QString& message) {
    // The order, birth, start, end, is shared with the problems below, which find their option's
    // name by index.
    const std::pair<const char*, const QString*> given[] = {
        {"--birth", &request.birth}, {"--start", &request.start}, {"--end", &request.end}};
    for (const auto& [option, value] : given) {
        if (value->isEmpty()) {
            message =
                optionLine(option, QCoreApplication::translate("CommandLine", "a date is needed."));
            return 2;
        }
    }
    // Settled before the dates are read, so "chart.txt" is refused for its name even when a date
    // is wrong too.
    const std::optional<ChartFormat> format = chartFormatOf(request.output);
    if (!format) {
        message = optionLine("--output",
                             QCoreApplication::translate(
                                 "CommandLine", "the name must end in .png, .svg, .pdf, .csv or .wav."));
        return 2;
    }

    // The picture keeps a reference to this object, so it has to live until the file is written.
    const LocaleDateText dates(locale);
    const DateOrder& order = dates.order();
    // Calculate's own rules say which dates are wrong and why.
    const CalculateOutcome outcome = readBoxes(
        {request.birth.toStdString(), request.start.toStdString(), request.end.toStdString()},
        dates);
    const BoxProblem problems[] = {outcome.birth, outcome.start, outcome.end};
    // If both the start and the end are wrong, only the start is named.
    for (std::size_t i = 0; i < std::size(problems); ++i) {
        if (problems[i] != BoxProblem::None) {
            message = optionLine(given[i].first, problemText(problems[i], order));
            return 2;
        }
    }

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): no box is wrong, so the dates were read.
    const ChartDates chart = *outcome.dates;
    // The chart gets the drawing size the window uses, taken from Form1 without making one.
    const ChartPicture picture(chart, dates, Form1::chartInsideSize(), QGuiApplication::font(),
                               LocaleDateText::dayOf(QDate::currentDate()));
    // No device pixel ratio is passed, so a PNG gets one image pixel for each logical pixel,
    // whatever the screen.
    if (const auto error = writeChartFile(request.output, *format, picture, chart)) {
        message = QCoreApplication::translate("CommandLine", "%1 could not be written: %2",
                                              "a file's name, then the reason")
                      .arg(QDir::toNativeSeparators(request.output), *error) +
                  QLatin1Char('\n');
        return 1;
    }
    return 0;
}
