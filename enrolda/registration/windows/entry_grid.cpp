#include "enrolda/registration/windows/entry_grid.h"

#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/grid_shortcuts.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_grid_delegate.h"
#include "platform/ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace enrolda {

namespace eg = entry_grid;
using common::Fichier_Categorie::Champ;

namespace {

// UI texts of the status bar (form key "SAISIE") and their design defaults.
constexpr int kTexteNbPoids = 146;
constexpr char kNbPoids[] = "nb/pds:";
constexpr int kTexteNbPays = 147;
constexpr char kNbPays[] = "Nb Par.";
// The status bar's design texts (panels 146 to 148 before the first move).
constexpr int kTexteAvantPoids = 900;
constexpr int kTexteAvantPays = 901;
constexpr int kTexteAvantTotal = 902;
// What a registration from the licence base says of letters it could not keep.
constexpr int kTexteFormesProches = 7102;
constexpr int kTexteFormeProche = 7103;
// The deletion of a row: its menu entry and its question.
constexpr int kTexteSupprimerLigne = 7113;
constexpr char kSupprimerLigne[] = "Supprimer ce combattant (Ctrl+Suppr)";
constexpr int kTexteSupprimerLigneQui = 7114;
constexpr char kSupprimerLigneQui[] = "Supprimer %1 du fichier de la catégorie ? Sa ligne n'y sera plus.";

}  // namespace

EntryGrid::EntryGrid(QWidget* parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    delegate_ = new EntryGridDelegate(this);
    setItemDelegate(delegate_);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Scrolled by the pixel, the rows stay where they are when one near the
    // end goes (a row scroll aligns the last row on the bottom edge again).
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(delegate_, &EntryGridDelegate::enterPressed, this, [this](QWidget* editor) {
        finishEditor(editor);
        handleEnter();
    });
    connect(delegate_, &EntryGridDelegate::shortcutPressed, this, [this](QWidget* editor, int key) {
        finishEditor(editor);
        handleShortcut(key);
    });
    connect(delegate_, &EntryGridDelegate::rowKeyPressed, this, [this](QWidget* editor, int key) {
        finishEditor(editor);
        QKeyEvent move(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&move);
    });
    connect(delegate_, &EntryGridDelegate::textEdited, this, &EntryGrid::typed);
    connect(delegate_, &EntryGridDelegate::editorLeft, this, [this](QWidget*) {
        QWidget* now = QApplication::focusWidget();
        if (now != this && !isAncestorOf(now))
            commitRow();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (!model_)
            return;
        if (platform::Status s = model_->sortByColumn(column); !s)
            tellFailure(s.error());
    });

    // Ctrl+Delete acts in the grid and, while a cell is typed into, in its
    // editor too, unless the editor takes the key itself (a word deleted).
    deleteAction_ = new QAction(QString::fromUtf8(kSupprimerLigne), this);
    deleteAction_->setObjectName(QStringLiteral("DeleteCompetitor"));
    deleteAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    deleteAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The entry names its key in the operator's language.
    deleteAction_->setShortcutVisibleInContextMenu(false);
    addAction(deleteAction_);
    connect(deleteAction_, &QAction::triggered, this, &EntryGrid::deleteCurrentRow);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (scrollBeyondEnd_ > 0 && value <= verticalScrollBar()->maximum() - scrollBeyondEnd_) {
            scrollBeyondEnd_ = 0;
            updateGeometries();
        }
    });
    rowMenu_ = new QMenu(this);
    rowMenu_->setObjectName(QStringLiteral("DBGrid1Menu"));
    rowMenu_->addAction(deleteAction_);
    verticalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(verticalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showRowMenu(verticalHeader()->logicalIndexAt(at), verticalHeader()->viewport()->mapToGlobal(at));
    });
}

QStringList EntryGrid::initialPanels() const
{
    return {text(kTexteAvantPoids, QStringLiteral("Nb par Poids")), text(kTexteAvantPays, QStringLiteral("Nb Par Pays")),
            text(kTexteAvantTotal, QStringLiteral("Nb: ")), QString()};
}

void EntryGrid::bind(EntryGridModel* model, QAbstractItemModel* shown)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    for (const QMetaObject::Connection& c : std::as_const(modelConnections_))
        disconnect(c);
    modelConnections_.clear();
    kept_.reset();
    model_ = model;
    if (model_)
        model_->setNewLine(true);
    setModel(shown ? shown : model);
    if (!model_)
        return;
    connect(model_, &EntryGridModel::editRefused, this, &EntryGrid::tell);
    connect(model_, &EntryGridModel::marksReset, this, &EntryGrid::tell);
    // After the view's own handling of the reset, which forgets the cursor.
    modelConnections_ << connect(QTableView::model(), &QAbstractItemModel::modelAboutToBeReset, this, &EntryGrid::keepCell);
    modelConnections_ << connect(QTableView::model(), &QAbstractItemModel::modelReset, this, &EntryGrid::restoreCell);
    for (int c = 0; c < eg::kNombreColonnes; ++c)
        setColumnHidden(c, !eg::kColonnes[c].visible);
    // The status bar belongs to this category from the start, even an empty one.
    showCategoryCounters();
    if (weightList_) {
        if (auto* weights = qobject_cast<WeightClassModel*>(weightList_->model()))
            model_->setWeightClasses(weights->weightClasses());
        model_->setSelectedWeight(weightList_->currentIndex().data(WeightClassModel::kCodeRole).toInt());
    }
}

bool EntryGrid::typing() const
{
    return state() == EditingState || (model_ && model_->hasPendingChanges());
}

void EntryGrid::setTextLookup(TextLookup texts)
{
    texts_ = std::move(texts);
    panelLabels_.clear();
    deleteAction_->setText(text(kTexteSupprimerLigne, QString::fromUtf8(kSupprimerLigne)));
}

QString EntryGrid::text(int number, const QString& design) const
{
    return texts_ ? texts_(number, design) : design;
}

void EntryGrid::tell(const QString& message)
{
    platform::Dialogs::message(this, message, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

QStringList EntryGrid::nearestForms(const QList<NearestFormChange>& changes) const
{
    QStringList told{text(kTexteFormesProches, QStringLiteral("Inscrit(e) avec les lettres que les fichiers de la "
                                                              "compétition (Windows-1252) connaissent :"))};
    for (const NearestFormChange& change : changes)
        told << text(kTexteFormeProche, QStringLiteral("« %1 » enregistré comme « %2 »")).arg(change.exported, change.stored);
    return told;
}

void EntryGrid::tellNearestForms(const QList<NearestFormChange>& changes)
{
    if (changes.isEmpty())
        return;
    platform::Dialogs::message(this, nearestForms(changes).join(QLatin1Char('\n')), platform::MessageButtons::Ok,
                               platform::MessageIcon::Information);
}

void EntryGrid::tellFailure(const platform::Error& error)
{
    tell(error.message);
    if (error.kind == platform::ErrorKind::Changed)
        QMetaObject::invokeMethod(this, &EntryGrid::categoryFileReplaced, Qt::QueuedConnection);
}

bool EntryGrid::commitRow()
{
    if (!model_ || !model_->hasPendingRow())
        return true;
    if (platform::Status s = model_->submitRow(); !s) {
        tellFailure(s.error());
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
    // The line being typed is stored first; a new blank line then follows it.
    if (model_->hasPendingChanges() && model_->pendingRow() == model_->newLineRow() && !commitRow())
        return;
    const int row = model_->newLineRow();
    if (row >= 0)
        setCurrentIndex(model()->index(row, eg::Nom));
}

void EntryGrid::keyPressEvent(QKeyEvent* event)
{
    if (EntryGridDelegate::isShortcut(*event)) {
        handleShortcut(event->key());
        event->accept();
        return;
    }
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        handleEnter();
        event->accept();
        return;
    }
    if (plain && event->key() == Qt::Key_Down && model_ && currentIndex().row() >= model_->rowCount() - 1) {
        goToNewLine();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// A click below the rows, where the new line would follow a longer list,
// goes to the new line.
void EntryGrid::mousePressEvent(QMouseEvent* event)
{
    if (model_ && event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid()) {
        const int last = model_->rowCount() - 1;
        const bool belowRows = last < 0 || event->position().y() > rowViewportPosition(last) + rowHeight(last);
        if (belowRows) {
            setFocus(Qt::MouseFocusReason);
            goToNewLine();
            event->accept();
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void EntryGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (model_ && previous.isValid() && current.row() != previous.row() && model_->pendingRow() == previous.row()) {
        // The new line left with nothing typed stays the blank new line.
        if (model_->storedValues(previous.row()).isEmpty() && !model_->hasPendingChanges())
            model_->revertRow();
        else
            commitRow();
    }
    DBGrid1_RowColChange();
}

void EntryGrid::updateGeometries()
{
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    QTableView::updateGeometries();
    if (scrollBeyondEnd_ > 0) {
        bar->setMaximum(bar->maximum() + scrollBeyondEnd_);
        if (bar->value() < before)
            bar->setValue(std::min(before, bar->maximum()));
    }
}

void EntryGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Back from the licence list, the cell left typed takes the keys again.
    if (QWidget* editor = currentIndex().isValid() ? indexWidget(currentIndex()) : nullptr)
        editor->setFocus(event->reason());
}

void EntryGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    QWidget* now = QApplication::focusWidget();
    if (state() != EditingState && now != this && !isAncestorOf(now) && !qobject_cast<QDialog*>(now ? now->window() : nullptr))
        commitRow();
}

void EntryGrid::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAt(event->pos().y());
    if (!model_ || row < 0) {
        QTableView::contextMenuEvent(event);
        return;
    }
    showRowMenu(row, event->globalPos());
    event->accept();
}

void EntryGrid::showRowMenu(int row, const QPoint& global)
{
    if (!model_ || row < 0 || row >= model()->rowCount())
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : int(eg::Nom);
    setCurrentIndex(model()->index(row, column));
    rowMenu_->popup(global);
}

void EntryGrid::deleteCurrentRow()
{
    const QModelIndex current = currentIndex();
    if (!model_ || !current.isValid())
        return;
    const int row = current.row();
    // What the cell being typed holds goes with the row.
    if (QWidget* editor = indexWidget(current))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    // The new line is no competitor yet: only what was typed goes.
    if (model_->storedValues(row).isEmpty()) {
        model_->revertRow();
        return;
    }
    if (const std::optional<QString> why = model_->deletionRefused(row)) {
        tell(*why);
        return;
    }
    if (platform::Dialogs::message(this, text(kTexteSupprimerLigneQui, QString::fromUtf8(kSupprimerLigneQui)).arg(model_->competitorOf(row)),
                                   platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        != platform::MessageAnswer::Yes)
        return;
    // The grid stays where it is: the competitor below takes the deleted
    // one's place under the mouse and the cursor, so that the next click
    // lands on the row the operator sees there. Below the last one stands
    // the new line, no competitor: the cursor goes to the one above.
    const int scrolled = verticalScrollBar()->value();
    const int column = current.column();
    if (platform::Status deleted = model_->deleteRow(row); !deleted) {
        tellFailure(deleted.error());
        return;
    }
    int next = std::min(row, model()->rowCount() - 1);
    if (next == model_->newLineRow() && next > 0)
        --next;
    if (next >= 0)
        setCurrentIndex(model()->index(next, column));
    executeDelayedItemsLayout();
    // Near the end the grid would scroll back by the row gone: it may scroll
    // that far beyond its last row instead.
    if (verticalScrollBar()->maximum() < scrolled) {
        scrollBeyondEnd_ += scrolled - verticalScrollBar()->maximum();
        updateGeometries();
    }
    verticalScrollBar()->setValue(scrolled);
    if (next >= 0)
        scrollTo(currentIndex());
    DBGrid1_RowColChange();
}

void EntryGrid::keepCell()
{
    kept_.reset();
    const QModelIndex current = currentIndex();
    if (!model_ || !current.isValid())
        return;
    kept_ = KeptCell{model_->recordOfRow(current.row()), model_->storedValues(current.row()),
                     current.row() == model_->newLineRow(), current.column()};
}

void EntryGrid::restoreCell()
{
    if (!model_ || !kept_)
        return;
    const KeptCell cell = *std::exchange(kept_, std::nullopt);
    int row = cell.newLine ? model_->newLineRow() : model_->rowOfCompetitor(cell.stored, cell.record);
    // A competitor no longer there (deleted by another PC): the new line, so
    // that what is typed next lands on nobody else.
    if (row < 0)
        row = model_->newLineRow();
    if (row < 0)
        return;
    setCurrentIndex(model()->index(row, cell.column));
    scrollTo(currentIndex());
}

void EntryGrid::DBGrid1_RowColChange()
{
    if (!model_)
        return;
    const QModelIndex current = currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int column = current.isValid() ? current.column() : eg::kAucuneColonne;
    const EntryGridModel::Counters counts = model_->counters(row, column);
    if (column == eg::kAucuneColonne)
        return;
    showCounters(counts);

    if (clubList_)
        clubList_->setVisible(column == eg::Club);
    if (row >= 0)
        positionClubList(model_->cell(row, eg::Club));
    if (loaded_) {
        if (licenceList_)
            licenceList_->setVisible(column == eg::Nom);
        if (licenceBase_ && row >= 0 && licenceBase_->findNameAtOrAfter(model_->cell(row, eg::Nom)).ok())
            Q_EMIT licenceMoved();
    }
    const QStringList stored = row >= 0 ? model_->storedValues(row) : QStringList();
    const std::optional<QString> flag =
        stored.isEmpty() ? std::nullopt : grid_shortcuts::flagPicturePath(baseFolder_, stored.at(Champ::IR));
    Q_EMIT flagChanged(flag.value_or(QString()));
}

void EntryGrid::showCounters(const EntryGridModel::Counters& counts)
{
    auto number = [](const std::optional<int>& n) { return n ? QString::number(*n) : QString(); };
    if (panelLabels_.isEmpty())
        panelLabels_ = {text(kTexteNbPoids, QString::fromUtf8(kNbPoids)), text(kTexteNbPays, QString::fromUtf8(kNbPays))};
    Q_EMIT statusPanelsChanged({panelLabels_[0] + QLatin1Char(' ') + number(counts.parPoids),
                                panelLabels_[1] + QLatin1Char(' ') + number(counts.parIr),
                                QLatin1Char(' ') + number(counts.parGroupe), QLatin1Char(' ') + number(counts.total)});
}

void EntryGrid::showCategoryCounters()
{
    if (!model_)
        return;
    // Counted as with the cursor in the weight column of no row: the total,
    // and the number of weight classes entered.
    showCounters(model_->counters(-1, eg::Pds));
}


}  // namespace enrolda
