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

TEST(AfterFirstPaint, AWindowClosedBeforeItPaintsRunsNothing)
{
    int runs = 0;
    {
        auto window = filledWindow();
        platform::afterFirstPaint(*window, [&] { ++runs; });
    }
    QApplication::processEvents();
    EXPECT_EQ(runs, 0);
}

}  // namespace
