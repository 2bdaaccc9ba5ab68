#include "tableau/repechage/windows/two_sheet_repechage_window.h"

#include "common/zone_repechage.h"
#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/vb_colour.h"
#include "tableau/repechage/two_sheet_repechage_bye.h"
#include "tableau/scoreboard/fight_sides.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tableau {

namespace {

namespace deux = common::Zone_Repechage::DeuxFeuilles;

constexpr int kTexteErreurFichierTwoSheetRepechageWindow = 1;
constexpr int kTexteFeuille1 = 2;
constexpr int kTexteFeuille2 = 3;
constexpr int kTexteTableauTwoSheetRepechageWindow = 4;
constexpr int kTexteTitreTwoSheetRepechageWindow = 5;

// Twips to pixels, a little larger than the screen's 15 twips a pixel so
// that the names fit whole in their boxes.
constexpr double kScale = 1.0 / 10.0;
int twipsToPx(int twips)
{
    return int(twips * kScale + 0.5);
}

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

}  // namespace

TwoSheetRepechageWindow::TwoSheetRepechageWindow(TableauState& state, common::DrawFile& file,
                                                 const RepechageFightWindows& fights, QWidget* parent)
    : QDialog(parent), state_(state), file_(file), fights_(fights)
{
    fights_.requireAll();
    setObjectName(QStringLiteral("REP2"));
    setWindowTitle(QStringLiteral("Repêchage"));
    setFixedSize(twipsToPx(kWindowWidth), twipsToPx(4620));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, fromVbColour(kTeal));
    setPalette(palette);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    QFont boxFont(QStringLiteral("Serif"));
    boxFont.setBold(true);
    boxFont.setPointSizeF(7.5);
    for (int i = 0; i < kRep2Boxes; ++i) {
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setFont(boxFont);
        box->setGeometry(twipsToPx(kBoxPlaces[i].left), twipsToPx(kBoxPlaces[i].top), twipsToPx(kBoxPlaces[i].width), twipsToPx(kBoxHeight));
        box->setCursor(Qt::ArrowCursor);
        box->installEventFilter(this);
        text1_[std::size_t(i)] = box;
    }
    const char* sheetCaptions[2] = {"Répéchage 1", "Répéchage 2"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QString::fromUtf8(sheetCaptions[i]), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        button->setGeometry(twipsToPx(7140), twipsToPx(210), twipsToPx(1485), twipsToPx(330));
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        command1_[std::size_t(i)] = button;
    }
    command2_ = new QPushButton(QStringLiteral("Tableau"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setGeometry(twipsToPx(7665), twipsToPx(1155), twipsToPx(1065), twipsToPx(330));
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
    auto name = Rep2WriteResult(file_, b + fight->target, closed->first, values, state_.run.gModifAutorisee);
    if (!name.ok()) {
        tell(name.error().message);
        return;
    }
    text1_[std::size_t(fight->targetBox)]->setText(name.value());
}

void TwoSheetRepechageWindow::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    for (const Line& line : kLines)
        painter.drawLine(twipsToPx(line.x1), twipsToPx(line.y1), twipsToPx(line.x2), twipsToPx(line.y2));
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
