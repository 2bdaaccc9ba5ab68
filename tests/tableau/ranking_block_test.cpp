// The ranking block: which record stands on each line, by count, settings
// and the state of the fights, and where the lines are printed.

#include "tests/tableau/bracket_sheet_fixture.h"

#include "tableau/logic/ranking_block.h"

using namespace bracket_sheet_test;
using tableau::RankingBlock;
using tableau::RankingRow;

namespace {

// "1:64 E 2:96 S:199": place lines, empty lines, selection lines.
QList<RankingRow> parse(const char* rows)
{
    // Each space-separated token becomes one row: "E" a default row, "S:n" a selection row for
    // record n, anything else "p:n" a place row with place p and record n. An empty string gives
    // an empty list, which the "not fought" cases expect.
    QList<RankingRow> out;
    for (const QString& item : QString::fromLatin1(rows).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item == QLatin1String("E")) {
            out.append(RankingRow{});
            continue;
        }
        const QStringList parts = item.split(QLatin1Char(':'));
        if (parts[0] == QLatin1String("S")) {
            const int record = parts[1].toInt();
            // The label follows the record: 199 gets "Sel.3ème: ", any other record "Sel. 5ème: ".
            out.append({RankingRow::Kind::Selection, 0, record,
                        record == 199 ? QStringLiteral("Sel.3ème: ") : QStringLiteral("Sel. 5ème: ")});
        } else {
            out.append({RankingRow::Kind::Place, parts[0].toInt(), parts[1].toInt(), {}});
        }
    }
    return out;
}

// Every repechage record named after itself; the first third place's
// fifth-place record lost the bronze fight to it (same name), so the fifth
// place comes from the replacement record.
tableau::SheetRecords records(bool decided)
{
    tableau::SheetRecords r;
    for (int n = 129; n <= 192; ++n)
        r.set(n, person(QStringLiteral("R%1").arg(n)));
    // This is set after the loop, so record 144 carries the name R160 instead of R144.
    r.set(144, person(QStringLiteral("R160")));  // double tables: 160 = 144 v 159, won by 144
    r.set(138, person(QStringLiteral("R138")));
    r.set(199, person(QStringLiteral("SEL3")));
    r.set(32, person(QStringLiteral("FIRST")));
    r.set(96, person(QStringLiteral("SECOND")));
    r.set(364, person(QStringLiteral("SHEET2")));
    // When not decided, records 64 and 200 stay unset, and every "not fought" case expects no rows
    // at all.
    if (decided) {
        r.set(64, person(QStringLiteral("FIRST")));
        r.set(200, person(QStringLiteral("FIRST")));
    }
    return r;
}

}  // namespace

TEST(RankingBlock, RowsByCountSettingsAndFights)
{
    struct Case {
        const char* name;
        int count;
        BracketPrintSettings settings;
        bool decided;
        const char* rows;
    };
    const BracketPrintSettings master = settingsOf(true, false, false, false);
    const BracketPrintSettings simple = settingsOf(false, true, true, false);
    const BracketPrintSettings dbl = settingsOf(false, true, false, true);
    const BracketPrintSettings both = settingsOf(false, true, true, true);
    const BracketPrintSettings hidden = settingsOf(false, false, true, true);
    // The expected rows for a count of 20 have an empty line after each place. For 40 the places
    // are packed together. For 100 the first and second places come from records 200 and 364 of
    // the two sheets.
    const Case cases[] = {
        {"20 master", 20, master, true, "1:64 E 2:96 E 3:199 E E E"},
        {"20 simple", 20, simple, true, "1:64 E 2:96 E 3:144 E 3:176 E 5:136 E 5:168 E E E E"},
        {"20 double", 20, dbl, true,
         "1:64 E 2:96 E 3:160 E 3:192 E 5:159 E 5:176 E 7:136 E 7:168 E E E E S:199"},
        // Both flags: the double tables are in force, third places 160 and 192.
        {"20 both", 20, both, true,
         "1:64 E 2:96 E 3:160 E 3:192 E 5:159 E 5:176 E 7:136 E 7:168 E E E E S:199"},
        {"20 without display", 20, hidden, true, "1:64 E 2:96 E 3:160 E 3:192 E E E E"},
        {"20 not fought", 20, dbl, false, ""},
        {"40 master", 40, master, true, "1:64 2:96 3:199 E E E"},
        {"40 simple", 40, simple, true, "1:64 2:96 3:144 3:176 5:136 5:168 E E E"},
        {"40 double", 40, dbl, true, "1:64 2:96 3:160 3:192 5:159 5:176 7:136 7:168 E E E S:199"},
        {"40 both", 40, both, true, "1:64 2:96 3:160 3:192 5:159 5:176 7:136 7:168 E E E S:199"},
        {"40 not fought", 40, simple, false, ""},
        {"100 master", 100, master, true, "1:200 2:364 3:148 E E E"},
        {"100 simple", 100, simple, true, "1:200 2:364 3:148 3:170 5:138 5:160 E E E"},
        {"100 double", 100, dbl, true, "1:200 2:364 3:148 3:170 5:138 5:160 7:136 7:158 E E E S:199"},
        {"100 both", 100, both, true, "1:200 2:364 3:148 3:170 5:138 5:160 7:136 7:158 E E E S:199"},
        {"100 not fought", 100, both, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tableau::SheetRecords r = records(c.decided);
        // records(true) has already set 64 to FIRST, so this line changes nothing for decided
        // cases.
        if (c.count > 64 && c.decided)
            r.set(64, person(QStringLiteral("FIRST")));  // sheet 1's winner won the final
        const auto rows = RankingBlock::rows(r, c.count, c.settings);
        ASSERT_TRUE(rows.ok());
        // The whole list is compared, so the trailing empty rows and the selection row count too.
        EXPECT_EQ(rows.value(), parse(c.rows));
    }
}

TEST(RankingBlock, FinalBetweenSheetsNotFoughtEmptiesTheFifthPlaces)
{
    tableau::SheetRecords r = records(false);
    // Record 200 is unset, so the sheets' final is not fought. Second place then comes from sheet
    // 1's record 64 instead of 364, and the two fifth-place lines become empty rows while the
    // seventh places stay.
    r.set(64, person(QStringLiteral("SHEET1")));
    const auto rows = RankingBlock::rows(r, 100, settingsOf(false, true, false, true));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), parse("1:200 2:64 3:148 3:170 E E 7:136 7:158 E E E S:199"));
}

TEST(RankingBlock, EmptyThirdAndSeventhPlacesAreLeftOut)
{
    tableau::SheetRecords r = records(true);
    // Compared with the "20 double" case, the emptied 160 leaves an empty row where its third
    // place stood. The fifth place moves from 159 to 144. The 168 seventh place and the 199
    // selection line drop out.
    r.set(160, Enreg_Tirage{});
    r.set(168, Enreg_Tirage{});
    r.set(184, Enreg_Tirage{});
    r.set(199, Enreg_Tirage{});
    const auto rows = RankingBlock::rows(r, 20, settingsOf(false, true, false, true));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), parse("1:64 E 2:96 E E 3:192 E 5:144 E 5:176 E 7:136 E E E E E"));
}

TEST(RankingBlock, MasterThirdOverSixtyFourAndItsSelectionLine)
{
    tableau::SheetRecords r = records(true);
    // With the master flag and a count over 64, there is a single third place (148) and one
    // selection line each for 199 and 201.
    r.set(201, person(QStringLiteral("SEL5")));
    const auto rows = RankingBlock::rows(r, 100, settingsOf(true, true, false, true));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), parse("1:200 2:364 3:148 E E E S:199 S:201"));
}

TEST(RankingBlock, PrintedInItsFrameAtTheColumns)
{
    BracketSheetInput input = inputFor(40, settingsOf(false, true, false, true));
    input.records = records(true);
    // Record 193 carries the count " 40", as the draw writes it in the header.
    input.records.set(193, countRecord(QStringLiteral(" 40")));
    // The arguments after the name are printed in separate columns: "AAA" at 89, the club at 69
    // and "LIGA" at 79.
    input.records.set(64, person(QStringLiteral("FIRST"), QStringLiteral("AAA"), QStringLiteral("CLUB A"),
                                 QStringLiteral("1D"), QStringLiteral("LIGA")));
    const auto job = run(input);
    bool frame = false;
    // The frame is found if any box on the page matches all four corners within near()'s
    // tolerance.
    for (const Line& box : lines(*job, PageOperation::Kind::Box))
        frame |= near(box.x1, 54) && near(box.y1, 150) && near(box.x2, 99) && near(box.y2, 178);
    EXPECT_TRUE(frame);
    // The place label and the winner's "AAA" share y 154, so the whole line is printed at one
    // height.
    const auto place = find(*job, QStringLiteral(" 1 - "));
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->x, 55, 0.01);
    EXPECT_NEAR(place->y, 154, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("CLUB A         "))->x, 69, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("LIGA      "))->x, 79, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("AAA"))->x, 89, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("AAA"))->y, 154, 0.01);
    const auto label = find(*job, QStringLiteral("Sel.3ème: "));
    ASSERT_TRUE(label);
    // The selection label starts at 54, one unit left of the selected name at 55.
    EXPECT_NEAR(label->x, 54, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("SEL3"))->x, 55, 0.01);
}
