// The ranking block: which record stands on each line, by count, settings
// and the state of the fights, and where the lines are printed.

#include "tests/tableau/sheets/bracket_sheet_fixture.h"

#include "tableau/sheets/ranking_block.h"
#include "tests/common/result_draws.h"

using namespace bracket_sheet_test;
using tableau::RankingBlock;
using tableau::RankingRow;

namespace {

// "1:64 E 2:96 N S:199": place lines, empty lines, the note of a class not
// fought to its end, selection lines.
QList<RankingRow> parse(const char* rows)
{
    QList<RankingRow> out;
    for (const QString& item : QString::fromLatin1(rows).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (item == QLatin1String("E")) {
            out.append(RankingRow{});
            continue;
        }
        if (item == QLatin1String("N")) {
            out.append({RankingRow::Kind::Note, 0, 0, tableau::BracketSheetTexts{}.unfinished});
            continue;
        }
        const QStringList parts = item.split(QLatin1Char(':'));
        if (parts[0] == QLatin1String("S")) {
            const int record = parts[1].toInt();
            out.append({RankingRow::Kind::Selection, 0, record,
                        record == 199 ? QStringLiteral("Sel.3ème: ") : QStringLiteral("Sel. 5ème: ")});
        } else {
            out.append({RankingRow::Kind::Place, parts[0].toInt(), parts[1].toInt(), {}});
        }
    }
    return out;
}

// The records of a draw as a print job copies them.
tableau::SheetRecords sheetOf(const result_draws::Draw& draw)
{
    tableau::SheetRecords r;
    for (const auto& [n, record] : draw.records())
        r.set(n, record);
    return r;
}

// The finished draws of the results tests (places 1 A, 2 C, 3 D, 3 H, 5 E,
// 5 B, 7 F, 7 G on the double ladder; 1 A, 2 C, 3 D, 3 G, 5 E, 5 B, 7 F, 7 I
// on two sheets), with both play-offs fought.
result_draws::Draw withPlayOffs(result_draws::Draw d)
{
    d.set(199, result_draws::person(QStringLiteral("SEL3")));
    d.set(201, result_draws::person(QStringLiteral("SEL5")));
    return d;
}

}  // namespace

TEST(RankingBlock, RowsByCountSettingsAndFights)
{
    struct Case {
        const char* name;
        int count;
        BracketPrintSettings settings;
        result_draws::Draw draw;
        const char* rows;
    };
    const BracketPrintSettings master = settingsOf(true, false, false, false);
    const BracketPrintSettings simple = settingsOf(false, true, true, false);
    const BracketPrintSettings dbl = settingsOf(false, true, false, true);
    const BracketPrintSettings both = settingsOf(false, true, true, true);
    const BracketPrintSettings hidden = settingsOf(false, false, true, true);
    const result_draws::Draw ladders = withPlayOffs(result_draws::doubleRepechage());
    const result_draws::Draw sheets = withPlayOffs(result_draws::twoSheets());
    result_draws::Draw bronzesOnly = ladders;
    bronzesOnly.set(64, common::Enreg_Tirage{});
    const Case cases[] = {
        {"20 master", 20, master, ladders, "1:64 E 2:96 E 3:199 E E E"},
        {"20 simple ladders", 20, simple, result_draws::simpleLadders(), "1:64 E 2:96 E 3:144 E 3:176 E 5:136 E 5:184 E E E E"},
        {"20 double", 20, dbl, ladders,
         "1:64 E 2:96 E 3:160 E 3:192 E 5:144 E 5:190 E 7:152 E 7:168 E E E E S:199 S:201"},
        // The file, not the settings, tells which ladder a half ran.
        {"20 both, double ladders", 20, both, ladders,
         "1:64 E 2:96 E 3:160 E 3:192 E 5:144 E 5:190 E 7:152 E 7:168 E E E E S:199 S:201"},
        {"20 simple settings, double ladders", 20, simple, ladders,
         "1:64 E 2:96 E 3:160 E 3:192 E 5:144 E 5:190 E 7:152 E 7:168 E E E E"},
        {"20 without display", 20, hidden, ladders, "1:64 E 2:96 E 3:160 E 3:192 E E E E"},
        {"20 nothing fought", 20, dbl, result_draws::Draw(20), ""},
        // The final not fought: the places of the repechage stand, and
        // the class is not fought to its end.
        {"20 repechage before the final", 20, dbl, bronzesOnly,
         "3:160 E 3:192 E 5:144 E 5:190 E 7:152 E 7:168 E N E E E S:199 S:201"},
        {"40 master", 40, master, ladders, "1:64 2:96 3:199 E E E"},
        {"40 simple ladders", 40, simple, result_draws::simpleLadders(), "1:64 2:96 3:144 3:176 5:136 5:184 E E E"},
        {"40 double", 40, dbl, ladders, "1:64 2:96 3:160 3:192 5:144 5:190 7:152 7:168 E E E S:199 S:201"},
        {"100 master", 100, master, sheets, "1:200 2:364 3:148 E E E"},
        {"100 double", 100, dbl, sheets, "1:200 2:364 3:148 3:170 5:138 5:171 7:136 7:168 E E E S:199 S:201"},
        {"100 simple settings", 100, simple, sheets, "1:200 2:364 3:148 3:170 5:138 5:171 7:136 7:168 E E E"},
        {"100 nothing fought", 100, both, result_draws::Draw(100), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = RankingBlock::rows(sheetOf(c.draw), c.count, c.settings);
        ASSERT_TRUE(rows.ok());
        EXPECT_EQ(rows.value(), parse(c.rows));
    }
}

TEST(RankingBlock, FinalBetweenSheetsNotFoughtGivesThePlacesOfTheRepechages)
{
    result_draws::Draw d = result_draws::twoSheets();
    d.set(200, common::Enreg_Tirage{});
    const auto rows = RankingBlock::rows(sheetOf(d), 100, settingsOf(false, true, false, true));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), parse("3:148 3:170 5:138 5:171 7:136 7:168 N E E E"));
}

TEST(RankingBlock, PlacesNotDecidedAreLeftOut)
{
    // The first bronze fight and the second half's ladder final are not fought.
    result_draws::Draw d = result_draws::doubleRepechage();
    d.set(160, common::Enreg_Tirage{}).set(176, common::Enreg_Tirage{}).set(192, common::Enreg_Tirage{});
    const auto rows = RankingBlock::rows(sheetOf(d), 20, settingsOf(false, true, false, true));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), parse("1:64 E 2:96 E 7:152 E N E E E"));
}

TEST(RankingBlock, MasterThirdOverSixtyFourAndItsSelectionLines)
{
    const auto rows = RankingBlock::rows(sheetOf(withPlayOffs(result_draws::twoSheets())), 100,
                                         settingsOf(true, true, false, true));
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value(), parse("1:200 2:364 3:148 E E E S:199 S:201"));
}

TEST(RankingBlock, PrintedInItsFrameAtTheColumns)
{
    BracketSheetInput input = inputFor(40, settingsOf(false, true, false, true));
    input.records = sheetOf(withPlayOffs(result_draws::doubleRepechage()));
    input.records.set(193, countRecord(QStringLiteral(" 40")));
    Enreg_Tirage first = person(QStringLiteral("FIRST"), QStringLiteral("AAA"), QStringLiteral("CLUB A"),
                                QStringLiteral("1D"), QStringLiteral("LIGA"));
    first.Liens[5] = 96;
    input.records.set(64, first);
    const auto job = run(input);
    bool frame = false;
    for (const Line& box : lines(*job, PageOperation::Kind::Box))
        frame |= near(box.x1, 54) && near(box.y1, 150) && near(box.x2, 99) && near(box.y2, 178);
    EXPECT_TRUE(frame);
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
    EXPECT_NEAR(label->x, 54, 0.01);
    EXPECT_NEAR(find(*job, QStringLiteral("SEL3"))->x, 55, 0.01);
}

// A selection line takes two lines, its label's and its competitor's: with
// both play-offs fought the block's last line still stands inside its frame,
// on a sheet of 32 or fewer (a line between the places) and on a larger one.
TEST(RankingBlock, TheLastSelectionLineStandsInsideTheFrame)
{
    for (const int competitors : {8, 40}) {
        SCOPED_TRACE(competitors);
        BracketSheetInput input = inputFor(competitors, settingsOf(false, true, false, true));
        input.records = sheetOf(withPlayOffs(result_draws::doubleRepechage()));
        input.records.set(193, countRecord(QStringLiteral(" %1").arg(competitors)));
        const auto job = run(input);
        std::optional<Line> frame;
        for (const Line& box : lines(*job, PageOperation::Kind::Box)) {
            if (near(box.x1, 54) && near(box.x2, 99))
                frame = box;
        }
        ASSERT_TRUE(frame);
        const Units units = unitsOf(false);
        for (const PageOperation& op : job->backend.operations()) {
            if (op.kind != PageOperation::Kind::Text || op.text != QLatin1String("SEL5"))
                continue;
            const double bottom = (op.from.y() + job->backend.textHeight(op.font)) / units.y;
            EXPECT_LE(bottom, frame->y2 + 0.01) << "the line of SEL5 ends " << bottom - frame->y2
                                                << " rows below the frame, at " << op.font.size << " pt";
        }
        EXPECT_EQ(count(*job, QStringLiteral("SEL5")), 1);
    }
}
