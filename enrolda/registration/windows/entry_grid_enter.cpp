// The entry grid's Enter key and Ctrl shortcuts: the row filled from the
// club list or the licence base, then stored; a weight class by its code,
// the presence marks, the competitor stored into the licence base.

#include "enrolda/registration/windows/entry_grid.h"

#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/grid_shortcuts.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_number_entry.h"
#include "platform/fixed_field.h"
#include "platform/reading_order.h"

#include <QLineEdit>

namespace enrolda {

namespace eg = entry_grid;
using common::Fichier_Categorie::Champ;

void EntryGrid::handleShortcut(int key)
{
    const QModelIndex current = currentIndex();
    const int row = current.row();
    if (!model_ || row < 0)
        return;
    // The blank new line is no competitor yet: a mark or a weight alone would
    // store one without a name.
    const EditedRowRule::Row edited = editedRow(current);
    if (!edited.stored && !edited.edited)
        return;
    if (key >= Qt::Key_1 && key <= Qt::Key_9) {
        if (!settle(EditedRowRule::Event::WeightShortcut, current))
            return;
        platform::Status s = model_->setWeightByCode(row, key - Qt::Key_0);
        // A digit the weight list lacks changes nothing and says nothing; nor
        // does No to the question of a draw that may hold him.
        if (!s && s.error().kind != platform::ErrorKind::NotFound && s.error().kind != platform::ErrorKind::Cancelled)
            tellFailure(s.error());
        // The counts follow the class he is in now, as after any other move.
        showCurrentCounters();
    } else if (key == Qt::Key_F1) {
        model_->setField(row, Champ::XTYPE, QString::fromLatin1(common::Fichier_Categorie::kAbsent));
    } else if (key == Qt::Key_F2) {
        model_->setField(row, Champ::XTYPE, QString::fromLatin1(common::Fichier_Categorie::kPresent));
    } else if (key == Qt::Key_Insert && licenceBase_) {
        if (!settle(EditedRowRule::Event::LicenceStore, current))
            return;
        platform::Result<grid_shortcuts::StoreOutcome> stored =
            grid_shortcuts::storeCompetitor(*model_, row, *licenceBase_, clubs_, QDate::currentDate());
        if (!stored) {
            tellFailure(stored.error());
            return;
        }
        Q_EMIT licenceMoved();
        positionClubList(model_->cell(row, eg::Club));
    }
}

void EntryGrid::handleEnter()
{
    const QModelIndex current = currentIndex();
    if (!model_ || !current.isValid())
        return;
    // A competitor just added leaves the cursor on a new line: what is typed
    // next is the next competitor, not a change to this one.
    const bool added = current.row() == model_->newLineRow();
    if (settle(EditedRowRule::Event::Enter, current) && added && !model_->storedValues(current.row()).isEmpty())
        goToNewLine();
}

bool EntryGrid::storeAsEnter(const QModelIndex& cell, QString* why)
{
    const int row = cell.row();
    if (cell.column() == eg::Club && model_->cell(row, eg::Dep).trimmed().isEmpty() && clubList_
        && clubList_->currentIndex().isValid()) {
        // The list stands on the first club at or after the text typed: it
        // completes the club typed, but one that only comes after it in the
        // list is another club, which must not take the typed one's place.
        const common::ClubTable::Club listed = clubOfList();
        if (platform::startsAsRead(platform::withoutTrailingBlanks(listed.nom), model_->cell(row, eg::Club).trimmed()))
            model_->copyClub(row, listed);
    }
    if (cell.column() == eg::Nom && licenceBase_) {
        bool taken = false;
        if (!takeHolder(row, &taken)) {
            typeOnIn(cell);
            return false;
        }
        Q_EMIT nameEntered(model_->cell(row, eg::Nom).trimmed(), taken);
    }
    viewport()->update();
    model_->afterColUpdate(row, eg::Select, model_->storedField(row, Champ::GROUPE));
    return commitRow(why);
}

bool EntryGrid::takeHolder(int row, bool* taken)
{
    *taken = false;
    const QString typed = model_->cell(row, eg::Nom).trimmed();
    const QString sexe = model_->context().gSexe;
    // The licence the list stands on, when its holder is one the text names
    // (a homonym clicked in the list stays chosen); else the first holder of
    // the category's sex whose name starts so, past a holder of the other
    // sex that the typed look-up stood on.
    auto standsOnHolder = [&]() {
        const std::optional<Licence>& holder = licenceBase_->current();
        return !licenceBase_->noMatch() && holder && grid_shortcuts::namesHolder(typed, *holder)
               && platform::withoutTrailingBlanks(holder->Sexe) == sexe;
    };
    bool found = standsOnHolder();
    if (!found && !typed.isEmpty()) {
        platform::Result<bool> holder = licenceBase_->findHolder(typed, sexe);
        found = holder.ok() && holder.value();
        Q_EMIT licenceMoved();
    }
    if (!found)
        return true;
    const Licence holder = *licenceBase_->current();
    // A competitor is registered once: a holder another row holds already
    // (another PC's included, as the file stands) is refused as his licence
    // number typed is.
    const QString number = LicenceBase::licenceNumberKey(holder.CodeOlympique);
    platform::Result<bool> already = LicenceNumberEntry::inFile(model_->table(), number, model_->recordOfRow(row));
    if (!already) {
        tellFailure(already.error());
        return false;
    }
    if (already.value()) {
        Q_EMIT holderAlreadyInFile(number, platform::withoutTrailingBlanks(holder.Nom));
        return false;
    }
    QList<NearestFormChange> changes;
    *taken = grid_shortcuts::fillFromLicence(*model_, row, holder, sexe, &changes);
    tellNearestForms(changes);
    return true;
}

void EntryGrid::typeOnIn(const QModelIndex& index)
{
    setCurrentIndex(index);
    setFocus(Qt::OtherFocusReason);
    edit(index);
    if (auto* editor = qobject_cast<QLineEdit*>(indexWidget(index))) {
        editor->deselect();
        editor->end(false);
    }
}

}  // namespace enrolda
