/*
 * Shows one team's fighters in a four-column grid (name, weight, category, selection) so the
 * encounter's line-up can be chosen, and stores each edit in the TeamComposition as soon as it is
 * made. load fills the grid from the composition's rows, fitToRows sizes the window to them, and
 * cellChanged writes each changed cell, then shows what the table holds. The loading_ flag is
 * raised around every change the code makes to items, because itemChanged also fires on text, flag
 * and check changes and must not be taken for an operator edit. Command1 accepts the window only
 * when at least one fighter is lined up and, when a save check is set, only while the encounter is
 * still as read. Without writable, nothing can be edited and Command1 only closes the window.
 */
#include "tableau/teams/windows/team_line_up_window.h"

#include "platform/ui/dialogs.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tableau {

namespace {

// Column indices match the item positions set in load and read back in refresh and cellChanged;
// kColumns is their count.
enum Column { kNom = 0, kPoids = 1, kCat = 2, kSel = 3, kColumns = 4 };

// The grid's Tag: column captions are texts 1060 to 1063.
constexpr int kGridTag = 1060;
constexpr int kCommandTag = 902;
constexpr int kTitleText = 903;
constexpr int kTexteAideSel = 7603;
constexpr int kTexteCombatTenu = 7604;
constexpr int kTexteSansPoids = 7605;
constexpr int kTexteAucunAligne = 7606;
constexpr int kTexteTelleQuelle = 9212;

// What the window keeps clear of the screen's edges: its frame and title bar.
constexpr int kWindowFrame = 80;

}  // namespace

TeamLineUpWindow::TeamLineUpWindow(TeamComposition& composition, bool writable, const Texts& texts,
                                     QWidget* parent)
    : QDialog(parent), composition_(composition), writable_(writable), texts_(texts)
{
    setWindowTitle(texts(kTitleText, QStringLiteral("Composition d'une equipe")));
    setObjectName(QString::fromLatin1(kForme));
    label1_ = new QLabel(composition.club(), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    QFont big = label1_->font();
    big.setPointSize(18);
    label1_->setFont(big);
    label1_->setAlignment(Qt::AlignCenter);

    grid_ = new QTableWidget(0, kColumns, this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    // Each French word is first passed through texts at index c, and that result is the fallback
    // for the grid's own text kGridTag + c.
    const QString captions[kColumns] = {texts(0, QStringLiteral("Nom")), texts(1, QStringLiteral("Poids")),
                                        texts(2, QStringLiteral("Cat.")), texts(3, QString::fromUtf8("Sél."))};
    QStringList headers;
    for (int c = 0; c < kColumns; ++c)
        headers << texts(kGridTag + c, captions[c]);
    grid_->setHorizontalHeaderLabels(headers);
    if (writable) {
        grid_->horizontalHeaderItem(kSel)->setToolTip(texts(
            kTexteAideSel,
            QStringLiteral("Cocher donne au combattant le combat de son poids ; décocher le retire de la rencontre.")));
    }
    grid_->verticalHeader()->setVisible(false);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(writable ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    command1_ = new QPushButton(texts(kCommandTag, QStringLiteral("Enregistrer l'Equipe")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &TeamLineUpWindow::Command1_Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1_);
    layout->addWidget(grid_, 1);
    layout->addWidget(command1_, 0, Qt::AlignHCenter);

    // The grid is filled and sized before its signals are connected, so the first fill writes
    // nothing back to the composition.
    load();
    fitToRows();
    connect(grid_, &QTableWidget::itemChanged, this, &TeamLineUpWindow::cellChanged);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, &TeamLineUpWindow::DBGrid1_DblClick);
}

void TeamLineUpWindow::load()
{
    loading_ = true;
    grid_->setRowCount(0);
    auto rows = composition_.rows();
    // When the rows cannot be read, the message is shown and the window still opens with an empty
    // grid.
    if (!rows) {
        platform::Dialogs::message(this, rows.error().message);
        loading_ = false;
        return;
    }
    grid_->setRowCount(int(rows.value().size()));
    for (int r = 0; r < rows.value().size(); ++r) {
        const TeamComposition::Row& row = rows.value()[r];
        auto* nom = new QTableWidgetItem(row.nom);
        // The fighter's id rides on the name item; refresh, cellChanged and the double click find
        // the fighter by it, so every row must have its name item.
        nom->setData(Qt::UserRole, row.id);
        nom->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto* poids = new QTableWidgetItem(row.npoids);
        poids->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto* cat = new QTableWidgetItem(row.cat.trimmed());
        // Cat is the only column that typing can change from the start; the name becomes editable
        // only after a double click.
        cat->setFlags(writable_ ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                                : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        auto* sel = new QTableWidgetItem;
        // A click on the box ticks it, as on any box: the fighter takes the
        // bout of his weight.
        sel->setFlags(writable_ ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsEnabled);
        sel->setCheckState(row.selectionne ? Qt::Checked : Qt::Unchecked);
        grid_->setItem(r, kNom, nom);
        grid_->setItem(r, kPoids, poids);
        grid_->setItem(r, kCat, cat);
        grid_->setItem(r, kSel, sel);
    }
    loading_ = false;
}

void TeamLineUpWindow::fitToRows()
{
    // Every column at the width of its heading and its widest value, the
    // names taking what the window gives more; every fighter in view, so
    // that no scroll bar comes and moves Sél. under the pointer. A club too
    // large for the screen keeps its scroll bar from the start.
    QHeaderView* header = grid_->horizontalHeader();
    // Widths are measured before the name column is set to stretch, so the sum is the content
    // width that the minimum size will keep.
    grid_->resizeColumnsToContents();
    int width = 2 * grid_->frameWidth();
    for (int c = 0; c < kColumns; ++c)
        width += grid_->columnWidth(c);
    header->setSectionResizeMode(kNom, QHeaderView::Stretch);
    int height = 2 * grid_->frameWidth() + header->sizeHint().height();
    for (int r = 0; r < grid_->rowCount(); ++r)
        height += grid_->rowHeight(r);

    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen != nullptr ? screen->availableGeometry().height() : height;
    const QMargins margins = layout()->contentsMargins();
    const int around = label1_->sizeHint().height() + command1_->sizeHint().height() + 2 * layout()->spacing()
                       + margins.top() + margins.bottom() + kWindowFrame;
    // The room never drops below four header heights. For example, with 1000 available and 200
    // taken around the grid, room is 800, so a grid needing 927 gets its scroll bar, grows by that
    // bar's width and is cut to 800 high.
    const int room = std::max(header->sizeHint().height() * 4, screenHeight - around);
    if (height > room) {
        grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        width += grid_->verticalScrollBar()->sizeHint().width();
        height = room;
    } else {
        grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // As a minimum size, the grid cannot be squeezed below what shows every column, and every row
    // when they fit.
    grid_->setMinimumSize(width, height);
    adjustSize();
}

void TeamLineUpWindow::Command1_Click()
{
    // Once refused_ is set, the button does nothing and says nothing more; the check against
    // another PC comes before the line-up count.
    if (refused_ || (writable_ && refusedAsSavedElsewhere()))
        return;
    if (writable_) {
        auto lined = composition_.linedUp();
        if (!lined) {
            platform::Dialogs::message(this, lined.error().message);
            return;
        }
        // With nobody lined up, the window stays open, and the message gives the club and the bout
        // count as the range to type in Cat.
        if (lined.value() == 0) {
            platform::Dialogs::message(
                this, texts_(kTexteAucunAligne, QStringLiteral("Aucun combattant de %1 n'est aligné : cochez Sél. ou "
                                                               "tapez son numéro de combat (1 à %2) dans la colonne Cat."))
                          .arg(composition_.club())
                          .arg(composition_.bouts()));
            return;
        }
    }
    // A read-only window accepts with no check at all.
    accept();
}

bool TeamLineUpWindow::refusedAsSavedElsewhere()
{
    // When no check is installed, nothing can refuse the save.
    if (!saveCheck_.stillAsRead)
        return false;
    const platform::Status still = saveCheck_.stillAsRead();
    if (still)
        return false;
    // Only a Changed error locks the window for good; any other error refuses this click alone, so
    // a later click asks again.
    if (still.error().kind == platform::ErrorKind::Changed) {
        // Another PC's encounter stands: this window's change goes nowhere,
        // and the grid shows the team as it now is, no longer to be changed.
        refused_ = true;
        if (saveCheck_.standing) {
            if (auto rows = saveCheck_.standing())
                refresh(rows.value());
        }
        // setFlags emits itemChanged, so the flags are cleared under loading_ to keep cellChanged
        // from writing anything.
        loading_ = true;
        grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        for (int r = 0; r < grid_->rowCount(); ++r) {
            for (int c = 0; c < kColumns; ++c) {
                if (QTableWidgetItem* item = grid_->item(r, c))
                    item->setFlags(item->flags() & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
            }
        }
        loading_ = false;
    }
    // The message is shown for every error, using the caller's wording when a refusal formatter is
    // set.
    platform::Dialogs::message(this, saveCheck_.refusal ? saveCheck_.refusal(still.error()) : still.error().message);
    return true;
}

bool TeamLineUpWindow::changedElsewhere(const platform::Error& error)
{
    // A file replaced under the window is no change of another PC: there
    // is no line-up to show as it stands, only what to do.
    if (error.kind != platform::ErrorKind::Changed || !composition_.readFromFileAtPath())
        return false;
    // Another PC's line-up stands: nothing of this change was written, and
    // the grid shows the team as it now is while the operator is told.
    if (auto rows = composition_.rows())
        refresh(rows.value());
    platform::Dialogs::message(this, error.message + QLatin1Char('\n')
                                         + texts_(kTexteTelleQuelle,
                                                  QStringLiteral("La composition est montrée telle qu'elle est.")));
    // cellChanged raises loading_ before calling and returns straight after a true result, so the
    // flag is lowered here.
    loading_ = false;
    return true;
}

void TeamLineUpWindow::refresh(const QList<TeamComposition::Row>& rows)
{
    // The items stay (one may be the one being changed): a fighter row
    // keeps its place, as the rows of a club are never deleted.
    loading_ = true;
    // Rows are matched by id, and the weight is never refreshed; a grid row missing from the list
    // keeps what it shows.
    for (const TeamComposition::Row& row : rows) {
        for (int r = 0; r < grid_->rowCount(); ++r) {
            if (grid_->item(r, kNom)->data(Qt::UserRole).toLongLong() != row.id)
                continue;
            grid_->item(r, kNom)->setText(row.nom);
            grid_->item(r, kCat)->setText(row.cat.trimmed());
            grid_->item(r, kSel)->setCheckState(row.selectionne ? Qt::Checked : Qt::Unchecked);
        }
    }
    loading_ = false;
}

void TeamLineUpWindow::cellChanged(QTableWidgetItem* item)
{
    // Changes made by load, refresh or this method itself, and any change in a read-only window,
    // are not written.
    if (loading_ || !writable_)
        return;
    const int r = item->row();
    QTableWidgetItem* nom = grid_->item(r, kNom);
    const qint64 id = nom->data(Qt::UserRole).toLongLong();
    // loading_ stays up over the write so that setting texts from the stored row does not come
    // back here.
    loading_ = true;
    if (item->column() == kCat) {
        auto stored = composition_.setCat(id, item->text().trimmed());
        if (!stored && changedElsewhere(stored.error()))
            return;
        if (stored) {
            // The stored row can differ from what was typed, and can tick or untick Sél. as well,
            // so both cells take the table's values.
            item->setText(stored.value().cat.trimmed());
            grid_->item(r, kSel)->setCheckState(stored.value().selectionne ? Qt::Checked : Qt::Unchecked);
        } else {
            platform::Dialogs::message(this, stored.error().message);
        }
    } else if (item->column() == kSel) {
        TeamComposition::Refusal refusal;
        auto stored = composition_.select(id, item->checkState() == Qt::Checked, &refusal);
        if (!stored && changedElsewhere(stored.error()))
            return;
        if (stored) {
            grid_->item(r, kCat)->setText(stored.value().cat.trimmed());
            item->setCheckState(stored.value().selectionne ? Qt::Checked : Qt::Unchecked);
        } else if (stored.error().kind == platform::ErrorKind::Invalid) {
            const QString fighter = nom->text().trimmed();
            platform::Dialogs::message(
                this, refusal.why == TeamComposition::Refusal::Why::BoutHeld
                          ? texts_(kTexteCombatTenu,
                                   QStringLiteral("Le combat %1, celui du poids de %2, est tenu par %3 : décochez %3, "
                                                  "ou tapez un autre numéro de combat dans la colonne Cat."))
                                .arg(refusal.bout)
                                .arg(fighter, refusal.holder)
                          : texts_(kTexteSansPoids, QStringLiteral("%1 n'a pas de code de poids : tapez son numéro de "
                                                                   "combat dans la colonne Cat."))
                                .arg(fighter));
        } else {
            platform::Dialogs::message(this, stored.error().message);
        }
    } else if (item->column() == kNom) {
        if (platform::Status s = composition_.setName(id, item->text().trimmed()); !s) {
            if (changedElsewhere(s.error()))
                return;
            platform::Dialogs::message(this, s.error().message);
        }
        // The name column locks again once its row is stored.
        nom->setFlags(nom->flags() & ~Qt::ItemIsEditable);
    }
    loading_ = false;
    if (item->column() != kPoids) {
        // A refused value shows what the table holds.
        auto rows = composition_.rows();
        if (rows) {
            for (const TeamComposition::Row& row : rows.value()) {
                if (row.id != id)
                    continue;
                loading_ = true;
                nom->setText(row.nom);
                grid_->item(r, kCat)->setText(row.cat.trimmed());
                grid_->item(r, kSel)->setCheckState(row.selectionne ? Qt::Checked : Qt::Unchecked);
                loading_ = false;
            }
        }
    }
}

void TeamLineUpWindow::DBGrid1_DblClick(int row, int column)
{
    if (!writable_ || column != kNom)
        return;
    QTableWidgetItem* nom = grid_->item(row, kNom);
    // The flag change emits itemChanged, which must not be taken for an edit.
    loading_ = true;  // a change of flags is no edit
    nom->setFlags(nom->flags() | Qt::ItemIsEditable);
    loading_ = false;
    // The edit is opened only when the grid is on screen.
    if (grid_->isVisible())
        grid_->editItem(nom);
}

}  // namespace tableau
