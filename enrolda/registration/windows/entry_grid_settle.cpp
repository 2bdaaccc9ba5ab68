// When the entry grid stores the row being edited: the one place where
// every key, click and focus change that may end an edit, and whatever reads
// the category file, carries out EditedRowRule's decision.

#include "enrolda/registration/windows/entry_grid.h"

#include "enrolda/registration/entry_grid_model.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QLineEdit>

namespace enrolda {

namespace eg = entry_grid;

namespace {

// A competitor typed into the new line, not entered, asked for by what
// reads or writes the file.
constexpr int kTexteLigneEnAttente = 7164;
constexpr char kLigneEnAttente[] = "« %1 », tapé dans la nouvelle ligne de la grille, n'est pas encore enregistré : "
                                   "Entrée l'enregistre (avec sa licence si la base des licenciés le connaît), Échap "
                                   "l'efface. Faites l'un ou l'autre, puis recommencez.";

}  // namespace

QWidget* EntryGrid::openCell() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? indexWidget(current) : nullptr;
}

EditedRowRule::Row EntryGrid::editedRow(const QModelIndex& cell) const
{
    EditedRowRule::Row row;
    if (!model_ || !cell.isValid() || cell.row() >= model_->rowCount())
        return row;
    row.present = true;
    row.stored = !model_->storedValues(cell.row()).isEmpty();
    const bool pending = model_->pendingRow() == cell.row() && model_->hasPendingChanges();
    const auto* editor = qobject_cast<QLineEdit*>(indexWidget(cell));
    const bool typed = editor
                       && (row.stored ? editor->text() != cell.data(Qt::EditRole).toString()
                                      : !editor->text().trimmed().isEmpty());
    row.edited = pending || typed;
    row.typing = typed;
    return row;
}

EditedRowRule::Event EntryGrid::focusEvent(QWidget* now, Qt::FocusReason reason) const
{
    // Another window, a menu or a message, or the licence list where a
    // homonym is picked: the operator comes back to the cell he left.
    const bool comesBack = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !now
                           || now->window() != window()
                           || (licenceList_ && (now == licenceList_ || licenceList_->isAncestorOf(now)));
    return comesBack ? EditedRowRule::Event::FocusAwayKept : EditedRowRule::Event::FocusAway;
}

bool EntryGrid::settle(EditedRowRule::Event event, const QModelIndex& cell, QString* why)
{
    using Decision = EditedRowRule::Decision;
    const Decision decision = EditedRowRule::decide(event, editedRow(cell));
    // What the cell being typed shows goes into the row before it is stored.
    if ((decision == Decision::Store || decision == Decision::StoreAsEnter) && indexWidget(cell))
        finishEditor(indexWidget(cell));
    switch (decision) {
    case Decision::Nothing:
        return true;
    case Decision::Drop:
        if (model_->pendingRow() == cell.row())
            model_->revertRow();
        return true;
    case Decision::Store:
        return commitRow(why);
    case Decision::StoreAsEnter:
        return storeAsEnter(cell, why);
    case Decision::Wait:
        return false;
    case Decision::SayItWaits:
        if (why)
            *why = waitingText(cell.row());
        else
            tell(waitingText(cell.row()));
        return false;
    }
    return true;
}

QString EntryGrid::waitingText(int row) const
{
    const auto* editor = qobject_cast<QLineEdit*>(openCell());
    QString typed = model_->cell(row, eg::Nom).trimmed();
    if (editor && currentIndex().row() == row && (currentIndex().column() == eg::Nom || typed.isEmpty()))
        typed = editor->text().trimmed();
    return text(kTexteLigneEnAttente, QString::fromUtf8(kLigneEnAttente)).arg(typed);
}

bool EntryGrid::storeEditedRow(QString* why, bool leaving)
{
    if (!model_)
        return true;
    // Edits pending on a row the cursor has not reached (put there by the
    // program) are stored as they stand.
    QModelIndex cell = currentIndex();
    if (model_->hasPendingRow() && model_->pendingRow() != cell.row())
        cell = model()->index(model_->pendingRow(), eg::Nom);
    return settle(leaving ? EditedRowRule::Event::LeaveGrid : EditedRowRule::Event::FileRead, cell, why);
}

bool EntryGrid::typing() const
{
    return state() == EditingState
           || EditedRowRule::decide(EditedRowRule::Event::Follow, editedRow(currentIndex())) == EditedRowRule::Decision::Wait;
}

bool EntryGrid::commitRow(QString* why)
{
    if (!model_ || !model_->hasPendingRow())
        return true;
    if (platform::Status s = model_->submitRow(); !s) {
        if (!why) {
            tellFailure(s.error());
            return false;
        }
        *why = s.error().message;
        if (s.error().kind == platform::ErrorKind::Changed)
            QMetaObject::invokeMethod(this, &EntryGrid::categoryFileReplaced, Qt::QueuedConnection);
        return false;
    }
    // The counts are those of the file: a competitor stored in another class
    // counts there at once, though the cursor stays on him.
    showCurrentCounters();
    return true;
}

void EntryGrid::showCurrentCounters()
{
    const QModelIndex current = currentIndex();
    if (model_ && current.isValid())
        showCounters(model_->counters(current.row(), current.column()));
}

void EntryGrid::finishEditor(QWidget* editor)
{
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void EntryGrid::goToNewLine()
{
    if (!model_)
        return;
    // The line being typed is left: stored first, as Enter stores it; a new
    // blank line then follows it.
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() == model_->newLineRow() && !settle(EditedRowRule::Event::LeaveRow, current))
        return;
    const int row = model_->newLineRow();
    if (row >= 0)
        setCurrentIndex(model()->index(row, eg::Nom));
}

}  // namespace enrolda
