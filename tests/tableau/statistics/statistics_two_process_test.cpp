// Two Tableau processes on one STAT.mdb, as the scoreboard PC and the
// technique-entry PC of a mat: one appends 10,000 rows while the other
// re-reads its fight every 100 ms and attaches techniques. No row and no
// technique is lost, no busy error comes back, the file stays whole.
//
// The appender pauses a millisecond between rows: in a loop without any
// pause SQLite's lock polling lets the other PC wait past the busy timeout
// (it never finds the file free between two commits). Even so a tick of the
// technique PC may now and then find the file busy past the timeout: it is
// skipped silently and must stay rare; the board's appends never fail.

#include "tableau/frame/windows/click_label.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tableau/statistics/statistics_database.h"
#include "tests/support/child_test_process.h"
#include "tests/support/test_files.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/statistics/stat_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <random>

namespace {

constexpr char kFolderVariableStatisticsTwoProcessTest[] = "JUDO_STAT_FOLDER";
constexpr int kRows = 10000;
const QString kNom = QStringLiteral("DURAND LUC").leftJustified(20);

tableau::StatisticsRow rowNumber(int i)
{
    tableau::StatisticsRow r;
    r.nom = i % 2 == 0 ? kNom : QStringLiteral("PETIT MARC").leftJustified(20);
    r.categ = QStringLiteral("MS");
    r.poids = QStringLiteral("-73");
    r.elapsedSeconds = i;
    r.point = QStringLiteral("Waza");
    r.res = QStringLiteral("%1").arg(i % 100000, 5, 10, QLatin1Char('0'));
    r.tour = 4;
    return r;
}

// The child, the scoreboard PC: appends the rows, then marks the end.
TEST(StatisticsChild, DISABLED_AppendRows)
{
    const QString folder = qEnvironmentVariable(kFolderVariableStatisticsTwoProcessTest);
    tableau::TableauState state;
    state.settings.gDossierStat = folder;
    state.settings.gStatistique = true;
    tableau::StatisticsDatabase db(state);
    db.Ouvre_Base_Stat();
    ASSERT_TRUE(db.isOpen());
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    int failures = 0;
    for (int i = 0; i < kRows; ++i) {
        if (const auto added = db.appendRow(rowNumber(i)); !added) {
            ++failures;
            std::printf("append %d failed: %s\n", i, qPrintable(added.error().message));
        }
        // A board writes at the pace of clicks; a thousand rows a second
        // is far beyond any mat and still leaves the other PC its turn.
        QThread::msleep(1);
    }
    test_files::write(folder + "/done", QByteArray::number(failures));
    test_support::announceAndWaitForStdinToClose();
}

TEST(StatisticsTwoProcessTest, TechniquesAttachedWhileTheBoardAppendsTenThousandRows)
{
    // In memory where the system has such a folder: the figure is the
    // locking between the two PCs, not the disk's flushes.
    QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/stat-XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/stat-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    stat_fixture::write(dir.filePath("STAT.mdb"));
    test_support::ChildTestProcess board(QStringLiteral("StatisticsChild.DISABLED_AppendRows"),
                                         {{kFolderVariableStatisticsTwoProcessTest, dir.path()}});
    ASSERT_TRUE(board.ready()) << board.output();

    tableau::TableauState state;
    state.settings.gDossierStat = dir.path();
    auto entry = tableau::StatisticsDatabase::openForTechniques(state);
    ASSERT_TRUE(entry.ok()) << entry.error().message.toStdString();
    QSet<qint64> assigned;
    int refreshes = 0;
    int busyTicks = 0;
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(dir.filePath("done")) && timer.elapsed() < 300000) {
        // A tick that finds the file busy past the timeout shows nothing new
        // and tells nobody, as the window's tick does; the next one reads.
        auto rows = entry.value().fightRows(QStringLiteral("MS"), QStringLiteral("-73"), kNom, 4);
        if (!rows) {
            ++busyTicks;
            continue;
        }
        ++refreshes;
        if (!rows.value().isEmpty() && rows.value().last().nmouvement == 0) {
            const qint64 id = rows.value().last().id;
            if (entry.value().setTechnique(id, 11, assigned.size() % 2 == 0))
                assigned.insert(id);
            else
                ++busyTicks;
        }
        QThread::msleep(100);
    }
    ASSERT_TRUE(QFile::exists(dir.filePath("done"))) << "the board did not finish in time";
    EXPECT_EQ(test_files::read(dir.filePath("done")), QByteArray("0"));
    board.stop();
    EXPECT_GT(refreshes, 10 * busyTicks) << busyTicks << " busy ticks";
    EXPECT_FALSE(assigned.isEmpty());

    auto db = platform::Database::open(dir.filePath("STAT.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    auto check = db.value().query(QStringLiteral("PRAGMA integrity_check"));
    ASSERT_TRUE(check.ok() && check.value().next());
    EXPECT_EQ(check.value().value(0).toString(), QStringLiteral("ok"));
    auto rows = db.value().query(QStringLiteral("SELECT rowid, res, nmouvement FROM DONNEES ORDER BY rowid"));
    ASSERT_TRUE(rows.ok());
    int n = 0;
    int techniques = 0;
    while (rows.value().next()) {
        EXPECT_EQ(rows.value().value(1).toString(), rowNumber(n).res) << n;
        const bool isAssigned = assigned.contains(rows.value().value(0).toLongLong());
        EXPECT_EQ(rows.value().value(2).toInt(), isAssigned ? 11 : 0) << n;
        techniques += isAssigned ? 1 : 0;
        ++n;
    }
    EXPECT_EQ(n, kRows);
    EXPECT_EQ(techniques, assigned.size());
}

}  // namespace

namespace {

constexpr char kKillFolderVariable[] = "JUDO_STAT_KILL_FOLDER";

// The keys the board is typed, in turn: a score, a penalty step (two rows),
// the score taken back, the penalty taken back.
struct BoardKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const BoardKey kKeys[] = {
    {Qt::Key_W, Qt::ShiftModifier},
    {Qt::Key_P, Qt::ControlModifier},
    {Qt::Key_W, Qt::ShiftModifier | Qt::AltModifier},
    {Qt::Key_P, Qt::ControlModifier | Qt::AltModifier},
};

// A pool bout's board on its window, in the scoring view, writing its rows
// through `statistics`.
struct TypedBoard {
    scoreboard_test::Board t;
    std::unique_ptr<tableau::ScoreboardWindow> window;

    explicit TypedBoard(tableau::StatisticsWriter* statistics)
    {
        t.state.settings.gStatistique = true;
        t.realStatistics = statistics;
        window = std::make_unique<tableau::ScoreboardWindow>(t.open(), QSize(807, 597));
        window->show();
        QTest::keyClick(window.get(), Qt::Key_X);
    }

    void type(int n) { QTest::keyClick(window.get(), kKeys[n % 4].key, kKeys[n % 4].modifiers); }
};

// The columns a row is checked on, as one text.
QString rowText(const QString& nom, const QString& point, const QString& res, int nmouvement, bool blanc)
{
    return QStringLiteral("%1|%2|%3|%4|%5").arg(nom, point, res).arg(nmouvement).arg(blanc);
}

}  // namespace

// The child, the scoreboard PC: types the keys on its board, says which key
// it typed once the cell has changed, and lets the event loop repaint and
// write that key's rows, until it is killed (or two minutes pass).
TEST(StatisticsChild, DISABLED_TypeKeysUntilKilled)
{
    tableau::TableauState settings;
    settings.settings.gDossierStat = qEnvironmentVariable(kKillFolderVariable);
    settings.settings.gStatistique = true;
    tableau::StatisticsDatabase db(settings);
    db.Ouvre_Base_Stat();
    ASSERT_TRUE(db.isOpen());
    TypedBoard board(&db);
    QCoreApplication::processEvents();
    std::printf("\n%s\n", test_support::kChildReady);
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    for (int n = 0; timer.elapsed() < 120000; ++n) {
        board.type(n);
        std::printf("KEY %d\n", n);
        std::fflush(stdout);
        QCoreApplication::processEvents();
    }
}

TEST(StatisticsTwoProcessTest, ABoardKilledAtAnyInstantLosesAtMostTheLastKeysRowsAndTearsNone)
{
    // The rows the keys give, key by key, from the same board in this process.
    scoreboard_test::RecordingStatistics recorded;
    QList<QStringList> expected;
    {
        TypedBoard board(&recorded);
        for (int n = 0; n < 400; ++n) {
            const qsizetype before = recorded.rows.size();
            board.type(n);
            board.t.board->writeStatistics();
            QStringList rows;
            for (qsizetype i = before; i < recorded.rows.size(); ++i) {
                const tableau::StatisticsRow& r = recorded.rows[i].second;
                rows << rowText(r.nom, r.point, r.res, r.nmouvement, r.blanc);
            }
            expected << rows;
        }
    }

    std::mt19937 random(20240316);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        // On the disk, with its flushes: the kill lands inside a commit most
        // of the time, since the commits are most of the board's work.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        stat_fixture::write(dir.filePath("STAT.mdb"));
        test_support::ChildTestProcess board(QStringLiteral("StatisticsChild.DISABLED_TypeKeysUntilKilled"),
                                             {{kKillFolderVariable, dir.path()}});
        ASSERT_TRUE(board.ready()) << board.output();
        const int waitFor = std::uniform_int_distribution<int>(2, 300)(random);
        ASSERT_FALSE(board.waitForLine("KEY " + QByteArray::number(waitFor)).isEmpty()) << board.output();
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 5000)(random));
        int lastTyped = waitFor;
        for (const QByteArray& line : board.kill().split('\n')) {
            if (line.startsWith("KEY "))
                lastTyped = std::max(lastTyped, line.mid(4).trimmed().toInt());
        }
        ASSERT_LT(lastTyped, expected.size());

        auto db = platform::Database::open(dir.filePath("STAT.mdb"), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        auto check = db.value().query(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(check.ok() && check.value().next());
        EXPECT_EQ(check.value().value(0).toString(), QStringLiteral("ok"));
        check.value().finish();
        auto rows = db.value().query(
            QStringLiteral("SELECT Nom, point, res, nmouvement, blanc FROM DONNEES ORDER BY rowid"));
        ASSERT_TRUE(rows.ok());
        QStringList stored;
        while (rows.value().next()) {
            const QSqlQuery& r = rows.value();
            stored << rowText(r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toInt(),
                              r.value(4).toInt() != 0);
        }
        // Every key typed before the last one has all its rows; the last one
        // all of them or none.
        QStringList upToLast;
        for (int n = 0; n < lastTyped; ++n)
            upToLast << expected[n];
        const QStringList withLast = upToLast + expected[lastTyped];
        EXPECT_TRUE(stored == upToLast || stored == withLast)
            << "last key typed " << lastTyped << ", " << stored.size() << " rows stored of "
            << upToLast.size() << " or " << withLast.size();
    }
}
