#pragma once
// The licence base fichcbt.mdb of the base folder: the known licensed
// competitors, one row per licence in table Fichcbt, from which the
// registration takes a competitor's identity by licence number or by name.
//
// The base is created only when no file of that name exists, and appears
// whole (made aside, then renamed). A file that exists but cannot be opened
// (another program holds it locked, it is empty, damaged, not a database,
// or lacks the table) is reported and left exactly as it is: its licences
// are worth more than a working look-up, so the caller turns the licence
// features off for the session instead.
//
// The object also keeps the state of the main window's view of the base,
// which every look-up shares: the current row and the no-match flag. Each
// search moves the current row to the row found, or sets the flag and leaves
// no current row.
//
// Licence numbers and the exact name search compare without regard to
// letter case and without their trailing blanks, as the fixed-width fields
// of the category file and the base's own writers pad them differently;
// both go through the file's indexes. The typed look-ups of a name compare
// as people read (platform::readingForm: letter case and accents aside), so
// that "emery rap" finds ÉMERY Raphaël and the licence list shows the names
// in the order the operator reads them. The file's indexes cannot give that
// order (its peers open it without any collation of ours), so the base keeps
// the names in reading order in memory: read once, then again only when
// another connection (another PC, the licence import) or this object has
// written, which the database tells at every look-up at the cost of one
// pragma. Values always travel as bound parameters.
//
// Owns one open connection to the file (platform::Database) for its whole
// life; move-only. One UI thread.

#include "common/club_table.h"
#include "enrolda/registration/licence.h"
#include "platform/database.h"
#include "platform/result.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

namespace enrolda {

class LicenceBase {
public:
    // The base's path in `baseFolder` (a folder of this system): the existing
    // file in any letter case, else "fichcbt.mdb" as spelled.
    static QString basePath(const QString& baseFolder);

    // Opens the base of `baseFolder`, creating it empty first when no file of
    // that name exists. The view then stands on the first row in reading order.
    // Errors name the file; the file is never deleted, replaced or changed.
    static platform::Result<LicenceBase> open(const QString& baseFolder);

    // Creates an empty base at `path` with table Fichcbt and its two indexes.
    // Refuses (Invalid) when a file is already there: creation never
    // replaces a base.
    static platform::Status Cree_Fichier_base(const QString& path);

    LicenceBase(LicenceBase&&) noexcept = default;
    LicenceBase& operator=(LicenceBase&&) noexcept = default;

    const QString& path() const { return database_.path(); }

    // The view's state.
    const std::optional<Licence>& current() const { return current_; }
    bool noMatch() const { return noMatch_; }

    // Re-reads the base: clears the no-match flag and stands on the first row
    // in reading order (no current row when the base is empty).
    platform::Status reread();

    // The key of a licence-number search for the text typed: padded with
    // blanks to the 16 characters of CodeOlympique, cut there, and taken
    // without its trailing blanks.
    static QString licenceNumberKey(const QString& typed);

    // Licence-number search for licenceNumberKey(typed). Returns whether a
    // row was found.
    platform::Result<bool> findLicenceNumber(const QString& typed);

    // Name search, exact: the first row in name order whose Nom equals `name`.
    platform::Result<bool> findName(const QString& name);

    // Name search, typed look-up: the first row in reading order (ties in
    // row order) whose Nom reads at or after `text`.
    platform::Result<bool> findNameAtOrAfter(const QString& text);

    // Enter in the Nom column: the first row in reading order whose Nom
    // starts with `start` as people read it and whose Sexe (trailing blanks
    // aside) is `sexe`; a holder of the other sex between them is passed
    // over. An empty start finds nobody.
    platform::Result<bool> findHolder(const QString& start, const QString& sexe);

    // The licence list's rows: the ids of at most `before` rows before the
    // current one in reading order, the current row and at most `after`
    // after it; without a current row (or one no longer in the base), the
    // first before + 1 + after rows. `currentAt` receives the current row's
    // place in the list, -1 when it is not in it.
    platform::Result<QList<qint64>> idsAround(int before, int after, int* currentAt);

    // The licence list's click: the row `id` becomes the current row. Returns
    // whether it exists (a row deleted meanwhile sets the no-match flag).
    platform::Result<bool> moveTo(qint64 id);

    // Adds a row; texts are cut to their field widths. Returns the new row's
    // id. The view does not move.
    platform::Result<qint64> add(const Licence& licence);

    // Rewrites every field of the row `licence.id` (texts cut to their
    // widths). Precondition: licence.id names a stored row (NotFound
    // otherwise). The current row is refreshed when it is that row.
    platform::Status update(const Licence& licence);

    // The number of rows.
    platform::Result<qint64> count();

    // The codes of club `club` as its holders have them: the Dep, Ligue and
    // IR (without trailing blanks) that most holders of that club share, the
    // club compared as people read it (letter case and accents aside), its
    // name as the first of them spells it. Nothing when no holder is of that
    // club or none of them has a code.
    platform::Result<std::optional<common::ClubTable::Club>> clubCodes(const QString& club);

    // The connection, for a list view bound to the table. Valid while open.
    QSqlDatabase connection() const { return database_.connection(); }
    // The base's database, for copying it whole.
    const platform::Database& database() const { return database_; }

private:
    explicit LicenceBase(platform::Database database) : database_(std::move(database)) {}

    static platform::Status createSchema(platform::Database& database);
    static platform::Status checkSchema(platform::Database& database);
    platform::Result<bool> findFirst(const QString& where, const QVariantList& params);
    platform::Result<std::optional<Licence>> readOne(const QString& where, const QVariantList& params);
    static QVariantList values(const Licence& licence);
    // Runs `sql`, prepared at its first run and kept: a search or an entry
    // runs the same few statements row after row.
    platform::Result<QSqlQuery*> run(const QString& sql, const QVariantList& params);

    // The names in reading order, read again when stale (see above).
    struct NameKey {
        QString form;  // platform::readingForm of Nom
        qint64 id = 0;
        QString sexe;  // without its trailing blanks
    };
    platform::Status readNames();
    // PRAGMA data_version: it changes when another connection writes.
    platform::Result<qint64> dataVersion();
    // The codes of every club, read again when stale (as the names are).
    platform::Status readClubs();
    std::vector<NameKey>::const_iterator firstAtOrAfter(const QString& form) const;

    platform::Database database_;
    // Declared after database_ so that they go before it closes; each is
    // finished after its run, so none keeps the file read-locked.
    QHash<QString, QSqlQuery> statements_;
    std::optional<Licence> current_;
    bool noMatch_ = false;
    std::vector<NameKey> names_;
    bool namesRead_ = false;
    // PRAGMA data_version when the names were read.
    qint64 namesVersion_ = -1;
    // By club, in platform::readingForm: the codes most of its holders share.
    QHash<QString, common::ClubTable::Club> clubs_;
    bool clubsRead_ = false;
    qint64 clubsVersion_ = -1;
};

}  // namespace enrolda
