// A fight corrected after the fights that followed it, as a mat table runs
// it in Tableau on the settings the program ships (no fight clock, the
// double repechage): a bracket of eight fought in the result dialog to its
// final and its repechage to the bronze fights; then quarter-final 4 is
// entered again with the other competitor as winner. Tableau names the
// later fights that depend on it: declined, the draw file stays as it was;
// confirmed, the semi-final, the final, the repechage its loser was copied
// into and the bronze fights of both halves are emptied and fought again.
// Tableau's printed sheet, Imprevo's and Enrolda's results then give one
// podium, the one those fights gave; while the repechage is fought again,
// the three say that the class is not fought to its end under the places
// it has. The question is kept as a picture in each language, over the main
// window at 1366 x 768.

#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tests/suite/class_podium.h"
#include "tests/suite/team_day.h"
#include "tests/support/poppler.h"
#include "tests/tableau/message_picture.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/shipped_mat.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::Menu;

QString name(int i)
{
    return QStringLiteral("COMBATTANT %1").arg(i);
}

class BracketCorrectionTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        language = GetParam();
        // Eight competitors, one every eighth slot, as the draw spreads them.
        repechage_draws::HandDraw draw = repechage_draws::drawOf(8);
        draw.at(193).code = "  8";
        draw.writeTo(drawPath(), 197);
        test_files::write(competition(QStringLiteral("MSen.par")), "OPEN DE LA VILLE\r\n14/03/2025 DOJO\r\n");
        start(language);
        ASSERT_FALSE(state.settings.gChrono) << "the result dialog, as shipped";
        ASSERT_TRUE(state.settings.gDoubleRep) << "the double repechage, as shipped";
        chooseClass(3, false);
        ASSERT_EQ(state.classe.gNbCombattants, 8);
        choose(Menu::finale);
    }

    QString drawPath() const { return competition(QStringLiteral("MS3.TIV")); }

    // A text of the shipped table in the test's language, %1... filled.
    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return team_day::shippedText(form, number, language, args);
    }

    // A click on the competitor of label `label` of the last-rounds view,
    // who wins by ippon in the result dialog.
    void win(int label, const QString& winner)
    {
        dialogs.driveWindow([=](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), winner);
            QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);  // the winner's ippon
            EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("1000 "));
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(mainWindow().Etiquette1(label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << winner.toStdString();
    }

    // The repechage of both halves in the ladder window: in each half, the
    // boxes `byes` go on past the empty boxes, then the fights are won by
    // the competitors of the boxes `wins`, in the repechage result dialog.
    struct Half {
        std::vector<int> byes;
        std::vector<int> wins;
    };
    void repechage(const Half& half1, const Half& half2)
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
        choose(Menu::rep);
        EXPECT_EQ(dialogs.pending(), 0);
    }

    // Quarter-final 4 entered again, COMBATTANT 8 (label 14) its winner now;
    // the question answered `answer`: the dialog then stays open on No and
    // is cancelled. The question asked.
    QString correctQuarterFinal4(MessageAnswer answer)
    {
        QString asked;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), name(8));
            EXPECT_EQ(dialog.Texte1()->text(), QStringLiteral("1000 ")) << "the stored result, for correction";
            dialogs.answerMessage([&](const MessageRequest& request) {
                asked = request.text;
                EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
                if (answer == MessageAnswer::Yes)
                    tableau_test::keepMessagePicture(mainWindow(), request, QStringLiteral("bracket-correction-question"),
                                                     language);
                return answer;
            });
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
            if (answer == MessageAnswer::No) {
                EXPECT_TRUE(dialog.isVisible()) << "declined: the dialog stays open";
                QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
            }
        });
        QTest::mouseClick(mainWindow().Etiquette1(14), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0);
        return asked;
    }

    // The places of the class's ranking block, from the sheet Imprimer
    // writes without a printer, read with pdftotext: "1 NAME"; then, when
    // the block says the class is not fought to its end, that note as the
    // results give it.
    QStringList printedPlaces()
    {
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF went
        choose(Menu::sort);
        const auto text = test_poppler::run(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-layout"), competition(QStringLiteral("MS3.pdf")),
                                             QStringLiteral("-")});
        EXPECT_TRUE(text.has_value());
        QStringList places;
        // The ranking block stands beside the bracket, on the lines of its names.
        static const QRegularExpression place(QStringLiteral("(?:^|\\s{2,})([1-7]) - (COMBATTANT \\d+)"));
        for (const QString& line : QString::fromUtf8(text.value_or(QByteArray())).split(QLatin1Char('\n'))) {
            if (const auto m = place.match(line); m.hasMatch())
                places << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        if (QString::fromUtf8(text.value_or(QByteArray())).simplified().contains(said("TAB1281", 9122)))
            places << QStringLiteral("(%1)").arg(common::SkipReasons{}.unfinished);
        return places;
    }

    QStringList enroldaPlaces()
    {
        return class_podium::enroldaPlaces(folders.competition(), folders.system(), QStringLiteral("S"),
                                           QStringLiteral("MS3"), kDay);
    }
    QStringList imprevoPlaces()
    {
        return class_podium::imprevoPlaces(folders.competition(), folders.system(), QStringLiteral("MS3"), kDay);
    }

    // The podium in the three programs.
    void expectPodium(const QStringList& podium)
    {
        const auto line = [](const QStringList& places) { return places.join(QStringLiteral(" | ")).toStdString(); };
        if (test_poppler::installed()) {
            EXPECT_EQ(line(printedPlaces()), line(podium)) << "Tableau's printed sheet";
        }
        EXPECT_EQ(line(imprevoPlaces()), line(podium)) << "Imprevo's results";
        EXPECT_EQ(line(enroldaPlaces()), line(podium)) << "Enrolda's results";
    }

    static inline const QDate kDay{2025, 3, 14};
    int language = 0;
};

TEST_P(BracketCorrectionTest, AQuarterFinalEnteredAgainAfterTheFinalEmptiesTheFightsThatFollowedOnlyWhenConfirmed)
{
    // Quarter-finals (labels 0, 4, 8, 12 against 2, 6, 10, 14), the
    // semi-finals, the final; then the repechage of both halves.
    for (const auto& [label, winner] : {std::pair{0, 1}, {4, 3}, {8, 5}, {12, 7}})
        win(label, name(winner));
    win(1, name(1));
    win(13, name(7));
    win(11, name(7));
    repechage({{6, 14}, {5, 7}}, {{6, 14}, {5, 16}});
    const QStringList first = {"1 COMBATTANT 7", "2 COMBATTANT 1", "3 COMBATTANT 2", "3 COMBATTANT 3",
                               "5 COMBATTANT 5", "5 COMBATTANT 6", "7 COMBATTANT 4", "7 COMBATTANT 8"};
    expectPodium(first);

    // Quarter-final 4 entered again, COMBATTANT 8 the winner: the operator
    // is told which fights depend on it, and says no. Nothing changes.
    const QByteArray fought = test_files::read(drawPath());
    const QString asked = correctQuarterFinal4(MessageAnswer::No);
    const QStringList lines = {
        said("tabl_result", 8200, {name(8), name(7)}),
        QString(),
        said("tabl_result", 8211),
        said("tabl_result", 8202, {said("tabl_result", 8204), name(5), name(7), name(7)}),
        said("tabl_result", 8202, {said("tabl_result", 8203), name(1), name(7), name(7)}),
        said("tabl_result", 8202, {said("tabl_result", 8208), name(6), name(8), name(6)}),
        said("tabl_result", 8202, {said("tabl_result", 8209), name(2), name(5), name(2)}),
        said("tabl_result", 8202, {said("tabl_result", 8209), name(6), name(3), name(3)}),
        QString(),
        said("tabl_result", 8212),
    };
    EXPECT_EQ(asked.toStdString(), lines.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(test_files::sameBytes(fought, test_files::read(drawPath()))) << "declined: the draw file as it was";
    EXPECT_EQ(mainWindow().Etiquette1(13)->text().trimmed(), name(7));
    expectPodium(first);

    // Asked again and confirmed: the quarter-final is COMBATTANT 8's, the
    // semi-final and the final are empty on the screen, and the fights that
    // followed are fought again.
    EXPECT_EQ(correctQuarterFinal4(MessageAnswer::Yes), asked);
    EXPECT_EQ(mainWindow().Etiquette1(13)->text().trimmed(), name(8));
    EXPECT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), QString()) << "the semi-final is to be fought again";
    EXPECT_EQ(mainWindow().Etiquette1(7)->text().trimmed(), QString()) << "the final is to be fought again";
    EXPECT_EQ(mainWindow().Etiquette1(3)->text().trimmed(), name(1)) << "the other semi-final stands";

    win(13, name(8));
    win(3, name(1));
    // The final fought again, the repechage not yet: the podium so far,
    // the class said not fought to its end.
    expectPodium({"1 COMBATTANT 1", "2 COMBATTANT 8", "7 COMBATTANT 4", "(" + common::SkipReasons{}.unfinished + ")"});
    // The printed sheet, kept to be looked at.
    if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty() && test_poppler::installed())
        QFile::copy(drawPath().chopped(4) + QStringLiteral(".pdf"),
                    QDir(shots).filePath(QStringLiteral("bracket-not-fought-to-its-end-printed-%1.pdf")
                                             .arg(language == 0 ? QStringLiteral("fr") : QStringLiteral("en"))));
    repechage({{}, {7}}, {{14}, {13, 7}});
    expectPodium({"1 COMBATTANT 1", "2 COMBATTANT 8", "3 COMBATTANT 2", "3 COMBATTANT 7", "5 COMBATTANT 5",
                  "5 COMBATTANT 3", "7 COMBATTANT 4", "7 COMBATTANT 6"});
}

INSTANTIATE_TEST_SUITE_P(Languages, BracketCorrectionTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
