#include "app/window/announcer.h"

#include <QAccessibleWidget>

namespace app {

namespace {

QAccessibleInterface* notificationFor(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object != nullptr && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    hide();
}

// A screen reader speaks a notification as it appears, so it appears anew for each text.
void Announcer::announce(const QString& text) {
    hide();
    setAccessibleName(text);
    show();
}

} // namespace app
