#pragma once

#include <QLineEdit>

/// A date box whose whole text is selected whenever it gets the focus, by the keyboard or by a
/// click, so that typing replaces it.
class DateBox final : public QLineEdit {
    Q_OBJECT

public:
    DateBox(const QString& text, QWidget* parent);

    /// Lets go of the undo history, keeping the text, the selection and the caret. QLineEdit
    /// keeps every keystroke for undo with no bound, so a long session would hold them all;
    /// Calculate, where the typed date is taken, is where that history ends.
    void forgetUndoHistory();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_selectOnPress = false;
};
