#include "enrolda/windows/results_sheet.h"

#include "enrolda/logic/age_group_results.h"
#include "platform/print/painter_backend.h"

#include <QPaintEvent>
#include <QPalette>

#include <cmath>

namespace enrolda {

namespace {

// The window's ground, as the results window was drawn.
const QColor kGround(0xE0, 0xE0, 0xE0);
constexpr double kCentimetresPerInch = 2.54;
constexpr int kMargin = 8;  // pixels around the text

}  // namespace

ResultsSheet::ResultsSheet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultsSheet"));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kGround);
    setPalette(ground);
    setAutoFillBackground(true);
    setContent(QString(), {});
}

void ResultsSheet::setContent(const QString& title, const QList<common::ResultsPass>& passes)
{
    title_ = title;
    passes_ = passes;
    platform::PainterBackend measure(*this, QStringLiteral("window"));
    platform::PageCanvas canvas(measure);
    const QSizeF centimetres = AgeGroupResults::size(canvas, title_, passes_);
    extent_ = QSize(int(std::ceil(centimetres.width() * logicalDpiX() / kCentimetresPerInch)) + 2 * kMargin,
                    int(std::ceil(centimetres.height() * logicalDpiY() / kCentimetresPerInch)) + 2 * kMargin);
    updateGeometry();
    update();
}

void ResultsSheet::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    platform::PainterBackend backend(*this, QStringLiteral("window"));
    platform::PageCanvas canvas(backend);
    AgeGroupResults::draw(canvas, title_, passes_);
    // The drawing only shows what the files already hold: a failure leaves the area plain.
    (void)canvas.endDoc();
}

}  // namespace enrolda
