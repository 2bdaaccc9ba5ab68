// Three team classes in the men seniors (codes 8, 9 and 10, each labelled
// EQU), on Tableau's shipped settings, in French and English: every paper
// names the class it is of, as the weight menu does ("EQU 9"). With the team
// encounters ticked, an encounter printed from its score sheet names its
// class on the page and in its file's name, and "Imprimer" prints the
// encounters, the recap and the ranking, each naming it; without them, the
// bracket sheet and the pool sheet of a team class name it where an
// individual class's says "Cat. -100".

#include "tableau/frame/windows/click_label.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tests/common/category_bytes.h"
#include "tests/common/three_team_classes.h"
#include "tests/support/poppler.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/shipped_tableau.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using tableau::Menu;

// The clubs of team class `code`, and their fighters' names.
QString papersClub(int code, int k)
{
    return QStringLiteral("CLUB %1-%2").arg(code).arg(k);
}
QString papersFighter(int code, int k, int weight)
{
    return QStringLiteral("C%1-%2 F%3").arg(code).arg(k).arg(weight);
}

class TeamClassesPapersTest : public ::testing::TestWithParam<three_team_classes::Language> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test_poppler::installed()) << "pdftotext and pdftoppm (poppler-utils) are needed";
        three_team_classes::writeWeightTable(pc.folders.system());
        // Two clubs in each team class, each with a fighter in every weight
        // class; each class's two teams meet in its final.
        QList<test_category::CategoryRow> rows;
        for (int code : {8, 9, 10}) {
            for (int k = 1; k <= 2; ++k) {
                const QByteArray name = papersClub(code, k).toLatin1();
                rows.append({{"PDS", QByteArray::number(code)}, {"NPOIDS", "EQU"}, {"NOM", name}, {"CLUB", name},
                             {"XTYPE", "Q"}, {"AGE", "S"}, {"SEXE", "M"}, {"IR", "IDF"}});
                for (int weight = 1; weight <= 7; ++weight)
                    rows.append({{"PDS", QByteArray::number(weight)},
                                 {"NPOIDS", three_team_classes::kCatpoidsRows[weight - 1][3]},
                                 {"NOM", papersFighter(code, k, weight).toLatin1()}, {"CLUB", name}, {"XTYPE", "Q"},
                                 {"AGE", "S"}, {"SEXE", "M"}, {"IR", "IDF"}});
            }
            repechage_draws::HandDraw draw = repechage_draws::drawOf(2);
            draw.at(1) = repechage_draws::competitor(1, papersClub(code, 1).toLatin1());
            draw.at(65) = repechage_draws::competitor(2, papersClub(code, 2).toLatin1());
            draw.at(193).code = " 2";
            draw.writeTo(pc.competition(QStringLiteral("MS%1.tiv").arg(code)), 197);
        }
        test_category::writeCategory(pc.competition(QStringLiteral("MSEN.DBF")), rows);
        test_files::write(pc.competition(QStringLiteral("MSen.par")), "COUPE DES CLUBS\r\n15/06/2025 ARRAS\r\n");
    }

    // How the papers name class `code` in the language of the run.
    QString named(int code) const
    {
        return (GetParam().position == 0 ? QStringLiteral("Cat. EQU %1") : QStringLiteral("Category EQU %1")).arg(code);
    }

    QString pdfText(const QString& file)
    {
        const QString path = pc.competition(file);
        auto text = test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        EXPECT_TRUE(text.has_value()) << path.toStdString();
        keep(path);
        return text ? QString::fromUtf8(*text) : QString();
    }

    // The first page of a PDF, kept beside the window pictures to be looked at.
    void keep(const QString& path) const
    {
        const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS");
        if (shots.isEmpty())
            return;
        const QString name = QStringLiteral("item5-tableau-%1-%2")
                                 .arg(QFileInfo(path).completeBaseName().replace(u' ', u'_'),
                                      GetParam().position == 0 ? QStringLiteral("fr") : QStringLiteral("en"));
        test_poppler::run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                        QStringLiteral("1"), path, QDir(shots).filePath(name)});
    }

    // Each paper names its own class, and no other.
    void expectNames(const QString& text, int code)
    {
        EXPECT_TRUE(text.contains(named(code))) << code << "\n" << text.toStdString();
        for (int other : {8, 9, 10}) {
            if (other != code) {
                EXPECT_FALSE(text.contains(named(other))) << code << "\n" << text.toStdString();
            }
        }
    }

    // A club's line-up window: every fighter ticked.
    void lineUp()
    {
        pc.dialogs.driveWindow([](QDialog& shown) {
            auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
            QTableWidget* grid = window.DBGrid1();
            for (int row = 0; row < grid->rowCount(); ++row)
                grid->item(row, 3)->setCheckState(Qt::Checked);
            window.Command1()->click();
        });
    }

    tableau_test::ShippedTableau pc;
};

TEST_P(TeamClassesPapersTest, EachTeamPrintoutNamesItsClassOnThePageAndTheEncounterInItsFileName)
{
    pc.start(GetParam().position, true);
    for (int code : {9, 10}) {
        SCOPED_TRACE(code);
        pc.chooseClass(code, false);
        ASSERT_TRUE(pc.state.teamEncounters());
        // The final, from the bracket: both line-ups, then the sheet's
        // "Imprimer la Rencontre", without a printer; closed unsaved.
        lineUp();
        lineUp();
        QString where;
        pc.dialogs.driveWindow([&](QDialog& shown) {
            auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
            EXPECT_EQ(sheet.Label1(0)->text(), papersClub(code, 1));
            pc.dialogs.answerMessage([&where](const platform::MessageRequest& request) {
                where = request.text;
                return MessageAnswer::Ok;
            });
            sheet.Command1(0)->click();
            pc.dialogs.answerMessage(MessageAnswer::No);  // "Sauvegarder: "
            sheet.Label1(0)->clicked();
        });
        // The final, in the last rounds: the upper finalist stands at label 3.
        pc.choose(Menu::finale);
        ASSERT_EQ(pc.mainWindow().Etiquette1(3)->text().trimmed(), papersClub(code, 1));
        QTest::mouseClick(pc.mainWindow().Etiquette1(3), Qt::LeftButton);
        ASSERT_EQ(pc.dialogs.pending(), 0);
        const QString encounter = QStringLiteral("MS%1EQ %2 - %3.pdf").arg(code).arg(papersClub(code, 1), papersClub(code, 2));
        EXPECT_TRUE(where.contains(QDir::toNativeSeparators(pc.competition(encounter)))) << where.toStdString();
        const QString sheetText = pdfText(encounter);
        expectNames(sheetText, code);
        EXPECT_TRUE(sheetText.contains(papersFighter(code, 1, 1))) << sheetText.toStdString();

        // "Imprimer": the encounters, the recap and the ranking.
        pc.dialogs.answerMessage(MessageAnswer::Ok);
        pc.choose(Menu::sort);
        ASSERT_EQ(pc.dialogs.pending(), 0);
        for (const char* paper : {" rencontres.pdf", " recap.pdf", " classement.pdf"})
            expectNames(pdfText(QStringLiteral("MS%1EQ").arg(code) + QLatin1String(paper)), code);
    }
}

TEST_P(TeamClassesPapersTest, TheBracketAndPoolSheetsOfATeamClassNameIt)
{
    pool_test::writePoolDatabase(pc.competition(QStringLiteral("MS8.mdb")),
                                 pool_test::teamPool({papersClub(8, 1), papersClub(8, 2), QStringLiteral("CLUB 8-3")}, 8));
    pc.start(GetParam().position, false);
    const struct {
        int code;
        bool pools;
    } classes[] = {{8, true}, {9, false}, {10, false}};
    for (const auto& c : classes) {
        SCOPED_TRACE(c.code);
        pc.chooseClass(c.code, c.pools);
        ASSERT_TRUE(pc.state.classe.isTeamClass());
        pc.dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF is
        pc.choose(Menu::sort);
        ASSERT_EQ(pc.dialogs.pending(), 0);
        const QString text = pdfText(QStringLiteral("MS%1.pdf").arg(c.code));
        expectNames(text, c.code);
        EXPECT_TRUE(text.contains(GetParam().position == 0 ? QStringLiteral("Nombre d'Equipes") : QStringLiteral("Teams:")))
            << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesPapersTest, ::testing::ValuesIn(three_team_classes::kLanguages),
                         three_team_classes::languageName);

}  // namespace
