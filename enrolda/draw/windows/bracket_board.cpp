#include "enrolda/draw/windows/bracket_board.h"

#include "platform/random_source.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace enrolda {

namespace {

// Design layout in twips.
constexpr int kColumnLeft[BracketScreenSlots::kColumns] = {120, 2400, 4920, 7200};
constexpr int kFirstTop = 120;
constexpr int kRowPitch = 360;
constexpr int kLabelWidth = 2265;
constexpr int kLabelHeight = 285;
constexpr int kFontTwips = 240;  // Arial 12
constexpr int kMinFontPixels = 6;
constexpr int kBorder = 1;  // the labels' border, in pixels
// Between a name and its box's border, on either side, in pixels: a name
// touching its border reads as cut.
constexpr int kPadding = 4;
// Between the boxes of neighbouring columns, in pixels. The design leaves
// only 15 twips there, a pixel or two on a screen: two borders side by side
// read as one long box holding two names.
constexpr int kColumnGap = 6;
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

// The bands behind the columns of the first screen, in millimetres.
struct Band {
    QColor colour;
    double x, y, width, height;
};
const Band kBands[] = {
    {QColor(0, 192, 0), 1, 1.5, 45, 105},
    {QColor(0, 255, 0), 42, 1.5, 50, 105},
    {QColor(128, 255, 128), 86, 1.5, 50, 105},
    {QColor(192, 255, 192), 127, 1.5, 50, 105},
};

// Each slide (down the left edge, then across) takes this many ticks.
constexpr int kStepsPerSlide = 4;
constexpr int kTickMs = 15;

// Over the bands the labels let their colour through; over the bracket's
// lines they hide them, so that no line crosses a name.
const QString kStyle = QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid black; }");

}  // namespace

BracketBoard::BracketBoard(Background background, QWidget* parent) : QWidget(parent), background_(background)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    if (background_ == Background::Bands)
        colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setMinimumSize(kDesignWidth / 15, kDesignHeight / 15);
    for (int k = 0; k < BracketScreenSlots::kLabels; ++k) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label1_%1").arg(k));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Left to itself a bordered label indents its text by half an "x",
        // which the fit below would not know of.
        label->setIndent(kPadding);
        label->hide();
        labels_[k] = label;
    }
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &BracketBoard::step);
    setSlots(slots_);
}

void BracketBoard::setSlots(const BracketScreenSlots& slots)
{
    timer_.stop();
    slots_ = slots;
    for (int k = 0; k < BracketScreenSlots::kLabels; ++k) {
        const BracketScreenSlots::Slot& slot = slots_.label(k);
        labels_[k]->setText(slot.text);
        labels_[k]->setStyleSheet(kStyle.arg(slot.seeded ? QStringLiteral("#ff0000") : QStringLiteral("#000000"),
                                             background_ == Background::Bands ? QStringLiteral("transparent")
                                                                               : palette().color(QPalette::Window).name()));
        labels_[k]->hide();
        placed_[k] = false;
    }
    layoutLabels();
}

void BracketBoard::setDrawing(const QImage& drawing)
{
    drawing_ = drawing;
    update();
}

QRect BracketBoard::designRect(int k) const
{
    const double sx = width() / double(kDesignWidth);
    const double sy = height() / double(kDesignHeight);
    const int column = k / BracketScreenSlots::kRows;
    const int row = k % BracketScreenSlots::kRows;
    // A box ends a gap short of where the next column starts, measured on
    // the narrowest step between columns, so that every box keeps one width.
    int room = kDesignWidth;
    for (int c = 1; c < BracketScreenSlots::kColumns; ++c)
        room = std::min(room, kColumnLeft[c] - kColumnLeft[c - 1]);
    const QRect box = QRectF(kColumnLeft[column] * sx, (kFirstTop + row * kRowPitch) * sy, kLabelWidth * sx,
                             kLabelHeight * sy)
                          .toRect();
    const int right = int(std::floor((kColumnLeft[column] + room) * sx)) - kColumnGap;
    return box.right() < right ? box : QRect(box.topLeft(), QPoint(right, box.bottom()));
}

void BracketBoard::layoutLabels()
{
    const double scale = std::min(width() / double(kDesignWidth), height() / double(kDesignHeight));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The design's size, or less where this machine's font is taller or
    // wider than the box it was drawn for: a slot is never cut. The boxes of
    // one size in the design come a pixel apart on the screen, as their
    // places round: the narrowest and lowest of them is the measure, or a
    // long name drawn into another column would run past its box.
    QSize box = designRect(0).size();
    for (int k = 1; k < BracketScreenSlots::kLabels; ++k)
        box = box.boundedTo(designRect(k).size());
    box -= QSize(2 * (kBorder + kPadding), 2 * kBorder);
    int widest = 0;
    for (int pixels = std::max(kMinFontPixels, int(kFontTwips * scale)); pixels >= kMinFontPixels; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        widest = 0;
        for (const QLabel* label : labels_)
            widest = std::max(widest, metrics.horizontalAdvance(label->text()));
        if (metrics.lineSpacing() <= box.height() && widest <= box.width())
            break;
    }
    for (int k = 0; k < BracketScreenSlots::kLabels; ++k) {
        labels_[k]->setFont(font);
        labels_[k]->resize(designRect(k).size());
        if (placed_[k])
            labels_[k]->move(designRect(k).topLeft());
    }
}

void BracketBoard::present(bool animate, platform::RandomSource& random)
{
    timer_.stop();
    for (int k = 0; k < BracketScreenSlots::kLabels; ++k) {
        placed_[k] = false;
        labels_[k]->hide();
    }
    // Label 0 first, then the others in a random order.
    order_.clear();
    for (int k = 1; k < BracketScreenSlots::kLabels; ++k)
        order_.append(k);
    platform::shuffle(order_.begin(), order_.end(), random);
    order_.prepend(0);
    current_ = 0;
    frame_ = 0;
    if (animate)
        timer_.start();
    else
        finishAnimation();
}

void BracketBoard::finishAnimation()
{
    timer_.stop();
    for (int k = 0; k < BracketScreenSlots::kLabels; ++k) {
        placed_[k] = true;
        labels_[k]->move(designRect(k).topLeft());
        labels_[k]->setVisible(slots_.label(k).filled());
    }
    current_ = int(order_.size());
}

void BracketBoard::step()
{
    // Empty slots still take their turn but show nothing: skip them at once.
    while (current_ < order_.size() && !slots_.label(order_.at(current_)).filled()) {
        placed_[order_.at(current_)] = true;
        ++current_;
    }
    if (current_ >= order_.size()) {
        timer_.stop();
        return;
    }
    const int k = order_.at(current_);
    QLabel* label = labels_[k];
    const QPoint target = designRect(k).topLeft();
    ++frame_;
    if (frame_ <= kStepsPerSlide) {
        label->move(0, target.y() * frame_ / kStepsPerSlide);
    } else {
        label->move(target.x() * (frame_ - kStepsPerSlide) / kStepsPerSlide, target.y());
    }
    label->show();
    label->raise();
    if (frame_ >= 2 * kStepsPerSlide) {
        placed_[k] = true;
        frame_ = 0;
        ++current_;
    }
}

void BracketBoard::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!drawing_.isNull())
        painter.drawImage(rect(), drawing_);
    if (background_ != Background::Bands)
        return;
    const double sx = width() / double(kDesignWidth) * kTwipsPerMillimetre;
    const double sy = height() / double(kDesignHeight) * kTwipsPerMillimetre;
    for (const Band& band : kBands)
        painter.fillRect(QRectF(band.x * sx, band.y * sy, band.width * sx, band.height * sy), band.colour);
}

void BracketBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void BracketBoard::hideEvent(QHideEvent* event)
{
    // A closed screen stops its moves; shown again, its names are in place.
    if (timer_.isActive())
        finishAnimation();
    QWidget::hideEvent(event);
}

}  // namespace enrolda
