/*
 * Tests that a seeded draw reaches its files, printed sheets and screens as the operator expects.
 * DrawFixture makes the draw, outputOf turns it into a DrawOutput, and that output writes the draw
 * file and pool database with save() and prints to a recording backend with print(); the tests
 * read the bytes back against the record layout written out below. The screen tests wrap
 * BracketScreens in ScreensRun and queue answers and window drivers in ScriptedDialogs;
 * Affiche_Tableau then uses them in the order it asks. FileUseLock stands for a mat holding a file
 * open, so the tests can check that a held file is refused, named in the message, and left as it
 * was.
 */
#include "enrolda/draw/bracket_screen_slots.h"
#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/second_bracket_screen.h"
#include "enrolda/draw_sheets/draw_output.h"
#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/database.h"
#include "platform/file_lock.h"
#include "platform/manual_clock.h"
#include "platform/platform_texts.h"
#include "platform/print/recording_backend.h"
#include "platform/seeded_random_source.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/draw/bracket_screen_check.h"
#include "tests/enrolda/draw/draw_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/poppler.h"
#include "tests/support/test_language.h"
#include "tests/support/window_check.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

using enrolda::DrawOutput;
using draw_output_test::Competitor;
using draw_output_test::DrawFixture;
using platform::MessageAnswer;
using platform::MessageRequest;

// ---- The draw file's layout, written out here from the format ----------------

constexpr int kRecord = 91;
// One field of a record, as a byte offset and a width.
struct Span {
    int offset;
    int width;
};
// The seven fields tile a whole record with no gap: 0+3, 3+10, 13+15, 28+20, 48+2, 50+16 and 66+25
// end at byte 91, which is kRecord.
constexpr Span kCode{0, 3};
constexpr Span kLigue{3, 10};
constexpr Span kClub{13, 15};
constexpr Span kNom{28, 20};
constexpr Span kGrade{48, 2};
constexpr Span kLinks{50, 16};
constexpr Span kScoresAndText{66, 25};
// Records of the second sheet start after record 300, so slot t of sheet 2 is record 300 + 2t - 1,
// and a file of two sheets ends at 300 + 192 = 492 records.
constexpr int kSecondSheetBase = 300;

// The fixed clock time; header record 195 shows it as "14:05:09" and "03-16-2024".
const QDateTime kDrawTime(QDate(2024, 3, 16), QTime(14, 5, 9));

// Records are numbered from 1: record 1 is bytes 0 to 90, and record 193 starts at 192 * 91 =
// 17472.
QByteArray record(const QByteArray& file, int n)
{
    return file.mid((n - 1) * kRecord, kRecord);
}

QByteArray field(const QByteArray& rec, Span span)
{
    return rec.mid(span.offset, span.width);
}

QByteArray blanks(int width)
{
    return QByteArray(width, ' ');
}

// An empty slot or repechage record: blanks up to byte 50, 16 NUL link bytes, then 25 blanks for
// scores and text.
QByteArray blankRecord()
{
    return blanks(50) + QByteArray(16, '\0') + blanks(25);
}

// A record holds a competitor exactly when its name field is not all blanks.
bool named(const QByteArray& rec)
{
    return field(rec, kNom) != blanks(kNom.width);
}

// Cuts `width` characters from `from` and pads with blanks up to `width`; the truncate flag also
// cuts anything longer. A title is spread over three fields this way: characters 0 to 19, 20 to 29
// and 30 to 44.
QByteArray padded(const QString& text, int from, int width)
{
    return text.mid(from, width).toLatin1().leftJustified(width, ' ', true);
}

// The sheet data are built from the fixture's draw with the texts of its own settings, so the
// language column set in the settings is the one the output uses.
std::unique_ptr<DrawOutput> outputOf(DrawFixture& f)
{
    enrolda::EnroldaTexts texts(f.state.settings);
    return std::make_unique<DrawOutput>(
        DrawOutput::sheetData(f.tirage, f.state, texts, f.folders.competition()));
}

QString drawFilePath(const DrawFixture& f)
{
    return f.folders.competition() + QStringLiteral("/MS1.TIV");
}

QString poolDatabasePath(const DrawFixture& f)
{
    return f.folders.competition() + QStringLiteral("/MS1.mdb");
}

// What an earlier draw left in a file a mat is still recording into.
const QByteArray kEarlierDraw("results of an earlier draw, recorded by a mat");

// `path` written with the earlier draw and held open as a mat holds it.
platform::Result<platform::FileUseLock> heldByAMat(const QString& path)
{
    // The file is written before it is locked, so a test can tell afterwards whether save()
    // replaced it.
    test_files::write(path, kEarlierDraw);
    return platform::FileUseLock::acquire(path);
}

// ---- Draw files from seeded draws, read back against the layout --------------

struct DrawSize {
    const char* name;
    int competitors;
    int seeds;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const DrawSize& c, std::ostream* os)
{
    *os << c.name;
}

// The sizes cover one competitor, a class under 8 that also gets a pool database, exactly one full
// sheet (64), the first size on two sheets (65), and a full 128.
const DrawSize kDrawSizes[] = {
    {"one competitor", 1, 0},          {"nine with two seeds", 9, 2}, {"thirty-three", 33, 2},
    {"a full sheet of 64", 64, 4},     {"sixty-five: two sheets", 65, 4}, {"a full bracket of 128", 128, 8},
};

class DrawFileFromDraw : public ::testing::TestWithParam<DrawSize> {};

TEST_P(DrawFileFromDraw, RecordsFollowTheLayoutField_by_field)
{
    const DrawSize size = GetParam();
    DrawFixture f;
    // The seed depends on the size, so each case draws the same way on every run.
    f.draw(size.competitors, 7000 + size.competitors, size.seeds);
    auto output = outputOf(f);
    platform::ManualClock clock(kDrawTime);
    const platform::Status saved = output->save(clock);
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    // Below 8 competitors the sheets print the class as small pools, which
    // get a pool database beside the draw file.
    QStringList files{drawFilePath(f)};
    // savedFiles() is compared after joining with '|', so both the files and their order must
    // match.
    if (size.competitors < 8)
        files.append(poolDatabasePath(f));
    ASSERT_EQ(output->savedFiles().join(u'|').toStdString(), files.join(u'|').toStdString());

    const QByteArray file = test_files::read(drawFilePath(f));
    const bool twoSheets = size.competitors > 64;
    // One sheet is 195 records: 128 for slots and winners, 64 for repechage (129 to 192) and 3
    // headers (193 to 195); two sheets end at record 492.
    ASSERT_EQ(file.size(), (twoSheets ? 492 : 195) * kRecord);

    QSet<QByteArray> seen;
    for (int sheet = 1; sheet <= (twoSheets ? 2 : 1); ++sheet) {
        const int base = sheet == 1 ? 0 : kSecondSheetBase;
        for (int t = 1; t <= 64; ++t) {
            SCOPED_TRACE(QStringLiteral("sheet %1 slot %2").arg(sheet).arg(t).toStdString());
            // Slots sit on odd records: slot 1 is record 1 and slot 64 is record 127. The even
            // records between them hold the winners.
            const QByteArray rec = record(file, base + 2 * t - 1);
            // Places of sheet 2 follow those of sheet 1 in gTableauPlaces, so slot t of sheet 2 is
            // at index 64 + t; a 0 there means no competitor.
            const int n = f.tirage.gTableauPlaces[(sheet - 1) * 64 + t];
            if (n == 0) {
                EXPECT_EQ(rec, blankRecord());
                continue;
            }
            // Looks the competitor up by the name in the record, and `seen` catches a competitor
            // who appears in two slots.
            const Competitor* c = f.byName(field(rec, kNom));
            ASSERT_NE(c, nullptr) << field(rec, kNom).toStdString();
            EXPECT_FALSE(seen.contains(c->nom));
            seen.insert(c->nom);
            // The slot holds the competitor the draw put there.
            EXPECT_EQ(f.tirage.gLignesCombattants[n].mid(27, 20), QString::fromLatin1(c->nom));
            EXPECT_EQ(field(rec, kCode), c->club.left(3));
            // Only the first four characters of the league are written, followed by six blanks.
            EXPECT_EQ(field(rec, kLigue), c->ligue.left(4) + blanks(6));
            EXPECT_EQ(field(rec, kClub), c->club);
            EXPECT_EQ(field(rec, kGrade), c->grade);
            EXPECT_EQ(field(rec, kLinks), QByteArray(16, '\0'));
            EXPECT_EQ(field(rec, kScoresAndText), blanks(25));
        }
        // Every winner record above the slots holds a copy of one of its two
        // children, with blank scores; a first-round pair advances exactly
        // when one of its slots is empty.
        for (int level = 1; level <= 6; ++level) {
            // At level L the two children are d = 2^L records apart and the winner sits halfway
            // between them. At level 1 the records 1 and 3 feed 2, then 5 and 7 feed 6. At level 6
            // the records 32 and 96 feed 64. The loop stops once the right child would go past the
            // 128 bracket records.
            const int d = 1 << level;
            const int h = d / 2;
            for (int r = base + h; r + d < base + 129; r += 2 * d) {
                const QByteArray parent = record(file, r + h);
                const QByteArray left = record(file, r);
                const QByteArray right = record(file, r + d);
                SCOPED_TRACE(QStringLiteral("record %1").arg(r + h).toStdString());
                if (level == 1) {
                    // In the first round a winner is already filled only by a bye: one slot named
                    // and the other empty. Two names are a fight still to come, and two empty
                    // slots carry nothing.
                    EXPECT_EQ(named(parent), named(left) != named(right));
                }
                if (!named(parent))
                    continue;
                // The copied child is the left one when its name matches; otherwise it must be the
                // right one. The first 66 bytes, which are all fields before the scores, must then
                // be equal.
                const QByteArray copied = named(left) && field(left, kNom) == field(parent, kNom) ? left : right;
                EXPECT_EQ(parent.left(66), copied.left(66));
                EXPECT_EQ(field(parent, kScoresAndText), blanks(25));
            }
        }
        // At draw time no one is in repechage yet, so records 129 to 192 of each sheet stay blank.
        for (int r = base + 129; r <= base + 192; ++r)
            EXPECT_EQ(record(file, r), blankRecord()) << "repechage record " << r;
    }
    // Together with `seen`, this shows that each competitor is in exactly one slot.
    EXPECT_EQ(seen.size(), size.competitors);

    // With one competitor, each byes up to the top. r & -r is the lowest set bit, and clearing it
    // while setting the next bit gives the parent record. From record 5 the path is 6, 4, 8, 16,
    // 32, 64.
    if (size.competitors == 1) {
        // Alone, the competitor is carried by byes from the slot up to the
        // sheet's winner, 64.
        int slot = 1;
        while (f.tirage.gTableauPlaces[slot] == 0)
            ++slot;
        for (int r = 2 * slot - 1; r != 64;) {
            const int lowest = r & -r;
            r = (r - lowest) | (2 * lowest);
            EXPECT_EQ(field(record(file, r), kNom), f.competitors.at(0).nom) << "record " << r;
        }
    }

    // Header records.
    const QByteArray count = QByteArray::number(size.competitors);
    // Numbers of one or two digits get a leading blank and are padded to 3 characters: 1 gives " 1
    // ", 16 gives " 16", and 128 stays "128".
    const QByteArray code = count.size() < 3 ? (" " + count).leftJustified(3, ' ') : count;
    const QByteArray r193 = record(file, 193);
    // Header 193 holds the class count in the code field and title 1 spread over the name, league
    // and club fields.
    EXPECT_EQ(field(r193, kCode), code);
    EXPECT_EQ(field(r193, kNom), padded(DrawFixture::kTitre1, 0, 20));
    EXPECT_EQ(field(r193, kLigue), padded(DrawFixture::kTitre1, 20, 10));
    EXPECT_EQ(field(r193, kClub), padded(DrawFixture::kTitre1, 30, 15));
    const QByteArray r194 = record(file, 194);
    EXPECT_EQ(field(r194, kNom), padded(DrawFixture::kTitre2, 0, 20));
    EXPECT_EQ(field(r194, kLigue), padded(DrawFixture::kTitre2, 20, 10));
    EXPECT_EQ(field(r194, kClub), padded(DrawFixture::kTitre2, 30, 15));
    const QByteArray r195 = record(file, 195);
    // Header 195 holds the save time in the name field and the date, month first, in the club
    // field.
    EXPECT_EQ(field(r195, kNom), QByteArray("14:05:09").leftJustified(20, ' '));
    EXPECT_EQ(field(r195, kClub), QByteArray("03-16-2024").leftJustified(15, ' '));
    for (const QByteArray& header : {r193, r194, r195})
        EXPECT_EQ(field(header, kLinks), QByteArray(16, '\0'));
    // Between the headers and the second sheet, records 196 to 300 are padding in blank-record
    // form.
    if (twoSheets) {
        for (int r = 196; r <= kSecondSheetBase; ++r)
            EXPECT_EQ(record(file, r), blankRecord()) << "record " << r;
    }
}

// The cases are named by their size (n1, n9, n33, ...), since test names can't hold the spaces of
// the readable names.
INSTANTIATE_TEST_SUITE_P(Sizes, DrawFileFromDraw, ::testing::ValuesIn(kDrawSizes),
                         [](const auto& info) {
                             return "n" + std::to_string(info.param.competitors);
                         });

// ---- Pool databases, stored once whatever is printed --------------------------

struct PoolCase {
    // poolSystem goes into gModePoule; drawFile says whether a draw file is expected beside the
    // pool database.
    const char* name;
    int competitors;
    bool poolSystem;
    bool drawFile;
};

const PoolCase kPoolCases[] = {
    {"pool system of 20: 4 pools of 16 slots", 20, true, false},
    {"pool system of 48: 16 pools of 4 slots", 48, true, false},
    {"small class of 5 beside its draw file", 5, false, true},
    {"small class of 2: one pool of two beside its draw file", 2, false, true},
};

// Reads the Poule rows in insertion order. If the database does not open, it returns an empty list
// after a failed expectation, so the caller's size check still reports.
QList<QStringList> poolRows(const QString& path)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok());
    QList<QStringList> rows;
    if (!db.ok())
        return rows;
    auto q = db.value().query(QStringLiteral("SELECT Nom, Poule, Place FROM Poule ORDER BY rowid"));
    EXPECT_TRUE(q.ok());
    // q.ok() is checked on every pass, so a failed query ends the loop instead of reading from an
    // error.
    while (q.ok() && q.value().next())
        rows.append({q.value().value(0).toString(), q.value().value(1).toString(), q.value().value(2).toString()});
    return rows;
}

// Saves, then prints twice with a save after each. The row count must still equal the class size,
// so neither printing again nor saving again adds Poule rows.
TEST(PoolDatabaseFromDraw, HoldsOnePouleRowPerMemberEvenAfterPrintingAgain)
{
    for (const PoolCase& row : kPoolCases) {
        SCOPED_TRACE(row.name);
        DrawFixture f;
        f.state.settings.gModePoule = row.poolSystem;
        f.draw(row.competitors, 300 + row.competitors);
        auto output = outputOf(f);
        platform::ManualClock clock(kDrawTime);
        ASSERT_TRUE(output->save(clock).ok());
        for (int print = 0; print < 2; ++print) {
            // Each print gets a fresh backend and random source, so one print can't lean on what
            // an earlier one left.
            platform::RecordingBackend backend;
            platform::SeededRandomSource random(1);
            enrolda::DrawSheetContext context{random, clock, {}};
            const platform::Status printed = output->print(backend, context);
            ASSERT_TRUE(printed.ok()) << printed.error().message.toStdString();
            ASSERT_TRUE(output->save(clock).ok());  // saved already: stores nothing
        }
        EXPECT_EQ(QFileInfo::exists(drawFilePath(f)), row.drawFile);
        const QList<QStringList> rows = poolRows(poolDatabasePath(f));
        // A small class of one or two is a pool too: every member is stored.
        ASSERT_EQ(rows.size(), row.competitors);
        // Distinct names and distinct pool/place pairs mean each member has a single place of
        // their own.
        QSet<QString> names;
        QSet<QString> places;
        for (const QStringList& r : rows) {
            names.insert(r.at(0));
            places.insert(r.at(1) + QLatin1Char('/') + r.at(2));
        }
        EXPECT_EQ(names.size(), rows.size());
        EXPECT_EQ(places.size(), rows.size());
    }
}

// ---- Saving and printing fail apart -------------------------------------------

TEST(DrawOutput, APrintingFailureLeavesTheSavedDrawAndPrintsLater)
{
    DrawFixture f;
    f.draw(20, 42);
    auto output = outputOf(f);
    platform::ManualClock clock(kDrawTime);
    ASSERT_TRUE(output->save(clock).ok());
    const QByteArray saved = test_files::read(drawFilePath(f));

    platform::SeededRandomSource random(1);
    enrolda::DrawSheetContext context{random, clock, {}};
    platform::RecordingBackend offLine;
    // Only the next draw call fails, and its text is expected to come back in the error message.
    offLine.failNextDraw(QStringLiteral("printer HP: off line"));
    const platform::Status failed = output->print(offLine, context);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().message.contains(QStringLiteral("off line")));
    EXPECT_TRUE(output->isSaved());
    // A failed print must leave the saved file the same byte for byte.
    EXPECT_TRUE(test_files::sameBytes(saved, test_files::read(drawFilePath(f))));

    platform::RecordingBackend printer;
    ASSERT_TRUE(output->print(printer, context).ok());
    // The same output then prints through a working backend without being built again.
    EXPECT_TRUE(printer.dump().contains(QStringLiteral("NOM")));
}

TEST(DrawOutput, NothingIsPrintedBeforeTheDrawIsSaved)
{
    DrawFixture f;
    f.draw(9, 3);
    auto output = outputOf(f);
    platform::ManualClock clock(kDrawTime);
    platform::SeededRandomSource random(1);
    enrolda::DrawSheetContext context{random, clock, {}};
    platform::RecordingBackend backend;
    // Printing before save() is refused, and nothing at all reaches the backend.
    EXPECT_FALSE(output->print(backend, context).ok());
    EXPECT_TRUE(backend.operations().isEmpty());
}

TEST(DrawOutput, ADrawFileHeldByAMatIsNotReplacedAndTheMessageNamesIt)
{
    // Runs once for the draw file (bracket mode) and once for the pool database (pool mode). The
    // path held by the mat is the one each mode writes.
    for (const bool poolSystem : {false, true}) {
        SCOPED_TRACE(poolSystem ? "pool database" : "draw file");
        DrawFixture f;
        f.state.settings.gModePoule = poolSystem;
        const QString path = poolSystem ? poolDatabasePath(f) : drawFilePath(f);
        auto mat = heldByAMat(path);
        ASSERT_TRUE(mat.ok());

        f.draw(12, 11);
        auto output = outputOf(f);
        platform::ManualClock clock(kDrawTime);
        const platform::Status refused = output->save(clock);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().kind, platform::ErrorKind::InUse);
        // The file-in-use wording is filled with an empty argument, so only its fixed part is
        // looked for in the message.
        EXPECT_TRUE(refused.error().message.contains(platform::wording(platform::texts::kFileInUse).arg(QString())));
        EXPECT_TRUE(refused.error().message.contains(QStringLiteral("MS1"))) << refused.error().message.toStdString();
        EXPECT_FALSE(output->isSaved());
        EXPECT_EQ(test_files::read(path), kEarlierDraw);

        // Once the lock is released, the same output saves and replaces the earlier content.
        mat.value().release();
        ASSERT_TRUE(output->save(clock).ok());
        EXPECT_NE(test_files::read(path), kEarlierDraw);
    }
}

// A class of five drawn under "Tableau" goes to pools (its pool database
// beside its draw file); drawn again under "Tableau Final" it is a bracket,
// and the pool database of the first draw goes: every program would read it
// as the class's pools. While a mat holds those pools open the new draw is
// refused before anything is written, the message naming the database and
// why it must go; once the mat lets go, it saves.
TEST(DrawOutput, ADrawAsABracketLeavesNoPoolDatabaseOfAnEarlierPoolDraw)
{
    DrawFixture f;
    platform::ManualClock clock(kDrawTime);
    f.draw(5, 51);
    auto pools = outputOf(f);
    // Five competitors outside final-bracket mode print as pools.
    ASSERT_TRUE(pools->printsPools());
    ASSERT_TRUE(pools->save(clock).ok());
    ASSERT_TRUE(QFileInfo::exists(poolDatabasePath(f)));
    const QByteArray poolDraw = test_files::read(drawFilePath(f));
    const QByteArray poolDatabase = test_files::read(poolDatabasePath(f));

    // Final-bracket mode turns the same five into a bracket.
    f.state.gModeTableauFinal = true;
    f.draw(5, 52);
    auto bracket = outputOf(f);
    ASSERT_FALSE(bracket->printsPools());
    {
        auto mat = platform::FileUseLock::acquire(poolDatabasePath(f));
        ASSERT_TRUE(mat.ok());
        const platform::Status refused = bracket->save(clock);
        ASSERT_FALSE(refused.ok());
        EXPECT_EQ(refused.error().kind, platform::ErrorKind::InUse);
        const QString said = refused.error().message;
        // The message must start with the stale-pools wording, naming the database by its native
        // path, followed by the file-in-use reason.
        EXPECT_TRUE(said.startsWith(platform::wording(enrolda::messages::kStalePoolsKept)
                                        .arg(QDir::toNativeSeparators(poolDatabasePath(f)), QString())))
            << said.toStdString();
        EXPECT_TRUE(said.contains(platform::wording(platform::texts::kFileInUse).arg(QString()))) << said.toStdString();
        EXPECT_FALSE(bracket->isSaved());
        // The refusal comes before anything is written: both files of the pool draw keep their
        // bytes.
        EXPECT_EQ(test_files::read(drawFilePath(f)), poolDraw);
        EXPECT_EQ(test_files::read(poolDatabasePath(f)), poolDatabase);
    }
    ASSERT_TRUE(bracket->save(clock).ok());
    // After saving, the old pool database is gone and no other .mdb file is left in the folder.
    EXPECT_FALSE(QFileInfo::exists(poolDatabasePath(f)));
    EXPECT_EQ(QDir(f.folders.competition()).entryList({QStringLiteral("*.mdb")}, QDir::Files), QStringList());
    EXPECT_EQ(bracket->savedFiles(), QStringList{drawFilePath(f)});
    const QByteArray drawn = test_files::read(drawFilePath(f));
    EXPECT_NE(drawn, poolDraw);
    // The new draw file carries the bracket's count in header 193, " 5 ".
    EXPECT_EQ(field(record(drawn, 193), kCode), QByteArray(" 5 "));

    // Drawn into pools once more, the class has its pools again.
    f.state.gModeTableauFinal = false;
    f.draw(5, 53);
    auto again = outputOf(f);
    ASSERT_TRUE(again->save(clock).ok());
    EXPECT_EQ(poolRows(poolDatabasePath(f)).size(), 5);
}

// ---- Slot texts of the screens -----------------------------------------------

// The whole name, so that two of one family are told apart on the screen.
TEST(BracketScreenSlots, ShowsCodeAndTheWholeNameRedForSeeds)
{
    // slotText keeps the code, two blanks and the whole name, leaving out the league, club and
    // grade.
    const QString line = enrolda::WeightClassDraw::Ligne_Combattant(
        QStringLiteral("IDF"), QStringLiteral("ILE DE FR"), QStringLiteral("JUDO CLUB"),
        QStringLiteral("MARTINEZ ALEXANDRE"), QStringLiteral("2D"));
    EXPECT_EQ(enrolda::BracketScreenSlots::slotText(line), QStringLiteral("IDF  MARTINEZ ALEXANDRE"));
    const QString full = enrolda::WeightClassDraw::Ligne_Combattant(
        QStringLiteral("VAL"), QStringLiteral("OCCITANIE"), QStringLiteral("JC"), QStringLiteral("GONÇALVES Éléonore-M"),
        QStringLiteral("1D"));
    // A name of exactly 20 characters with accented Latin-1 letters is kept whole.
    EXPECT_EQ(enrolda::BracketScreenSlots::slotText(full), QStringLiteral("VAL  GONÇALVES Éléonore-M"));
    // An empty line gives kTextLength blanks, not an empty string.
    EXPECT_EQ(enrolda::BracketScreenSlots::slotText(QString()),
              QString(enrolda::BracketScreenSlots::kTextLength, QLatin1Char(' ')));

    // Two competitors, the second one seeded. Place 3 maps to label 2 and place 18 to label 17,
    // since label k shows place k + 1.
    enrolda::WeightClassDraw tirage;
    tirage.gNbCombattants = 2;
    tirage.gLignesCombattants[1] = line;
    tirage.gLignesCombattants[2] = line;
    tirage.gPNCombattant[2] = 1;
    tirage.gTableauPlaces[3] = 1;
    // An even slot of a small draw is shown too.
    tirage.gTableauPlaces[18] = 2;
    const auto first = enrolda::BracketScreenSlots::forScreen(tirage, 1);
    EXPECT_EQ(first.filledCount(), 2);
    EXPECT_TRUE(first.label(2).filled());
    EXPECT_FALSE(first.label(2).seeded);
    EXPECT_TRUE(first.label(17).seeded);
    EXPECT_FALSE(first.label(0).filled());
    // Screen 2 shows none of these places, so it has nothing filled.
    EXPECT_EQ(enrolda::BracketScreenSlots::forScreen(tirage, 2).filledCount(), 0);
}

// At a screen's own size (1366 x 768 less the window's frame and buttons),
// every name of 20 letters shows whole, at a readable size, and no slot runs
// into another.
TEST(BracketBoard, TheWholeNameShowsAtTheScreensOwnSizeWithoutOverlap)
{
    enrolda::WeightClassDraw tirage;
    tirage.gNbCombattants = 64;
    // Each name is padded with W to 20 characters, the widest letter, so every label is tested at
    // its widest text.
    for (int n = 1; n <= 64; ++n) {
        tirage.gLignesCombattants[n] = enrolda::WeightClassDraw::Ligne_Combattant(
            QStringLiteral("ÉCO"), QStringLiteral("OCCITANIE"), QStringLiteral("JUDO CLUB"),
            QStringLiteral("GONÇALVES WÉWÉ-%1").arg(n, 2, 10, QLatin1Char('0')).leftJustified(20, QLatin1Char('W')),
            QStringLiteral("1D"));
        tirage.gTableauPlaces[n] = n;
    }
    for (const enrolda::BracketBoard::Background background :
         {enrolda::BracketBoard::Background::Bands, enrolda::BracketBoard::Background::Plain}) {
        enrolda::BracketBoard board(background);
        board.setSlots(enrolda::BracketScreenSlots::forScreen(tirage, 1));
        // The board is sized as the screen's own area, which is where names must fit without
        // shrinking.
        board.resize(1346, 640);
        board.show();
        platform::SeededRandomSource random(5);
        board.present(false, random);
        for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k) {
            QLabel* label = board.Label1(k);
            ASSERT_TRUE(label->isVisible()) << k;
            // 25 characters: 3 of code, 2 blanks and the whole name of 20.
            EXPECT_EQ(label->text().size(), 25) << k;
        }
        EXPECT_TRUE(bracket_screen_check::boxesWholeAndApart(board));
    }
}

// ---- The bracket screens ------------------------------------------------------

// Runs Affiche_Tableau on the fixture's draw without printers, the animation
// off, answering each information message with Ok.
struct ScreensRun {
    // clock and random are declared before screens, so they exist when screens is built in the
    // body and are destroyed after it.
    explicit ScreensRun(DrawFixture& f) : fixture(f), clock(kDrawTime), random(99)
    {
        screens = std::make_unique<enrolda::BracketScreens>(f.state, random, clock, nullptr);
        // With no printers, the sheets go to a PDF in the competition folder, and the first
        // message tells where.
        screens->setPrintersAvailable([] { return false; });
        screens->setAnimation(false);
        screens->setWorkingFolder(f.folders.competition());
    }

    DrawFixture& fixture;
    platform::ManualClock clock;
    platform::SeededRandomSource random;
    std::unique_ptr<enrolda::BracketScreens> screens;
};

int visibleLabels(enrolda::BracketBoard* board)
{
    int visible = 0;
    for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k)
        visible += board->Label1(k)->isVisible() ? 1 : 0;
    return visible;
}

// PDF names sorted by name, so the list compares the same way on every run.
QStringList pdfs(const DrawFixture& f)
{
    return QDir(f.folders.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

struct ScreenCase {
    const char* name;
    int competitors;
    bool secondScreen;
};

// One case for each way the screens show a class: odd slots only, landscape, a second screen with
// no names, and two full screens.
const ScreenCase kScreenCases[] = {
    {"20: odd slots, one screen", 20, false},
    {"33: landscape, one screen", 33, false},
    {"64: a second screen without names", 64, true},
    {"100: both screens filled", 100, true},
};

TEST(BracketScreens, ShowTheDrawnSlotsOnOneOrTwoScreens)
{
    for (const ScreenCase& row : kScreenCases) {
        SCOPED_TRACE(row.name);
        DrawFixture f;
        f.draw(row.competitors, 500 + row.competitors, 2);
        ScreensRun run(f);
        platform::ScriptedDialogs dialogs;
        // Answers are used in the order they are queued; here there is just one, for the PDF
        // notice.
        dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF went
        int onFirst = 0;
        int onSecond = 0;
        // Each driver runs on the window Affiche_Tableau opens at that turn, in queue order; the
        // cast fails if the wrong kind of screen opens.
        dialogs.driveWindow([&](QDialog& window) {
            auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
            // A class on two sheets: the first screen shows sheet 1 and says so.
            EXPECT_EQ(firstScreen.windowTitle(),
                      (row.competitors > 64 ? QStringLiteral("Tableau de Compétition, feuille 1 : -60, %1 judoka(s)")
                                            : QStringLiteral("Tableau de Compétition : -60, %1 judoka(s)"))
                          .arg(row.competitors));
            EXPECT_EQ(firstScreen.Commande1()->text(), QStringLiteral("Imprime"));
            EXPECT_EQ(firstScreen.Commande2()->text(), QStringLiteral("Tirage"));
            EXPECT_EQ(firstScreen.Commande3()->text(), QStringLiteral("Fin"));
            // The button to the second screen shows only for classes that have one.
            EXPECT_EQ(firstScreen.Command1()->isVisible(), row.secondScreen);
            onFirst = visibleLabels(firstScreen.board());
            // Label k shows place k + 1, and shows only when that place holds a competitor.
            for (int k = 0; k < 64; ++k) {
                QLabel* label = firstScreen.board()->Label1(k);
                const int n = f.tirage.gTableauPlaces[k + 1];
                EXPECT_EQ(label->isVisible(), n != 0) << "label " << k;
                if (n == 0)
                    continue;
                EXPECT_EQ(label->text(), enrolda::BracketScreenSlots::slotText(f.tirage.gLignesCombattants[n]));
                // A seed is shown in red through the label's style sheet.
                const bool red = label->styleSheet().contains(QStringLiteral("#ff0000"));
                EXPECT_EQ(red, f.tirage.gPNCombattant[n] > 0) << "label " << k;
            }
            // Command1 is clicked before Fin, so the queued driver for the second screen gets its
            // window.
            if (row.secondScreen)
                firstScreen.Command1()->click();
            firstScreen.Commande3()->click();
        });
        if (row.secondScreen) {
            dialogs.driveWindow([&](QDialog& window) {
                auto& secondScreen = dynamic_cast<enrolda::SecondBracketScreen&>(window);
                EXPECT_EQ(secondScreen.windowTitle(),
                          QStringLiteral("Tableau de compétition, feuille 2 : -60, %1 judoka(s)").arg(row.competitors));
                onSecond = visibleLabels(secondScreen.board());
                secondScreen.Command1()->click();
            });
        }
        EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);
        // Each competitor appears on exactly one of the two screens, so the visible labels add up
        // to the class size.
        EXPECT_EQ(onFirst + onSecond, row.competitors);
        EXPECT_EQ(dialogs.pending(), 0);
        // No printer: the sheets went to a PDF in the competition folder, and
        // the operator was told where.
        ASSERT_EQ(pdfs(f), QStringList{QStringLiteral("MS1.pdf")});
        // The first message is the PDF notice, and it must name the file by its native path.
        ASSERT_FALSE(dialogs.messages().isEmpty());
        EXPECT_TRUE(dialogs.messages().at(0).text.contains(QDir::toNativeSeparators(
            f.folders.competition() + QStringLiteral("/MS1.pdf"))));
        EXPECT_TRUE(QFileInfo::exists(drawFilePath(f)));
    }
}

TEST(BracketScreens, ImprimeInPoolModePrintsAgainWithoutStoringTwice)
{
    DrawFixture f;
    f.state.settings.gModePoule = true;
    f.draw(20, 77);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    // Three Ok answers, one for each PDF notice that this run expects.
    for (int i = 0; i < 3; ++i)
        dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        // The screen shows the draw that is cut into pools, and says so.
        EXPECT_EQ(firstScreen.windowTitle(),
                  QStringLiteral("Poules de -60, 20 judoka(s) : le tirage, coupé en 4 poule(s)"));
        firstScreen.Commande1()->click();
        firstScreen.Commande1()->click();
        firstScreen.Commande2()->click();
    });
    // "Tirage" leaves with DrawAnother instead of Finished.
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::DrawAnother);
    EXPECT_EQ(pdfs(f).size(), 3);
    // Three prints still leave exactly one Poule row per competitor, and pool mode writes no draw
    // file.
    EXPECT_EQ(poolRows(poolDatabasePath(f)).size(), 20);
    EXPECT_FALSE(QFileInfo::exists(drawFilePath(f)));
}

// A bracket class of four outside final-bracket mode is fought in one pool:
// the screen's title says pools, not a bracket, and both files hold it.
TEST(BracketScreens, ASmallBracketClassIsShownAsPoolsAndStoredInThem)
{
    // Four competitors, not in final-bracket mode: shown as one pool, with both the pool database
    // and the draw file written.
    DrawFixture f;
    f.draw(4, 41);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF went
    dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        EXPECT_EQ(firstScreen.windowTitle(),
                  QStringLiteral("Poules de -60, 4 judoka(s) : le tirage, coupé en 1 poule(s)"));
        firstScreen.Commande3()->click();
    });
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);
    EXPECT_EQ(poolRows(poolDatabasePath(f)).size(), 4);
    EXPECT_TRUE(QFileInfo::exists(drawFilePath(f)));
}

TEST(BracketScreens, AFileInUseIsNamedAndTheDrawStaysOnScreenToBeSavedAgain)
{
    DrawFixture f;
    auto mat = heldByAMat(drawFilePath(f));
    ASSERT_TRUE(mat.ok());
    f.draw(16, 5);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    // The save refused by the lock is answered with Cancel, which keeps the draw on screen and
    // unsaved.
    dialogs.answerMessage([&](const MessageRequest& request) {
        EXPECT_TRUE(request.text.contains(platform::wording(platform::texts::kFileInUse).arg(QString())));
        EXPECT_TRUE(request.text.contains(QStringLiteral("MS1.TIV")));
        return MessageAnswer::Cancel;
    });
    dialogs.answerMessage(MessageAnswer::Ok);  // where the PDF went, once saved
    dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        EXPECT_EQ(visibleLabels(firstScreen.board()), 16);
        // While the screen is up, the earlier file is still intact and no PDF has been made.
        EXPECT_EQ(test_files::read(drawFilePath(f)), kEarlierDraw);
        EXPECT_TRUE(pdfs(f).isEmpty());
        // After the mat lets go, Imprime saves and prints, so the file is new and one PDF exists.
        mat.value().release();
        firstScreen.Commande1()->click();
        firstScreen.Commande3()->click();
    });
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);
    EXPECT_EQ(dialogs.pending(), 0);
    const QByteArray written = test_files::read(drawFilePath(f));
    ASSERT_EQ(written.size(), 195 * kRecord);
    EXPECT_EQ(field(record(written, 193), kCode), QByteArray(" 16"));
    EXPECT_EQ(pdfs(f).size(), 1);
}

TEST(BracketScreens, LeavingAnUnsavedDrawAsksAndKeepsTheEarlierFile)
{
    DrawFixture f;
    auto mat = heldByAMat(drawFilePath(f));
    ASSERT_TRUE(mat.ok());
    f.draw(16, 5);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    // While the file is held, Retry fails again and Cancel keeps the screen. The first Fin is
    // answered No and the screen stays; the second is answered Yes and it leaves without saving.
    dialogs.answerMessage(MessageAnswer::Retry);   // still in use
    dialogs.answerMessage(MessageAnswer::Cancel);  // keep it on screen
    dialogs.answerMessage(MessageAnswer::No);      // Fin: stay
    dialogs.answerMessage(MessageAnswer::Yes);     // Fin: leave unsaved
    dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        firstScreen.Commande3()->click();
        EXPECT_TRUE(firstScreen.isVisible());
        firstScreen.Commande3()->click();
    });
    // Leaving unsaved ends as Failed: the earlier file stays, and nothing is printed.
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Failed);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(test_files::read(drawFilePath(f)), kEarlierDraw);
    EXPECT_TRUE(pdfs(f).isEmpty());
}

TEST(BracketScreens, APrinterFailureIsToldAndTheSavedDrawStays)
{
    DrawFixture f;
    f.draw(40, 8);
    ScreensRun run(f);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The PDF target is in a folder that does not exist, so printing through this printer fails.
    printer.setOutputFileName(f.folders.competition() + QStringLiteral("/no such folder/sheet.pdf"));
    run.screens->setPrintersAvailable([] { return true; });
    run.screens->setPrinter([&printer] { return &printer; });
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage([](const MessageRequest& request) {
        // The failure message says both that the sheets were not printed and that the draw is
        // saved.
        EXPECT_TRUE(request.text.contains(QStringLiteral("n'ont pas été imprimées"))) << request.text.toStdString();
        EXPECT_TRUE(request.text.contains(QStringLiteral("le tirage est enregistré")));
        return MessageAnswer::Ok;
    });
    dialogs.driveWindow(
        [&](QDialog& window) { dynamic_cast<enrolda::FirstBracketScreen&>(window).Commande3()->click(); });
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);
    EXPECT_EQ(dialogs.pending(), 0);
    // The draw file is still written whole: one sheet of 195 records for 40 competitors.
    EXPECT_EQ(test_files::read(drawFilePath(f)).size(), 195 * kRecord);
}

TEST(BracketScreens, TheNamesSlideInOnATimerThatNeverBlocksTheButtons)
{
    DrawFixture f;
    f.draw(3, 21);
    platform::SeededRandomSource random(4);
    enrolda::EnroldaTexts texts(f.state.settings);

    // Built directly without BracketScreens, so the board's moves can be watched as they happen.
    enrolda::FirstBracketScreen running(texts, random);
    running.setSlots(enrolda::BracketScreenSlots::forScreen(f.tirage, 1), false);
    running.show();
    EXPECT_TRUE(running.board()->isAnimating());
    // Right after show(), at least one of the three names has not yet been placed.
    EXPECT_LT(visibleLabels(running.board()), 3);
    // "Fin" answers at once, in the middle of the moves, and stops them.
    running.Commande3()->click();
    // Fin closes the screen during the moves and stops them at once.
    EXPECT_FALSE(running.isVisible());
    EXPECT_FALSE(running.board()->isAnimating());

    enrolda::FirstBracketScreen finishing(texts, random);
    finishing.setSlots(enrolda::BracketScreenSlots::forScreen(f.tirage, 1), false);
    finishing.show();
    // Waits up to 30 seconds for the moves to finish, letting Qt's event loop run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !finishing.board()->isAnimating(); }, 30000));
    EXPECT_EQ(visibleLabels(finishing.board()), 3);
    for (int k = 0; k < 64; ++k) {
        QLabel* label = finishing.board()->Label1(k);
        if (label->isVisible()) {
            // A label left at (0, 0) gives x + y = 0, which means it never moved into its slot.
            EXPECT_GT(label->pos().x() + label->pos().y(), 0) << "label " << k << " left in its corner";
        }
    }
    finishing.close();
}

}  // namespace

// ---- One language: the screens, the sheets and every message of a draw ---------

namespace one_language {

using test_language::Language;

// The slot texts of a screen: the competitors' data.
QStringList slotTexts(enrolda::BracketBoard* board)
{
    // Every label's text is collected, hidden or not, since all of them are competitor data rather
    // than interface wording.
    QStringList texts;
    for (int k = 0; k < enrolda::BracketScreenSlots::kLabels; ++k)
        texts << board->Label1(k)->text();
    return texts;
}

// Runs each screen and message in one language. Language index i selects settings column 3 + i and
// column i of the source language file.
class DrawInOneLanguage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(f.folders);
        f.state.settings.gColLangue = 3 + GetParam().index;
        texts = window_check::LanguageTexts::fromSources(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"),
                                                         GetParam().index);
    }

    void checkWindow(QWidget& window, const QString& name, const QStringList& data)
    {
        // Shows the window at its opening size, keeps a picture, then checks that no text is cut
        // and that each text is either a row of the language or part of `data`.
        window_check::showAtOpeningSize(window);
        window_check::keepPicture(window, QStringLiteral("%1-%2").arg(name, QLatin1String(GetParam().name)));
        EXPECT_TRUE(window_check::nothingCut(window)) << name.toStdString();
        EXPECT_TRUE(texts.allTextsOfLanguage(window, data)) << name.toStdString();
    }

    // Every message told, its lines rows of the language or `data`; and no
    // text looked up without a row of its own.
    void checkMessages(const platform::ScriptedDialogs& dialogs, const QStringList& data)
    {
        // A title equal to the application's display name counts as no title, the same as a
        // message shown without one.
        QList<QPair<QString, QString>> shown;
        for (const MessageRequest& request : dialogs.messages())
            shown.append({request.title == QGuiApplication::applicationDisplayName() ? QString() : request.title,
                          request.text});
        EXPECT_TRUE(texts.messagesOfLanguage(shown, data));
        // Looking up texts must never add a row to the system language database.
        EXPECT_TRUE(texts.noRowAddedTo(f.folders.system() + QStringLiteral("BASEMUL.mdb")));
    }

    QString pdfPath() const { return QDir::toNativeSeparators(f.folders.competition() + QStringLiteral("/MS1.pdf")); }

    DrawFixture f;
    window_check::LanguageTexts texts;
};

TEST_P(DrawInOneLanguage, BothScreensAndTheNoPrinterNotice)
{
    // 70 competitors fill two sheets, so both screens open.
    f.draw(70, 570, 2);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.driveWindow([&](QDialog& window) {
        auto& firstScreen = dynamic_cast<enrolda::FirstBracketScreen&>(window);
        checkWindow(firstScreen, QStringLiteral("first-bracket-screen"), slotTexts(firstScreen.board()));
        firstScreen.Command1()->click();
        firstScreen.Commande3()->click();
    });
    dialogs.driveWindow([&](QDialog& window) {
        auto& secondScreen = dynamic_cast<enrolda::SecondBracketScreen&>(window);
        checkWindow(secondScreen, QStringLiteral("second-bracket-screen"), slotTexts(secondScreen.board()));
        secondScreen.Command1()->click();
    });
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);
    EXPECT_EQ(dialogs.pending(), 0);
    // Only the PDF notice is shown, and its path is the one piece of data allowed in it.
    ASSERT_EQ(dialogs.messages().size(), 1);
    checkMessages(dialogs, {pdfPath()});
}

TEST_P(DrawInOneLanguage, PoolSheetsTitleEachPoolInTheLanguage)
{
    // Without the poppler tools the PDF can't be read, so the test passes without checking.
    if (!test_poppler::installed())
        return;
    f.state.settings.gModePoule = true;
    f.draw(20, 77);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(MessageAnswer::Ok);
    dialogs.driveWindow(
        [&](QDialog& window) { dynamic_cast<enrolda::FirstBracketScreen&>(window).Commande3()->click(); });
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Finished);
    // pdftotext writes the sheet text to standard output ("-").
    const std::optional<QByteArray> text =
        test_poppler::run(QStringLiteral("pdftotext"), {f.folders.competition() + QStringLiteral("/MS1.pdf"),
                                                        QStringLiteral("-")});
    ASSERT_TRUE(text.has_value());
    const QString sheets = QString::fromUtf8(*text);
    const bool english = GetParam().index == 1;
    EXPECT_TRUE(sheets.contains(english ? QStringLiteral("Pool No.") : QStringLiteral("Poule N°")));
    EXPECT_TRUE(sheets.contains(english ? QStringLiteral("Order of fights") : QStringLiteral("Ordre des Combats")));
    if (english) {
        // The English sheets must keep no French pool heading.
        EXPECT_FALSE(sheets.contains(QStringLiteral("Poule")));
    }
    checkMessages(dialogs, {pdfPath()});
}

TEST_P(DrawInOneLanguage, ADrawThatCannotBeSavedIsToldInTheLanguage)
{
    auto mat = heldByAMat(drawFilePath(f));
    ASSERT_TRUE(mat.ok());
    f.draw(16, 5);
    ScreensRun run(f);
    platform::ScriptedDialogs dialogs;
    // The file layer's own error names the draw file: data of the message.
    QStringList fileErrors;
    dialogs.answerMessage([&](const MessageRequest& request) {
        for (const QString& line : request.text.split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral("MS1.TIV")))
                fileErrors << line;
        return MessageAnswer::Cancel;
    });
    dialogs.answerMessage(MessageAnswer::Yes);  // Fin: leave unsaved
    dialogs.driveWindow(
        [&](QDialog& window) { dynamic_cast<enrolda::FirstBracketScreen&>(window).Commande3()->click(); });
    EXPECT_EQ(run.screens->Affiche_Tableau(f.tirage), enrolda::DrawController::AfterDraw::Failed);
    EXPECT_EQ(dialogs.pending(), 0);
    // Two messages: the refused save and the Fin confirmation.
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(fileErrors.size(), 1);
    checkMessages(dialogs, fileErrors);
}

// French is column index 0 and English index 1; the tests are named by the language code.
INSTANTIATE_TEST_SUITE_P(Languages, DrawInOneLanguage, ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace one_language
