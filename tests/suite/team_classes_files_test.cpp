// Three team classes of the women cadets added after their eight weights, as
// README says (codes 9, 10 and 11, each labelled EQU), each fought as a
// bracket of eight clubs. Classes 10 and 11 share the weight digit "1" and
// the label: Enrolda's and Imprevo's results still file each class apart.
// In the R and F files the label field carries the class's code ("EQU 10")
// and every other field keeps its width, so that a reader finds each class
// with its one winner, its second and its two thirds; resultat.mdb's poids
// carries the same name; Enrolda's crossed medal list names each medallist's
// class as its own. In French and in English.
//
// A picture of the crossed medal list is kept in each language in
// JUDO_WINDOW_SHOTS.

#include "common/fichier_resultats.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/results/windows/results_window.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/results/windows/results_window.h"
#include "platform/cp1252.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/catpoids_fields.h"
#include "tests/common/result_draws.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/suite/team_day.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <array>

// Named: the suite's tests are compiled together.
namespace team_classes_files_test {

const QStringList kTeamCodes = {QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("11")};
const QDate kResultsDay(2025, 6, 15);

// The places of one class as a file holds them: "1 CLUB 10", one a place.
using Classes = QMap<QString, QStringList>;

// The shipped weight table with the three team classes of the women
// cadets after their eight weights.
QList<QList<QByteArray>> weightRows()
{
    QList<QList<QByteArray>> rows = team_day::shippedWeightRows();
    for (const QString& code : kTeamCodes)
        rows << QList<QByteArray>{"F", "C", code.toLatin1(), "EQU", "4", "00"};
    return rows;
}

// FC9.TIV, FC10.TIV and FC11.TIV, each fought to its end: class c won by
// "CLUB c" over "TEAM c-2", "TEAM c-3" and "TEAM c-7" third.
void writeFoughtDraws(const QString& folder)
{
    for (const QString& code : kTeamCodes) {
        std::array<common::Enreg_Tirage, 8> teams;
        for (int k = 0; k < 8; ++k) {
            const QString name =
                k == 0 ? QStringLiteral("CLUB %1").arg(code) : QStringLiteral("TEAM %1-%2").arg(code).arg(k);
            teams[std::size_t(k)] = result_draws::person(name, QStringLiteral("IDF"), name);
        }
        result_draws::doubleLadder(teams).writeTo(QDir(folder).filePath(QStringLiteral("FC%1.TIV").arg(code)));
    }
}

QStringList fileLines(const QString& folder, char letter)
{
    const QString path = QDir(folder).filePath(common::Fichier_Resultats::fileName(letter, kResultsDay));
    return platform::cp1252::decode(test_files::read(path)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The R file's classes by their key, sex and age then label: every field
// but the label at its width (digit 1, place 1, Nom 20, Club 15, Ligue 10,
// Code 3, " 0"), the label up to the sex and age that end the line.
Classes rClasses(const QString& folder)
{
    Classes classes;
    for (const QString& line : fileLines(folder, 'R')) {
        EXPECT_EQ(line.mid(50, 2), QStringLiteral(" 0")) << line.toStdString();
        const QString key = line.right(2) + QLatin1Char(' ') + line.mid(52, line.size() - 54);
        classes[key] << line.mid(1, 1) + QLatin1Char(' ') + line.mid(2, 20).trimmed();
    }
    return classes;
}

// The F file's classes likewise: 23 characters before the label ("T", the
// day twice, sex and age, digit, place), 93 after it (22 blanks, place,
// Nom, Club, "T", three characters of the draw code, Club, 2 blanks, Ligue,
// 3 blanks, digit), the same place and digit at both ends.
Classes fClasses(const QString& folder, QStringList& codeHeads)
{
    Classes classes;
    for (const QString& line : fileLines(folder, 'F')) {
        const qsizetype tail = line.size() - 93;
        EXPECT_GT(tail, 23) << line.toStdString();
        EXPECT_EQ(line.mid(tail, 22), QString(22, QLatin1Char(' '))) << line.toStdString();
        EXPECT_EQ(line.mid(tail + 22, 1), line.mid(12, 1)) << "the place at both ends: " << line.toStdString();
        EXPECT_EQ(line.mid(tail + 58, 1), QStringLiteral("T")) << line.toStdString();
        EXPECT_EQ(line.right(1), line.mid(11, 1)) << "the digit at both ends: " << line.toStdString();
        const QString key = line.mid(9, 2) + QLatin1Char(' ') + line.mid(23, tail - 23);
        classes[key] << line.mid(12, 1) + QLatin1Char(' ') + line.mid(tail + 23, 20).trimmed();
        codeHeads << line.mid(tail + 59, 3);
    }
    return classes;
}

// resultat.mdb's classes by sex, age, weight digit and poids.
Classes medailleClasses(const QString& folder)
{
    Classes classes;
    auto db = platform::Database::open(QDir(folder).filePath(QStringLiteral("resultat.mdb")),
                                       platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok()) << db.error().message.toStdString();
    if (!db.ok())
        return classes;
    auto rows = db.value().query(
        QStringLiteral("SELECT sexe || AGE || ' ' || pds || ' ' || poids, place, trim(nom) FROM medaille ORDER BY rowid"));
    EXPECT_TRUE(rows.ok()) << rows.error().message.toStdString();
    while (rows.ok() && rows.value().next())
        classes[rows.value().value(0).toString()] << rows.value().value(1).toString() + QLatin1Char(' ')
                                                         + rows.value().value(2).toString();
    return classes;
}

// Class c's places as every file lists them.
QStringList placesOf(const QString& code)
{
    const auto team = [&code](int k) { return QStringLiteral("TEAM %1-%2").arg(code).arg(k); };
    return {QStringLiteral("1 CLUB %1").arg(code), QStringLiteral("2 ") + team(2), QStringLiteral("3 ") + team(3),
            QStringLiteral("3 ") + team(7), QStringLiteral("5 ") + team(4), QStringLiteral("5 ") + team(1),
            QStringLiteral("7 ") + team(5), QStringLiteral("7 ") + team(6)};
}

// The classes each file should hold, by the key `keyOf` gives a code.
Classes expected(const std::function<QString(const QString&)>& keyOf)
{
    Classes classes;
    for (const QString& code : kTeamCodes)
        classes[keyOf(code)] = placesOf(code);
    return classes;
}

// The classes one to a line, "key: places", as a failure shows them.
std::string classesText(const Classes& classes)
{
    QStringList lines;
    for (auto it = classes.begin(); it != classes.end(); ++it)
        lines << it.key() + QStringLiteral(": ") + it.value().join(QStringLiteral(", "));
    return lines.join(QLatin1Char('\n')).toStdString();
}

void expectClassesApart(const QString& folder, const char* program)
{
    SCOPED_TRACE(program);
    const auto byLabel = [](const QString& code) { return QStringLiteral("FC EQU ") + code; };
    EXPECT_EQ(classesText(rClasses(folder)), classesText(expected(byLabel))) << "R file";
    QStringList codeHeads;
    EXPECT_EQ(classesText(fClasses(folder, codeHeads)), classesText(expected(byLabel))) << "F file";
    // The draw code's three characters, as wide as ever.
    EXPECT_EQ(codeHeads.count(QStringLiteral("FC9")), 8);
    EXPECT_EQ(codeHeads.count(QStringLiteral("FC1")), 16);
    EXPECT_EQ(classesText(medailleClasses(folder)), classesText(expected([](const QString& code) {
                  return QStringLiteral("FC %1 EQU %2").arg(code.left(1), code);
              })))
        << "resultat.mdb";
}

class TeamClassesFilesTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        test_files::write(folders_.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, weightRows()));
        writeFoughtDraws(folders_.competition());
    }

    QString language() const { return GetParam() == 0 ? QStringLiteral("fr") : QStringLiteral("en"); }

    // Enrolda's results of the women cadets, the medals counted by club,
    // then printed: the crossed medal list's text.
    QString enroldaResults()
    {
        enrolda::EnroldaSettings settings;
        settings.gDossierSysteme = folders_.system();
        settings.gColLangue = enrolda::ini_format::kPremiereColonneTexte + GetParam();
        enrolda::EnroldaTexts texts(settings);
        enrolda::ResultsWindow results({folders_.competition(), folders_.system(), QStringLiteral("C"),
                                        QStringLiteral("COUPE DES CLUBS"), QStringLiteral("15/06/2025 LYON"), QString(),
                                        false, QStringLiteral("CAD")},
                                       enrolda::AgeGroupResults::Club, texts, clock_);
        results.setPrinterCheck([] { return false; });
        results.Form_Load();
        EXPECT_TRUE(results.outcome().problems.isEmpty());
        if (!test_poppler::installed())
            return {};
        dialogs_.answerMessage(platform::MessageAnswer::Ok);  // where the PDFs are
        results.Imprimer->click();
        EXPECT_EQ(dialogs_.pending(), 0);
        const QString pdf = QDir(folders_.competition()).filePath(QStringLiteral("ListeMEDAILLEScroisees.pdf"));
        if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty())
            test_poppler::run(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                               QStringLiteral("-singlefile"), pdf,
                               QDir(shots).filePath(QStringLiteral("team-classes-crossed-medals-%1").arg(language()))});
        return QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .value_or(QByteArray()));
    }

    // Imprevo's results of a day order of the three classes.
    void imprevoResults()
    {
        imprevo_test::RecordingStore store;
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"), QString::number(3 + GetParam()));
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), folders_.system());
        imprevo::WorkingFolder working(folders_.competition());
        imprevo_test::ScriptedChooser chooser(working);
        imprevo_test::FakeLauncher launcher;
        imprevo::MainWindow main(
            imprevo::MainWindow::Services{store, chooser, launcher, clock_, folders_.system(), [] { return false; }, {}});
        imprevo::ResultsWindow::attachTo(main, clock_);
        for (int k = 0; k < kTeamCodes.size(); ++k)
            main.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(QStringLiteral("FC") + kTeamCodes[k]);
        main.findChild<QAction*>(QStringLiteral("resul"))->trigger();
        QApplication::processEvents();
        const QList<imprevo::ResultsWindow*> windows = main.findChildren<imprevo::ResultsWindow*>();
        ASSERT_EQ(windows.size(), 1);
        EXPECT_TRUE(windows.first()->outcome().problems.isEmpty());
    }

    enrolda_test::EnroldaFolders folders_;
    platform::ManualClock clock_{QDateTime(kResultsDay, QTime(18, 0))};
    platform::ScriptedDialogs dialogs_;
};

TEST_P(TeamClassesFilesTest, EachTeamClassKeepsItsOwnKeyInTheResultFilesAndTheMedalList)
{
    const QString crossed = enroldaResults();
    expectClassesApart(folders_.competition(), "Enrolda");
    // Each class's medallists under their club, named by their own class.
    for (const QString& code : kTeamCodes) {
        const QRegularExpression line(QStringLiteral("CLUB %1 +CLUB %1 +EQU %1 F").arg(code));
        EXPECT_TRUE(line.match(crossed).hasMatch()) << code.toStdString() << "\n" << crossed.toStdString();
        const QRegularExpression third(QStringLiteral("TEAM %1-3 +TEAM %1-3 +EQU %1 F").arg(code));
        EXPECT_TRUE(third.match(crossed).hasMatch()) << code.toStdString() << "\n" << crossed.toStdString();
    }

    imprevoResults();
    expectClassesApart(folders_.competition(), "Imprevo");
}

INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesFilesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace team_classes_files_test
