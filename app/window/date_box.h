#pragma once

#include "app/window/undo_history.h"

#include <QLineEdit>

namespace app {

/// A date box whose whole text is selected whenever it gets the focus, by the keyboard or by a
/// click, so that typing replaces it. It can be marked with what is wrong with its date, and it
/// keeps an undo history of its own, bounded, that Calculate leaves in place.
class DateBox final : public QLineEdit {
    Q_OBJECT

public:
    DateBox(const QString& text, QWidget* parent);

    /// Marks the box with a reason, in words (its tooltip, which is its accessible description)
    /// and by a heavy frame with a sign; an empty reason takes the mark away. Any change of the
    /// text takes it away too.
    void setProblem(const QString& reason);
    QString problem() const { return m_problem; }
    /// What the text stands for, such as whose date of birth it is, said as the reason is (its
    /// tooltip and accessible description) while the box has no reason; empty for nothing. Both
    /// are plain text, shown as they are written whatever markup they hold.
    void setNote(const QString& note);

    /// Lets go of QLineEdit's own undo history, keeping the text, the selection and the caret.
    /// QLineEdit keeps every keystroke with no bound and offers no way to limit it; the box's own
    /// history, which Ctrl+Z and the context menu use, is the one that stays.
    void forgetUndoHistory();

    /// At most this many steps back, and this many characters in them all, per box.
    static constexpr std::size_t MaxUndoSteps = 100;
    static constexpr qsizetype MaxUndoCharacters = 100000;

    /// The mark's colour in the box's palette: a dark red that stands out from the window and
    /// from the box's own ground, lighter where they are dark.
    QColor problemColour() const;

public slots:
    void undo();
    void redo();

signals:
    void problemChanged(const QString& reason);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The text with its selection or caret, as one undo step holds it.
    struct Snapshot {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
    };
    /// Typing a run of characters, or deleting one, is one step, as in any text field.
    enum class Run { None, Typing, Deleting };

    Snapshot snapshot() const;
    void bringBack(const Snapshot& shot);
    void recordEdit();
    QRectF signPlace() const;

    bool m_selectOnPress = false;
    QString m_problem;
    QString m_note;
    UndoHistory<Snapshot> m_history;
    Snapshot m_shown; ///< the text and selection as they stood before the edit under way
    Run m_run = Run::None;
    int m_caretAfterEdit = -1;
};

} // namespace app
