#pragma once

#include <QWidget>

namespace app {

/// Says a short text to a screen reader without moving the focus, as a notification, the form
/// that assistive technology speaks when it appears. It takes no room and shows nothing.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);
};

} // namespace app
