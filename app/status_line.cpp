/*
 * Gives a label the status bar role for screen readers: the first one built registers a factory,
 * which Qt then asks for the object that describes the label.
 */
#include "app/status_line.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A status bar whose name is the line's text, as a plain label's is.
class StatusLineAccessible final : public QAccessibleWidget {
public:
    explicit StatusLineAccessible(StatusLine& line)
        : QAccessibleWidget(&line, QAccessible::StatusBar)
        , m_line(line) {}

    QString text(QAccessible::Text type) const override {
        // A name set with setAccessibleName() comes before the text.
        if (type == QAccessible::Name && m_line.accessibleName().isEmpty())
            return m_line.text();
        return QAccessibleWidget::text(type);
    }

private:
    StatusLine& m_line;
};

QAccessibleInterface* statusLineAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("StatusLine"))
        return new StatusLineAccessible(*static_cast<StatusLine*>(object));
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent) {
    // Static, so the factory is installed once however many lines are built; the comma gives the
    // void call a value to store.
    static const bool accessibleAsStatusBar =
        (QAccessible::installFactory(&statusLineAccessible), true);
    Q_UNUSED(accessibleAsStatusBar);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setIndent(2);
}
