#include "tableau/repechage/windows/two_sheet_repechage_window.h"

#include "common/arbre_tableau.h"
#include "common/zone_repechage.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window_placement.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/vb_colour.h"
#include "tableau/repechage/two_sheet_repechage_bye.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tableau {

namespace {

namespace deux = common::Zone_Repechage::DeuxFeuilles;

constexpr int kTexteErreurFichierTwoSheetRepechageWindow = 1;
constexpr int kTexteFeuille1 = 2;
constexpr int kTexteFeuille2 = 3;
constexpr int kTexteTableauTwoSheetRepechageWindow = 4;
constexpr int kTexteTitreTwoSheetRepechageWindow = 5;

// Twips to pixels at the least: a little larger than the screen's 15 twips
// a pixel. The picture grows from there until the class's longest name
// stands whole in the narrowest box (see scaleFor).
constexpr double kLeastScale = 1.0 / 10.0;
constexpr double kBoxPoints = 7.5;
constexpr double kLeastBoxPoints = 6;

struct BoxPlace {
    int left;
    int top;
    int width;
};
constexpr BoxPlace kBoxPlaces[kRep2Boxes] = {
    {105, 735, 1275},  {0, 1365, 1275},    {1470, 1680, 1065}, {2625, 1995, 1170}, {3990, 2310, 1065},
    {0, 2310, 1275},   {0, 2940, 1275},    {1470, 3255, 1065}, {2730, 3570, 1065}, {3990, 3885, 1065},
    {1470, 1050, 1275}, {2730, 1365, 1275}, {3990, 1680, 1275}, {5250, 1995, 1275}, {1470, 2625, 1275},
    {2730, 2940, 1275}, {3990, 3255, 1275}, {5250, 3570, 1065}, {6510, 2625, 1275}, {6405, 4095, 1170},
    {7770, 3255, 1275},
};
constexpr int kBoxHeight = 285;
constexpr int kWindowHeight = 4620;
// The bronze winner's box reaches past the ladder's last line: the window
// holds it whole, with the margin the boxes keep on the left.
constexpr int kWindowWidth = kBoxPlaces[kRep2Boxes - 1].left + kBoxPlaces[kRep2Boxes - 1].width + 105;

// The ladder's 31 lines: per fight the two horizontals and the vertical
// (x1, y1, x2, y2), and the bronze winner's last line.
struct Line {
    int x1, y1, x2, y2;
};
constexpr Line kLines[31] = {
    {105, 1050, 1365, 1050},  {105, 1680, 1365, 1680},  {1365, 1050, 1365, 1680},  {1365, 1365, 2625, 1365},
    {1365, 1995, 2625, 1995}, {2625, 1365, 2625, 1995}, {2625, 1680, 3885, 1680},  {2625, 2310, 3885, 2310},
    {3885, 1680, 3885, 2310}, {3885, 1995, 5145, 1995}, {3885, 2625, 5145, 2625},  {5145, 1995, 5145, 2625},
    {105, 2625, 1365, 2625},  {105, 3255, 1365, 3255},  {1365, 2625, 1365, 3255},  {1365, 2940, 2625, 2940},
    {1365, 3570, 2625, 3570}, {2625, 2940, 2625, 3570}, {2625, 3255, 3885, 3255},  {2625, 3885, 3885, 3885},
    {3885, 3255, 3885, 3885}, {3885, 3570, 5145, 3570}, {3885, 4200, 5145, 4200},  {5145, 3570, 5145, 4200},
    {5145, 2310, 6405, 2310}, {5145, 3885, 6405, 3885}, {6405, 2310, 6405, 3885},  {6405, 2940, 7665, 2940},
    {6405, 4410, 7665, 4410}, {7665, 2940, 7665, 4410}, {7665, 3570, 8925, 3570},
};

constexpr unsigned kTeal = 0x808000;
constexpr int kBronzeWinnerBox = 20;
// Room a box keeps around its name.
constexpr int kNameMargin = 4;

// The names the class's first rounds hold, on both sheets: every name the
// repechage can show.
QStringList classNames(const common::DrawFile& file)
{
    QStringList names;
    for (const int base : {0, common::Arbre_Tableau::kSecondSheetBase}) {
        for (int slot = 1; slot < 128; slot += 2) {
            auto got = file.read(base + slot);
            if (got.ok() && !got.value().record.Nom.trimmed().isEmpty())
                names << got.value().record.Nom.trimmed();
        }
    }
    return names;
}

}  // namespace

TwoSheetRepechageWindow::TwoSheetRepechageWindow(TableauState& state, common::DrawFile& file,
                                                 const RepechageFightWindows& fights, QWidget* parent)
    : QDialog(parent), state_(state), file_(file), fights_(fights)
{
    fights_.requireAll();
    setObjectName(QStringLiteral("REP2"));
    setWindowTitle(QStringLiteral("Repêchage"));
    QFont boxFont(QStringLiteral("Serif"));
    boxFont.setBold(true);
    boxFont.setPointSizeF(kBoxPoints);
    fitToNames(boxFont, classNames(file_), parent);
    setFixedSize(px(kWindowWidth), px(kWindowHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fromVbColour(kTeal));
    setPalette(palette);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    for (int i = 0; i < kRep2Boxes; ++i) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setFont(boxFont);
        box->setGeometry(px(kBoxPlaces[i].left), px(kBoxPlaces[i].top), px(kBoxPlaces[i].width), px(kBoxHeight));
        box->setCursor(Qt::ArrowCursor);
        box->installEventFilter(this);
        text1_[std::size_t(i)] = box;
    }
    const char* sheetCaptions[2] = {"Répéchage 1", "Répéchage 2"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(sheetCaptions[i]), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        button->setGeometry(px(7140), px(210), px(1485), px(330));
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        command1_[std::size_t(i)] = button;
    }
    command2_ = new QPushButton(QStringLiteral("Tableau"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(px(7665), px(1155), px(1065), px(330));
    connect(command2_, &QPushButton::clicked, this, &QDialog::accept);
    TableauTexts texts(state_);
    command1_[0]->setText(texts.text(kForme, kTexteFeuille1, command1_[0]->text()));
    command1_[1]->setText(texts.text(kForme, kTexteFeuille2, command1_[1]->text()));
    command2_->setText(texts.text(kForme, kTexteTableauTwoSheetRepechageWindow, command2_->text()));
    setWindowTitle(texts.text(kForme, kTexteTitreTwoSheetRepechageWindow, windowTitle()));
    // The window opens on sheet 1: only the button to sheet 2 shows.
    command1_[0]->hide();
    command1_[1]->show();
    if (parent)
        move(parent->geometry().center() - rect().center());
}

int TwoSheetRepechageWindow::px(int twips) const
{
    return int(twips * scale_ + 0.5);
}

void TwoSheetRepechageWindow::fitToNames(QFont& boxFont, const QStringList& names, const QWidget* over)
{
    // The narrowest box holds the longest name whole: the picture grows to
    // that, as far as the screen lets it; past that the names' font gives way.
    int narrowest = kBoxPlaces[0].width;
    for (const BoxPlace& place : kBoxPlaces)
        narrowest = std::min(narrowest, place.width);
    const auto needed = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& name : names)
            widest = std::max(widest, metrics.horizontalAdvance(name));
        return widest + kNameMargin;
    };
    const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableSize() - platform::frameBeforeShown() : QSize(kWindowWidth, kWindowHeight);
    const double largest = std::max(kLeastScale, std::min(double(room.width()) / kWindowWidth,
                                                           double(room.height()) / kWindowHeight));
    scale_ = std::clamp(double(needed(boxFont)) / narrowest, kLeastScale, largest);
    while (boxFont.pointSizeF() > kLeastBoxPoints && needed(boxFont) > px(narrowest))
        boxFont.setPointSizeF(boxFont.pointSizeF() - 0.5);
}

void TwoSheetRepechageWindow::tell(const QString& text)
{
    platform::Dialogs::message(this, text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

void TwoSheetRepechageWindow::Affiche_Rep2()
{
    auto filled = tableau::Affiche_Rep2(file_, state_);
    if (!filled.ok()) {
        TableauTexts texts(state_);
        tell(texts.text(kForme, kTexteErreurFichierTwoSheetRepechageWindow, QStringLiteral("Repêchage non mis à jour : "))
             + filled.error().message);
        return;
    }
    for (int i = 0; i < kRep2Boxes; ++i)
        text1_[std::size_t(i)]->setText(filled.value().boxes[std::size_t(i)]);
}

void TwoSheetRepechageWindow::Command1_Click(int index)
{
    state_.repechage.gFeuilleRep2 = index == 1 ? 2 : 1;
    command1_[std::size_t(index)]->hide();
    command1_[std::size_t(1 - index)]->show();
    Affiche_Rep2();
}

void TwoSheetRepechageWindow::Text1_Click(int box)
{
    const std::optional<Rep2Fight> fight = rep2Fight(box);
    if (!fight)
        return;
    const int sheet = state_.repechage.gFeuilleRep2 == 2 ? 2 : 1;
    const int b = deux::kSheetOffset[sheet - 1];
    // The fight as read at the click: what its result may be written over.
    auto asRead = readFightAsRead(file_, {b + fight->source, b + fight->opponent, b + fight->target});
    if (!asRead.ok()) {
        tell(asRead.error().message);
        return;
    }
    auto source = file_.read(b + fight->source);
    auto opponent = file_.read(b + fight->opponent);
    auto target = file_.read(b + fight->target);
    if (!source.ok() || !opponent.ok() || !target.ok()) {
        tell((!source.ok() ? source.error() : !opponent.ok() ? opponent.error() : target.error()).message);
        return;
    }
    // A competitor alone for good advances as a bye; a side nobody stands
    // on yet opens nothing.
    if (!bothSidesNamed(source.value().record.Nom, opponent.value().record.Nom)) {
        auto bye = advanceRep2Bye(file_, sheet, fight->source, fight->opponent, fight->target,
                                  state_.run.gModifAutorisee);
        if (!bye.ok()) {
            tell(bye.error().message);
            return;
        }
        if (bye.value()) {
            text1_[std::size_t(fight->targetBox)]->setText(*bye.value());
            return;
        }
        tell(emptySideRefusal(state_, source.value().record.Nom, opponent.value().record.Nom));
        return;
    }
    const common::Enreg_Tirage& s = source.value().record;
    const common::Enreg_Tirage& t = target.value().record;
    state_.fight.gGradeResultat = s.Grade;
    // The name as the box shows it, the rest of the identity from the record.
    const ResultDialogValues shown{text1_[std::size_t(box)]->text(), s.Club, s.Ligue, s.Code, s.Grade,
                                   t.Score1, t.Score2, t.Texte};
    state_.fight.gResultatHorsFeuille = 1;
    const auto closed = fights_.bracketResultDialog(shown, opponent.value().record);
    state_.fight.gResultatHorsFeuille = 0;
    if (!closed)
        return;
    ResultDialogValues values = closed->second;
    values.grade = state_.fight.gGradeResultat;
    // Another PC saved the fight while the dialog was open: nothing to ask.
    if (state_.run.gModifAutorisee && closed->first != ResultDialogButton::Annuler) {
        auto still = stillAsRead(file_, asRead.value());
        if (!still.ok()) {
            tell(still.error().message);
            return;
        }
        if (!still.value()) {
            savedElsewhere();
            return;
        }
    }
    // Another winner for a fight whose winner went on: the later fights are
    // named and emptied only on a yes; on no nothing is written.
    std::optional<LaterFights> correction;
    const common::Enreg_Tirage next = rep2Result(t, closed->first, values);
    if (state_.run.gModifAutorisee && closed->first != ResultDialogButton::Annuler && redecides(t, next)) {
        auto later = readLaterFights(file_, classFights(classSystemOf(state_)), b + fight->target);
        if (!later.ok()) {
            tell(later.error().message);
            return;
        }
        if (!later.value().toEmpty.empty())
            correction = std::move(later).value();
        if (correction && correction->anyFought()
            && platform::Dialogs::message(this, correctionQuestion(state_, *correction, t, next),
                                          platform::MessageButtons::YesNo, platform::MessageIcon::Question)
                   != platform::MessageAnswer::Yes)
            return;
    }
    auto name = Rep2WriteResult(file_, b + fight->target, closed->first, values, state_.run.gModifAutorisee,
                                correction ? &*correction : nullptr, &asRead.value());
    if (!name.ok()) {
        tell(name.error().message);
        return;
    }
    if (name.value().refused == CorrectionWrite::SavedElsewhere) {
        savedElsewhere();
        return;
    }
    if (name.value().refused == CorrectionWrite::ChangedSince) {
        tell(correctionChangedSince(state_));
        return;
    }
    if (correction) {
        // Later fights of the repechage were emptied: every box is read again.
        Affiche_Rep2();
        return;
    }
    text1_[std::size_t(fight->targetBox)]->setText(name.value().name);
}

void TwoSheetRepechageWindow::savedElsewhere()
{
    tell(fightSavedElsewhere(state_));
    // The sheet as it now stands, the other PC's result in its box.
    Affiche_Rep2();
}

void TwoSheetRepechageWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const Line& line : kLines)
        painter.drawLine(px(line.x1), px(line.y1), px(line.x2), px(line.y2));
}

bool TwoSheetRepechageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kRep2Boxes; ++i) {
            if (watched == text1_[std::size_t(i)] && i != kBronzeWinnerBox) {
                Text1_Click(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tableau
