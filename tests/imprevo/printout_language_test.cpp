// Imprevo's printouts in French and in English, printed from its main window
// as an operator prints them (no printer: a PDF in the working folder) over
// the shipped system folder: the weigh-in list, the fight-order sheet of
// every phase, and the results with the medal tables. Read back with
// pdftotext, none holds a word of the other language, but where its layout
// is bilingual on purpose.
//
// Set JUDO_KEEP_SHEETS to a folder to keep every PDF and its pages there.

#include "imprevo/results/windows/results_window.h"
#include "tests/common/category_bytes.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/imprevo/shipped_imprevo.h"
#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace imprevo_printout {

using platform::MessageAnswer;
using printout_language::Exempt;
using printout_language::Language;
using printout_language::RowRange;

// What the competition holds, as the operator typed it or the files hold it.
const char kTitle[] = "OPEN 2025";
const char kPlace[] = "LYON 12-03-2025";
// The codes of the shared results draws.
const QStringList kCodes = {"IDF", "NOR", "SUD", "EST"};

// The weigh-in list's header, column heads and footer stand in English and
// in French on every page, one line each.
const QList<RowRange> kWeighInBilingual = {
    {"IMPREVO", "tetepesee", 1001, 1004},
    {"IMPREVO", "impcadrepesee", 1000, 1012},
    {"IMPREVO", "imppiedpesee", 1001, 1005},
};

// The fight-order sheet is a bilingual form: its title, header boxes,
// column heads and signature boxes each stand in English and in French;
// only the phase of its fights and the line of its mat number, which
// stands alone, follow the language.
const QList<RowRange> kFightOrderBilingual = {
    {"IMPREVO", "OrdCBT", 1000, 1000},
    {"IMPREVO", "OrdCBT", 1002, 1031},
    {"IMPREVO", "OrdCBT", 7400, 7402},
};

// The medal tables' headings and column heads name both languages.
const QList<RowRange> kResultsBilingual = {
    {"IMPREVO", "DOC1", 1000, 1002},
    {"IMPREVO", "DOC1", 7410, 7410},
};

class ImprevoPrintoutLanguageTest : public ::testing::TestWithParam<Language>, protected imprevo_test::ShippedImprevo {
protected:
    ImprevoPrintoutLanguageTest() : ShippedImprevo(int(GetParam()), QDateTime(QDate(2025, 3, 12), QTime(9, 30))) {}

    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        open();
        box("Text5_0")->setText(QString::fromLatin1(kTitle));
        box("Text5_1")->setText(QString::fromLatin1(kPlace));
        box("Text2")->setText(QStringLiteral("2"));
    }

    QLineEdit* box(const char* name) const
    {
        auto* found = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void trigger(const char* action)
    {
        QAction* a = window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    QString competitionFile(const QString& name) const { return QDir(folders.competition()).filePath(name); }

    // Checks the printout `pdf` and keeps it when asked, under its own name
    // and the language's.
    void check(const QString& pdf, const Exempt& exempt)
    {
        EXPECT_TRUE(printout_language::ofLanguage(pdf, GetParam(), exempt));
        printout_language::keepWhenAsked(pdf, QStringLiteral("imprevo-%1-%2").arg(
                                                  QFileInfo(pdf).completeBaseName(),
                                                  QLatin1String(printout_language::nameOf(GetParam()))));
    }
};

TEST_P(ImprevoPrintoutLanguageTest, WeighInList)
{
    const QString msen = competitionFile(QStringLiteral("MSEN.DBF"));
    test_category::writeCategory(msen, {{{"PDS", "2"}, {"NOM", "DURAND Paul"}, {"CLUB", "JC NORD"}, {"XTYPE", "Q"}},
                                        {{"PDS", "2"}, {"NOM", "MARTIN Luc"}, {"CLUB", "DOJO ALPIN"}, {"XTYPE", "Q"}}});
    test_files::write(competitionFile(QStringLiteral("MSEN.par")),
                      QByteArray(kTitle) + "\r\n" + QByteArray(kPlace) + "\r\n");
    chooser.answer(msen);
    trigger("mas");
    trigger("XPDS_2");
    dialogs.answerMessage(MessageAnswer::Ok);
    window->pesee_Click();
    check(competitionFile(QStringLiteral("Pesee MSEN 2.pdf")),
          {kWeighInBilingual, {kTitle, kPlace, "DURAND Paul", "MARTIN Luc", "JC NORD", "DOJO ALPIN"}});
}

// One sheet per phase the mats write: its letter names the phase.
TEST_P(ImprevoPrintoutLanguageTest, FightOrderSheetOfEveryPhase)
{
    for (const char phase : {'E', 'R', 'T', 'F', 'B', 'X'}) {
        SCOPED_TRACE(phase);
        const QString name = QStringLiteral("Tapis 1%1.txt").arg(QLatin1Char(phase));
        test_files::write(competitionFile(name),
                          QByteArray(14, ' ') + "Tapis 1\r\n 1            -60\r\nNOR DUPONT Jean         Rd/Rge\r\n"
                                                "SUD MARTIN Paul         Wh/Bl\r\n");
        chooser.answer(competitionFile(name));
        dialogs.answerMessage(MessageAnswer::Ok);
        trigger("edition");
        const QString pdf = competitionFile(QStringLiteral("Ordre Tapis 1%1.pdf").arg(QLatin1Char(phase)));
        check(pdf, {kFightOrderBilingual,
                    kCodes + QStringList{kTitle, kPlace, "DUPONT Jean", "MARTIN Paul", "Rd/Rge", "Wh/Bl", "Tapis 1", "-60"}});
        // The mat number's own line, in the language.
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                            QStringLiteral("-")})
                .value_or(QByteArray()));
        EXPECT_TRUE(text.contains(GetParam() == Language::French ? QStringLiteral("Tapis N° 2")
                                                                 : QStringLiteral("Mat No. 2")))
            << text.toStdString();
    }
}

// Two days, Saturday with a class of three cadets fought in one pool (MC1)
// between its brackets: each day and each class under its heading in the
// language chosen.
TEST_P(ImprevoPrintoutLanguageTest, ResultsAndMedalTables)
{
    competition_draws::writeCompetition(folders.competition());
    QList<pool_test::Fighter> cadets = pool_test::pool(QStringLiteral("1"), 3, QStringLiteral("CADET "));
    const char* const ranks[] = {"2", "3", "1"};
    for (int k = 0; k < 3; ++k) {
        cadets[k].classement = QLatin1String(ranks[k]);
        cadets[k].ir = kCodes[k];
    }
    pool_test::writePoolDatabase(competitionFile(QStringLiteral("MC1.mdb")), cadets,
                                 pool_test::foughtBouts(QStringLiteral("1"), 3));
    std::array<QString, 16> days = competition_draws::kTwoDays;
    days[1] = QStringLiteral("MC1");
    for (int k = 0; k < 16; ++k)
        box(QStringLiteral("Text1_%1").arg(k).toLatin1().constData())->setText(days[k]);
    for (int i = 0; i < 3; ++i)
        dialogs.answerMessage(MessageAnswer::Ok);
    trigger("resul");
    auto* results = window->findChild<imprevo::ResultsWindow*>();
    ASSERT_NE(results, nullptr);
    results->findChild<QPushButton*>(QStringLiteral("Imprimer"))->click();
    const QString pdf = competitionFile(QStringLiteral("Resultats.pdf"));
    check(pdf, {kResultsBilingual, kCodes + QStringList{kTitle, kPlace, "CADET"}});
    const bool french = GetParam() == Language::French;
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    for (const QString& wanted :
         {french ? QStringLiteral("Samedi") : QStringLiteral("Saturday"),
          french ? QStringLiteral("Dimanche") : QStringLiteral("Sunday"),
          french ? QStringLiteral("Cadets masculins -50 kg") : QStringLiteral("Men cadets -50 kg"),
          french ? QStringLiteral("Seniors masculins -73 kg") : QStringLiteral("Men seniors -73 kg"),
          QStringLiteral("1 - SUD CADET C"), QStringLiteral("2 - IDF CADET A"), QStringLiteral("3 - NOR CADET B")})
        EXPECT_TRUE(text.contains(wanted)) << wanted.toStdString() << "\n" << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ImprevoPrintoutLanguageTest,
                         ::testing::Values(Language::French, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(printout_language::nameOf(info.param));
                         });

}  // namespace imprevo_printout
