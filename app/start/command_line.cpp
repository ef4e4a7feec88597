/*
 * Turns the program's arguments into a Request and carries out the ones that need no window.
 * Reading comes first: it yields either an exit code with a message to print, or the values as
 * typed, with the dates still text. From there a request goes one of two ways, to the store of
 * kept people or to a chart file or standard output. A chart for a kept person needs the name
 * looked up before the writing step, which reads the birth text and does no lookup itself. Across
 * these steps exit code 2 stands for a wrong argument, 1 for a store or a file that failed, and 0
 * for success.
 */
#include "app/start/command_line.h"

#include "app/layout/window_layout.h"
#include "app/output/chart_file.h"
#include "app/output/chart_picture.h"
#include "app/output/chart_table.h"
#include "app/store/file_writer.h"
#include "app/store/kept_people.h"
#include "app/words/date_prompts.h"
#include "chart/chart_drawing.h"
#include "toolkit/date_epoch.h"
#include "toolkit/date_order.h"
#include "toolkit/locale_date_text.h"

#include <QDate>

#include <QDir>
#include <QGuiApplication>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <unistd.h>

namespace app {

using chart::BoxProblem;
using chart::CalculateOutcome;
using chart::readBoxes;
using toolkit::LocaleDateText;
using toolkit::dates::DateOrder;

namespace {

// The options as members, so that setting them up and asking for them later use the same objects.
// Each function that parses makes its own Options, so the texts are translated at the time of that
// call and not at static initialization. An option with a value name, such as DATE, takes a value;
// one without is a plain flag.
struct Options {
    QCommandLineOption birth{
        QStringLiteral("birth"), QCoreApplication::translate("CommandLine", "The date of birth."),
        QCoreApplication::translate("CommandLine", "DATE",
                                    "the value of an option, in the usage text")};
    QCommandLineOption person{
        QStringLiteral("person"),
        QCoreApplication::translate(
            "CommandLine",
            "The date of birth of a person kept from the window's chart menu or by --keep, by "
            "name, in place of --birth; the chart's pictures name the person."),
        QCoreApplication::translate("CommandLine", "NAME",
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
    // The help text is two translated sentences joined by a space. The number of years goes into
    // the second alone, as `arg` binds to that call and not to the joined text.
    QCommandLineOption output{
        QStringLiteral("output"),
        QCoreApplication::translate(
            "CommandLine",
            "Write the chart to FILE, or to standard output for -, and open no window: a PNG or "
            "SVG image, a PDF document, a CSV table of the days, a WAV sound of the chart or an "
            "iCalendar of the days that matter, by the name's extension or --format.") +
            QLatin1Char(' ') +
            QCoreApplication::translate(
                "CommandLine", "A table or a calendar covers at most %1 years from --start.")
                .arg(MaxTableYears),
        QCoreApplication::translate("CommandLine", "FILE",
                                    "the value of an option, in the usage text")};
    QCommandLineOption format{
        QStringLiteral("format"),
        QCoreApplication::translate("CommandLine",
                                    "The kind of file, where its name gives none: %1.",
                                    "%1 lists the formats, as png, svg, pdf, csv, wav")
            .arg(formatNames()),
        QCoreApplication::translate("CommandLine", "FORMAT",
                                    "the value of an option, in the usage text")};
    QCommandLineOption size{
        QStringLiteral("size"),
        QCoreApplication::translate(
            "CommandLine",
            "The chart's size in pixels, without the dates and the legend laid out around it; "
            "more rows show a long span in more detail. As in the window unless given."),
        QCoreApplication::translate("CommandLine", "WIDTHxHEIGHT",
                                    "the value of an option, in the usage text")};
    QCommandLineOption scale{
        QStringLiteral("scale"),
        QCoreApplication::translate(
            "CommandLine",
            "Device pixels to a pixel in a PNG image, as on a screen of that scale; 1 unless "
            "given."),
        QCoreApplication::translate("CommandLine", "FACTOR",
                                    "the value of an option, in the usage text")};
    QCommandLineOption keep{
        QStringLiteral("keep"),
        QCoreApplication::translate(
            "CommandLine",
            "Keep a person under NAME with the date of birth --birth gives, as the window's chart "
            "menu keeps one, in place of anybody of that name; nothing is drawn."),
        QCoreApplication::translate("CommandLine", "NAME",
                                    "the value of an option, in the usage text")};
    QCommandLineOption forget{
        QStringLiteral("forget"),
        QCoreApplication::translate("CommandLine", "Forget the person kept under NAME."),
        QCoreApplication::translate("CommandLine", "NAME",
                                    "the value of an option, in the usage text")};
    // It has no value name, so the parser takes it as a flag: `--people` is asked with isSet, and
    // a word after it counts as a positional argument.
    QCommandLineOption people{
        QStringLiteral("people"),
        QCoreApplication::translate("CommandLine",
                                    "List the people kept, one a line: the name, a tab and the "
                                    "date of birth in ISO 8601.")};
};

// Shared by wantsWindow, usage and read, so that they agree on what the program's own options are.
// An option added to Options must be listed here too: the parser rejects one it was not given.
void describe(QCommandLineParser& parser, Options& options) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Charts the physical, emotional and cognitive cycles counted from a date of birth. "
        "Dates are read as the window's boxes read them: in the order of your locale, or "
        "as 1960-03-15."));
    parser.addOptions({options.birth, options.person, options.start, options.end, options.output,
                       options.format, options.size, options.scale, options.keep, options.forget,
                       options.people});
}

// Qt's own options, which QGuiApplication takes out of the arguments before the program reads
// them; the value-less ones first.
constexpr std::array QtFlags{"reverse", "nograb", "dograb", "sync", "widgetcount"};
// These must be declared with a value. Were `platform` a flag, `-platform offscreen` would leave
// `offscreen` behind as a positional argument and wantsWindow would answer false.
constexpr std::array QtOptionsWithValue{"platform",        "platformpluginpath",
                                        "platformtheme",   "plugin",
                                        "qwindowgeometry", "qwindowicon",
                                        "qwindowtitle",    "display",
                                        "session",         "style",
                                        "stylesheet",      "name",
                                        "title",           "visual",
                                        "qmljsdebugger"};

} // namespace

// Parses the full arguments, Qt's own options still among them, and keeps no values. False does
// not mean an error: it covers a request that opens no window as well as a line that does not
// parse, which `read` then puts into words. `--birth 1960-03-15` alone gives true; the same with
// `--output chart.png` gives false.
bool CommandLine::wantsWindow(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform is one option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Options options;
    describe(parser, options);
    // Declared by hand with its names in one option, so a single isSet answers for whichever was
    // typed. `read` uses addHelpOption instead and has to ask for `help-all` separately.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"),
                                              QStringLiteral("help-all"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    for (const char* name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), {}, QStringLiteral("value")));
    const auto anySet = [&parser](std::initializer_list<const QCommandLineOption*> asked) {
        return std::any_of(asked.begin(), asked.end(), [&parser](const QCommandLineOption* option) {
            return parser.isSet(*option);
        });
    };
    // The parse has to stand first: the positional arguments and isSet speak of the last parse,
    // and && stops before them when it fails.
    return parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
           !anySet(
               {&options.output, &options.keep, &options.forget, &options.people, &help, &version});
}

// Builds the help text from the options alone, without parsing anything. Qt's own options are not
// added here, so they do not show in it.
QString CommandLine::usage() {
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    parser.addHelpOption();
    parser.addVersionOption();
    return parser.helpText();
}

QString CommandLine::noDisplay() {
    return QCoreApplication::translate(
               "CommandLine",
               "There is no display to open the window on; --output writes the chart to a file "
               "without one.") +
           QLatin1Char('\n');
}

namespace {

// Puts an option and its reason into the one-line form the refusals share, as `--output: the name
// of a file is needed.`, with the line break included, so callers add none.
QString optionLine(const QString& option, const QString& reason) {
    return QCoreApplication::translate("CommandLine", "%1: %2",
                                       "an option of the command line, then what is wrong with it")
               .arg(option, reason) +
           QLatin1Char('\n');
}

// "640x480", the chart's drawing in logical pixels; an empty size for a value out of bounds.
QSize sizeOf(const QString& text) {
    // Six digits at most, so toInt cannot overflow: 999999 is the largest side that reaches the
    // bounds check, and `8000000x10` does not match at all. The multiplication sign is taken as
    // well as the letter x. Being static, the expression is built once.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,6})[xX\u00d7]([0-9]{1,6})$"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto inBounds = [](int side) {
        return side >= CommandLine::MinSide && side <= CommandLine::MaxSide;
    };
    // One side out of bounds spoils the whole size. The default QSize counts as empty, which is
    // what readValues tests, so a wrong form and a wrong size end in the same message.
    return inBounds(size.width()) && inBounds(size.height()) ? size : QSize();
}

// The factor in the C locale's form or the user's ("1.5", "1,5"); nothing out of bounds.
std::optional<qreal> scaleOf(const QString& text) {
    bool read = false;
    // The C locale goes first, so `1.5` is one and a half even where the user's locale groups
    // thousands with a point. `1,5` fails here and gets its second chance in the user's locale.
    qreal scale = QLocale::c().toDouble(text.trimmed(), &read);
    if (!read)
        scale = QLocale().toDouble(text.trimmed(), &read);
    // The test for a finite number is needed beside the bounds: `nan` can be read as a number, and
    // both comparisons with it are false, so it would pass as a factor within them.
    if (!read || !std::isfinite(scale) || scale < CommandLine::MinScale ||
        scale > CommandLine::MaxScale)
        return std::nullopt;
    return scale;
}

// Every check of the values --format, --size and --scale take; false with the line to print.
bool readValues(const QCommandLineParser& parser, const Options& options,
                CommandLine::Request& request) {
    // Returns false so that a check can fill in the request and leave in one statement. The first
    // wrong value ends the checks, in the order format, size, scale.
    const auto fail = [&](const char* option, const QString& reason) {
        request.exitCode = 2;
        request.message = optionLine(QLatin1String(option), reason);
        return false;
    };
    // Without --format the request's format is left unset, and writeChart goes by the file name's
    // extension.
    if (parser.isSet(options.format)) {
        request.format = chartFormatNamed(parser.value(options.format));
        if (!request.format)
            return fail("--format", QCoreApplication::translate(
                                        "CommandLine", "this is none of %1.",
                                        "%1 lists the formats, as png, svg, pdf, csv, wav")
                                        .arg(formatNames()));
    }
    if (parser.isSet(options.size)) {
        // The size stays empty when the option is not given, which later stands for the window's
        // own chart size.
        request.chartSize = sizeOf(parser.value(options.size));
        if (request.chartSize.isEmpty())
            return fail("--size", QCoreApplication::translate(
                                      "CommandLine",
                                      "give a width and a height from %1 to %2 pixels, such as %3.")
                                      .arg(CommandLine::MinSide)
                                      .arg(CommandLine::MaxSide)
                                      .arg(QStringLiteral("800x1200")));
    }
    if (parser.isSet(options.scale)) {
        const auto scale = scaleOf(parser.value(options.scale));
        if (!scale)
            return fail("--scale", QCoreApplication::translate(
                                       "CommandLine", "give a factor from %1 to %2, such as %3.")
                                       .arg(QLocale().toString(CommandLine::MinScale))
                                       .arg(QLocale().toString(CommandLine::MaxScale))
                                       .arg(2));
        request.scale = *scale;
    }
    // Size and scale can each be within bounds and still be too much together: 800x1200 at a scale
    // of 2 is 2400 pixels on its longer side, and that product is what MaxSide limits. The check
    // is outside the --scale branch and falls back to the window's size, so it measures the chart
    // that writeChart will draw.
    const QSize chart =
        request.chartSize.isEmpty() ? windowLayout().chartInside() : request.chartSize;
    if (std::max(chart.width(), chart.height()) * request.scale > CommandLine::MaxSide)
        return fail("--scale",
                    QCoreApplication::translate("CommandLine",
                                                "the chart would be more than %1 pixels on a side.")
                        .arg(CommandLine::MaxSide));
    return true;
}

QString optionName(const QCommandLineOption& option) {
    return QStringLiteral("--") + option.names().constFirst();
}

// --keep, --forget or --people, alone but for the date of birth --keep takes: a chart's option
// beside one would otherwise be dropped without a word. False when none of them is asked.
bool readPeopleAction(const QCommandLineParser& parser, const Options& options,
                      CommandLine::Request& request) {
    using Action = CommandLine::PeopleAction;
    // The order here, not that of the command line, decides which option a refusal names first:
    // `--people --keep NAME` is answered with `--people: this cannot be given with --keep.` The
    // pointers go to the caller's options, which outlive this call.
    const std::array<std::pair<const QCommandLineOption*, Action>, 3> actions{
        {{&options.keep, Action::Keep},
         {&options.forget, Action::Forget},
         {&options.people, Action::List}}};
    const QCommandLineOption* asked = nullptr;
    const auto refuse = [&](const QCommandLineOption& option, const QCommandLineOption& other) {
        request.exitCode = 2;
        request.message =
            optionLine(optionName(option),
                       QCoreApplication::translate("CommandLine", "this cannot be given with %1.",
                                                   "%1 is another option")
                           .arg(optionName(other)));
        // True although the request is refused: to `read` it means that the request is settled and
        // must be returned as it is, here with its exit code and message.
        return true;
    };
    for (const auto& [option, action] : actions) {
        if (!parser.isSet(*option))
            continue;
        if (asked)
            return refuse(*option, *asked);
        asked = option;
        // Set before a second action or a chart option is looked for, so a refused request can
        // still carry an action. The exit code has to be looked at before `people` is acted on.
        request.people = action;
    }
    if (!asked)
        return false;
    for (const QCommandLineOption* option :
         {&options.birth, &options.person, &options.start, &options.end, &options.output,
          &options.format, &options.size, &options.scale}) {
        // The date of birth belongs to --keep and to no other action: `--forget NAME --birth
        // 1960-03-15` is refused with `--birth: this cannot be given with --forget.`
        const bool taken = option == &options.birth && request.people == Action::Keep;
        if (parser.isSet(*option) && !taken)
            return refuse(*option, *asked);
    }
    // --people takes no value, so there is no name to read for a list.
    if (request.people != Action::List)
        request.name = parser.value(*asked);
    // Empty unless --keep was given, as the loop above has refused --birth with the others. --keep
    // without a date passes here and is refused in keepPerson.
    request.birth = parser.value(options.birth);
    return true;
}

} // namespace

// The checks run from the general to the particular: a line that does not parse, stray arguments,
// help, version, an action on people, and last the chart's options. An earlier one wins, so
// `--help --size x` prints the help, while an unknown option is refused even beside --help. Qt's
// own options must be gone from the arguments by now, as this parser does not know them. Dates are
// passed on as text; reading them is left to the steps that use them.
CommandLine::Request CommandLine::read(const QStringList& arguments) {
    QCommandLineParser parser;
    Options options;
    describe(parser, options);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    Request request;
    // What was wrong, in one line, and then how to call the program.
    const auto usage = [&](const QString& line) {
        request.exitCode = 2;
        request.message = line + QLatin1Char('\n') + parser.helpText();
        return request;
    };
    if (!parser.parse(arguments)) {
        // A known option without its value: one line that says so, as for a wrong date.
        if (parser.unknownOptionNames().isEmpty()) {
            // A value given to a flag, as in `--people=x`, comes this way too: the option is
            // known, and errorText words what is wrong with it.
            request.exitCode = 2;
            request.message = parser.errorText() + QLatin1Char('\n');
            return request;
        }
        return usage(QCoreApplication::translate("CommandLine", "Unknown option '%1'.")
                         .arg(parser.unknownOptionNames().constFirst()));
    }
    // Both places in the text take the same argument: `chart.png` on its own is answered with `as
    // --output chart.png`.
    if (!parser.positionalArguments().isEmpty())
        return usage(QCoreApplication::translate("CommandLine",
                                                 "Unexpected argument '%1': every value follows "
                                                 "its option, as --output %1.")
                         .arg(parser.positionalArguments().constFirst()));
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
    // Has to come before the chart's options are read: a request for the people is complete at
    // this point, whether accepted or refused.
    if (readPeopleAction(parser, options, request))
        return request;
    request.birth = parser.value(options.birth);
    request.person = parser.value(options.person);
    // Asks whether the options were given, not whether their values are empty, so `--birth ""`
    // beside --person is refused too.
    if (parser.isSet(options.birth) && parser.isSet(options.person)) {
        request.exitCode = 2;
        request.message = optionLine(
            QStringLiteral("--person"),
            QCoreApplication::translate("CommandLine", "give --birth or --person, not both."));
        return request;
    }
    // nameOf serves as a test here and its result is dropped; the name stays as typed until
    // findPerson looks it up. The isSet keeps a request without --person from being refused for
    // its empty name.
    if (parser.isSet(options.person) && !KeptPeople::nameOf(request.person)) {
        request.exitCode = 2;
        request.message = optionLine(
            QStringLiteral("--person"),
            QCoreApplication::translate("CommandLine", "the name of a person is needed."));
        return request;
    }
    request.start = parser.value(options.start);
    request.end = parser.value(options.end);
    request.output = parser.value(options.output);
    // An empty value would look the same as no --output at all once in the request, so it is
    // refused here, where the parser can still tell them apart.
    if (parser.isSet(options.output) && request.output.isEmpty()) {
        request.exitCode = 2;
        request.message =
            optionLine(QStringLiteral("--output"),
                       QCoreApplication::translate("CommandLine", "the name of a file is needed."));
        return request;
    }
    // The result can be ignored, as a failure has already put its exit code and message into the
    // request. These values are checked with or without --output.
    readValues(parser, options, request);
    return request;
}

// Replaces the name in the request with a date of birth, written as text so that writeChart reads
// it like a typed one. Both calls need the same locale: 03/04/1960 written day first would read
// back as another day where the month comes first. With no store nobody is found, which gives exit
// code 2, while a store that cannot be read gives 1.
void CommandLine::findPerson(Request& request, KeptPeople* people, const QLocale& locale) {
    const auto person = people ? people->named(request.person) : std::nullopt;
    // A store that cannot be read is no store without the person: say why.
    if (const auto problem = people ? people->problem() : std::nullopt; !person && problem) {
        request.exitCode = 1;
        request.message = *problem;
        return;
    }
    if (!person) {
        request.exitCode = 2;
        request.message =
            optionLine(QStringLiteral("--person"),
                       QCoreApplication::translate("CommandLine", "no person named %1 is kept.")
                           .arg(request.person.trimmed()));
        return;
    }
    const LocaleDateText dates(locale);
    request.birth = boxText(dates, person->birth);
    // A date this locale cannot write still reads as ISO 8601.
    if (request.birth.isEmpty())
        request.birth = toolkit::epoch::isoText(person->birth);
    // The name as the store holds it takes the place of what was typed, and writeChart hands it to
    // the picture.
    request.person = person->name;
}

namespace {

// One line a person, as a script splits it: no name holds a tab or a line break.
void listPeople(KeptPeople* people, QString& listed) {
    // With no store the list is empty and the action still succeeds.
    if (!people)
        return;
    for (const KeptPeople::Person& person : people->people())
        listed += person.name + QLatin1Char('\t') + toolkit::epoch::isoText(person.birth) +
                  QLatin1Char('\n');
}

// Checks the arguments before it needs the store, so a wrong name or date gives 2 even where there
// is no folder to keep people in. Returns the exit code and, unless that is 0, sets the message.
int keepPerson(const CommandLine::Request& request, KeptPeople* people, const QLocale& locale,
               QString& message) {
    const auto refuse = [&message](const QString& option, const QString& reason) {
        message = optionLine(option, reason);
        return 2;
    };
    // From here on the name that nameOf returns is used, not the text of the request.
    const auto name = KeptPeople::nameOf(request.name);
    if (!name)
        return refuse(QStringLiteral("--keep"), KeptPeople::nameRefusal());
    if (request.birth.isEmpty())
        return refuse(QStringLiteral("--birth"),
                      QCoreApplication::translate("CommandLine", "a date is needed."));
    const LocaleDateText dates(locale);
    // Read in the locale's order or as ISO 8601, as the boxes of the window are. Whatever cannot
    // be read gets the same answer, with the expected order in it.
    const auto birth = dates.parseDate(request.birth.toStdString());
    if (!birth)
        return refuse(QStringLiteral("--birth"), problemText(BoxProblem::NotADate, dates.order()));
    if (!people) {
        message = QCoreApplication::translate("CommandLine",
                                              "The system names no folder to keep people in.") +
                  QLatin1Char('\n');
        return 1;
    }
    // The store refuses a newcomer to a full list with the window's reason; any other refusal
    // is its failure to write.
    const bool full = !people->named(*name) &&
                      people->people().size() >= static_cast<std::size_t>(KeptPeople::MaxPeople);
    // The text of the error does not tell its kind, so `full` was worked out before the attempt.
    // Replacing somebody already kept adds nobody, so `full` is false even at MaxPeople and a
    // failure then counts as one of writing, with exit code 1.
    if (const auto error = people->keep({*name, *birth})) {
        if (full)
            return refuse(QStringLiteral("--keep"), *error);
        message = *error + QLatin1Char('\n');
        return 1;
    }
    return 0;
}

int forgetPerson(const CommandLine::Request& request, KeptPeople* people, QString& message) {
    const QString name = request.name.trimmed();
    // No store and an empty name both end as nobody found, without a lookup. Past the next check
    // there is therefore a store as well as a person.
    const auto person = people && !name.isEmpty() ? people->named(name) : std::nullopt;
    if (!person) {
        message = optionLine(
            QStringLiteral("--forget"),
            name.isEmpty()
                ? QCoreApplication::translate("CommandLine", "the name of a person is needed.")
                : QCoreApplication::translate("CommandLine", "no person named %1 is kept.")
                      .arg(name));
        return 2;
    }
    // Forgets by the name as kept, not as typed.
    if (const auto error = people->forget(person->name)) {
        message = *error + QLatin1Char('\n');
        return 1;
    }
    return 0;
}

} // namespace

// Carries out the action that `read` found and returns the exit code; the list goes to `listed`, a
// reason to `message`. A missing store is not refused here but left to each action: the list is
// then empty with 0, keeping gives 1 and forgetting gives 2.
int CommandLine::changePeople(const Request& request, KeptPeople* people, const QLocale& locale,
                              QString& listed, QString& message) {
    // The people are read before any change; a store that cannot be read is said, not taken for
    // an empty one.
    if (people)
        people->people();
    if (const auto problem = people ? people->problem() : std::nullopt) {
        message = *problem;
        return 1;
    }
    switch (request.people) {
    case PeopleAction::List:
        listPeople(people, listed);
        return 0;
    case PeopleAction::Keep:
        return keepPerson(request, people, locale, message);
    case PeopleAction::Forget:
        return forgetPerson(request, people, message);
    case PeopleAction::None:
        // No action was asked, so nothing changes and the result is 0.
        break;
    }
    return 0;
}

// Goes from the cheapest check to the costliest step: missing dates, the format, the dates' own
// rules, the length of a table, and then the drawing and writing. A refused request therefore
// leaves no file behind.
int CommandLine::writeChart(const Request& request, const QLocale& locale, QString& message) {
    // Birth, start, end: the same order as `problems` further down, where the index of a problem
    // picks the option to name. A change to one order needs the same change in the other.
    const std::pair<QString, const QString*> given[] = {{QStringLiteral("--birth"), &request.birth},
                                                        {QStringLiteral("--start"), &request.start},
                                                        {QStringLiteral("--end"), &request.end}};
    for (const auto& [option, value] : given) {
        if (value->isEmpty()) {
            message =
                optionLine(option, QCoreApplication::translate("CommandLine", "a date is needed."));
            return 2;
        }
    }
    const bool toStandardOutput = request.output == QLatin1String("-");
    // --format outranks the extension: `--format svg --output chart.png` writes an SVG image. The
    // name `-` gives no format, which is why standard output has a message of its own below.
    const std::optional<ChartFormat> format =
        request.format ? request.format : chartFormatOf(request.output);
    if (!format) {
        message = optionLine(
            QStringLiteral("--output"),
            toStandardOutput ? QCoreApplication::translate(
                                   "CommandLine", "standard output needs --format, one of %1.",
                                   "%1 lists the formats, as png, svg, pdf, csv, wav")
                                   .arg(formatNames())
                             : QCoreApplication::translate(
                                   "CommandLine",
                                   "the name's extension is none of %1, and no --format names one.",
                                   "%1 lists the formats, as png, svg, pdf, csv, wav")
                                   .arg(formatNames()));
        return 2;
    }

    const LocaleDateText dates(locale);
    const DateOrder& order = dates.order();
    // Calculate's own rules say which dates are wrong and why.
    const CalculateOutcome outcome = readBoxes(
        {request.birth.toStdString(), request.start.toStdString(), request.end.toStdString()},
        dates);
    const BoxProblem problems[] = {outcome.birth, outcome.start, outcome.end};
    // The first wrong date in the order of the options is reported, and the others wait until it
    // is put right.
    for (std::size_t i = 0; i < std::size(problems); ++i) {
        if (problems[i] != BoxProblem::None) {
            // As the window does: a date out of order names the other date as it was read.
            const auto& other =
                problems[i] == BoxProblem::BeforeStart ? outcome.startRead : outcome.birthRead;
            message = optionLine(given[i].first,
                                 problemText(problems[i], order, dateAsRead(dates, other)));
            return 2;
        }
    }

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): no box is wrong, so the dates were read.
    const ChartDates chart = *outcome.dates;
    // Refused before anything is drawn; the span counts from the start date.
    if (const auto tooLong = tooLongForTable(chart);
        tooLong && (*format == ChartFormat::Csv || *format == ChartFormat::Ics)) {
        message = optionLine(QStringLiteral("--start"), *tooLong);
        return 2;
    }
    // The same fallback as in readValues, so the size checked against the scale there is the size
    // drawn here.
    const QSize inside =
        request.chartSize.isEmpty() ? windowLayout().chartInside() : request.chartSize;
    // The font comes from QGuiApplication, which must exist by now even though no window opens.
    // The current day is passed in as well, so the same arguments can give a different picture on
    // another day.
    ChartPicture picture(chart, dates, inside, QGuiApplication::font(),
                         LocaleDateText::dayOf(QDate::currentDate()));
    if (!request.person.isEmpty())
        picture.setPerson(request.person);
    // Exit code 1, as the arguments were right and the writing failed. Name and reason go in with
    // one `arg` call, so a file name that itself holds `%2` is left as it is.
    const auto failed = [&](const QString& name, const QString& error) {
        message = QCoreApplication::translate("CommandLine", "%1 could not be written: %2",
                                              "a file's name, then the reason")
                      .arg(name, error) +
                  QLatin1Char('\n');
        return 1;
    };
    if (toStandardOutput) {
        QString error;
        // The whole file is made in memory before the first byte goes out, so a chart that cannot
        // be made leaves standard output empty rather than cut short.
        const auto bytes = chartFileBytes(*format, picture, chart, request.scale, error);
        if (!bytes)
            return failed(QCoreApplication::translate("CommandLine", "Standard output"), error);
        if (const auto reason = writeToDescriptor(STDOUT_FILENO, *bytes))
            return failed(QCoreApplication::translate("CommandLine", "Standard output"), *reason);
        return 0;
    }
    // The file is written under the name as given; the system's own separators are for the
    // message.
    if (const auto error = writeChartFile(request.output, *format, picture, chart, request.scale))
        return failed(QDir::toNativeSeparators(request.output), *error);
    return 0;
}

} // namespace app
