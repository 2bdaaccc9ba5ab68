// Imprevo's results as an operator runs them from the main window, over the
// shipped system folder, in French and in English: the result files of the
// month read back, the window's columns and what it says the files hold,
// and the printed results. Saturday holds a men's bracket, a men's class
// fought in one pool whose only file is its pool database and a women's
// bracket emptied before its final; Sunday a women's bracket and a men's
// class drawn both ways, nothing fought yet.
//
// Set JUDO_KEEP_SHEETS to a folder to keep the printed results there, and
// JUDO_WINDOW_SHOTS to keep the window.

#include "imprevo/results/windows/results_window.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/imprevo/shipped_imprevo.h"
#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using imprevo::ResultsWindow;

// What each language says of the classes.
struct Said {
    QString saturday;
    QString menSeniors73;
    QString menCadets50;
    QString womenSeniors52;
    QString bracketUnfought;
    QString womenSeniors48;
    QString menSeniors81;
    QString poolUnfought;
    QString held;
};

Said said(int language)
{
    if (language == 0)
        return {"Samedi",
                "Seniors masculins -73 kg",
                "Cadets masculins -50 kg",
                "Seniors féminines -52 kg",
                "Tableau, finale et combats pour la 3e place pas encore combattus",
                "Seniors féminines -48 kg",
                "Seniors masculins -81 kg",
                "Une poule, combats pas encore combattus :",
                "Réécrits par ces résultats, R32025.txt, F32025.txt, I32025.txt, resultat.mdb tiennent maintenant : "
                "Seniors masculins -73 kg, Cadets masculins -50 kg, Seniors féminines -48 kg"};
    return {"Saturday",
            "Men seniors -73 kg",
            "Men cadets -50 kg",
            "Women seniors -52 kg",
            "Bracket, final and bronze fights not fought yet",
            "Women seniors -48 kg",
            "Men seniors -81 kg",
            "One pool, bouts not fought yet:",
            "Rewritten by these results, R32025.txt, F32025.txt, I32025.txt, resultat.mdb now hold: "
            "Men seniors -73 kg, Men cadets -50 kg, Women seniors -48 kg"};
}

QStringList lines(const QByteArray& bytes)
{
    QStringList read;
    for (const QByteArray& line : bytes.split('\n')) {
        if (!line.isEmpty())
            read << QString::fromLatin1(line.chopped(line.endsWith('\r') ? 1 : 0));
    }
    return read;
}

class ResultsFilesTest : public ::testing::TestWithParam<int>, protected imprevo_test::ShippedImprevo {
protected:
    ResultsFilesTest() : ShippedImprevo(GetParam(), QDateTime(QDate(2025, 3, 12), QTime(9, 30))) {}

    void SetUp() override
    {
        const QDir dir(folders.competition());
        competition_draws::men().writeTo(dir.filePath(QStringLiteral("MS3.TIV")));
        result_draws::doubleRepechage().writeTo(dir.filePath(QStringLiteral("FS1.TIV")));
        competition_draws::unfoughtFinal().writeTo(dir.filePath(QStringLiteral("FS2.TIV")));
        // Three cadets ranked in their pool, fought on 8 March.
        QList<pool_test::Fighter> cadets = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("CADET "));
        for (int k = 0; k < 3; ++k)
            cadets[k].classement = QString::number(k + 1);
        pool_test::writePoolDatabase(dir.filePath(QStringLiteral("MC1.mdb")), cadets,
                                     pool_test::foughtBouts(QStringLiteral("1"), 3));
        QFile pool(dir.filePath(QStringLiteral("MC1.mdb")));
        ASSERT_TRUE(pool.open(QIODevice::ReadWrite));
        ASSERT_TRUE(pool.setFileTime(QDateTime(QDate(2025, 3, 8), QTime(12, 0)), QFileDevice::FileModificationTime));
        pool.close();
        // Drawn both ways, nothing fought yet in either.
        result_draws::Draw both(3);
        both.set(1, result_draws::person(QStringLiteral("POOL A"))).set(3, result_draws::person(QStringLiteral("POOL B")));
        both.writeTo(dir.filePath(QStringLiteral("MS4.TIV")));
        pool_test::writePoolDatabase(dir.filePath(QStringLiteral("MS4.mdb")),
                                     pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("POOL ")));

        open();
        const std::array<QString, 16> days = {"MS3", "MC1", "FS2", {}, {}, {}, {}, {}, "FS1", "MS4"};
        for (int k = 0; k < 16; ++k)
            window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(days[std::size_t(k)]);
        window->findChild<QLineEdit*>(QStringLiteral("Text5_0"))->setText(QStringLiteral("OPEN 2025"));
        window->findChild<QAction*>(QStringLiteral("resul"))->trigger();
        results = window->findChild<ResultsWindow*>();
        ASSERT_NE(results, nullptr);
    }

    QByteArray read(const char* name) const { return test_files::read(QDir(folders.competition()).filePath(QLatin1String(name))); }

    ResultsWindow* results = nullptr;
};

// The I file lists the women's classes under "Résultats Féminins" and the
// men's under "Résultats Masculins", whichever day they were fought; R keeps
// the day order; every F line carries the day of its class, year, month and
// day, a pool class's too.
TEST_P(ResultsFilesTest, TheListFilesEachClassUnderItsSexAndEveryResultLineCarriesItsDay)
{
    if (const QString keep = qEnvironmentVariable("JUDO_KEEP_SHEETS"); !keep.isEmpty()) {
        for (const char* name : {"I32025.txt", "R32025.txt", "F32025.txt"}) {
            const QString kept = QDir(keep).filePath(QStringLiteral("imprevo-%1-%2").arg(GetParam()).arg(QLatin1String(name)));
            QFile::remove(kept);
            QFile::copy(QDir(folders.competition()).filePath(QLatin1String(name)), kept);
        }
    }
    QStringList headings;
    for (const QString& line : lines(read("I32025.txt"))) {
        if (line.startsWith(QLatin1Char('/')))
            headings << line;
    }
    EXPECT_EQ(headings, (QStringList{QStringLiteral("//Résultats Féminins"), "/-48 Kg", QStringLiteral("//Résultats Masculins"), "/-73 Kg",
                                     "/-50 Kg"}));

    QString order;
    for (const QString& line : lines(read("R32025.txt")))
        order += line.right(2) + line.left(1) + QLatin1Char(' ');
    EXPECT_EQ(order, QStringLiteral("MS3 MS3 MS3 MS3 MS3 MS3 MS3 MS3 MC1 MC1 MC1 FS1 FS1 FS1 FS1 FS1 FS1 FS1 FS1 "));

    const QRegularExpression dated(QStringLiteral("^T(\\d{8})(MS3|MC1|FS1)[1-7](\\d{4}/\\d{2}/\\d{2})"));
    const QHash<QString, QStringList> days = {{"MS3", {"20250927", "2025/09/27"}},
                                              {"MC1", {"20250308", "2025/03/08"}},
                                              {"FS1", {"20250924", "2025/09/24"}}};
    const QStringList f = lines(read("F32025.txt"));
    ASSERT_EQ(f.size(), 19);
    for (const QString& line : f) {
        const QRegularExpressionMatch m = dated.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        EXPECT_EQ((QStringList{m.captured(1), m.captured(3)}), days.value(m.captured(2))) << line.toStdString();
    }
}

// Each class under its sex, age group and weight in the window's language;
// a bracket emptied before its final and a class drawn both ways with
// nothing fought named with what they lack, on the window and on paper; and
// above the places, which classes the files now hold.
TEST_P(ResultsFilesTest, EveryClassSaysItsSexAgeAndWeightAndWhatItLacks)
{
    const Said s = said(GetParam());
    const QString indent = QStringLiteral("       ");
    const QList<QStringList>& columns = results->sheet->columns();
    ASSERT_EQ(columns.size(), 2);
    const QStringList& saturday = columns[0];
    ASSERT_FALSE(saturday.isEmpty());
    EXPECT_EQ(saturday.first(), s.saturday);
    EXPECT_EQ(saturday.value(1), indent + s.menSeniors73);
    EXPECT_TRUE(saturday.contains(indent + s.menCadets50)) << saturday.join(u'|').toStdString();
    EXPECT_EQ(saturday.mid(saturday.size() - 2), (QStringList{indent + s.womenSeniors52, "  " + s.bracketUnfought}));
    const QStringList& sunday = columns[1];
    EXPECT_EQ(sunday.value(1), indent + s.womenSeniors48);
    EXPECT_EQ(sunday.mid(sunday.size() - 3),
              (QStringList{indent + s.menSeniors81, "  " + s.poolUnfought, QStringLiteral("  1x2, 2x3, 1x3")}));
    EXPECT_EQ(results->filesHeld->text(), s.held);
    results->show();
    EXPECT_TRUE(window_check::nothingCut(*results));
    screen_picture::keep(*results, QStringLiteral("imprevo-results-files-held"), GetParam());

    if (!test_poppler::installed())
        return;
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    results->Imprimer->click();
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("Resultats.pdf"));
    const QString text = printout_language::pdfText(pdf);
    for (const QString& heading : {s.menSeniors73, s.menCadets50, s.womenSeniors52, s.womenSeniors48, s.menSeniors81,
                                   s.bracketUnfought, s.poolUnfought})
        EXPECT_TRUE(text.contains(heading)) << heading.toStdString() << "\n" << text.toStdString();
    printout_language::keepWhenAsked(pdf, QStringLiteral("imprevo-results-%1").arg(GetParam() == 0 ? "fr" : "en"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultsFilesTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
