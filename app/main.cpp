#include "app/application.h"
#include "app/command_line.h"
#include "app/form1.h"
#include "app/remembered_dates.h"
#include "app/translations.h"

#include <QApplication>

#include <cstdio>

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

} // namespace

int main(int argc, char* argv[]) {
    chooseUtf8CharacterSet();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // A file, help or a mistake needs no display, and Qt aborts where it finds none.
    const bool window = CommandLine::wantsWindow(arguments);
    if (!window) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(keepQtQuiet);
    }

    QApplication app(argc, argv);
    describeApplication();
    const Translations translations(Translations::userLocale());

    const CommandLine::Request request = CommandLine::read(QApplication::arguments());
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
    form.show();
    form.showDates(request.birth, request.start, request.end);
    return QApplication::exec();
}
