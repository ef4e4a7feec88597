#include "app/window/status_line.h"

#include "app/words/date_prompts.h"
#include "chart/pointer_readout.h"
#include "toolkit/locale_date_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDate>
#include <QTime>

namespace app {

namespace {

// A status bar whose name is the line's text, as a plain label's is.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine& line)
        : QAccessibleWidget(&line, QAccessible::StatusBar)
        , m_line(line) {}

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Name && m_line.accessibleName().isEmpty())
            return m_line.text();
        return QAccessibleWidget::text(type);
    }

private:
    StatusLine& m_line;
};

QAccessibleInterface* statusLineAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(StatusLine::staticMetaObject.className()))
        return new StatusLineAccessible(*static_cast<StatusLine*>(object));
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent) {
    static const bool accessibleAsStatusBar =
        (QAccessible::installFactory(&statusLineAccessible), true);
    Q_UNUSED(accessibleAsStatusBar);
    // What the line says is the program's words around a typed date or a kept person's name,
    // never markup: a name that looks like a tag is shown as typed, not drawn.
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setIndent(2);
}

QStringList widestStatusLines(const toolkit::LocaleDateText& dates, const toolkit::dates::DateOrder& order,
                              const chart::StatusWords& words) {
    using chart::BoxProblem;
    chart::CycleScores widest;
    widest.fill(dates.formatNumber(-100));
    QStringList lines;
    for (int month = 1; month <= 12; ++month) {
        for (const QTime time : {QTime(11, 59, 59), QTime(23, 59, 59)}) {
            const chart::DateValue when = toolkit::LocaleDateText::dayOf(QDate(2000, month, 28)) +
                                          time.msecsSinceStartOfDay() / 86400000.0;
            const std::string date = dates.formatGeneral(when);
            lines.append(QString::fromStdString(chart::statusLine(date, widest, words)));
            for (const BoxProblem problem :
                 {BoxProblem::NotADate, BoxProblem::BeforeBirth, BoxProblem::BeforeStart})
                lines.append(problemText(problem, order, QString::fromStdString(date)));
        }
    }
    return lines;
}

} // namespace app
