#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

// What a window manager adds around a window before it is shown and the
// real frame is known: a title bar above (kTitleBarHeight), thin borders
// elsewhere.
constexpr int kBorder = 6;

// Window managers draw titles bold and larger than a program's text.
constexpr double kTitleFontScale = 1.25;

}  // namespace

QSize frameBeforeShown()
{
    return {2 * kBorder, kTitleBarHeight + kBorder};
}

int titleBarWidth(const QString& title)
{
    // The toolkit writes the program's name after the window's own title.
    QString shown = title;
    const QString program = QGuiApplication::applicationDisplayName();
    if (!program.isEmpty() && !shown.endsWith(program))
        shown += (shown.isEmpty() ? QString() : QStringLiteral(" \u2014 ")) + program;
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * kTitleFontScale);
    else
        font.setPixelSize(int(font.pixelSize() * kTitleFontScale));
    return QFontMetrics(font).horizontalAdvance(shown) + kTitleBarButtons;
}

void placeOnScreen(QWidget& window, const QWidget* over, bool shrink)
{
    // A window nobody sized takes its layout's size when shown: placed at
    // any other size, it would grow past the place it was given.
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    const int title = titleBarWidth(window.windowTitle());
    if (window.width() < title)
        window.resize(title, window.height());
    const QScreen* screen = over && over->screen() ? over->screen() : window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = frameBeforeShown();
    const QSize room = area.size() - frame;
    if (shrink && (window.width() > room.width() || window.height() > room.height()))
        window.resize(window.size().boundedTo(room));
    // A top-level window's position is its frame's.
    const QSize outer = window.size() + frame;
    const QPoint centre = over && over->isVisible() ? over->frameGeometry().center() : area.center();
    // A window its program moved where it belongs (the hold-down window
    // clear of the board's names and scores) stays there; the others open
    // centred.
    const QPoint wanted = window.testAttribute(Qt::WA_Moved)
                              ? window.pos()
                              : centre - QPoint(outer.width() / 2, outer.height() / 2);
    // A window larger than the screen keeps its top left corner on it.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - outer.height()));
    window.move(x, y);
}

void sizeToScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.resize(area.size() - frameBeforeShown() - QSize(0, kTitleBarHeight));
    window.move(area.left(), area.top() + kTitleBarHeight);
}

void placeModal(QWidget& window)
{
    const bool sized = window.testAttribute(Qt::WA_Resized);
    placeOnScreen(window, window.parentWidget() ? window.parentWidget()->window() : nullptr, !sized);
}

}  // namespace platform
