// The menu bar's groups and the texts of the first load.

#include "tableau/frame/menu_bar.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tests/tableau/tableau_fixture.h"

namespace {

using tableau::Menu;
using tableau::MenuBar;

// Four lists of menus for expectMenus to check; an empty list checks nothing.
struct Expected {
    std::vector<Menu> enabled;
    std::vector<Menu> disabled;
    std::vector<Menu> shown;
    std::vector<Menu> hidden;
};

// Each failure names the step in `what` and the menu by MenuBar::name.
void expectMenus(const MenuBar& menus, const Expected& e, const char* what)
{
    for (Menu m : e.enabled)
        EXPECT_TRUE(menus[m].enabled) << what << ": " << MenuBar::name(m).toStdString();
    for (Menu m : e.disabled)
        EXPECT_FALSE(menus[m].enabled) << what << ": " << MenuBar::name(m).toStdString();
    for (Menu m : e.shown)
        EXPECT_TRUE(menus[m].visible) << what << ": " << MenuBar::name(m).toStdString();
    for (Menu m : e.hidden)
        EXPECT_FALSE(menus[m].visible) << what << ": " << MenuBar::name(m).toStdString();
}

TEST(MenuBar, AsDesigned)
{
    // A new MenuBar, before any class or text, holds the design state.
    const MenuBar menus;
    expectMenus(menus, {{Menu::sexe, Menu::age, Menu::pds, Menu::sort}, {Menu::xfinale},
                        {Menu::sexe, Menu::Tableau, Menu::tablplus64, Menu::param},
                        {Menu::xcorpo, Menu::IMP_RENCONTRE, Menu::clas, Menu::FORMULE}},
                "design");
    // The weight items keep their design captions until a class sets them.
    EXPECT_EQ(menus[tableau::poids(0)].caption, "$");
    EXPECT_EQ(menus[tableau::poids(14)].caption, "$14");
    EXPECT_EQ(menus[Menu::param].caption, "Paramêtres");
    EXPECT_TRUE(menus[Menu::T_OK].checked);
    // A weight item is named by its index, and other menus by their own name.
    EXPECT_EQ(MenuBar::name(tableau::poids(3)), "CAT1(3)");
    EXPECT_EQ(MenuBar::name(Menu::judogirge), "judogirge");
}

TEST(MenuBar, TheThreeGroups)
{
    MenuBar menus;
    // FORMULE is shown and the two menus disabled first, so the test proves that Init_Menus resets
    // them.
    menus.show({Menu::FORMULE});
    menus.enable({Menu::impconf, Menu::param}, false);
    menus.Init_Menus();
    expectMenus(menus,
                {{Menu::impconf, Menu::param},
                 {Menu::age, Menu::pds, Menu::sort, Menu::Tableau, Menu::finale, Menu::rep, Menu::Corg, Menu::Judogi},
                 {},
                 {Menu::FORMULE}},
                "Init_Menus");

    // Menus_Poule hides the five bracket menus and leaves enabling alone (both enable lists are
    // empty).
    menus.Menus_Poule();
    expectMenus(menus, {{}, {}, {}, {Menu::Tableau, Menu::finale, Menu::rep, Menu::tablplus64, Menu::xfinale}},
                "Menus_Poule");
    // Enabled beforehand to show that Menus_Tableau disables the second sheet menu itself while it
    // shows all five.
    menus.enable({Menu::tablplus64});
    menus.Menus_Tableau();
    expectMenus(menus, {{}, {Menu::tablplus64}, {Menu::Tableau, Menu::finale, Menu::rep, Menu::tablplus64, Menu::xfinale}, {}},
                "Menus_Tableau");
}

TEST(MenuBar, TheFirstLoadTranslatesThirteenCaptions)
{
    tableau_test::TableauFolders folders;
    folders.writeIni("[PARAM]\r\nLangue=1\r\n");
    // Two texts the table lacks.
    test_langue::remove(folders.basemul(), "TABLEAU", "feuille", 16);
    test_langue::remove(folders.basemul(), "TABLEAU", "feuille", 10);
    tableau::TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    // ASSERT, so a failed load stops the test before translate reads the texts.
    ASSERT_TRUE(tableau::TableauTexts::Charge_Langue(state).ok());
    tableau::TableauTexts texts(state);
    MenuBar menus;
    // translate returns "Male", the male caption it set.
    EXPECT_EQ(menus.translate(texts), "Male");
    EXPECT_EQ(menus[Menu::sexe].caption, "&Sex");
    EXPECT_EQ(menus[Menu::fem].caption, "Female");
    EXPECT_EQ(menus[Menu::param].caption, "Settings");
    EXPECT_EQ(menus[Menu::age].caption, "&Age") << "the Age menu keeps its design caption";
    EXPECT_EQ(menus[Menu::xfinale].caption, "Barrage");
    // Texts the table lacks are added with the design caption and keep it.
    EXPECT_EQ(menus[Menu::fin].caption, "Fin");
}

}  // namespace
