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

std::unique_ptr<common::DrawFile> openFile(const QString& path)
{
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    EXPECT_TRUE(opened.ok());
    return std::move(opened).value();
}

Fields linked(Fields f, std::array<int, 8> links)
{
    f.links = links;
    return f;
}

struct FinalCase {
    const char* count;
    int records;
    std::map<int, Fields> given;
    int box;
    int result;       // the record written
    Fields expected;  // its bytes
};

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
        auto boxes = tableau::loadSheetsFinal(*file, QString(c.count).trimmed().toInt());
        ASSERT_TRUE(boxes.ok());
        const auto click = tableau::blockOf(boxes.value(), c.box);
        ASSERT_TRUE(click);
        EXPECT_EQ(click->result, c.result);
        auto competitor = file->read(click->competitor);
        tableau::ResultForm form = tableau::ResultForm::forEntry(competitor.value().record, {});
        form.texte1 = "1000 ";
        ASSERT_TRUE(tableau::recordBlockResult(*file, *click, competitor.value().record,
                                               DialogOutcome{DialogOutcome::Kind::Validated, form.validated()})
                        .ok());
        file.reset();
        EXPECT_EQ(recordOf(test_files::read(dir.filePath("MS1.TIV")), c.result), handRecord(c.expected)) << c.count;
    }
}

TEST(SheetsFinalTest, FifthPlaceTakesTheBronzeLosersAndResultBoxesDoNothing)
{
    QTemporaryDir dir;
    const Fields bronze = person("BRONZE UN");
    test_files::write(dir.filePath("MS1.TIV"),
                      drawBytes({{193, header(" 20")}, {144, bronze}, {160, bronze}, {159, person("PERDANT")},
                                 {190, person("AUTRE")}, {192, person("BRONZE DEUX")}, {176, person("X")}}));
    auto file = openFile(dir.filePath("MS1.TIV"));
    auto boxes = tableau::loadSheetsFinal(*file, 20);
    ASSERT_TRUE(boxes.ok());
    EXPECT_EQ(boxes.value().records[3], 159);
    EXPECT_EQ(boxes.value().names[3], "PERDANT             ");
    EXPECT_EQ(boxes.value().records[4], 190);
    const auto click = tableau::blockOf(boxes.value(), 3);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->competitor, 159);
    EXPECT_EQ(click->opponent, 190);
    EXPECT_EQ(click->result, 201);
    for (int k : {2, 5, 8, -1, 9})
        EXPECT_FALSE(tableau::blockOf(boxes.value(), k)) << k;
    // Both blank: the alternative is shown too.
    auto blanks = tableau::loadSheetsFinal(*file, 64);
    EXPECT_EQ(blanks.value().records[4], 190);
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
    const Case cases[] = {{16, 45, "IDF", 2, 5}, {24, 93, "IDF", 0, 3}};
    for (const Case& c : cases) {
        QTemporaryDir dir;
        std::map<int, Fields> given{{193, header(" 16")}};
        Fields mat;
        mat.code = "2";
        given[197] = mat;
        for (int k = 2; k < 128; k += 2)
            given[k] = person(QByteArray("NOEUD ").append(QByteArray::number(k)).constData());
        test_files::write(dir.filePath("MS1.TIV"), drawBytes(given, 197));
        auto file = openFile(dir.filePath("MS1.TIV"));
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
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
        EXPECT_EQ(texts[2].colour, QColor(0, 255, 255));
        const double unitX = backend.printableSize(platform::PageOrientation::Portrait).width() / 80;
        const double unitY = backend.printableSize(platform::PageOrientation::Portrait).height() / 130;
        EXPECT_NEAR(texts[2].from.x(), c.firstX * unitX, 1) << c.n;
        EXPECT_NEAR(texts[2].from.y(), c.firstY * unitY, 1) << c.n;
        EXPECT_TRUE(texts[3].text.startsWith(" NOEUD ")) << texts[3].text.toStdString();
        EXPECT_EQ(texts[4].colour, QColor(Qt::black)) << "the second node of the level";
        EXPECT_TRUE(texts.last().text == "NOEUD 64");
        EXPECT_TRUE(texts[2].background.has_value()) << "opaque text";
    }
}

}  // namespace
