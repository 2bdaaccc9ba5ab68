#pragma once
// A bracket of eight run on a mat PC in Tableau on the settings it ships
// (the result dialog, the double repechage): the draw file of eight
// competitors one every eighth slot, written by hand from the format (MS3,
// the men seniors' -73); each fight won by ippon from a click on its
// winner in the last-rounds view; the repechage of both halves fought in
// the ladder window; and the places the class then has in Tableau's
// printed sheet, Imprevo's results and Enrolda's results, compared with
// the podium the fights gave. The windows of every PC are answered by the
// dialog seam given, the last one installed. Header-only test support; one
// UI thread.

#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tests/common/catpoids_fields.h"
#include "tests/suite/class_podium.h"
#include "tests/suite/team_day.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/shipped_tableau.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace bracket_of_eight {

inline const QDate kDay{2025, 3, 14};

inline QString name(int i)
{
    return QStringLiteral("COMBATTANT %1").arg(i);
}

// The men seniors' weight classes 1 to 4 (-60 to -81) into a PC's system
// folder.
inline void writeWeights(const tableau_test::TableauFolders& folders)
{
    test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                      test_dbf::table(test_dbf::kCatpoidsFields, {{"M", "S", "1", "-60", "4", "00"},
                                                                  {"M", "S", "2", "-66", "4", "00"},
                                                                  {"M", "S", "3", "-73", "4", "00"},
                                                                  {"M", "S", "4", "-81", "4", "00"}}));
}

inline QString drawPath(const tableau_test::ShippedTableau& pc)
{
    return pc.competition(QStringLiteral("MS3.TIV"));
}

// Eight competitors one every eighth slot, as the draw spreads them, and
// the age group's title file.
inline void writeDraw(const tableau_test::ShippedTableau& pc)
{
    repechage_draws::HandDraw draw = repechage_draws::drawOf(8);
    draw.at(193).code = "  8";
    draw.writeTo(drawPath(pc), 197);
    test_files::write(pc.competition(QStringLiteral("MSen.par")), "OPEN DE LA VILLE\r\n14/03/2025 DOJO\r\n");
}

// The class MS3 opened in the last-rounds view.
inline void openLastRounds(tableau_test::ShippedTableau& pc)
{
    pc.chooseClass(3, false);
    ASSERT_EQ(pc.state.classe.gNbCombattants, 8);
    pc.choose(tableau::Menu::finale);
}

// A click on the competitor of label `label` of the last-rounds view, who
// wins by ippon in the result dialog.
inline void win(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs, int label, const QString& winner)
{
    dialogs.driveWindow([=](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), winner);
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);  // the winner's ippon
        EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("1000 "));
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    QTest::mouseClick(pc.mainWindow().Etiquette1(label), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0) << winner.toStdString();
}

// A click on the competitor of label `label` gives him the fight again in
// the result dialog (ippon), another winner than the one stored: the
// question naming the fights that followed is answered yes.
inline void giveAgain(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs, int label,
                      const QString& winner)
{
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), winner);
        QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);
        dialogs.answerMessage(platform::MessageAnswer::Yes);
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    QTest::mouseClick(pc.mainWindow().Etiquette1(label), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
}

// The repechage of both halves in the ladder window: in each half, the
// boxes `byes` go on past the empty boxes, then the fights are won by the
// competitors of the boxes `wins`, in the repechage result dialog.
struct Half {
    std::vector<int> byes;
    std::vector<int> wins;
};
inline void repechage(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs, const Half& half1,
                      const Half& half2)
{
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        for (const int half : {1, 2}) {
            if (half == 2)
                QTest::mouseClick(ladder.Command1(), Qt::LeftButton);
            const Half& h = half == 1 ? half1 : half2;
            for (const int box : h.byes) {
                QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);
                EXPECT_EQ(dialogs.pending(), 0) << "half " << half << ", box " << box;
            }
            for (const int box : h.wins) {
                dialogs.driveWindow([](QDialog& result) {
                    auto& r = dynamic_cast<tableau::RepechageResultDialog&>(result);
                    for (QLineEdit* score : {r.Texte1(), r.Texte2()}) {
                        score->selectAll();
                        QTest::keyClicks(score, score == r.Texte1() ? QStringLiteral("1000 ") : QStringLiteral("0000 "));
                    }
                    QTest::mouseClick(r.Commande1(), Qt::LeftButton);
                });
                QTest::mouseClick(ladder.Label1(box), Qt::LeftButton);
                EXPECT_EQ(dialogs.pending(), 0) << "half " << half << ", box " << box;
            }
        }
        QTest::mouseClick(ladder.Command4(), Qt::LeftButton);
    });
    pc.choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
}

// The quarter-finals (labels 0, 4, 8, 12 against 2, 6, 10, 14) won by
// COMBATTANT 1, 3, 5 and 7, the semi-finals by COMBATTANT 1 and 7, then
// the final to COMBATTANT 7 when `final`, and the repechage of both halves.
inline void fightToTheBronzeFights(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs, bool final)
{
    for (const auto& [label, winner] : {std::pair{0, 1}, {4, 3}, {8, 5}, {12, 7}})
        win(pc, dialogs, label, name(winner));
    win(pc, dialogs, 1, name(1));
    win(pc, dialogs, 13, name(7));
    if (final)
        win(pc, dialogs, 11, name(7));
    repechage(pc, dialogs, {{6, 14}, {5, 7}}, {{6, 14}, {5, 16}});
}

// The places of those fights, the final won by `champion` (COMBATTANT 7
// or 1), none while it is not fought.
inline QStringList podiumAfterTheBronzeFights(std::optional<int> champion)
{
    QStringList podium;
    if (champion)
        podium << QStringLiteral("1 %1").arg(name(*champion)) << QStringLiteral("2 %1").arg(name(*champion == 7 ? 1 : 7));
    podium << "3 COMBATTANT 2" << "3 COMBATTANT 3";
    if (champion)
        podium << "5 COMBATTANT 5" << "5 COMBATTANT 6" << "7 COMBATTANT 4" << "7 COMBATTANT 8";
    return podium;
}

// The places of the class's ranking block, from the sheet Imprimer writes
// on `pc` without a printer beside the draw file of `files` (the PC whose
// competition folder holds it), read with pdftotext: "1 NAME"; then, when
// the block says the class is not fought to its end, that note as the
// results give it.
inline QStringList printedPlaces(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs,
                                 const tableau_test::ShippedTableau& files)
{
    dialogs.answerMessage(platform::MessageAnswer::Ok);  // where the PDF went
    pc.choose(tableau::Menu::sort);
    const auto text = test_poppler::run(QStringLiteral("pdftotext"),
                                        {QStringLiteral("-layout"), files.competition(QStringLiteral("MS3.pdf")),
                                         QStringLiteral("-")});
    EXPECT_TRUE(text.has_value());
    QStringList places;
    // The ranking block stands beside the bracket, on the lines of its names.
    static const QRegularExpression place(QStringLiteral("(?:^|\\s{2,})([1-7]) - (COMBATTANT \\d+)"));
    for (const QString& line : QString::fromUtf8(text.value_or(QByteArray())).split(QLatin1Char('\n'))) {
        if (const auto m = place.match(line); m.hasMatch())
            places << m.captured(1) + QLatin1Char(' ') + m.captured(2);
    }
    const QString printed = QString::fromUtf8(text.value_or(QByteArray())).simplified();
    for (const int language : {0, 1}) {
        if (printed.contains(team_day::shippedText("TAB1281", 9122, language))) {
            places << QStringLiteral("(%1)").arg(common::SkipReasons{}.unfinished);
            break;
        }
    }
    return places;
}

// The podium in the three programs: Tableau's sheet printed on `pc`,
// Imprevo's and Enrolda's results of the competition folder of `files`
// (`pc` itself when it opens its own folder's classes). The results also
// name the repechage competitors `atTheMat` the mat is still to move on
// alone, the printed sheet does not. `playOff`: Enrolda and Imprevo run the
// play-off system, as Tableau then does.
inline void expectPodium(tableau_test::ShippedTableau& pc, platform::ScriptedDialogs& dialogs,
                         const QStringList& podium, const tableau_test::ShippedTableau* files = nullptr,
                         const QStringList& atTheMat = {}, bool playOff = false)
{
    const QStringList results = atTheMat.isEmpty() ? podium : podium + QStringList{results_places::atTheMat(atTheMat)};
    const tableau_test::ShippedTableau& folder = files != nullptr ? *files : pc;
    const auto line = [](const QStringList& places) { return places.join(QStringLiteral(" | ")).toStdString(); };
    if (test_poppler::installed()) {
        EXPECT_EQ(line(printedPlaces(pc, dialogs, folder)), line(podium)) << "Tableau's printed sheet";
    }
    const QString competition = folder.folders.competition();
    const QString system = folder.folders.system();
    EXPECT_EQ(line(class_podium::imprevoPlaces(competition, system, QStringLiteral("MS3"), kDay, playOff)),
              line(results))
        << "Imprevo's results";
    EXPECT_EQ(line(class_podium::enroldaPlaces(competition, system, QStringLiteral("S"), QStringLiteral("MS3"), kDay,
                                               playOff)),
              line(results))
        << "Enrolda's results";
}

}  // namespace bracket_of_eight
