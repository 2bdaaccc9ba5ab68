// Tableau's printouts in French and in English, printed as the operator
// prints them (no printer: a PDF in the class's folder) over the shipped UI
// texts: the bracket sheet of a finished class with its repechage ladders
// and ranking, of a class of 80 on two sheets and of a team class; the pool
// sheets of two pools with their final block, and of a team class; the team
// encounter reports; the grade-points recap; the victories list. Read back
// with pdftotext, none holds a word of the other language.
//
// Set JUDO_KEEP_SHEETS to a folder to keep every PDF and its pages there.

#include "common/draw_file.h"
#include "platform/print/pdf_backend.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/reports/grade_points.h"
#include "tableau/reports/windows/grade_points_service.h"
#include "tableau/reports/windows/grade_points_window.h"
#include "tableau/reports/windows/drawing_sheet.h"
#include "tableau/reports/windows/victories_window.h"
#include "tableau/sheets/windows/print_menu.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_reports.h"
#include "tableau/teams/windows/team_encounter_runner.h"
#include "platform/print/report_registry.h"
#include "tests/common/result_draws.h"
#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace tableau_printout {

using platform::MessageAnswer;
using printout_language::Exempt;
using printout_language::Language;
using result_draws::person;
namespace eq = tableau::Base_Equipe;

const char kTitle[] = "OPEN 2025";
const char kPlace[] = "LYON 12-03-2025";
const char kCaption[] = "Tableau - OPEN 2025";

// The names, clubs and codes of the shared result draws.
const QStringList kDrawData = {
    "ALPHA Anne", "BRAVO Berthe", "CHARLIE Claire", "DELTA Denise", "ECHO Emma", "FOXTROT Fanny", "GOLF Gaelle",
    "HOTEL Helene", "JC PARIS", "JC LILLE", "DOJO NICE", "JC ARRAS", "JC CRETEIL", "JC METZ", "JC NANCY",
    "WRONG SECOND", "NOT A THIRD", "CHAMPIONNAT", "ippon", "IDF", "NOR", "SUD", "EST", "ILE", "NORD", "COTE", "LORR",
};

// Header record 197: the class is fought on mat 2.
common::Enreg_Tirage matTwo()
{
    common::Enreg_Tirage r;
    r.Code = QStringLiteral("2");
    return r;
}

class TableauPrintoutLanguageTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        tableau_test::useShippedTexts(folders);
        folders.writeIni(QByteArrayLiteral("[PARAM]\r\nsystematique=0\r\nMASTER=0\r\nGRAND_PRIX=0\r\nRepechage=1\r\n"
                                           "DOUBLE_REP=1\r\nSIMPLE_REP=0\r\nLangue=")
                         + QByteArray::number(int(GetParam())) + "\r\n");
        state = folders.state();
        feuille = std::make_unique<tableau::MainWindow>(state);
        feuille->services().print = std::make_unique<tableau::PrintMenu>(*feuille, state, [] { return false; });
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        feuille->setWindowTitle(QString::fromLatin1(kCaption));
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        state.classe.gTitre1 = QString::fromLatin1(kTitle);
        state.classe.gTitre2 = QString::fromLatin1(kPlace);
        test_files::write(competition(QStringLiteral("MSEN.par")),
                          QByteArray(kTitle) + "\r\n" + QByteArray(kPlace) + "\r\n");
        // Every message says where a PDF went.
        for (int i = 0; i < 8; ++i)
            dialogs.answerMessage(MessageAnswer::Ok);
    }

    QString competition(const QString& name) const { return QDir(folders.competition()).filePath(name); }

    // The open class `code` of weight `weight`, in the bracket or the pool system.
    void open(const char* code, const char* weight, bool bracket)
    {
        state.classe.gCodeCategorie = QString::fromLatin1(code);
        state.classe.gPoidsCategorie = QString::fromLatin1(weight);
        state.classe.gSystemeTableau = bracket;
    }

    // "&Imprimer", as its menu item runs it once a class is open.
    void printSheet() { feuille->services().print->sort_Click(); }

    void check(const QString& pdf, const QStringList& data)
    {
        EXPECT_TRUE(printout_language::ofLanguage(
            pdf, GetParam(), Exempt{{}, data + QStringList{kTitle, kPlace, kCaption}}));
        printout_language::keepWhenAsked(pdf, QStringLiteral("tableau-%1-%2").arg(
                                                  QFileInfo(pdf).completeBaseName(),
                                                  QLatin1String(printout_language::nameOf(GetParam()))));
    }

    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<tableau::MainWindow> feuille;
};

// A class of 8 fought to its end on the double repechage, its play-offs
// chosen: the ladders, the ranking and its selection lines, the footer.
TEST_P(TableauPrintoutLanguageTest, BracketSheetOfAFinishedClass)
{
    result_draws::doubleRepechage()
        .set(199, person(QStringLiteral("DELTA Denise")))
        .set(201, person(QStringLiteral("ECHO Emma")))
        .set(197, matTwo())
        .writeTo(competition(QStringLiteral("MS1.TIV")));
    open("MS1", "-60", true);
    printSheet();
    check(competition(QStringLiteral("MS1.pdf")), kDrawData + QStringList{"-60"});
}

// Eighty competitors on two sheets, each numbered, with the final between them.
TEST_P(TableauPrintoutLanguageTest, BracketSheetsOfAClassOfEighty)
{
    result_draws::twoSheets(80).writeTo(competition(QStringLiteral("MS3.TIV")));
    open("MS3", "-73", true);
    printSheet();
    check(competition(QStringLiteral("MS3.pdf")), kDrawData + QStringList{"-73"});
}

// A team class run as a bracket counts teams.
TEST_P(TableauPrintoutLanguageTest, BracketSheetOfATeamClass)
{
    result_draws::doubleRepechage().writeTo(competition(QStringLiteral("MS8.TIV")));
    open("MS8", "EQU", true);
    state.classe.gLibelleEquipe = QStringLiteral("EQU");
    printSheet();
    check(competition(QStringLiteral("MS8.pdf")), kDrawData + QStringList{"EQU"});
}

// Two pools of three and two, their final and bronze fought (the loser's
// mark a blank, as the final block writes it), between accented names as
// long as a draw keeps them: each prints whole.
TEST_P(TableauPrintoutLanguageTest, PoolSheetsOfTwoPoolsWithTheirFinalBlock)
{
    const QStringList names = {QStringLiteral("GONÇALVES-MÜLLER Zoé"), QStringLiteral("WÖJCIECHOWSKA Mélène"),
                               QStringLiteral("DVORÁK-SCHÜTZ Hélène"), QStringLiteral("LEFÈVRE-BÉRANGER Ève"),
                               QStringLiteral("NÚÑEZ-OLAÑETA Ingrid")};
    QList<pool_test::Fighter> fighters = pool_test::pool(QStringLiteral("1"), 3) + pool_test::pool(QStringLiteral("2"), 2);
    for (qsizetype k = 0; k < fighters.size(); ++k) {
        fighters[k].nom = names[k];
        fighters[k].club = QStringLiteral("SAINT-ÉTIENNE");
        fighters[k].classement = fighters[k].place;
    }
    const QList<pool_test::Bout> bouts = {
        {"1", "1", "2", names[0], QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("10")},
        {"1", "2", "1", names[1], QStringLiteral("0000 "), QStringLiteral("0"), QStringLiteral("0")},
        {"F", "1", "2", names[0], QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("10")},
        {"F", "2", "1", names[3], QStringLiteral("0000 "), QStringLiteral(" "), QStringLiteral("0")},
        {"B", "1", "2", names[4], QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("10")},
        {"B", "2", "1", names[1], QStringLiteral("0000 "), QStringLiteral(" "), QStringLiteral("0")},
    };
    pool_test::writePoolDatabase(competition(QStringLiteral("MS4.mdb")), fighters, bouts);
    open("MS4", "-81", false);
    printSheet();
    const QString pdf = competition(QStringLiteral("MS4.pdf"));
    check(pdf, names + QStringList{"SAINT-ÉTIENNE", "IDF", "-81"});
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << name.toStdString() << " not printed whole in\n" << text.toStdString();
}

// A team class run in one pool counts teams.
TEST_P(TableauPrintoutLanguageTest, PoolSheetOfATeamClass)
{
    pool_test::writePoolDatabase(competition(QStringLiteral("MS5.mdb")),
                                 pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("TEAM ")));
    open("MS5", "EQU", false);
    state.classe.gLibelleEquipe = QStringLiteral("EQU");
    printSheet();
    check(competition(QStringLiteral("MS5.pdf")), {"TEAM A", "TEAM B", "TEAM C", "JUDO CLUB", "PARIS", "EQU"});
}

// "Rencontre": every encounter and the fighters' recap; the score sheet's
// own print of one encounter.
TEST_P(TableauPrintoutLanguageTest, TeamEncounterReports)
{
    open("MS8", "EQU", true);
    auto db = eq::open(folders.competition(), QStringLiteral("MS8"), true);
    ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
    for (int b = 1; b <= 5; ++b) {
        ASSERT_TRUE(db.value()
                        .exec(QStringLiteral("INSERT INTO %1 (Eq1, Pds1, Nom1, score1, Vict1, Pts1, Eq2, Pds2, Nom2, "
                                             "score2, Vict2, Pts2, Reference) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                             "?, ?)")
                                  .arg(QLatin1String(eq::kBoutTable)),
                              {QStringLiteral("ANNECY"), QStringLiteral("-66"), QStringLiteral("ANNECY F%1").arg(b),
                               QStringLiteral("1000 "), QStringLiteral("1"), QStringLiteral("50"),
                               QStringLiteral("BREST"), QStringLiteral("-66"), QStringLiteral("BREST F%1").arg(b),
                               QStringLiteral("0000 "), QStringLiteral("0"), QStringLiteral("0"),
                               QStringLiteral("  37")})
                        .ok());
    }
    ASSERT_TRUE(db.value()
                    .exec(QStringLiteral("INSERT INTO %1 (PDS, NPoids, Nom, Club, %2, %3, %4, %5) VALUES (?, ?, ?, ?, "
                                         "?, ?, ?, ?)")
                              .arg(QLatin1String(eq::kFighterTable),
                                   eq::slotColumn(eq::SlotField::EquipeAdverse, 1), eq::slotColumn(eq::SlotField::Cat, 1),
                                   eq::slotColumn(eq::SlotField::Score, 1), eq::slotColumn(eq::SlotField::Victoire, 1)),
                          {QStringLiteral("2"), QStringLiteral("-66"), QStringLiteral("ANNECY F1"),
                           QStringLiteral("ANNECY"), QStringLiteral("BREST"), QStringLiteral("-66"),
                           QStringLiteral("1000 "), 1})
                    .ok());
    const QString path = db.value().path();
    db.value().close();

    tableau::TeamEncounterRunner runner(state, nullptr,
                                        {{}, [] { return false; }, [] { return QString::fromLatin1(kCaption); }});
    runner.printAll();
    const QStringList data = {"ANNECY F1", "ANNECY F2", "ANNECY F3", "ANNECY F4", "ANNECY F5", "BREST F1", "BREST F2",
                              "BREST F3",  "BREST F4",  "BREST F5",  "ANNECY",    "BREST",    "-66"};
    check(competition(QStringLiteral("MS8EQ rencontres.pdf")), data);
    check(competition(QStringLiteral("MS8EQ recap.pdf")), data);

    // The score sheet's "Imprimer Table": one encounter as a table, in the runner's words.
    platform::ReportRegistry registry;
    tableau::TeamReports::addReports(registry, runner.reportTexts());
    const QString table = competition(QStringLiteral("MS8EQ table.pdf"));
    {
        platform::PdfBackend backend(table, QStringLiteral("MS8EQ table"));
        platform::PageCanvas canvas(backend);
        ASSERT_TRUE(registry
                        .run(tableau::TeamReports::kTable,
                             tableau::TeamReports::encounterSettings(path, QStringLiteral("  37"),
                                                                     tableau::TeamReports::title(
                                                                         QString::fromLatin1(kCaption), QString())),
                             canvas)
                        .ok());
    }
    check(table, data);
}

// Draw file MS1 of the report tests: DURAND wins two tours, BLANC a repechage fight.
void writeReportDraw(const QString& path)
{
    const auto fighter = [](const char* nom, const char* grade, std::array<qint16, 8> links = {},
                            const char* score1 = "1000 ") {
        common::Enreg_Tirage r = person(QString::fromLatin1(nom));
        r.Grade = QString::fromLatin1(grade);
        for (int k = 0; k < 8; ++k)
            r.Liens[std::size_t(k)] = links[std::size_t(k)];
        r.Score1 = QString::fromLatin1(score1);
        r.Score2 = QStringLiteral("0000 ");
        r.Texte = QStringLiteral("uchi mata");
        return r;
    };
    result_draws::Draw d(16);
    d.set(1, fighter("DURAND", "1D"))
        .set(2, fighter("DURAND", "1D", {3}))
        .set(3, fighter("LEBRUN", "1D"))
        .set(4, fighter("DURAND", "1D", {0, 6}, "0100 "))
        .set(6, fighter("MOREAU", "M"))
        .set(130, fighter("BLANC", "M", {131}, "0200 "))
        .set(131, fighter("NOIR", "M"));
    d.writeTo(path);
}

const QStringList kReportData = {"DURAND", "LEBRUN", "MOREAU", "BLANC", "NOIR", "JC PARIS", "ILE", "IDF",
                                 "uchi mata", "-60"};

// "Impression des Points" of the recap window.
TEST_P(TableauPrintoutLanguageTest, GradePointsRecap)
{
    writeReportDraw(competition(QStringLiteral("MS1.TIV")));
    open("MS1", "-60", true);
    auto draw = common::DrawFile::open(competition(QStringLiteral("MS1.TIV")), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(draw.ok());
    tableau::GradePointsWindow window(
        state, {[&draw] { return draw.value().get(); },
                [] { return tableau::grade_points::RecapHeading{QString::fromLatin1(kCaption), QStringLiteral("-60")}; }});
    window.setPrinterCheck([] { return false; });
    window.Command1_Click();
    check(competition(QStringLiteral("MS1 points.pdf")), kReportData);
}

// "Imprimer" of the victories list prints the window's image: what it
// draws is read here from the same drawing put on a PDF.
TEST_P(TableauPrintoutLanguageTest, VictoriesList)
{
    writeReportDraw(competition(QStringLiteral("MS1.TIV")));
    open("MS1", "-60", true);
    auto draw = common::DrawFile::open(competition(QStringLiteral("MS1.TIV")), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(draw.ok());
    tableau::VictoriesWindow window(state, *draw.value(), 1);
    ASSERT_FALSE(window.lines().isEmpty());
    const QString pdf = competition(QStringLiteral("MS1 victoires.pdf"));
    {
        platform::PdfBackend backend(pdf, QStringLiteral("MS1 victoires"));
        platform::PageCanvas canvas(backend);
        window.sheet()->drawOn(canvas);
        ASSERT_TRUE(canvas.endDoc().ok());
    }
    check(pdf, kReportData);
}

INSTANTIATE_TEST_SUITE_P(Languages, TableauPrintoutLanguageTest, ::testing::Values(Language::French, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(printout_language::nameOf(info.param));
                         });

}  // namespace tableau_printout
