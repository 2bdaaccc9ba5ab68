#pragma once
// A bracket screen as the operator sees it on the registration laptop's
// screen of 1366 x 768 (the screen Enrolda's tests run on): maximised, as it
// opens, and restored; checked box by box on what the screen shows.

#include "enrolda/draw/bracket_screen_slots.h"
#include "enrolda/draw/windows/bracket_board.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace bracket_screen_check {

inline constexpr QSize kLaptop(1366, 768);
// The smallest name a reader at the secretariat's table reads at a glance.
inline constexpr int kReadablePixels = 12;
// Room between two boxes that shows them as two.
inline constexpr int kApartPixels = 3;

inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Whether the test runs on the laptop's screen, and `window` fills it (less
// what the window manager takes, and a second title bar's height that keeps
// a restored window's own on the screen): a check at any other size tells
// nothing of what the operator sees.
inline ::testing::AssertionResult fillsTheLaptop(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen || screen->geometry().size() != kLaptop)
        return ::testing::AssertionFailure() << "the test's screen is not " << kLaptop.width() << " x "
                                             << kLaptop.height();
    const QSize least = kLaptop - platform::frameBeforeShown() - QSize(0, platform::kTitleBarHeight);
    if (window.width() < least.width() || window.height() < least.height())
        return ::testing::AssertionFailure() << "the window is " << window.width() << " x " << window.height()
                                             << ", short of the laptop's screen";
    return ::testing::AssertionSuccess();
}

// Puts a shown bracket screen as the program opened it (maximised) and lets
// its names settle in their places.
inline void showMaximised(QWidget& window)
{
    window.showMaximized();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_TRUE(fillsTheLaptop(window));
}

// The same screen restored by the operator, or where no window manager
// maximises it: the size it opens at, which the window manager gives back
// on restoring (the test platform keeps a size of its own for that).
inline void showRestored(QWidget& window)
{
    const QRect normal = window.normalGeometry();
    window.setWindowState(Qt::WindowNoState);
    window.setGeometry(normal);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_TRUE(fillsTheLaptop(window));
}

// Whether the text of `label`, as the board draws it in `picture` (the
// board's own picture), stays clear of the label's right border: a name cut
// by its box, or running up to it, leaves ink in the column just inside the
// border, where an empty line of the box (its top, above the text) has none.
inline bool textClearOfBorder(const QImage& picture, const QLabel& label)
{
    const QRect box = label.geometry();
    const int x = box.right() - 1;
    const int clear = box.top() + 1;
    for (int y = box.top() + 1; y < box.bottom(); ++y) {
        if (picture.pixel(x, y) != picture.pixel(x, clear))
            return false;
    }
    return true;
}

// Whether every shown slot of `board` lies whole inside the board, apart from
// every other one, with its name whole in it and readable.
inline ::testing::AssertionResult boxesWholeAndApart(enrolda::BracketBoard& board)
{
    if (!board.window()->rect().contains(QRect(board.mapTo(board.window(), QPoint(0, 0)), board.size())))
        return ::testing::AssertionFailure() << "the board leaves its window";
    const QImage picture = board.grab().toImage();
    QList<QRect> shown;
    for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k) {
        const QLabel* label = board.Label1(k);
        if (!label->isVisible())
            continue;
        const QRect box = label->geometry();
        const std::string text = "slot label " + std::to_string(k) + " \"" + label->text().toStdString() + "\"";
        if (!board.rect().contains(box))
            return ::testing::AssertionFailure() << text << " leaves the board";
        if (label->fontMetrics().height() > label->contentsRect().height())
            return ::testing::AssertionFailure() << text << " is cut at its top and bottom";
        if (!textClearOfBorder(picture, *label))
            return ::testing::AssertionFailure() << text << " runs into its border, " << box.width() << " pixels wide";
        if (label->font().pixelSize() < kReadablePixels)
            return ::testing::AssertionFailure() << text << " shows in " << label->font().pixelSize()
                                                 << " pixels, below " << kReadablePixels;
        for (const QRect& other : shown) {
            if (other.adjusted(-kApartPixels, -kApartPixels, kApartPixels, kApartPixels).intersects(box))
                return ::testing::AssertionFailure()
                       << text << " stands over or against the box at " << other.x() << ", " << other.y();
        }
        shown.append(box);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bracket_screen_check
