// STAT.mdb written by the board's own code paths and read by the technique
// entry, on files the tests write themselves.
#include "tableau/statistics/statistics_database.h"

#include "platform/platform_texts.h"
#include "tableau/scoreboard/scoreboard_keys.h"
#include "tableau/statistics/technique_entry.h"
#include "tests/tableau/scoreboard/scoreboard_draws.h"
#include "tests/tableau/statistics/stat_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tests/support/test_files.h"

using namespace tableau;
using scoreboard_test::Board;
using scoreboard_test::BracketBoard;
using scoreboard_test::roundTwoFile;

namespace {

// The rows of DONNEES in the order written, every column as text ("" for NULL).
QList<QStringList> donnees(const QString& path)
{
    // Opens the file on a handle of its own, apart from any StatisticsDatabase the test holds, so
    // the rows are read as another reader of the file would find them.
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    EXPECT_TRUE(db.ok());
    QList<QStringList> rows;
    // A file that does not open leaves the failed expectation above and an empty list, so the
    // caller's size check fails rather than the loop running on a bad handle.
    if (!db)
        return rows;
    {
        // ORDER BY rowid keeps the order the rows were written in, so rows[0] is the first one;
        // the column positions the tests use follow this list: 6 time, 7 nmouvement, 8 point, 12
        // tour, 13 TAPiS, 14 GAUCHE.
        auto q = db.value().query(QStringLiteral(
            "SELECT Nom, categ, poids, npds, deleguation, date, time, nmouvement, point, res, blanc, vainqueur, "
            "tour, TAPiS, GAUCHE FROM DONNEES ORDER BY rowid"));
        EXPECT_TRUE(q.ok());
        while (q.value().next()) {
            QStringList row;
            // The count of 15 must match the columns selected above; a NULL value becomes an empty
            // string through toString, so an expected "" stands for either NULL or empty text.
            for (int i = 0; i < 15; ++i)
                row.append(q.value().value(i).toString());
            rows.append(row);
        }
    }
    return rows;
}

// A statistics folder with its STAT.mdb.
struct StatFolder {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("STAT.mdb")); }
    // The fixture is written when the folder is built, so each test using StatFolder starts with
    // CLASSE and MOUVEMENTS filled and DONNEES empty.
    StatFolder() { stat_fixture::write(path()); }
};

// The path gets a backslash only when the folder lacks one, so "D:\\JUDO\\" and "D:\\JUDO" give
// the same path; the call also resets gTourMemo to 100 and gBlancMemo to true, checked here from
// 12 and false.
TEST(StatisticsDatabase, CheminStat)
{
    const struct {
        QString folder, path;
    } cases[] = {
        {QStringLiteral("D:\\JUDO"), QStringLiteral("D:\\JUDO\\STAT.mdb")},
        {QStringLiteral("D:\\JUDO\\"), QStringLiteral("D:\\JUDO\\STAT.mdb")},
        {QStringLiteral("\\\\SERVEUR\\STAT"), QStringLiteral("\\\\SERVEUR\\STAT\\STAT.mdb")},
    };
    for (const auto& c : cases) {
        // A fresh state for each case, so each case shows the reset anew.
        TableauState state;
        state.scoreboard.gTourMemo = 12;
        state.scoreboard.gBlancMemo = false;
        state.settings.gDossierStat = c.folder;
        EXPECT_EQ(Chemin_Stat(state), c.path);
        EXPECT_EQ(state.scoreboard.gTourMemo, 100);
        EXPECT_TRUE(state.scoreboard.gBlancMemo);
    }
}

TEST(StatisticsDatabase, OpeningClearsTheSettingsWhenTheFileCannotBeUsed)
{
    QTemporaryDir empty, noDonnees, odd, encoding;
    // Passing false skips every statement that names DONNEES, leaving a file with the other two
    // tables only.
    stat_fixture::write(noDonnees.filePath(QStringLiteral("STAT.mdb")), false);
    // A lower-case file name, reached through a folder given with a trailing slash, still opens,
    // as the fourth case expects.
    stat_fixture::write(odd.filePath(QStringLiteral("stat.MDB")));
    stat_fixture::write(encoding.filePath(QStringLiteral("STAT.mdb")));
    {
        // The header's text encoding (4 bytes big-endian at offset 56) out of
        // 1..3: SQLite reads the file until another PC changes its schema,
        // then refuses every statement on this PC's connection.
        QFile file(encoding.filePath(QStringLiteral("STAT.mdb")));
        // The file is patched in place after it has been written, so everything but the four
        // header bytes below stays a valid fixture.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(56));
        ASSERT_EQ(file.write(QByteArray("\x00\x00\x3d\x08", 4)), 4);
    }
    // Each failing case clears gStatistique; gStatTechnique is cleared only in the case with no
    // folder set, while a missing, incomplete or unreadable file leaves it on.
    const struct {
        const char* what;
        QString folder;
        bool open, statistique, technique;
    } cases[] = {
        {"no folder set", QString(), false, false, false},
        {"no file", empty.path(), false, false, true},
        {"no DONNEES", noDonnees.path(), false, false, true},
        {"name in other case", odd.path() + QLatin1Char('/'), true, true, true},
        {"text encoding out of range", encoding.path(), false, false, true},
    };
    for (const auto& c : cases) {
        TableauState state;
        state.settings.gStatistique = true;
        state.settings.gStatTechnique = true;
        state.settings.gDossierStat = c.folder;
        // Both flags start true in each case, so a false afterwards can only come from
        // Ouvre_Base_Stat.
        StatisticsDatabase db(state);
        db.Ouvre_Base_Stat();
        EXPECT_EQ(db.isOpen(), c.open) << c.what;
        EXPECT_EQ(state.settings.gStatistique, c.statistique) << c.what;
        EXPECT_EQ(state.settings.gStatTechnique, c.technique) << c.what;
    }
}

TEST(StatisticsDatabase, BoardRowsFieldByField)
{
    StatFolder folder;
    Board t;
    t.state.settings.gStatistique = true;
    t.state.settings.gDossierStat = folder.dir.path();
    StatisticsDatabase db(t.state);
    db.Ouvre_Base_Stat();
    ASSERT_TRUE(db.isOpen());
    // The board writes through this real database, so its rows land in the folder's STAT.mdb and
    // can be read back with donnees().
    t.realStatistics = &db;
    // The caption is given with its unit; the first two rows store it as given, while the third
    // stores "-100".
    t.state.classe.gPoidsCategorie = QStringLiteral("-100 kg");
    Scoreboard& b = t.open();
    b.Label8_MouseDown(0, MouseButton::Left);  // the coloured competitor's blank penalty
    b.Label4_MouseDown(4, MouseButton::Right);
    QCoreApplication::sendPostedEvents(&b);  // its row goes once the board has repainted
    // The expected date comes from the test clock in ISO form, not from the machine's own date.
    const QString date = t.clock.now().date().toString(Qt::ISODate);
    const QList<QStringList> rows = donnees(folder.path());
    // Three rows: DURAND's Shido with blanc 0 and nmouvement 0, then PETIT's Koka with nmouvement
    // 112 and blanc 1, then a row with nmouvement 101 and Ippon, of which only three fields are
    // checked.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], (QStringList{"DURAND LUC", "MS", "-100 kg", "3", "NOR", date, "0:00:00", "0", "Shido",
                                    "00001", "0", "0", "0", "2", ""}));
    EXPECT_EQ(rows[1], (QStringList{"PETIT MARC", "MS", "-100 kg", "3", "SUD", date, "0:00:00", "112", "Koka",
                                    "0001 ", "1", "0", "0", "2", ""}));
    EXPECT_EQ(rows[2][2], QStringLiteral("-100"));
    EXPECT_EQ(rows[2][7], QStringLiteral("101"));
    EXPECT_EQ(rows[2][8], QStringLiteral("Ippon"));
}

TEST(StatisticsDatabase, ValidationRowsAndARecordingMadeAgain)
{
    StatFolder folder;
    // A bracket board on the round-two draw file, with the statistics flag left as the board sets
    // it.
    BracketBoard t(roundTwoFile());
    t.state.settings.gDossierStat = folder.dir.path();
    StatisticsDatabase db(t.state);
    db.Ouvre_Base_Stat();
    t.realStatistics = &db;
    Scoreboard& b = t.openBracket();
    // Space starts the clock and run(75000) moves it on 75000 ms, which the time column shows as
    // "0:01:15"; 'V' with the second modifier set then validates the fight.
    b.Form_KeyPress(kCharSpace);
    t.run(75000);
    b.Form_KeyDown('V', KeyModifiers{false, true, false});
    QList<QStringList> rows = donnees(folder.path());
    ASSERT_EQ(rows.size(), 1) << "nothing filed under the winner's next fight";
    // The winner's name is stored padded to 20 characters, as the draw file holds it.
    EXPECT_EQ(rows[0][0], QStringLiteral("PETIT MARC          "));
    // mid(6, 7) takes columns 6 to 12: time, nmouvement, point, res, blanc, vainqueur and tour,
    // with vainqueur 1 and tour 4 for the winner's row.
    EXPECT_EQ(rows[0].mid(6, 7), (QStringList{"0:01:15", "103", "Vainq", "0000 ", "1", "1", "4"}));
}

TEST(StatisticsDatabase, TheViewSelectsOneCompetitorOfOneFightByTime)
{
    StatFolder folder;
    TableauState state;
    state.settings.gDossierStat = folder.dir.path();
    StatisticsDatabase db(state);
    db.Ouvre_Base_Stat();
    ASSERT_TRUE(db.isOpen());
    // Names padded to 20 characters like the board's; two of them hold quote characters, which the
    // query must take as part of the value.
    const QString annecy = QStringLiteral("D'ANNECY PAUL").leftJustified(20);
    const QString quoted = QStringLiteral("LE \"GRAND\" JO").leftJustified(20);
    const QString tour = QStringLiteral("TOUR").leftJustified(20);
    // Builds a row that differs from the others only in name, seconds, weight, round and class,
    // with "Waza" as its point.
    const auto row = [](QString nom, int seconds, QString poids, int tour, QString categ = QStringLiteral("MS")) {
        StatisticsRow r;
        r.nom = nom;
        r.categ = categ;
        r.poids = poids;
        r.elapsedSeconds = seconds;
        r.point = QStringLiteral("Waza");
        r.tour = tour;
        return r;
    };
    // Of ANNECY's five rows only the 70 s and 5 s ones are in class MS, weight -100 and round 4;
    // the three 30 s rows differ by round 5, weight -90 or class FS.
    for (const StatisticsRow& r :
         {row(annecy, 70, QStringLiteral("-100"), 4), row(annecy, 5, QStringLiteral("-100 kg"), 4),
          row(annecy, 30, QStringLiteral("-100"), 5), row(annecy, 30, QStringLiteral("-90"), 4),
          row(annecy, 30, QStringLiteral("-100"), 4, QStringLiteral("FS")), row(quoted, 12, QStringLiteral("-100"), 4),
          row(tour, 13, QStringLiteral("-100"), 4)}) {
        ASSERT_TRUE(db.appendRow(r).ok());
    }
    const auto times = [&](const QString& nom) {
        QStringList t;
        // The caption "-100 kg " with a trailing space finds rows stored as "-100" and as "-100
        // kg" alike, and the results come back in time order, 5 s before 70 s, though written the
        // other way round.
        const auto rows = db.fightRows(QStringLiteral("MS"), QStringLiteral("-100 kg "), nom, 4);
        EXPECT_TRUE(rows.ok());
        for (const TechniqueViewRow& r : rows.valueOr({}))
            t.append(r.time);
        return t;
    };
    EXPECT_EQ(times(annecy), (QStringList{"0:00:05", "0:01:10"}));
    EXPECT_EQ(times(quoted), (QStringList{"0:00:12"}));
    EXPECT_EQ(times(tour), (QStringList{"0:00:13"}));
    // A name shaped like SQL matches no row, which shows that the name is bound as a value and not
    // pasted into the statement.
    EXPECT_TRUE(times(QStringLiteral("x' OR '1'='1")).isEmpty());
}

// A technique number listed twice in the table shows the fight's row once,
// under the first name listed.
TEST(StatisticsDatabase, ATechniqueNumberListedTwiceShowsTheRowOnce)
{
    StatFolder folder;
    {
        auto raw = platform::Database::open(folder.path(), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(raw.ok());
        // A second technique under number 1, written on a separate handle that closes at the end
        // of the block, before StatisticsDatabase opens the file.
        ASSERT_TRUE(raw.value().exec(QStringLiteral("INSERT INTO MOUVEMENTS VALUES (1, 'Ippon seoi nage', 1)")).ok());
    }
    TableauState state;
    state.settings.gDossierStat = folder.dir.path();
    StatisticsDatabase db(state);
    db.Ouvre_Base_Stat();
    ASSERT_TRUE(db.isOpen());
    StatisticsRow row;
    row.nom = QStringLiteral("PETIT MARC").leftJustified(20);
    row.categ = QStringLiteral("MS");
    row.poids = QStringLiteral("-73");
    row.elapsedSeconds = 40;
    row.point = QStringLiteral("Waza");
    row.tour = 4;
    const auto added = db.appendRow(row);
    ASSERT_TRUE(added.ok());
    {
        auto raw = platform::Database::open(folder.path(), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(raw.ok());
        // The row's technique is set to 1 behind the open StatisticsDatabase, so fightRows must
        // join against both names listed under number 1.
        ASSERT_TRUE(raw.value().exec(QStringLiteral("UPDATE DONNEES SET nmouvement = 1")).ok());
    }
    const auto rows = db.fightRows(row.categ, row.poids, row.nom, 4);
    ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
    ASSERT_EQ(rows.value().size(), 1);
    // One row, the one whose id appendRow returned, named after the first MOUVEMENTS entry for
    // number 1 rather than the one added above.
    EXPECT_EQ(rows.value().front().id, added.value());
    EXPECT_EQ(rows.value().front().mouvement, QStringLiteral("Seoi nage"));
}

// A class opened without a weight caption (a draw file the weight table does
// not name) and a penalty step that leaves no word: their rows store empty
// texts, never NULL, and the technique PC finds them by the empty caption,
// as it finds the rows an earlier version stored with NULL.
TEST(StatisticsDatabase, EmptyTextsAreStoredAndFoundAsEmptyNeverNull)
{
    StatFolder folder;
    TableauState state;
    state.settings.gDossierStat = folder.dir.path();
    StatisticsDatabase db(state);
    db.Ouvre_Base_Stat();
    ASSERT_TRUE(db.isOpen());
    StatisticsRow row;
    row.nom = QStringLiteral("BLANC ANNE").leftJustified(20);
    row.categ = QStringLiteral("FV");
    row.elapsedSeconds = 30;
    row.tour = 2;
    // poids, point, npds and tapis are left as null strings; the typeof check below shows
    // appendRow writes them as empty text.
    ASSERT_TRUE(row.poids.isNull() && row.point.isNull() && row.npds.isNull() && row.tapis.isNull());
    ASSERT_TRUE(db.appendRow(row).ok());
    {
        auto raw = platform::Database::open(folder.path(), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(raw.ok());
        // typeof gives "text" for an empty string and "null" for NULL, so eight "text" answers
        // mean nothing was stored as NULL.
        auto types = raw.value().query(QStringLiteral(
            "SELECT typeof(Nom), typeof(categ), typeof(poids), typeof(npds), typeof(deleguation), typeof(point), "
            "typeof(res), typeof(TAPiS) FROM DONNEES"));
        ASSERT_TRUE(types.ok());
        ASSERT_TRUE(types.value().next());
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(types.value().value(c).toString(), QStringLiteral("text")) << "column " << c;
        // A row stored with a NULL weight, as by an earlier version, at 40 s; the name is bound as
        // a parameter so its padding is kept.
        ASSERT_TRUE(raw.value()
                        .exec(QStringLiteral("INSERT INTO DONNEES (Nom, categ, poids, time, nmouvement, point, tour) "
                                             "VALUES (?, 'FV', NULL, '0:00:40', 0, 'Waza', 2)"),
                              {row.nom})
                        .ok());
    }
    // A null caption and an empty one must each find both rows, the empty-text one at 30 s and the
    // NULL one at 40 s.
    for (const QString& caption : {QString(), QStringLiteral("")}) {
        const auto rows = db.fightRows(row.categ, caption, row.nom, 2);
        ASSERT_TRUE(rows.ok()) << rows.error().message.toStdString();
        QStringList times;
        for (const TechniqueViewRow& r : rows.value())
            times << r.time;
        EXPECT_EQ(times, (QStringList{"0:00:30", "0:00:40"}));
    }
}

// The technique PC indexes the fight view's columns when it opens the file,
// so that its reading each second does not scan the whole day's rows; a file
// it may not change still opens, unindexed.
TEST(StatisticsDatabase, TheTechniqueWindowIndexesTheViewOrReadsWithoutIt)
{
    StatFolder folder;
    TableauState state;
    state.settings.gDossierStat = folder.dir.path();
    // Counts the indexes on DONNEES through a separate handle; -1 when the query fails, so a
    // failure cannot pass for 0 or 1.
    const auto indexes = [&] {
        auto db = platform::Database::open(folder.path(), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        auto q = db.value().query(
            QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'DONNEES'"));
        EXPECT_TRUE(q.ok() && q.value().next());
        return q.ok() ? q.value().value(0).toInt() : -1;
    };
    ASSERT_EQ(indexes(), 0);
    // With the file and its folder read-only for their owner, openForTechniques cannot add its
    // index, yet must still open the file and read it.
    QFile::setPermissions(folder.path(), QFile::ReadOwner);
    QFile::setPermissions(folder.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        auto readOnly = StatisticsDatabase::openForTechniques(state);
        if (QFileInfo(folder.path()).isWritable()) {
            // Running as root: the permissions do not hold; the indexed case follows.
        } else {
            ASSERT_TRUE(readOnly.ok()) << readOnly.error().message.toStdString();
            EXPECT_TRUE(readOnly.value().fightRows(QStringLiteral("MS"), QStringLiteral("-73"), QStringLiteral("X"), 1).ok());
        }
    }
    // Write access is given back to the folder and the file, so the next opening can create the
    // index.
    QFile::setPermissions(folder.dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner);
    auto first = StatisticsDatabase::openForTechniques(state);
    ASSERT_TRUE(first.ok());
    // The first opening adds exactly one index, and a second opening leaves the count at 1 rather
    // than adding another.
    EXPECT_EQ(indexes(), 1);
    auto again = StatisticsDatabase::openForTechniques(state);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(indexes(), 1);
}

// The technique entry on the round-2 fight (DURAND record 2, PETIT record 6,
// node 4) with rows written by the scoreboard PC.
struct Entry {
    // Members are built in declaration order, so the board and its state exist before writer and
    // entry are built from board.state.
    StatFolder folder;
    BracketBoard board{roundTwoFile()};
    StatisticsDatabase writer{board.state};
    TechniqueEntry entry{board.state};
    const QString durand = QStringLiteral("DURAND LUC").leftJustified(20);

    // The folder and the flags are set before Ouvre_Base_Stat, so the writer opens the STAT.mdb of
    // this test's folder.
    Entry()
    {
        TableauState& s = board.state;
        s.settings.gDossierStat = folder.dir.path();
        s.settings.gStatTechnique = true;
        s.settings.gRafraichir = true;
        s.bracket.gRafraichirFeuille = true;
        s.fight.gRec1 = 2;
        s.fight.gRec2 = 6;
        s.fight.gRecCombat = 4;
        writer.Ouvre_Base_Stat();
    }
    // Each row is filed in class MS, weight -73, round 4, which is how the fight's rows are looked
    // up.
    void add(const QString& nom, int seconds, int nmouvement)
    {
        StatisticsRow r;
        r.nom = nom;
        r.categ = QStringLiteral("MS");
        r.poids = QStringLiteral("-73");
        r.elapsedSeconds = seconds;
        r.nmouvement = nmouvement;
        r.tour = 4;
        ASSERT_TRUE(writer.appendRow(r).ok());
    }
};

TEST(TechniqueEntry, OpeningRefreshAndClosing)
{
    Entry e;
    e.add(e.durand, 10, 0);
    // Opening reads both names from the draw file, padded to 20, takes record 4 as the winner's
    // and clears gRafraichirFeuille, as the checks below show.
    e.entry.open(e.board.drawFile);
    ASSERT_TRUE(e.entry.isOpen());
    EXPECT_EQ(e.board.state.fight.gNom1, e.durand);
    EXPECT_EQ(e.board.state.fight.gNom2, QStringLiteral("PETIT MARC").leftJustified(20));
    EXPECT_EQ(e.board.state.fight.gRecVainqueur, 4);
    EXPECT_FALSE(e.board.state.bracket.gRafraichirFeuille);
    // The classes come in CLASSE order; rows(0) belongs to DURAND, and PETIT, with no rows, has no
    // current row.
    EXPECT_EQ(e.entry.classes(), (QStringList{"Te waza", "Ashi waza", "Osaekomi waza"}));
    EXPECT_EQ(e.entry.rows(0).size(), 1);
    EXPECT_TRUE(e.entry.rows(1).isEmpty());
    EXPECT_FALSE(e.entry.current(1).has_value());

    e.add(e.durand, 20, 0);
    // While frozen, refresh still returns true but keeps the rows shown; once unfrozen the second
    // row appears and becomes current at index 1, the newest.
    e.entry.setFrozen(true);
    EXPECT_TRUE(e.entry.refresh());
    EXPECT_EQ(e.entry.rows(0).size(), 1);
    e.entry.setFrozen(false);
    EXPECT_TRUE(e.entry.refresh());
    EXPECT_EQ(e.entry.rows(0).size(), 2);
    EXPECT_EQ(e.entry.current(0), 1);

    // Closing sets both refresh flags, gRafraichirFeuille and gRafraichirRep.
    e.entry.close();
    EXPECT_TRUE(e.board.state.bracket.gRafraichirFeuille);
    EXPECT_TRUE(e.board.state.bracket.gRafraichirRep);
}

TEST(TechniqueEntry, AssigningTechniquesAndSides)
{
    Entry e;
    e.add(e.durand, 10, 0);
    e.add(e.durand, 20, 112);
    e.entry.open(e.board.drawFile);
    // chooseClass counts from 0 in the classes list: 2 is Osaekomi waza with Kesa gatame alone,
    // and 1 is Ashi waza with its three entries, O soto gari twice.
    e.entry.chooseClass(2);
    ASSERT_EQ(e.entry.techniques(), (QList<Technique>{{20, QStringLiteral("Kesa gatame")}}));
    e.entry.chooseClass(1);
    ASSERT_EQ(e.entry.techniques().size(), 3);

    // The current row is the first until the first refresh; nmouvement 0: no question.
    e.entry.setGauche(0, true);
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("O soto gari")), TechniqueEntry::Assignment::Written);
    // The second competitor has no row.
    EXPECT_EQ(e.entry.assign(1, QStringLiteral("Uchi mata")), TechniqueEntry::Assignment::Nothing);
    // No technique of that name in the class.
    e.entry.choose(0, 1);
    // After this refresh the chosen row is the second one, and freezing keeps the view still while
    // the first row is chosen again below.
    ASSERT_TRUE(e.entry.refresh());
    e.entry.setFrozen(true);
    e.entry.choose(0, 0);
    // A row holding a technique asks first; No writes nothing.
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("Uchi mata")), TechniqueEntry::Assignment::AskReplace);
    e.entry.setGauche(0, false);
    // The third argument answers yes to the replace question, so Uchi mata is written with GAUCHE
    // now off.
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("Uchi mata"), true), TechniqueEntry::Assignment::Written);
    e.entry.choose(0, 1);
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("Seoi nage"), true), TechniqueEntry::Assignment::Nothing);

    // Row 0 ends with Uchi mata (11) and GAUCHE 0; row 1 keeps 112 and a NULL GAUCHE, read back as
    // an empty string, so it was left untouched.
    const QList<QStringList> rows = donnees(e.folder.path());
    EXPECT_EQ(rows[0][7], QStringLiteral("11"));
    EXPECT_EQ(rows[0][14], QStringLiteral("0"));
    EXPECT_EQ(rows[1][7], QStringLiteral("112"));
    EXPECT_EQ(rows[1][14], QString());
    e.entry.setFrozen(false);
    ASSERT_TRUE(e.entry.refresh());
    EXPECT_EQ(e.entry.rows(0)[0].mouvement, QStringLiteral("Uchi mata"));

    // With "G" the first O soto gari of the class (number 10) and GAUCHE 1.
    e.entry.choose(0, 1);
    // Row 1 holds 112, so replacing needs the yes; of the two O soto gari entries the lower
    // number, 10, is stored, with TAPiS empty and GAUCHE 1.
    e.entry.setGauche(0, true);
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("O soto gari"), true), TechniqueEntry::Assignment::Written);
    EXPECT_EQ(donnees(e.folder.path())[1].mid(13), (QStringList{"", "1"}));
    EXPECT_EQ(donnees(e.folder.path())[1][7], QStringLiteral("10"));
}

TEST(TechniqueEntry, TheRowChosenStaysThroughTheRefreshesAndTakesTheTechniques)
{
    Entry e;
    const QString petit = QStringLiteral("PETIT MARC").leftJustified(20);
    e.add(e.durand, 10, 0);
    e.add(petit, 15, 0);
    e.add(petit, 25, 0);
    e.entry.open(e.board.drawFile);
    e.entry.chooseClass(1);
    ASSERT_TRUE(e.entry.refresh());
    // Nothing chosen: each competitor's newest row, both shown selected; the
    // keys' competitor takes the technique.
    EXPECT_FALSE(e.entry.chosen().has_value());
    // With no row chosen, PETIT's current row is his newest, index 1 of his two.
    EXPECT_EQ(e.entry.current(1), 1);
    EXPECT_TRUE(e.entry.selectionShown(0) && e.entry.selectionShown(1));
    EXPECT_EQ(e.entry.target(0), 0);
    EXPECT_EQ(e.entry.target(1), 1);

    // The second competitor's older row chosen: it alone is selected, it
    // stays current while his newer rows come in, and a technique given
    // without Shift goes onto it.
    e.entry.choose(1, 0);
    EXPECT_EQ(e.entry.chosen(), 1);
    EXPECT_FALSE(e.entry.selectionShown(0));
    EXPECT_TRUE(e.entry.selectionShown(1));
    e.add(petit, 30, 0);
    ASSERT_TRUE(e.entry.refresh());
    ASSERT_EQ(e.entry.rows(1).size(), 3);
    // The chosen row stays current at index 0 although PETIT's newest row is now index 2.
    EXPECT_EQ(e.entry.current(1), 0);
    EXPECT_EQ(e.entry.current(0), 0);
    // The technique goes to the chosen row, PETIT's 15 s row (file row 1), not to DURAND's row 0
    // nor to PETIT's newest row 3.
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("Uchi mata")), TechniqueEntry::Assignment::Written);
    QList<QStringList> rows = donnees(e.folder.path());
    EXPECT_EQ(rows[0][7], QStringLiteral("0")) << "nothing on the first competitor's row";
    EXPECT_EQ(rows[1][7], QStringLiteral("11"));
    EXPECT_EQ(rows[3][7], QStringLiteral("0"));

    // The first competitor's row chosen ends the other choice; once that row
    // is gone from the file the choice ends and nothing is written.
    e.entry.choose(0, 0);
    EXPECT_EQ(e.entry.chosen(), 0);
    EXPECT_FALSE(e.entry.selectionShown(1));
    // The row is removed through the writer by the id the entry shows, as another PC would remove
    // it.
    ASSERT_TRUE(e.writer.removeRow(e.entry.rows(0)[0].id).ok());
    ASSERT_TRUE(e.entry.refresh());
    EXPECT_FALSE(e.entry.chosen().has_value());
    // With the choice ended, PETIT's current row goes back to his newest, index 2 of three, and
    // DURAND, now without rows, takes nothing.
    EXPECT_EQ(e.entry.current(1), 2) << "back to the newest row";
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("Uchi mata")), TechniqueEntry::Assignment::Nothing);
}

TEST(TechniqueEntry, AFileThatCannotBeOpenedTurnsTechniqueEntryOff)
{
    Entry e;
    // Points at a subfolder that does not exist, so the opening below fails.
    e.board.state.settings.gDossierStat = QDir(e.folder.dir.path()).filePath(QStringLiteral("missing"));
    e.entry.open(e.board.drawFile);
    EXPECT_FALSE(e.entry.isOpen());
    EXPECT_FALSE(e.board.state.settings.gStatTechnique);
    // The names still come from the draw file though the database did not open, while refresh
    // returns false and assign writes nothing.
    EXPECT_EQ(e.entry.name(0), e.durand);
    EXPECT_FALSE(e.entry.refresh());
    EXPECT_EQ(e.entry.assign(0, QStringLiteral("Seoi nage")), TechniqueEntry::Assignment::Nothing);
}

TEST(StatisticsDatabase, AFileThatWouldChangeTheScoresIsNotUsed)
{
    struct Case {
        const char* what;
        const char* fixture;  // a reproducer kept in fixtures/; none: made here
        const char* named;
    };
    const Case cases[] = {
        {"res declared in a misspelt type", "stat_res_declared_misspelt.mdb", "res"},
        {"res declared numeric", nullptr, "res"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("STAT.mdb"));
        if (c.fixture) {
            // The copy is given owner write access, so a refusal below comes from the file's
            // schema and not from its permissions.
            ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/tableau/statistics/fixtures/") + QLatin1String(c.fixture), path));
            ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner));
        } else {
            auto db = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
            ASSERT_TRUE(db.ok());
            for (const char* sql : stat_fixture::kSchema) {
                QString statement = QString::fromUtf8(sql);
                // A res column declared NUMERIC has numeric affinity, under which SQLite may store
                // a text like "00001" as a number and lose its leading zeros.
                statement.replace(QStringLiteral("res TEXT"), QStringLiteral("res NUMERIC"));
                ASSERT_TRUE(db.value().exec(statement).ok());
            }
        }
        // The file's bytes are kept so the check at the end can show that neither opening changed
        // it.
        const QByteArray before = test_files::read(path);
        TableauState state;
        state.settings.gStatistique = true;
        state.settings.gDossierStat = dir.path();

        // Both ways in are tried on the same file: the technique opening must fail with a message,
        // and the board opening must stay closed.
        auto technique = StatisticsDatabase::openForTechniques(state);
        StatisticsDatabase board(state);
        board.Ouvre_Base_Stat();

        ASSERT_FALSE(technique.ok());
        EXPECT_TRUE(technique.error().message.contains(path)) << technique.error().message.toStdString();
        // Named up to its declared type, in the language loaded.
        const QString named = platform::wording(platform::texts::kDatabaseColumnType)
                                  .arg(path, QStringLiteral("DONNEES"), QLatin1String(c.named));
        // Only the part of the wording before its "%4" place holder is compared, since the
        // declared type that fills it is not spelt out here.
        EXPECT_TRUE(technique.error().message.startsWith(named.left(named.indexOf(QLatin1String("%4")))))
            << technique.error().message.toStdString();
        EXPECT_FALSE(board.isOpen());
        // The board opening also turns statistics off, and the file stays byte for byte as it was.
        EXPECT_FALSE(state.settings.gStatistique);
        EXPECT_EQ(test_files::read(path), before);
    }
}

}  // namespace
