#pragma once

#include "app/output/chart_file.h"

#include <QLocale>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace app {

/// What the program was asked on its command line:
///
///     trivane [--birth DATE | --person NAME] [--start DATE] [--end DATE] [--output FILE|-]
///             [--format FORMAT] [--size WIDTHxHEIGHT] [--scale FACTOR]
///     trivane --keep NAME --birth DATE | --forget NAME | --people
///
/// With --output it writes the chart to the file (or standard output for -) and opens no window;
/// otherwise the dates given fill the window's boxes. Dates are read as the boxes read them.
/// --keep, --forget and --people change or list the people the window keeps, by its rules, for
/// scripts and for moving them between machines; they draw no chart and open no window.
class KeptPeople;

class CommandLine final {
public:
    /// Whether the arguments ask for the window, decided before any QGuiApplication exists: every
    /// other answer (a file, help, the version, a mistake) is given without a display, so the
    /// program must choose Qt's offscreen platform before Qt looks for one. Qt's own options
    /// (-platform, -style, ...) count as the window's.
    static bool wantsWindow(const QStringList& arguments);

    /// What --keep, --forget and --people ask of the people kept; None for a chart or the window.
    enum class PeopleAction { None, Keep, Forget, List };

    /// What to do after reading the arguments (the program's name first), with every text in
    /// the user's language: installed translations are read at this point.
    struct Request {
        /// The program ends at once with this status, having printed `message` (on standard
        /// output for status 0, standard error otherwise); nothing when it goes on.
        std::optional<int> exitCode;
        QString message;
        QString birth;
        QString person; ///< a kept person's name, whose date of birth takes the place of birth
        QString start;
        QString end;
        QString output;                    ///< empty for the window; "-" for standard output
        std::optional<ChartFormat> format; ///< by --format, else by the output's name
        QSize chartSize;                   ///< the chart's drawing; empty for the window's
        qreal scale = 1;                   ///< a PNG's device pixel ratio
        PeopleAction people = PeopleAction::None;
        QString name; ///< the person --keep or --forget names, as given
    };
    static Request read(const QStringList& arguments);
    /// Puts the date of birth of the person --person names in `birth`, as the locale writes it,
    /// and the name as kept in `person`; an unknown name (or no people to look in) ends the
    /// program with status 2 and a line that names it.
    static void findPerson(Request& request, KeptPeople* people, const QLocale& locale);
    /// Does what --keep, --forget or --people asks, with the window's rules for a name and the
    /// date of birth read in the locale's conventions (`people` is null where the system names no
    /// folder to keep them in). Returns the program's exit status: 0 when done, with the list for
    /// --people in `listed`; 2 when the name, the date or a full list is refused, or nobody of
    /// the name is kept to forget; 1 when the store could not be written. `message` gets the one
    /// line to print otherwise.
    static int changePeople(const Request& request, KeptPeople* people, const QLocale& locale,
                            QString& listed, QString& message);
    /// How to call the program, as --help gives it.
    static QString usage();
    /// The one line said when the window is asked for where there is no display.
    static QString noDisplay();

    /// The bounds of --size (a side, in logical pixels) and --scale.
    static constexpr int MinSide = 16;
    static constexpr int MaxSide = 10000;
    static constexpr qreal MinScale = 0.5;
    static constexpr qreal MaxScale = 8;

    /// Writes the chart the request asks for to its output file, with the dates read in the
    /// locale's conventions. Returns the program's exit status: 0 when written, 2 when a date is
    /// missing, no date, out of order or the file's kind is unknown (nothing is written then), 1
    /// when the file could not be written; `message` gets the one line to print. The chart goes
    /// to standard output for "-".
    static int writeChart(const Request& request, const QLocale& locale, QString& message);
};

} // namespace app
