// "Poules Oui/Non" ticked in the parameters window while a bracket class is
// on the screen, on the settings Tableau ships: closing the window leaves
// the class menus as they were (Age and Poids open, the bracket's menus
// shown and open) and the bracket on the screen; the pool system takes
// effect with the next class chosen, which opens as pools with the menus of
// pools.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of the main window
// after the parameters closed (run under Xvfb with QT_QPA_PLATFORM=xcb and a
// screen of 1366 x 768).

#include "tableau/frame/windows/parameters_window.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>

// Named: the tests of a folder are compiled together.
namespace parameters_keep_class_menus_test {

using tableau::Menu;

class ParametersKeepClassMenusTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    struct Shown {
        bool visible;
        bool enabled;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    std::map<Menu, Shown> classMenus()
    {
        std::map<Menu, Shown> menus;
        for (const Menu m : {Menu::age, Menu::pds, Menu::sort, Menu::Tableau, Menu::finale, Menu::rep, Menu::xfinale,
                             Menu::Corg, Menu::Judogi, Menu::tablplus64}) {
            const QAction* action = mainWindow().action(m);
            menus[m] = {action->isVisible(), action->isEnabled()};
        }
        return menus;
    }
};

TEST_P(ParametersKeepClassMenusTest, TickingPoolsLeavesTheBracketShownWithItsMenusUntilTheNextClass)
{
    const int language = GetParam();
    repechage_draws::HandDraw draw = repechage_draws::drawOf(8);
    draw.at(193).code = "  8";
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    pool_test::writePoolDatabase(competition(QStringLiteral("MS1.mdb")), pool_test::pool(QStringLiteral("1"), 4));
    start(language);
    chooseClass(3, false);
    const std::map<Menu, Shown> before = classMenus();
    for (const Menu m : {Menu::age, Menu::pds, Menu::Tableau, Menu::finale, Menu::rep, Menu::xfinale})
        ASSERT_TRUE(before.at(m).visible && before.at(m).enabled) << tableau::MenuBar::name(m).toStdString();

    dialogs.driveWindow([](QDialog& shown) {
        auto& parameters = dynamic_cast<tableau::ParametersWindow&>(shown);
        parameters.Check1(tableau::ParametersModel::Poules)->click();
        shown.reject();
    });
    choose(Menu::param);
    ASSERT_EQ(dialogs.pending(), 0);
    ASSERT_TRUE(state.settings.poolSystem());
    screen_picture::keep(mainWindow(), QStringLiteral("pools-ticked-bracket-kept"), language);
    const std::map<Menu, Shown> after = classMenus();
    for (const auto& [m, was] : before)
        EXPECT_EQ(after.at(m), was) << tableau::MenuBar::name(m).toStdString() << " \""
                                    << mainWindow().action(m)->text().toStdString() << "\"";
    EXPECT_TRUE(mainWindow().Cadre1()->isVisible()) << "the bracket stays on the screen";
    EXPECT_TRUE(state.classe.gSystemeTableau);

    // The next class chosen from the menus opens in the pool system.
    Q_EMIT mainWindow().action(Menu::sexe)->menu()->aboutToShow();
    choose(Menu::masc);
    Q_EMIT mainWindow().action(Menu::age)->menu()->aboutToShow();
    choose(Menu::sen);
    choose(tableau::poids(0));
    ASSERT_EQ(state.classe.gCodeCategorie, QStringLiteral("MS1"));
    EXPECT_FALSE(state.classe.gSystemeTableau);
    EXPECT_TRUE(mainWindow().Cadre2()->isVisible()) << "the pool sheet";
    for (const Menu m : {Menu::Tableau, Menu::finale, Menu::rep, Menu::xfinale, Menu::tablplus64})
        EXPECT_FALSE(mainWindow().action(m)->isVisible()) << tableau::MenuBar::name(m).toStdString();
    for (const Menu m : {Menu::age, Menu::pds, Menu::sort})
        EXPECT_TRUE(mainWindow().action(m)->isEnabled()) << tableau::MenuBar::name(m).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ParametersKeepClassMenusTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace parameters_keep_class_menus_test
