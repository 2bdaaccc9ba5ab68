/*
 * Builds the technique window's widgets around a TechniqueEntry and keeps them in step with it.
 * The constructor lays out two name labels and grids, the side options, the class and technique
 * lists and the freeze button, then Form_Load opens the entry and starts the one-second timer.
 * Each tick, and each written technique, copies the entry's rows into the grids through showRows,
 * which ends in showSelection; showing_ is set during both so that the grids' own current-cell
 * changes are not taken for the operator's choice. Keys on the lists and presses on the technique
 * list reach eventFilter, which turns F1 and F2 into a side, and Enter or a press into
 * Affecte_Technique. Either done or the destructor closes the entry, only once.
 */
#include "tableau/statistics/windows/technique_window.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_texts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tableau {

namespace {

// UI-text numbers of the window.
constexpr int kTexteTitreTechniqueWindow = 1;
constexpr int kTexteNePasRafraichir = 2;
constexpr int kTexteColonnes = 3;  // 3 to 7: the grids' column captions
constexpr int kTexteDroite = 8;
constexpr int kTexteGauche = 9;
constexpr int kTexteRemplacer = 950;

// Default captions, in the order of the cells showRows writes: time, point, technique, result,
// nmouvement.
constexpr const char* kColonnes[] = {"Temps", "Valeur", "Technique", "Résultat", "N°"};

// Only no modifier or only Shift choose a competitor; the keypad's Enter
// counts as Enter.
std::optional<int> competitorOf(Qt::KeyboardModifiers modifiers)
{
    // The keypad flag is dropped first, so Shift with the keypad's Enter still gives 1; Ctrl or
    // Alt, with or without Shift, gives none.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier)
        return 0;
    if (modifiers == Qt::ShiftModifier)
        return 1;
    return std::nullopt;
}

}  // namespace

TechniqueWindow::TechniqueWindow(TableauState& state, const common::DrawFile* drawFile, QWidget* parent)
    : QDialog(parent), state_(state), entry_(state)
{
    state_.langue.gForme = QString::fromLatin1(kForme);
    TableauTexts texts(state_);
    const auto text = [&texts](int number, const QString& design) { return texts.text(kForme, number, design); };
    setObjectName(QString::fromLatin1(kForme));
    setWindowTitle(text(kTexteTitreTechniqueWindow, QStringLiteral("Techniques")));

    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSize(20);
    QStringList columns;
    // Captions 3 to 7, one per column, each with its default taken from kColonnes.
    for (int i = 0; i < 5; ++i)
        columns.append(text(kTexteColonnes + i, QString::fromUtf8(kColonnes[i])));

    auto* top = new QGridLayout;
    for (int c = 0; c < 2; ++c) {
        // Rouge and Blanc stay only until Form_Load writes the competitors' names.
        label1_[c] = new QLabel(c == 0 ? QStringLiteral("Rouge") : QStringLiteral("Blanc"), this);
        label1_[c]->setObjectName(QStringLiteral("Label1_%1").arg(c));
        label1_[c]->setFont(nameFont);
        // Five columns, matching the five cells showRows fills per row; the rows themselves are
        // added there.
        grid_[c] = new QTableWidget(0, 5, this);
        grid_[c]->setObjectName(QStringLiteral("DBGrid1_%1").arg(c));
        grid_[c]->setHorizontalHeaderLabels(columns);
        grid_[c]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid_[c]->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid_[c]->setSelectionMode(QAbstractItemView::SingleSelection);
        grid_[c]->verticalHeader()->hide();
        grid_[c]->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        grid_[c]->horizontalHeader()->setStretchLastSection(true);
        grid_[c]->setMinimumWidth(320);
        // A row clicked, or reached with the keys, is the operator's choice.
        connect(grid_[c], &QTableWidget::cellClicked, this, [this, c](int row, int) { chooseRow(c, row); });
        // Moving the current cell chooses too, but not while showRows or showSelection moves it
        // (showing_), and not when the grid loses its current cell (row -1).
        connect(grid_[c], &QTableWidget::currentCellChanged, this, [this, c](int row, int) {
            if (!showing_ && row >= 0)
                chooseRow(c, row);
        });
        top->addWidget(label1_[c], 0, c);
        top->addWidget(grid_[c], 1, c);
    }

    // Builds one D/G pair in a group box: index 0 is D and index 1 is G, the order the toggled
    // handlers and chooseSide rely on.
    const auto sideFrame = [&](std::array<QRadioButton*, 2>& options, const QString& name) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(name);
        auto* box = new QVBoxLayout(frame);
        options[0] = new QRadioButton(text(kTexteDroite, QStringLiteral("D")), frame);
        options[1] = new QRadioButton(text(kTexteGauche, QStringLiteral("G")), frame);
        for (QRadioButton* o : options)
            box->addWidget(o);
        return frame;
    };
    QGroupBox* frame1 = sideFrame(option1_, QStringLiteral("Frame1"));
    QGroupBox* frame2 = sideFrame(option2_, QStringLiteral("Frame2"));
    for (int i = 0; i < 2; ++i) {
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        option2_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // Each toggle of either button reads the G button again, so the entry's side is true
        // exactly while G is checked; both buttons fire on a switch, with the same result.
        connect(option1_[i], &QRadioButton::toggled, this, [this] { entry_.setGauche(0, option1_[1]->isChecked()); });
        connect(option2_[i], &QRadioButton::toggled, this, [this] { entry_.setGauche(1, option2_[1]->isChecked()); });
    }

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list2_ = new QListWidget(this);
    list2_->setObjectName(QStringLiteral("List2"));
    QFont listFont = list1_->font();
    listFont.setPointSize(12);
    list1_->setFont(listFont);
    list2_->setFont(listFont);
    // Key presses on both lists and mouse presses on the technique list's viewport go to
    // eventFilter; the class list's clicks reach List1_Click through currentRowChanged.
    list1_->installEventFilter(this);
    list2_->installEventFilter(this);
    list2_->viewport()->installEventFilter(this);
    connect(list1_, &QListWidget::currentRowChanged, this, &TechniqueWindow::List1_Click);

    check1_ = new QPushButton(text(kTexteNePasRafraichir, QStringLiteral("Ne pas Rafraichir")), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setCheckable(true);
    // Down freezes the refreshes; focus goes back to the class list, where F1 and F2 are read.
    connect(check1_, &QPushButton::toggled, this, [this](bool down) {
        entry_.setFrozen(down);
        list1_->setFocus();
    });

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frame1, 0, Qt::AlignVCenter);
    bottom->addWidget(list1_, 1);
    bottom->addWidget(check1_, 0, Qt::AlignBottom);
    bottom->addWidget(list2_, 1);
    bottom->addWidget(frame2, 0, Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    // The grids take three parts of the height and the lists and options two.
    layout->addLayout(top, 3);
    layout->addLayout(bottom, 2);

    timer1_ = new QTimer(this);
    timer1_->setInterval(kRefreshMs);
    connect(timer1_, &QTimer::timeout, this, &TechniqueWindow::Timer1_Timer);

    Form_Load(drawFile);
}

TechniqueWindow::~TechniqueWindow()
{
    // Closed without done(): the bracket still gets its re-reading back.
    if (!closed_)
        entry_.close();
}

void TechniqueWindow::Form_Load(const common::DrawFile* drawFile)
{
    // The main window's size, within the screen with room for the frame.
    if (parentWidget() != nullptr) {
        // The size is grown to the minimum hint first and then bounded by the screen, so the
        // screen wins. Example: a 1200×800 parent on a 1280×720 available screen gives 1200×680,
        // the screen less 16 by 40.
        QSize size = parentWidget()->size().expandedTo(minimumSizeHint());
        if (const QScreen* screen = parentWidget()->screen())
            size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
        resize(size);
    }
    // The entry is opened before the labels and lists, which read its names and classes; checking
    // option 0 afterwards fires toggled and sets both sides to D in the entry.
    entry_.open(drawFile);
    option1_[0]->setChecked(true);
    option2_[0]->setChecked(true);
    for (int c = 0; c < 2; ++c)
        label1_[c]->setText(entry_.name(c));
    list1_->clear();
    list1_->addItems(entry_.classes());
    // The rows are shown once before the timer starts, so the window shows the opening's reading
    // at once rather than after the first second.
    showRows();
    timer1_->start();
}

void TechniqueWindow::Timer1_Timer()
{
    if (entry_.frozen())
        return;
    // A failed refresh leaves the grids showing the rows they had.
    if (entry_.refresh())
        showRows();
}

void TechniqueWindow::chooseRow(int competitor, int row)
{
    // The entry records the choice; showSelection then clears the other grid, because after a
    // choice only the chosen competitor's row is shown selected.
    entry_.choose(competitor, row);
    showSelection();
}

void TechniqueWindow::showSelection()
{
    // The rollback restores the previous value on return, so within showRows showing_ stays true,
    // and selectRow's current-cell change does not call chooseRow again.
    const QScopedValueRollback<bool> showing(showing_, true);
    for (int c = 0; c < 2; ++c) {
        QTableWidget* grid = grid_[c];
        const std::optional<int> current = entry_.current(c);
        // No rows, or a row of the other competitor chosen: this grid shows nothing selected.
        if (!current || !entry_.selectionShown(c)) {
            grid->clearSelection();
            continue;
        }
        // current is a position in entry_.rows(c), which showRows has already written into the
        // grid.
        grid->selectRow(*current);
        grid->scrollToItem(grid->item(*current, 0));
    }
}

void TechniqueWindow::showRows()
{
    const QScopedValueRollback<bool> showing(showing_, true);
    for (int c = 0; c < 2; ++c) {
        QTableWidget* grid = grid_[c];
        const QList<TechniqueViewRow>& rows = entry_.rows(c);
        // The row count follows the entry, dropping or adding rows; existing items are reused and
        // only their text rewritten on each refresh.
        grid->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const TechniqueViewRow& row = rows[r];
            const QStringList cells{row.time, row.point, row.mouvement, row.res, QString::number(row.nmouvement)};
            for (int k = 0; k < cells.size(); ++k) {
                auto* item = grid->item(r, k);
                if (item == nullptr) {
                    item = new QTableWidgetItem;
                    grid->setItem(r, k, item);
                }
                item->setText(cells[k]);
            }
        }
    }
    // The selection is set again after the rows change, since the chosen row's position may have
    // moved.
    showSelection();
}

void TechniqueWindow::List1_Click()
{
    entry_.chooseClass(list1_->currentRow());
    // The technique list is refilled with the chosen class's techniques, in the entry's order.
    list2_->clear();
    for (const Technique& t : entry_.techniques())
        list2_->addItem(t.mouvement);
}

void TechniqueWindow::chooseSide(int key, Qt::KeyboardModifiers modifiers)
{
    // With Ctrl or Alt, the sides stay as they are.
    const std::optional<int> competitor = competitorOf(modifiers);
    if (!competitor)
        return;
    // F1 is "G", F2 "D".
    const int option = key == Qt::Key_F1 ? 1 : 0;
    (*competitor == 0 ? option1_ : option2_)[option]->setChecked(true);
}

void TechniqueWindow::Affecte_Technique(int byKeys)
{
    // An empty name when no technique is current; the entry looks up the name in the chosen class.
    const QString technique = list2_->currentItem() != nullptr ? list2_->currentItem()->text() : QString();
    TechniqueEntry::Assignment done = entry_.assign(byKeys, technique);
    // A row already holding a technique or a code is written over only after Yes; after No nothing
    // is written and the grids are not redrawn.
    if (done == TechniqueEntry::Assignment::AskReplace) {
        TableauTexts texts(state_);
        const QString question = texts.text(kForme, kTexteRemplacer, QStringLiteral("Remplacer la technique..."));
        if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo,
                                       platform::MessageIcon::Question)
            == platform::MessageAnswer::Yes) {
            // The second call, with replace set, writes over the row.
            done = entry_.assign(byKeys, technique, true);
        }
    }
    // Only a write changes the rows here, so the grids are redrawn then; other changes come with
    // the timer.
    if (done == TechniqueEntry::Assignment::Written)
        showRows();
    // Focus goes back to the class list, ready for the next keys.
    list1_->setFocus();
}

bool TechniqueWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the two lists are handled; every other key event goes on to QDialog.
    if (event->type() == QEvent::KeyPress && (watched == list1_ || watched == list2_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 and F2 are consumed even when Ctrl or Alt makes chooseSide ignore them.
        if (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2) {
            chooseSide(key->key(), key->modifiers());
            return true;
        }
        // Enter on the technique list assigns to the competitor Shift selects; with Ctrl or Alt it
        // is still consumed and nothing is assigned.
        if (watched == list2_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (const auto competitor = competitorOf(key->modifiers()))
                Affecte_Technique(*competitor);
            return true;
        }
    }
    // A press makes the item under the pointer current first, so the assignment takes that
    // technique; a press outside every item assigns the technique already current. The press is
    // consumed, so the list's own mouse handling does not run.
    if (event->type() == QEvent::MouseButtonPress && watched == list2_->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (QListWidgetItem* item = list2_->itemAt(mouse->position().toPoint()))
            list2_->setCurrentItem(item);
        if (const auto competitor = competitorOf(mouse->modifiers()))
            Affecte_Technique(*competitor);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TechniqueWindow::done(int result)
{
    // The timer stops first, so no tick refreshes while the window closes.
    timer1_->stop();
    // closed_ makes the entry close only once, whichever of done and the destructor runs first.
    if (!closed_) {
        closed_ = true;
        entry_.close();
    }
    QDialog::done(result);
}

}  // namespace tableau
