#include "app/window/date_box.h"

#include "toolkit/contrast.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QToolTip>
#include <QtMath>

namespace app {

using toolkit::inkOn;
using toolkit::standingOut;

namespace {

// Dark enough to stand out from white and from the window's light grey (5.9 : 1 against white).
const QColor ProblemColour(0xC0, 0x00, 0x00);

template <typename Snapshot> std::size_t charactersIn(const Snapshot& shot) {
    return static_cast<std::size_t>(shot.text.size());
}

// While a box sets its own text again, the accessibility updates that say its text changed go
// nowhere; every other update goes on as before.
// Qt calls the handler as a plain function with no state of its own, so the two live here.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)
const QObject* s_unchangedText = nullptr;
QAccessible::UpdateHandler s_passOn = nullptr;
// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

void skipTextOfUnchangedBox(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
        if (event->object() == s_unchangedText)
            return;
        break;
    default:
        break;
    }
    // What was installed before, or with none, the platform's own bridge.
    const QAccessible::UpdateHandler mine = QAccessible::installUpdateHandler(s_passOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(mine);
}

} // namespace

DateBox::DateBox(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
    , m_history(MaxUndoSteps, static_cast<std::size_t>(MaxUndoCharacters),
                &charactersIn<Snapshot>) {
    m_shown = snapshot();
    connect(this, &QLineEdit::textEdited, this, &DateBox::recordEdit);
    connect(this, &QLineEdit::textChanged, this, [this] {
        m_shown = snapshot();
        setProblem({});
    });
    // A move of the caret or a new selection ends a run of typing: the next edit is a new step.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int position) {
        if (position != m_caretAfterEdit)
            m_run = Run::None;
        m_caretAfterEdit = -1;
        m_shown = snapshot();
    });
    connect(this, &QLineEdit::selectionChanged, this, [this] {
        if (hasSelectedText())
            m_run = Run::None;
        m_shown = snapshot();
    });
}

// QLineEdit tells of an edit after making it and before it moves the caret, so m_shown still
// holds the text and selection from before the edit.
void DateBox::recordEdit() {
    const Snapshot& before = m_shown;
    const qsizetype grown = text().size() - before.text.size();
    Run run = Run::None;
    if (before.selectionLength > 0)
        run = grown > -before.selectionLength ? Run::Typing : Run::None; // typed over a selection
    else if (grown > 0)
        run = Run::Typing;
    else if (grown < 0)
        run = Run::Deleting;
    m_history.edit(before, run == Run::None || run != m_run || before.selectionLength > 0);
    m_run = run;
    m_caretAfterEdit = cursorPosition();
}

DateBox::Snapshot DateBox::snapshot() const {
    return {text(), cursorPosition(), selectionStart(), selectionLength()};
}

// The selection comes back with the caret at the end where it stood.
void DateBox::bringBack(const Snapshot& shot) {
    if (text() != shot.text)
        setText(shot.text);
    if (shot.selectionLength > 0 && shot.cursor == shot.selectionStart)
        setSelection(shot.selectionStart + shot.selectionLength, -shot.selectionLength);
    else if (shot.selectionLength > 0)
        setSelection(shot.selectionStart, shot.selectionLength);
    else
        setCursorPosition(shot.cursor);
}

void DateBox::undo() {
    if (const auto shot = m_history.undo(snapshot())) {
        bringBack(*shot);
        m_run = Run::None;
    }
}

void DateBox::redo() {
    if (const auto shot = m_history.redo(snapshot())) {
        bringBack(*shot);
        m_run = Run::None;
    }
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redo();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// QLineEdit's menu starts with Undo and Redo, wired to its own history; they take the box's.
void DateBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QList<QAction*> actions = menu->actions();
    if (!isReadOnly() && actions.size() >= 2) {
        const struct {
            QAction* action;
            bool enabled;
            void (DateBox::*slot)();
        } entries[] = {{actions[0], m_history.canUndo(), &DateBox::undo},
                       {actions[1], m_history.canRedo(), &DateBox::redo}};
        for (const auto& entry : entries) {
            entry.action->disconnect();
            entry.action->setEnabled(entry.enabled);
            connect(entry.action, &QAction::triggered, this, entry.slot);
        }
    }
    menu->popup(event->globalPos());
}

// The tooltip is the box's accessible description too: Qt describes a widget by its tooltip when
// it has no description of its own, and a screen reader reads it when the focus comes to the box.
// A description set with setAccessibleDescription would tell the accessibility bus of each
// change, and Orca 43 fails on that event for the box it has in focus (Qt sends the object, not
// the text), so the reason would go unsaid.
void DateBox::setProblem(const QString& reason) {
    if (reason == m_problem)
        return;
    m_problem = reason;
    setToolTip(reason.isEmpty() ? m_note : reason);
    setTextMargins(0, 0, reason.isEmpty() ? 0 : qCeil(signPlace().width()) + 6, 0);
    update();
    emit problemChanged(m_problem);
}

void DateBox::setNote(const QString& note) {
    m_note = note;
    if (m_problem.isEmpty())
        setToolTip(note);
}

// Qt shows a tooltip as rich text whenever it looks like markup, and the note can hold a name
// typed as a tag: an image tag would load and draw whatever file it names. The tooltip itself
// stays plain text, which the accessible description reads as it is; only what shows is escaped,
// with its spaces kept, where Qt would have taken it for markup.
bool DateBox::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty() || !Qt::mightBeRichText(toolTip()))
        return QLineEdit::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(toolTip(), Qt::WhiteSpacePre),
                       this, QRect(), toolTipDuration());
    return true;
}

// The frame stands between the window and the box's ground, the sign on the ground.
QColor DateBox::problemColour() const {
    return standingOut(ProblemColour,
                       {palette().color(QPalette::Window), palette().color(QPalette::Base)});
}

void DateBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_run = Run::None;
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
    const Snapshot shot = snapshot();
    const QSignalBlocker quiet(this);
    // Setting the same text is QLineEdit's one way to empty its undo stack, and it tells a
    // screen reader that the whole text was deleted and typed anew. A screen reader that handles
    // the focus first (Orca 47 does) then reads that as the focused box's "selection deleted"
    // and speaks it over the box's reason, so a text that stays the same is not told at all.
    s_unchangedText = this;
    s_passOn = QAccessible::installUpdateHandler(&skipTextOfUnchangedBox);
    setText(text());
    QAccessible::installUpdateHandler(s_passOn);
    s_unchangedText = nullptr;
    bringBack(shot);
}

QRectF DateBox::signPlace() const {
    const qreal size = height() - 8;
    return {width() - 4 - size, (height() - size) / 2, size, size};
}

// The mark reads without telling colours apart: a frame twice as heavy as the box's own and a
// round sign with an exclamation mark, drawn as shapes so they stay sharp at every scale.
void DateBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (m_problem.isEmpty())
        return;
    QPainter painter(this);
    // Over the box's own frame, and one pixel heavier with the focus, as the focus style makes
    // every box's frame, so that the focus still shows on a marked box.
    const qreal w = hasFocus() ? 3 : 2;
    const QRectF r = rect();
    const QColor mark = problemColour();
    for (const QRectF& band :
         {QRectF(0, 0, r.width(), w), QRectF(0, r.height() - w, r.width(), w),
          QRectF(0, 0, w, r.height()), QRectF(r.width() - w, 0, w, r.height())})
        painter.fillRect(band, mark);

    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sign = signPlace();
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawEllipse(sign);
    painter.setBrush(inkOn(mark));
    const qreal s = sign.width();
    const qreal stroke = s * 0.16;
    painter.drawRoundedRect(
        QRectF(sign.center().x() - stroke / 2, sign.top() + s * 0.18, stroke, s * 0.44), stroke / 2,
        stroke / 2);
    painter.drawEllipse(QPointF(sign.center().x(), sign.top() + s * 0.78), stroke * 0.6,
                        stroke * 0.6);
}

} // namespace app
