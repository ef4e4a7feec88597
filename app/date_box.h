#pragma once

#include <QLineEdit>

/// A date box whose whole text is selected whenever it gets the focus, by the keyboard or by a
/// click, so that typing replaces it.
class DateBox final : public QLineEdit {
    Q_OBJECT

public:
    DateBox(const QString& text, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_selectOnPress = false;
};
