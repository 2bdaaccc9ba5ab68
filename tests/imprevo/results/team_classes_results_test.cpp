// Three team classes in the men's seniors (codes 8, 9 and 10, each labelled
// EQU), each fought: Imprevo's Poids menu and its results name each by its
// code, in both languages.

#include "imprevo/results/windows/results_window.h"

#include "imprevo/frame/windows/main_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/common/result_draws.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/common/three_team_classes.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using imprevo::MainWindow;
using imprevo::ResultsWindow;

using three_team_classes::Language;

class ImprevoTeamClasses : public ::testing::TestWithParam<Language> {
protected:
    ImprevoTeamClasses() : folder(folders.competition()), chooser(folder)
    {
        imprevo_test::useShippedSystem(folders, store, GetParam().position);
        three_team_classes::writeWeightTable(folders.system());
        three_team_classes::writeFoughtDraws(folders.competition());
        test_category::writeCategory(QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF")), {});
    }

    std::unique_ptr<MainWindow> open()
    {
        auto window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        ResultsWindow::attachTo(*window, clock);
        const char* boxes[] = {"MS8", "MS9", "MS10"};
        for (int k = 0; k < 3; ++k)
            window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(QLatin1String(boxes[k]));
        window->findChild<QLineEdit*>(QStringLiteral("Text5_0"))->setText(QStringLiteral("COUPE DES CLUBS"));
        window->findChild<QLineEdit*>(QStringLiteral("Text5_1"))->setText(QStringLiteral("Mâcon"));
        return window;
    }

    static QAction* action(MainWindow& window, const char* name)
    {
        QAction* found = window.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString language() const { return GetParam().position == 0 ? QStringLiteral("fr") : QStringLiteral("en"); }

    imprevo_test::ImprevoFolders folders;
    imprevo::WorkingFolder folder;
    imprevo_test::ScriptedChooser chooser;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(18, 0))};
    platform::ScriptedDialogs dialogs;
};

TEST_P(ImprevoTeamClasses, ThePoidsMenuAndTheResultsNameEachTeamClassByItsCode)
{
    auto window = open();
    chooser.answer(QDir(folders.competition()).filePath(QStringLiteral("MSEN.DBF")));
    action(*window, "mas")->trigger();
    QStringList items;
    for (int k = 1; k <= 10; ++k)
        items << action(*window, QStringLiteral("XPDS_%1").arg(k).toLatin1().constData())->text();
    EXPECT_EQ(items, three_team_classes::kShownWeights);
    if (auto* menu = window->findChild<QMenu*>(QStringLiteral("pds"))) {
        QMetaObject::invokeMethod(menu, "aboutToShow");
        menu->adjustSize();
        window_check::keepPicture(*menu, QStringLiteral("item4-imprevo-poids-menu-%1").arg(language()));
    }

    action(*window, "resul")->trigger();
    ResultsWindow* results = nullptr;
    for (ResultsWindow* w : window->findChildren<ResultsWindow*>()) {
        if (w->isVisible())
            results = w;
    }
    ASSERT_NE(results, nullptr);
    QStringList headings;
    for (const QStringList& column : results->sheet->columns()) {
        for (const QString& line : column) {
            if (line.trimmed().startsWith(QLatin1String(GetParam().men)))
                headings << line.trimmed();
        }
    }
    const QString men = QLatin1String(GetParam().men);
    EXPECT_EQ(headings, (QStringList{men + QStringLiteral(" EQU 8"), men + QStringLiteral(" EQU 9"),
                                     men + QStringLiteral(" EQU 10")}));
    QApplication::processEvents();
    window_check::keepPicture(*results, QStringLiteral("item4-imprevo-results-%1").arg(language()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ImprevoTeamClasses, ::testing::ValuesIn(three_team_classes::kLanguages),
                         three_team_classes::languageName);

}  // namespace
