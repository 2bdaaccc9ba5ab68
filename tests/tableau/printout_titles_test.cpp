// Tableau's printouts that print the competition's titles, printed from its
// main window's menus on the settings it ships, in French and in English,
// with a second title line of 63 characters and with longer lines: the
// bracket sheet of a finished class and of a class of eighty on two sheets,
// the pool sheets with their final block, the team encounter reports and
// the grade-points recap (both under the window's caption, which carries the
// titles). Every word of each title is on the page, none off it, none over
// another.
//
// Set JUDO_KEEP_SHEETS to a folder to keep every PDF and its pages there.

#include "platform/cp1252.h"
#include "tableau/reports/windows/grade_points_window.h"
#include "tableau/teams/team_database.h"
#include "tests/common/result_draws.h"
#include "tests/support/printed_titles.h"
#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace tableau_titles {

using platform::MessageAnswer;
using printed_titles::Titles;
using printout_language::Language;
using result_draws::person;
namespace eq = tableau::Base_Equipe;

class TableauPrintoutTitlesTest : public ::testing::TestWithParam<std::tuple<Titles, Language>> {
protected:
    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        test_files::write(mat.competition(QStringLiteral("MSEN.par")),
                          platform::cp1252::encode(titles().title()) + "\r\n"
                              + platform::cp1252::encode(place()) + "\r\n");
    }

    // The first start in the language, then every printout's notice of
    // where its PDF went answered.
    void start(bool teams = false)
    {
        mat.start(int(language()), teams);
        for (int i = 0; i < 4; ++i) {
            mat.dialogs.answerMessage([this](const platform::MessageRequest& request) {
                told << request.text;
                return MessageAnswer::Ok;
            });
        }
    }

    const Titles& titles() const { return std::get<0>(GetParam()); }
    Language language() const { return std::get<1>(GetParam()); }
    QString place() const { return titles().place(language() == Language::English); }

    // Each title line whole on the printout `file`.
    void check(const QString& file, const QStringList& lines = {})
    {
        const QString pdf = mat.competition(file);
        printed_titles::checkPrintout(pdf, titles(),
                                      lines.isEmpty() ? QStringList{titles().title(), place()} : lines);
        printout_language::keepWhenAsked(pdf, QStringLiteral("tableau-titles-%1-%2-%3")
                                                  .arg(QFileInfo(pdf).completeBaseName(), QLatin1String(titles().name),
                                                       QLatin1String(printout_language::nameOf(language()))));
    }

    tableau_test::ShippedTableau mat;
    QStringList told;
};

TEST_P(TableauPrintoutTitlesTest, BracketSheets)
{
    result_draws::doubleRepechage()
        .set(199, person(QStringLiteral("DELTA Denise")))
        .set(201, person(QStringLiteral("ECHO Emma")))
        .writeTo(mat.competition(QStringLiteral("MS1.TIV")));
    result_draws::twoSheets(80).writeTo(mat.competition(QStringLiteral("MS3.TIV")));
    start();
    mat.chooseClass(1, false);
    mat.choose(tableau::Menu::sort);
    check(QStringLiteral("MS1.pdf"));
    mat.chooseClass(3, false);
    mat.choose(tableau::Menu::sort);
    check(QStringLiteral("MS3.pdf"));
}

// Two pools of three and two, their final and bronze fought.
TEST_P(TableauPrintoutTitlesTest, PoolSheets)
{
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3) + pool_test::pool(QStringLiteral("2"), 2);
    for (pool_test::Fighter& f : fighters)
        f.classement = f.place;
    const QList<pool_test::Bout> bouts = {
        {"F", "1", "2", fighters[0].nom, QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("10")},
        {"F", "2", "1", fighters[3].nom, QStringLiteral("0000 "), QStringLiteral(" "), QStringLiteral("0")},
    };
    pool_test::writePoolDatabase(mat.competition(QStringLiteral("MS4.mdb")), fighters, bouts);
    start();
    mat.chooseClass(4, true);
    mat.choose(tableau::Menu::sort);
    check(QStringLiteral("MS4.pdf"));
}

// "Pts": the recap window's printed points, under the window's caption.
TEST_P(TableauPrintoutTitlesTest, GradePointsRecap)
{
    result_draws::doubleRepechage().writeTo(mat.competition(QStringLiteral("MS1.TIV")));
    start();
    mat.chooseClass(1, false);
    mat.choose(tableau::Menu::Corg);
    auto* recap = mat.mainWindow().findChild<tableau::GradePointsWindow*>();
    ASSERT_NE(recap, nullptr);
    recap->setPrinterCheck([] { return false; });
    recap->Command1_Click();
    check(QStringLiteral("MS1 points.pdf"));
}

// "Rencontre": every encounter and the fighters' recap of a team class.
TEST_P(TableauPrintoutTitlesTest, TeamEncounterReports)
{
    result_draws::doubleRepechage().writeTo(mat.competition(QStringLiteral("MS8.TIV")));
    {
        auto db = eq::open(mat.folders.competition(), QStringLiteral("MS8"), true);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        for (int b = 1; b <= 5; ++b) {
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("INSERT INTO %1 (Eq1, Pds1, Nom1, score1, Vict1, Pts1, Eq2, Pds2, Nom2, "
                                                 "score2, Vict2, Pts2, Reference) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                                 "?, ?, ?)")
                                      .arg(QLatin1String(eq::kBoutTable)),
                                  {QStringLiteral("ANNECY"), QStringLiteral("-66"), QStringLiteral("ANNECY F%1").arg(b),
                                   QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("50"),
                                   QStringLiteral("BREST"), QStringLiteral("-66"), QStringLiteral("BREST F%1").arg(b),
                                   QStringLiteral("0000 "), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("  37")})
                            .ok());
        }
        db.value().close();
    }
    start(true);
    mat.chooseClass(8, false);
    mat.choose(tableau::Menu::IMP_RENCONTRE);
    // The report's title is the window's caption: the class and both titles.
    check(QStringLiteral("MS8EQ rencontres.pdf"));
    check(QStringLiteral("MS8EQ recap.pdf"));
}

INSTANTIATE_TEST_SUITE_P(Titles, TableauPrintoutTitlesTest,
                         ::testing::Combine(::testing::ValuesIn(printed_titles::kTitles),
                                            ::testing::Values(Language::French, Language::English)),
                         printed_titles::caseName);

}  // namespace tableau_titles
