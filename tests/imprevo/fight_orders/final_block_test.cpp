/*
 * Tests the final block fight orders, the repechage file of one draw, and two name helpers. Each
 * fixture test writes a draw into the fixture folder, and often a category DBF beside it. It then
 * runs Verif_Tirage followed by Ordre_Bloc_Final or Ordre_Repechage_Tirage, and compares the text
 * files written, the draw bytes and the category bytes with what is expected. The request's gPhase
 * selects the work: phase 1 writes one draw's fights and marks its finalists in the category file,
 * while phases 3 and 4 write the day files from the jours boxes. Draw and category bytes are
 * checked at computed offsets, so the layout constants below must match the writers.
 */
#include "common/format_texts.h"
#include "imprevo/fight_orders/final_block.h"
#include "imprevo/fight_orders/repechage_file.h"

#include "tests/common/category_bytes.h"
#include "tests/imprevo/fight_orders/fight_order_fixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using common::Enreg_Tirage;
using fight_order_test::competitor;
using fight_order_test::Draw;
using fight_order_test::fixture;
using imprevo::FinalBlockReport;
using imprevo::FinalBlockRequest;
using test_category::CategoryRow;

// Bytes per draw record. Record n starts at (n - 1) * 91, so record 194 starts at 193 * 91 =
// 17563.
constexpr int kRecord = 91;
// Offset of the first category row: a 32-byte header, 21 field descriptors of 32 bytes and one
// terminator byte, 705 in all. Row i starts at 705 + i * 100.
constexpr int kDbfHeader = 32 + 21 * 32 + 1;
constexpr int kDbfRecord = 100;
// Offset of GROUPE inside a row, so the GROUPE byte of row 1 lies at 705 + 100 + 3 = 808.
constexpr int kGroupeInRecord = 1 + 2;  // deletion flag, PDS

// The eight competitors of the final block of a draw, by record.
Draw finalBlockDraw()
{
    // Records 16/48 and 80/112 are the two table final pairs, and 136/152 and 168/184 the two
    // repechage final pairs, as the mat dispatch tests list them. Two of the names carry an
    // apostrophe and double quotes, which the written text must keep.
    Draw d(20);
    d.set(136, competitor("NOR", "D'ARTAGNAN Luc")).set(152, competitor("SUD", "LE \"ROC\" Pierre"));
    d.set(168, competitor("EST", "MARTIN Paul")).set(184, competitor("OUE", "PETIT Marc"));
    d.set(16, competitor("IDF", "DUPONT Jean")).set(48, competitor("NOR", "BERNARD Luc"));
    d.set(80, competitor("SUD", "ROUX Jean")).set(112, competitor("EST", "MOREAU Eric"));
    return d;
}

// Builds one category row. CLUB, XTYPE, SEXE and AGE are the same on every row, and GROUPE stays
// blank unless given, so only row 6 of kRows starts selected.
CategoryRow row(const char* pds, const QByteArray& nom, const char* groupe = "")
{
    return {{"PDS", pds}, {"NOM", nom}, {"GROUPE", groupe}, {"CLUB", "JC"}, {"XTYPE", "Q"}, {"SEXE", "M"}, {"AGE", "S"}};
}

// Rows of the men seniors: the final block's eight of weight 1 (one in
// another case, one twice), others of weight 1 and 2.
const QList<CategoryRow> kRows = {
    row("1", "AUTRE Nom"),            // 0
    row("1", "D'ARTAGNAN Luc"),       // 1
    row("2", "BERNARD Luc"),          // 2: another weight
    row("1", "LE \"ROC\" Pierre"),    // 3
    row("1", "Martin Paul"),          // 4: another case
    row("1", "MARTIN Paul"),          // 5: the second of the same name
    row("1", "PETIT Marc", "S"),      // 6: already selected
    row("1", "DUPONT Jean"),          // 7
    row("1", "BERNARD Luc"),          // 8
    row("1", "ROUX Jean"),            // 9
    row("1", "MOREAU Eric"),          // 10
    row("1", " ROUX Jean"),           // 11: a leading blank is another name
};

// Adds a run step that checks the draw first, and a request builder with the fields most tests
// share.
class FinalBlockTest : public fight_order_test::FightOrderFixture {
protected:
    // Checks the draw with Verif_Tirage first. If that fails, the test is marked failed and a
    // default report comes back, so later expectations fail instead of running on an unchecked
    // draw.
    FinalBlockReport run(FinalBlockRequest request)
    {
        auto draw = imprevo::Verif_Tirage(request.drawPath);
        EXPECT_TRUE(draw.ok());
        if (!draw.ok())
            return {};
        return imprevo::Ordre_Bloc_Final(request, draw.value(), folder, folders.system());
    }

    // Points the request at a draw in the fixture folder with first fight number "0". Tests then
    // change textcbt, renumber, gJour or the jours boxes as they need.
    FinalBlockRequest request(int phase, const char* drawName = "MS1.tiv") const
    {
        FinalBlockRequest r;
        r.drawPath = path(QString::fromLatin1(drawName));
        r.gPhase = phase;
        r.textcbt = QStringLiteral("0");
        return r;
    }
};

TEST_F(FinalBlockTest, PhaseOneWritesTheFightsFromTextcbtAndMarksTheEightCompetitors)
{
    write(QStringLiteral("MS1.tiv"), finalBlockDraw());
    test_category::writeCategory(path(QStringLiteral("MSEN.DBF")), kRows);
    const QByteArray drawBefore = bytesOf(QStringLiteral("MS1.tiv"));
    const QByteArray categoryBefore = bytesOf(QStringLiteral("MSEN.DBF"));
    FinalBlockRequest r = request(1);
    // The first number 40 decides the fight numbers in MS1.txt, which the fixture file holds.
    r.textcbt = QStringLiteral("40");

    const FinalBlockReport report = run(r);

    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_TRUE(report.unmarked.isEmpty()) << report.unmarked.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(report.written, QStringList{path(QStringLiteral("MS1.txt"))});
    EXPECT_TRUE(test_files::sameBytes(fixture("MS1_final_block_from_40.txt"), bytesOf(QStringLiteral("MS1.txt"))));

    // The category file: GROUPE "S" on the first row of each name, the header's date aside.
    QByteArray expected = categoryBefore;
    // Only weight 1 rows are matched. Row 4 matches MARTIN Paul despite its case, so row 5 stays
    // blank. Row 2 is weight 2, and row 6 was already S and stays S.
    for (int marked : {1, 3, 4, 6, 7, 8, 9, 10})
        expected[kDbfHeader + marked * kDbfRecord + kGroupeInRecord] = 'S';
    QByteArray after = bytesOf(QStringLiteral("MSEN.DBF"));
    ASSERT_EQ(after.size(), expected.size());
    // Bytes 1 to 3 of the header are taken from the expected bytes, since rewriting the file
    // changes them; every other byte must match.
    after.replace(1, 3, expected.mid(1, 3));
    EXPECT_TRUE(test_files::sameBytes(expected, after));

    // The draw: Code of record 194 holds the label's first three characters.
    QByteArray drawExpected = drawBefore;
    // Record 194 starts at 17563 and its first three bytes become "-60", the label of MS1.
    drawExpected.replace(193 * kRecord, 3, "-60");
    EXPECT_TRUE(test_files::sameBytes(drawExpected, bytesOf(QStringLiteral("MS1.tiv"))));
}

TEST_F(FinalBlockTest, PhaseOneRenumbersFromOneAndSparesRecordedWinners)
{
    Draw d = finalBlockDraw();
    d.set(152, Enreg_Tirage{});  // the first repechage final has no second fighter
    d.set(32, competitor("IDF", "DUPONT Jean"));  // the table final A is decided
    write(QStringLiteral("MS1.tiv"), d);
    const QByteArray before = bytesOf(QStringLiteral("MS1.tiv"));
    FinalBlockRequest r = request(1);
    // The numbers checked below start at 1 even though textcbt is "0".
    r.renumber = true;
    r.textcbt = QStringLiteral("0");

    const FinalBlockReport report = run(r);

    // No category file beside the draw: the fights are written all the same.
    EXPECT_EQ(report.problems.size(), 1);
    // The repechage final 168/184 is fight 1, written into its winner record 176. The table final
    // 80/112 is fight 3, written into its winner record 96.
    EXPECT_EQ(record(QStringLiteral("MS1.tiv"), 176).Nom, QStringLiteral("1"));
    EXPECT_EQ(record(QStringLiteral("MS1.tiv"), 96).Nom, QStringLiteral("3"));
    EXPECT_EQ(record(QStringLiteral("MS1.tiv"), 96).Code, QString());
    // The renumbered winner record takes the links of record 80, its first fighter, and a blank
    // Code.
    EXPECT_EQ(record(QStringLiteral("MS1.tiv"), 96).Liens, d.at(80).Liens);
    // Record 144 is the winner of the repechage final that lacks its second fighter, and record 32
    // is the decided table final A. Both keep their bytes exactly, e.g. record 32 is compared with
    // bytes 2821 to 2911.
    for (int kept : {144, 32})
        EXPECT_EQ(record(QStringLiteral("MS1.tiv"), kept).encode(), before.mid((kept - 1) * kRecord, kRecord)) << kept;
    const QByteArray text = bytesOf(QStringLiteral("MS1.txt"));
    EXPECT_TRUE(text.contains(" 1            -60\r\nEST MARTIN Paul"));
    EXPECT_TRUE(text.contains(" 3            -60\r\nSUD ROUX Jean"));
    EXPECT_FALSE(text.contains(" 4 "));
}

TEST_F(FinalBlockTest, PlaceThreeAndPlaceOneWriteTheDayFilesAndLeaveThePhaseOneFile)
{
    // Saturday: MS1 and FS1 with both bronze fights and a final, MS2 with the
    // first bronze fight only, an empty box, a box naming no draw.
    Draw full = result_draws::doubleRepechage();
    // MS1 and FS1 hold every fixed fight. MS2 loses record 190, a side of the second bronze fight,
    // and record 96, a side of the final.
    write(QStringLiteral("MS1.tiv"), full);
    write(QStringLiteral("fs1.TIV"), full);
    Draw half = result_draws::doubleRepechage();
    half.set(190, Enreg_Tirage{});
    half.set(96, Enreg_Tirage{});
    write(QStringLiteral("MS2.tiv"), half);
    // A phase 1 file is already present, so the test can show that phases 3 and 4 leave it alone.
    test_files::write(path(QStringLiteral("MS1.txt")), "phase 1\r\n");
    const QByteArray ms2Before = bytesOf(QStringLiteral("MS2.tiv"));

    FinalBlockRequest r = request(3);
    r.gJour = QStringLiteral("S");
    // The eight Saturday boxes: box 0 names MS2, box 2 a draw that does not exist, box 3 FS1. MS1
    // stands in no box for place three.
    r.jours = {QStringLiteral("MS2"), QString(), QStringLiteral("MS9"), QStringLiteral("FS1"),
               QString(), QString(), QString(), QString()};
    FinalBlockReport report = run(r);
    // Only the box naming a missing draw is reported; empty boxes are passed over.
    EXPECT_EQ(report.missingCodes, QStringList{QStringLiteral("MS9")});
    EXPECT_TRUE(report.problems.isEmpty());

    // FPL1 holds the first bronze fight of each listed draw in box order, MS2's -61 and then FS1's
    // -48. FPL2 holds the second bronze fights, and MS2 has none once record 190 is blank.
    EXPECT_EQ(bytesOf(QStringLiteral("FPL1.txt")),
              QByteArray("\r\n") + "-61\r\nIDF ECHO Emma           Rd/Rge\r\nNOR DELTA Denise        Wh/Bl\r\n"
                  + "-48\r\nIDF ECHO Emma           Rd/Rge\r\nNOR DELTA Denise        Wh/Bl\r\n");
    EXPECT_EQ(bytesOf(QStringLiteral("FPL2.txt")),
              QByteArray("\r\n") + "-48\r\nEST HOTEL Helene        Rd/Rge\r\nNOR BRAVO Berthe        Wh/Bl\r\n");
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.txt")), QByteArray("phase 1\r\n"));
    EXPECT_EQ(bytesOf(QStringLiteral("MS2.tiv")), ms2Before);

    // Place 1 on Saturday: all eight boxes; finale.txt opens with the chosen draw's label.
    r.gPhase = 4;
    // Box 7 now names MS1. finale.txt lists FS1's final and then MS1's, and MS2 gives no final
    // once record 96 is blank.
    r.jours[7] = QStringLiteral("MS1");
    report = run(r);
    EXPECT_EQ(bytesOf(QStringLiteral("finale.txt")),
              QByteArray("-60\r\n") + "-48\r\nIDF ALPHA Anne          Rd/Rge\r\nSUD CHARLIE Claire      Wh/Bl\r\n"
                  + "-60\r\nIDF ALPHA Anne          Rd/Rge\r\nSUD CHARLIE Claire      Wh/Bl\r\n");
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.txt")), QByteArray("phase 1\r\n"));
}

TEST_F(FinalBlockTest, ASundayBeginningWithAnotherAgeHasItsFinalsInSixBoxes)
{
    // Both draws hold every fixed fight, so each box that is read gives one final.
    write(QStringLiteral("MS1.tiv"), result_draws::doubleRepechage());
    write(QStringLiteral("MJ1.tiv"), result_draws::doubleRepechage());
    struct Case {
        const char* name;
        const char* firstBox;
        const char* jour;
        int finals;
    };
    const Case cases[] = {
        {"Sunday, juniors first", "MJ1", "D", 1},
        {"Sunday, seniors first", "MS1", "D", 2},
        {"Saturday, juniors first", "MJ1", "S", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinalBlockRequest r = request(4);
        r.gJour = QString::fromLatin1(c.jour);
        // Saturday boxes are jours[0..7] and Sunday boxes jours[8..15]. Box offset + 6 names MS1
        // in every case.
        const int offset = r.gJour == QLatin1String("S") ? 0 : 8;
        r.jours[offset] = QString::fromLatin1(c.firstBox);
        r.jours[offset + 6] = QStringLiteral("MS1");
        run(r);
        // On Sunday with juniors in the first box, only one final appears because the MS1 box is
        // left out. With seniors first, or on Saturday, both finals are written.
        EXPECT_EQ(bytesOf(QStringLiteral("finale.txt")).count("Wh/Bl"), c.finals);
    }
}

TEST_F(FinalBlockTest, TheRepechageFileOfOneDraw)
{
    // Records 129 and 131 form the first fight of the first repechage ladder.
    Draw d(20);
    d.set(129, competitor("NOR", "BRAVO Berthe")).set(131, competitor("SUD", "CHARLIE Claire"));
    write(QStringLiteral("MS1.tiv"), d);
    const QByteArray before = bytesOf(QStringLiteral("MS1.tiv"));
    auto draw = imprevo::Verif_Tirage(path(QStringLiteral("MS1.tiv")));
    ASSERT_TRUE(draw.ok());

    const imprevo::RepechageFileReport report =
        imprevo::Ordre_Repechage_Tirage(path(QStringLiteral("MS1.tiv")), draw.value(), false, folders.system());

    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(report.path, path(QStringLiteral("MS1Rep.txt")));
    EXPECT_TRUE(test_files::sameBytes(fixture("MS1Rep.txt"), bytesOf(QStringLiteral("MS1Rep.txt"))));
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.tiv")), before);
}

TEST_F(FinalBlockTest, TheRepechageFileWaitsForAWholeFirstFight)
{
    struct Case {
        const char* name;
        const char* drawName;
        QList<int> named;
        QByteArray start;  // the file's first lines
        int fights;
    };
    // Each case gives the records named, the start of the text, and the number of fights. Fights
    // are counted by the "Wh/Bl" that ends each fight's second fighter line. MS8 is no weight
    // class, so its label lines come out blank.
    const Case cases[] = {
        {"no repechage yet", "MS1.tiv", {}, "-60\r\n", 0},
        {"a first pair without its second", "MS2.tiv", {129, 145, 147},
         "-61\r\n 1            -61\r\nIDF NOM                 Bl/Bleu\r\nIDF NOM                 Wh/Bl\r\n"
         " 2            -61\r\n...                     Bl/Bleu\r\n",
         11},
        {"a weight of no weight class", "MS8.tiv", {129, 131}, "\r\n 1            \r\n", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw d(20);
        for (int r : c.named)
            d.set(r, competitor("IDF", "NOM"));
        write(QString::fromLatin1(c.drawName), d);
        auto draw = imprevo::Verif_Tirage(path(QString::fromLatin1(c.drawName)));
        ASSERT_TRUE(draw.ok());
        const imprevo::RepechageFileReport report =
            imprevo::Ordre_Repechage_Tirage(path(QString::fromLatin1(c.drawName)), draw.value(), true, folders.system());
        const QByteArray text = test_files::read(report.path);
        EXPECT_TRUE(text.startsWith(c.start)) << text.toStdString();
        EXPECT_EQ(text.count("Wh/Bl"), c.fights);
    }
}

TEST_F(FinalBlockTest, PhaseOneIsRefusedForABadFirstNumberOrACutDrawItWouldRenumber)
{
    write(QStringLiteral("MS1.tiv"), finalBlockDraw());
    test_category::writeCategory(path(QStringLiteral("MSEN.DBF")), kRows);
    const QByteArray category = bytesOf(QStringLiteral("MSEN.DBF"));
    const QByteArray draw = bytesOf(QStringLiteral("MS1.tiv"));
    // Decimals, negatives, letters and an empty box are refused and echoed back in
    // refusedFirstNumber, and nothing is written; "0" is accepted elsewhere.
    for (const char* textcbt : {"2.5", "-3", "abc", ""}) {
        SCOPED_TRACE(textcbt);
        FinalBlockRequest r = request(1);
        r.textcbt = QString::fromLatin1(textcbt);
        const FinalBlockReport report = run(r);
        EXPECT_EQ(report.refusedFirstNumber, std::optional<QString>(QString::fromLatin1(textcbt)));
        EXPECT_TRUE(report.written.isEmpty());
    }
    // The draw ends inside its repechage: its finals' winner records may lie past the end.
    const QByteArray cut = draw.left(150 * kRecord);
    test_files::write(path(QStringLiteral("MS1.tiv")), cut);
    FinalBlockRequest r = request(1);
    r.renumber = true;
    const FinalBlockReport report = run(r);
    // A cut draw marks the report damaged before anything is written: the draw, the category file
    // and the folder listing all stay as they were.
    EXPECT_TRUE(report.damaged);
    EXPECT_TRUE(report.written.isEmpty());
    EXPECT_EQ(bytesOf(QStringLiteral("MS1.tiv")), cut);
    EXPECT_EQ(bytesOf(QStringLiteral("MSEN.DBF")), category);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("MS1.tiv"), QStringLiteral("MSEN.DBF")}));
}

TEST_F(FinalBlockTest, ACategoryFileCutShortIsSaidWithBothCountsAndNobodyIsMarked)
{
    write(QStringLiteral("MS1.tiv"), finalBlockDraw());
    // The header promises the twelve rows, the file holds the first six
    // whole and part of the seventh: a copy interrupted.
    QByteArray cut = test_category::categoryBytes(kRows);
    // 705 + 6 * 100 + 40 = 1345 bytes: six whole rows and 40 bytes of the seventh, while the
    // header still counts twelve.
    cut.truncate(kDbfHeader + 6 * kDbfRecord + 40);
    test_files::write(path(QStringLiteral("MSEN.DBF")), cut);

    const FinalBlockReport report = run(request(1));

    ASSERT_EQ(report.problems.size(), 1);
    // The message takes the native path, the header's count of 12, and the 6 whole rows read.
    EXPECT_EQ(report.problems[0].message, platform::wording(common::texts::kCategoryCutShort)
                                              .arg(QDir::toNativeSeparators(path(QStringLiteral("MSEN.DBF"))))
                                              .arg(12)
                                              .arg(6))
        << report.problems[0].message.toStdString();
    // Finalists past the sixth row are not "not found": nobody is looked for.
    EXPECT_TRUE(report.unmarked.isEmpty()) << report.unmarked.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(bytesOf(QStringLiteral("MSEN.DBF")), cut);
}

TEST_F(FinalBlockTest, ATenthWeightClassTakesItsOwnLabelAndRows)
{
    // Cadets have ten classes, "-51" to "-60": MC10 is the tenth, not the first.
    write(QStringLiteral("MC10.tiv"), finalBlockDraw());
    // Row 0 has weight 1 and the same name as row 1, so only the PDS value 10, matching MC10's
    // class, selects a row.
    test_category::writeCategory(path(QStringLiteral("MCAD.DBF")),
                                 {row("1", "DUPONT Jean"), row("10", "DUPONT Jean"), row("10", "BERNARD Luc")});
    FinalBlockRequest r = request(1, "MC10.tiv");

    const FinalBlockReport report = run(r);

    EXPECT_TRUE(report.problems.isEmpty());
    EXPECT_EQ(report.written, QStringList{path(QStringLiteral("MC10.txt"))});
    EXPECT_TRUE(bytesOf(QStringLiteral("MC10.txt")).startsWith("-60\r\n"));
    // The label also goes into the Code of record 194, as it does for MS1.
    EXPECT_EQ(record(QStringLiteral("MC10.tiv"), 194).Code, QStringLiteral("-60"));
    // GROUPE "S" on the rows of weight 10 only.
    const QByteArray after = bytesOf(QStringLiteral("MCAD.DBF"));
    EXPECT_EQ(after[kDbfHeader + 0 * kDbfRecord + kGroupeInRecord], ' ');
    EXPECT_EQ(after[kDbfHeader + 1 * kDbfRecord + kGroupeInRecord], 'S');
    EXPECT_EQ(after[kDbfHeader + 2 * kDbfRecord + kGroupeInRecord], 'S');

    // The repechage file of the twelfth veterans' class opens with its label.
    Draw ladders(20);
    ladders.set(129, competitor("NOR", "BRAVO Berthe")).set(131, competitor("SUD", "CHARLIE Claire"));
    write(QStringLiteral("MV12.tiv"), ladders);
    auto draw = imprevo::Verif_Tirage(path(QStringLiteral("MV12.tiv")));
    ASSERT_TRUE(draw.ok());
    const imprevo::RepechageFileReport rep =
        imprevo::Ordre_Repechage_Tirage(path(QStringLiteral("MV12.tiv")), draw.value(), false, folders.system());
    // MV12 is the twelfth veterans class, "-81", which becomes both the file's first line and the
    // label of fight 1.
    EXPECT_TRUE(bytesOf(QStringLiteral("MV12Rep.txt")).startsWith("-81\r\n 1            -81\r\n"));
    EXPECT_TRUE(rep.problems.isEmpty());
}

TEST_F(FinalBlockTest, AnEmptyChosenDrawIsSaidEmptyAndStays)
{
    // A zero-byte draw is refused as Malformed with the empty draw wording and is not deleted. A
    // draw that does not exist is refused without being created.
    test_files::write(path(QStringLiteral("MS1.tiv")), QByteArray());
    auto draw = imprevo::Verif_Tirage(path(QStringLiteral("MS1.tiv")));
    ASSERT_FALSE(draw.ok());
    EXPECT_EQ(draw.error().kind, platform::ErrorKind::Malformed);
    EXPECT_EQ(draw.error().message, platform::wording(common::texts::kDrawFileEmpty).arg(path(QStringLiteral("MS1.tiv"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("MS1.tiv"))));
    EXPECT_FALSE(imprevo::Verif_Tirage(path(QStringLiteral("MS7.tiv"))).ok());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("MS7.tiv"))));
}

TEST(DrawStem, FolderAndNameUpToTheFirstDot)
{
    const struct {
        const char* path;
        const char* stem;
    } cases[] = {
        {"/comp/MS1.tiv", "/comp/MS1"},
        {"/comp/v1.2/MS2.TIV", "/comp/v1.2/MS2"},
        {"/comp/MS3.old.tiv", "/comp/MS3"},
        {"/comp/MS4", "/comp/MS4"},
    };
    // The stem keeps the folder and cuts the file name at its first dot. A dot in a folder name
    // such as v1.2 is kept, MS3.old.tiv loses both extensions, and a name without a dot comes back
    // whole.
    for (const auto& c : cases)
        EXPECT_EQ(imprevo::drawStem(QString::fromLatin1(c.path)), QString::fromLatin1(c.stem)) << c.path;
}

TEST(CategoryTable, SixSexAndAgeLetters)
{
    const struct {
        const char* code;
        const char* table;
    } cases[] = {{"FS1", "fsen"}, {"fj2", "fjun"}, {"MS3", "Msen"}, {"MJ4", "Mjun"},
                 {"MC5", "MCAD"}, {"FC6", "FCAD"}, {"MM1", ""},     {"X", ""}};
    // Each code maps to the table name expected beside the draw. MM1 and the one-letter X give an
    // empty name.
    for (const auto& c : cases)
        EXPECT_EQ(imprevo::categoryTableOf(QString::fromLatin1(c.code)), QString::fromLatin1(c.table)) << c.code;
}

}  // namespace
