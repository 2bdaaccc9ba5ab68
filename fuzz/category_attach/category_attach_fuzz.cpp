// The category file as Tableau's pool ranking reaches it: copied into a
// temporary table of the pool database (Attache_DBF), marked by the ranking's
// statements, and the changes written back into the file. Byte 0 chooses the
// bout of pool 1 typed on the pool sheet (bits 0-1), its result (bits 2-4),
// whether another program changes the file between the ranking and the
// write-back (bit 5) and whether the pool's three bouts were fought before
// (bit 6: DUPONT beat MARTIN and BERNARD, MARTIN beat BERNARD); the rest is
// MSEN.DBF. The pool database is sound and fixed: two pools, DUPONT, MARTIN
// and BERNARD in pool 1, the bouts of pool 1 selected; the bout is saved as
// the pool sheet and the boards save it.
//
// The bout is always saved and ranked. Written back, the file holds the
// ranking's marks on the class's rows that bear the name of a member of
// pool 1, once each of its bouts has a result, and no other change; not
// written, the sheet says so naming the file and the file is as it was (or
// as the other program left it).

#include "common/fichier_categorie.h"
#include "common/fought_bouts.h"
#include "common/pool_rows.h"
#include "fuzz/fuzz_support.h"
#include "platform/database.h"
#include "platform/dbf_table.h"
#include "platform/fixed_field.h"
#include "tableau/pools/pool_recording.h"

#include <QDir>
#include <QHash>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

namespace Base = common::Base_Categorie;
using platform::DbfTable;

const QString kPool = QStringLiteral("MS3.mdb");
const QString kCategory = QStringLiteral("MSEN.DBF");

const std::array<std::pair<const char*, const char*>, 8> kScores = {{
    {"0100 ", "0011 "}, {"0000 ", "1000 "}, {"0000", "0000"}, {"0010H", "0001"},
    {"", ""}, {"0200 ", "0010"}, {"1000", "0000"}, {"0001 ", "0010 "},
}};

// The pool database, made once with plain statements.
const QByteArray& poolDatabase()
{
    static const QByteArray bytes = [] {
        const QString path = QDir(fuzz_support::freshFolder()).filePath(kPool);
        {
            auto db = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
            FUZZ_CHECK(db.ok());
            for (const char* sql : {
                     "CREATE TABLE Poule (PDS TEXT(2), NPoids TEXT(4), Nom TEXT(20), Club TEXT(15), IR TEXT(3), "
                     "Ligue TEXT(10), Dep TEXT(2), Sexe TEXT(1), Age TEXT(1), Grade TEXT(2), Poule TEXT(2), "
                     "Place TEXT(2), Pts SMALLINT, Vict SMALLINT, Classement TEXT(2))",
                     "CREATE TABLE Combat (Poule TEXT(2), Combattant TEXT(2), Adversaire TEXT(2), Nom TEXT(20), "
                     "score TEXT(5), Vict TEXT(1), Pts TEXT(3))",
                     "INSERT INTO Poule (PDS, Nom, Club, IR, Poule, Place) VALUES "
                     "(' 3', 'DUPONT Jean', 'JC PARIS', 'IDF', '1', '1'), "
                     "(' 3', 'MARTIN Paul', 'JUDO LYON', 'RAL', '1', '2'), "
                     "(' 3', 'BERNARD Luc', 'DOJO NICE', 'PAC', '1', '3'), "
                     "(' 3', 'PETIT Marc', 'JC LILLE', 'NPC', '2', '1'), "
                     "(' 3', 'ROUX Eric', 'JC BREST', 'BRE', '2', '2')",
                     "INSERT INTO Combat (Poule, Combattant, Adversaire, Nom) VALUES "
                     "('1', '1', '2', 'DUPONT Jean'), ('1', '2', '1', 'MARTIN Paul'), "
                     "('1', '2', '3', 'MARTIN Paul'), ('1', '3', '2', 'BERNARD Luc'), "
                     "('1', '1', '3', 'DUPONT Jean'), ('1', '3', '1', 'BERNARD Luc')",
                 })
                FUZZ_CHECK(db.value().exec(QString::fromLatin1(sql)).ok());
        }
        return fuzz_support::readFile(path);
    }();
    return bytes;
}

// SQLite's trim and rtrim: blanks only.
QString rtrimmed(const QString& text)
{
    return platform::withoutTrailingBlanks(text);
}

// A text as the file gives it back once written into `field`: cut to the
// field's width, without the blanks that pad it.
QString storedAs(const platform::DbfField& field, const QString& value)
{
    return rtrimmed(field.type == 'C' ? value.left(field.length) : value);
}

struct Rows {
    QList<QStringList> values;  // every row, deleted ones as they stand
    QList<bool> deleted;
};

// Every record of the file at `path`, read from its bytes on their own: the
// write-back reads the file through the table reader, and what is expected
// of it must not share that reader's faults.
std::optional<Rows> rowsOf(const QString& path)
{
    const std::optional<fuzz_support::RawTable> raw = fuzz_support::rawTable(fuzz_support::readFile(path));
    if (!raw)
        return std::nullopt;
    Rows rows;
    for (const fuzz_support::RawRecord& record : raw->records) {
        rows.values << record.values;
        rows.deleted << record.deleted;
    }
    return rows;
}

// The file as the ranking of pool 1 leaves it: nothing changes while a bout
// of the pool has no result; then every row of weight 3 that bears the name
// of a member of pool 1 is marked with his rank (none: not ranked), the
// first two qualified with the pool's mark in DEP, the others not retained,
// their DEP kept but the pool's mark, which goes back to the departement
// the pool database kept (none in this fresh one).
Rows marked(Rows rows, const DbfTable& table, const QHash<QString, std::optional<int>>& ranks, bool fought)
{
    const int pds = table.fieldIndex(QStringLiteral("PDS"));
    const int nom = table.fieldIndex(QStringLiteral("NOM"));
    const int dep = table.fieldIndex(QStringLiteral("DEP"));
    const int groupe = table.fieldIndex(QStringLiteral("GROUPE"));
    const int pi = table.fieldIndex(QStringLiteral("PI"));
    const int pn = table.fieldIndex(QStringLiteral("PN"));
    const int xtype = table.fieldIndex(QStringLiteral("XTYPE"));
    const QString mark = common::Fichier_Categorie::poolMark(1);
    if (std::min({pds, nom, dep, groupe, pi, pn, xtype}) < 0 || !fought)
        return rows;
    for (int r = 0; r < rows.values.size(); ++r) {
        QStringList& row = rows.values[r];
        if (rows.deleted[r] || platform::withoutOuterBlanks(row[pds]) != QLatin1String("3"))
            continue;
        const QString name = rtrimmed(row[nom]);
        if (!ranks.contains(name))
            continue;
        const std::optional<int> rank = ranks.value(name);
        const bool qualified = rank == 1 || rank == 2;
        row[groupe] = qualified ? QStringLiteral("S") : QString();
        if (qualified)
            row[dep] = mark;
        else if (platform::withoutOuterBlanks(row[dep]).compare(mark, Qt::CaseInsensitive) == 0)
            row[dep] = QString();
        row[pi] = qualified ? QString::number(*rank) : QStringLiteral("3");
        row[pn] = QStringLiteral("0");
        row[xtype] = qualified ? QStringLiteral("Q") : QStringLiteral("R");
    }
    return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz_support::ensureApplication();
    const QByteArray& database = poolDatabase();
    const int position = (data[0] & 3) % 3;
    const auto& [cellA, cellB] = kScores[std::size_t((data[0] >> 2) & 7)];
    const bool otherWriter = (data[0] & 32) != 0;
    const bool foughtBefore = (data[0] & 64) != 0;

    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, kPool, reinterpret_cast<const std::uint8_t*>(database.constData()),
                             std::size_t(database.size()));
    const QString path = fuzz_support::writeInput(folder, kCategory, data + 1, size - 1);
    const std::optional<Rows> before = rowsOf(path);

    auto opened = platform::Database::open(QDir(folder).filePath(kPool), platform::Database::Mode::OpenExisting);
    FUZZ_CHECK(opened.ok());
    platform::Database& db = opened.value();
    if (foughtBefore) {
        for (const auto& [own, opponent, score, vict, pts] :
             {std::tuple{"1", "2", "1000 ", "1", "10"}, std::tuple{"2", "1", "0000 ", " ", "0"},
              std::tuple{"2", "3", "1000 ", "1", "10"}, std::tuple{"3", "2", "0000 ", " ", "0"},
              std::tuple{"1", "3", "1000 ", "1", "10"}, std::tuple{"3", "1", "0000 ", " ", "0"}}) {
            FUZZ_CHECK(db.exec(QStringLiteral("UPDATE Combat SET score = ?, Vict = ?, Pts = ? "
                                              "WHERE Poule = '1' AND Combattant = ? AND Adversaire = ?"),
                               {QString::fromLatin1(score), QString::fromLatin1(vict), QString::fromLatin1(pts),
                                QString::fromLatin1(own), QString::fromLatin1(opponent)})
                           .ok());
        }
    }

    const std::array<std::pair<int, int>, 3> bouts = {{{1, 2}, {2, 3}, {1, 3}}};
    const QStringList names = {QStringLiteral("DUPONT Jean"), QStringLiteral("MARTIN Paul"), QStringLiteral("BERNARD Luc")};
    tableau::PoolBoutToSave bout;
    bout.pool = 1;
    std::tie(bout.place1, bout.place2) = bouts[std::size_t(position)];
    bout.nom1 = names[bout.place1 - 1];
    bout.nom2 = names[bout.place2 - 1];
    bout.cell1 = QString::fromLatin1(cellA);
    bout.cell2 = QString::fromLatin1(cellB);
    tableau::RankingTarget target;
    target.folder = folder;
    target.codeCategorie = QStringLiteral("MS3");

    // Another program marks the first row of the class as absent meanwhile.
    std::optional<Rows> changedMeanwhile;
    if (otherWriter) {
        target.beforeWriteBack = [&] {
            auto table = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
            if (!table || table.value().fieldIndex(QStringLiteral("XTYPE")) < 0)
                return;
            const int xtype = table.value().fieldIndex(QStringLiteral("XTYPE"));
            bool written = false;
            (void)table.value().forEachRow([&](int row, const QStringList&) {
                written = table.value().setValue(row, xtype, QStringLiteral("H")).ok();
                return false;
            });
            if (written)
                changedMeanwhile = rowsOf(path);
        };
    }
    const auto saved = tableau::Enregistre_Combat_Poule(db, bout, target);

    // The pool is saved and ranked whatever the category file holds.
    FUZZ_CHECK_MSG(saved.ok(), saved.error().message);
    auto ranked = Base::readPoule(db, QStringLiteral("1"));
    FUZZ_CHECK(ranked.ok() && ranked.value().size() == 3);
    // Places their results cannot order (a circle) get no rank.
    QHash<QString, std::optional<int>> ranks;
    for (const Base::PouleRow& row : ranked.value()) {
        const std::optional<int> rank = row.rank();
        FUZZ_CHECK(!rank || (*rank >= 1 && *rank <= 3));
        ranks.insert(rtrimmed(row.nom), rank);
    }
    auto combats = Base::readCombats(db, QStringLiteral("1"));
    FUZZ_CHECK(combats.ok());
    const bool fought = Base::unfoughtBouts(combats.value(), 3).isEmpty();

    const std::optional<Rows> after = rowsOf(path);
    const platform::Status& written = saved.value().categoryFile;
    if (!written.ok()) {
        FUZZ_CHECK_MSG(written.error().message.contains(kCategory, Qt::CaseInsensitive), written.error().message);
        const std::optional<Rows>& left = changedMeanwhile ? changedMeanwhile : before;
        FUZZ_CHECK(fuzz_support::readFile(path).size() == qsizetype(size - 1));
        if (left && after)
            FUZZ_CHECK(left->values == after->values && left->deleted == after->deleted);
        return 0;
    }
    FUZZ_CHECK(before.has_value() && after.has_value());
    auto table = DbfTable::open(path, DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK(table.ok());
    // Only the fields the ranking changed are written; every other field
    // keeps what the file holds, the other program's change included.
    const Rows marks = marked(*before, table.value(), ranks, fought);
    const Rows& base = changedMeanwhile ? *changedMeanwhile : *before;
    FUZZ_CHECK(after->deleted == base.deleted);
    for (int r = 0; r < base.values.size(); ++r) {
        QStringList expected = base.values[r];
        for (int f = 0; f < expected.size(); ++f) {
            if (marks.values[r][f] != before->values[r][f])
                expected[f] = storedAs(table.value().fields()[f], marks.values[r][f]);
        }
        FUZZ_CHECK_MSG(after->values[r] == expected,
                       QStringLiteral("row %1: %2").arg(r).arg(after->values[r].join(QLatin1Char('|'))));
    }
    FUZZ_CHECK(fuzz_support::readFile(path).size() == qsizetype(size - 1));
    return 0;
}
