/*
 * Builds and runs the score sheet dialog of one team encounter on an eight-column grid: four
 * columns per team (weight, fighter, score, total), one row per bout, then the deciding bout, the
 * buttons and two hints. fill() copies the given EncounterSheet into base_ and writes it into the
 * widgets. sheet() reads the widgets back over base_, and Text1_Change() recounts from that
 * snapshot and refreshes the totals and the deciding bout's state whenever a score box's text
 * changes outside fill. Clicks go through Label1_Click and Decider_Click to the hooks, whose
 * scores come back through the boxes so the recount follows; wins by default are toggled in base_
 * itself. layOutFonts() refits every font from the window's size on each resize and after a
 * refill.
 */
#include "tableau/teams/windows/encounter_sheet_window.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/vb_colour.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace tableau {

namespace {

// Column stretches in the proportions of the sheet: weight W/12, fighter
// W/3.5, score W/9, total W/18 on each side.
constexpr int kWeightStretch = 30;
constexpr int kFighterStretch = 103;
constexpr int kScoreStretch = 40;
constexpr int kTotalStretch = 20;

constexpr int kMinimumWidth = 720;
constexpr int kMinimumHeight = 420;
// Twips in a pixel, as the sheet's font sizes were given for twips.
constexpr double kTwipsPerPixelEncounterSheetWindow = 15;
// The two print buttons get their captions from the texts hook with numbers kPrintTag and
// kPrintTag + 1, for button 0 and button 1.
constexpr int kPrintTag = 900;
// Numbers handed to the texts hook together with each built-in caption.
constexpr int kTexteCombatIncomplet = 904;
constexpr int kTexteComposition = 8403;
constexpr int kTexteAideFeuille = 8405;
constexpr int kTexteDecisifPossible = 9201;
constexpr int kTexteDecisifSansObjet = 9202;
constexpr int kTexteDecisifGagne = 9203;
constexpr int kTexteParDefaut = 9204;
constexpr int kTexteNonCombattu = 9205;
constexpr int kTexteRetirerDefaut = 9206;
constexpr int kTexteRendreDefaut = 9207;
constexpr int kTexteAideDefaut = 9208;
constexpr int kTexteDecisifPoids = 9214;

// Grid rows under the bouts.
constexpr int kDeciderCaptionRow = kEncounterRows + 1;
constexpr int kDeciderRow = kEncounterRows + 2;
constexpr int kPointsRow = kEncounterRows + 3;
constexpr int kPrintRow = kEncounterRows + 4;
constexpr int kLineUpRow = kEncounterRows + 5;
constexpr int kHintRow = kEncounterRows + 6;

// The Ignored size policy lets the grid size the label by column stretch alone, so a long name or
// weight never widens its column; layOutFonts relies on the columns keeping their stretch
// proportions when it computes each column's room.
QLabel* boxed(QLabel* label, const QString& name)
{
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return label;
}

// Sets both Window, which a label fills when autoFillBackground is on, and Base, a line edit's
// field, so one call colours labels and score boxes alike.
void paint(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The largest size up to `points` at which `sample` takes at most `room`
// pixels in `w`'s font.
double fitting(const QWidget* w, double points, const QString& sample, double room)
{
    QFont f = w->font();
    f.setPointSizeF(std::max(1.0, points));
    const double advance = QFontMetricsF(f).horizontalAdvance(sample);
    // A sample that fits keeps `points`; otherwise the size is scaled by room over width, e.g. 120
    // pixels wide at 18 points with 90 pixels of room gives 18 * 90 / 120 = 13.5. The result may
    // fall below one point; setPointSize clamps it.
    return advance <= room ? points : points * room / advance;
}

void setPointSize(QWidget* w, double points, bool bold)
{
    QFont f = w->font();
    f.setPointSizeF(std::max(1.0, points));
    f.setBold(bold);
    w->setFont(f);
}

}  // namespace

// Every widget is built before fill() runs, since fill, placeScoreBoxes and layOutFonts index all
// the arrays. textChanged is connected only after the first fill, so filling fires no recount, and
// Text1_Change is then run once more by hand.
EncounterSheetWindow::EncounterSheetWindow(const EncounterSheet& sheet, unsigned couleurFond, bool writable, const Texts& texts,
                               Hooks hooks, QWidget* parent)
    : QDialog(parent), base_(sheet), hooks_(std::move(hooks)), texts_(texts)
{
    setObjectName(QString::fromLatin1(kForme));
    constexpr int kTitleText = 903;
    setWindowTitle(texts(kTitleText, QStringLiteral("Score")));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // couleurFond, converted by fromVbColour, colours team 1's labels and boxes; team 2's side is
    // white.
    const QColor left = fromVbColour(couleurFond);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(2);
    const int stretches[] = {kWeightStretch, kFighterStretch, kScoreStretch, kTotalStretch};
    // The same four stretches repeat for each team: columns 0 to 3 are weight, fighter, score and
    // total on the left, 4 to 7 the same on the right.
    for (int c = 0; c < 8; ++c)
        grid->setColumnStretch(c, stretches[c % 4]);

    // Index 0 of each label array is row 0 of the sheet, where label1_[0] and label2_[0] show the
    // team names; indices 1 up to kEncounterRows are the bouts.
    for (int i = 0; i <= kEncounterRows; ++i) {
        label1_[std::size_t(i)] = static_cast<ClickLabel*>(boxed(new ClickLabel(this), QStringLiteral("Label1_%1").arg(i)));
        label2_[std::size_t(i)] = boxed(new QLabel(this), QStringLiteral("Label2_%1").arg(i));
        label3_[std::size_t(i)] = boxed(new QLabel(this), QStringLiteral("Label3_%1").arg(i));
        label4_[std::size_t(i)] = boxed(new QLabel(this), QStringLiteral("Label4_%1").arg(i));
        paint(label1_[std::size_t(i)], left);
        paint(label3_[std::size_t(i)], left);
        paint(label2_[std::size_t(i)], Qt::white);
        paint(label4_[std::size_t(i)], Qt::white);
        // i is captured by value, so each label calls Label1_Click with its own row; row 0, team
        // 1's name, closes the sheet.
        connect(label1_[std::size_t(i)], &ClickLabel::clicked, this, [this, i]() { Label1_Click(i); });
    }
    // Bout r's left box is text1_[r - 1] and its right box text1_[r + 6], so bout 3 uses boxes 2
    // and 9; only the left boxes, those below kEncounterRows, are coloured.
    for (int i = 0; i < 14; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        if (i < kEncounterRows)
            paint(box, left);
        text1_[std::size_t(i)] = box;
    }
    for (int i = 0; i < 6; ++i) {
        auto* total = boxed(new QLabel(QStringLiteral("0"), this), QStringLiteral("Label5_%1").arg(i));
        total->setAlignment(Qt::AlignCenter);
        label5_[std::size_t(i)] = total;
    }
    // label5_[0] and [1] hold the two teams' victories in row 0, [4] and [5] their points at
    // kPointsRow; [2] and [3] are created only to be hidden.
    paint(label5_[0], left);
    paint(label5_[4], left);
    paint(label5_[1], Qt::white);
    paint(label5_[5], Qt::white);

    // Row 0 puts each team's name across its weight, fighter and score columns and its victories
    // in the total column.
    grid->addWidget(label1_[0], 0, 0, 1, 3);
    grid->addWidget(label5_[0], 0, 3);
    grid->addWidget(label2_[0], 0, 4, 1, 3);
    grid->addWidget(label5_[1], 0, 7);
    for (int r = 1; r <= kEncounterRows; ++r) {
        grid->addWidget(label3_[std::size_t(r)], r, 0);
        grid->addWidget(label1_[std::size_t(r)], r, 1);
        grid->addWidget(text1_[std::size_t(r - 1)], r, 2);
        grid->addWidget(label4_[std::size_t(r)], r, 4);
        grid->addWidget(label2_[std::size_t(r)], r, 5);
        grid->addWidget(text1_[std::size_t(r + 6)], r, 6);
    }
    // The deciding bout, laid out as a bout: the weight drawn where a bout's
    // weight stands, its fighters and boxes in their columns.
    deciderCaption_ = new QLabel(this);
    deciderCaption_->setObjectName(QStringLiteral("DeciderCaption"));
    deciderCaption_->setWordWrap(true);
    deciderCaption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid->addWidget(deciderCaption_, kDeciderCaptionRow, 0, 1, 8);
    // Each list item carries a bout row as its data, 0 for the blank entry; fillDecider fills it.
    deciderWeight_ = new QComboBox(this);
    deciderWeight_->setObjectName(QStringLiteral("DeciderWeight"));
    deciderWeight_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    grid->addWidget(deciderWeight_, kDeciderRow, 0);
    for (int side = 0; side < 2; ++side) {
        auto* fighter = new ClickLabel(this);
        boxed(fighter, QStringLiteral("DeciderFighter_%1").arg(side));
        paint(fighter, side == 0 ? left : QColor(Qt::white));
        deciderFighter_[std::size_t(side)] = fighter;
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("DeciderScore_%1").arg(side));
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        if (side == 0)
            paint(box, left);
        deciderScore_[std::size_t(side)] = box;
        grid->addWidget(fighter, kDeciderRow, side == 0 ? 1 : 5);
        grid->addWidget(box, kDeciderRow, side == 0 ? 2 : 6);
    }
    deciderWeightRight_ = boxed(new QLabel(this), QStringLiteral("DeciderWeightRight"));
    paint(deciderWeightRight_, Qt::white);
    grid->addWidget(deciderWeightRight_, kDeciderRow, 4);
    // Only the left fighter is connected; the right one only shows a name.
    connect(deciderFighter_[0], &ClickLabel::clicked, this, &EncounterSheetWindow::Decider_Click);
    // This reaches DeciderWeight_Change only on the operator's choices, because fillDecider blocks
    // the list's signals while rebuilding it.
    connect(deciderWeight_, &QComboBox::currentIndexChanged, this, &EncounterSheetWindow::DeciderWeight_Change);

    grid->addWidget(label5_[4], kPointsRow, 3);
    grid->addWidget(label5_[5], kPointsRow, 7);
    // Totals 2 and 3 and the weight labels of row 0 are not on the sheet.
    for (QWidget* unused : {static_cast<QWidget*>(label5_[2]), static_cast<QWidget*>(label5_[3]),
                            static_cast<QWidget*>(label3_[0]), static_cast<QWidget*>(label4_[0])})
        unused->hide();
    for (int b = 0; b < 2; ++b) {
        const QString design = b == 0 ? QStringLiteral("Imprimer la Rencontre") : QStringLiteral("Imprimer Table");
        auto* button = new QPushButton(texts(kPrintTag + b, design), this);
        button->setObjectName(QStringLiteral("Command1_%1").arg(b));
        button->setEnabled(writable);
        connect(button, &QPushButton::clicked, this, [this, b]() {
            if (hooks_.print)
                hooks_.print(b, this->sheet());
        });
        command1_[std::size_t(b)] = button;
        grid->addWidget(button, kPrintRow, b == 0 ? 0 : 4, 1, 2);
    }
    for (int side = 0; side < 2; ++side) {
        auto* button = new QPushButton(
            texts(kTexteComposition, QStringLiteral("Composition : %1")).arg(sheet.teams[std::size_t(side)]), this);
        button->setObjectName(QStringLiteral("Command2_%1").arg(side));
        // The line-up buttons also stay off without a changeLineUp hook, since Command2_Click
        // would do nothing.
        button->setEnabled(writable && bool(hooks_.changeLineUp));
        connect(button, &QPushButton::clicked, this, [this, side]() { Command2_Click(side); });
        command2_[std::size_t(side)] = button;
        // Under the team's print button, across its half of the sheet.
        grid->addWidget(button, kLineUpRow, side == 0 ? 0 : 4, 1, 2);
    }
    // How a bout gets its scores, said where the operator looks for it.
    hint_ = new QLabel(texts(kTexteAideFeuille,
                             QStringLiteral("Un clic sur un combattant de gauche dispute son combat au tableau "
                                            "d'affichage. Une case de score se tape aussi : ippons, waza-aris, yukos, "
                                            "kokas, puis le code de pénalité s'il y en a ; 1000 contre 0000 donne le "
                                            "combat au premier.")),
                       this);
    hint_->setObjectName(QStringLiteral("Hint"));
    hint_->setWordWrap(true);
    grid->addWidget(hint_, kHintRow, 0, 1, 8);
    // What a bout without an opponent gives, and how it is taken back.
    auto* defaults = new QLabel(texts(kTexteAideDefaut, QStringLiteral("Un combat sans adversaire est gagné par "
                                                                       "défaut : un clic sur sa ligne retire ou rend "
                                                                       "cette victoire.")),
                                this);
    defaults->setObjectName(QStringLiteral("DefaultHint"));
    defaults->setWordWrap(true);
    grid->addWidget(defaults, kHintRow + 1, 0, 1, 8);
    // Bouts, the decider line and the points share the height equally; the caption row inside that
    // span is then lowered to 7 and the print row given 5, while the line-up and hint rows keep
    // Qt's default stretch of zero and take their natural height.
    for (int r = 0; r <= kPointsRow; ++r)
        grid->setRowStretch(r, 10);
    grid->setRowStretch(kDeciderCaptionRow, 7);
    grid->setRowStretch(kPrintRow, 5);

    // The line of a bout won by default answers a click anywhere on it; the
    // left fighter's label answers its own.
    for (int r = 1; r <= kEncounterRows; ++r) {
        for (QWidget* w : {static_cast<QWidget*>(label3_[std::size_t(r)]), static_cast<QWidget*>(text1_[std::size_t(r - 1)]),
                           static_cast<QWidget*>(label4_[std::size_t(r)]), static_cast<QWidget*>(label2_[std::size_t(r)]),
                           static_cast<QWidget*>(text1_[std::size_t(r + 6)])}) {
            // The row is kept as a dynamic property so eventFilter can tell which bout a widget
            // belongs to; untagged widgets read 0.
            w->setProperty("boutRow", r);
            w->installEventFilter(this);
        }
    }
    fill(sheet);
    for (QLineEdit* box : text1_)
        connect(box, &QLineEdit::textChanged, this, &EncounterSheetWindow::Text1_Change);
    for (QLineEdit* box : deciderScore_)
        connect(box, &QLineEdit::textChanged, this, &EncounterSheetWindow::Text1_Change);
    Text1_Change();
    // Opens at the parent's size when that is larger than the minimum.
    resize(std::max(kMinimumWidth, parent != nullptr ? parent->width() : 0),
           std::max(kMinimumHeight, parent != nullptr ? parent->height() : 0));
    // Fonts are fitted after the first resize, since they depend on the window's width and height.
    layOutFonts();
}

void EncounterSheetWindow::fill(const EncounterSheet& sheet)
{
    // Any scores typed or fought before are dropped: base_ becomes `sheet`, settleDefaultWins runs
    // on it before any row is read, and every box is rewritten from it.
    base_ = sheet;
    base_.settleDefaultWins();
    label1_[0]->setText(sheet.teams[0]);
    label2_[0]->setText(sheet.teams[1]);
    for (int r = 1; r <= kEncounterRows; ++r) {
        const EncounterSheet::Row& row = base_.rows[std::size_t(r)];
        const bool shown = base_.rowShown(r);
        // Only a bout with its two fighters is fought and typed into.
        const bool fought = shown && base_.boutPaired(r);
        label3_[std::size_t(r)]->setText(row.weight[0]);
        label1_[std::size_t(r)]->setText(row.fighter[0]);
        label4_[std::size_t(r)]->setText(row.weight[1]);
        label2_[std::size_t(r)]->setText(row.fighter[1]);
        for (const int box : {r - 1, r + 6}) {
            QLineEdit* edit = text1_[std::size_t(box)];
            // Blocked so that each setText does not run Text1_Change against a half-filled sheet;
            // the single recount is at the end of fill.
            const QSignalBlocker quiet(edit);
            // Read-only is reset because showDefault may have set it on an earlier fill, for a row
            // that now has both fighters.
            edit->setReadOnly(false);
            // A row not fought is emptied and disabled, so sheet() reads its scores back as empty
            // strings; box < kEncounterRows picks the left score.
            edit->setText(fought ? row.score[box < kEncounterRows ? 0 : 1] : QString());
            edit->setEnabled(fought);
        }
        // Rows with a present side get boxes spanning two columns, matching the wider room
        // layOutFonts gives read-only boxes.
        placeScoreBoxes(r, base_.presentSide(r).has_value());
        if (base_.presentSide(r))
            showDefault(r);
        for (QWidget* w : {static_cast<QWidget*>(label3_[std::size_t(r)]), static_cast<QWidget*>(label1_[std::size_t(r)]),
                           static_cast<QWidget*>(text1_[std::size_t(r - 1)]), static_cast<QWidget*>(label4_[std::size_t(r)]),
                           static_cast<QWidget*>(label2_[std::size_t(r)]), static_cast<QWidget*>(text1_[std::size_t(r + 6)])})
            w->setVisible(shown);
    }
    // The decider's list and boxes are filled before the recount, because sheet() reads the
    // decider from them.
    fillDecider();
    Text1_Change();
}

void EncounterSheetWindow::placeScoreBoxes(int r, bool wide)
{
    // A box that says a win in words takes the empty column beside it too.
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int side = 0; side < 2; ++side) {
        QLineEdit* edit = text1_[std::size_t(side == 0 ? r - 1 : r + 6)];
        // Each box is taken out and added back with the new span; span 2 reaches into the total
        // column (3 or 7), which is empty on bout rows.
        grid->removeWidget(edit);
        grid->addWidget(edit, r, side == 0 ? 2 : 6, 1, wide ? 2 : 1);
    }
}

void EncounterSheetWindow::showDefault(int r)
{
    // Dereferenced without a check: callers call this only when presentSide(r) has a value.
    const int present = *base_.presentSide(r);
    for (int side = 0; side < 2; ++side) {
        QLineEdit* edit = text1_[std::size_t(side == 0 ? r - 1 : r + 6)];
        const QSignalBlocker quiet(edit);
        // The present fighter's box says his win in words; it is changed by
        // a click on the bout, never typed.
        edit->setReadOnly(true);
        // Only the present side's box is enabled; the empty side's box is cleared and off.
        edit->setEnabled(side == present);
        // wonByDefault reads base_, so after Label1_Click flips the stored score this shows the
        // new state.
        edit->setText(side != present ? QString()
                      : base_.wonByDefault(r)
                          ? texts_(kTexteParDefaut, QStringLiteral("Par défaut"))
                          : texts_(kTexteNonCombattu, QStringLiteral("Non combattu")));
    }
}

void EncounterSheetWindow::fillDecider()
{
    // A decider that is not drawn is reset in base_ before the list is rebuilt.
    if (!base_.deciderDrawn())
        base_.decider = {};
    const QSignalBlocker quiet(deciderWeight_);
    deciderWeight_->clear();
    // The blank first entry, data 0, stands for no weight drawn yet.
    deciderWeight_->addItem(QString(), 0);
    for (int r = 1; r <= base_.boutCount(); ++r) {
        if (!base_.boutPaired(r))
            continue;
        const EncounterSheet::Row& row = base_.rows[std::size_t(r)];
        // The text is the left weight, or the right one when the left is blank, trimmed; unpaired
        // bouts are skipped, so item indices and bout rows differ and the row is read from the
        // item data.
        deciderWeight_->addItem((row.weight[0].trimmed().isEmpty() ? row.weight[1] : row.weight[0]).trimmed(), r);
    }
    // findData gives -1 for a row no longer listed, such as a bout that is no longer paired;
    // max(0, …) then selects the blank entry.
    const int at = deciderWeight_->findData(base_.deciderDrawn() ? base_.decider.row : 0);
    deciderWeight_->setCurrentIndex(std::max(0, at));
    for (int side = 0; side < 2; ++side) {
        const QSignalBlocker box(deciderScore_[std::size_t(side)]);
        deciderScore_[std::size_t(side)]->setText(base_.deciderDrawn() ? base_.decider.score[std::size_t(side)] : QString());
    }
    showDeciderFighters();
}

void EncounterSheetWindow::showDeciderFighters()
{
    const int r = deciderWeight_->currentData().toInt();
    const bool drawn = base_.rowShown(r) && base_.boutPaired(r);
    // rows[0] is only a valid fallback reference; when not drawn every text is cleared and none of
    // its fields is shown.
    const EncounterSheet::Row& row = base_.rows[std::size_t(drawn ? r : 0)];
    for (int side = 0; side < 2; ++side)
        deciderFighter_[std::size_t(side)]->setText(drawn ? row.fighter[std::size_t(side)] : QString());
    // Team 2's weight for the decider sits in column 4, as on bout rows; team 1's weight is the
    // list itself.
    deciderWeightRight_->setText(drawn ? row.weight[1] : QString());
}

void EncounterSheetWindow::DeciderWeight_Change()
{
    // Another weight drawn is another bout: its boxes start empty.
    if (deciderWeight_->currentData().toInt() == base_.decider.row)
        return;
    // base_.decider holds the new row so the next change compares with it; sheet() still takes the
    // row from the list.
    base_.decider = {deciderWeight_->currentData().toInt(), {}};
    showDeciderFighters();
    // clear() fires textChanged only for a box that had text; the explicit Text1_Change covers
    // boxes already empty, since the boxes' enabled state depends on the drawn row.
    for (QLineEdit* box : deciderScore_)
        box->clear();
    Text1_Change();
}

void EncounterSheetWindow::Command2_Click(int side)
{
    if (!hooks_.changeLineUp)
        return;
    // The hook gets the current sheet, typed scores included; a returned sheet replaces everything
    // through fill, so typed scores remain only if the hook's sheet carries them.
    const std::optional<EncounterSheet> changed = hooks_.changeLineUp(side, sheet());
    if (!changed)
        return;
    fill(*changed);
    // Refitted because names and weights may have changed, and fill resets which boxes are
    // read-only, which decides their font size.
    layOutFonts();
}

EncounterSheet EncounterSheetWindow::sheet() const
{
    // Starting from base_ keeps, for rows with a present side, the scores Label1_Click stored
    // there.
    EncounterSheet s = base_;
    for (int r = 1; r <= kEncounterRows; ++r) {
        // A bout with an empty side keeps its scores as the sheet holds
        // them: its box shows words.
        if (!base_.presentSide(r))
            s.rows[std::size_t(r)].score = {text1_[std::size_t(r - 1)]->text(), text1_[std::size_t(r + 6)]->text()};
    }
    // The decider's row comes from the list, 0 for the blank entry, and its scores from its boxes,
    // whether or not those are enabled.
    s.decider = {deciderWeight_->currentData().toInt(), {deciderScore_[0]->text(), deciderScore_[1]->text()}};
    return s;
}

void EncounterSheetWindow::Text1_Change()
{
    // Runs on every text change of any score box, and by hand after fills and default toggles.
    const EncounterSheet now = sheet();
    const EncounterTotals t = now.recount();
    label5_[0]->setText(QString::number(t.victories[0]));
    label5_[1]->setText(QString::number(t.victories[1]));
    label5_[4]->setText(QString::number(t.points[0]));
    label5_[5]->setText(QString::number(t.points[1]));
    // The caption and enabling use the same snapshot and totals as the labels above.
    updateDecider(now, t);
}

void EncounterSheetWindow::updateDecider(const EncounterSheet& now, const EncounterTotals& totals)
{
    const bool needed = now.needsDecider();
    // The decider's boxes take input only once a weight is drawn; its list and fighters as soon as
    // a decider is needed.
    const bool drawn = needed && now.deciderDrawn();
    deciderWeight_->setEnabled(needed);
    for (int side = 0; side < 2; ++side) {
        deciderFighter_[std::size_t(side)]->setEnabled(needed);
        deciderScore_[std::size_t(side)]->setEnabled(drawn);
    }
    deciderWeightRight_->setEnabled(needed);
    if (!needed) {
        deciderCaption_->setText(texts_(kTexteDecisifSansObjet,
                                        QStringLiteral("Combat décisif : seulement si, tous les combats disputés, "
                                                       "victoires et points restent égaux.")));
    } else if (totals.decided) {
        deciderCaption_->setText(texts_(kTexteDecisifGagne, QStringLiteral("%1 gagne le combat décisif, et la rencontre."))
                                     .arg(now.teams[std::size_t(*totals.decided)]));
    } else {
        deciderCaption_->setText(texts_(kTexteDecisifPossible,
                                        QStringLiteral("Victoires et points égaux, tous les combats disputés : la "
                                                       "rencontre se décide par un combat décisif au golden score, sur "
                                                       "un poids tiré au sort. Choisissez ce poids à gauche ; un clic "
                                                       "sur son combattant de gauche le dispute.")));
    }
}

void EncounterSheetWindow::Decider_Click()
{
    const EncounterSheet now = sheet();
    // When no decider is needed, the caption's explanation is shown instead.
    if (!now.needsDecider()) {
        platform::Dialogs::message(this, deciderCaption_->text());
        return;
    }
    if (!now.deciderDrawn()) {
        platform::Dialogs::message(this, texts_(kTexteDecisifPoids, QStringLiteral("Choisissez d'abord le poids tiré au "
                                                                                   "sort du combat décisif.")));
        return;
    }
    if (!hooks_.fightBout)
        return;
    // The deciding bout is fought as its drawn bout row, so the hook gets the same row number a
    // click on that bout would give.
    const std::optional<std::pair<QString, QString>> scores = hooks_.fightBout(now.decider.row);
    if (!scores)
        return;
    // Setting the boxes fires textChanged, which recounts and updates the caption.
    deciderScore_[0]->setText(scores->first);
    deciderScore_[1]->setText(scores->second);
}

void EncounterSheetWindow::Label1_Click(int index)
{
    if (index == 0) {
        // close() goes through closeEvent and finish(), so the closing hook decides.
        close();
        return;
    }
    if (!base_.rowShown(index))
        return;
    // Rows with a present side are handled before the fightBout check, so toggling a default win
    // works without that hook.
    if (const std::optional<int> present = base_.presentSide(index)) {
        // The present fighter's win by default, taken back when he cannot
        // fight, or given back.
        const bool won = base_.wonByDefault(index);
        const QString fighter = base_.rows[std::size_t(index)].fighter[std::size_t(*present)].trimmed();
        const QString question =
            won ? texts_(kTexteRetirerDefaut, QStringLiteral("Combat %1 : %2 n'a pas d'adversaire ; il gagne par défaut, "
                                                             "compté comme un ippon. Retirer cette victoire, %2 ne "
                                                             "pouvant pas combattre ?"))
                : texts_(kTexteRendreDefaut, QStringLiteral("Combat %1 : %2 n'a pas d'adversaire et ne combat pas. Lui "
                                                            "rendre sa victoire par défaut ?"));
        if (platform::Dialogs::message(this, question.arg(index).arg(fighter), platform::MessageButtons::YesNo,
                                       platform::MessageIcon::Question)
            != platform::MessageAnswer::Yes)
            return;
        // The present side's score in base_ flips: a win becomes kDefaultTakenBackScore, anything
        // else kDefaultWinScore; sheet() keeps base_ scores for these rows, so the boxes play no
        // part.
        base_.rows[std::size_t(index)].score[std::size_t(*present)] = won ? kDefaultTakenBackScore : kDefaultWinScore;
        // showDefault refreshes the words, Text1_Change the totals.
        showDefault(index);
        Text1_Change();
        return;
    }
    if (!hooks_.fightBout)
        return;
    // Reached for a shown row that has no present side and is not paired.
    if (!base_.boutPaired(index)) {
        platform::Dialogs::message(this, texts_(kTexteCombatIncomplet,
                                                QStringLiteral("Le combat %1 n'a pas ses deux combattants : il ne se "
                                                               "combat pas et ne prend pas de score."))
                                             .arg(index));
        return;
    }
    const std::optional<std::pair<QString, QString>> scores = hooks_.fightBout(index);
    if (!scores)
        return;
    // Each setText fires textChanged and so a recount.
    text1_[std::size_t(index - 1)]->setText(scores->first);
    text1_[std::size_t(index + 6)]->setText(scores->second);
}

bool EncounterSheetWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on a tagged widget; the left fighter's ClickLabel is not tagged
    // and emits its own clicked.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int r = watched->property("boutRow").toInt();
        // Only rows with a present side answer; on other rows the event passes on, so their boxes
        // can be focused and typed into.
        if (r >= 1 && r <= kEncounterRows && base_.rowShown(r) && base_.presentSide(r)) {
            Label1_Click(r);
            // Returning true consumes the release.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool EncounterSheetWindow::finish()
{
    // Once the hook has let the sheet close, later paths (Escape, close box, team name) return
    // true without running it again.
    if (closed_)
        return true;
    // Without a closing hook the sheet may always close; a false from the hook leaves closed_
    // false, so the next attempt asks again.
    closed_ = !hooks_.closing || hooks_.closing(sheet());
    return closed_;
}

void EncounterSheetWindow::reject()
{
    // Escape goes through the same hook; a refusal keeps the dialog open.
    if (finish())
        QDialog::reject();
}

void EncounterSheetWindow::closeEvent(QCloseEvent* event)
{
    if (!finish()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    event->accept();
    QDialog::closeEvent(event);
}

void EncounterSheetWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOutFonts();
}

void EncounterSheetWindow::layOutFonts()
{
    const double w = width() * kTwipsPerPixelEncounterSheetWindow;
    // Eleven rows of boxes, the line of the deciding bout and the buttons
    // share the height.
    const double rowPixels = height() / 14.0;
    // The sheet's sizes (W/600 and W/400 points), kept within the row's
    // height and the room a label has for its text.
    const double byRow = rowPixels * 0.45;
    // At 1200 by 840 pixels: w is 18000, rowPixels 60, byRow 27, so small = min(30, 27, 28.6) = 27
    // points and large = min(45, 27, 24.5) = 24.5; at the 720 by 420 minimum both come to 13.5.
    const double small = std::min({w / 600, byRow, width() / 12.0 / 3.5});
    const double large = std::min({w / 400, byRow, width() / 3.5 / 14});
    // A column's room on one side of the sheet, inside a box's frame.
    constexpr int kBoxMargins = 12;
    const auto room = [this](int stretch) {
        // The divisor is the four stretches (193) for two sides; at width 1200 the weight column
        // has 1200 * 30 / 386 - 12, about 81 pixels, and a score box about 112.
        return width() * stretch / (2.0 * (kWeightStretch + kFighterStretch + kScoreStretch + kTotalStretch)) - kBoxMargins;
    };
    // The weight labels in the size the widest of them fits ("+100" of the
    // men seniors at least, four characters as the category file holds).
    double weight = fitting(label3_[1], small, QStringLiteral("+100"), room(kWeightStretch));
    // Each weight label's text can only lower the size, so all weight labels take one size, the
    // one the widest text fits.
    for (int i = 1; i <= kEncounterRows; ++i) {
        for (const QLabel* label : {label3_[std::size_t(i)], label4_[std::size_t(i)]})
            weight = std::min(weight, fitting(label, small, label->text(), room(kWeightStretch)));
    }
    // Index 0 is sized too, though its weight labels are hidden.
    for (int i = 0; i <= kEncounterRows; ++i) {
        setPointSize(label3_[std::size_t(i)], weight, false);
        setPointSize(label4_[std::size_t(i)], weight, false);
        setPointSize(label1_[std::size_t(i)], large, false);
        setPointSize(label2_[std::size_t(i)], large, false);
    }
    // A score box holds five characters, a penalty letter among them; a
    // win by default is said in words, in the size the longer fits.
    const double score = fitting(text1_[0], small, QStringLiteral("0000H"), room(kScoreStretch));
    // A line edit keeps a few pixels of its own inside its frame.
    constexpr int kEditMargins = 8;
    double words = score;
    for (const QString& word : {texts_(kTexteParDefaut, QStringLiteral("Par défaut")),
                                texts_(kTexteNonCombattu, QStringLiteral("Non combattu"))})
        words = std::min(words, fitting(text1_[0], score, word, room(kScoreStretch + kTotalStretch) - kEditMargins));
    for (QLineEdit* box : text1_)
        setPointSize(box, box->isReadOnly() ? words : score, false);
    for (QLabel* total : label5_)
        setPointSize(total, large, true);
    // The deciding bout as a bout; its list keeps room for its arrow.
    constexpr int kListArrow = 24;
    // The list starts from the weight labels' size and fits "+100" in the weight column less room
    // for the arrow.
    setPointSize(deciderWeight_, fitting(deciderWeight_, weight, QStringLiteral("+100"), room(kWeightStretch) - kListArrow),
                 false);
    setPointSize(deciderWeightRight_, weight, false);
    for (int side = 0; side < 2; ++side) {
        setPointSize(deciderFighter_[std::size_t(side)], large, false);
        setPointSize(deciderScore_[std::size_t(side)], score, false);
    }
}

}  // namespace tableau
