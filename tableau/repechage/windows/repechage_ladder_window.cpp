/*
 * Shows one half of the repechage ladder on 17 boxes over the main window and opens a fight when a
 * box is clicked. AFREP fills the boxes from the draw file, and Timer1 repeats this every 2800 ms
 * while gRafraichirRep is set. The half in view is kept in state_.repechage.gBaseRep, 0 meaning
 * half 1, and the timer, the buttons and the clicks read it to choose what to refill. Once
 * Position_Rep accepts a box, a click tries a bye, reads both sides and fills the result dialog.
 * It then opens the chosen fight window and shows either the target box again or the whole ladder
 * again.
 */
#include "tableau/repechage/windows/repechage_ladder_window.h"

#include "common/zone_repechage.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/vb_colour.h"
#include "tableau/repechage/position_rep.h"
#include "tableau/repechage/repechage_bye.h"
#include "tableau/repechage/repechage_ladder.h"
#include "tableau/repechage/repechage_result.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;

// Numbers of the texts looked up under kForme, each passed with a default text of its own.
constexpr int kTexteVersMoitie2 = 201;
constexpr int kTexteVersMoitie1 = 202;
constexpr int kTexteTableauRepechageLadderWindow = 203;
constexpr int kTexteAucuneTable = 204;
constexpr int kTexteErreurFichier = 205;

constexpr int kRefreshMs = 2800;
// The bar runs from 0 to 32767, but from 30000 on it stops moving the frame. Each unit moves the
// frame two twips at 15 twips a pixel, so a value of 3000 moves it 2 * 3000 / 15 = 400 pixels
// left.
constexpr int kScrollStop = 30000;
constexpr int kScrollStep = 1000;
constexpr int kTwipsPerPixel = 15;
// 300 twips / 15 = 20 pixels: the boxes' frame starts that far below the window's top.
constexpr int kFrameTop = 300 / kTwipsPerPixel;
// Box 15 is the third-place fight: it takes olive and a click on it opens nothing.
constexpr int kThirdPlaceBox = 15;
// fitNames never goes below 6 points.
constexpr int kSmallestPoints = 6;

// Place of box i: top in box heights plus a few pixels, left in box widths.
struct Place {
    int topH;
    int topPixels;
    int leftW;
};
// Box 3, {2, 1, 2}, sits at left 2W and top 2H + 1. For a 960x720 main window, W = 160 and H = 55,
// which puts it at (320, 111).
constexpr Place kPlaces[RepechageLadderWindow::kBoxes] = {
    {0, 2, 0}, {1, 1, 1}, {2, 1, 0}, {2, 1, 2}, {3, 1, 1}, {3, 1, 3}, {4, 1, 2}, {5, 1, 4}, {5, 1, 0},
    {6, 0, 1}, {7, 0, 0}, {7, 0, 2}, {8, 0, 1}, {8, 0, 3}, {9, 0, 2}, {8, 0, 5}, {10, 0, 4},
};

// Boxes of the first competitor of each fight take the bracket's upper colour.
constexpr bool kFirstOfFight[RepechageLadderWindow::kBoxes] = {true,  true,  false, true,  false, true,
                                                              false, true,  true,  true,  false, true,
                                                              false, false, false, false, false};
// Colours are in the form fromVbColour takes, the same form as gCouleurFond1.
constexpr unsigned kLightYellow = 0xE0FFFF;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kOlive = 0x008080;

// autoFillBackground must be on for a QFrame or QLabel to paint the palette's Window colour. Text
// is always black, whatever the background.
void colour(QWidget* widget, const QColor& back)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, back);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
}

}  // namespace

RepechageLadderWindow::RepechageLadderWindow(TableauState& state, common::DrawFile& file,
                                             const RepechageFightWindows& fights, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), file_(file),
      fights_(fights)
{
    // The fight windows are checked first, so an empty entry stops the program before any widget
    // is built.
    fights_.requireAll();
    setObjectName(QStringLiteral("Form2"));
    frame2_ = new QFrame(this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    colour(frame2_, Qt::black);
    frame1_ = new QFrame(frame2_);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    colour(frame1_, Qt::black);
    for (int i = 0; i < kBoxes; ++i) {
        auto* box = new QLabel(frame1_);
        box->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        box->setMargin(2);
        // This window filters the box's events: eventFilter turns presses into Label1_Click and
        // mouse entries into Label1_MouseMove.
        box->installEventFilter(this);
        label1_[std::size_t(i)] = box;
    }
    hscroll1_ = new QScrollBar(Qt::Horizontal, frame2_);
    hscroll1_->setObjectName(QStringLiteral("HScroll1"));
    hscroll1_->setRange(0, 32767);
    hscroll1_->setSingleStep(kScrollStep);
    hscroll1_->setPageStep(kScrollStep);
    command1_ = new QPushButton(QStringLiteral("Repéchage -> 2"), frame2_);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(QStringLiteral("Repéchage -> 1"), frame2_);
    command2_->setObjectName(QStringLiteral("Command2"));
    command4_ = new QPushButton(QStringLiteral("Tableau"), frame2_);
    command4_->setObjectName(QStringLiteral("Command4"));
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));

    connect(command1_, &QPushButton::clicked, this, &RepechageLadderWindow::Command1_Click);
    connect(command2_, &QPushButton::clicked, this, &RepechageLadderWindow::Command2_Click);
    connect(command4_, &QPushButton::clicked, this, &QDialog::accept);
    connect(timer1_, &QTimer::timeout, this, &RepechageLadderWindow::Timer1_Timer);
    connect(hscroll1_, &QScrollBar::valueChanged, this, &RepechageLadderWindow::HScroll1_Change);
    // Form_Load runs last, once every widget and connection exists, because it fills the ladder
    // and starts the timer.
    Form_Load(mainWindow);
}

void RepechageLadderWindow::Form_Load(QWidget* mainWindow)
{
    // Boxes that belong to no table in force, according to the simple and double repechage
    // settings, stay hidden.
    const zone::Tables tables = zone::tablesInForce(state_.settings.gDoubleRep, state_.settings.gSimpleRep);
    for (int i = 0; i < kBoxes; ++i)
        label1_[std::size_t(i)]->setVisible(boxInTables(i, tables));
    // The window opens on half 1, so only the button towards half 2 shows.
    command1_->show();
    command2_->hide();

    // gForme names this form for the text lookups that follow.
    state_.langue.gForme = QString::fromLatin1(kForme);
    TableauTexts texts(state_);
    command1_->setText(texts.text(kForme, kTexteVersMoitie2, command1_->text()));
    command2_->setText(texts.text(kForme, kTexteVersMoitie1, command2_->text()));
    command4_->setText(texts.text(kForme, kTexteTableauRepechageLadderWindow, command4_->text()));
    // The title takes the text of the button towards half 1, as showHalf(1) does.
    setWindowTitle(command2_->text());

    // The main window's size, divided in 13 rows and 6 columns of boxes.
    const QSize size = mainWindow ? mainWindow->size() : QSize(960, 720);
    // A 960x720 window gives H = 720 / 13 = 55 and W = 960 / 6 = 160.
    const int H = size.height() / 13;
    const int W = size.width() / 6;
    resize(size);
    // Both frames within the window: the boxes' six columns and their rows
    // fit it whole; the bar only slides the boxes aside.
    frame2_->setGeometry(0, 0, size.width(), size.height());
    // frame1_ is six box widths wide and starts kFrameTop down; HScroll1_Change only moves it
    // sideways.
    frame1_->setGeometry(0, kFrameTop, 6 * W, size.height() - kFrameTop);
    hscroll1_->setGeometry(0, 0, size.width(), hscroll1_->sizeHint().height());
    // Buttons stand at row 11.5; with H = 55 that is 55 * 23 / 2 = 632 pixels down.
    const int buttonsTop = H * 23 / 2;
    int left = W / 4;
    for (QPushButton* button : {command1_, command2_, command4_}) {
        button->adjustSize();
        button->move(left, buttonsTop);
        // command1_ and command2_ share the first place, since only one of them shows at a time.
        // The next place is taken only after command2_ and command4_.
        if (button != command1_)
            left += button->width() + W / 4;
    }
    // The names' font is fitted to the names each filling shows (fitNames).
    largestPoints_ = std::max(kSmallestPoints, H / 3);
    for (int i = 0; i < kBoxes; ++i) {
        QLabel* box = label1_[std::size_t(i)];
        // Boxes 0 to 7 use Arial and boxes 8 to 16 use Tahoma; fitNames measures each box in its
        // own font.
        QFont boxFont(i <= 7 ? QStringLiteral("Arial") : QStringLiteral("Tahoma"));
        boxFont.setBold(true);
        boxFont.setPointSize(largestPoints_);
        box->setFont(boxFont);
        box->setGeometry(kPlaces[i].leftW * W, kPlaces[i].topH * H + kPlaces[i].topPixels, W, H);
        // Boxes of a fight's first competitor take gCouleurFond1, box 13 white, box 15 olive, and
        // all the others light yellow.
        const unsigned back = kFirstOfFight[i] ? state_.settings.gCouleurFond1
                              : i == 13        ? kWhite
                              : i == kThirdPlaceBox ? kOlive
                                                    : kLightYellow;
        colour(box, fromVbColour(back));
    }
    // Without a main window the window keeps its position; otherwise it is centred on the main
    // window.
    if (mainWindow)
        move(mainWindow->geometry().center() - rect().center());

    // gBaseRep 0 marks half 1 as the one shown, for the timer and for clicks.
    state_.repechage.gBaseRep = 0;
    setWindowTitle(command2_->text());
    // With neither table in force every box is hidden; the user is told on opening, and the ladder
    // is still filled.
    if (zone::tablesInForce(state_.settings.gDoubleRep, state_.settings.gSimpleRep) == zone::Tables::None)
        tell(texts.text(kForme, kTexteAucuneTable,
                        QStringLiteral("Ni simple ni double repêchage dans les paramètres : le tableau de repêchage "
                                       "reste vide.")));
    fill(1);
}

void RepechageLadderWindow::Efface_Labels()
{
    for (QLabel* box : label1_)
        box->clear();
}

void RepechageLadderWindow::tell(const QString& text)
{
    platform::Dialogs::message(this, text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

bool RepechageLadderWindow::fill(int rep)
{
    // The boxes are cleared and the timer restarted before the read, so after a failure the boxes
    // stay empty and the next try comes kRefreshMs later.
    Efface_Labels();
    timer1_->start(kRefreshMs);
    auto filled = AFREP(file_, rep, state_);
    if (!filled.ok()) {
        // A failure is told only once until a fill succeeds again; failed ticks in between stay
        // silent.
        if (!failureTold_) {
            failureTold_ = true;
            TableauTexts texts(state_);
            tell(texts.text(kForme, kTexteErreurFichier, QStringLiteral("Repêchage non mis à jour : "))
                 + filled.error().message);
        }
        return false;
    }
    // A success rearms the message, so the next failure is told again.
    failureTold_ = false;
    for (int i = 0; i < kBoxes; ++i)
        label1_[std::size_t(i)]->setText(filled.value().boxes[std::size_t(i)]);
    fitNames();
    return true;
}

void RepechageLadderWindow::showName(int box, const QString& nom)
{
    // The whole name at once, as the next filling shows it.
    label1_[std::size_t(box)]->setText(nom.trimmed());
    fitNames();
}

void RepechageLadderWindow::fitNames()
{
    // The largest size, up to the boxes' height, at which every name shown
    // stands whole in its box in that box's own font (the bronze boxes'
    // font is wider), so that none is cut from the first paint on.
    const auto fits = [this](int points) {
        for (const QLabel* box : label1_) {
            const QString name = box->text().trimmed();
            if (name.isEmpty())
                continue;
            QFont font = box->font();
            font.setPointSize(points);
            const QFontMetrics metrics(font);
            // The room for the name is the contents rectangle less the label's margin of 2 pixels
            // on each side.
            const QRect room = box->contentsRect().marginsRemoved(QMargins(box->margin(), box->margin(), box->margin(), box->margin()));
            if (metrics.horizontalAdvance(name) > room.width() || metrics.height() > room.height())
                return false;
        }
        return true;
    };
    // The size steps down one point at a time and stops at 6 even if a name still does not fit.
    // For example, from 18 with a name too wide until 14, every box gets 14.
    int points = largestPoints_;
    while (points > kSmallestPoints && !fits(points))
        --points;
    // Every box, empty or not, takes the same size; only fonts whose size differs are set again.
    for (QLabel* box : label1_) {
        QFont font = box->font();
        if (font.pointSize() != points) {
            font.setPointSize(points);
            box->setFont(font);
        }
    }
}

void RepechageLadderWindow::showHalf(int rep)
{
    command1_->setVisible(rep == 1);
    command2_->setVisible(rep == 2);
    setWindowTitle(rep == 1 ? command2_->text() : command1_->text());
    // gBaseRep is what the timer and clicks compare against 0 to tell half 1 from half 2.
    state_.repechage.gBaseRep = zone::halfBase(rep);
    Efface_Labels();
    fill(rep);
    // Focus goes to the scroll bar, away from the button just hidden.
    hscroll1_->setFocus();
}

// Command1 shows half 2 and Command2 shows half 1.
void RepechageLadderWindow::Command1_Click()
{
    showHalf(2);
}

void RepechageLadderWindow::Command2_Click()
{
    showHalf(1);
}

// Refills only while gRafraichirRep is set; Label1_Click clears it while a result dialog is open.
void RepechageLadderWindow::Timer1_Timer()
{
    if (state_.bracket.gRafraichirRep)
        fill(state_.repechage.gBaseRep == 0 ? 1 : 2);
}

// Values of 30000 and more leave the frame where it was.
void RepechageLadderWindow::HScroll1_Change(int value)
{
    if (value < kScrollStop)
        frame1_->move(-2 * value / kTwipsPerPixel, kFrameTop);
}

// The tooltip is built from the record that Info_Label_Rep_Record gives for box i. After a failed
// read, the box keeps its previous tooltip.
void RepechageLadderWindow::Label1_MouseMove(int i)
{
    const int record = Info_Label_Rep_Record(i, state_);
    auto got = file_.read(record);
    if (got.ok())
        label1_[std::size_t(i)]->setToolTip(infoLabelRepText(got.value().record));
}

// Without gChrono but with gStatTechnique, the technique window opens and false says no box is to
// be updated. Without either, true leaves the result dialog to the caller. With gChrono, the team
// sheet or the scoreboard opens, and true has the caller show the fight record afterwards.
bool RepechageLadderWindow::openFight()
{
    if (!state_.settings.gChrono) {
        if (state_.settings.gStatTechnique) {
            fights_.techniqueWindow();
            return false;  // no box is updated after the technique window
        }
        return true;  // the result dialog, opened by the caller
    }
    if (state_.teamEncounters()) {
        // The team names are the first 15 characters of the padded fight names, trimmed.
        state_.fight.gEquipe1 = state_.fight.gNom1.left(15).trimmed();
        state_.fight.gEquipe2 = state_.fight.gNom2.left(15).trimmed();
        fights_.teamEncounter();
    } else {
        fights_.scoreboard();
    }
    return true;
}

void RepechageLadderWindow::Label1_Click(int i)
{
    // Box 15 and boxes that Position_Rep refuses return at once, without touching the fight state.
    if (i == kThirdPlaceBox || !Position_Rep(i, state_))
        return;
    RepechageState& rep = state_.repechage;
    FightEntry& fight = state_.fight;
    // Each later way out calls finish, which allows copying again, clears the repechage-fight flag
    // and clears the fight's rounds.
    const auto finish = [&] {
        rep.gCopieAutorisee = true;
        fight.gCombatRepechage = false;
        state_.clearFightRounds();
    };
    // Without the right to modify results, a click only resets the fight state.
    if (!state_.run.gModifAutorisee) {
        finish();
        return;
    }
    // A competitor alone in its fight advances as a bye: nothing opens on
    // nobody. The ladder is brought up to date first, so that an entry left
    // empty is empty for good.
    if (fill(state_.repechage.gBaseRep == 0 ? 1 : 2)) {
        const zone::Tables tables = zone::tablesInForce(state_.settings.gDoubleRep, state_.settings.gSimpleRep);
        // A returned name is shown in the target box and ends the click; no name means the fight
        // goes on as usual.
        auto bye = advanceRepechageBye(file_, rep.gRecSource, rep.gRecCible, tables, true);
        if (!bye.ok()) {
            tell(bye.error().message);
            finish();
            return;
        }
        if (bye.value()) {
            showName(rep.gLabelCible, *bye.value());
            finish();
            return;
        }
    }
    // The fight's two sides, read before anything is copied into its record:
    // a side nobody stands on yet opens nothing.
    const FightPair pair = fightPair(rep.gRecSource, rep.gRecCible);
    auto first = file_.read(pair.first);
    auto second = file_.read(pair.second);
    if (!first.ok() || !second.ok()) {
        // When both reads fail, the first one's error is told.
        tell((first.ok() ? second.error() : first.error()).message);
        finish();
        return;
    }
    if (const QString refusal =
            emptySideRefusal(state_, first.value().record.Nom, second.value().record.Nom);
        !refusal.isEmpty()) {
        tell(refusal);
        finish();
        return;
    }

    // The repechage result dialog is used only without the chrono and without technique
    // statistics; otherwise openFight's window takes the result.
    const bool dialog = !state_.settings.gChrono && !state_.settings.gStatTechnique;
    RepechageResultDialog result(state_, file_, this);
    if (dialog) {
        // The fight as read before the dialog is filled: what its result may
        // be written over (a change read after it refuses, never the reverse).
        auto asRead = readFightAsRead(file_, {pair.first, pair.second, rep.gRecCible});
        if (!asRead.ok()) {
            tell(asRead.error().message);
            finish();
            return;
        }
        // These are the texts for the dialog's boxes. gCopieAutorisee is then set before
        // Copie_Combattant, whose record the dialog keeps as before_ to tell whether a new winner
        // redecides the fight.
        auto texts = Affiche_Resultat_Tableau(file_, rep.gRecSource, rep.gRecCible);
        if (!texts.ok()) {
            tell(texts.error().message);
            finish();
            return;
        }
        rep.gCopieAutorisee = true;
        auto before = Copie_Combattant(file_, state_);
        if (!before.ok()) {
            tell(before.error().message);
            finish();
            return;
        }
        result.fill(texts.value(), before.value(), asRead.value());
    }
    // These are the fight variables the scoreboard, the team sheet and the technique window read:
    // both records, the fight record, names padded to 20 characters and codes to 3.
    fight.gRec1 = pair.first;
    fight.gRec2 = pair.second;
    fight.gRecCombat = rep.gRecCible;
    fight.gCombatRepechage = true;
    fight.gNom1 = first.value().record.Nom.leftJustified(20, QLatin1Char(' '));
    fight.gCode1 = first.value().record.Code.leftJustified(3, QLatin1Char(' '));
    fight.gNom2 = second.value().record.Nom.leftJustified(20, QLatin1Char(' '));
    fight.gCode2 = second.value().record.Code.leftJustified(3, QLatin1Char(' '));
    if (dialog)
        result.showOpponent(fight.gRec1 == rep.gRecSource ? second.value().record : first.value().record);

    // The flag is cleared before any window opens, so only this fight's dialog can set it, through
    // savedElsewhere.
    fight.laterFightsEmptied = false;
    const bool showBox = openFight();
    if (dialog) {
        // Timer refills are held off while the dialog is open, then follow gRafraichir again.
        state_.bracket.gRafraichirRep = false;
        platform::Dialogs::exec(result);
        state_.bracket.gRafraichirRep = state_.settings.gRafraichir;
    }
    if (fight.laterFightsEmptied) {
        // Later fights of the ladder were emptied: every box is read again.
        fight.laterFightsEmptied = false;
        fill(rep.gBaseRep == 0 ? 1 : 2);
    } else if (showBox) {
        // The fight record after the fight: the winner, or after Annuler
        // the record as it was before the click.
        auto now = file_.read(fight.gRecCombat);
        if (now.ok())
            showName(rep.gLabelCible, now.value().record.Nom);
    } else {
        // After the technique window no box changes; only the flag is cleared before finish.
        fight.gCombatRepechage = false;
    }
    finish();
}

// A press on a box is consumed here and never reaches the label. Mouse entry updates the tooltip
// and then goes on to QDialog's handling, like every event of other objects.
bool RepechageLadderWindow::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < kBoxes; ++i) {
        if (watched != label1_[std::size_t(i)])
            continue;
        if (event->type() == QEvent::MouseButtonPress) {
            Label1_Click(i);
            return true;
        }
        if (event->type() == QEvent::Enter)
            Label1_MouseMove(i);
        break;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tableau
