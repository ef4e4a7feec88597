#pragma once

#include <QLabel>

/// The status line at the foot of the window: a label that a screen reader knows as a status bar,
/// the role it reads on request ("where am I") and watches for changes.
class StatusLine final : public QLabel {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);
};
