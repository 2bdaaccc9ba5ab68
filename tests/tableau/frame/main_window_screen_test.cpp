// Tableau's main window at its first start opens whole on the screens of a
// mat table, 1366 x 768 and 1600 x 900: its frame, title bar included, lies
// inside the screen's free area, and it keeps the layout's size where the
// screen has room for it. Each screen is another run of this program (a
// child process) on an offscreen screen of that size; and where the window
// goes on a screen is checked on its own.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/window_placement.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/support/child_test_process.h"
#include "tests/support/test_files.h"
#include "tests/tableau/tableau_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kShownLine[] = "MAIN WINDOW";

// The layout's size at 96 dots an inch: 28.8 by 25.5 units of 450 twips.
constexpr int kLayoutWidth = 864;
constexpr int kLayoutHeight = 797;
// What a window manager's title bar and borders may take of it, reserved
// before the window is on the screen.
constexpr int kFrameAllowance = 60;

TEST(WindowPlacement, TheWindowStaysWithinTheScreensFreeArea)
{
    const struct {
        const char* name;
        QSize wanted;
        QRect available;
        QRect placed;
    } cases[] = {
        {"room to spare: centred", {864, 797}, {0, 0, 1600, 900}, {368, 51, 864, 797}},
        {"too high: the screen's height, at its top", {864, 797}, {0, 0, 1366, 768}, {251, 0, 864, 768}},
        {"a panel above: below it", {864, 797}, {0, 30, 1366, 738}, {251, 30, 864, 738}},
        {"too wide and too high", {2000, 1000}, {0, 0, 1366, 768}, {0, 0, 1366, 768}},
        {"a second screen on the right", {864, 797}, {1600, 0, 1366, 768}, {1851, 0, 864, 768}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableau::placedOnScreen(c.wanted, c.available), c.placed) << c.name;
}

TEST(WindowPlacement, AFrameNotKnownYetIsReservedAsTitleBarAndBorders)
{
    EXPECT_EQ(tableau::frameOrEstimate(QMargins(), 24, 2), QMargins(2, 26, 2, 2));
    EXPECT_EQ(tableau::frameOrEstimate(QMargins(4, 30, 4, 4), 24, 2), QMargins(4, 30, 4, 4));
}

// The child: Tableau's main window at its first start on the shipped
// settings, shown; prints its frame and the screen's free area.
TEST(MainWindowChild, DISABLED_ShowAtFirstStart)
{
    std::printf("\n%s\n", test_support::kChildReady);
    platform::ScriptedDialogs dialogs;
    tableau_test::TableauFolders folders;
    folders.writeIni(test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini")));
    tableau::TableauState state = folders.state();
    tableau::MainWindow feuille(state);
    feuille.Form_Initialize();
    feuille.show();
    QCoreApplication::processEvents();
    const QRect frame = feuille.frameGeometry();
    const QRect free = feuille.screen()->availableGeometry();
    std::printf("\n%s %d %d %d %d SCREEN %d %d %d %d INSIDE %d %d\n", kShownLine, frame.x(), frame.y(), frame.width(),
                frame.height(), free.x(), free.y(), free.width(), free.height(), feuille.width(), feuille.height());
    std::fflush(stdout);
}

// An offscreen screen of `size` for a child run.
QString screenFile(const QTemporaryDir& dir, QSize size)
{
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    test_files::write(path, QStringLiteral(R"({"screens": [{"name": "Mat table", "x": 0, "y": 0, "width": %1, )"
                                           R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                                .arg(size.width())
                                .arg(size.height())
                                .toUtf8());
    return path;
}

class MainWindowOnScreen : public ::testing::TestWithParam<QSize> {};

TEST_P(MainWindowOnScreen, OpensWholeAtItsFirstStart)
{
    QTemporaryDir dir;
    test_support::ChildTestProcess child(
        QStringLiteral("MainWindowChild.DISABLED_ShowAtFirstStart"),
        {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + screenFile(dir, GetParam())}});
    const QByteArray line = child.waitForLine(kShownLine);
    ASSERT_FALSE(line.isEmpty()) << child.output();
    const QList<QByteArray> n = line.split(' ');
    ASSERT_EQ(n.size(), 14) << line.toStdString();
    const QRect frame(n[2].toInt(), n[3].toInt(), n[4].toInt(), n[5].toInt());
    const QRect free(n[7].toInt(), n[8].toInt(), n[9].toInt(), n[10].toInt());
    EXPECT_EQ(free.size(), GetParam()) << "the child runs on the screen asked for";
    EXPECT_TRUE(free.contains(frame)) << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                      << frame.height();
    // As large as the layout, or as the screen where it is smaller.
    EXPECT_LE(frame.width(), std::min(kLayoutWidth, free.width()));
    EXPECT_GE(frame.width(), std::min(kLayoutWidth, free.width()) - kFrameAllowance);
    EXPECT_LE(frame.height(), std::min(kLayoutHeight, free.height()));
    EXPECT_GE(frame.height(), std::min(kLayoutHeight, free.height()) - kFrameAllowance);
    child.stop();
}

INSTANTIATE_TEST_SUITE_P(MatTables, MainWindowOnScreen, ::testing::Values(QSize(1366, 768), QSize(1600, 900)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
