#include "app/start/application.h"
#include "app/start/command_line.h"
#include "app/store/kept_people.h"
#include "app/store/remembered_dates.h"
#include "app/window/form1.h"
#include "app/words/translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

using app::CommandLine;
using app::Form1;
using app::KeptPeople;
using app::RememberedDates;
using app::Translations;

namespace {

void print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Without a window the program speaks only its own lines: Qt's warnings about the session it
// runs in (no runtime folder, say) are no answer to what was asked.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        print(stderr, message + QLatin1Char('\n'));
}

// Whether the window has a display to open on, as far as can be told before Qt looks: a platform
// named, or a display of either kind. One named that does not answer is caught as Qt gives up.
bool displayNamed(const QStringList& arguments) {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           arguments.contains(QStringLiteral("-platform")) ||
           arguments.contains(QStringLiteral("--platform"));
}

// While Qt opens the display: where it finds none it would abort with advice to reinstall the
// program. Its complaints are held back, and its last word replaced by the program's own.
struct HeldBack {
    QtMsgType type;
    const char* category; ///< a logging category's name, which lives as long as the program
    QString message;
};

QList<HeldBack>& heldBack() {
    static QList<HeldBack> messages;
    return messages;
}

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        print(stderr, CommandLine::noDisplay());
        std::_Exit(2);
    }
    heldBack().append({type, context.category, message});
}

} // namespace

int main(int argc, char* argv[]) {
    app::chooseUtf8CharacterSet();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // A file, help or a mistake needs no display, and Qt aborts where it finds none.
    const bool windowAsked = CommandLine::wantsWindow(arguments);
    const bool window = windowAsked && displayNamed(arguments);
    if (!window) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepQtQuiet);
    } else {
        qInstallMessageHandler(holdBack);
    }

    QApplication app(argc, argv);
    if (window) {
        qInstallMessageHandler(nullptr);
        for (const HeldBack& held : std::as_const(heldBack()))
            qt_message_output(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category),
                              held.message);
        heldBack().clear();
    }
    app::describeApplication();
    const Translations translations(Translations::userLocale());
    if (windowAsked && !window) {
        print(stderr, CommandLine::noDisplay());
        return 2;
    }

    CommandLine::Request request = CommandLine::read(QApplication::arguments());
    if (!request.exitCode && request.people != CommandLine::PeopleAction::None) {
        const std::unique_ptr<KeptPeople> kept = KeptPeople::inUserData();
        QString listed;
        QString message;
        const int status =
            CommandLine::changePeople(request, kept.get(), QLocale::system(), listed, message);
        print(stdout, listed);
        print(stderr, message);
        return status;
    }
    // The people are read here only when one is named: the window reads them when first needed.
    std::unique_ptr<KeptPeople> people;
    if (!request.exitCode && !request.person.isEmpty()) {
        people = KeptPeople::inUserData();
        CommandLine::findPerson(request, people.get(), QLocale::system());
    }
    if (request.exitCode) {
        print(*request.exitCode == 0 ? stdout : stderr, request.message);
        return *request.exitCode;
    }
    if (!request.output.isEmpty()) {
        QString message;
        const int status = CommandLine::writeChart(request, QLocale::system(), message);
        print(stderr, message);
        return status;
    }

    // Never a window nobody can see: had the first reading not asked for one, it runs offscreen.
    if (!window) {
        print(stderr, CommandLine::usage());
        return 2;
    }
    Form1 form(QLocale::system());
    form.rememberDatesIn(RememberedDates::inUserConfiguration());
    if (!people)
        people = KeptPeople::inUserData();
    if (people)
        form.keepPeopleIn(std::move(people));
    form.show();
    form.showDates(request.birth, request.start, request.end);
    return QApplication::exec();
}
