// What giving a bracket fight another winner undoes, for every competition
// system a class can run: the fights its winner goes on to, the repechage
// entries filled from the winners' paths and the fights of those ladders,
// the bronze fights, the play-off and, over 64 competitors, the final
// between the sheets and each sheet's repechage. Then, on the mat table's
// shipped settings, a two-sheet class whose second sheet's final is given
// to the other finalist, and a correction confirmed after another PC
// changed a fight that followed it.

#include "common/draw_file.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/shipped_mat.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <set>

namespace {

using common::Zone_Repechage::Tables;
using platform::MessageAnswer;
using platform::MessageRequest;
using repechage_draws::competitor;
using repechage_draws::HandDraw;

std::string listed(const std::vector<int>& records)
{
    std::string s;
    for (const int r : records)
        s += std::to_string(r) + ' ';
    return s;
}

TEST(LaterFights, TheRecordsThatFollowAResultAreThoseOfTheClassSystem)
{
    struct Case {
        const char* what;
        tableau::ClassSystem system;
        int node;
        std::vector<int> following;
    };
    const Case cases[] = {
        {"double tables, quarter-final 4: its semi-final and final, the ladder of its loser, the repechage "
         "final and bronze fight of its half, the other half's bronze fight",
         {8, Tables::Double, false, false},
         112,
         {64, 96, 159, 160, 176, 177, 178, 179, 180, 182, 184, 188, 192}},
        {"double tables, a first fight: every round above it and the ladder of its half's first semi-finalist",
         {64, Tables::Double, false, false},
         2,
         {4, 8, 16, 32, 64, 129, 130, 131, 132, 134, 136, 140, 144, 160, 190, 192}},
        {"double tables with the play-off, quarter-final 2: the play-off of the bronze winners",
         {8, Tables::Double, true, false},
         48,
         {32, 64, 144, 145, 146, 147, 148, 150, 152, 156, 160, 190, 192, 199}},
        {"simple tables, quarter-final 4: the ladder of its half's finalist and its third-place fight",
         {8, Tables::Simple, false, false},
         112,
         {64, 96, 161, 162, 163, 164, 166, 168, 172, 176, 184}},
        {"no repechage", {8, Tables::None, false, false}, 16, {32, 64}},
        {"the systematic variant keeps its own repechage", {8, Tables::Double, false, true}, 112, {64, 96}},
        {"a repechage fight: the ladder's next fights, its final and its bronze fight",
         {8, Tables::Double, false, false},
         132,
         {136, 144, 160}},
        {"two sheets, a semi-finalist of sheet 2: its sheet's final, the final between the sheets, its "
         "ladder, the other sheet's bronze fight",
         {70, Tables::Double, false, false},
         396,
         {148, 149, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 200, 364}},
        {"two sheets, the final between them: nothing follows", {70, Tables::Double, false, false}, 200, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(listed(tableau::followingRecords(tableau::classFights(c.system), c.node)), listed(c.following));
    }
}

TEST(LaterFights, ALaterFightWithAResultIsNamedAByeOrAnEntryIsOnlyEmptiedAFightNumberStays)
{
    // Eight competitors played to the final; node 16 (quarter-final 1) is
    // corrected. Its semi-final (32) and the final (64) were fought; the
    // ladder of its loser holds COMBATTANT 2 as an entry and past a bye;
    // Imprevo numbered the repechage final still to come (144).
    HandDraw draw = repechage_draws::drawOf(8);
    draw.play(0, 6);
    draw.at(140) = competitor(2);
    draw.at(136) = competitor(2);
    hand_draw::Fields number;
    number.nom = "12";
    draw.at(144) = number;
    draw.at(193).code = "  8";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS3.TIV"));
    draw.writeTo(path, 197);
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());
    const tableau::ClassFights fights = tableau::classFights({8, Tables::Double, false, false});

    auto later = tableau::readLaterFights(*file.value(), fights, 16);
    ASSERT_TRUE(later.ok());
    EXPECT_EQ(later.value().stored.Nom, QStringLiteral("COMBATTANT 1"));
    EXPECT_EQ(listed(later.value().toEmpty), listed({32, 64, 136, 140}));
    std::vector<int> named;
    for (const tableau::LaterFight& f : later.value().fought)
        named.push_back(f.fight.winner);
    EXPECT_EQ(listed(named), listed({32, 64}));
    EXPECT_EQ(later.value().fought[0].fight.roundsAfter, 1) << "the semi-final";

    // Another winner re-decides; the same one, or a first result, does not.
    common::Enreg_Tirage other = later.value().stored;
    other.Nom = QStringLiteral("COMBATTANT 2");
    EXPECT_TRUE(tableau::redecides(later.value().stored, other));
    EXPECT_TRUE(tableau::redecides(later.value().stored, common::Enreg_Tirage{})) << "cleared";
    common::Enreg_Tirage regraded = later.value().stored;
    regraded.Grade = QStringLiteral("2D");
    regraded.Score1 = QStringLiteral("0100");
    EXPECT_FALSE(tableau::redecides(later.value().stored, regraded)) << "the same competitor, other scores";
    EXPECT_FALSE(tableau::redecides(common::Enreg_Tirage{}, other)) << "a first result";
    common::Enreg_Tirage numbered;
    numbered.Nom = QStringLiteral("12");
    EXPECT_FALSE(tableau::redecides(numbered, other)) << "a fight number is no result";

    // Written: the node, the later records emptied, the fight number kept.
    const QByteArray before = test_files::read(path);
    auto written = tableau::writeCorrection(*file.value(), later.value(), 8, [&](const common::Enreg_Tirage& stored) {
        common::Enreg_Tirage node = stored;
        node.Nom = QStringLiteral("COMBATTANT 2");
        return node;
    });
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value(), tableau::CorrectionWrite::Written);
    const QByteArray after = test_files::read(path);
    for (const int n : {32, 64, 136, 140})
        EXPECT_EQ(bracket_files::recordOf(after, n), hand_draw::kBlankRecord) << n;
    EXPECT_EQ(bracket_files::recordOf(after, 144), bracket_files::recordOf(before, 144));
    EXPECT_EQ(bracket_files::recordOf(after, 16).mid(28, 20), QByteArray("COMBATTANT 2        "));
}

class LaterFightsOnTheMatTest : public tableau_test::ShippedMatTest {
protected:
    QString drawPath() const { return competition(QStringLiteral("MS3.TIV")); }
};

TEST_F(LaterFightsOnTheMatTest, TheFinalOfTheSecondSheetGivenToTheOtherFinalistEmptiesTheFinalBetweenTheSheets)
{
    // Seventy competitors on two sheets, four of them fought on each: sheet
    // 1 won by COMBATTANT 1, sheet 2 by COMBATTANT 5 over COMBATTANT 7; the
    // final between the sheets won by COMBATTANT 1; sheet 1's bronze fight
    // won by COMBATTANT 2 over COMBATTANT 7, sheet 2's beaten finalist.
    HandDraw draw = repechage_draws::drawOf(4);
    const HandDraw second = repechage_draws::drawOf(4, 300, 5);
    for (const int r : {301, 333, 365, 397})
        draw.place(r, second.get(r));
    draw.play(0, 6);
    draw.play(300, 6);
    hand_draw::Fields final = draw.get(64);
    final.links[5] = 364;
    final.score1 = "1000 ";
    final.score2 = "0000 ";
    draw.at(200) = final;
    draw.at(138) = competitor(2);
    draw.at(149) = competitor(7);
    hand_draw::Fields bronze = competitor(2);
    bronze.score1 = "1000 ";
    bronze.score2 = "0000 ";
    draw.at(148) = bronze;
    draw.at(193).code = " 70";
    draw.writeTo(drawPath(), 492);
    start();
    chooseClass(3, false);
    ASSERT_EQ(state.classe.gNbCombattants, 70);
    mainWindow().action(tableau::Menu::tablplus64)->trigger();
    choose(tableau::Menu::finale);
    ASSERT_EQ(mainWindow().Etiquette1(11)->text().trimmed(), QStringLiteral("COMBATTANT 7"));

    QString asked;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialogs.answerMessage([&](const MessageRequest& request) {
            asked = request.text;
            return MessageAnswer::Yes;
        });
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
    });
    QTest::mouseClick(mainWindow().Etiquette1(11), Qt::LeftButton);  // COMBATTANT 7, record 396
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(asked.split(QLatin1Char('\n')),
              (QStringList{"Le vainqueur de ce combat devient COMBATTANT 7 au lieu de COMBATTANT 5.", "",
                           "Ces combats suivants en dépendent et ont déjà un résultat :",
                           "• Finale : COMBATTANT 1 contre COMBATTANT 5, vainqueur COMBATTANT 1",
                           "• Combat pour le bronze : COMBATTANT 2 contre COMBATTANT 7, vainqueur COMBATTANT 2", "",
                           "Ils seront vidés (résultats et noms avancés, repêchage compris) pour être combattus de "
                           "nouveau : confirmer ?"}));
    const QByteArray file = test_files::read(drawPath());
    EXPECT_EQ(bracket_files::recordOf(file, 364).mid(28, 20), QByteArray("COMBATTANT 7        "));
    for (const int n : {200, 149, 148})
        EXPECT_EQ(bracket_files::recordOf(file, n), hand_draw::kBlankRecord) << n;
    EXPECT_EQ(bracket_files::recordOf(file, 138).mid(28, 20), QByteArray("COMBATTANT 2        "))
        << "the repechage final of sheet 1 does not follow from sheet 2";
    EXPECT_EQ(bracket_files::recordOf(file, 64).mid(28, 20), QByteArray("COMBATTANT 1        "));
}

TEST_F(LaterFightsOnTheMatTest, AYesAfterAnotherPcChangedALaterFightWritesNothingAndSaysWhy)
{
    // Four competitors played to the final, COMBATTANT 1 over COMBATTANT 3.
    HandDraw draw = repechage_draws::drawOf(4);
    draw.play(0, 6);
    draw.at(193).code = "  4";
    draw.writeTo(drawPath(), 197);
    start();
    chooseClass(3, false);
    choose(tableau::Menu::finale);

    QStringList said;
    QByteArray changedByTheOtherPc;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<tableau::ResultDialog&>(shown);
        dialogs.answerMessage([&](const MessageRequest& request) {
            said << request.text;
            // While the question is open, the mat's other PC records the
            // final again, with another score.
            auto other = common::DrawFile::open(drawPath(), common::DrawFile::Mode::ReadWriteExisting);
            EXPECT_TRUE(other.ok());
            auto final = other.value()->read(64);
            common::Enreg_Tirage changed = final.value().record;
            changed.Score1 = QStringLiteral("0100");
            EXPECT_TRUE(other.value()->write(64, changed).ok());
            changedByTheOtherPc = test_files::read(drawPath());
            return MessageAnswer::Yes;
        });
        dialogs.answerMessage([&](const MessageRequest& request) {
            said << request.text;
            return MessageAnswer::Ok;
        });
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << "nothing written: the dialog stays open";
        QTest::mouseClick(dialog.Command1(), Qt::LeftButton);  // Annuler
    });
    QTest::mouseClick(mainWindow().Etiquette1(5), Qt::LeftButton);  // COMBATTANT 2 in semi-final 1
    EXPECT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[0].contains(QStringLiteral("• Finale : COMBATTANT 1 contre COMBATTANT 3, vainqueur COMBATTANT 1")))
        << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("Un autre poste a changé ces combats depuis la question : rien n'est enregistré. "
                                      "Validez de nouveau pour voir ce qui en dépend maintenant."));
    EXPECT_TRUE(test_files::sameBytes(changedByTheOtherPc, test_files::read(drawPath())))
        << "the other PC's result stands, the semi-final as it was";
}

}  // namespace
