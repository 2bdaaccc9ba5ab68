// The weigh-in and participants lists of an age group with three team
// classes (codes 8, 9 and 10, each labelled EQU), printed from the entry
// window's toolbar on the shipped settings, sorted by name: each class is
// headed by the name the weight list gives it ("EQU 9"), and the classes
// follow their codes, class 10 after class 9. The PDF is read back.

#include "tests/common/three_team_classes.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/enrolda/registration/windows/toolbar_lists.h"

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;
using Liste = enrolda::CompetitorLists::Liste;

class TeamClassesListsTest : public ScannerSpeedLanguageTest {
protected:
    void SetUp() override
    {
        ScannerSpeedLanguageTest::SetUp();
        three_team_classes::writeWeightTable(folders_.system());
    }

    // The text of `liste` printed by name from the toolbar, as a PDF.
    QString printedByName(Liste liste)
    {
        return enrolda_test::printedFromToolbar(*window_, dialogs_, folders_.competition(), liste,
                                                enrolda::CompetitorLists::Tri::Nom);
    }
};

TEST_P(TeamClassesListsTest, EachTeamClassIsHeadedByItsNameAndTheClassesFollowTheirCodes)
{
    QList<enrolda_test::CategoryRow> rows;
    const auto add = [&rows](const char* pds, const char* npoids, const char* nom) {
        rows << enrolda_test::CategoryRow{{"PDS", pds}, {"NPOIDS", npoids}, {"NOM", nom},  {"CLUB", nom},
                                          {"IR", "04"}, {"PI", "3"},         {"PN", "0"},  {"XTYPE", "Q"},
                                          {"SEXE", "M"}, {"AGE", "S"}};
    };
    add("10", "EQU", "JC TEN");
    add("1", "-60", "ALBERT Marc");
    add("9", "EQU", "JC NINE");
    add("2", "-66", "BERNARD Luc");
    add("8", "EQU", "JC EIGHT");
    enrolda_test::writeCategory(categoryFile(), rows);
    answerMessages();
    openMenSeniors(QStringLiteral("-60"));

    for (const Liste liste : {Liste::Pesee, Liste::Participants}) {
        SCOPED_TRACE(liste == Liste::Pesee ? "weigh-in list" : "participants list");
        const QString text = printedByName(liste);
        // In code order, each under its own heading, its team under it.
        qsizetype last = -1;
        for (const char* heading : {"-60 (1)", "ALBERT Marc", "-66 (1)", "BERNARD Luc", "EQU 8 (1)", "JC EIGHT",
                                    "EQU 9 (1)", "JC NINE", "EQU 10 (1)", "JC TEN"}) {
            const qsizetype at = text.indexOf(QLatin1String(heading));
            EXPECT_GT(at, last) << heading << " missing or out of order in\n" << text.toStdString();
            last = std::max(last, at);
        }
        EXPECT_FALSE(text.contains(QStringLiteral("EQU (1)"))) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesListsTest, kLanguageSettings, languageName);

}  // namespace
