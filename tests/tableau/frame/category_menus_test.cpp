// The category menus without the window: what each choice does to the menus,
// the frames and the module state, and what it asks of the main window.

#include "tableau/frame/category_menus.h"

#include "common/format_texts.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tests/tableau/tableau_fixture.h"

#include <QFile>
#include "tests/support/test_files.h"

namespace {

using tableau::CategoryMenus;
using tableau::Menu;
using tableau::poids;
using tableau_test::TableauFolders;

// Plays the main window's part for CategoryMenus: each request the menus make is logged by name in
// `calls`, each message in `reports`, and both open methods answer with `opens`, so a test can
// make the class's file fail to open.
class RecordingHost : public CategoryMenus::Host {
public:
    void runLoadStep() override { calls << "load"; }
    void closeOpenFiles() override { calls << "close"; }
    bool Ouvre_Tableau() override
    {
        calls << "Ouvre_Tableau";
        return opens;
    }
    bool Ouvre_Fichier_Poule() override
    {
        calls << "Ouvre_Fichier_Poule";
        return opens;
    }
    void report(const QString& message) override { reports << message; }

    QStringList calls;
    QStringList reports;
    bool opens = true;  // the class's file opens
};

class CategoryMenusTest : public ::testing::Test {
protected:
    void SetUp() override { start(""); }

    // Assigns new values to the existing members instead of making new ones, so the references
    // `category` holds keep pointing at them. An empty `ini` leaves the folders' settings file as
    // it is. `host` is not reset, so its log runs on across starts unless a test clears it.
    void start(const QByteArray& ini)
    {
        if (!ini.isEmpty())
            folders.writeIni(ini);
        state = folders.state();
        // Parameters and language texts are loaded before Init_Menus, which builds the menus on
        // the state as loaded here.
        tableau::Charge_Parametres(state);
        ASSERT_TRUE(tableau::TableauTexts::Charge_Langue(state).ok());
        menus = tableau::MenuBar();
        menus.Init_Menus();
        frames = tableau::MainWindowFrames();
    }

    // The captions of the weight items shown.
    QStringList weightItems() const
    {
        // Goes through all kNombrePoids items in order and keeps only the visible ones, so hidden
        // items with blank captions never appear in the list.
        QStringList shown;
        for (int i = 0; i < tableau::kNombrePoids; ++i) {
            if (menus[poids(i)].visible)
                shown << menus[poids(i)].caption;
        }
        return shown;
    }

    TableauFolders folders;
    tableau::TableauState state;
    tableau::MenuBar menus;
    tableau::MainWindowFrames frames;
    RecordingHost host;
    // Declared last, so it is constructed after the state, menus, frames and host it refers to.
    CategoryMenus category{state, menus, frames, host};
};

TEST_F(CategoryMenusTest, MasculinOpensAgeAndWeightFeminineOnlyAge)
{
    category.sexe_Click();
    category.masc_Click();
    // Choosing the sex asks the host for one load step and nothing else: no file is opened yet.
    EXPECT_EQ(host.calls, QStringList{"load"});
    EXPECT_EQ(category.codeSexe(), "M");
    EXPECT_TRUE(menus[Menu::age].enabled);
    EXPECT_TRUE(menus[Menu::jun].enabled);
    EXPECT_TRUE(menus[Menu::cad].enabled);
    EXPECT_TRUE(menus[Menu::pds].enabled) << "after Masculin the weight menu opens before an age is chosen";
    EXPECT_EQ(menus[Menu::sen].caption, "Seniors");
    EXPECT_EQ(menus[Menu::cad].caption, "Cadets");
    EXPECT_EQ(menus[poids(0)].caption, " ");
    EXPECT_EQ(menus[poids(7)].caption, " ");
    EXPECT_EQ(menus[poids(9)].caption, "$9");
    EXPECT_TRUE(frames.vertical);
    EXPECT_FALSE(menus[Menu::IMP_RENCONTRE].visible);

    category.sexe_Click();
    category.fem_Click();
    EXPECT_EQ(category.codeSexe(), "F");
    EXPECT_TRUE(menus[Menu::age].enabled);
    EXPECT_FALSE(menus[Menu::pds].enabled);
    EXPECT_EQ(menus[Menu::cad].caption, "Cadettes");
    EXPECT_EQ(menus[Menu::ben].caption, "Benjamines");
}

TEST_F(CategoryMenusTest, MaleSeniorsItemThreeIsMS3WithItsOwnDuration)
{
    category.masc_Click();
    category.age_Click();
    category.ageChoisi(CategoryMenus::Age::sen);
    // Male seniors have seven rows; every item from index 7 on is left without a caption.
    EXPECT_EQ(weightItems(), (QStringList{"-60", "-66", "-73", "-81", "-90", "-100", "+100"}));
    for (int i = 7; i < tableau::kNombrePoids; ++i)
        EXPECT_EQ(menus[poids(i)].caption, "") << i;
    EXPECT_TRUE(menus[Menu::pds].enabled);
    host.calls.clear();

    // Items count from zero: item 2 is the third row, code 3, which gives MS3 and its 5:30 fight
    // time. The host is asked to load, close the open files, then open the bracket, in that order.
    category.cat1_Click(2);
    EXPECT_EQ(state.classe.gCodeCategorie, "MS3");
    EXPECT_EQ(frames.etiquette2, "MS3");
    EXPECT_EQ(state.classe.gPoidsCategorie, "-73");
    EXPECT_EQ(state.classe.gTempsMinutes, 5);
    EXPECT_EQ(state.classe.gTempsSecondes, 30);
    EXPECT_TRUE(state.classe.gSystemeTableau);
    EXPECT_EQ(host.calls, (QStringList{"load", "close", "Ouvre_Tableau"}));
    for (Menu m : {Menu::age, Menu::pds, Menu::sort, Menu::Tableau, Menu::xfinale, Menu::Corg, Menu::Judogi})
        EXPECT_TRUE(menus[m].enabled) << tableau::MenuBar::name(m).toStdString();
    EXPECT_TRUE(frames.cadre1);
    EXPECT_FALSE(frames.cadre2);
    EXPECT_FALSE(frames.vertical);

    // Item 0 gives MS1 with 2:00, so each item carries its own row's duration and not the last one
    // chosen.
    category.cat1_Click(0);
    EXPECT_EQ(state.classe.gCodeCategorie, "MS1");
    EXPECT_EQ(state.classe.gTempsMinutes, 2);
    EXPECT_EQ(state.classe.gTempsSecondes, 0);
}

TEST_F(CategoryMenusTest, WeightsFollowTheirCodesValue)
{
    category.fem_Click();
    category.ageChoisi(CategoryMenus::Age::jun);
    // Items are ordered by the number in their code: code 9 comes before code 10, where text order
    // would put "10" first. Item 11, the twelfth, gives FJ12.
    const QStringList items = weightItems();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.at(8), "-39") << "code 9 before code 10";
    EXPECT_EQ(items.at(9), "-40");
    category.cat1_Click(11);
    EXPECT_EQ(state.classe.gCodeCategorie, "FJ12");
}

TEST_F(CategoryMenusTest, AGroupOfMoreThanFifteenClassesShowsTheFirstFifteen)
{
    category.fem_Click();
    category.ageChoisi(CategoryMenus::Age::ben);
    // The group has more rows than the fifteen items shown; only the first fifteen are offered.
    const QStringList items = weightItems();
    ASSERT_EQ(items.size(), 15);
    EXPECT_EQ(items.last(), "-35");
}

TEST_F(CategoryMenusTest, CorpoClassesKeepTheirTwoLetterAge)
{
    category.masc_Click();
    category.corpoChoisi(CategoryMenus::Corpo::eqcn);
    // A corporate group turns off every age item but leaves the weight menu on.
    for (Menu m : {Menu::age, Menu::jun, Menu::cad, Menu::ben, Menu::min})
        EXPECT_FALSE(menus[m].enabled) << tableau::MenuBar::name(m).toStdString();
    EXPECT_TRUE(menus[Menu::pds].enabled);
    EXPECT_EQ(weightItems(), (QStringList{"-73", "+73", "EQU"}));
    category.cat1_Click(1);
    EXPECT_EQ(state.classe.gCodeCategorie, "MNE2");
    category.cat1_Click(2);
    EXPECT_EQ(state.classe.gCodeCategorie, "MNE3");
    // The age part of the code stays the two letters NE, so item 1 gives MNE2.
    EXPECT_EQ(category.codeAge(), "NE");
}

TEST_F(CategoryMenusTest, TeamItemsSetTheMarkerAndTheEncounterMenu)
{
    category.corpoChoisi(CategoryMenus::Corpo::Eqvet);
    // Three team classes in the group: each item shows its code.
    ASSERT_EQ(weightItems(), (QStringList{"TEAM 1", "-60", "Team 3", "EQU 4"}));
    // The steps run in order because the marker carries over: item 1 ("-60") is not a team item,
    // so after item 0 it leaves "TEAM" and after item 3 it leaves "EQU", and it never shows the
    // encounter menu.
    const struct {
        int item;
        const char* marker;
        bool encounterMenu;
    } steps[] = {{0, "TEAM", true}, {1, "TEAM", false}, {2, "TEAM", true}, {3, "EQU", true}, {1, "EQU", false}};
    for (const auto& s : steps) {
        category.cat1_Click(s.item);
        EXPECT_EQ(state.classe.gLibelleEquipe, s.marker) << "item " << s.item;
        // The class's label is the caption's first word: "TEAM 1" becomes "TEAM" and "-60" stays
        // "-60".
        EXPECT_EQ(state.classe.gPoidsCategorie, weightItems().at(s.item).section(QLatin1Char(' '), 0, 0))
            << "the class's label, as the files keep it";
        EXPECT_EQ(menus[Menu::IMP_RENCONTRE].visible, s.encounterMenu) << "item " << s.item;
    }
    EXPECT_EQ(state.classe.gCodeCategorie, "MVE2");
}

TEST_F(CategoryMenusTest, ThePoolSystemOpensThePoolDatabase)
{
    // Both "1" and "01" count as the pool system.
    for (const char* poule : {"1", "01"}) {
        start(QByteArray("[PARAM]\r\nPoule=") + poule + "\r\n");
        host.calls.clear();
        category.masc_Click();
        category.ageChoisi(CategoryMenus::Age::sen);
        category.cat1_Click(1);
        EXPECT_FALSE(state.classe.gSystemeTableau) << poule;
        // Only the last three calls are compared, because masc_Click and ageChoisi log their own
        // calls before the class is chosen.
        EXPECT_EQ(host.calls.mid(host.calls.size() - 3), (QStringList{"load", "close", "Ouvre_Fichier_Poule"}))
            << poule;
        EXPECT_TRUE(menus[Menu::sort].enabled);
        for (Menu m : {Menu::Tableau, Menu::xfinale, Menu::Corg, Menu::Judogi, Menu::rep, Menu::finale})
            EXPECT_FALSE(menus[m].enabled) << poule << " " << tableau::MenuBar::name(m).toStdString();
    }
}

TEST_F(CategoryMenusTest, AClassThatCannotBeOpenedLeavesNothingOfTheClassBeforeOnScreen)
{
    for (const char* poule : {"0", "1"}) {
        start(QByteArray("[PARAM]\r\nPoule=") + poule + "\r\n");
        category.masc_Click();
        category.ageChoisi(CategoryMenus::Age::sen);
        // A first class that opens, then a second that does not: the frames and menus that the
        // first turned on must all end up off.
        host.opens = true;
        category.cat1_Click(1);
        host.opens = false;
        host.calls.clear();
        category.cat1_Click(2);
        EXPECT_FALSE(frames.cadre1) << poule;
        EXPECT_FALSE(frames.cadre2) << poule;
        EXPECT_FALSE(host.calls.contains("Tableau_Click")) << poule;
        for (Menu m : {Menu::sort, Menu::Tableau, Menu::xfinale, Menu::Corg, Menu::rep, Menu::finale})
            EXPECT_FALSE(menus[m].enabled) << poule << " " << tableau::MenuBar::name(m).toStdString();
    }
}

TEST_F(CategoryMenusTest, AFilePickedInTheChooserIsNamedByItsWeightRow)
{
    struct Case {
        const char* code;
        const char* caption;
        int seconds;
        const char* marker;  // the team marker afterwards
    };
    // Seconds are minutes times 60 plus seconds: MS3 at 330 is 5:30. A lower-case code such as
    // "ms4" finds its row all the same. Where no row matches, the caption is emptied and the 10
    // minutes set beforehand stay, which gives 600. The marker is the caption for team rows and is
    // emptied otherwise.
    const Case cases[] = {
        {"MS3", "-73", 330, ""},  {"ms4", "-81", 240, ""},     {"FJ12", "-42", 240, ""},
        {"MNE3", "EQU", 180, "EQU"}, {"MN1", "-73", 180, ""}, {"MV1", "TEAM", 180, "TEAM"},
        // Groups of the competition's own, whatever their letter.
        {"FV1", "-52", 180, ""},   {"mp1", "-24", 120, ""},  {"FV2", "", 600, ""},
        // No row: no caption, the fight time and marker as they were.
        {"MS9", "", 600, ""},      {"COUPE", "", 600, ""},
    };
    for (const Case& c : cases) {
        tableau::OpenClass classe;
        classe.gCodeCategorie = QString::fromLatin1(c.code);
        classe.gPoidsCategorie = QStringLiteral("-60");  // the menu item chosen before
        classe.gTempsMinutes = 10;
        CategoryMenus::takePickedClass(classe, folders.system());
        EXPECT_EQ(classe.gPoidsCategorie, QLatin1String(c.caption)) << c.code;
        EXPECT_EQ(classe.gTempsMinutes * 60 + classe.gTempsSecondes, c.seconds) << c.code;
        EXPECT_EQ(classe.gLibelleEquipe, QLatin1String(c.marker)) << c.code;
        // fightSeconds gives the row's duration where a row was found, shown by a non-empty
        // caption, and nullopt where none was.
        EXPECT_EQ(CategoryMenus::fightSeconds(folders.system(), classe.gCodeCategorie),
                  c.caption[0] ? std::optional<int>(c.seconds) : std::nullopt)
            << c.code;
    }
}

TEST_F(CategoryMenusTest, TheSystemMenuSwitchesBetweenBracketAndPools)
{
    // The pool choice sets the setting to "1", checks only its own item and hides the Tableau
    // menu; the bracket choice sets "0" and shows the Tableau menu again.
    category.P_OK_Click();
    EXPECT_EQ(state.settings.gPoule, "1");
    EXPECT_TRUE(state.settings.poolSystem());
    EXPECT_TRUE(menus[Menu::P_OK].checked);
    EXPECT_FALSE(menus[Menu::T_OK].checked);
    EXPECT_FALSE(menus[Menu::Tableau].visible);
    category.T_OK_Click();
    EXPECT_EQ(state.settings.gPoule, "0");
    EXPECT_TRUE(menus[Menu::T_OK].checked);
    EXPECT_TRUE(menus[Menu::Tableau].visible);
    EXPECT_FALSE(menus[Menu::tablplus64].enabled);
}

TEST_F(CategoryMenusTest, TheJudogiMenuSetsBothColours)
{
    // Each judogi item writes the same value to both background colour settings.
    category.JudogiBleu_Click();
    EXPECT_EQ(state.settings.gCouleurFond, 16776960u);
    EXPECT_EQ(state.settings.gCouleurFond1, 16776960u);
    category.judogirge_Click();
    EXPECT_EQ(state.settings.gCouleurFond, 255u);
    EXPECT_EQ(state.settings.gCouleurFond1, 255u);
}

TEST_F(CategoryMenusTest, ChoosingAnAgeClosesTheOpenClassAndHidesTheBracket)
{
    category.masc_Click();
    category.ageChoisi(CategoryMenus::Age::sen);
    category.cat1_Click(0);
    host.calls.clear();
    // Asking for the age already hides the bracket frame and turns off the weight menu, before any
    // age is chosen.
    category.age_Click();
    EXPECT_FALSE(frames.cadre1);
    EXPECT_TRUE(menus[Menu::age].enabled);
    EXPECT_FALSE(menus[Menu::pds].enabled);
    category.ageChoisi(CategoryMenus::Age::jun);
    // Choosing the new age closes the open files and opens nothing, so the previous class is not
    // left open.
    EXPECT_EQ(host.calls, QStringList{"close"});
    EXPECT_FALSE(frames.cadre1);
}

TEST_F(CategoryMenusTest, AnUnreadableWeightTableOffersNoClassAndSaysWhy)
{
    QFile::remove(folders.system() + "catpoids.dbf");
    category.masc_Click();
    category.ageChoisi(CategoryMenus::Age::sen);
    // With the weight table gone no item is offered, and exactly one report is made, naming the
    // missing file.
    EXPECT_TRUE(weightItems().isEmpty());
    ASSERT_EQ(host.reports.size(), 1);
    EXPECT_TRUE(host.reports.first().contains("catpoids.dbf")) << host.reports.first().toStdString();
}

TEST_F(CategoryMenusTest, AGroupWithoutRowsOffersNoClass)
{
    category.fem_Click();
    category.ageChoisi(CategoryMenus::Age::cad);
    // An empty group is not an error: no items and no report, unlike an unreadable table.
    EXPECT_TRUE(weightItems().isEmpty());
    EXPECT_TRUE(host.reports.isEmpty());
}

// 40000000 minutes times 60 is 2400000000, past the largest 32-bit int 2147483647, so the seconds
// cannot be computed.
TEST_F(CategoryMenusTest, AFightDurationOutOfRangeIsRefusedNamingItsRow)
{
    // Minutes times 60 past the largest int, in a table of wider fields.
    const QList<test_dbf::Field> wide = {{"SEXE", 'C', 1},  {"AGE", 'C', 1},         {"PDS", 'C', 2},
                                         {"POIDS", 'C', 4}, {"TEMPSMINUT", 'C', 12}, {"TEMPSSECON", 'C', 2}};
    test_files::write(folders.system() + "catpoids.dbf",
                      test_dbf::table(wide, {{"M", "S", "1", "-60", "40000000", "00"}, {"M", "S", "2", "-66", "4", "00"}}));

    EXPECT_EQ(CategoryMenus::fightSeconds(folders.system(), QStringLiteral("MS1")), std::nullopt);
    category.masc_Click();
    category.ageChoisi(CategoryMenus::Age::sen);
    // The second row is valid, yet the whole group offers no class once one row is refused.
    EXPECT_TRUE(weightItems().isEmpty());
    ASSERT_EQ(host.reports.size(), 1);
    // The expected message is built from the same wording as the code uses, filled with the file's
    // path and the refused row's values, and the report need only contain it.
    const QString named = platform::wording(common::texts::kWeightClassNotNumbers)
                              .arg(folders.system() + QStringLiteral("catpoids.dbf"))
                              .arg(1)
                              .arg(QStringLiteral("-60"))
                              .arg(99)
                              .arg(QStringLiteral("1"), QStringLiteral("40000000"), QStringLiteral("00"));
    EXPECT_TRUE(host.reports.first().contains(named)) << host.reports.first().toStdString();
}

}  // namespace
