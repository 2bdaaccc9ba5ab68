// Three team classes in the men's seniors (codes 8, 9 and 10, each labelled
// EQU): the weight list tells them apart, and a team typed after a click on
// the second or third, the licence number scanned with it chosen and a
// weight change made with it all store the class clicked, by its code.

#include "tests/common/three_team_classes.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// The men seniors' classes as catpoids.dbf holds them when the competition
// runs three team classes.
class TeamClassesWeightListTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ScannerSpeedTest::SetUp();
        three_team_classes::writeWeightTable(folders_.system());
        folders_.writeIni(folders_.ini() + GetParam());
    }

    QStringList shownWeights()
    {
        QStringList shown;
        const QAbstractItemModel* list = child<QListView>("DBList1")->model();
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->index(row, 0).data().toString();
        return shown;
    }
};

TEST_P(TeamClassesWeightListTest, EachTeamGoesIntoTheTeamClassClicked)
{
    enrolda_test::seedLicences(folders_, {{"M01", "LEGRAND Paul", "AS MACON", "BFC", "M", "1999-04-01"}});
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    EXPECT_EQ(shownWeights(), three_team_classes::kShownWeights);

    // Teams typed at once after a click on their class.
    const struct {
        const char* shown;
        const char* pds;
        const char* nom;
    } typed[] = {
        {"EQU 9", "9", "JC LILLE"}, {"EQU 10", "10", "JC NICE"}, {"EQU 8", "8", "DOJO ALPIN"}, {"EQU 10", "10", "ES MASSY"},
    };
    goTo(window_->data2()->newLineRow(), eg::Nom);
    QList<Expected> expected;
    for (const auto& t : typed) {
        SCOPED_TRACE(t.nom);
        clickWeight(QString::fromLatin1(t.shown));
        scan(QString::fromLatin1(t.nom));
        expected << with(defaults(QString::fromLatin1(t.pds), QStringLiteral("EQU")), {{Champ::NOM, t.nom}});
    }
    expectRecords(expected);

    // A licence number scanned with the third team class chosen.
    clickWeight(QStringLiteral("EQU 10"));
    child<QLineEdit>("Text4")->setFocus();
    scan(QStringLiteral("M01"));
    expected << with(defaults(QStringLiteral("10"), QStringLiteral("EQU")),
                     {{Champ::NLICENCE, "M01"}, {Champ::NOM, "LEGRAND Paul"}, {Champ::CLUB, "AS MACON"},
                      {Champ::IR, "BFC"}, {Champ::DATENAIS, "19990401"}});
    expectRecords(expected);

    // JC LILLE moved from the second team class to the third by a double
    // click, as the weight change goes.
    goTo(rowOf(QStringLiteral("JC LILLE")), eg::Nom);
    doubleClickWeight(QStringLiteral("EQU 10"));
    expected[0][Champ::PDS] = QStringLiteral("10");
    expectRecords(expected);
    window_check::keepPicture(*window_, QStringLiteral("item2-weight-list-%1")
                                            .arg(*GetParam() ? QStringLiteral("en") : QStringLiteral("fr")));
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesWeightListTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
