#include "enrolda/registration/windows/entry_grid_delegate.h"

#include "enrolda/registration/entry_grid_columns.h"

#include <QApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace enrolda {

namespace {

// The most characters a cell's editor takes, the longest column's.
constexpr int kLongueurTapee = 256;

}  // namespace

bool EntryGridDelegate::isShortcut(const QKeyEvent& event)
{
    if (event.modifiers() != Qt::ControlModifier)
        return false;
    const int key = event.key();
    return (key >= Qt::Key_1 && key <= Qt::Key_9) || key == Qt::Key_F1 || key == Qt::Key_F2 || key == Qt::Key_Insert;
}

QWidget* EntryGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const int column = index.column();
    if (column >= 0 && column < entry_grid::kNombreColonnes) {
        // The cell takes whatever is typed, and the model refuses, with a
        // message, a value longer than its column: keys dropped at the
        // column's width would leave the start of something else in it
        // without a word.
        editor->setMaxLength(kLongueurTapee);
        const QStringList values = entry_grid::listeValeurs(column);
        if (!values.isEmpty())
            editor->setCompleter(new QCompleter(values, editor));
    }
    // createEditor is const; the signal is the delegate's own business.
    auto* self = const_cast<EntryGridDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self, [self, column](const QString& text) { Q_EMIT self->textEdited(column, text); });
    // Enter that a value list's popup took (a real keyboard sends the keys
    // to the popup while it shows) reaches the line edit past this
    // delegate's filter: it stores the row all the same.
    connect(editor, &QLineEdit::returnPressed, self, [self, editor] { Q_EMIT self->enterPressed(editor); });
    return editor;
}

bool EntryGridDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            Q_EMIT enterPressed(editor);
            return true;
        }
        if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) && !(key->modifiers() & ~Qt::KeypadModifier)) {
            Q_EMIT rowKeyPressed(editor, key->key());
            return true;
        }
        if (isShortcut(*key)) {
            Q_EMIT shortcutPressed(editor, key->key());
            return true;
        }
    }
    Qt::FocusReason reason = Qt::OtherFocusReason;
    if (editor && event->type() == QEvent::FocusOut) {
        // Where the keeper keeps it waiting: the cell stays as typed, to be
        // gone on with.
        reason = static_cast<QFocusEvent*>(event)->reason();
        QWidget* now = QApplication::focusWidget();
        if (now != editor && keeper_ && keeper_(now, reason))
            return false;
    }
    const bool handled = QStyledItemDelegate::eventFilter(watched, event);
    if (editor && event->type() == QEvent::FocusOut)
        Q_EMIT editorLeft(editor, reason);
    return handled;
}

}  // namespace enrolda
