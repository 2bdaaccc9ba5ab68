// Imprevo's printouts that print the competition's titles, printed from its
// main window as an operator prints them (no printer: a PDF in the working
// folder) over the shipped system folder, in French and in English, with a
// second title line of 63 characters and with longer lines: the weigh-in
// list, the fight-order sheet, the results with the medal tables. Every
// word of each title is on the page, none off it, none over another.
//
// Set JUDO_KEEP_SHEETS to a folder to keep every PDF and its pages there.

#include "imprevo/results/windows/results_window.h"
#include "platform/cp1252.h"
#include "tests/common/category_bytes.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/imprevo/shipped_imprevo.h"
#include "tests/support/printed_titles.h"
#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace imprevo_titles {

using platform::MessageAnswer;
using printed_titles::Titles;
using printout_language::Language;

class ImprevoPrintoutTitlesTest : public ::testing::TestWithParam<std::tuple<Titles, Language>>,
                                  protected imprevo_test::ShippedImprevo {
protected:
    ImprevoPrintoutTitlesTest()
        : ShippedImprevo(int(std::get<1>(GetParam())), QDateTime(QDate(2026, 12, 19), QTime(8, 0)))
    {
    }

    const Titles& titles() const { return std::get<0>(GetParam()); }
    Language language() const { return std::get<1>(GetParam()); }
    QString place() const { return titles().place(language() == Language::English); }

    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        open();
        // The title boxes of the main window, typed.
        for (const auto& [name, text] : {std::pair{"Text5_0", titles().title()}, std::pair{"Text5_1", place()}}) {
            QLineEdit* box = window->findChild<QLineEdit*>(QString::fromLatin1(name));
            ASSERT_NE(box, nullptr) << name;
            box->setText(text);
            Q_EMIT box->textEdited(text);
        }
        window->findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("2"));
    }

    void trigger(const char* action)
    {
        QAction* a = window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(a, nullptr) << action;
        a->trigger();
    }

    QString competitionFile(const QString& name) const { return QDir(folders.competition()).filePath(name); }

    void check(const QString& pdf, const QStringList& lines)
    {
        printed_titles::checkPrintout(pdf, titles(), lines);
        printout_language::keepWhenAsked(pdf, QStringLiteral("imprevo-titles-%1-%2-%3")
                                                  .arg(QFileInfo(pdf).completeBaseName(),
                                                       QLatin1String(titles().name),
                                                       QLatin1String(printout_language::nameOf(language()))));
    }
};

// The weigh-in list prints the category's title file.
TEST_P(ImprevoPrintoutTitlesTest, WeighInList)
{
    const QString msen = competitionFile(QStringLiteral("MSEN.DBF"));
    test_category::writeCategory(msen, {{{"PDS", "2"}, {"NOM", "DURAND Paul"}, {"CLUB", "JC NORD"}, {"XTYPE", "Q"}},
                                        {{"PDS", "2"}, {"NOM", "MARTIN Luc"}, {"CLUB", "DOJO ALPIN"}, {"XTYPE", "Q"}}});
    test_files::write(competitionFile(QStringLiteral("MSEN.par")),
                      platform::cp1252::encode(titles().title()) + "\r\n" + platform::cp1252::encode(place())
                          + "\r\n");
    chooser.answer(msen);
    trigger("mas");
    trigger("XPDS_2");
    dialogs.answerMessage(MessageAnswer::Ok);
    auto* weights = window->findChild<QMenu*>(QStringLiteral("pds"));
    ASSERT_NE(weights, nullptr);
    Q_EMIT weights->aboutToShow();
    trigger("pesee");
    check(competitionFile(QStringLiteral("Pesee MSEN 2.pdf")), {titles().title(), place()});
}

TEST_P(ImprevoPrintoutTitlesTest, FightOrderSheet)
{
    const QString name = QStringLiteral("Tapis 1E.txt");
    test_files::write(competitionFile(name), QByteArray(14, ' ') + "Tapis 1\r\n 1            -60\r\nNOR DUPONT Jean         Rd/Rge\r\n"
                                                                   "SUD MARTIN Paul         Wh/Bl\r\n");
    chooser.answer(competitionFile(name));
    dialogs.answerMessage(MessageAnswer::Ok);
    trigger("edition");
    check(competitionFile(QStringLiteral("Ordre Tapis 1E.pdf")), {titles().title(), place()});
}

// The results page and the medal page each under the title and the place.
TEST_P(ImprevoPrintoutTitlesTest, ResultsAndMedalTables)
{
    competition_draws::writeCompetition(folders.competition());
    for (int k = 0; k < 16; ++k) {
        window->findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->setText(competition_draws::kTwoDays[std::size_t(k)]);
    }
    for (int i = 0; i < 3; ++i)
        dialogs.answerMessage(MessageAnswer::Ok);
    trigger("resul");
    auto* results = window->findChild<imprevo::ResultsWindow*>();
    ASSERT_NE(results, nullptr);
    QTest::mouseClick(results->findChild<QPushButton*>(QStringLiteral("Imprimer")), Qt::LeftButton);
    check(competitionFile(QStringLiteral("Resultats.pdf")), {titles().title(), place()});
}

INSTANTIATE_TEST_SUITE_P(Titles, ImprevoPrintoutTitlesTest,
                         ::testing::Combine(::testing::ValuesIn(printed_titles::kTitles),
                                            ::testing::Values(Language::French, Language::English)),
                         printed_titles::caseName);

}  // namespace imprevo_titles
