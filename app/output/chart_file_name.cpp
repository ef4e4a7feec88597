#include "app/output/chart_file_name.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cmath>

namespace app {

namespace {

// Day 0 of a DateValue.
const QDate DayZero(1899, 12, 30);

// The day a moment falls on; its time of day does not name a file.
QString isoDay(chart::DateValue value) {
    if (!std::isfinite(value) || std::abs(value) > 1e8)
        return QStringLiteral("0000-00-00");
    return DayZero.addDays(static_cast<qint64>(std::floor(value))).toString(Qt::ISODate);
}

} // namespace

QString chartFileName(const chart::ChartDates& dates, const QString& extension) {
    //: A file name for a chart: %1 and %2 are its first and last days as 2027-01-01. Keep it
    //: short, with no slash or backslash.
    QString name = QCoreApplication::translate("ChartFileName", "cycles-%1-to-%2")
                       .arg(isoDay(dates.start), isoDay(dates.end));
    // A translation with a separator would put the file in another folder, or in none.
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(c, QLatin1Char('-'));
    return name + QLatin1Char('.') + extension;
}

QString documentsFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace app
