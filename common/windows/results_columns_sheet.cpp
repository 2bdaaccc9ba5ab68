#include "common/windows/results_columns_sheet.h"

#include "common/print/results_columns.h"
#include "platform/print/painter_backend.h"

#include <QPaintEvent>
#include <QPalette>

#include <cmath>

namespace common {

namespace {

// The window's ground, as the results windows were drawn.
const QColor kGround(0xE0, 0xE0, 0xE0);
constexpr double kCentimetresPerInch = 2.54;
constexpr int kMargin = 8;  // pixels around the text

}  // namespace

ResultsColumnsSheet::ResultsColumnsSheet(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ResultsSheet"));
    QPalette ground = palette();
    ground.setColor(QPalette::Window, kGround);
    setPalette(ground);
    setAutoFillBackground(true);
    setColumns(QString(), {});
}

void ResultsColumnsSheet::setColumns(const QString& title, const QList<QStringList>& columns)
{
    title_ = title;
    columns_ = columns;
    platform::PainterBackend measure(*this, QStringLiteral("window"));
    platform::PageCanvas canvas(measure);
    const QSizeF centimetres = ResultsColumns::size(canvas, title_, columns_);
    extent_ = QSize(int(std::ceil(centimetres.width() * logicalDpiX() / kCentimetresPerInch)) + 2 * kMargin,
                    int(std::ceil(centimetres.height() * logicalDpiY() / kCentimetresPerInch)) + 2 * kMargin);
    updateGeometry();
    update();
}

void ResultsColumnsSheet::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    platform::PainterBackend backend(*this, QStringLiteral("window"));
    platform::PageCanvas canvas(backend);
    ResultsColumns::draw(canvas, title_, columns_);
    // The drawing only shows what the files already hold: a failure leaves the area plain.
    (void)canvas.endDoc();
}

}  // namespace common
