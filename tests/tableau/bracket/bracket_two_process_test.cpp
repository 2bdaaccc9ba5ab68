// Two Tableau processes on one draw file, as a mat PC and a viewer PC: the
// mat records results while the viewer reopens and refreshes; or both
// record results into different fights. No result is lost, no record torn.
// And the viewer's bracket window shows each result the mat records, with
// the delay printed (the goal, 2 s on a local disk, is measured by
// bench/second_pc_bench.cpp).

#include "tableau/bracket/bracket_opening.h"
#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/main_window.h"

#include "bracket_draw_files.h"
#include "tests/support/child_test_process.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::header;
using bracket_files::person;
using tableau::DialogOutcome;

constexpr char kFolderVariable[] = "JUDO_BRACKET_FOLDER";
constexpr char kFirstVariable[] = "JUDO_BRACKET_FIRST";
constexpr char kStepVariable[] = "JUDO_BRACKET_STEP";
constexpr char kCountVariable[] = "JUDO_BRACKET_COUNT";
constexpr int kFights = 32;  // the first-round fights of one sheet

QString slotName(int slot)
{
    return QStringLiteral("JUDOKA %1").arg(slot);
}

// All 64 slots named: the bye walk never writes, whatever the results.
QByteArray fullSheet()
{
    std::map<int, Fields> given{{193, header(" 64")}};
    for (int s = 1; s <= 64; ++s)
        given[2 * s - 1] = person(slotName(s).toLatin1().constData());
    return drawBytes(given);
}

// Result number i goes to first-round fight i mod 32; its texts carry i.
struct Result {
    int fight;
    QString score1;
    QString texte;
};
Result resultNumber(int i)
{
    return {i % kFights, QStringLiteral("%1").arg(i % 10000, 4, 10, QLatin1Char('0')) + QLatin1Char('1'),
            QStringLiteral("r%1").arg(i)};
}

// The number of the last of `results` results that went to `fight`.
int lastOf(int results, int fight)
{
    return (results - 1 - fight) / kFights * kFights + fight;
}

// Records result i through the entry path: the upper competitor of the fight wins.
void record(common::DrawFile& file, int i)
{
    const Result r = resultNumber(i);
    const int upper = 4 * r.fight + 1;
    tableau::EntryTarget target{upper, 1, upper + 1, upper + 2, 0};
    auto start = tableau::beginEntry(file, target);
    ASSERT_TRUE(start.ok());
    common::Enreg_Tirage result = start.value().clicked;
    result.Score1 = r.score1;
    result.Score2 = QStringLiteral("0000 ");
    result.Texte = r.texte;
    ASSERT_TRUE(tableau::recordEntry(file, target, start.value(), {DialogOutcome::Kind::Validated, result}, false, 64)
                    .ok());
}

// A winner node as a reader may meet it: blank, or one whole result.
::testing::AssertionResult whole(int node, const common::Enreg_Tirage& r)
{
    if (!r.isNamed() && r.Texte.isEmpty())
        return ::testing::AssertionSuccess();
    const int i = r.Texte.mid(1).toInt();
    const Result expected = resultNumber(i);
    const int upperSlot = 2 * expected.fight + 1;
    if (node != 4 * expected.fight + 2 || r.Score1 != expected.score1 || r.Nom != slotName(upperSlot)
        || r.Liens[0] != node + 1 || r.Liens[7] != 17)
        return ::testing::AssertionFailure() << "record " << node << " torn: " << r.Nom.toStdString() << " / "
                                             << r.Score1.toStdString() << " / " << r.Texte.toStdString();
    return ::testing::AssertionSuccess();
}

// The child: records results first, first + step, .. (count of them), then
// waits. Marks the end with a file "done".
// A child's draw file, open for writing; says so to the test.
std::unique_ptr<common::DrawFile> openAsChild(const QString& folder)
{
    auto opened = common::DrawFile::open(folder + "/MS1.TIV", common::DrawFile::Mode::ReadWriteExisting);
    if (!opened.ok())
        return nullptr;
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    return std::move(opened.value());
}

TEST(BracketChild, DISABLED_RecordResults)
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    const std::unique_ptr<common::DrawFile> file = openAsChild(folder);
    ASSERT_NE(file, nullptr);
    const int first = qEnvironmentVariableIntValue(kFirstVariable);
    const int step = qEnvironmentVariableIntValue(kStepVariable);
    const int count = qEnvironmentVariableIntValue(kCountVariable);
    for (int n = 0; n < count; ++n)
        record(*file, first + n * step);
    test_files::write(folder + "/done", "1");
    test_support::announceAndWaitForStdinToClose();
}

// The child as the mat's PC: records result i at each line "RECORD i" and
// answers "RECORDED i t", t the moment the write ended (milliseconds since
// the epoch, the one clock both processes share).
TEST(BracketChild, DISABLED_RecordOnRequest)
{
    const std::unique_ptr<common::DrawFile> file = openAsChild(qEnvironmentVariable(kFolderVariable));
    ASSERT_NE(file, nullptr);
    char line[64];
    while (std::fgets(line, sizeof line, stdin) != nullptr) {
        int i = 0;
        if (std::sscanf(line, "RECORD %d", &i) != 1)
            continue;
        record(*file, i);
        std::printf("RECORDED %d %lld\n", i, static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
    }
}

class Recorder : public test_support::ChildTestProcess {
public:
    Recorder(const QString& folder, int first, int step, int count)
        : ChildTestProcess(QStringLiteral("BracketChild.DISABLED_RecordResults"),
                           {{kFolderVariable, folder},
                            {kFirstVariable, QString::number(first)},
                            {kStepVariable, QString::number(step)},
                            {kCountVariable, QString::number(count)}})
    {
    }
};

bool waitFor(const QString& path, QElapsedTimer& timer)
{
    return QFile::exists(path) || timer.elapsed() > 120000;
}

TEST(BracketTwoProcessTest, ViewerRefreshesWhileTheMatRecordsTenThousandResults)
{
    QTemporaryDir dir;
    test_files::write(dir.filePath("MS1.TIV"), fullSheet());
    const int results = 10000;
    Recorder mat(dir.path(), 0, 1, results);
    ASSERT_TRUE(mat.ready()) << mat.output();

    QElapsedTimer timer;
    timer.start();
    int openings = 0;
    while (!waitFor(dir.filePath("done"), timer)) {
        auto viewer = tableau::Ouvre_Tableau(dir.path() + "/", "MS1", false);
        ASSERT_TRUE(viewer.ok()) << viewer.error().message.toStdString();
        EXPECT_EQ(viewer.value().recordsWritten, 0);
        ++openings;
        for (int refresh = 0; refresh < 10; ++refresh) {
            for (int node = 2; node < 128; node += 4) {
                auto got = viewer.value().file->read(node);
                ASSERT_TRUE(got.ok());
                ASSERT_TRUE(whole(node, got.value().record));
            }
        }
    }
    ASSERT_TRUE(QFile::exists(dir.filePath("done"))) << "the recorder did not finish in time";
    mat.stop();
    EXPECT_GT(openings, 0);

    // Every fight holds its last result, byte for byte.
    auto file = common::DrawFile::open(dir.filePath("MS1.TIV"), common::DrawFile::Mode::ReadOnly);
    ASSERT_TRUE(file.ok());
    for (int fight = 0; fight < kFights; ++fight) {
        const int last = lastOf(results, fight);
        const int node = 4 * fight + 2;
        Fields expected = person(slotName(2 * fight + 1).toLatin1().constData());
        expected.links = {node + 1, 0, 0, 0, 0, 0, 0, 17};
        expected.score1 = resultNumber(last).score1.toLatin1();
        expected.score2 = "0000 ";
        expected.texte = resultNumber(last).texte.toLatin1();
        EXPECT_TRUE(test_files::sameBytes(bracket_files::handRecord(expected),
                                          bracket_files::recordOf(test_files::read(dir.filePath("MS1.TIV")), node)))
            << node;
    }
}

TEST(BracketTwoProcessTest, TwoTablesRecordingDifferentFightsLoseNothing)
{
    QTemporaryDir dir;
    test_files::write(dir.filePath("MS1.TIV"), fullSheet());
    // The child records the even results, this process the odd ones: each
    // fight gets results of one process only (32 fights, step 2).
    const int each = 2000;
    Recorder other(dir.path(), 0, 2, each);
    ASSERT_TRUE(other.ready()) << other.output();
    auto file = common::DrawFile::open(dir.filePath("MS1.TIV"), common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());
    for (int n = 0; n < each; ++n)
        record(*file.value(), 1 + 2 * n);
    QElapsedTimer timer;
    timer.start();
    while (!waitFor(dir.filePath("done"), timer)) {
    }
    other.stop();
    for (int fight = 0; fight < kFights; ++fight) {
        const int node = 4 * fight + 2;
        const int expectedNumber = lastOf(2 * each, fight);
        auto got = file.value()->read(node);
        ASSERT_TRUE(got.ok());
        EXPECT_EQ(got.value().record.Texte, resultNumber(expectedNumber).texte) << node;
        EXPECT_TRUE(whole(node, got.value().record));
    }
}

class MatPc : public test_support::ChildTestProcess {
public:
    explicit MatPc(const QString& folder)
        : ChildTestProcess(QStringLiteral("BracketChild.DISABLED_RecordOnRequest"), {{kFolderVariable, folder}})
    {
    }
};

// The viewer PC runs the bracket window with the refresh ticked, the class
// opened as the chooser opens it (no view chosen afterwards); the mat's PC
// records the four first fights shown at the top of the sheet, one at a
// time, and the viewer shows each winner on the label of its fight.
TEST(BracketTwoProcessTest, TheViewerShowsEachResultTheMatRecords)
{
    tableau_test::TableauFolders folders;
    folders.writeIni("[PARAM]\r\nsystematique=0\r\nRafraichir=Yes\r\n");
    test_files::write(folders.competition() + "/MS1.TIV", fullSheet());
    tableau::TableauState state = folders.state();
    tableau_test::OtherParts parts;
    tableau::MainWindow feuille(state);
    auto owned = std::make_unique<tableau::BracketWindow>(state, feuille);
    tableau::BracketWindow& viewer = *owned;
    feuille.services().bracket = std::move(owned);
    parts.installIn(feuille);
    feuille.Form_Initialize();
    feuille.show();
    state.classe.gSystemeTableau = true;
    state.classe.gDossierCategorie = folders.competition() + "/";
    state.classe.gCodeCategorie = "MS1";
    state.classe.gPoidsCategorie = "-60";
    ASSERT_TRUE(viewer.Ouvre_Tableau());

    MatPc mat(folders.competition());
    ASSERT_TRUE(mat.ready()) << mat.output();
    // Far beyond the goal, so that a loaded machine does not fail the test:
    // what it checks is that the viewer follows at all.
    constexpr qint64 kLatestMs = 10000;
    for (int fight = 0; fight < 4; ++fight) {
        // The winner node 4 fight + 2, label 4 fight + 1 at the top of sheet 1.
        const QLabel* shown = feuille.Etiquette1(4 * fight + 1);
        ASSERT_TRUE(shown->text().trimmed().isEmpty());
        mat.send(QByteArray("RECORD ") + QByteArray::number(fight));
        const QByteArray answer = mat.waitForLine("RECORDED");
        ASSERT_FALSE(answer.isEmpty()) << mat.output();
        const qint64 written = answer.split(' ').value(2).toLongLong();
        const QString winner = slotName(2 * fight + 1);
        while (shown->text().trimmed() != winner && QDateTime::currentMSecsSinceEpoch() - written < kLatestMs)
            QTest::qWait(5);
        const qint64 delay = QDateTime::currentMSecsSinceEpoch() - written;
        std::printf("fight %d: shown by the viewer %lld ms after the mat recorded it\n", fight,
                    static_cast<long long>(delay));
        EXPECT_EQ(shown->text().trimmed(), winner) << "fight " << fight;
    }
    mat.stop();
}

}  // namespace
