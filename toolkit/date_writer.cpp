#include "toolkit/date_writer.h"

#include "toolkit/date_epoch.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

#include <cmath>

using chart::DateValue;

namespace toolkit::dates {

namespace {


} // namespace

QString timeFormatWithSeconds(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1Char('s')))
        return format;
    const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
    if (minutes <= 0)
        return QStringLiteral("HH:mm:ss");
    const QChar separator = format.at(minutes - 1);
    if (separator == QLatin1Char('\'')) {
        // The hours and minutes are joined by a word ("0h00" in Occitan), and seconds after it
        // the same way would read "0h00ss"; the locale's long time writes seconds as its people
        // do ("00:00:00"). Its time zone has no place in a day count.
        QString longFormat = locale.timeFormat(QLocale::LongFormat);
        longFormat.remove(QRegularExpression(QStringLiteral("\\s*t+$")));
        return longFormat.contains(QStringLiteral("ss")) ? longFormat
                                                         : QStringLiteral("HH:mm:ss");
    }
    format.insert(minutes + 2, separator + QStringLiteral("ss"));
    return format;
}

DateWriter::DateWriter(const QLocale& locale)
    : m_locale(locale)
    , m_shortDateFormat(locale.dateFormat(QLocale::ShortFormat))
    , m_timeFormat(timeFormatWithSeconds(locale)) {
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_shortDateFormat.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
}

std::string DateWriter::dateAndTime(DateValue value, bool withTime) const {
    if (!std::isfinite(value))
        return {};
    const QDate date = epoch::dateOf(value);
    if (!date.isValid())
        return number(value);
    const int seconds = chart::toSecond(value).second;
    QString text = m_locale.toString(date, m_shortDateFormat);
    if (withTime && seconds > 0) {
        const QTime time = QTime::fromMSecsSinceStartOfDay(seconds * 1000);
        text += QLatin1Char(' ') + m_locale.toString(time, m_timeFormat);
    }
    return text.toStdString();
}

std::string DateWriter::number(double value) const {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        value = 0; // no "-0"
    return m_locale.toString(value, 'g', QLocale::FloatingPointShortest).toStdString();
}

} // namespace toolkit::dates
