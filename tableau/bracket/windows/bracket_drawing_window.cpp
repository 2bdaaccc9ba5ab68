/*
 * Renders the open class's bracket into an off-screen image that paintEvent simply copies onto the
 * window. Form_DblClick rebuilds the image at the window's current size, and both a resize and a
 * double-click call it. texts fetches the header words from the Form8 texts, keeping each default
 * when no text is found.
 */
#include "tableau/bracket/windows/bracket_drawing_window.h"

#include "platform/print/painter_backend.h"
#include "tableau/bracket/bracket_drawing.h"
#include "tableau/frame/tableau_texts.h"

#include <QPainter>

namespace tableau {

namespace {

const QColor kFond(255, 255, 128);
constexpr char kFormeDessin[] = "Form8";
constexpr int kTexteCategorieDessin = 800;
constexpr int kTexteKgDessin = 801;
constexpr int kTexteTapisDessin = 802;

}  // namespace

BracketDrawingWindow::BracketDrawingWindow(const TableauState& state, const common::DrawFile& file,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), file_(file)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(state_.classe.shownWeight());
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

BracketDrawingTexts BracketDrawingWindow::texts(const TableauState& state)
{
    TableauTexts texts(state);
    BracketDrawingTexts words;
    // Each word passes its own default, so a missing text keeps the BracketDrawingTexts value.
    words.categorie = texts.text(kFormeDessin, kTexteCategorieDessin, words.categorie);
    words.kg = texts.text(kFormeDessin, kTexteKgDessin, words.kg);
    words.tapis = texts.text(kFormeDessin, kTexteTapisDessin, words.tapis);
    return words;
}

void BracketDrawingWindow::Form_DblClick()
{
    // The size is at least 1x1, so the image is valid even before the window has a size.
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(kFond);
    {
        // The braces end the backend and canvas before update() asks for a repaint.
        platform::PainterBackend backend(picture_, QStringLiteral("window"));
        platform::PageCanvas canvas(backend);
        canvas.setBackColor(kFond);
        // A failed read leaves the part drawn so far: the window is read-only.
        (void)drawBracket(canvas, file_, state_.classe.gNbCombattants, state_.classe.shownWeight(), texts(state_));
        (void)canvas.endDoc();
    }
    update();
}

void BracketDrawingWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void BracketDrawingWindow::resizeEvent(QResizeEvent*)
{
    // The image matches the window's size only while it is redrawn on each resize.
    Form_DblClick();
}

void BracketDrawingWindow::mouseDoubleClickEvent(QMouseEvent*)
{
    Form_DblClick();
}

}  // namespace tableau
