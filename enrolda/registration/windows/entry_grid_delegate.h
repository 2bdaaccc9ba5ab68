#pragma once
// The cell editor of the entry grid: a line edit that takes at most the
// column's number of characters and offers the column's value list, and that
// hands the grid the keys it acts on while a cell is being typed (Enter and
// the Ctrl shortcuts) instead of letting the editor close on its own.
//
// A cell being typed stays open, with what it holds and nothing stored, while
// the focus is where the focus keeper (the grid's rule) keeps it waiting:
// another window, a popup, the licence list where a homonym is picked, or,
// for a competitor typed into the new line, any control of the window. The
// operator comes back to the same cell and goes on typing. Elsewhere the
// focus ends the typing, as a move does. Enter ends it too when a value
// list's popup took the key, as a real keyboard sends it there.
//
// Owned by the grid it edits for. One UI thread.

#include <QStyledItemDelegate>

#include <functional>

class QKeyEvent;

namespace enrolda {

class EntryGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Whether `event` is one of the grid's Ctrl shortcuts: exactly Ctrl with
    // a digit 1 to 9 of the main keyboard, F1, F2 or Insert.
    static bool isShortcut(const QKeyEvent& event);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

    // Whether a cell being typed stays open while `focus` has the focus,
    // taken for `reason`.
    using FocusKeeper = std::function<bool(QWidget* focus, Qt::FocusReason reason)>;
    void setFocusKeeper(FocusKeeper keeper) { keeper_ = std::move(keeper); }

Q_SIGNALS:
    // The text of the editor of `column` changed by typing.
    void textEdited(int column, const QString& text);
    // Enter, or a Ctrl shortcut, in `editor`; the grid commits and closes it.
    void enterPressed(QWidget* editor);
    void shortcutPressed(QWidget* editor, int key);
    // Up or Down in `editor`: the grid closes it and moves, as the arrow
    // keys did in the original grid while a cell was being typed.
    void rowKeyPressed(QWidget* editor, int key);
    // `editor` lost the focus for `reason`, and closed.
    void editorLeft(QWidget* editor, Qt::FocusReason reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusKeeper keeper_;
};

}  // namespace enrolda
