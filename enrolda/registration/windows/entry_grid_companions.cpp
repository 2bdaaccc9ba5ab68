// The entry grid's companions on the entry tab: the weight list, the club
// list and the licence list attached to it, what their clicks and keys do to
// the grid, and the name search button.

#include "enrolda/registration/windows/entry_grid.h"

#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/grid_shortcuts.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_grid_delegate.h"
#include "platform/dbf_table_model.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace enrolda {

namespace eg = entry_grid;
using common::Fichier_Categorie::Champ;

namespace {

// UI texts of the grid (form key "SAISIE") and their design defaults.
constexpr int kTexteChangerPoids = 132;
constexpr char kChangerPoids[] = "Changer un Poids";
constexpr int kTexteChangementDeQui = 7162;
constexpr int kTexteChangementSansCategorie = 7163;
constexpr int kTexteCopierClub = 144;
constexpr int kTexteTeteSerie = 148;
constexpr char kTeteSerie[] = "Tête Série";

// Columns of the club list, as it displays them.
enum ColonneClub { ClubNom, ClubDep, ClubLigue, ClubIr };

// A key without Ctrl, Alt or Meta that types a character.
bool typesCharacter(const QKeyEvent& key)
{
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !key.text().isEmpty()
           && key.text().at(0).isPrint();
}

// `key` pressed again, on `target`.
void pressAgain(QObject* target, const QKeyEvent& key)
{
    QKeyEvent again(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(), ushort(key.count()));
    QApplication::sendEvent(target, &again);
}

}  // namespace

void EntryGrid::setWeightList(QAbstractItemView* list)
{
    for (const QMetaObject::Connection& c : std::as_const(weightConnections_))
        disconnect(c);
    weightConnections_.clear();
    if (weightList_)
        weightList_->removeEventFilter(this);
    weightList_ = list;
    if (!list)
        return;
    list->installEventFilter(this);
    auto select = [this](const QModelIndex& current) {
        if (model_)
            model_->setSelectedWeight(current.data(WeightClassModel::kCodeRole).toInt());
    };
    if (auto* weights = qobject_cast<WeightClassModel*>(list->model())) {
        // Another category's classes: none of them is chosen until the
        // operator picks one, whatever code was picked in the last category.
        weightConnections_ << connect(weights, &QAbstractItemModel::modelReset, this, [this, weights, list]() {
            if (!model_)
                return;
            model_->setWeightClasses(weights->weightClasses());
            model_->setSelectedWeight(list->currentIndex().data(WeightClassModel::kCodeRole).toInt());
        });
        if (model_)
            model_->setWeightClasses(weights->weightClasses());
    }
    if (list->selectionModel())
        weightConnections_ << connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, select);
    weightConnections_ << connect(list, &QAbstractItemView::clicked, this, [this, select](const QModelIndex& index) {
        select(index);
        show();
    });
    weightConnections_ << connect(list, &QAbstractItemView::doubleClicked, this, [this, select](const QModelIndex& index) {
        select(index);
        DBList1_DblClick();
    });
}

void EntryGrid::setClubList(QAbstractItemView* list, platform::DbfTableModel* clubs)
{
    for (const QMetaObject::Connection& c : std::as_const(clubConnections_))
        disconnect(c);
    clubConnections_.clear();
    clubList_ = list;
    clubs_ = clubs;
    if (!list)
        return;
    clubConnections_ << connect(list, &QAbstractItemView::doubleClicked, this, [this]() { DBGrid2_DblClick(); });
    if (auto* table = qobject_cast<QTableView*>(list)) {
        clubConnections_ << connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
                                    [table](int column) { table->sortByColumn(column, Qt::AscendingOrder); });
    }
}

bool EntryGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    const bool inLicenceList = view && view != weightList_ && licenceList_ && licenceList_->isAncestorOf(view);
    const bool inWeightList = watched == weightList_ && weightList_;
    if ((inLicenceList || inWeightList) && event->type() == QEvent::KeyPress && model_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keys typed in the licence list or the weight list while a cell
        // waits go on into it: a list was only clicked to pick a holder or
        // the competitor's class.
        const bool typing = typesCharacter(*key)
                            || (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
                                && (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return
                                    || key->key() == Qt::Key_Enter));
        if (QWidget* editor = openCell(); editor && typing) {
            editor->setFocus(Qt::OtherFocusReason);
            pressAgain(editor, *key);
            return true;
        }
        if (inWeightList && typesCharacter(*key)) {
            typeIntoNewLine(*key);
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void EntryGrid::typeIntoNewLine(const QKeyEvent& key)
{
    // A new competitor starts with his name, whatever cell the cursor stood
    // on before: the weight code cell would take the name's first letters.
    goToNewLine();
    const int row = model_->newLineRow();
    if (row < 0 || currentIndex().row() != row)
        return;
    setCurrentIndex(model()->index(row, eg::Nom));
    setFocus(Qt::OtherFocusReason);
    pressAgain(this, key);
}

void EntryGrid::setLicenceList(QWidget* list)
{
    if (licenceList_) {
        for (QAbstractItemView* view : licenceList_->findChildren<QAbstractItemView*>())
            view->removeEventFilter(this);
    }
    licenceList_ = list;
    if (!list)
        return;
    for (QAbstractItemView* view : list->findChildren<QAbstractItemView*>())
        view->installEventFilter(this);
}

void EntryGrid::typed(int column, const QString& text)
{
    if (column == eg::Nom && loaded_ && licenceBase_) {
        if (licenceBase_->findNameAtOrAfter(text).ok())
            Q_EMIT licenceMoved();
    } else if (column == eg::Club) {
        positionClubList(text);
    }
}

void EntryGrid::positionClubList(const QString& club)
{
    if (!clubList_ || !clubList_->model())
        return;
    const int row = grid_shortcuts::findAtOrAfter(*clubList_->model(), ClubNom, club);
    if (row >= 0)
        clubList_->setCurrentIndex(clubList_->model()->index(row, ClubNom));
}

void EntryGrid::DBList1_DblClick()
{
    const int row = currentIndex().row();
    // The new line is nobody yet: the click chose the class he is typed in,
    // and nothing is written.
    if (!model_ || row < 0 || model_->storedValues(row).isEmpty())
        return;
    if (const std::optional<QString> why = model_->moveRefused(row, model_->selectedWeight())) {
        tell(*why);
        return;
    }
    // The question says whom it moves, from which class and to which: a
    // double click lands where the hand is, not always on the class meant.
    const common::Catpoids::WeightClass* to = model_->selectedClass();
    if (!to)
        return;
    const QString from = model_->rowValues(row).at(Champ::NPOIDS).trimmed();
    const QString move = from.isEmpty()
        ? text(kTexteChangementSansCategorie, QStringLiteral("%1 : dans la catégorie %2 ?")).arg(model_->competitorOf(row), to->label)
        : text(kTexteChangementDeQui, QStringLiteral("%1 : de la catégorie %2 à la catégorie %3 ?"))
              .arg(model_->competitorOf(row), from, to->label);
    if (platform::Dialogs::message(this, text(kTexteChangerPoids, QString::fromUtf8(kChangerPoids)) + QStringLiteral("\n\n") + move,
                                   platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
        return;
    platform::Status s = model_->Change_Poids(row);
    // No weight selected, no current competitor, or No to the question of a
    // draw that may hold him: nothing changes, nothing more is said.
    if (!s && s.error().kind != platform::ErrorKind::Invalid && s.error().kind != platform::ErrorKind::NotFound
        && s.error().kind != platform::ErrorKind::Cancelled)
        tellFailure(s.error());
    DBGrid1_RowColChange();
}

void EntryGrid::DBGrid2_DblClick()
{
    const int row = currentIndex().row();
    if (!model_ || row < 0 || !clubList_ || !clubList_->currentIndex().isValid())
        return;
    if (platform::Dialogs::message(this, text(kTexteCopierClub, QString()), platform::MessageButtons::YesNo)
        != platform::MessageAnswer::Yes)
        return;
    model_->copyClub(row, clubOfList());
}

common::ClubTable::Club EntryGrid::clubOfList() const
{
    const QAbstractItemModel* list = clubList_->model();
    const int clubRow = clubList_->currentIndex().row();
    auto shown = [&](int column) { return list->index(clubRow, column).data().toString(); };
    common::ClubTable::Club club;
    club.nom = shown(ClubNom);
    club.dep = shown(ClubDep);
    club.ligue = shown(ClubLigue);
    club.ir = shown(ClubIr);
    return club;
}

void EntryGrid::Command5_Click()
{
    if (!model_ || !storeEditedRow())
        return;
    if (platform::Status s = model_->sortByName(); !s) {
        tellFailure(s.error());
        return;
    }
    const QString caption = text(kTexteTeteSerie, QString::fromUtf8(kTeteSerie));
    const QString answer = platform::Dialogs::input(this, caption, caption).value_or(QString());
    const int row = model_->findNameAtOrAfter(answer);
    if (row >= 0)
        setCurrentIndex(model()->index(row, eg::Nom));
}

}  // namespace enrolda
