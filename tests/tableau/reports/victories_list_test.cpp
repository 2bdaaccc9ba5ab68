#include "tableau/reports/victories_list.h"
#include "tableau/reports/grade_points.h"
#include "platform/print/recording_backend.h"

#include "tests/tableau/reports/report_draw_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <map>

using hand_draw::handRecord;
using tableau::victories_list::VictoryLine;
namespace vl = tableau::victories_list;

namespace {

hand_draw::Fields node(const QByteArray& nom, std::array<int, 8> links = {}, const QByteArray& score1 = "1000 ",
                        const QByteArray& score2 = "0000 ", const QByteArray& texte = "uchi mata")
{
    return {"IDF", "ILE", "JC PARIS", nom, "1D", links, score1, score2, texte};
}

QByteArray named(const QByteArray& nom)
{
    return handRecord({"IDF", "ILE", "JC PARIS", nom, "1D"});
}

class VictoriesList : public ::testing::Test {
protected:
    QList<VictoryLine> victories(std::map<int, QByteArray> records, const QByteArray& count, int position)
    {
        records[193] = handRecord({count, {}, {}, "CHAMPIONNAT"});
        const QString path = dir_.filePath(QStringLiteral("MS%1.TIV").arg(++files_));
        report_files::write(path, records, count.trimmed().toInt() > 64 ? 492 : 195);
        auto draw = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
        EXPECT_TRUE(draw.ok());
        if (!draw.ok())
            return {};
        auto lines = vl::read(*draw.value(), position);
        EXPECT_TRUE(lines.ok()) << lines.error().message.toStdString();
        return lines.ok() ? lines.value() : QList<VictoryLine>{};
    }

    static QStringList labels(const QList<VictoryLine>& lines)
    {
        QStringList list;
        for (const VictoryLine& line : lines)
            list.append(line.label + "|" + line.opponent.trimmed());
        return list;
    }

    // A bracket of 16 on a 64-slot sheet: DUPONT (slot 1) goes up by byes in
    // tours 1 and 2 (links to empty records), wins tours 3 and 4, wins tour
    // 5 without a linked opponent and the final. LEROY, beaten in tour 3,
    // enters the repechage (level 0) and wins four fights there; the last
    // one, his seventh node, is for third place.
    std::map<int, QByteArray> sixteen()
    {
        return {
            {1, named("DUPONT")},
            {2, handRecord(node("DUPONT", {3}))},
            {4, handRecord(node("DUPONT", {0, 6}))},
            {8, handRecord(node("DUPONT", {0, 0, 12}, "0100 ", "00001", "o soto gari"))},
            {9, named("LEROY")},
            {10, handRecord(node("LEROY", {11}))},
            {12, handRecord(node("LEROY", {0, 14}))},
            {16, handRecord(node("DUPONT", {0, 0, 0, 24}, "0200 ", "0000 ", "seoi nage"))},
            {24, named("BERNARD")},
            {32, handRecord(node("DUPONT"))},
            {64, handRecord(node("DUPONT", {0, 0, 0, 0, 0, 96}, "1000 ", "0000H", "hansoku make"))},
            {96, named("PETIT")},
            {129, handRecord(node("LEROY", {77}))},
            {130, handRecord(node("LEROY", {131}))},
            {131, named("ROUX")},
            {132, handRecord(node("LEROY", {0, 133}))},
            {133, named("FAURE")},
            {136, handRecord(node("LEROY", {0, 0, 138}))},
            {138, named("GIRARD")},
            {144, handRecord(node("LEROY", {0, 0, 0, 152}))},
            {152, named("MOREL")},
        };
    }

    QTemporaryDir dir_;
    int files_ = 0;
};

TEST_F(VictoriesList, MainTourWinsAreLabelledByTheCountOfNodesAndTheFinalByName)
{
    const auto lines = victories(sixteen(), " 16", 1);
    // Byes (tours 1, 2) and the unlinked win (tour 5) are counted, not listed.
    EXPECT_EQ(labels(lines), QStringList({" Tour N°  3|LEROY", " Tour N°  4|BERNARD", " Finale |PETIT"}));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].opponent, "LEROY               ");
    EXPECT_EQ(lines[0].score1, "0100 ");
    EXPECT_EQ(lines[0].score2, "00001");
    EXPECT_EQ(lines[0].texte, "o soto gari    ");
}

TEST_F(VictoriesList, TheRepechageCarriesTheCountOnAndItsSeventhNodeIsForThirdPlace)
{
    const auto lines = victories(sixteen(), " 16", 9);
    EXPECT_EQ(labels(lines),
              QStringList({" Rep N°  4|ROUX", " Rep N°  5|FAURE", " Rep N°  6|GIRARD", "Place de 3 |MOREL"}));
}

TEST_F(VictoriesList, NamesakesAreListedTogetherAndABlankPositionHasNoWins)
{
    auto records = sixteen();
    records[6] = handRecord(node("DUPONT", {7}));
    records[7] = named("HOMONYME");
    // Node 6 is a second DUPONT's tour-1 win: it comes second in the scan
    // and shifts the count, so the final is counted seventh; node 4 now
    // beat that namesake.
    EXPECT_EQ(labels(victories(records, " 16", 1)),
              QStringList({" Tour N°  2|HOMONYME", " Tour N°  3|DUPONT", " Tour N°  4|LEROY", " Tour N°  5|BERNARD",
                           " Tour N°  7|PETIT"}));
    EXPECT_TRUE(victories(sixteen(), " 16", 5).isEmpty());
}

TEST_F(VictoriesList, ASecondSheetCompetitorsWinsComeFromItsOwnSheet)
{
    // 100 competitors: SCHMIDT at slot 1 of sheet 2 (record 301). The same
    // name at sheet 1's node 2, in the repechage records and in the final
    // between the sheets is not his.
    std::map<int, QByteArray> records = {
        {2, handRecord(node("SCHMIDT", {1}))},
        {1, named("AUTRE")},
        {130, handRecord(node("SCHMIDT", {131}))},
        {131, named("REPECHE")},
        {200, handRecord(node("SCHMIDT", {0, 0, 0, 0, 0, 0, 64}))},
        {64, named("FINALISTE")},
        {301, named("SCHMIDT")},
        {302, handRecord(node("SCHMIDT", {303}, "0200 ", "0000 ", "tai otoshi"))},
        {303, named("KLEIN")},
        {304, handRecord(node("SCHMIDT", {0, 306}))},
        {306, named("WOLF")},
    };
    EXPECT_EQ(labels(victories(records, "100", 301)), QStringList({" Tour N°  1|KLEIN", " Tour N°  2|WOLF"}));
    // A sheet-1 competitor of the same draw reads sheet 1 only.
    EXPECT_EQ(labels(victories(records, "100", 2)), QStringList({" Tour N°  1|AUTRE"}));
}

TEST(VictoriesListPosition, TheDetailsRecordFollowsTheViewAndTheLastRoundsOffset)
{
    struct Case {
        const char* name;
        int base, offset, index, fiche, record;
    };
    const Case cases[] = {
        {"first rounds, top label", 0, 0, 0, 0, 1},
        {"first rounds, scrolled", 0, 30, 4, 0, 35},
        {"second sheet", 300, 0, 2, 0, 303},
        {"last rounds, label 7: the sheet's winner", 0, 0, 7, 56, 64},
        {"last rounds of sheet 2, label 3", 300, 0, 3, 28, 332},
    };
    for (const Case& c : cases) {
        tableau::BracketView view;
        view.gBaseFeuille = c.base;
        view.gDecalageVertical = c.offset;
        view.gIndexEtiquette = c.index;
        view.gDecalageFiche = c.fiche;
        EXPECT_EQ(vl::detailsRecord(view), c.record) << c.name;
    }
}

TEST_F(VictoriesList, TheWindowLinePutsEachItemAtTheNextPrintZone)
{
    const auto lines = victories(sixteen(), " 16", 1);
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    vl::draw(canvas, lines);
    QList<platform::PageOperation> texts;
    for (const auto& op : backend.operations()) {
        if (op.kind == platform::PageOperation::Kind::Text)
            texts.append(op);
    }
    ASSERT_EQ(texts.size(), 12);
    EXPECT_EQ(texts[0].text, " Tour N°  3 Bat LEROY               ");
    EXPECT_EQ(texts[1].text, " par 0100 ");
    EXPECT_EQ(texts[2].text, " à 00001");
    EXPECT_EQ(texts[3].text, " Tech. o soto gari    ");
    EXPECT_EQ(texts[0].font.name, "MS Sans Serif");
    EXPECT_TRUE(texts[0].font.bold);
    // Zones every 14 average widths (82.5 twips for 8.25 points here): the
    // label and name take more than two zones, so " par " starts the third.
    const double zone = 14 * 82.5;
    EXPECT_DOUBLE_EQ(texts[0].from.x(), 0);
    EXPECT_DOUBLE_EQ(texts[1].from.x(), 3 * zone);
    EXPECT_DOUBLE_EQ(texts[2].from.x(), 4 * zone);
    EXPECT_DOUBLE_EQ(texts[3].from.x(), 5 * zone);
    EXPECT_GT(texts[4].from.y(), texts[0].from.y());
    EXPECT_DOUBLE_EQ(texts[4].from.x(), 0);
}

}  // namespace

// Record 193 of the shared fixtures holds "9E9", which Val reads as nine
// thousand million: both reports refuse the file and name it.
TEST(BracketReportsCount, ACountNoDrawHoldsIsRefusedNamingTheFile)
{
    struct Case {
        const char* report;
        const char* fixture;
        std::function<platform::Status(const common::DrawFile&)> read;
    };
    const Case cases[] = {
        {"victories list", "MS2_count_9E9_victories.TIV",
         [](const common::DrawFile& draw) -> platform::Status {
             auto lines = vl::read(draw, 1, {});
             return lines ? platform::Status() : platform::Status(lines.error());
         }},
        {"grade points", "MS1_count_9E9.TIV",
         [](const common::DrawFile& draw) -> platform::Status {
             auto fights = tableau::grade_points::read(draw);
             return fights ? platform::Status() : platform::Status(fights.error());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/") + QLatin1String(c.fixture), path));
        auto draw = common::DrawFile::open(path, common::DrawFile::Mode::ReadOnly);
        ASSERT_TRUE(draw.ok());
        const platform::Status read = c.read(*draw.value());
        ASSERT_FALSE(read.ok());
        EXPECT_TRUE(read.error().message.contains(QDir::toNativeSeparators(path))) << read.error().message.toStdString();
    }
}
