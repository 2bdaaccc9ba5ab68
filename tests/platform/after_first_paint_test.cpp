#include "platform/ui/after_first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the paint events a widget receives.
class PaintCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// A main window filled by its central widget, as the programs' are.
std::unique_ptr<QMainWindow> filledWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->setCentralWidget(new QLabel(QStringLiteral("Tapis 1")));
    return window;
}

TEST(AfterFirstPaint, RunsOnceAfterTheWindowFirstPaintsNeverBefore)
{
    auto window = filledWindow();
    PaintCount count;
    window->installEventFilter(&count);
    int runs = 0;
    int paintsBefore = 0;
    platform::afterFirstPaint(*window, [&] {
        ++runs;
        paintsBefore = count.paints;
    });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "not before the window shows";

    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 10000));
    EXPECT_GE(paintsBefore, 1);
    window->repaint();
    window->hide();
    window->show();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "later paints run nothing";
}

// A window destroyed before its first paint never runs its work, while a
// window started beside it and left to paint runs its own: the work waits for
// the paint and goes with a window that never had one.
TEST(AfterFirstPaint, AWindowClosedBeforeItPaintsRunsNothing)
{
    const struct {
        const char* name;
        bool shown;
    } cases[] = {
        {"never shown", false},
        {"shown, then closed before the event loop paints it", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int keptRuns = 0;
        int closedRuns = 0;
        auto kept = filledWindow();
        platform::afterFirstPaint(*kept, [&] { ++keptRuns; });
        kept->show();
        {
            auto closed = filledWindow();
            PaintCount paints;
            closed->installEventFilter(&paints);
            platform::afterFirstPaint(*closed, [&] { ++closedRuns; });
            if (c.shown)
                closed->show();
            closed->close();
            ASSERT_EQ(paints.paints, 0) << "the window painted before it was closed";
            closed->removeEventFilter(&paints);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return keptRuns > 0; }, 10000)) << "the window left open runs its work";
        QApplication::processEvents();
        EXPECT_EQ(keptRuns, 1);
        EXPECT_EQ(closedRuns, 0);
    }
}

}  // namespace
