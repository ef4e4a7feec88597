#include "app/application.h"
#include "app/form1.h"
#include "app/remembered_dates.h"
#include "app/translations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    describeApplication();
    const Translations translations(Translations::userLocale());

    Form1 window(QLocale::system());
    window.rememberDatesIn(RememberedDates::inUserConfiguration());
    window.show();
    return QApplication::exec();
}
