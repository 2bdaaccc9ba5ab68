/*
 * Checks how a pool draw is cut into pools, stored in table Poule and printed. PoolSheetsTest
 * gives each test its own temporary directory, recording backend, scripted random source and
 * manual clock. poolDraw builds a pool-mode draw whose competitors sit in evenly spread slots, and
 * printSheets sends it through DrawOutput::printSheets on a fresh canvas over the shared backend.
 * Tests then read the recorded page operations in millimetres, or reopen the saved database with
 * pouleRows, often comparing the stored rows before and after printing. Small classes are checked
 * through PoolCut::smallCategory and through the sheet kind that DrawOutput::sheets picks.
 */
#include "draw_sheets_fixture.h"

#include "common/pool_fight_order.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/draw_sheets/draw_sheet_printer.h"
#include "enrolda/draw_sheets/pool_cut.h"
#include "enrolda/draw_sheets/pool_sheets.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/database.h"
#include "platform/manual_clock.h"
#include "platform/print/page_canvas.h"
#include "platform/scripted_random_source.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using enrolda::DrawOutput;
using enrolda::DrawSheetContext;
using enrolda::DrawSheetData;
using enrolda::DrawSheetPrinter;
using enrolda::PoolCut;
using platform::PageOperation;
using platform::RecordingBackend;
using namespace draw_sheets_test;

namespace {

// Slots spread over the 64-slot bracket as evenly as the draw balances them.
QList<int> spreadSlots(int count)
{
    // Integer division keeps each slot in 1..64 and strictly rising for counts up to 64. For 3 the
    // slots are 0*64/3+1 = 1, 64/3+1 = 22 and 128/3+1 = 43; for 64 they are 1 to 64.
    QList<int> slots;
    for (int i = 0; i < count; ++i)
        slots.append(i * 64 / count + 1);
    return slots;
}

// Rows of table Poule, "Nom|Poule|Place", in stored order.
QStringList pouleRows(const QString& path)
{
    QStringList rows;
    // Opened in OpenExisting mode. On a failed open or query the error is recorded as a non-fatal
    // failure and an empty list is returned, so the caller's size and content checks fail instead
    // of the helper stopping the test.
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok()) << db.error().message.toStdString();
    if (!db.ok())
        return rows;
    // The query has no ORDER BY, so callers compare rows in whatever order the database returns
    // them.
    auto q = db.value().query(QStringLiteral("SELECT Nom, Poule, Place FROM Poule"), {});
    EXPECT_TRUE(q.ok()) << q.error().message.toStdString();
    if (!q.ok())
        return rows;
    // Each column is trimmed before joining, so a padded stored field still matches a plain
    // expected row such as "P01|1|1".
    while (q.value().next())
        rows << QStringLiteral("%1|%2|%3")
                    .arg(q.value().value(0).toString().trimmed(), q.value().value(1).toString().trimmed(),
                         q.value().value(2).toString().trimmed());
    return rows;
}

// The fields are created fresh for each test, so the temporary directory and any database in it
// start empty.
class PoolSheetsTest : public ::testing::Test {
protected:
    // Builds a pool-mode draw of count competitors in the temporary directory, named with prefix
    // "P" and placed in the slots spreadSlots gives, so competitor i sits in the i-th occupied
    // slot.
    DrawSheetData poolDraw(int count)
    {
        DrawSheetData data = baseData(dir.path(), count);
        data.modePoule = true;
        placeInSlots(data, spreadSlots(count), QStringLiteral("P"));
        return data;
    }

    // Each call makes a new canvas and a context with an empty notice list, but draws into the
    // same backend, so recorded operations pile up across calls until the backend is replaced.
    platform::Status printSheets(const DrawSheetData& data)
    {
        platform::PageCanvas canvas(backend);
        DrawSheetContext context{random, clock, {}};
        return DrawOutput::printSheets(canvas, data, context);
    }

    PageOperation onlyText(const QString& text, int page = 0) { return draw_sheets_test::onlyText(backend, text, page); }

    QTemporaryDir dir;
    RecordingBackend backend;
    platform::ScriptedRandomSource random{{}};
    platform::ManualClock clock;
    const Sheet mm = Sheet::millimetres();
    const double line12 = Sheet::millimetres().y(12 * 24);  // a 12-point text line in mm
    // Where the page header ends: an empty 14-point line, then lines of 24,
    // 14, 16, 14 and 12 points. Pools start there when it is below their place.
    const double headerBottom = Sheet::millimetres().y((14 + 24 + 14 + 16 + 14 + 12) * 24);
};

TEST_F(PoolSheetsTest, EveryCountUpTo64CutsEveryMemberOnceInSlotOrder)
{
    struct Row {
        int count;
        int pools;
    };
    // Each row pairs a competitor count with the expected number of pools: one pool up to 5, two
    // from 6, four from 12, eight from 24 and sixteen from 48 up to 64.
    const Row rows[] = {{1, 1},  {2, 1},  {5, 1},  {6, 2},  {11, 2},  {12, 4},
                        {23, 4}, {24, 8}, {47, 8}, {48, 16}, {64, 16}};
    for (const Row& row : rows) {
        const DrawSheetData data = poolDraw(row.count);
        const platform::Result<PoolCut> cut = PoolCut::poolSystem(data);
        ASSERT_TRUE(cut.ok()) << row.count;
        EXPECT_EQ(cut.value().pools().size(), row.pools) << row.count;
        // Joining the pools in order must give every competitor line exactly once; mid(1) drops
        // entry 0 of lignesCombattants, which holds no competitor.
        QStringList all;
        for (const QStringList& pool : cut.value().pools())
            all += pool;
        // Competitor i was placed in the i-th slot, so slot order is competitor order.
        EXPECT_EQ(all, data.lignesCombattants.mid(1)) << row.count;
    }
}

TEST_F(PoolSheetsTest, AnEmptySlotTakesNoPlace)
{
    // Not a pool-mode draw: PoolCut::cut is called directly with 1 and 64, and the three
    // competitors sit in slots 3, 5 and 8 with every other slot empty.
    DrawSheetData data = baseData(dir.path(), 3);
    placeInSlots(data, {3, 5, 8}, QStringLiteral("G"));
    const PoolCut cut = PoolCut::cut(data, 1, 64);
    ASSERT_EQ(cut.pools().size(), 1);
    // The single pool holds just the three lines in slot order; the 61 empty slots add no entry.
    EXPECT_EQ(cut.pools().at(0), data.lignesCombattants.mid(1));
}

TEST_F(PoolSheetsTest, ADrawBeyondSixtyFourSlotsIsRefusedAndNothingIsCreated)
{
    // Sixty-five competitors fill slots 1 to 65, one more than the 64-slot bracket.
    DrawSheetData data = baseData(dir.path(), 65);
    data.modePoule = true;
    QList<int> slots;
    for (int s = 1; s <= 65; ++s)
        slots.append(s);
    placeInSlots(data, slots, QStringLiteral("X"));
    const platform::Result<QString> saved = DrawSheetPrinter::savePools(data);
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, platform::ErrorKind::Invalid);
    // The refusal message is filled with the count, the bracket size and the count again: 65, 64,
    // 65.
    EXPECT_EQ(saved.error().message, platform::wording(enrolda::messages::kPoolCutBeyondBracket).arg(65).arg(64).arg(65));
    // No MS3.mdb appears in the draw's directory, so the refusal comes before the database file is
    // made; printing the same draw is refused too.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("MS3.mdb"))));
    EXPECT_FALSE(printSheets(data).ok());
}

TEST_F(PoolSheetsTest, ASlotNamingACompetitorWithoutALineIsRefused)
{
    DrawSheetData data = poolDraw(6);
    // tableauPlaces is indexed from 0 while the message counts slots from 1. Index 40 is therefore
    // reported as slot 41, naming competitor 99 where only six have lines.
    data.tableauPlaces[40] = 99;
    const platform::Result<PoolCut> cut = PoolCut::poolSystem(data);
    ASSERT_FALSE(cut.ok());
    EXPECT_EQ(cut.error().message, platform::wording(enrolda::messages::kPoolCutNoLine).arg(41).arg(99));
}

TEST_F(PoolSheetsTest, SavingStoresOneRowPerMemberAndPrintingAgainStoresNothing)
{
    // By the cut table above, these counts give one, eight, sixteen and sixteen pools.
    for (const int count : {5, 24, 48, 64}) {
        const DrawSheetData data = poolDraw(count);
        const platform::Result<QString> saved = DrawSheetPrinter::savePools(data);
        ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        const QStringList rows = pouleRows(saved.value());
        // There is one row per competitor, all distinct, and the first stored row is P01 in pool
        // 1, place 1.
        ASSERT_EQ(rows.size(), count) << count;
        EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), count) << count;
        EXPECT_EQ(rows.first(), QStringLiteral("P01|1|1")) << count;

        ASSERT_TRUE(printSheets(data).ok());
        // The second print starts from an empty recording; printing twice must leave the stored
        // rows exactly as saved.
        backend = RecordingBackend();
        ASSERT_TRUE(printSheets(data).ok());
        EXPECT_EQ(pouleRows(saved.value()), rows) << count;
    }
}

TEST_F(PoolSheetsTest, SavingAgainReplacesTheRowsInsteadOfAddingToThem)
{
    const DrawSheetData data = poolDraw(12);
    ASSERT_TRUE(DrawSheetPrinter::savePools(data).ok());
    const platform::Result<QString> again = DrawSheetPrinter::savePools(data);
    ASSERT_TRUE(again.ok());
    // A second save of the same twelve competitors leaves 12 rows, not 24, so the earlier rows are
    // replaced rather than kept.
    EXPECT_EQ(pouleRows(again.value()).size(), 12);
}

TEST_F(PoolSheetsTest, APoolOfThreeHasItsRowsGridOwnCellsAndFightOrder)
{
    // Three competitors make one pool, whose title stands at x 0 on the header's bottom.
    ASSERT_TRUE(printSheets(poolDraw(3)).ok());
    const PageOperation title = onlyText(QStringLiteral("Poule N° 1"));
    EXPECT_NEAR(mm.x(title.from.x()), 0, 0.01);
    EXPECT_NEAR(mm.y(title.from.y()), headerBottom, 0.01);
    // The first row's top lies two 12-point lines below the title.
    const double top = headerBottom + 2 * line12;
    // Row 1: its parts at x 20, 30, 45, 120 and 190, one mm below the row's top.
    const struct {
        QString text;
        double x;
    } parts[] = {{QStringLiteral("C0 "), 20}, {QStringLiteral("LIG0"), 30}, {QStringLiteral("P01"), 120},
                 {QStringLiteral("1D"), 190}};
    for (const auto& part : parts) {
        // Only the name is looked for padded to 20 characters; leftJustified with width 0 leaves
        // the other parts as they are.
        const QList<PageOperation> found = textsEqual(backend, part.text.leftJustified(part.text == QStringLiteral("P01") ? 20 : 0));
        ASSERT_FALSE(found.isEmpty()) << part.text.toStdString();
        EXPECT_NEAR(mm.x(found.at(0).from.x()), part.x, 0.01) << part.text.toStdString();
        EXPECT_NEAR(mm.y(found.at(0).from.y()), top + 1, 0.01) << part.text.toStdString();
    }
    // A row is 1 mm plus two 12-point lines high, and three rows give the frame's bottom; every
    // box starts 1 mm above its row's top.
    const double h = 1 + 2 * line12;
    const double bottom = top + 3 * h;
    // Frame rows, the grid of four 10-mm columns from 230 to 270, the own cells filled.
    EXPECT_TRUE(hasBox(backend, mm, 19, top - 1, 270, top + h - 1));
    EXPECT_TRUE(hasBox(backend, mm, 19, top - 1, 270, bottom - 1));
    // The grid box spans 230 to 270 over all three rows, and no box starts at 220, so the grid is
    // no wider than that.
    EXPECT_TRUE(hasBox(backend, mm, 230, top - 1, 270, bottom - 1));
    EXPECT_FALSE(hasBox(backend, mm, 220, top - 1, 270, bottom - 1));
    // The own cells form the diagonal: row r fills the 10-mm cell in column r. For example, row 2
    // fills x 240 to 250, from top - 1 + h down to top - 1 + 2h.
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(hasBox(backend, mm, 230 + 10 * (r - 1), top - 1 + h * (r - 1), 240 + 10 * (r - 1), top - 1 + h * r, true))
            << r;
    // The fight order for three is a single text that starts at the left edge.
    EXPECT_EQ(onlyText(QStringLiteral(" Ordre des Combats: 1x2 - 2x3 - 1x3 ")).from.x(), 0);
}

TEST_F(PoolSheetsTest, EightPoolsPrintTwoAPageEachUnderTheHeader)
{
    // Twenty-four competitors make eight pools of three, printed two to a landscape page over four
    // pages.
    ASSERT_TRUE(printSheets(poolDraw(24)).ok());
    EXPECT_EQ(ops(backend, PageOperation::Kind::Page).size(), 4);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(textsEqual(backend, QStringLiteral("Championnat de Test"), page).size(), 1) << page;
        // Page p holds pools 2p-1 and 2p; page 3, for example, holds pools 5 and 6. The first of
        // each pair sits at the header's bottom, and each page repeats the championship title
        // once.
        const PageOperation first = onlyText(QStringLiteral("Poule N° %1").arg(2 * page - 1), page);
        EXPECT_NEAR(mm.y(first.from.y()), headerBottom, 0.01) << page;
        EXPECT_EQ(textsEqual(backend, QStringLiteral("Poule N° %1").arg(2 * page), page).size(), 1) << page;
    }
    // The three-competitor fight order appears once for each of the eight pools.
    EXPECT_EQ(textsEqual(backend, QStringLiteral(" Ordre des Combats") + common::poolFightOrderText(3)).size(), 8);
}

TEST_F(PoolSheetsTest, PoolsStartBelowTheHeaderAndASecondPoolThatDoesNotFitTakesANewPage)
{
    // Without repechages the header ends four 14-point lines lower; two pools
    // of six no longer fit under it on one landscape page.
    DrawSheetData data = poolDraw(23);
    // Twenty-three competitors make four pools.
    data.repechage = false;
    ASSERT_TRUE(printSheets(data).ok());
    // The header ends four 14-point lines lower than with repechages.
    const double lowered = headerBottom + 4 * mm.y(14 * 24);
    EXPECT_NEAR(mm.y(onlyText(QStringLiteral("Poule N° 1")).from.y()), lowered, 0.01);
    // Every box, pool rows included, must end at or above 210 mm, the bottom of the landscape
    // page.
    for (const PageOperation& op : ops(backend, PageOperation::Kind::Box))
        EXPECT_LE(mm.y(op.to.y()), 210) << "a pool row runs past the page";
    // Pools 2 and 3 each land on a new page of their own.
    EXPECT_EQ(onlyText(QStringLiteral("Poule N° 2")).page, 2);
    EXPECT_EQ(onlyText(QStringLiteral("Poule N° 3")).page, 3);
}

TEST_F(PoolSheetsTest, SmallCategoryCutCases)
{
    struct Row {
        const char* niveau;
        int count;
        QList<int> sizes;
    };
    // A class of one or two is one pool like any other; beyond the one page's
    // seven the small cut gives nothing (the pool system's cut takes over).
    const Row rows[] = {
        {"NAT", 1, {1}}, {"NAT", 2, {2}},    {"NAT", 3, {3}},    {"NAT", 5, {5}},    {"NAT", 6, {3, 3}},
        {"NAT", 7, {4, 3}}, {"NAT", 8, {}},  {"INT", 2, {2}},    {"INT", 3, {3}},    {"INT", 4, {2, 2}},
        {"INT", 5, {3, 2}}, {"INT", 6, {3, 3}}, {"INT", 8, {}},
    };
    // At level NAT a class of up to five is one pool, six is 3 and 3, and seven is 4 and 3. At
    // INT, four splits into 2 and 2 and five into 3 and 2. Eight at either level gives an empty
    // list yet a successful result. Only the level and the count change between rows, and no
    // pool-mode flag is set.
    for (const Row& row : rows) {
        DrawSheetData data = baseData(dir.path(), row.count);
        data.niveau = QString::fromLatin1(row.niveau);
        placeInSlots(data, spreadSlots(row.count), QStringLiteral("S"));
        const platform::Result<PoolCut> cut = PoolCut::smallCategory(data);
        ASSERT_TRUE(cut.ok());
        QList<int> sizes;
        for (const QStringList& pool : cut.value().pools())
            sizes.append(static_cast<int>(pool.size()));
        EXPECT_EQ(sizes, row.sizes) << row.niveau << " " << row.count;
    }
}

TEST_F(PoolSheetsTest, ASmallClassOfFivePrintsOnePoolWithWholeLines)
{
    DrawSheetData data = baseData(dir.path(), 5);
    placeInSlots(data, spreadSlots(5), QStringLiteral("S"));
    // No pool-mode flag is set: a class of five counts as small and is printed as one pool.
    ASSERT_TRUE(data.isSmallClass());
    ASSERT_TRUE(printSheets(data).ok());
    EXPECT_EQ(ops(backend, PageOperation::Kind::Page).size(), 1);
    // The single page is set up monochrome.
    EXPECT_EQ(ops(backend, PageOperation::Kind::Page).at(0).setup.colorMode, platform::ColorMode::Monochrome);
    // The small page puts the pool title at y 40 mm rather than under the header.
    EXPECT_NEAR(mm.y(onlyText(QStringLiteral("Poule N° 1")).from.y()), 40, 0.01);
    // Each competitor is drawn as its whole line from lignesCombattants, starting at x 20.
    const PageOperation first = onlyText(data.lignesCombattants.at(1));
    EXPECT_NEAR(mm.x(first.from.x()), 20, 0.01);
    const double top = 40 + 2 * line12;
    const double bottom = top + 5 * (1 + 2 * line12);
    // The grid box runs from 210 to 270 across all five rows.
    EXPECT_TRUE(hasBox(backend, mm, 210, top - 1, 270, bottom - 1));
    // Here the fight order text starts with " Poule" rather than " Ordre des Combats".
    EXPECT_EQ(textsEqual(backend, QStringLiteral(" Poule") + common::poolFightOrderText(5)).size(), 1);
    EXPECT_TRUE(ops(backend, PageOperation::Kind::Line).isEmpty());  // no final bracket for five
}

TEST_F(PoolSheetsTest, ASmallClassOfSevenEndsWithTheEmptyFinalBracket)
{
    DrawSheetData data = baseData(dir.path(), 7);
    placeInSlots(data, spreadSlots(7), QStringLiteral("S"));
    ASSERT_TRUE(printSheets(data).ok());
    // Seven competitors make pools of 4 and 3. The first title stands at 30 mm or at the header's
    // bottom, whichever lies lower.
    EXPECT_NEAR(mm.y(onlyText(QStringLiteral("Poule N° 1")).from.y()), std::max(30.0, headerBottom), 0.01);
    const PageOperation second = onlyText(QStringLiteral("Poule N° 2"));
    // The second pool holds three: its last row ends three rows below its top.
    const double b = mm.y(second.from.y()) + 2 * line12 + 3 * (1 + 2 * line12);
    // The empty final bracket below the second pool has strokes at b+16 and b+26 between x 19 and
    // 99, then b+21 from 99 to 179, then b+31 from 179 to 259.
    EXPECT_TRUE(hasLine(backend, mm, 19, b + 16, 99, b + 16));
    EXPECT_TRUE(hasLine(backend, mm, 99, b + 26, 19, b + 26));
    EXPECT_TRUE(hasLine(backend, mm, 99, b + 21, 179, b + 21));
    EXPECT_TRUE(hasLine(backend, mm, 179, b + 31, 259, b + 31));
}

TEST_F(PoolSheetsTest, FourAtInternationalLevelAreWrittenIntoPairings)
{
    // At INT with miniCbt 5, four competitors split into two pools of two, printed as pairings
    // without any pool title.
    DrawSheetData data = baseData(dir.path(), 4);
    data.niveau = QStringLiteral("INT");
    data.miniCbt = 5;
    placeInSlots(data, spreadSlots(4), QStringLiteral("I"));
    ASSERT_TRUE(printSheets(data).ok());
    EXPECT_TRUE(textsEqual(backend, QStringLiteral("Poule N° 1")).isEmpty());
    // Pool 1's y: one empty 12-point line below 40.
    const double y = 40 + line12;
    // The two competitors of a pairing stand 20 mm apart: y+6 and y+26.
    EXPECT_NEAR(mm.y(onlyText(data.lignesCombattants.at(1)).from.y()), y + 1 + 5, 0.01);
    EXPECT_NEAR(mm.y(onlyText(data.lignesCombattants.at(2)).from.y()), y + 1 + 25, 0.01);
    // The first stage's stroke runs at y+11 from 19 to 99, and the last stage's at y+41 from 179
    // to 259.
    EXPECT_TRUE(hasLine(backend, mm, 19, y + 11, 99, y + 11));
    EXPECT_TRUE(hasLine(backend, mm, 179, y + 41, 259, y + 41));
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(mm.x(onlyText(data.lignesCombattants.at(i)).from.x()), 20, 0.01) << i;
}

TEST_F(PoolSheetsTest, ASmallClassStoresItsPoolsOnce)
{
    DrawSheetData data = baseData(dir.path(), 6);
    placeInSlots(data, spreadSlots(6), QStringLiteral("S"));
    // Six competitors make two pools of three, and printsPools confirms the draw prints pools.
    ASSERT_TRUE(DrawOutput::printsPools(data));
    const platform::Result<QString> saved = DrawSheetPrinter::savePools(data);
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    ASSERT_TRUE(printSheets(data).ok());
    // Saving and then printing leaves exactly six rows: S01 to S03 in pool 1 at places 1 to 3, and
    // S04 to S06 in pool 2. Printing adds nothing.
    EXPECT_EQ(pouleRows(saved.value()),
              (QStringList{"S01|1|1", "S02|1|2", "S03|1|3", "S04|2|1", "S05|2|2", "S06|2|3"}));
}

// A class of 2 to 6 drawn as a bracket outside final-bracket mode is fought
// in pools: every competitor is in the pool database and on the sheet.
TEST_F(PoolSheetsTest, ASmallClassOfTwoToSixHasEveryCompetitorInItsPoolsAndOnItsSheet)
{
    for (const char* niveau : {"NAT", "INT"}) {
        for (int count = 2; count <= 6; ++count) {
            SCOPED_TRACE(std::string(niveau) + " " + std::to_string(count));
            DrawSheetData data = baseData(dir.path(), count);
            data.niveau = QString::fromLatin1(niveau);
            // With miniCbt 6, every count from 2 to 6 at both levels must be classed as
            // SmallPools.
            data.miniCbt = 6;
            placeInSlots(data, spreadSlots(count), QStringLiteral("S"));
            ASSERT_EQ(DrawOutput::sheets(data), DrawOutput::Sheets::SmallPools);
            const platform::Result<QString> saved = DrawSheetPrinter::savePools(data);
            ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
            const QStringList rows = pouleRows(saved.value());
            ASSERT_EQ(rows.size(), count);
            // Each round draws into its own backend, so text counts see only this round. The
            // canvas lives inside the braces and is gone before the recording is read.
            RecordingBackend sheet;
            {
                platform::PageCanvas canvas(sheet);
                DrawSheetContext context{random, clock, {}};
                ASSERT_TRUE(DrawOutput::printSheets(canvas, data, context).ok());
            }
            for (int c = 1; c <= count; ++c) {
                // Names are the prefix plus a two-digit number, S01 to S06. The trailing '|' makes
                // filter match the whole Nom field. Each name must appear once in the rows and
                // once on the sheet.
                const QString nom = QStringLiteral("S%1").arg(c, 2, 10, QLatin1Char('0'));
                EXPECT_EQ(rows.filter(nom + QLatin1Char('|')).size(), 1) << nom.toStdString();
                EXPECT_EQ(textsEqual(sheet, data.lignesCombattants.at(c)).size(), 1) << nom.toStdString();
            }
        }
    }
}

// At level "INT" with MiniCBT above the small page's seven, a class of nine
// goes to pools all the same: cut and printed as the pool system's.
TEST_F(PoolSheetsTest, ASmallClassTooLargeForTheSmallPageIsCutAsThePoolSystem)
{
    DrawSheetData data = baseData(dir.path(), 9);
    data.niveau = QStringLiteral("INT");
    data.miniCbt = 10;
    placeInSlots(data, spreadSlots(9), QStringLiteral("S"));
    // Nine competitors at INT with miniCbt 10 still form a small class, but the sheet kind is
    // PoolSystem, whose cut gives nine two pools.
    ASSERT_TRUE(data.isSmallClass());
    EXPECT_EQ(DrawOutput::sheets(data), DrawOutput::Sheets::PoolSystem);
    const platform::Result<QString> saved = DrawSheetPrinter::savePools(data);
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    EXPECT_EQ(pouleRows(saved.value()).size(), 9);
    ASSERT_TRUE(printSheets(data).ok());
    EXPECT_EQ(textsEqual(backend, QStringLiteral("Poule N° 2")).size(), 1);
}

TEST_F(PoolSheetsTest, APrinterFailureKeepsTheStoredPools)
{
    const DrawSheetData data = poolDraw(12);
    const platform::Result<QString> saved = DrawSheetPrinter::savePools(data);
    ASSERT_TRUE(saved.ok());
    const QStringList rows = pouleRows(saved.value());
    // The next draw fails, so printing reports an error, yet the rows saved before stay unchanged.
    backend.failNextDraw(QStringLiteral("disk full"));
    EXPECT_FALSE(printSheets(data).ok());
    EXPECT_EQ(pouleRows(saved.value()), rows);
}

}  // namespace
