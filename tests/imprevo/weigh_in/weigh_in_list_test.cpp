/*
 * Tests the weigh-in list printer by writing a category table and a title file into a fixture
 * competition folder, printing through a RecordingBackend and inspecting the recorded page
 * operations. The fixture helpers convert each operation's twip coordinates to millimetres and
 * filter text and box operations by page and position, with a 0.01 mm tolerance. This lets each
 * test ask what was printed at a given spot. Operations pile up in `backend` across prints, so
 * looping tests reset it before each case. One test prints to PDF instead and reads it back with
 * pdftotext when poppler is installed.
 */
#include "imprevo/weigh_in/weigh_in_list.h"

#include "common/format_texts.h"
#include "imprevo/frame/imprevo_texts.h"
#include "platform/cp1252.h"
#include "platform/print/pdf_backend.h"
#include "platform/print/recording_backend.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/support/poppler.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

namespace {

using imprevo::ImprevoTexts;
using imprevo::WeighInKind;
using imprevo::WeighInList;
using imprevo::WeighInRequest;
using platform::PageOperation;
using test_category::CategoryRow;

constexpr double kMmPerTwipWeighInListTest = 25.4 / 1440.0;

// One category record as field/value pairs. The tests use XTYPE "R" for an absent competitor and
// the default "Q" for a present one, and GROUPE "S" or "s" marks a selected competitor. Sex, age
// and weight caption are the same for every row.
CategoryRow row(const char* pds, const QByteArray& nom, const char* club, const char* xtype = "Q",
                const char* groupe = "")
{
    return {{"PDS", pds},     {"NOM", nom},       {"CLUB", club}, {"XTYPE", xtype},
            {"GROUPE", groupe}, {"SEXE", "M"},    {"AGE", "S"},   {"NPOIDS", "-66"}};
}

// `count` present competitors of class `pds`, each in a club of its own, in
// reverse club order in the file.
QList<CategoryRow> competitors(int count, const char* pds = "3", const QByteArray& club = "CLUB ")
{
    QList<CategoryRow> rows;
    // Counting down writes the file in reverse club order. For count 3 the rows are NAME 3/CLUB
    // 103, NAME 2/CLUB 102, NAME 1/CLUB 101, so a list sorted by club must print NAME 1 first.
    for (int i = count; i >= 1; --i)
        rows.append(row(pds, "NAME " + QByteArray::number(i), QByteArray(club + QByteArray::number(100 + i)).constData()));
    return rows;
}

// A recorded text with its starting point already converted from twips to millimetres.
struct PrintedText {
    double x;  // millimetres
    double y;
    QString text;
};

bool nearlyEqual(double a, double b)
{
    // 0.01 mm absorbs the rounding left by the twip-to-millimetre conversion.
    return std::abs(a - b) < 0.01;
}

// The width in millimetres of a printed text, in the font it was printed in.
double widthMm(const PageOperation& op)
{
    // A separate recording backend, so measuring adds nothing to the fixture's recorded
    // operations.
    platform::RecordingBackend measure;
    platform::PageCanvas canvas(measure);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    canvas.setFont(op.font);
    return canvas.textWidth(op.text);
}

class WeighInListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test starts with an MSEN title file, which the default MSEN.DBF category file is
        // paired with. A category file under another name, such as MJUN.DBF, has no title.
        folder = folders.competition();
        writeTitle(folder, "MSEN");
    }

    static void writeTitle(const QString& in, const char* table)
    {
        // The title file is CP1252 text with CRLF line ends: the title line, then the date and
        // place line.
        test_files::write(QDir(in).filePath(QString::fromLatin1(table) + QStringLiteral(".par")),
                          platform::cp1252::encode(QStringLiteral("Championnat de Ligue\r\n12 mars 2025, Dojo Régional\r\n")));
    }

    QString writeCategory(const QList<CategoryRow>& rows, const QString& in = {}, const char* name = "MSEN.DBF")
    {
        // An empty `in` writes into the fixture's competition folder.
        const QString path = QDir(in.isEmpty() ? folder : in).filePath(QString::fromLatin1(name));
        test_category::writeCategory(path, rows);
        return path;
    }

    WeighInRequest request(const QString& path, const char* numPoids, WeighInKind kind = WeighInKind::All,
                           int classes = 8)
    {
        WeighInRequest r;
        r.categoryFile = path;
        r.kind = kind;
        r.numPoids = QString::fromLatin1(numPoids);
        // One caption per class, counting up from -60; the default of 8 classes gives -60 to -67.
        for (int i = 0; i < classes; ++i)
            r.weightCaptions << QStringLiteral("-%1").arg(60 + i);
        r.datePrinted = QStringLiteral("12 mars 2025");
        return r;
    }

    // Each call builds fresh texts (language 3 of the system folder) and a fresh canvas, but both
    // canvases draw into the same fixture backend, so operations accumulate. The tests read the
    // result's value as the number of pages printed, 0 when nothing is printed.
    platform::Result<int> print(const WeighInRequest& r)
    {
        ImprevoTexts texts(folders.system(), 3);
        platform::PageCanvas canvas(backend);
        WeighInList list(texts, r);
        return list.print(canvas);
    }

    QList<PrintedText> texts(int page) const
    {
        QList<PrintedText> found;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == PageOperation::Kind::Text && op.page == page)
                found.append({op.from.x() * kMmPerTwipWeighInListTest, op.from.y() * kMmPerTwipWeighInListTest, op.text});
        }
        return found;
    }

    // The texts printed at x on that page, top to bottom.
    QStringList column(int page, double x) const
    {
        QStringList found;
        for (const PrintedText& p : texts(page)) {
            if (nearlyEqual(p.x, x))
                found.append(p.text);
        }
        return found;
    }

    std::optional<PrintedText> at(int page, double x, double y) const
    {
        for (const PrintedText& p : texts(page)) {
            if (nearlyEqual(p.x, x) && nearlyEqual(p.y, y))
                return p;
        }
        return std::nullopt;
    }

    QList<QRectF> boxes(int page) const
    {
        QList<QRectF> found;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == PageOperation::Kind::Box && op.page == page)
                found.append(QRectF(op.from * kMmPerTwipWeighInListTest, op.to * kMmPerTwipWeighInListTest));
        }
        return found;
    }

    int pages() const
    {
        int count = 0;
        for (const PageOperation& op : backend.operations())
            count += op.kind == PageOperation::Kind::Page;
        return count;
    }

    imprevo_test::ImprevoFolders folders;
    QString folder;
    platform::RecordingBackend backend;
};

TEST_F(WeighInListTest, SeventeenPresentCompetitorsPutTheSeventeenthFirstOnPageTwo)
{
    // Rows are 8 mm apart and each number is printed 2 mm below its row's top, so sixteen rows
    // fill a page: 87 + 15 × 8 = 207. The seventeenth competitor therefore goes to the first row
    // of page two.
    auto printed = print(request(writeCategory(competitors(17)), "3"));
    ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
    EXPECT_EQ(printed.value(), 2);
    EXPECT_EQ(pages(), 2);
    // Numbers at x 6, 2 below the top of each row: 87, 95, ... 207.
    QStringList expected;
    for (int n = 1; n <= 16; ++n)
        expected.append(QStringLiteral(" %1").arg(n));
    EXPECT_EQ(column(1, 6).mid(2), expected);  // after the two heads
    ASSERT_TRUE(at(1, 6, 207));
    EXPECT_EQ(at(1, 6, 207)->text, QStringLiteral(" 16"));
    ASSERT_TRUE(at(2, 6, 87));
    EXPECT_EQ(at(2, 6, 87)->text, QStringLiteral(" 17"));
    // Names in club order, at x 21, clubs at x 71.
    EXPECT_EQ(at(1, 21, 87)->text, QStringLiteral("NAME 1"));
    EXPECT_EQ(at(1, 71, 87)->text, QStringLiteral("CLUB 101"));
    EXPECT_EQ(at(2, 21, 87)->text, QStringLiteral("NAME 17"));
    // The page number, with its sign position and a blank after it.
    EXPECT_EQ(column(2, 170), QStringList{QStringLiteral(" 2 ")});
}

// Clubs with accented capitals stand among the clubs of their letter, as
// the secretariat reads the list to call the competitors.
TEST_F(WeighInListTest, ClubsAreInTheOrderPeopleReadThem)
{
    // The byte 0xC9 is É in CP1252. The expected order puts ÉTOILE after ECOLE and before VILLE,
    // not after every plain letter.
    const QString path = writeCategory({row("3", "VINCENT Paul", "VILLE JUDO"), row("3", "EMERY Luc", "\xC9TOILE JUDO"),
                                        row("3", "ADAM Jean", "AMIS DU JUDO"), row("3", "EVRARD Guy", "ECOLE JUDO")});
    ASSERT_TRUE(print(request(path, "3")).ok());
    QStringList clubs;
    for (double y : {87.0, 95.0, 103.0, 111.0})
        clubs << (at(1, 71, y) ? at(1, 71, y)->text : QString());
    EXPECT_EQ(clubs.join(QLatin1Char('|')).toStdString(), "AMIS DU JUDO|ECOLE JUDO|ÉTOILE JUDO|VILLE JUDO");
}

// Within a club, the names stand as people read them, whatever order the
// file holds them in.
TEST_F(WeighInListTest, WithinAClubTheNamesAreInTheOrderPeopleReadThem)
{
    const QString path = writeCategory({row("3", "VINCENT Paul", "JUDO CLUB"), row("3", "\xC9MERY Luc", "JUDO CLUB"),
                                        row("3", "ZOLA Marc", "AMIS DU JUDO"), row("3", "ADAM Jean", "JUDO CLUB"),
                                        row("3", "EVRARD Guy", "JUDO CLUB")});
    ASSERT_TRUE(print(request(path, "3")).ok());
    QStringList names;
    for (double y : {87.0, 95.0, 103.0, 111.0, 119.0})
        names << (at(1, 21, y) ? at(1, 21, y)->text : QString());
    // Only surnames are expected because x 21 is the surname column. ZOLA comes first because his
    // club, AMIS DU JUDO, sorts before JUDO CLUB. Within JUDO CLUB, ÉMERY sorts as EMERY, between
    // ADAM and EVRARD.
    EXPECT_EQ(names.join(QLatin1Char('|')).toStdString(), "ZOLA|ADAM|ÉMERY|EVRARD|VINCENT");
}

// A title stored with blanks after it, as a title file may hold it: the
// title is measured and placed without them, centred on the page, its
// first letter on the page.
TEST_F(WeighInListTest, ATitleEndingInBlanksIsCentredWithoutThem)
{
    const QString title = QStringLiteral("OPEN INTERNATIONAL DE JUDO - VILLE DE CHARLEVILLE");
    test_files::write(QDir(folder).filePath(QStringLiteral("MSEN.par")),
                      platform::cp1252::encode(title + QString(30, QLatin1Char(' ')) + QStringLiteral("\r\n12 mars 2025\r\n")));
    ASSERT_TRUE(print(request(writeCategory(competitors(2)), "3")).ok());
    std::optional<PageOperation> printed;
    for (const PageOperation& op : backend.operations()) {
        if (op.kind == PageOperation::Kind::Text && op.page == 1 && op.text.trimmed() == title)
            printed = op;
    }
    ASSERT_TRUE(printed) << backend.dump().toStdString();
    // The recorded text equals the title with the trailing blanks dropped.
    EXPECT_EQ(printed->text, title);
    const double left = printed->from.x() * kMmPerTwipWeighInListTest;
    EXPECT_GE(left, 0);
    platform::RecordingBackend measure;
    platform::PageCanvas canvas(measure);
    canvas.setScaleMode(platform::ScaleMode::Millimetres);
    const double pageWidth = canvas.scaleWidth();
    // The title is centred when its left edge plus half its width lands within 0.5 mm of half the
    // page width.
    EXPECT_NEAR(left + widthMm(*printed) / 2, pageWidth / 2, 0.5) << "centred on the page";
}

TEST_F(WeighInListTest, AnAbsentCompetitorTakesNoRow)
{
    // ABSENT A carries XTYPE "R" and, by club, would sort first; the two present competitors must
    // take rows 1 and 2 instead.
    const QString path = writeCategory({row("3", "PRESENT B", "B CLUB"), row("3", "ABSENT A", "A CLUB", "R"),
                                        row("3", "PRESENT C", "C CLUB")});
    ASSERT_TRUE(print(request(path, "3")).ok());
    EXPECT_EQ(at(1, 6, 87)->text, QStringLiteral(" 1"));
    EXPECT_EQ(at(1, 21, 87)->text, QStringLiteral("PRESENT B"));
    EXPECT_EQ(at(1, 6, 95)->text, QStringLiteral(" 2"));
    EXPECT_EQ(at(1, 21, 95)->text, QStringLiteral("PRESENT C"));
    EXPECT_FALSE(at(1, 21, 103));
    EXPECT_FALSE(column(1, 21).contains(QStringLiteral("ABSENT A")));
    // Each of the sixteen rows is boxed all the same: six boxes a row.
    int rowBoxes = 0;
    for (const QRectF& b : boxes(1))
        rowBoxes += b.top() >= 84.99 && b.bottom() <= 213.01 && nearlyEqual(b.height(), 8);
    EXPECT_EQ(rowBoxes, 16 * 6);
}

TEST_F(WeighInListTest, TheStripListsEveryClassAndFramesTheChosenOne)
{
    // 240 twips (10 points × 24), about 4.23 mm, is the step between class lines in the strip.
    const double line = 10 * 24 * kMmPerTwipWeighInListTest;  // a line of 10 points
    const struct {
        const char* name;
        int classes;
        const char* numPoids;
        // With five classes per column, classes 1 to 5 stand at x 60 and the rest at x 90, framed
        // from x 59 or x 89. The ninth of ten is the fourth in the right column, hence 48 + 3
        // lines. Twelve classes change the split to six per column.
        QPointF frame;  // first corner of the frame
        int perColumn;
    } cases[] = {
        {"eight classes, the first", 8, "1", QPointF(59, 48), 5},
        {"eight classes, the sixth", 8, "6", QPointF(89, 48), 5},
        {"ten classes, the ninth", 10, "9", QPointF(89, 48 + 3 * line), 5},
        {"ten classes, the tenth", 10, "10", QPointF(89, 48 + 4 * line), 5},
        {"twelve classes, the twelfth", 12, "12", QPointF(89, 48), 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting drops the previous case's operations. Each case also rewrites MSEN.DBF.
        backend = platform::RecordingBackend();
        // The competitor's class equals the chosen class, so the list prints.
        const char* pds = c.numPoids;
        ASSERT_TRUE(print(request(writeCategory({row(pds, "SOLO Jean", "CLUB")}), pds, WeighInKind::All, c.classes)).ok());
        QList<QRectF> frames;
        for (const QRectF& b : boxes(1)) {
            // Only boxes in the header area between x 50 and 100 and y 45 and 75 count as the
            // strip's frame.
            if (b.left() > 50 && b.left() < 100 && b.top() >= 45 && b.bottom() < 75)
                frames.append(b);
        }
        // Every class once, " Kg" after its label, none empty; all inside the header's box.
        QStringList expected;
        for (int i = 0; i < c.classes; ++i)
            expected << QStringLiteral("\u25A1 -%1 Kg").arg(60 + i);
        const QStringList left = column(1, 60);
        const QStringList right = column(1, 90);
        // Concatenating the two columns must give the classes in order, which proves the left
        // column holds the first `perColumn` classes.
        EXPECT_EQ(left + right, expected);
        EXPECT_EQ(left.size(), c.perColumn);
        for (const PrintedText& t : texts(1)) {
            if (nearlyEqual(t.x, 60) || nearlyEqual(t.x, 90)) {
                EXPECT_GE(t.y, 48 - 0.01);
                EXPECT_LT(t.y, 70);
            }
        }
        ASSERT_EQ(frames.size(), 1);
        EXPECT_NEAR(frames[0].left(), c.frame.x(), 0.01);
        // The frame's top and height are only checked for the five-per-column layout.
        if (c.perColumn == 5) {
            EXPECT_NEAR(frames[0].top(), c.frame.y(), 0.01);
            EXPECT_NEAR(frames[0].height(), line, 0.01);
        }
        EXPECT_LE(frames[0].bottom(), 70 + 0.01);
    }
}

TEST(WeighInNames, TheSurnameIsInCapitalsTheFirstNameFollows)
{
    using imprevo::SplitName;
    const struct {
        const char* nom;
        SplitName split;
    } cases[] = {
        {"DUPONT Jean", {QStringLiteral("DUPONT"), QStringLiteral("Jean")}},
        {"DE LA FONTAINE Jean-Paul", {QStringLiteral("DE LA FONTAINE"), QStringLiteral("Jean-Paul")}},
        {"O'NEIL Zoé Anne   ", {QStringLiteral("O'NEIL"), QStringLiteral("Zoé Anne")}},
        {"GÜLŞEN Çağan", {QStringLiteral("GÜLŞEN"), QStringLiteral("Çağan")}},
        {"DUPONT", {QStringLiteral("DUPONT"), QString()}},
        {"de la ROCHE Amaury", {QStringLiteral("de la ROCHE"), QStringLiteral("Amaury")}},
        {"van der BERG Jan Willem", {QStringLiteral("van der BERG"), QStringLiteral("Jan Willem")}},
        {"d'ARTAGNAN Charles", {QStringLiteral("d'ARTAGNAN"), QStringLiteral("Charles")}},
        {"dupont jean", {QStringLiteral("dupont"), QStringLiteral("jean")}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitName::of(QString::fromUtf8(c.nom)), c.split) << c.nom;
}

TEST_F(WeighInListTest, SurnameAndFirstNameStandUnderTheirHeadingsEachInItsColumn)
{
    // The surname column starts at x 21, the first name column at x 45 and the club column at x
    // 71; 70 bounds the first name.
    ASSERT_TRUE(print(request(writeCategory({row("3", "MARTIN Luc", "A CLUB"), row("3", "DE LA FONTAINE Jean", "B CLUB"),
                                             row("3", "LI Marie-Christiane", "C CLUB"),
                                             row("3", "de la ROCHE Amaury", "D CLUB")}),
                              "3"))
                    .ok());
    EXPECT_EQ(at(1, 21, 87)->text, QStringLiteral("MARTIN"));
    EXPECT_EQ(at(1, 45, 87)->text, QStringLiteral("Luc"));
    // A long part is printed smaller, each part ending before the next column.
    const struct {
        double y;
        double x;
        const char* text;
        double end;  // the next column's left edge
    } parts[] = {{95, 21, "DE LA FONTAINE", 45}, {95, 45, "Jean", 70}, {103, 21, "LI", 45},
                 {103, 45, "Marie-Christiane", 70}, {111, 21, "de la ROCHE", 45}, {111, 45, "Amaury", 70}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.text);
        std::optional<PageOperation> printed;
        for (const PageOperation& op : backend.operations()) {
            if (op.kind == PageOperation::Kind::Text && op.page == 1
                && nearlyEqual(op.from.x() * kMmPerTwipWeighInListTest, part.x)
                && nearlyEqual(op.from.y() * kMmPerTwipWeighInListTest, part.y))
                printed = op;
        }
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->text, QString::fromUtf8(part.text));
        // Each part's measured width, in the font it was printed in, must end before the next
        // column's edge.
        EXPECT_LT(part.x + widthMm(*printed), part.end);
    }
}

TEST_F(WeighInListTest, TheSignatureBoxesFollowWhatTheRowsLeft)
{
    const struct {
        const char* name;
        QList<CategoryRow> rows;
        int pages;
        // Top of the first signature box on the last page: 217 when the sixteenth row is empty,
        // 211 when it is filled. On a page followed by another page it is 215.
        double reference;  // top of the first signature box on the last page
    } cases[] = {
        {"last page, sixteenth row empty", competitors(3), 1, 217},
        {"last page, sixteenth row filled", competitors(16), 1, 211},
        // The class ends on the sixteenth row: no further, empty page.
        {"sixteenth row filled, rows of another class follow", competitors(16) + competitors(2, "4", "ZCLUB "), 1, 211},
        {"sixteenth row filled, an absent competitor follows",
         competitors(16) + QList<CategoryRow>{row("3", "ZABSENT", "ZZCLUB", "R")}, 1, 211},
        {"seventeenth on a page of its own", competitors(16) + QList<CategoryRow>{row("3", "ZLAST", "ZZCLUB")}, 2, 217},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend = platform::RecordingBackend();
        ASSERT_TRUE(print(request(writeCategory(c.rows), "3")).ok());
        EXPECT_EQ(pages(), c.pages);
        QList<double> tops;
        // `c.pages` is also the number of the last page, where the signature boxes are sought.
        for (const QRectF& b : boxes(c.pages)) {
            // Signature boxes span x 100 to 190, and the four of them are 10 mm apart.
            if (nearlyEqual(b.left(), 100) && nearlyEqual(b.right(), 190))
                tops.append(b.top());
        }
        ASSERT_EQ(tops.size(), 4);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(tops[i], c.reference + 10 * i, 0.01);
        // A text stands 3 mm below the first box's top, at x 102.
        EXPECT_TRUE(at(c.pages, 102, c.reference + 3));
    }
    // The page before a further page: the sixteenth row held a competitor.
    backend = platform::RecordingBackend();
    ASSERT_TRUE(print(request(writeCategory(competitors(17)), "3")).ok());
    EXPECT_TRUE(at(1, 102, 215 + 3));
}

TEST_F(WeighInListTest, TheSecondListKeepsTheSelectedCompetitorsOnly)
{
    // Both "S" and "s" count as selected. OTHER CLASS is selected but belongs to class 4, and NOT
    // A has an empty GROUPE.
    const QString path = writeCategory({row("3", "SELECTED B", "B", "Q", "S"), row("3", "NOT A", "A"),
                                        row("4", "OTHER CLASS", "AA", "Q", "S"), row("3", "SELECTED C", "C", "Q", "s")});
    ASSERT_TRUE(print(request(path, "3", WeighInKind::Selected)).ok());
    // mid(2) drops the two heading texts at that x, leaving only the rows.
    EXPECT_EQ(column(1, 21).mid(2), (QStringList{QStringLiteral("SELECTED B"), QStringLiteral("SELECTED C")}));
    EXPECT_EQ(column(1, 6).mid(2), (QStringList{QStringLiteral(" 1"), QStringLiteral(" 2")}));
}

TEST_F(WeighInListTest, RowsWithoutAClassAreSkippedLikeOtherClasses)
{
    // An empty PDS matches no class, so the row is left out and SECOND takes the second row.
    const QString path = writeCategory({row("3", "FIRST", "A"), row("", "NO CLASS", "B"), row("3", "SECOND", "C")});
    ASSERT_TRUE(print(request(path, "3")).ok());
    EXPECT_EQ(at(1, 21, 87)->text, QStringLiteral("FIRST"));
    EXPECT_EQ(at(1, 21, 95)->text, QStringLiteral("SECOND"));
}

TEST_F(WeighInListTest, TheTitleComesFromTheFolderOfTheFileEvenWhenNamedAfterTheTable)
{
    // The folder is named after the table and the title file name's case differs from the table's.
    // Only the first two lines of the title file are printed.
    const QString named = folders.path(QStringLiteral("MSEN"));
    ASSERT_TRUE(QDir().mkpath(named));
    test_files::write(QDir(named).filePath(QStringLiteral("msen.PAR")),
                      "Open de la Ville\r\n3 avril, Gymnase\r\nextra line\r\n");
    ASSERT_TRUE(print(request(writeCategory(competitors(1), named), "3")).ok());
    const QList<PrintedText> page = texts(1);
    ASSERT_GE(page.size(), 2);
    EXPECT_EQ(page[0].text, QStringLiteral("Open de la Ville"));
    EXPECT_EQ(page[1].text, QStringLiteral("3 avril, Gymnase"));
    // The title is the first text recorded, at the page's top.
    EXPECT_NEAR(page[0].y, 0, 0.01);
}

TEST_F(WeighInListTest, ReadingFailuresAreReportedAndPrintNothing)
{
    // catpoids.dbf has the weight-category fields, not those of a category file, so the expected
    // error names its missing NOM field.
    test_files::write(QDir(folder).filePath(QStringLiteral("catpoids.dbf")),
                      test_dbf::table(imprevo_test::kCatpoidsFields, imprevo_test::catpoidsRows("M", "S", 2)));
    const struct {
        const char* name;
        QString path;
        QString says;
    } cases[] = {
        {"not a category file", QDir(folder).filePath(QStringLiteral("catpoids.dbf")),
         platform::wording(common::texts::kReferenceFieldMissing)
             .arg(QDir(folder).filePath(QStringLiteral("catpoids.dbf")), QStringLiteral("NOM"))},
        {"no title file", writeCategory(competitors(2), {}, "MJUN.DBF"), QStringLiteral("MJUN.par")},
        {"missing file", QDir(folder).filePath(QStringLiteral("FCAD.DBF")), QStringLiteral("FCAD.DBF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend = platform::RecordingBackend();
        // Reading fails in all three cases before any page starts, so the backend records nothing.
        auto printed = print(request(c.path, "3"));
        ASSERT_FALSE(printed.ok());
        EXPECT_TRUE(printed.error().message.contains(c.says))
            << printed.error().message.toStdString();
        EXPECT_TRUE(backend.operations().isEmpty());
    }
}

TEST_F(WeighInListTest, AClassWithoutCompetitorsPrintsNothing)
{
    // All three competitors are in class 2 while class 3 is requested: the result is zero pages
    // and no operations.
    auto printed = print(request(writeCategory(competitors(3, "2")), "3"));
    ASSERT_TRUE(printed.ok());
    EXPECT_EQ(printed.value(), 0);
    EXPECT_TRUE(backend.operations().isEmpty());
}

TEST_F(WeighInListTest, HeadingsComeFromTheTextTable)
{
    ASSERT_TRUE(print(request(writeCategory(competitors(1)), "3")).ok());
    // Headings come from language 3's texts. The date printed is the request's `datePrinted`,
    // alone at x 135.
    EXPECT_EQ(at(1, 15, 48)->text, QStringLiteral("Weight Category"));
    EXPECT_EQ(at(1, 21, 81)->text, QStringLiteral("Nom"));
    EXPECT_EQ(at(1, 131, 81)->text, QStringLiteral("Signature du combattant  *"));
    EXPECT_EQ(at(1, 162, 48)->text, QStringLiteral(" N°"));
    EXPECT_EQ(column(1, 135), QStringList{QStringLiteral("12 mars 2025")});
    // The table learnt the headings it lacked.
    ImprevoTexts english(folders.system(), 4);
    EXPECT_EQ(english.text(ImprevoTexts::kFormeCadrePesee, 1009, QStringLiteral("?")), QStringLiteral("Surname"));
    EXPECT_EQ(english.text(ImprevoTexts::kFormePiedPesee, 1003, QStringLiteral("?")), QStringLiteral("Signature"));
}

using test_poppler::run;

TEST_F(WeighInListTest, SavedAsPdfTheNamesReadInClubOrder)
{
    // The test passes without checking anything when the poppler tools are absent.
    if (!test_poppler::installed())
        return;
    const QString path = writeCategory({row("3", "DURAND Paul", "Judo Club Nord"), row("3", "MARTIN Luc", "Dojo Alpin"),
                                        row("3", "ABSENT Jean", "Budokan", "R"), row("3", "PETIT Marc", "Entente Sud"),
                                        row("5", "AUTRE Classe", "Arts Martiaux"),
                                        row("3", "de la ROCHE Amaury", "Kodokan Lyon")});
    const QString pdf = QDir(folder).filePath(QStringLiteral("pesee.pdf"));
    {
        platform::PdfBackend pdfBackend(pdf, QStringLiteral("Pesee"));
        ImprevoTexts texts(folders.system(), 3);
        platform::PageCanvas canvas(pdfBackend);
        WeighInList list(texts, request(path, "3"));
        auto printed = list.print(canvas);
        ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
    }
    // -layout keeps the columns apart on each line, so a surname and its first name read as one
    // line separated by blanks.
    const auto text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text);
    const QString page = QString::fromUtf8(*text);
    // Surname and first name in their two columns.
    const auto named = [&page](const char* surname, const char* firstName) {
        // The pattern is the surname, one or more blanks, then the first name; indexOf gives -1
        // when the pattern is not found.
        return page.indexOf(QRegularExpression(QStringLiteral("%1 +%2").arg(QLatin1String(surname), QLatin1String(firstName))));
    };
    const qsizetype martin = named("MARTIN", "Luc");
    const qsizetype petit = named("PETIT", "Marc");
    const qsizetype durand = named("DURAND", "Paul");
    EXPECT_GE(martin, 0) << page.toStdString();
    // The clubs sort as Dojo Alpin, Entente Sud, Judo Club Nord and Kodokan Lyon, giving MARTIN,
    // PETIT, DURAND, then de la ROCHE.
    EXPECT_LT(martin, petit);
    EXPECT_LT(petit, durand);
    EXPECT_GT(named("de la ROCHE", "Amaury"), durand) << page.toStdString();
    EXPECT_FALSE(page.contains(QStringLiteral("ABSENT")));
    EXPECT_FALSE(page.contains(QStringLiteral("AUTRE")));
    EXPECT_TRUE(page.contains(QStringLiteral("Championnat de Ligue")));
    EXPECT_TRUE(page.contains(QStringLiteral("Signature du combattant")));
    // Set JUDO_KEEP_SHEETS to keep a page image for a look.
    if (qEnvironmentVariableIsSet("JUDO_KEEP_SHEETS")) {
        // pdftoppm renders at 80 dpi and names its page image after `kept` with "-1.png" appended.
        const QString kept = QDir(qEnvironmentVariable("JUDO_KEEP_SHEETS")).filePath(QStringLiteral("pesee"));
        QFile::copy(pdf, kept + QStringLiteral(".pdf"));
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), pdf, kept});
        std::cout << "page kept as " << kept.toStdString() << "-1.png" << std::endl;
    }
}

}  // namespace
