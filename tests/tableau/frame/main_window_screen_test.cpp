// Tableau's main window at its first start opens whole on the screens of a
// mat table, 1366 x 768 and 1600 x 900: with the frame a window manager adds,
// title bar included, it lies inside the screen's free area, and it keeps
// the layout's size where the screen has room for it. Each screen is another run of this program (a
// child process) on an offscreen screen of that size; and where the window
// goes on a screen is checked on its own.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/window_placement.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/support/child_test_process.h"
#include "tests/support/param_names.h"
#include "tests/support/test_files.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr char kShownLine[] = "MAIN WINDOW";

// The layout's size at 96 dots an inch: 28.8 by 25.5 units of 450 twips.
constexpr int kLayoutWidth = 864;
constexpr int kLayoutHeight = 765;
// A window manager's title bar and borders, at the least.
constexpr int kTitleBar = 22;
constexpr int kBorder = 2;
// What the program may leave of the layout for them, at the most.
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
    EXPECT_EQ(tableau::frameAtLeast(QMargins(), 24, 2), QMargins(2, 26, 2, 2));
    EXPECT_EQ(tableau::frameAtLeast(QMargins(2, 2, 2, 2), 24, 2), QMargins(2, 26, 2, 2)) << "a border only";
    EXPECT_EQ(tableau::frameAtLeast(QMargins(4, 30, 4, 4), 24, 2), QMargins(4, 30, 4, 4));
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
    tableau_test::OtherParts parts;
    tableau::MainWindow feuille(state);
    parts.installIn(feuille);
    feuille.Form_Initialize();
    feuille.show();
    QCoreApplication::processEvents();
    // Where the window stands, its size inside its frame, and the frame the
    // window system gives it (a border only on the offscreen screen).
    const QMargins known = feuille.windowHandle()->frameMargins();
    const QRect free = feuille.screen()->availableGeometry();
    std::printf("%s %d %d %d %d FRAME %d %d %d %d SCREEN %d %d %d %d\n", kShownLine, feuille.x(), feuille.y(),
                feuille.width(), feuille.height(), known.left(), known.top(), known.right(), known.bottom(), free.x(),
                free.y(), free.width(), free.height());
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
    ASSERT_EQ(n.size(), 16) << line.toStdString();
    const auto number = [&n](int i) { return n[i].toInt(); };
    const QPoint at(number(2), number(3));
    const QSize inside(number(4), number(5));
    QMargins frame(number(7), number(8), number(9), number(10));
    const QRect free(number(12), number(13), number(14), number(15));
    EXPECT_EQ(free.size(), GetParam()) << "the child runs on the screen asked for";
    // No less than a window manager would add (the offscreen screen gives
    // a border only).
    frame = QMargins(std::max(frame.left(), kBorder), std::max(frame.top(), kTitleBar + kBorder),
                     std::max(frame.right(), kBorder), std::max(frame.bottom(), kBorder));
    const QRect whole(at, inside.grownBy(frame));
    EXPECT_TRUE(free.contains(whole)) << "the window and its title bar at " << whole.x() << "," << whole.y() << " "
                                      << whole.width() << "x" << whole.height();
    // As large as the layout, or as the screen where it is smaller.
    EXPECT_LE(inside.width(), std::min(kLayoutWidth, free.width()));
    EXPECT_GE(inside.width(), std::min(kLayoutWidth, free.width()) - kFrameAllowance);
    EXPECT_LE(inside.height(), std::min(kLayoutHeight, free.height()));
    EXPECT_GE(inside.height(), std::min(kLayoutHeight, free.height()) - kFrameAllowance);
    child.stop();
}

INSTANTIATE_TEST_SUITE_P(MatTables, MainWindowOnScreen, ::testing::Values(QSize(1366, 768), QSize(1600, 900)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
