/*
 * Builds the first bracket screen: a maximised white window with the board over its bands and four
 * buttons in one row. Each button only forwards: "Imprime" and "Vers Tabl. 2" emit signals, while
 * "Tirage" and "Fin" end exec() with kTirage or kFin once mayLeave agrees. setSlots loads a new
 * draw and rearms the showing, so the board presents its names on the next showEvent only.
 */
#include "enrolda/draw/windows/first_bracket_screen.h"

#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/window_placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace enrolda {

namespace {
constexpr char kFormeFirstBracketScreen[] = "FORM4";
constexpr int kTexteTitre = 400;
constexpr int kTexteImprimeFirstBracketScreen = 401;
constexpr int kTexteTirage = 402;
constexpr int kTexteFin = 403;
constexpr int kTexteVersTableau2 = 404;
}  // namespace

// CustomizeWindowHint with only WindowTitleHint keeps a title bar and turns off the default
// window-button hints.
FirstBracketScreen::FirstBracketScreen(EnroldaTexts& texts, platform::RandomSource& random, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), random_(random)
{
    setObjectName(QStringLiteral("FirstBracketScreen"));
    setWindowTitle(texts.text(kFormeFirstBracketScreen, kTexteTitre, QStringLiteral("Tableau de Compétition")));
    setWindowState(Qt::WindowMaximized);
    // Restored, the screen keeps its names as large as maximised.
    platform::sizeToScreen(*this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);

    // The board takes all spare height (stretch 1 in the layout below); the buttons keep their
    // natural size.
    board_ = new BracketBoard(BracketBoard::Background::Bands, this);
    board_->setObjectName(QStringLiteral("Tableau"));

    commande1_ = new QPushButton(texts.text(kFormeFirstBracketScreen, kTexteImprimeFirstBracketScreen, QStringLiteral("Imprime")), this);
    commande1_->setObjectName(QStringLiteral("Commande1_0"));
    commande2_ = new QPushButton(texts.text(kFormeFirstBracketScreen, kTexteTirage, QStringLiteral("Tirage")), this);
    commande2_->setObjectName(QStringLiteral("Commande2_1"));
    commande3_ = new QPushButton(texts.text(kFormeFirstBracketScreen, kTexteFin, QStringLiteral("Fin")), this);
    commande3_->setObjectName(QStringLiteral("Commande3"));
    // Looked up under its tag, as its twin on the second screen is, so that
    // the screen speaks one language.
    command1_ = new QPushButton(texts.text(kFormeFirstBracketScreen, kTexteVersTableau2, QStringLiteral("Vers Tabl. 2")), this);
    command1_->setObjectName(QStringLiteral("Command1"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {commande1_, commande2_, commande3_, command1_}) {
        // With autoDefault off, Enter does not press whichever button has focus.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // The stretch keeps the buttons packed to the left.
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(board_, 1);
    layout->addLayout(buttons);

    connect(commande1_, &QPushButton::clicked, this, &FirstBracketScreen::Commande1_Click);
    connect(commande2_, &QPushButton::clicked, this, &FirstBracketScreen::Commande2_Click);
    connect(commande3_, &QPushButton::clicked, this, &FirstBracketScreen::Commande3_Click);
    connect(command1_, &QPushButton::clicked, this, &FirstBracketScreen::Command1_Click);
}

void FirstBracketScreen::setSlots(const BracketScreenSlots& slots, bool offersSecondScreen)
{
    board_->setSlots(slots);
    command1_->setVisible(offersSecondScreen);
    // Rearmed so that the next showing presents this draw's names afresh.
    presented_ = false;
}

void FirstBracketScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Hidden and shown again, as when coming back from the second screen, the board is left as it
    // stands.
    if (presented_)
        return;
    presented_ = true;
    // Called on the first showing whether the animation is on or off; animation_ tells the board
    // which.
    board_->present(animation_, random_);
}

void FirstBracketScreen::Commande1_Click()
{
    Q_EMIT imprimeRequested();
}

void FirstBracketScreen::Commande2_Click()
{
    // kTirage is 2, a code outside Accepted and Rejected, so the caller can tell it apart.
    if (mayLeave())
        done(kTirage);
}

void FirstBracketScreen::Commande3_Click()
{
    if (mayLeave())
        done(kFin);
}

void FirstBracketScreen::Command1_Click()
{
    Q_EMIT secondScreenRequested();
}

void FirstBracketScreen::reject()
{
    // Escape and closing the window take the same leave check as "Fin", and the result is the same
    // kFin, which equals Rejected.
    Commande3_Click();
}

bool FirstBracketScreen::mayLeave()
{
    // With no check set, the window may always close.
    return !leaveCheck_ || leaveCheck_();
}

}  // namespace enrolda
