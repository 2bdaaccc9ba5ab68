/*
 * Builds the hold-down dialog from twip places converted to pixels, then mirrors the board's
 * hold-down and passes keys to it. The constructor lays out four gauges and two buttons, widens
 * the buttons to fit their captions and grows the window to hold them. Each board change calls
 * refresh, and the end of the hold-down closes the dialog as accepted. Keys arrive in two ways:
 * through an event filter on every gauge and button, and through keyPressEvent. Both send any key
 * with a nonzero board code unless Alt alone is held, and both swallow Escape.
 */
#include "tableau/scoreboard/windows/hold_down_window.h"

#include "tableau/frame/windows/vb_colour.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"

#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>

namespace tableau {

namespace {

struct GaugePlace {
    int left, top, width, height;
};

// Each gauge starts 15 twips before the previous one ends, so neighbouring borders overlap.
constexpr GaugePlace kGauges[] = {{240, 150, 1095, 990}, {1320, 150, 1695, 990}, {3000, 150, 1095, 990},
                             {4080, 150, 1095, 990}};
constexpr GaugePlace kCommand1{240, 1200, 720, 240};
constexpr GaugePlace kCommand2{4440, 1200, 705, 255};  // ends where the last gauge ends
constexpr int kWidthHoldDownWindow = 5340;
constexpr int kHeightHoldDownWindow = 1485;
// Fills: three greens, darker to the right, then red.
constexpr unsigned kFills[] = {0x00C000, 0x008000, 0x004000, 0x0000FF};

}  // namespace

HoldDownWindow::HoldDownWindow(Scoreboard& board, double twipsPerPixel, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Tool), board_(board)
{
    setObjectName(QStringLiteral("HoldDownWindow"));
    // Converts twips to pixels, rounded and never below one pixel. At 15 twips per pixel, 5340
    // gives 356.
    auto px = [twipsPerPixel](int twips) { return std::max(1, qRound(twips / twipsPerPixel)); };
    // Sized to hold its controls whatever the unit, never smaller than its layout.
    resize(px(kWidthHoldDownWindow), px(kHeightHoldDownWindow));
    setAutoFillBackground(true);
    for (int i = 0; i < 4; ++i) {
        auto* gauge = new QProgressBar(this);
        gauge->setObjectName(QStringLiteral("Gauge1(%1)").arg(i));
        gauge->setTextVisible(false);
        gauge->setGeometry(px(kGauges[i].left), px(kGauges[i].top), px(kGauges[i].width), px(kGauges[i].height));
        // Gauge i takes fill i, converted with fromVbColour.
        gauge->setStyleSheet(QStringLiteral("QProgressBar { background: white; border: 1px solid gray; }"
                                            "QProgressBar::chunk { background: %1; }")
                                 .arg(fromVbColour(kFills[i]).name()));
        // A gauge can hold the keyboard focus, so its filter sees the keys when no button has
        // focus.
        gauge->setFocusPolicy(Qt::StrongFocus);
        gauge->installEventFilter(this);
        gauges_[std::size_t(i)] = gauge;
    }
    command1_ = new QPushButton(QStringLiteral("Y&oshi"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command2_ = new QPushButton(QStringLiteral("&Toketa"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    // The buttons as large as their captions need, the first on the left,
    // the second ending where the gauges end; the window grows to hold them.
    const QSize button = command1_->sizeHint().expandedTo(command2_->sizeHint());
    const int buttonTop = px(kCommand1.top);
    const QSize first = QSize(px(kCommand1.width), px(kCommand1.height)).expandedTo(button);
    const QSize second = QSize(px(kCommand2.width), px(kCommand2.height)).expandedTo(button);
    // The right edge of the last gauge, in pixels; the second button is placed to end here.
    const int right = px(kGauges[3].left) + px(kGauges[3].width);
    command1_->setGeometry(QRect(QPoint(px(kCommand1.left), buttonTop), first));
    command2_->setGeometry(QRect(QPoint(right - second.width(), buttonTop), second));
    // The height grows only when the buttons reach past it, keeping a bottom margin equal to the
    // gauges' 150-twip top margin.
    resize(width(), std::max(height(), buttonTop + std::max(first.height(), second.height()) + px(kGauges[0].top)));
    for (QPushButton* b : {command1_, command2_}) {
        // A button that is not auto-default does not become the dialog's default button when it
        // takes the focus.
        b->setAutoDefault(false);
        b->installEventFilter(this);
    }
    connect(command1_, &QPushButton::clicked, this, [this] {
        board_.holdDownSonoYoshi();
        gauges_[0]->setFocus();
    });
    connect(command2_, &QPushButton::clicked, this, [this] { board_.holdDownToketa(); });
    connect(&board_, &Scoreboard::changed, this, &HoldDownWindow::refresh);
    // The end of the hold-down closes the dialog as Accepted, whatever control has the focus.
    connect(&board_, &Scoreboard::holdDownEnded, this, [this] { done(QDialog::Accepted); });
    refresh();
    gauges_[0]->setFocus();
}

void HoldDownWindow::refresh()
{
    const HoldDown* holdDown = board_.holdDown();
    // With no hold-down running, the window keeps what it last showed.
    if (holdDown == nullptr)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, fromVbColour(board_.holdDownBackground()));
    setPalette(p);
    setWindowTitle(board_.holdDownCaption());
    for (int i = 0; i < 4; ++i) {
        const HoldDown::Gauge& g = holdDown->gauges()[std::size_t(i)];
        gauges_[std::size_t(i)]->setRange(g.minimum, g.maximum);
        gauges_[std::size_t(i)]->setValue(g.value);
    }
    // Only the first button's caption follows the board; the second keeps "&Toketa".
    command1_->setText(board_.holdDownButtonCaption());
}

bool HoldDownWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = boardKeyCode(*key);
        // Alt with S, O or T reaches the buttons by their access keys.
        const bool accessKey = key->modifiers() == Qt::AltModifier;
        // A board key is handed to the board and consumed. With Alt alone held, the key goes on,
        // so the buttons' access keys still work.
        if (code != 0 && !accessKey) {
            board_.holdDownKey(code, boardModifiers(*key));
            return true;
        }
        // Escape is consumed, so QDialog's own Escape handling never rejects the dialog; it closes
        // only when the hold-down ends.
        if (key->key() == Qt::Key_Escape)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HoldDownWindow::keyPressEvent(QKeyEvent* event)
{
    // Handles keys the dialog receives itself, when no filtered child has them, by the same rule
    // as the filter.
    if (const int code = boardKeyCode(*event); code != 0 && event->modifiers() != Qt::AltModifier) {
        board_.holdDownKey(code, boardModifiers(*event));
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

}  // namespace tableau
