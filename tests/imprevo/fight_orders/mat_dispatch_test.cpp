/*
 * Tests dispatchMat and repechagesOfLastDispatch. dispatchMat writes one mat's fight order file,
 * named "Tapis n" plus the phase letter, from the draws named in that mat's boxes;
 * repechagesOfLastDispatch appends repechages to the last file written. Each test builds draws
 * with the helpers below, writes them into the fixture folder, runs a dispatch, and reads the file
 * back through listed(), which recovers each fight's number, its two records and its draw file.
 * With combatSurTableau set, a dispatch also writes each fight's number into the Nom of its winner
 * record. The MatDispatchState member carries gNumCombat, gFichierOrdre and gIndexTapis from one
 * call to the next within a test.
 */
#include "imprevo/fight_orders/mat_dispatch.h"

#include "common/arbre_tableau.h"
#include "common/format_texts.h"
#include "platform/vb_conversions.h"
#include "tests/common/holding_process.h"
#include "tests/imprevo/fight_orders/fight_order_fixture.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <set>
#include "imprevo/fight_orders/fight_order_sheet_file.h"

namespace {

using common::Enreg_Tirage;
using fight_order_test::competitor;
using fight_order_test::Draw;
using fight_order_test::fixture;
using fight_order_test::kMedalFightsOn;
using fight_order_test::kSemiFinalsOn;
using fight_order_test::stillToFight;
using imprevo::CheckState;
using imprevo::MainWindowBoxes;
using imprevo::MatDispatchState;
using imprevo::Phase;
namespace arbre = common::Arbre_Tableau;

// A draw of 64 at mid-competition: every fight of levels 1 to 4 is decided
// but those on the way of the first-round fight between records 5 and 7.
Draw waitingForFiveAgainstSeven()
{
    // The level 1 to 4 records on the way of 5 v 7 are 6, 4, 8 and 16. Leaving them blank keeps
    // four fights open: 5 v 7, then 2 v 6, 4 v 12 and 8 v 24. That is why a first number of 12
    // ends at 15.
    Draw d(64);
    const Enreg_Tirage winner = competitor("IDF", "VAINQUEUR");
    for (int level = 1; level <= 4; ++level) {
        // Each level has half as many fights as the level below. nodeRecord gives the record that
        // this loop fills for fight j at that level.
        for (int j = 1; j <= arbre::kSlotsPerSheet >> level; ++j) {
            const int r = arbre::nodeRecord(0, level, j);
            if (r != 6 && r != 4 && r != 8 && r != 16)
                d.set(r, winner);
        }
    }
    // The opponents waiting on that path: 2 at level 2, 12 at level 3 and 24 at level 4.
    d.set(5, competitor("NOR", "DUPONT Jean")).set(7, competitor("SUD", "MARTIN Paul"));
    d.set(2, competitor("IDF", "BERNARD Luc")).set(12, competitor("EST", "PETIT Marc"));
    d.set(24, competitor("OUE", "ROUX Jean"));
    return d;
}

// Four competitors advanced past their byes to two quarter-finals, with a
// repechage fight, a bronze fight and a final filled in by hand.
Draw fourCompetitors()
{
    Draw d(4);
    const auto a = competitor("IDF", "ALPHA Anne");
    const auto b = competitor("NOR", "BRAVO Berthe");
    const auto c = competitor("SUD", "CHARLIE Claire");
    const auto e = competitor("EST", "DELTA Denise");
    // Each competitor stands on its first-round record and the records above it, as if past byes.
    // They end at 8, 24, 72 and 88, which pair up as the elimination fights 8 v 24 and 72 v 88.
    for (int r : {1, 2, 4, 8})
        d.set(r, a);
    for (int r : {17, 18, 20, 24})
        d.set(r, b);
    for (int r : {65, 66, 68, 72})
        d.set(r, c);
    for (int r : {81, 82, 84, 88})
        d.set(r, e);
    // 132 v 140 is the repechage fight, 144 v 159 a bronze fight, and 32 v 96 the final, as the
    // phase cases below list them.
    d.set(132, competitor("EST", "GOLF Gaelle")).set(140, competitor("OUE", "HOTEL Helene"));
    d.set(144, competitor("NOR", "INDIA Ines")).set(159, competitor("SUD", "JULIET Julie"));
    d.set(32, competitor("IDF", "KILO Karine")).set(96, competitor("EST", "LIMA Louise"));
    return d;
}

// Two competitors of the first half, advanced to its table final.
Draw twoInTheFirstHalf()
{
    Draw d(2);
    // ECHO reaches 16 and FOXTROT 48, the two sides of the first half's table final.
    for (int r : {1, 2, 4, 8, 16})
        d.set(r, competitor("IDF", "ECHO Emma"));
    for (int r : {33, 34, 36, 40, 48})
        d.set(r, competitor("SUD", "FOXTROT Fanny"));
    return d;
}

// One fight as the mat's file lists it.
struct Listed {
    int number;
    int first;
    int second;
    QString file;

    // Defaulted equality lets EXPECT_EQ compare whole lists of fights, and operator<< below prints
    // a failing one.
    bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& l)
{
    return out << l.number << ": " << l.first << "-" << l.second << " " << l.file.toStdString();
}

// The fights of a mat's file, read by column.
QList<Listed> listed(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    QList<Listed> fights;
    for (qsizetype i = 1; i + 2 < lines.size(); i += 3) {
        fights.append({int(platform::vb::Val(QString::fromLatin1(lines[i]))),
                       int(platform::vb::Val(QString::fromLatin1(lines[i + 1].mid(42, 14)))),
                       int(platform::vb::Val(QString::fromLatin1(lines[i + 2].mid(42, 14)))),
                       QString::fromLatin1(lines[i + 1].mid(56)).trimmed()});
    }
    return fights;
}

class MatDispatchTest : public fight_order_test::FightOrderFixture {
protected:
    // Mat 0 is the first mat and gPhase 0 the ordinary dispatch. The same state member goes into
    // every call.
    imprevo::FightOrderReport run(const MainWindowBoxes& b, int mat = 0, int gPhase = 0)
    {
        return imprevo::dispatchMat(b, gPhase, mat, folder, folders.system(), state);
    }

    // Fills only the first box of mat 1 and its first fight number; the other boxes keep what
    // boxes() gives.
    MainWindowBoxes oneBox(const char* box, Phase phase, const char* first = "1") const
    {
        MainWindowBoxes b = boxes();
        b.tapis[0] = QString::fromLatin1(box);
        b.phase = phase;
        b.premierNumero[0] = QString::fromLatin1(first);
        return b;
    }

    QList<Listed> listedIn(const char* name) const { return listed(bytesOf(QString::fromLatin1(name))); }

    // Kept across calls within a test, so later calls see the number, file and mat that earlier
    // ones left.
    MatDispatchState state;
};

TEST_F(MatDispatchTest, FightTwelveOfMatOneInBlue)
{
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    MainWindowBoxes b = oneBox("MS1", Phase::Eliminatoires, "12");
    b.couleur = CheckState::Checked;

    const imprevo::FightOrderReport report = run(b);

    EXPECT_TRUE(report.missingCodes.isEmpty());
    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(report.path, path(QStringLiteral("Tapis 1E.txt")));
    EXPECT_TRUE(test_files::sameBytes(fixture("tapis_1E_from_fight_12.txt"), bytesOf(QStringLiteral("Tapis 1E.txt"))));
    // Fights 12 to 15 are written and the last number used stays in gNumCombat. The file name
    // without .txt and the mat index are kept as well.
    EXPECT_EQ(state.gNumCombat, 15);
    EXPECT_EQ(state.gFichierOrdre, QStringLiteral("Tapis 1E"));
    EXPECT_EQ(state.gIndexTapis, 0);
}

TEST_F(MatDispatchTest, AllPhasesOfThreeBoxesIntoOneFile)
{
    write(QStringLiteral("MS1.TIV"), fourCompetitors());
    write(QStringLiteral("MS2.TIV"), twoInTheFirstHalf());
    MainWindowBoxes b = boxes();
    b.phase = Phase::Toutes;
    // Mat index 1 reads boxes 8 to 10, those of the second mat, so box 0 of mat 1 is ignored. MS2A
    // takes the first half of MS2.
    b.tapis[8] = QStringLiteral("MS1");
    b.tapis[9] = QStringLiteral("MS2A");
    b.tapis[10] = QStringLiteral("MS9");
    b.tapis[0] = QStringLiteral("FS1");  // mat 1's: not read

    const imprevo::FightOrderReport report = run(b, 1);

    EXPECT_TRUE(test_files::sameBytes(fixture("tapis_2X_three_boxes.txt"), bytesOf(QStringLiteral("Tapis 2X.txt"))));
    EXPECT_EQ(report.missingCodes, QStringList{QStringLiteral("MS9")});
    EXPECT_TRUE(report.problems.isEmpty());
    // An all-phases dispatch leaves gNumCombat at 0.
    EXPECT_EQ(state.gNumCombat, 0);
    EXPECT_FALSE(files().contains(QStringLiteral("MS9.TIV"), Qt::CaseInsensitive));
}

TEST_F(MatDispatchTest, WhereEachPhaseStartsItsNumbersAndWhatItLeaves)
{
    write(QStringLiteral("MS1.TIV"), fourCompetitors());
    write(QStringLiteral("MS3.TIV"), stillToFight(kSemiFinalsOn));
    write(QStringLiteral("MS4.TIV"), stillToFight(kMedalFightsOn));
    // The first half's repechage final alone is still to fight.
    write(QStringLiteral("MS5.TIV"), stillToFight({144, 160}));
    write(QStringLiteral("MS6.TIV"), result_draws::doubleRepechage());
    struct Case {
        const char* name;
        const char* box;
        Phase phase;
        const char* first;
        QList<Listed> fights;
        double gNumCombat;
    };
    // Each case gives the box, the phase, the first number typed, the fights expected and
    // gNumCombat afterwards. Eliminations, repechages and the two final orders start at the typed
    // number and leave the last one used; " 7 " gives 7 to 10 and leaves 10. Bronze fights and
    // finals ignore the box and start at 1, and finals leave 0. An empty mat writes no fight and
    // leaves 24, one below the typed 25.
    const Case cases[] = {
        {"eliminations from the box", "MS1", Phase::Eliminatoires, "25", {{25, 8, 24, "MS1.TIV"}, {26, 72, 88, "MS1.TIV"}}, 26},
        {"repechages from the box", "MS1", Phase::Repechages, "25", {{25, 132, 140, "MS1.tiv"}}, 25},
        {"table finals first", "MS3", Phase::FinalesTableauxPuisRepechages, "25",
         {{25, 16, 48, "MS3.TIV"}, {26, 80, 112, "MS3.TIV"}, {27, 136, 152, "MS3.TIV"}, {28, 168, 184, "MS3.TIV"}}, 28},
        {"repechage finals first", "MS3", Phase::FinalesRepechagesPuisTableaux, "25",
         {{25, 136, 152, "MS3.TIV"}, {26, 168, 184, "MS3.TIV"}, {27, 16, 48, "MS3.TIV"}, {28, 80, 112, "MS3.TIV"}}, 28},
        {"a first number of 0", "MS3", Phase::FinalesTableauxPuisRepechages, "0",
         {{0, 16, 48, "MS3.TIV"}, {1, 80, 112, "MS3.TIV"}, {2, 136, 152, "MS3.TIV"}, {3, 168, 184, "MS3.TIV"}}, 3},
        {"blanks around the number", "MS3", Phase::FinalesTableauxPuisRepechages, " 7 ",
         {{7, 16, 48, "MS3.TIV"}, {8, 80, 112, "MS3.TIV"}, {9, 136, 152, "MS3.TIV"}, {10, 168, 184, "MS3.TIV"}}, 10},
        {"only what is still to fight", "MS5", Phase::FinalesTableauxPuisRepechages, "25",
         {{25, 136, 152, "MS5.TIV"}}, 25},
        {"the bronze fights do not read the box", "MS4", Phase::Bronze, "abc",
         {{1, 144, 159, "MS4.TIV"}, {2, 176, 190, "MS4.TIV"}}, 2},
        {"bronze fights from 1", "MS4", Phase::Bronze, "25", {{1, 144, 159, "MS4.TIV"}, {2, 176, 190, "MS4.TIV"}}, 2},
        {"finals from 1, and 0 left", "MS4", Phase::Finales, "25", {{1, 32, 96, "MS4.TIV"}}, 0},
        {"nothing of a bracket fought to its end", "MS6", Phase::Finales, "25", {}, 0},
        {"nor its bronze fights", "MS6", Phase::Bronze, "25", {}, 0},
        {"an empty mat", "", Phase::Eliminatoires, "25", {}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setting -7 before each case shows that the dispatch sets gNumCombat rather than keeping
        // the value left by the previous case.
        state.gNumCombat = -7;
        run(oneBox(c.box, c.phase, c.first));
        // The file name ends with the phase's letter, so each phase writes and replaces its own
        // file.
        const QString name = QStringLiteral("Tapis 1%1.txt").arg(imprevo::phaseLetter(c.phase));
        EXPECT_EQ(listed(bytesOf(name)), c.fights);
        EXPECT_EQ(state.gNumCombat, c.gNumCombat);
    }
    // Running the eliminations again replaces their file.
    run(oneBox("MS1", Phase::Eliminatoires, "3"));
    // The new eliminations file holds only fights 3 and 4, none of the earlier 25 and 26.
    EXPECT_EQ(listedIn("Tapis 1E.txt"), (QList<Listed>{{3, 8, 24, "MS1.TIV"}, {4, 72, 88, "MS1.TIV"}}));
}

TEST_F(MatDispatchTest, AFirstNumberThatIsNoWholeNumberIsRefusedBeforeAnythingIsWritten)
{
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));
    struct Case {
        const char* box;
        Phase phase;
    };
    // Decimals, negatives, letters, an empty box, trailing letters, an exponent, a leading
    // no-break space and a ten-digit number are all refused, whatever the phase.
    const Case cases[] = {
        {"2.5", Phase::Eliminatoires},         {"-1", Phase::Eliminatoires},
        {"-8", Phase::Toutes},                 {"abc", Phase::Repechages},
        {"", Phase::FinalesTableauxPuisRepechages}, {"12a", Phase::FinalesRepechagesPuisTableaux},
        {"1e3", Phase::Eliminatoires},         {"\xA0" "5", Phase::Eliminatoires},
        {"9999999999", Phase::Eliminatoires},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Each case starts from a fresh state with gNumCombat 7. A refusal must leave it at 7 and
        // gIndexTapis at -1, and no file besides the draw may appear.
        state = MatDispatchState{};
        state.gNumCombat = 7;
        MainWindowBoxes b = oneBox("MS1", c.phase, c.box);
        b.premierNumero[0] = QString::fromLatin1(c.box);
        // Renumbering is on, so any draw write made before the refusal would show in the byte
        // comparison.
        b.combatSurTableau = true;
        const imprevo::FightOrderReport report = run(b);
        EXPECT_EQ(report.refusedFirstNumber, std::optional<QString>(QString::fromLatin1(c.box)));
        EXPECT_TRUE(report.path.isEmpty());
        EXPECT_EQ(files(), QStringList{QStringLiteral("MS1.TIV")});
        EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), before);
        EXPECT_EQ(state.gIndexTapis, -1);
        EXPECT_EQ(state.gNumCombat, 7);
    }

    // The repechages alone after a dispatch read the box again.
    run(oneBox("MS1", Phase::Eliminatoires, "3"));
    const QByteArray listedBefore = bytesOf(QStringLiteral("Tapis 1E.txt"));
    const imprevo::FightOrderReport again =
        imprevo::repechagesOfLastDispatch(oneBox("MS1", Phase::Eliminatoires, "-1"), folder, folders.system(), state);
    EXPECT_EQ(again.refusedFirstNumber, std::optional<QString>(QStringLiteral("-1")));
    EXPECT_EQ(bytesOf(QStringLiteral("Tapis 1E.txt")), listedBefore);
}

TEST_F(MatDispatchTest, ADrawCutShortIsLeftOutAndNamedWithWhatItLacks)
{
    // MS1 ends after record 12: the quarter-final 8 v 24 would be numbered
    // into record 16, which the file no longer holds.
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    // 12 * 91 = 1092 bytes: records 1 to 12 only.
    const QByteArray cut = bytesOf(QStringLiteral("MS1.TIV")).left(12 * 91);
    test_files::write(path(QStringLiteral("MS1.TIV")), cut);
    write(QStringLiteral("MS2.TIV"), waitingForFiveAgainstSeven());
    MainWindowBoxes b = boxes();
    b.tapis[0] = QStringLiteral("MS1");
    b.tapis[1] = QStringLiteral("MS2");
    b.phase = Phase::Toutes;
    b.combatSurTableau = true;

    const imprevo::FightOrderReport report = run(b);

    // MS1 is left out and named. MS2, in the next box, is still dispatched and renumbered, and its
    // record 16 gets 4 as the fourth open fight from 1.
    EXPECT_EQ(report.damagedCodes, QStringList{QStringLiteral("MS1")});
    ASSERT_EQ(report.damagedFiles.size(), 1);
    // The file, the 12 records it holds, the 195 its draw holds.
    EXPECT_EQ(report.damagedFiles[0].message.toStdString(),
              platform::wording(common::texts::kDrawFileCutShortNotRead)
                  .arg(path(QStringLiteral("MS1.TIV")))
                  .arg(12)
                  .arg(0)
                  .arg(195)
                  .toStdString());
    EXPECT_TRUE(report.missingCodes.isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), cut);
    const QList<Listed> fights = listedIn("Tapis 1X.txt");
    ASSERT_FALSE(fights.isEmpty());
    for (const Listed& f : fights)
        EXPECT_EQ(f.file, QStringLiteral("MS2.TIV"));
    EXPECT_EQ(record(QStringLiteral("MS2.TIV"), 16).Nom, QStringLiteral("4"));

    // Without renumbering it is left out all the same: its fights past the
    // cut would read blank.
    b.combatSurTableau = false;
    // A plain listing leaves the cut draw out in the same way.
    const imprevo::FightOrderReport listing = run(b);
    EXPECT_EQ(listing.damagedCodes, QStringList{QStringLiteral("MS1")});
    EXPECT_EQ(listing.damagedFiles.size(), 1);
    for (const Listed& f : listedIn("Tapis 1X.txt"))
        EXPECT_EQ(f.file, QStringLiteral("MS2.TIV"));
}

TEST_F(MatDispatchTest, EveryBoxNamingADamagedDrawIsToldDamaged)
{
    // MS1 ends in its header records; MS1A names its first half; MS2 has no draw.
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    // 194 * 91 = 17654 bytes, one record short of the 195 a draw holds.
    const QByteArray cut = bytesOf(QStringLiteral("MS1.TIV")).left(194 * 91);
    test_files::write(path(QStringLiteral("MS1.TIV")), cut);
    MainWindowBoxes b = boxes();
    b.tapis[0] = QStringLiteral("MS1");
    b.tapis[1] = QStringLiteral("MS1A");
    b.tapis[2] = QStringLiteral("MS2");
    b.phase = Phase::Eliminatoires;
    b.combatSurTableau = true;

    const imprevo::FightOrderReport report = run(b);

    // Both the draw's box and its half box MS1A are reported damaged. MS2, which has no draw, is
    // reported missing instead.
    EXPECT_EQ(report.damagedCodes, (QStringList{QStringLiteral("MS1"), QStringLiteral("MS1A")}));
    EXPECT_EQ(report.missingCodes, QStringList{QStringLiteral("MS2")});
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), cut);
}

// A draw of `count` on two sheets, every fixed fight of both sheets with its
// two fighters: table finals, repechage finals, bronze fights, sheet finals,
// the sheet winners, and the first fight of each repechage ladder; and the
// winners of the bronze fights and of the final between the sheets.
Draw twoSheetFixedFights(int count)
{
    // Each filled record holds the name R followed by its record number, so a wrong record in the
    // file shows at once. Records from 300 up belong to the second sheet.
    Draw d(count);
    for (int r : {16, 48, 80, 112, 316, 348, 380, 412, 136, 146, 158, 168, 138, 149, 160, 171, 32, 96, 332, 396, 64,
                  364, 129, 131, 139, 141, 151, 153, 161, 163, 148, 170, 200})
        d.set(r, competitor("IDF", QStringLiteral("R%1").arg(r).toLatin1().constData()));
    return d;
}

TEST_F(MatDispatchTest, DrawsOnTwoSheetsListTheFightsWhereTheMatKeepsThem)
{
    struct Case {
        const char* name;
        const char* box;
        Phase phase;
        QList<int> open;  // the winner records still blank: those fights are to fight
        QList<std::pair<int, int>> fights;
    };
    using P = std::pair<int, int>;
    // The first fight of each ladder: the later ones have a side nobody
    // stands in (133, 143...), which the order cannot name.
    const QList<P> ladders = {P{129, 131}, {139, 141}, {151, 153}, {161, 163}};
    // Winner records of the table finals and repechage finals of both sheets; blanking them opens
    // those fights.
    const QList<int> tables = {32, 96, 138, 332, 396, 160};
    // Winners of the two sheet finals, and of the final between the sheets at 200.
    const QList<int> sheetFinals = {64, 364, 200};
    // Winners of the four repechage ladders, which are also the sides of the repechage finals.
    const QList<int> ladderWinners = {136, 146, 158, 168};
    // On two sheets the repechage finals are 136 v 146 and 158 v 168, the bronze fights 138 v 149
    // and 160 v 171, and the sheet finals 32 v 96 and 332 v 396. Fights are ordered sheet by
    // sheet, with the phase deciding whether table or repechage finals come first within a sheet.
    // A and B pick one sheet, yet the final between the sheets, 64 v 364, is listed from MS1A too.
    const Case cases[] = {
        {"table finals first", "MS1", Phase::FinalesTableauxPuisRepechages, tables,
         {{16, 48}, {80, 112}, {136, 146}, {316, 348}, {380, 412}, {158, 168}}},
        {"repechage finals first", "MS1", Phase::FinalesRepechagesPuisTableaux, tables,
         {{136, 146}, {16, 48}, {80, 112}, {158, 168}, {316, 348}, {380, 412}}},
        {"sheet 1", "MS1A", Phase::FinalesTableauxPuisRepechages, tables, {{16, 48}, {80, 112}, {136, 146}}},
        {"sheet 2", "MS1B", Phase::FinalesTableauxPuisRepechages, tables, {{316, 348}, {380, 412}, {158, 168}}},
        {"table finals fought", "MS1", Phase::FinalesTableauxPuisRepechages, {}, {}},
        {"bronze fights", "MS1", Phase::Bronze, {148, 170}, {{138, 149}, {160, 171}}},
        {"bronze fight of sheet 2", "MS1B", Phase::Bronze, {148, 170}, {{160, 171}}},
        {"bronze fights fought", "MS1", Phase::Bronze, {}, {}},
        {"sheet finals", "MS1", Phase::Finales, sheetFinals, {{32, 96}, {332, 396}}},
        {"sheet final of sheet 1", "MS1A", Phase::Finales, sheetFinals, {{32, 96}}},
        {"final between the sheets", "MS1", Phase::Finales, {200}, {{64, 364}}},
        {"final between the sheets, from sheet 1", "MS1A", Phase::Finales, {200}, {{64, 364}}},
        {"repechages", "MS1", Phase::Repechages, ladderWinners, ladders},
        {"repechages of sheet 2", "MS1B", Phase::Repechages, ladderWinners, {{151, 153}, {161, 163}}},
    };
    // Every count from 65 to 128 lays the draw on two sheets with the same fixed records, so the
    // same expectations hold.
    for (int count : {65, 80, 100, 128}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 of %2").arg(QLatin1String(c.name)).arg(count).toStdString());
            Draw d = twoSheetFixedFights(count);
            for (int r : c.open)
                d.set(r, Enreg_Tirage{});
            write(QStringLiteral("MS1.TIV"), d);
            run(oneBox(c.box, c.phase));
            QList<P> fights;
            for (const Listed& f : listed(bytesOf(QStringLiteral("Tapis 1%1.txt").arg(imprevo::phaseLetter(c.phase)))))
                fights.append({f.first, f.second});
            EXPECT_EQ(fights, c.fights);
        }
    }
}

TEST_F(MatDispatchTest, RenumberingTwoSheetsWritesTheirWinnerRecords)
{
    // The table finals and repechage finals of both sheets wait for their winners.
    Draw waiting(100);
    // The six fights are numbered from 20 in sheet order. The open winner records take those
    // numbers: 32, 96 and 138 on sheet 1, then 332, 396 and 160.
    for (int r : {16, 48, 80, 112, 316, 348, 380, 412, 136, 146, 158, 168})
        waiting.set(r, competitor("IDF", QStringLiteral("R%1").arg(r).toLatin1().constData()));
    write(QStringLiteral("MS1.TIV"), waiting);
    MainWindowBoxes b = oneBox("MS1", Phase::FinalesTableauxPuisRepechages, "20");
    b.combatSurTableau = true;
    run(b);
    const QList<std::pair<int, const char*>> numbered = {{32, "20"}, {96, "21"}, {138, "22"},
                                                         {332, "23"}, {396, "24"}, {160, "25"}};
    for (const auto& [winner, number] : numbered)
        EXPECT_EQ(record(QStringLiteral("MS1.TIV"), winner).Nom, QString::fromLatin1(number)) << winner;

    // The finals then list the numbered fights, and the final between the
    // sheets the numbers of the sheet finals; its winner goes to 200.
    Draw d = twoSheetFixedFights(100);
    // Blanking the two sheet final winners and 200 opens both sheet finals and the final between
    // the sheets.
    d.set(64, Enreg_Tirage{}).set(364, Enreg_Tirage{}).set(200, Enreg_Tirage{});
    write(QStringLiteral("MS2.TIV"), d);
    b = oneBox("MS2", Phase::Finales);
    b.combatSurTableau = true;
    run(b);
    // Finals number from 1 whatever the box says, so the final between the sheets is fight 3,
    // after both sheet finals.
    EXPECT_EQ(listedIn("Tapis 1F.txt"),
              (QList<Listed>{{1, 32, 96, "MS2.TIV"}, {2, 332, 396, "MS2.TIV"}, {3, 64, 364, "MS2.TIV"}}));
    EXPECT_EQ(record(QStringLiteral("MS2.TIV"), 64).Nom, QStringLiteral("1"));
    EXPECT_EQ(record(QStringLiteral("MS2.TIV"), 364).Nom, QStringLiteral("2"));
    EXPECT_EQ(record(QStringLiteral("MS2.TIV"), 200).Nom, QStringLiteral("3"));
}

TEST_F(MatDispatchTest, HalfLettersSelectRecordsOfOneHalf)
{
    // First-round fights in each half of sheet 1 and in sheet 2.
    Draw eighty(80);
    // MS1, a draw of 80, has two sheets and gets the sheet 2 pair 301 v 303. MS2, a draw of 20,
    // keeps to sheet 1.
    Draw twenty(20);
    for (int r : {1, 3, 65, 67, 301, 303}) {
        eighty.set(r, competitor("IDF", "NOM"));
        if (r < 300)
            twenty.set(r, competitor("IDF", "NOM"));
    }
    write(QStringLiteral("MS1.TIV"), eighty);
    write(QStringLiteral("MS2.TIV"), twenty);
    write(QStringLiteral("MS3.TIV"), stillToFight(kSemiFinalsOn));
    write(QStringLiteral("MS5.TIV"), stillToFight(kMedalFightsOn));
    Draw ladders(20);
    for (int r : {129, 131, 145, 147, 161, 163, 177, 179})
        ladders.set(r, competitor("IDF", "NOM"));
    write(QStringLiteral("MS4.TIV"), ladders);

    struct Case {
        const char* box;
        Phase phase;
        std::set<int> levelOneFirsts;  // first records of the first-level fights listed
        int lowest;                     // every record listed lies in [lowest, highest]
        int highest;
    };
    // A and B name the two sheets when the draw has two, and the two halves of its sheet when it
    // has one, so MS2A reads from 1 and MS2B from 65. A lowercase b names no half, and MS2b reads
    // the whole sheet. Half letters also split the repechage ladders: 129 and 145 go to A, 161 and
    // 177 to B.
    const Case cases[] = {
        {"MS1", Phase::Eliminatoires, {1, 65, 301}, 1, 428},
        {"MS1A", Phase::Eliminatoires, {1, 65}, 1, 127},
        {"MS1B", Phase::Eliminatoires, {301}, 301, 427},
        {"MS2A", Phase::Eliminatoires, {1}, 1, 64 + 16},
        {"MS2B", Phase::Eliminatoires, {65}, 65, 127},
        {"MS2b", Phase::Eliminatoires, {1, 65}, 1, 127},
        {"MS4A", Phase::Repechages, {129, 145}, 129, 160},
        {"MS4B", Phase::Repechages, {161, 177}, 161, 192},
        {"MS3A", Phase::FinalesTableauxPuisRepechages, {}, 16, 152},
        {"MS5B", Phase::Bronze, {}, 176, 190},
        {"MS5B", Phase::Finales, {}, 32, 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        run(oneBox(c.box, c.phase));
        const QList<Listed> fights =
            listed(bytesOf(QStringLiteral("Tapis 1%1.txt").arg(imprevo::phaseLetter(c.phase))));
        ASSERT_FALSE(fights.isEmpty());
        std::set<int> firsts;
        for (const Listed& f : fights) {
            EXPECT_GE(f.first, c.lowest);
            EXPECT_LE(f.second, c.highest);
            // A first-level fight pairs records two apart, like 1 v 3, so this difference picks
            // out the first records to compare.
            if (f.second - f.first == 2)
                firsts.insert(f.first);
        }
        EXPECT_EQ(firsts, c.levelOneFirsts);
    }
    // The table finals and repechage finals of one half; "a" is no half.
    run(oneBox("MS3A", Phase::FinalesTableauxPuisRepechages));
    // MS3A gives its table final 16 v 48 and its repechage final 136 v 152, numbered 1 and 2. The
    // lowercase a in MS3a selects no half, so all four finals are listed.
    EXPECT_EQ(listedIn("Tapis 1T.txt"), (QList<Listed>{{1, 16, 48, "MS3.TIV"}, {2, 136, 152, "MS3.TIV"}}));
    run(oneBox("MS3a", Phase::FinalesRepechagesPuisTableaux));
    EXPECT_EQ(listedIn("Tapis 1T.txt").size(), 4);
}

TEST_F(MatDispatchTest, EveryWeightCodeNamesItsOwnDrawAndLabel)
{
    // Veterans have twelve classes, "-70" to "-81"; each draw's table final A
    // names its class, so a fight read from another draw shows.
    for (int n = 1; n <= 12; ++n) {
        // Draw n names its fighters A<n> and B<n>, so reading the wrong draw shows in the names.
        Draw d(8);
        d.set(16, competitor("IDF", QStringLiteral("A%1").arg(n).toLatin1().constData()));
        d.set(48, competitor("NOR", QStringLiteral("B%1").arg(n).toLatin1().constData()));
        write(QStringLiteral("MV%1.TIV").arg(n), d);
    }
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        for (const QString& box : {QStringLiteral("MV%1").arg(n), QStringLiteral("MV%1A").arg(n)}) {
            SCOPED_TRACE(box.toStdString());
            run(oneBox(box.toLatin1().constData(), Phase::FinalesTableauxPuisRepechages));
            const QByteArray text = bytesOf(QStringLiteral("Tapis 1T.txt"));
            const QString file = QStringLiteral("MV%1.TIV").arg(n);
            EXPECT_EQ(listed(text), (QList<Listed>{{1, 16, 48, file}}));
            const QList<QByteArray> lines = text.split('\n');
            ASSERT_GE(lines.size(), 3);
            // The label, from column 14 of the number line, is -(69 + n): -70 for class 1 up to
            // -81 for class 12.
            EXPECT_EQ(lines[1].mid(14).trimmed(), QStringLiteral("-%1").arg(69 + n).toLatin1());
            EXPECT_TRUE(lines[2].contains(QStringLiteral("A%1 ").arg(n).toLatin1()));
        }
    }
    // "MV1B": the second half of class 1, which has no fight there.
    run(oneBox("MV1B", Phase::FinalesTableauxPuisRepechages));
    EXPECT_TRUE(listedIn("Tapis 1T.txt").isEmpty());
}

TEST_F(MatDispatchTest, RenumberingWritesTheWinnerRecordOnly)
{
    // A box holding MS2A, first number 7: 16, 48 and 136 hold competitors, 152 is blank.
    Draw d(20);
    Enreg_Tirage sixteen = competitor("IDF", "DUPONT Jean");
    sixteen.Score1 = QStringLiteral("10000");
    sixteen.Score2 = QStringLiteral("00010");
    sixteen.Texte = QStringLiteral("uchi-mata");
    // Eight links, one of them negative and one above 255, to show how they are stored when copied
    // to the winner record.
    sixteen.Liens = {3, -2, 0, 9, 0, 0, 0, 0x102};
    d.set(16, sixteen).set(48, competitor("SUD", "MARTIN Paul")).set(136, competitor("EST", "PETIT Marc"));
    write(QStringLiteral("MS2.TIV"), d);
    const QByteArray before = bytesOf(QStringLiteral("MS2.TIV"));
    MainWindowBoxes b = oneBox("MS2A", Phase::FinalesTableauxPuisRepechages, "7");
    b.combatSurTableau = true;

    run(b);

    EXPECT_EQ(listedIn("Tapis 1T.txt"), (QList<Listed>{{7, 16, 48, "MS2.TIV"}}));
    // Record 32: Nom "7", blank texts, the links and scores of record 16.
    QByteArray thirtyTwo = QByteArray(28, ' ') + "7" + QByteArray(19, ' ') + "  ";
    thirtyTwo += QByteArray::fromHex("0300feff00000900000000000000" "0201");
    thirtyTwo += "10000" "00010" + QByteArray(15, ' ');
    ASSERT_EQ(thirtyTwo.size(), 91);
    QByteArray expected = before;
    // Only record 32, at 31 * 91 = 2821, may change. The blank 152 leaves the repechage final 136
    // v 152 unlisted and unnumbered.
    expected.replace(31 * 91, 91, thirtyTwo);
    EXPECT_TRUE(test_files::sameBytes(expected, bytesOf(QStringLiteral("MS2.TIV"))));
}

TEST_F(MatDispatchTest, RenumberingTwiceGivesTheSameDrawsAndFiles)
{
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    write(QStringLiteral("MS3.TIV"), result_draws::doubleRepechage());
    MainWindowBoxes b = boxes();
    b.tapis[0] = QStringLiteral("MS1");
    b.tapis[1] = QStringLiteral("MS3");
    b.phase = Phase::Toutes;
    b.combatSurTableau = true;

    run(b);
    const QByteArray draw1 = bytesOf(QStringLiteral("MS1.TIV"));
    const QByteArray draw3 = bytesOf(QStringLiteral("MS3.TIV"));
    const QByteArray list = bytesOf(QStringLiteral("Tapis 1X.txt"));
    // The fight numbers went into the winner records of the undecided fights.
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 6).Nom, QStringLiteral("1"));
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 16).Nom, QStringLiteral("4"));

    // A second run writes the same numbers into the same winner records and the same list file,
    // byte for byte.
    run(b);
    EXPECT_TRUE(test_files::sameBytes(draw1, bytesOf(QStringLiteral("MS1.TIV"))));
    EXPECT_TRUE(test_files::sameBytes(draw3, bytesOf(QStringLiteral("MS3.TIV"))));
    EXPECT_TRUE(test_files::sameBytes(list, bytesOf(QStringLiteral("Tapis 1X.txt"))));
}

TEST_F(MatDispatchTest, RecordedWinnersKeepTheirBytesWithOrWithoutACode)
{
    // Every fixed fight filled; the table final A won by a competitor without
    // a code, the other winners with their codes.
    Draw d = result_draws::doubleRepechage();
    // A winner with a blank code must still count as recorded, just like the winners that have
    // codes.
    const Enreg_Tirage noCode = competitor("", "SANS CODE Sam");
    d.set(16, noCode).set(32, noCode);
    write(QStringLiteral("MS1.TIV"), d);
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));

    for (Phase phase : {Phase::FinalesTableauxPuisRepechages, Phase::Bronze, Phase::Finales}) {
        MainWindowBoxes b = oneBox("MS1", phase);
        b.combatSurTableau = true;
        run(b);
    }
    // Renumbering runs for the finals, bronze fights and finals phases change no byte, because
    // every one of those fights is decided.
    EXPECT_TRUE(test_files::sameBytes(before, bytesOf(QStringLiteral("MS1.TIV"))));
    // Decided, none of them is listed.
    EXPECT_TRUE(listedIn("Tapis 1T.txt").isEmpty());
    EXPECT_TRUE(listedIn("Tapis 1B.txt").isEmpty());
    EXPECT_TRUE(listedIn("Tapis 1F.txt").isEmpty());
}

// A field is blank only when it holds the blank character: a no-break space
// (0xA0) is text. A code of no-break spaces is listed as it stands, not as
// the blank code, and a winner whose name is a no-break space and digits is
// a recorded winner, never renumbered over.
TEST_F(MatDispatchTest, ANoBreakSpaceIsTextNotABlank)
{
    Draw d(20);
    d.set(129, competitor("\xA0\xA0\xA0", "ALPHA Anne")).set(131, competitor("   ", "BRAVO Berthe"));
    d.set(16, competitor("IDF", "CHARLIE Claire")).set(48, competitor("SUD", "DELTA Denise"));
    d.set(32, competitor("   ", "\xA0 12"));
    d.set(80, competitor("EST", "ECHO Emma")).set(112, competitor("NOR", "FOXTROT Fanny"));
    write(QStringLiteral("MS1.TIV"), d);
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));

    run(oneBox("MS1", Phase::Repechages));
    const QList<QByteArray> lines = bytesOf(QStringLiteral("Tapis 1R.txt")).split('\n');
    ASSERT_GE(lines.size(), 4);
    // A code of three no-break spaces prints as it stands, while the code of three blanks prints
    // as "...".
    EXPECT_TRUE(lines[2].startsWith("\xA0\xA0\xA0 ALPHA Anne ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("... BRAVO Berthe ")) << lines[3].toStdString();

    MainWindowBoxes b = oneBox("MS1", Phase::FinalesTableauxPuisRepechages);
    b.combatSurTableau = true;
    run(b);
    // The table final A has its winner: only the open table final B is
    // listed, and takes its number.
    EXPECT_EQ(listedIn("Tapis 1T.txt"), (QList<Listed>{{1, 80, 112, "MS1.TIV"}}));
    QByteArray expected = before;
    // Only record 96, the winner record of table final B, is renumbered. The no-break-space winner
    // at 32 keeps its bytes.
    expected.replace(95 * 91, 91, record(QStringLiteral("MS1.TIV"), 96).encode());
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 96).Nom, QStringLiteral("1"));
    EXPECT_TRUE(test_files::sameBytes(expected, bytesOf(QStringLiteral("MS1.TIV"))));
}

TEST_F(MatDispatchTest, EliminationsLeaveAByeAdvancedWithoutACode)
{
    // Record 1 advanced past two byes without a code; a first-round fight
    // elsewhere starts the box, so that later levels list every open pair.
    Draw d(20);
    const Enreg_Tirage noCode = competitor("", "SANS CODE Sam");
    // Records 1, 2 and 4 carry the same competitor without a code, as if past byes; 9 v 11 is a
    // real first-round fight.
    d.set(1, noCode).set(2, noCode).set(4, noCode);
    d.set(9, competitor("IDF", "DUPONT Jean")).set(11, competitor("NOR", "MARTIN Paul"));
    write(QStringLiteral("MS1.TIV"), d);
    const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));
    MainWindowBoxes b = oneBox("MS1", Phase::Eliminatoires);
    b.combatSurTableau = true;

    run(b);

    // The records along the bye and beside it keep their bytes: no fight number is written into
    // them.
    for (int r : {1, 2, 3, 4, 6})
        EXPECT_EQ(record(QStringLiteral("MS1.TIV"), r).encode(), before.mid((r - 1) * 91, 91)) << r;
    const QList<Listed> fights = listedIn("Tapis 1E.txt");
    ASSERT_FALSE(fights.isEmpty());
    EXPECT_EQ(fights.first(), (Listed{1, 9, 11, "MS1.TIV"}));
    for (const Listed& f : fights) {
        EXPECT_NE(f.first, 1);
        EXPECT_NE(f.first, 2);
    }
    // The open fights were numbered: 10 receives the first fight's number.
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 10).Nom, QStringLiteral("1"));
}

TEST_F(MatDispatchTest, AFinalBlockPreparationLeavesTheEliminationsEmpty)
{
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    // gPhase 1 leaves the eliminations file with only its heading: 14 blanks, the mat name and a
    // CRLF.
    imprevo::dispatchMat(oneBox("MS1", Phase::Eliminatoires), 1, 0, folder, folders.system(), state);
    EXPECT_EQ(bytesOf(QStringLiteral("Tapis 1E.txt")), QByteArray(14, ' ') + "Tapis 1\r\n");
}

TEST_F(MatDispatchTest, ACountThatIsNoNumberMeansOneSheet)
{
    Draw d(80);
    d.set(301, competitor("IDF", "DEUXIEME Feuille")).set(303, competitor("NOR", "AUTRE Nom"));
    d.set(1, competitor("IDF", "PREMIERE Feuille")).set(3, competitor("NOR", "AUTRE Nom"));
    // Record 193's Code holds the draw's count. "xx" is no number, so the draw is read as one
    // sheet and the sheet 2 pair 301 v 303 is never listed.
    Enreg_Tirage header = d.at(193);
    header.Code = QStringLiteral("xx");
    d.set(193, header);
    write(QStringLiteral("MS1.TIV"), d);
    run(oneBox("MS1", Phase::Eliminatoires));
    for (const Listed& f : listedIn("Tapis 1E.txt"))
        EXPECT_LT(f.second, 300);
}

TEST_F(MatDispatchTest, MissingAndEmptyDrawsAreNeitherCreatedNorDeleted)
{
    // A zero-byte MS2 is reported missing like MS9 and is kept, and ms3.tiv in lower case is found
    // for box MS3.
    test_files::write(path(QStringLiteral("MS2.TIV")), QByteArray());
    write(QStringLiteral("ms3.tiv"), fourCompetitors());
    MainWindowBoxes b = boxes();
    b.tapis[0] = QStringLiteral("MS9");
    b.tapis[1] = QStringLiteral("MS2");
    b.tapis[2] = QStringLiteral("MS3");
    b.phase = Phase::Eliminatoires;

    const imprevo::FightOrderReport report = run(b);

    EXPECT_EQ(report.missingCodes, (QStringList{QStringLiteral("MS9"), QStringLiteral("MS2")}));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("MS2.TIV"))));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("MS2.TIV"), QStringLiteral("Tapis 1E.txt"), QStringLiteral("ms3.tiv")}));
    // The box after them is written all the same, its draw found in any case.
    EXPECT_EQ(listedIn("Tapis 1E.txt").size(), 2);
}

TEST_F(MatDispatchTest, AHugeDrawIsReportedAndTheOtherBoxesAreWritten)
{
    write(QStringLiteral("MS2.TIV"), fourCompetitors());
    // growSparse stretches MS2 to 2 << 30 = 2147483648 bytes. One problem names it, and MS3's
    // fights are still listed.
    test_files::growSparse(path(QStringLiteral("MS2.TIV")), qint64(2) << 30);
    write(QStringLiteral("MS3.TIV"), fourCompetitors());
    MainWindowBoxes b = boxes();
    b.tapis[0] = QStringLiteral("MS2");
    b.tapis[1] = QStringLiteral("MS3");
    b.phase = Phase::Toutes;

    const imprevo::FightOrderReport report = run(b);

    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems.first().message.contains(path(QStringLiteral("MS2.TIV"))));
    EXPECT_FALSE(listedIn("Tapis 1X.txt").isEmpty());
    for (const Listed& f : listedIn("Tapis 1X.txt"))
        EXPECT_EQ(f.file.toUpper(), QStringLiteral("MS3.TIV"));
}

TEST_F(MatDispatchTest, TheRepechagesAreNotAppendedToAHugeFile)
{
    write(QStringLiteral("MS1.TIV"), fourCompetitors());
    MainWindowBoxes b = oneBox("MS1", Phase::Toutes);
    run(b);
    constexpr qint64 kHuge = qint64(2) << 30;
    // The list file grows to 2147483648 bytes; appending the repechages then gives one problem and
    // leaves the size unchanged.
    test_files::growSparse(path(QStringLiteral("Tapis 1X.txt")), kHuge);

    const imprevo::FightOrderReport report = imprevo::repechagesOfLastDispatch(b, folder, folders.system(), state);

    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems.first().message.contains(path(QStringLiteral("Tapis 1X.txt"))));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("Tapis 1X.txt"))).size(), kHuge);
}

TEST_F(MatDispatchTest, CaptionsNameFilesInsideTheWorkingFolder)
{
    struct Case {
        const char* caption;
        int mat;
        const char* file;
        const char* heading;  // the mat, without the phase letter
    };
    // The captions lose their folder separators, their ".." pieces and the tab, so every file
    // lands in the working folder. An empty caption falls back to Tapis and the mat's number, here
    // 3.
    const Case cases[] = {
        {"../x", 0, "xE.txt", "x"},
        {"a/b", 1, "abE.txt", "ab"},
        {"", 2, "Tapis 3E.txt", "Tapis 3"},
        {"..\\..\\Tapis\t4", 3, "Tapis4E.txt", "Tapis4"},
        {"Mat 1", 0, "Mat 1E.txt", "Mat 1"},
        {"Tatami 1", 0, "Tatami 1E.txt", "Tatami "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        MainWindowBoxes b = boxes();
        b.nomTapis[c.mat] = QString::fromLatin1(c.caption);
        const imprevo::FightOrderReport report = run(b, c.mat);
        EXPECT_EQ(report.path, path(QString::fromLatin1(c.file)));
        EXPECT_EQ(bytesOf(QString::fromLatin1(c.file)), QByteArray(14, ' ') + c.heading + "\r\n");
    }
    // The competition folder gains no subfolder from any caption.
    EXPECT_EQ(QDir(folders.competition()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{});
    EXPECT_FALSE(QFile::exists(folders.path(QStringLiteral("xE.txt"))));
}

TEST_F(MatDispatchTest, TheRepechagesAloneFollowTheLastDispatch)
{
    write(QStringLiteral("MS1.TIV"), fourCompetitors());
    MainWindowBoxes b = oneBox("MS1", Phase::Toutes);
    // Nothing before a first dispatch.
    EXPECT_TRUE(imprevo::repechagesOfLastDispatch(b, folder, folders.system(), state).path.isEmpty());
    EXPECT_TRUE(files().filter(QStringLiteral(".txt")).isEmpty());

    run(b);
    const QByteArray all = bytesOf(QStringLiteral("Tapis 1X.txt"));
    // With gNumCombat at 40 the appended repechage fight is 41, which is left in the state
    // afterwards.
    state.gNumCombat = 40;
    imprevo::repechagesOfLastDispatch(b, folder, folders.system(), state);
    const QByteArray appended = bytesOf(QStringLiteral("Tapis 1X.txt"));
    EXPECT_TRUE(appended.startsWith(all));
    // Starting two bytes before the old end puts the old file's final CRLF first, so listed()
    // skips it as the heading line.
    EXPECT_EQ(listed(appended.mid(all.size() - 2)).first(), (Listed{41, 132, 140, "MS1.tiv"}));
    EXPECT_EQ(state.gNumCombat, 41);

    b.phase = Phase::Eliminatoires;
    b.premierNumero[0] = QStringLiteral("9");
    run(b);
    imprevo::repechagesOfLastDispatch(b, folder, folders.system(), state);
    EXPECT_EQ(listedIn("Tapis 1E.txt"), (QList<Listed>{{9, 132, 140, "MS1.tiv"}}));
}

// The gtest name of the helper below, which HoldingProcess runs to keep the draw open.
constexpr char kHelperTest[] = "MatDispatchHolder.DISABLED_HoldsTheDrawOpen";

// The DISABLED_ prefix keeps gtest from running it in a normal run. It only waits until its
// standard input closes.
TEST(MatDispatchHolder, DISABLED_HoldsTheDrawOpen)
{
    test_holding::holdUntilStdinCloses();
}

TEST_F(MatDispatchTest, RenumberingWritesIntoADrawThatAMatHoldsOpen)
{
    write(QStringLiteral("MS1.TIV"), waitingForFiveAgainstSeven());
    test_holding::HoldingProcess mat(path(QStringLiteral("MS1.TIV")), QStringLiteral("draw"),
                                     QString::fromLatin1(kHelperTest));
    // The holder must report ready before the dispatch, so the draw is open while it is
    // renumbered.
    ASSERT_TRUE(mat.ready()) << mat.output();
    MainWindowBoxes b = oneBox("MS1", Phase::Eliminatoires, "12");
    b.tapis[1] = QStringLiteral("MS8");
    b.combatSurTableau = true;

    const imprevo::FightOrderReport report = run(b);

    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(report.missingCodes, QStringList{QStringLiteral("MS8")});
    // Fights 12 to 15 as in the first test: record 6 gets 12 and record 16 gets 15 despite the
    // open handle. MS8 is only reported missing.
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 6).Nom, QStringLiteral("12"));
    EXPECT_EQ(record(QStringLiteral("MS1.TIV"), 16).Nom, QStringLiteral("15"));
    EXPECT_FALSE(files().contains(QStringLiteral("MS8.TIV"), Qt::CaseInsensitive));
}

TEST_F(MatDispatchTest, ALineBreakInANameKeepsEveryFightOnItsThreeLines)
{
    // A draw of 12 whose winner record 20 holds "MEUNIER", CR LF, "Louis".
    test_files::write(path(QStringLiteral("MS1.TIV")), fixture("MS1_name_with_line_break.TIV"));

    const imprevo::FightOrderReport report = run(oneBox("MS1", Phase::Eliminatoires));

    ASSERT_TRUE(report.problems.isEmpty());
    const QByteArray written = bytesOf(QStringLiteral("Tapis 1E.txt"));
    ASSERT_TRUE(written.endsWith("\r\n"));
    // Dropping the final CRLF lets every line but the last be checked for its CR.
    const QList<QByteArray> lines = written.chopped(2).split('\n');
    for (const QByteArray& line : lines) {
        EXPECT_TRUE(line.endsWith('\r') || &line == &lines.last()) << line.toStdString();
        EXPECT_FALSE(line.chopped(line.endsWith('\r') ? 1 : 0).contains('\r')) << line.toStdString();
    }
    // One heading line plus three lines per fight: the CR LF inside the name must not add lines,
    // and it shows as the two blanks in "MEUNIER  Louis".
    EXPECT_EQ((lines.size() - 1) % 3, 0);
    EXPECT_TRUE(written.contains("MEUNIER  Louis"));
    // The sheet reads every fight whole, the record number in its column.
    const imprevo::FightOrderSheetFile sheet = imprevo::FightOrderSheetFile::parse(written);
    EXPECT_TRUE(sheet.partial.isEmpty());
    EXPECT_EQ(sheet.fights.size(), (lines.size() - 1) / 3);
    for (const Listed& f : listedIn("Tapis 1E.txt"))
        EXPECT_EQ(f.file, QStringLiteral("MS1.TIV"));
}

TEST_F(MatDispatchTest, ABoxNamingNoDrawIsToldAsTyped)
{
    MainWindowBoxes b = boxes();
    b.tapis[0] = QStringLiteral("../outside/MS1");
    b.tapis[1] = QStringLiteral("MS9A");
    b.phase = Phase::Eliminatoires;

    const imprevo::FightOrderReport report = run(b);

    // Both boxes are reported as typed, the folder path and the half letter included.
    EXPECT_EQ(report.missingCodes, (QStringList{QStringLiteral("../outside/MS1"), QStringLiteral("MS9A")}));
    EXPECT_TRUE(report.problems.isEmpty());
}

}  // namespace
