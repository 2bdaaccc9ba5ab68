// A bracket of four fought to its final on a mat PC in Tableau, on the
// settings it ships (the result dialog, the double repechage): each
// semi-final loser stands alone for good in the bronze fight of the other
// half, where nobody can come any more, and takes his third place only
// once the mat moves him on in "Rep.". Until then Imprevo's and Enrolda's
// results give the first and the second, say the class is not fought to
// its end and name what is left to do at the mat: open "Rep." and move the
// two on. Moved on (a click on each in the ladder window, no dialog on
// nobody), both results give the two thirds and nothing more to do.
// The results windows and the ladder are kept as pictures in each language.

#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/results/windows/results_sheet.h"
#include "enrolda/results/windows/results_window.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/results/windows/results_window.h"
#include "platform/ui/window_placement.h"
#include "tests/suite/bracket_of_eight.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

// Named: the suite's tests are compiled together.
namespace bracket_of_four_test {

using repechage_draws::competitor;
using tableau::Menu;

const QByteArray kNames[] = {"MARTIN Paul", "NGUYEN Lan", "DUBOIS Marc", "PETIT Louis"};

QString nameOf(int i)
{
    return QString::fromLatin1(kNames[i - 1]);
}

class BracketOfFourTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        language = GetParam();
        // Four competitors one every sixteenth slot, their byes carried up
        // to the semi-finals as the draw carries them.
        repechage_draws::HandDraw draw;
        for (int i = 1; i <= 4; ++i)
            draw.place(32 * (i - 1) + 1, competitor(i, kNames[i - 1]));
        draw.play(0, 4);
        draw.at(193).code = "  4";
        draw.writeTo(bracket_of_eight::drawPath(*this), 197);
        test_files::write(competition(QStringLiteral("MSen.par")), "OPEN DE LA VILLE\r\n14/03/2025 DOJO\r\n");
        start(language);
        ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
        ASSERT_TRUE(state.settings.gDoubleRep) << "the double repechage, as shipped";
        chooseClass(3, false);
        ASSERT_EQ(state.classe.gNbCombattants, 4);
        choose(Menu::finale);
    }

    QStringList imprevoPlaces()
    {
        return class_podium::imprevoPlaces(folders.competition(), folders.system(), QStringLiteral("MS3"),
                                           bracket_of_eight::kDay);
    }
    QStringList enroldaPlaces()
    {
        return class_podium::enroldaPlaces(folders.competition(), folders.system(), QStringLiteral("S"),
                                           QStringLiteral("MS3"), bracket_of_eight::kDay);
    }

    // The lines of Imprevo's results window for the class, its day order
    // naming it; the window kept as a picture.
    QStringList imprevoWindow(const QString& picture)
    {
        imprevo_test::RecordingStore store;
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"), QString::number(3 + language));
        store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), folders.system());
        imprevo::WorkingFolder folder(folders.competition());
        imprevo_test::ScriptedChooser chooser(folder);
        imprevo_test::FakeLauncher launcher;
        imprevo::MainWindow window({store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        imprevo::ResultsWindow::attachTo(window, clock);
        window.findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(QStringLiteral("MS3"));
        window.findChild<QLineEdit*>(QStringLiteral("Text5_0"))->setText(QStringLiteral("OPEN DE LA VILLE"));
        window.findChild<QAction*>(QStringLiteral("resul"))->trigger();
        QApplication::processEvents();
        QStringList lines;
        for (imprevo::ResultsWindow* results : window.findChildren<imprevo::ResultsWindow*>()) {
            if (!results->isVisible())
                continue;
            for (const QStringList& column : results->sheet->columns())
                lines += column;
            screen_picture::keep(*results, picture, language);
            results->close();
        }
        return lines;
    }

    // The lines of Enrolda's results window of the men seniors; the window
    // kept as a picture.
    QStringList enroldaWindow(const QString& picture)
    {
        enrolda::EnroldaSettings settings;
        settings.gDossierSysteme = folders.system();
        settings.gColLangue = enrolda::ini_format::kPremiereColonneTexte + language;
        enrolda::EnroldaTexts texts(settings);
        enrolda::ResultsWindow results({folders.competition(), folders.system(), QStringLiteral("S"),
                                        QStringLiteral("OPEN DE LA VILLE"), QStringLiteral("14/03/2025 DOJO"),
                                        QString(), false, QStringLiteral("SEN")},
                                       1, texts, clock);
        results.setPrinterCheck([] { return false; });
        results.Form_Load();
        platform::placeOnScreen(results);
        results.show();
        QStringList lines;
        for (const QStringList& column : results.sheet->columns())
            lines += column;
        screen_picture::keep(results, picture, language);
        return lines;
    }

    int language = 0;
};

TEST_P(BracketOfFourTest, TheSemiFinalLosersAreNamedAsLeftToMoveOnAtTheMatUntilTheyTakeTheirThirdPlaces)
{
    // The semi-finals (MARTIN Paul over NGUYEN Lan, PETIT Louis over DUBOIS
    // Marc) and the final, MARTIN Paul's.
    bracket_of_eight::win(*this, dialogs, 1, nameOf(1));
    bracket_of_eight::win(*this, dialogs, 13, nameOf(4));
    bracket_of_eight::win(*this, dialogs, 3, nameOf(1));
    ASSERT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), nameOf(1));

    // Nobody has opened "Rep.": the semi-final losers have no place yet,
    // and both results say who the mat is to move on, in ladder order
    // (half 1's bronze fight takes half 2's semi-final loser).
    const auto line = [](const QStringList& places) { return places.join(QStringLiteral(" | ")).toStdString(); };
    const QStringList waiting = {
        "1 " + nameOf(1),
        "2 " + nameOf(4),
        "(" + common::SkipReasons{}.unfinished + ")",
        results_places::atTheMat({nameOf(3), nameOf(2)}),
    };
    EXPECT_EQ(line(imprevoPlaces()), line(waiting)) << "Imprevo's results";
    EXPECT_EQ(line(enroldaPlaces()), line(waiting)) << "Enrolda's results";

    // The windows say it in their language, under the places; they run on
    // other PCs, so Tableau's window is out of their pictures.
    mainWindow().hide();
    const QString toDo = nameOf(3) + QStringLiteral(", ") + nameOf(2);
    struct Window {
        const char* program;
        const char* form;
        QStringList lines;
    };
    const Window windows[] = {
        {"IMPREVO", "DOC1", imprevoWindow(QStringLiteral("bracket-of-four-imprevo-results"))},
        {"SAISIE", "FORMDOC1", enroldaWindow(QStringLiteral("bracket-of-four-enrolda-results"))},
    };
    for (const Window& w : windows) {
        QStringList shown;
        for (const QString& text : w.lines)
            shown << text.trimmed();
        const qsizetype at = shown.indexOf(team_day::shippedText(w.program, w.form, 9123, language));
        ASSERT_GE(at, 0) << w.program << ": " << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(shown.value(at + 1), toDo) << w.program;
    }
    mainWindow().show();

    // In the ladder window, a click on each semi-final loser (box 16 of
    // each half) moves him into the bronze box at once.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        for (const int half : {1, 2}) {
            if (half == 2)
                QTest::mouseClick(ladder.Command1(), Qt::LeftButton);
            const QString alone = half == 1 ? nameOf(3) : nameOf(2);
            EXPECT_EQ(ladder.Label1(16)->text().trimmed(), alone) << "half " << half;
            QTest::mouseClick(ladder.Label1(16), Qt::LeftButton);
            EXPECT_EQ(dialogs.pending(), 0) << "no dialog on nobody";
            EXPECT_EQ(ladder.Label1(15)->text().trimmed(), alone) << "half " << half;
        }
        screen_picture::keep(ladder, QStringLiteral("bracket-of-four-ladder"), language);
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    choose(Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);

    const QStringList podium = {"1 " + nameOf(1), "2 " + nameOf(4), "3 " + nameOf(3), "3 " + nameOf(2)};
    EXPECT_EQ(line(imprevoPlaces()), line(podium)) << "Imprevo's results";
    EXPECT_EQ(line(enroldaPlaces()), line(podium)) << "Enrolda's results";
}

INSTANTIATE_TEST_SUITE_P(Languages, BracketOfFourTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace bracket_of_four_test
