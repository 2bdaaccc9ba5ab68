#pragma once
// The cell editor of the entry grid: a line edit that takes at most the
// column's number of characters and offers the column's value list, and that
// hands the grid the keys it acts on while a cell is being typed (Enter and
// the Ctrl shortcuts) instead of letting the editor close on its own.
//
// Owned by the grid it edits for. One UI thread.

#include <QStyledItemDelegate>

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

Q_SIGNALS:
    // The text of the editor of `column` changed by typing.
    void textEdited(int column, const QString& text);
    // Enter, or a Ctrl shortcut, in `editor`; the grid commits and closes it.
    void enterPressed(QWidget* editor);
    void shortcutPressed(QWidget* editor, int key);
    // Up or Down in `editor`: the grid closes it and moves, as the arrow
    // keys did in the original grid while a cell was being typed.
    void rowKeyPressed(QWidget* editor, int key);
    // `editor` lost the focus.
    void editorLeft(QWidget* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace enrolda
