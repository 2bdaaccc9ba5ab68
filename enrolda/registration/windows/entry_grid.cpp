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
    // The cell being typed stays open while the rule keeps its row waiting;
    // a click in the grid is the grid's own to handle (a move to another row
    // closes the cell there, a click on the cell goes on typing).
    delegate_->setFocusKeeper([this](QWidget* now, Qt::FocusReason reason) {
        if (now && (now == this || isAncestorOf(now)))
            return reason == Qt::MouseFocusReason;
        return EditedRowRule::decide(focusEvent(now, reason), editedRow(currentIndex())) == EditedRowRule::Decision::Wait;
    });
    connect(delegate_, &EntryGridDelegate::editorLeft, this, [this](QWidget*, Qt::FocusReason reason) {
        QWidget* now = QApplication::focusWidget();
        if (now != this && !isAncestorOf(now))
            settle(focusEvent(now, reason), currentIndex());
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (!model_ || !storeEditedRow())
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
    // The menu's entry acts on its row once chosen, after the menu is gone.
    connect(rowMenu_, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, [this] { menuRow_ = -1; }, Qt::QueuedConnection);
    });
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

void EntryGrid::mousePressEvent(QMouseEvent* event)
{
    // A right click on another row while a competitor typed waits: its menu
    // follows without taking the cursor off him.
    const QModelIndex at = indexAt(event->position().toPoint());
    if (model_ && event->button() == Qt::RightButton && at.isValid() && at.row() != currentIndex().row()
        && !settle(EditedRowRule::Event::OtherRowMenu, currentIndex())) {
        event->accept();
        return;
    }
    // A click below the rows, where the new line would follow a longer list,
    // goes to the new line.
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
    // The view puts what the cell being typed shows into the row; the rule
    // says what leaving the row does with it (a refusal brings the cursor
    // back to the cell, open again).
    QTableView::currentChanged(current, previous);
    if (model_ && previous.isValid() && current.row() != previous.row())
        settle(EditedRowRule::Event::LeaveRow, previous);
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
    if (state() != EditingState && now != this && !isAncestorOf(now))
        settle(focusEvent(now, event->reason()), currentIndex());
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
    const QModelIndex current = currentIndex();
    menuRow_ = -1;
    if (current.isValid() && row != current.row() && !settle(EditedRowRule::Event::OtherRowMenu, current))
        menuRow_ = row;
    else
        setCurrentIndex(model()->index(row, current.isValid() ? current.column() : int(eg::Nom)));
    rowMenu_->popup(global);
}

void EntryGrid::deleteCurrentRow()
{
    const QModelIndex current = currentIndex();
    if (!model_ || !current.isValid())
        return;
    // The row of a menu opened on another row while a competitor typed
    // waits: he keeps the cursor and his cell, whatever becomes of the row.
    const int other = std::exchange(menuRow_, -1);
    if (other >= 0 && other < model()->rowCount() && other != current.row()) {
        deleteOtherRow(other);
        return;
    }
    const int row = current.row();
    // What the cell being typed holds goes with the row.
    if (QWidget* editor = indexWidget(current))
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    // The new line is no competitor yet: only what was typed goes.
    if (model_->storedValues(row).isEmpty()) {
        model_->revertRow();
        return;
    }
    if (!deletionConfirmed(row))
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

bool EntryGrid::deletionConfirmed(int row)
{
    if (const std::optional<QString> why = model_->deletionRefused(row)) {
        tell(*why);
        return false;
    }
    // Where the draw may hold him (a namesake of his club is in it), the
    // question says so.
    const QString question = model_->deletionDoubt(row).value_or(
        text(kTexteSupprimerLigneQui, QString::fromUtf8(kSupprimerLigneQui)).arg(model_->competitorOf(row)));
    return platform::Dialogs::message(this, question, platform::MessageButtons::YesNo,
                                      platform::MessageIcon::Question)
           == platform::MessageAnswer::Yes;
}

void EntryGrid::deleteOtherRow(int row)
{
    if (model_->storedValues(row).isEmpty())
        return;
    if (!deletionConfirmed(row))
        return;
    if (platform::Status deleted = model_->deleteRow(row); !deleted)
        tellFailure(deleted.error());
    showCurrentCounters();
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
