/*
 * Builds the pool sheet's widgets once, sized from twip measures through the screen's logical DPI:
 * a grid of six rows with totals headings above, a level note below, and a stack of fight-order
 * frames under it. showSheet copies a PoolSheet onto those widgets, setting text, visibility,
 * read-only state and colours, and picks the page of the stack. The event filter turns tooltip
 * events into wrapped text and left clicks on read-only score cells into cellClicked. Typing,
 * leaving a cell and bout clicks leave as signals wired in the constructor.
 */
#include "tableau/pools/windows/pool_sheet_view.h"

#include "common/pool_fight_order.h"
#include "tableau/frame/windows/click_label.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace tableau {

namespace {

// Twips per inch; logical DPI divided by it gives pixels per twip. At 96 DPI a 495-twip row is 495
// × 96 / 1440 = 33 px.
constexpr double kTwipsParPoucePoolSheetView = 1440;

// Widths and heights of the design, in twips.
constexpr int kHauteurLigne = 495;
constexpr int kLargeurRang = 495;
constexpr int kLargeurIr = 495;
constexpr int kLargeurNom = 2895;
// The pool database's field lengths: IR, Nom, Club.
constexpr int kLongueurIr = 3;
constexpr int kLongueurNom = 20;
constexpr int kLongueurClub = 15;
constexpr int kLargeurClub = 2235;
constexpr int kLargeurVictoires = 375;
constexpr int kLargeurPoints = 615;
constexpr int kLargeurCase = 600;
constexpr int kLargeurOrdre = 495;
constexpr int kHauteurOrdre = 255;
constexpr int kHauteurCache = 735;

const QColor kBleu(0, 0, 255);
const QColor kJauneClair(255, 255, 192);
const QColor kBrun(128, 64, 0);
const QColor kOrangeClair(255, 224, 192);
const QColor kRouge(255, 0, 0);
// A team encounter saved level, waiting for its deciding bout.
const QColor kAmbre(255, 192, 0);

QFont sheetFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

// Both Window and Base take the background, so labels and line edits fill alike.
// setAutoFillBackground makes a QLabel actually paint it.
void paint(QWidget* w, const QColor& background, const QColor& text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

PoolSheetView::PoolSheetView(QWidget* parent) : QWidget(parent)
{
    // X and Y keep separate factors because logical DPI may differ per axis. px truncates: 105
    // twips at 96 DPI gives 7 px.
    const double perTwipX = logicalDpiX() / kTwipsParPoucePoolSheetView;
    const double perTwipY = logicalDpiY() / kTwipsParPoucePoolSheetView;
    auto px = [perTwipX](int twips) { return int(twips * perTwipX); };
    const int rowHeight = int(kHauteurLigne * perTwipY);
    const QFont font = sheetFont();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(px(105));
    grid->setVerticalSpacing(0);
    // Each sheet label is centred and boxed, at least its design width and one row high, and
    // coloured through paint.
    auto label = [&](const QString& name, int width, const QColor& background, const QColor& text) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setFont(font);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setMinimumSize(px(width), rowHeight);
        paint(l, background, text);
        return l;
    };
    for (int k = 0; k < PoolSheet::kRows; ++k) {
        auto* rank = new QLineEdit(this);
        rank->setObjectName(QStringLiteral("Text4(%1)").arg(k));
        rank->setFont(font);
        rank->setAlignment(Qt::AlignCenter);
        rank->setFixedSize(px(kLargeurRang), rowHeight);
        // A rank takes at most two characters.
        rank->setMaxLength(2);
        text4_[std::size_t(k)] = rank;
        // textEdited fires only on the operator's typing, not on setText, so showSheet's updates
        // send no rankEdited.
        connect(rank, &QLineEdit::textEdited, this, [this, k](const QString& t) { Q_EMIT rankEdited(k, t); });

        // Every row white on blue: the design's system colour for rows 2 to 6
        // is black, hard to read on blue.
        const QColor nameText(Qt::white);
        // label1_ packs three fields in one array: name at k, IR at 6+k, club at 12+k. Row 2 uses
        // 2, 8 and 14.
        label1_[std::size_t(6 + k)] = label(QStringLiteral("Label1(%1)").arg(6 + k), kLargeurIr, kBleu, nameText);
        label1_[std::size_t(k)] = label(QStringLiteral("Label1(%1)").arg(k), kLargeurNom, kBleu, nameText);
        label1_[std::size_t(12 + k)] = label(QStringLiteral("Label1(%1)").arg(12 + k), kLargeurClub, kBleu, nameText);
        // Room for the widest text each field holds, a blank's width to spare.
        const std::pair<int, int> fields[] = {{6 + k, kLongueurIr}, {k, kLongueurNom}, {12 + k, kLongueurClub}};
        // The minimum width is `length` 'W's, two frame widths and one average character. The
        // label grows only when this exceeds its twip width.
        for (const auto& [index, length] : fields) {
            QLabel* l = label1_[std::size_t(index)];
            const QFontMetrics metrics(font);
            const int widest = metrics.horizontalAdvance(QString(length, QLatin1Char('W'))) + 2 * l->frameWidth() +
                               metrics.averageCharWidth();
            l->setMinimumWidth(std::max(l->minimumWidth(), widest));
        }
        // label4_ packs victories at k and points at 6+k.
        label4_[std::size_t(k)] = label(QStringLiteral("Label4(%1)").arg(k), kLargeurVictoires, kJauneClair, Qt::black);
        label4_[std::size_t(6 + k)] = label(QStringLiteral("Label4(%1)").arg(6 + k), kLargeurPoints, kJauneClair, Qt::black);
        label2_[std::size_t(k)] = label(QStringLiteral("Label2(%1)").arg(k), kLargeurCase, kBrun, Qt::white);

        // Row 0 holds the headings of a team class's totals; the encounters
        // won stand in column 4, before the bouts won and the points.
        encounters_[std::size_t(k)] =
            label(QStringLiteral("EncountersWon(%1)").arg(k), kLargeurVictoires, kJauneClair, Qt::black);
        // Grid row 0 is kept for the totals headings, so sheet row k sits in grid row k+1. Columns
        // 0 to 6 are rank, IR, name, club, encounters, victories and points; score columns start
        // at 7.
        const int gridRow = k + 1;
        grid->addWidget(rank, gridRow, 0);
        grid->addWidget(label1_[std::size_t(6 + k)], gridRow, 1);
        grid->addWidget(label1_[std::size_t(k)], gridRow, 2);
        grid->addWidget(label1_[std::size_t(12 + k)], gridRow, 3);
        grid->addWidget(encounters_[std::size_t(k)], gridRow, 4);
        grid->addWidget(label4_[std::size_t(k)], gridRow, 5);
        grid->addWidget(label4_[std::size_t(6 + k)], gridRow, 6);
        // The brown diagonal sits in column 7+k, the place of cell (k+1, k+1), which the loop
        // below skips.
        grid->addWidget(label2_[std::size_t(k)], gridRow, 7 + k);
        // i and j are 1-based pool positions, and cell (i, j) goes to column 6+j. For i=2, j=3
        // this is Text3(23) in grid row 2, column 9.
        const int i = k + 1;
        for (int j = 1; j <= PoolSheet::kRows; ++j) {
            if (j == i)
                continue;
            auto* cell = new QLineEdit(this);
            // The key 10 i + j decodes back with /10 and %10 because i and j never exceed six.
            cell->setObjectName(QStringLiteral("Text3(%1)").arg(10 * i + j));
            cell->setFont(font);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFixedSize(px(kLargeurCase), rowHeight);
            text3_[10 * i + j] = cell;
            grid->addWidget(cell, gridRow, 6 + j);
            connect(cell, &QLineEdit::textEdited, this, [this, i, j](const QString& t) { Q_EMIT cellEdited(i, j, t); });
            // A read-only cell stays silent here; clicks on it reach the owner only as
            // cellClicked, from the event filter.
            connect(cell, &QLineEdit::editingFinished, this, [this, cell, i, j] {
                if (!cell->isReadOnly())
                    Q_EMIT cellFinished(i, j);
            });
            // Lets eventFilter see this cell's tooltip and mouse-release events.
            cell->installEventFilter(this);
        }
    }
    // The headings sit in grid row 0 over columns 4 to 6 and stay hidden until showSheet shows
    // them for a team class.
    for (std::size_t h = 0; h < headings_.size(); ++h) {
        auto* heading = new QLabel(this);
        heading->setObjectName(QStringLiteral("TotalsHeading(%1)").arg(h));
        heading->setFont(font);
        heading->setAlignment(Qt::AlignCenter);
        paint(heading, Qt::black, Qt::white);
        heading->hide();
        headings_[h] = heading;
        grid->addWidget(heading, 0, 4 + int(h));
    }
    // The last score column is 6 + 6 = 12, so column 13 takes any extra width and the grid stays
    // packed to the left.
    grid->setColumnStretch(13, 1);

    // The fight orders, one frame per pool size, and the frame that covers
    // them while typed scores are pending.
    auto* orders = new QStackedWidget(this);
    orders->setObjectName(QStringLiteral("FightOrders"));
    // Frame f holds the order of a pool of f+3 fighters. Each label is keyed by
    // PoolSheet::labelIndex(size, p), and boutClicked reports that key.
    for (int f = 0; f < 4; ++f) {
        const int size = f + 3;
        auto* frame = new QFrame(orders);
        frame->setObjectName(QStringLiteral("Frame1(%1)").arg(f));
        auto* row = new QHBoxLayout(frame);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(px(105));
        const auto order = common::poolFightOrder(size);
        for (int p = 0; p < int(order.size()); ++p) {
            const int index = PoolSheet::labelIndex(size, p);
            auto* l = new ClickLabel(order[std::size_t(p)].caption(), frame);
            l->setObjectName(QStringLiteral("Label3(%1)").arg(index));
            l->setFont(font);
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumSize(px(kLargeurOrdre), int(kHauteurOrdre * perTwipY));
            paint(l, kOrangeClair, Qt::black);
            label3_[index] = l;
            row->addWidget(l);
            connect(l, &ClickLabel::pressed, this, [this, index] { Q_EMIT boutClicked(index); });
        }
        row->addStretch();
        frame1_[std::size_t(f)] = frame;
        orders->addWidget(frame);
    }
    // The cover is the stack's fifth page. frame1_[4] keeps it, and showSheet reaches the stack
    // through its parent.
    auto* cover = new QFrame(orders);
    cover->setObjectName(QStringLiteral("Frame1(4)"));
    cover->setMinimumHeight(int(kHauteurCache * perTwipY));
    paint(cover, Qt::black, Qt::white);
    scoreHint_ = new QLabel(cover);
    scoreHint_->setObjectName(QStringLiteral("ScoreHint"));
    scoreHint_->setWordWrap(true);
    scoreHint_->setFont(font);
    auto* coverLayout = new QVBoxLayout(cover);
    coverLayout->addWidget(scoreHint_);
    frame1_[4] = cover;
    orders->addWidget(cover);
    // The blank last page is the one showSheet selects with count() - 1 when no frame is due.
    auto* empty = new QWidget(orders);
    orders->addWidget(empty);

    levelNote_ = new QLabel(this);
    levelNote_->setObjectName(QStringLiteral("LevelPlaces"));
    levelNote_->setWordWrap(true);
    levelNote_->setFont(font);
    paint(levelNote_, Qt::black, kJauneClair);
    levelNote_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(120), px(120), px(120), 0);
    layout->addLayout(grid);
    layout->addWidget(levelNote_);
    layout->addSpacing(px(240));
    layout->addWidget(orders);
}

bool PoolSheetView::eventFilter(QObject* watched, QEvent* event)
{
    // A cell's hint is a few lines, wrapped, never one line wider than the
    // screen.
    if (event->type() == QEvent::ToolTip) {
        // Only cells with a tooltip are handled here. Returning true stops Qt from also showing
        // its own unwrapped tooltip.
        if (auto* cell = qobject_cast<QLineEdit*>(watched); cell && !cell->toolTip().isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               Qt::convertFromPlainText(cell->toolTip(), Qt::WhiteSpaceNormal), cell);
            return true;
        }
    }
    // The watched widget is looked up among the score cells, and its key is decoded: 35 gives
    // cellClicked(3, 5). The event still goes on to the base class.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const auto& [index, cell] : text3_) {
            if (cell == watched && cell->isReadOnly()) {
                Q_EMIT cellClicked(index / 10, index % 10);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PoolSheetView::setScoreHint(const QString& hint)
{
    // One hint serves both the cover's line and every score cell's tooltip.
    scoreHint_->setText(hint);
    for (const auto& [index, cell] : text3_)
        cell->setToolTip(hint);
}

void PoolSheetView::setTotalsHeadings(const QStringList& headings, const QStringList& wordings)
{
    for (std::size_t h = 0; h < headings_.size(); ++h) {
        // value() gives an empty string past a list's end, so shorter lists blank the remaining
        // headings.
        headings_[h]->setText(headings.value(qsizetype(h)));
        headings_[h]->setToolTip(wordings.value(qsizetype(h)));
    }
}

void PoolSheetView::setLevelNote(const QString& note)
{
    levelNote_->setText(note);
    levelNote_->setVisible(!note.isEmpty());
}

void PoolSheetView::showSheet(const PoolSheet& sheet)
{
    const int n = sheet.poolSize();
    const bool encounters = sheet.encountersShown();
    // Headings show only for a class with encounters and a pool of at least one row.
    for (QLabel* heading : headings_)
        heading->setVisible(encounters && n > 0);
    for (int k = 0; k < PoolSheet::kRows; ++k) {
        const bool shown = k < n;
        const PoolSheet::Row& row = sheet.row(k);
        label1_[std::size_t(k)]->setText(row.nom.trimmed());
        label1_[std::size_t(6 + k)]->setText(row.ir.trimmed());
        label1_[std::size_t(12 + k)]->setText(row.club.trimmed());
        label4_[std::size_t(k)]->setText(row.victoires);
        label4_[std::size_t(6 + k)]->setText(row.points);
        encounters_[std::size_t(k)]->setText(row.rencontres);
        encounters_[std::size_t(k)]->setVisible(shown && encounters);
        for (QWidget* w : {static_cast<QWidget*>(label1_[std::size_t(k)]), static_cast<QWidget*>(label1_[std::size_t(6 + k)]),
                           static_cast<QWidget*>(label1_[std::size_t(12 + k)]), static_cast<QWidget*>(label4_[std::size_t(k)]),
                           static_cast<QWidget*>(label4_[std::size_t(6 + k)]), static_cast<QWidget*>(label2_[std::size_t(k)])})
            w->setVisible(shown);
        QLineEdit* rank = text4_[std::size_t(k)];
        // setText runs only on a change, because it moves the caret to the end of a box the
        // operator may be typing in.
        if (rank->text() != row.rang)
            rank->setText(row.rang);
        rank->setVisible(shown);
        rank->setReadOnly(!sheet.rankEditing());
    }
    for (const auto& [index, cell] : text3_) {
        const PoolSheet::Cell& c = sheet.cell(index / 10, index % 10);
        if (cell->text() != c.text)
            cell->setText(c.text);
        // A cell also needs both positions within the pool size. With n=4, Text3(15) and Text3(51)
        // stay hidden.
        cell->setVisible(c.visible && index / 10 <= n && index % 10 <= n);
        cell->setReadOnly(!c.editable);
        cell->setFocusPolicy(c.editable ? Qt::StrongFocus : Qt::NoFocus);
        // A cell not red gets the default palette's Base and Text colours back, undoing an earlier
        // red.
        if (c.red)
            paint(cell, kRouge, Qt::white);
        else
            paint(cell, QPalette().color(QPalette::Base), QPalette().color(QPalette::Text));
    }
    for (const auto& [index, l] : label3_) {
        // A pool of two shows the frame of three with its first bout only.
        l->setVisible(!(n == 2 && (index == 31 || index == 32)));
        // The selected label is always red. A waiting label shows amber only when not selected;
        // any other label is red when labelRed, else white.
        const bool red = sheet.labelRed(index) || sheet.selectedLabel() == index;
        if (sheet.labelWaiting(index) && sheet.selectedLabel() != index)
            paint(l, kAmbre, Qt::black);
        else
            paint(l, red ? kRouge : QColor(Qt::white), red ? QColor(Qt::white) : QColor(Qt::black));
    }
    // Page choice: the cover while typed scores are pending, else the frame shownFrame names, else
    // the blank last page.
    auto* orders = static_cast<QStackedWidget*>(frame1_[4]->parentWidget());
    if (sheet.typedEntryPending())
        orders->setCurrentWidget(frame1_[4]);
    else if (sheet.shownFrame() >= 0)
        orders->setCurrentWidget(frame1_[std::size_t(sheet.shownFrame())]);
    else
        orders->setCurrentIndex(orders->count() - 1);
}

}  // namespace tableau
