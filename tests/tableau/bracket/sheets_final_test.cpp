// The last fights' blocks and the bracket picture, without windows.

#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "tableau/bracket/bracket_drawing.h"
#include "tableau/bracket/result_form.h"
#include "tableau/bracket/sheets_final.h"

#include "bracket_draw_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::handRecord;
using bracket_files::header;
using bracket_files::person;
using bracket_files::recordOf;
using platform::PageOperation;
using tableau::DialogOutcome;

namespace {

// Opens an existing draw file for reading and writing. A failed open is recorded as a non-fatal
// expectation before `value()` is taken.
std::unique_ptr<common::DrawFile> openFile(const QString& path)
{
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    EXPECT_TRUE(opened.ok());
    return std::move(opened).value();
}

// Returns a copy of `f` whose eight links are replaced; the other fields stay as given.
Fields linked(Fields f, std::array<int, 8> links)
{
    f.links = links;
    return f;
}

// The header text of the competitor count, the number of records the file holds, the records
// given, the box clicked, and the record the click must write.
struct FinalCase {
    const char* count;
    int records;
    std::map<int, Fields> given;
    int box;
    int result;       // the record written
    Fields expected;  // its bytes
};

// With 64 competitors (195 records) the finalists are on records 32 and 96, and box 6 writes
// record 64 with the top finalist winning; 96 is added as its sixth link. With 70 (492 records)
// they are on 64 and 364, and box 7 writes record 200 for the bottom finalist, with 64 as its
// sixth link.
TEST(SheetsFinalTest, FinalBlockOfOneAndTwoSheets)
{
    const Fields x = linked(person("FINALISTE HAUT"), {1, 3, 5, 9, 17, 0, 0, 0});
    const Fields y = linked(person("FINALISTE BAS"), {97, 99, 101, 105, 113, 0, 0, 0});
    Fields xWins = linked(x, {1, 3, 5, 9, 17, 96, 0, 0});
    xWins.score1 = "1000 ";
    xWins.score2 = "0000 ";
    Fields yWins = linked(y, {97, 99, 101, 105, 113, 64, 0, 0});
    yWins.score1 = "1000 ";
    yWins.score2 = "0000 ";
    const std::vector<FinalCase> cases{
        {" 64", 195, {{32, x}, {96, y}}, 6, 64, xWins},
        {" 70", 492, {{64, x}, {364, y}}, 7, 200, [&] {
             Fields f = linked(y, {97, 99, 101, 105, 113, 64, 0, 0});
             f.score1 = "1000 ";
             f.score2 = "0000 ";
             return f;
         }()},
    };
    for (const FinalCase& c : cases) {
        QTemporaryDir dir;
        std::map<int, Fields> given = c.given;
        given[193] = header(c.count);
        test_files::write(dir.filePath("MS1.TIV"), drawBytes(given, c.records));
        auto file = openFile(dir.filePath("MS1.TIV"));
        // The header text is trimmed and turned into a number, so " 64" becomes 64.
        auto boxes = tableau::loadSheetsFinal(*file, QString(c.count).trimmed().toInt(), false);
        ASSERT_TRUE(boxes.ok());
        const auto click = tableau::blockOf(boxes.value(), c.box);
        ASSERT_TRUE(click);
        EXPECT_EQ(click->result, c.result);
        auto competitor = file->read(click->competitor);
        // The form starts from the clicked competitor with an empty stored node. Only texte1 is
        // set, so the stored second score is the default "0000 ".
        tableau::ResultForm form = tableau::ResultForm::forEntry(competitor.value().record, {});
        form.texte1 = "1000 ";
        ASSERT_TRUE(tableau::recordBlockResult(*file, *click, competitor.value().record,
                                               DialogOutcome{DialogOutcome::Kind::Validated, form.validated()})
                        .ok());
        // The file is released before its record is read back and compared.
        file.reset();
        EXPECT_EQ(recordOf(test_files::read(dir.filePath("MS1.TIV")), c.result), handRecord(c.expected)) << c.count;
    }
}

// The blocks each competition system gives: one sheet in the play-off
// system, one sheet in any other, two sheets.
TEST(SheetsFinalTest, TheBlocksFollowTheCompetitionSystem)
{
    using tableau::BlockCaption;
    using tableau::BlockKind;
    // One sheet of 9, its final and both bronze fights fought: A beat B in
    // the final; C won the bronze fight 144 v 159 against D, F the bronze
    // fight 176 v 190 against E.
    const Fields a = linked(person("ALPHA"), {1, 3, 5, 9, 17, 0, 0, 0});
    const Fields b = person("BRAVO");
    const Fields c = person("CHARLIE");
    const Fields f = person("FOXTROT");
    // The one-sheet class of 9 with its final and both bronze fights decided, matching the comment
    // above.
    std::map<int, Fields> nine{{193, header("  9")}, {32, a},  {96, b},  {64, linked(a, {1, 3, 5, 9, 17, 96, 0, 0})},
                               {144, c},             {159, person("DELTA")}, {160, c},
                               {176, person("ECHO")}, {190, f}, {192, f}};
    // The two-sheet class of 70: the four bronze fighters are on records 138, 149, 160 and 171,
    // and the finalists on 64 and 364.
    std::map<int, Fields> seventy{{193, header(" 70")}, {138, person("UN")},   {149, person("DEUX")},
                                  {160, person("TROIS")}, {171, person("QUATRE")}, {64, a}, {364, b}};
    const struct {
        const char* what;
        std::map<int, Fields> given;
        int count;
        bool playOff;
        std::array<BlockKind, 3> kinds;
        std::array<BlockCaption, 3> captions;
        std::array<const char*, 6> names;  // boxes 0, 1, 3, 4, 6, 7
        std::array<int, 3> results;         // the record each block's click writes; 0: none
    } cases[] = {
        {"one sheet, two thirds and two fifths decided by the bronze fights", nine, 9, false,
         {BlockKind::Decided, BlockKind::Decided, BlockKind::Fight},
         {BlockCaption::ThirdPlaces, BlockCaption::FifthPlaces, BlockCaption::Final},
         {"CHARLIE", "FOXTROT", "DELTA", "ECHO", "ALPHA", "BRAVO"}, {0, 0, 64}},
        {"one sheet, the play-off for a single third and no fifth", nine, 9, true,
         {BlockKind::Fight, BlockKind::Absent, BlockKind::Fight},
         {BlockCaption::Third, BlockCaption::FifthPlaces, BlockCaption::Final},
         {"CHARLIE", "FOXTROT", "", "", "ALPHA", "BRAVO"}, {199, 0, 64}},
        {"two sheets, the bronze fight of each sheet", seventy, 70, false,
         {BlockKind::Fight, BlockKind::Fight, BlockKind::Fight},
         {BlockCaption::BronzeSheet1, BlockCaption::BronzeSheet2, BlockCaption::Final},
         {"UN", "DEUX", "TROIS", "QUATRE", "ALPHA", "BRAVO"}, {148, 170, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        // A class of more than 64 needs a file of 492 records; the others use 195.
        test_files::write(dir.filePath("MS1.TIV"), drawBytes(c.given, c.count > 64 ? 492 : 195));
        auto file = openFile(dir.filePath("MS1.TIV"));
        auto boxes = tableau::loadSheetsFinal(*file, c.count, c.playOff);
        ASSERT_TRUE(boxes.ok()) << boxes.error().message.toStdString();
        EXPECT_EQ(boxes.value().kinds, c.kinds);
        EXPECT_EQ(boxes.value().captions, c.captions);
        // Boxes 2, 5 and 8 are the result boxes of the three blocks, so only the other six carry
        // names.
        const int shown[] = {0, 1, 3, 4, 6, 7};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(boxes.value().names[std::size_t(shown[i])].trimmed(), QLatin1String(c.names[std::size_t(i)]))
                << "box " << shown[i];
        for (int block = 0; block < 3; ++block) {
            for (int k = 3 * block; k < 3 * block + 3; ++k) {
                const auto click = tableau::blockOf(boxes.value(), k);
                // Result boxes and blocks that are no fight open nothing.
                EXPECT_EQ(click.has_value(), k % 3 != 2 && c.results[std::size_t(block)] != 0) << "box " << k;
                if (click) {
                    EXPECT_EQ(click->result, c.results[std::size_t(block)]) << "box " << k;
                }
            }
        }
    }
}

// The picture's recorded operations for a bracket of 16 and one of 24.
TEST(BracketDrawingTest, SixteenStartsAtLevelTwoTwentyFourAtLevelOne)
{
    struct Case {
        int n;
        int lines;
        QString firstName;
        double firstX;  // bracket units
        int firstY;
    };
    // A bracket of 16 draws 45 lines with its first name at (2, 5) in bracket units. One of 24
    // draws 93 lines with its first name at (0, 3).
    const Case cases[] = {{16, 45, "IDF", 2, 5}, {24, 93, "IDF", 0, 3}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // The header always says 16, so the bracket size comes from the `n` passed to
        // `drawBracket`.
        std::map<int, Fields> given{{193, header(" 16")}};
        Fields mat;
        mat.code = "2";
        // Record 197 holds the code "2", which appears in the caption "Tapis 2  ".
        given[197] = mat;
        // Every even record from 2 to 126 is named "NOEUD k", so each node's text can be
        // recognised.
        for (int k = 2; k < 128; k += 2)
            given[k] = person(QByteArray("NOEUD ").append(QByteArray::number(k)).constData());
        test_files::write(dir.filePath("MS1.TIV"), drawBytes(given, 197));
        auto file = openFile(dir.filePath("MS1.TIV"));
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        // The category "-60" becomes the first text, "Cat. -60 kg".
        ASSERT_TRUE(tableau::drawBracket(canvas, *file, c.n, "-60").ok());
        ASSERT_TRUE(canvas.endDoc().ok());
        const auto& ops = backend.operations();
        int lines = 0;
        int boxes = 0;
        QList<PageOperation> texts;
        for (const PageOperation& op : ops) {
            lines += op.kind == PageOperation::Kind::Line ? 1 : 0;
            boxes += op.kind == PageOperation::Kind::Box ? 1 : 0;
            if (op.kind == PageOperation::Kind::Text)
                texts << op;
        }
        EXPECT_EQ(lines, c.lines) << c.n;
        EXPECT_EQ(boxes, 1) << c.n;
        ASSERT_GE(texts.size(), 5);
        EXPECT_EQ(texts[0].text, "Cat. -60 kg");
        EXPECT_EQ(texts[1].text, "Tapis 2  ");
        EXPECT_EQ(texts[2].text, c.firstName);
        EXPECT_EQ(texts[2].colour, tableau::kBracketNameColours[0]) << "the first node of the level";
        // One bracket unit is the portrait printable width divided by 80 across and the height
        // divided by 130 down; positions are matched within one device unit.
        const double unitX = backend.printableSize(platform::PageOrientation::Portrait).width() / 80;
        const double unitY = backend.printableSize(platform::PageOrientation::Portrait).height() / 130;
        EXPECT_NEAR(texts[2].from.x(), c.firstX * unitX, 1) << c.n;
        EXPECT_NEAR(texts[2].from.y(), c.firstY * unitY, 1) << c.n;
        EXPECT_TRUE(texts[3].text.startsWith(" NOEUD ")) << texts[3].text.toStdString();
        EXPECT_EQ(texts[4].colour, QColor(Qt::black)) << "the second node of the level";
        // The last text drawn is record 64's name.
        EXPECT_TRUE(texts.last().text == "NOEUD 64");
        EXPECT_TRUE(texts[2].background.has_value()) << "opaque text";
    }
}

}  // namespace
