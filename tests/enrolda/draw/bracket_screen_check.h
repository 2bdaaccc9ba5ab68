#pragma once
// A bracket screen as the operator sees it on a laptop of 1366 x 768: shown
// at that size, whatever size the test platform gives its screen, and
// checked box by box.

#include "enrolda/draw/bracket_screen_slots.h"
#include "enrolda/draw/windows/bracket_board.h"
#include "platform/ui/window_placement.h"

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QTest>

#include <gtest/gtest.h>

namespace bracket_screen_check {

inline constexpr QSize kLaptop(1366, 768);

// Puts a window that fills the screen at the laptop's size.
inline void showAtLaptopSize(QWidget& window)
{
    window.setWindowState(Qt::WindowNoState);
    window.move(0, 0);
    window.resize(kLaptop - QSize(0, platform::kTitleBarHeight));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Whether every shown slot of `board` lies whole inside the board and apart
// from every other one, with its text whole in it.
inline ::testing::AssertionResult boxesWholeAndApart(enrolda::BracketBoard& board)
{
    if (!board.window()->rect().contains(QRect(board.mapTo(board.window(), QPoint(0, 0)), board.size())))
        return ::testing::AssertionFailure() << "the board leaves its window";
    QList<QRect> shown;
    for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k) {
        const QLabel* label = board.Label1(k);
        if (!label->isVisible())
            continue;
        const QRect box = label->geometry();
        if (!board.rect().contains(box))
            return ::testing::AssertionFailure() << "slot label " << k << " leaves the board";
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width()
            || label->fontMetrics().height() > label->contentsRect().height())
            return ::testing::AssertionFailure()
                   << "slot label " << k << " cuts its text \"" << label->text().toStdString() << "\" ("
                   << label->fontMetrics().horizontalAdvance(label->text()) << " x " << label->fontMetrics().height()
                   << " pixels in " << label->contentsRect().width() << " x " << label->contentsRect().height() << ")";
        for (int other = 0; other < shown.size(); ++other) {
            if (shown[other].intersects(box))
                return ::testing::AssertionFailure() << "slot label " << k << " stands over another";
        }
        shown.append(box);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bracket_screen_check
