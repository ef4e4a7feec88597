#include "app/date_box.h"

#include <QFocusEvent>
#include <QSignalBlocker>

DateBox::DateBox(const QString& text, QWidget* parent)
    : QLineEdit(text, parent) {}

void DateBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        // The press that gave the focus would move the caret over a selection made now.
        m_selectOnPress = true;
        break;
    case Qt::PopupFocusReason:
        // Back from the box's own context menu: the focus never really left.
        break;
    default:
        selectAll();
        break;
    }
}

void DateBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (m_selectOnPress) {
        m_selectOnPress = false;
        selectAll();
    }
}

void DateBox::forgetUndoHistory() {
    if (!isUndoAvailable() && !isRedoAvailable())
        return;
    const int cursor = cursorPosition();
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    const QSignalBlocker quiet(this);
    setText(text());
    if (length > 0 && cursor == start)
        setSelection(start + length, -length);
    else if (length > 0)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
}
