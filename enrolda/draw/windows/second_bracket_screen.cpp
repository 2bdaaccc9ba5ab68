#include "enrolda/draw/windows/second_bracket_screen.h"

#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/draw_sheets/bracket_sheet.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/window_placement.h"
#include "platform/print/page_canvas.h"
#include "platform/print/painter_backend.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace enrolda {

namespace {
constexpr char kFormeSecondBracketScreen[] = "FORM5";
constexpr int kTexteTitreSecondBracketScreen = 500;
constexpr int kTexteVersTableau1 = 501;

// Printable width of the sheet the lines are laid out for, in millimetres:
// the drawing is stretched from it over the screen's width.
constexpr double kPortraitSheetWidth = 200;
constexpr double kLandscapeSheetWidth = 287;
constexpr double kMillimetresPerMetre = 1000;
const QColor kLineColour(150, 150, 150);
}  // namespace

SecondBracketScreen::SecondBracketScreen(EnroldaTexts& texts, platform::RandomSource& random, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), random_(random)
{
    setObjectName(QStringLiteral("SecondBracketScreen"));
    setWindowTitle(texts.text(kFormeSecondBracketScreen, kTexteTitreSecondBracketScreen, QStringLiteral("Tableau de compétition")));
    setWindowState(Qt::WindowMaximized);
    // Restored, the screen keeps its names as large as maximised.
    platform::sizeToScreen(*this);

    board_ = new BracketBoard(BracketBoard::Background::Plain, this);
    board_->setObjectName(QStringLiteral("Tableau"));
    command1_ = new QPushButton(texts.text(kFormeSecondBracketScreen, kTexteVersTableau1, QStringLiteral("Vers Tabl. 1")), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(board_, 1);
    layout->addLayout(buttons);

    connect(command1_, &QPushButton::clicked, this, &SecondBracketScreen::Command1_Click);
}

void SecondBracketScreen::setSlots(const BracketScreenSlots& slots)
{
    board_->setSlots(slots);
    presented_ = false;
}

void SecondBracketScreen::setBracketLines(int competitors)
{
    competitors_ = competitors;
    drawLines();
}

void SecondBracketScreen::drawLines()
{
    const QSize size = board_->size();
    if (competitors_ <= 0 || size.isEmpty()) {
        board_->setDrawing({});
        return;
    }
    const BracketSheet::SizeClass sheet = BracketSheet::sizeClass(competitors_);
    const double sheetWidth = sheet.landscape() ? kLandscapeSheetWidth : kPortraitSheetWidth;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The image's resolution makes the sheet's width in millimetres its own.
    const int dotsPerMetre = qRound(size.width() / sheetWidth * kMillimetresPerMetre);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    {
        platform::PainterBackend backend(image, QStringLiteral("window"));
        platform::PageCanvas canvas(backend);
        canvas.setScaleMode(platform::ScaleMode::Millimetres);
        canvas.setScaleHeight(sheet.scaleHeight);
        // Behind the names, lighter than on paper, so that the names stay legible.
        canvas.setForeColor(kLineColour);
        BracketSheet::drawBracketLines(canvas, competitors_, canvas.scaleWidth());
        // The lines only decorate the screen: a failed drawing leaves it plain.
        (void)canvas.endDoc();
    }
    board_->setDrawing(image);
}

void SecondBracketScreen::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    drawLines();
    if (presented_)
        return;
    presented_ = true;
    board_->present(animation_, random_);
}

void SecondBracketScreen::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        drawLines();
}

void SecondBracketScreen::Command1_Click()
{
    accept();
}

}  // namespace enrolda
