#include "enrolda/registration/licence_base.h"

#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/licence_base_format.h"
#include "platform/fixed_field.h"
#include "platform/folder_lookup.h"
#include "platform/platform_texts.h"
#include "platform/reading_order.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>

using platform::withoutTrailingBlanks;

namespace enrolda {

namespace fmt = licence_format;

namespace {

// Upper bound of a padded value: any stored value that equals the key once its
// trailing blanks are dropped lies between the key and the key followed by
// this many blanks, so the index range holds every candidate.
constexpr int kPaddingBound = 256;

// The columns in kChamps order; readLicence and values rely on this order, with field i at result
// column i + 1 after rowid.
QString columnList()
{
    QStringList names;
    for (const fmt::ChampDef& champ : fmt::kChamps)
        names << QString::fromLatin1(champ.nom);
    return names.join(QStringLiteral(", "));
}

// Ends in a blank so the callers' WHERE clause can follow directly.
QString selectPrefix()
{
    return QStringLiteral("SELECT rowid, %1 FROM %2 ").arg(columnList(), QLatin1String(fmt::kTable));
}

// A null text is stored as SQL NULL and an empty non-null one as an empty string; longer texts are
// cut to the column's width.
QVariant textValue(const QString& text, int width)
{
    if (text.isNull())
        return QVariant(QMetaType::fromType<QString>());
    return text.left(width);
}

// An invalid date is stored as NULL, which readDate turns back into an invalid date.
QVariant dateValue(const QDate& date)
{
    if (!date.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return date.toString(QLatin1String(fmt::kFormatDate));
}

// Only the first ten characters are parsed; a value that does not read in kFormatDate gives an
// invalid date.
QDate readDate(const QVariant& value)
{
    // Another writer may have stored a time after the date.
    return QDate::fromString(value.toString().left(10), QLatin1String(fmt::kFormatDate));
}

// Result column 0 is rowid, so field `champ` is read at champ + 1, matching selectPrefix.
Licence readLicence(const QSqlQuery& q)
{
    auto text = [&q](int champ) { return q.value(champ + 1).toString(); };
    auto date = [&q](int champ) { return readDate(q.value(champ + 1)); };
    Licence l;
    l.id = q.value(0).toLongLong();
    l.CodeOlympique = text(fmt::CodeOlympique);
    l.Nom = text(fmt::Nom);
    l.Club = text(fmt::Club);
    l.Ligue = text(fmt::Ligue);
    l.Dep = text(fmt::Dep);
    l.IR = text(fmt::IR);
    l.Sexe = text(fmt::Sexe);
    l.Age = text(fmt::Age);
    l.PDS = text(fmt::PDS);
    l.NPoids = text(fmt::NPoids);
    l.DATENAIS = date(fmt::DATENAIS);
    l.DATEFEM = date(fmt::DATEFEM);
    l.Grade = text(fmt::Grade);
    l.DATEcreation = date(fmt::DATEcreation);
    l.DATEMisejour = date(fmt::DATEMisejour);
    l.operateur = text(fmt::operateur);
    return l;
}

// Keeps the cause's kind and puts the base's path before its message.
platform::Error notOpened(const QString& path, const platform::Error& cause)
{
    return platform::makeError(cause.kind, platform::wording(messages::kLicenceBaseNotOpened)
                                               .arg(path, cause.message));
}

}  // namespace

// An existing file is used in whatever letter case findInFolder finds it in; otherwise the
// standard name, which open then creates.
QString LicenceBase::basePath(const QString& baseFolder)
{
    const QString name = QString::fromLatin1(fmt::kNomFichier);
    if (const std::optional<QString> existing = platform::findInFolder(baseFolder, name))
        return QFileInfo(baseFolder + QLatin1Char('/') + *existing).filePath();
    return QFileInfo(baseFolder + QLatin1Char('/') + name).filePath();
}

// Order: create the file when missing, refuse a zero-byte file, open without creating, check the
// schema, then reread so the base starts on its first name.
platform::Result<LicenceBase> LicenceBase::open(const QString& baseFolder)
{
    const QString path = basePath(baseFolder);
    const QFileInfo file(path);
    // A path that exists but is not a regular file is left to Database::open, which reports why.
    if (!file.exists()) {
        if (platform::Status created = Cree_Fichier_base(path); !created)
            return created.error();
    } else if (file.isFile() && file.size() == 0) {
        // SQLite would take an empty file for an empty database and the
        // table would be made in it: a file that is there is never made
        // into a base.
        return notOpened(path, platform::makeError(platform::ErrorKind::Malformed,
                                                   platform::wording(messages::kLicenceBaseEmptyFile)));
    }
    platform::Result<platform::Database> opened = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    if (!opened.ok())
        return notOpened(path, opened.error());
    // The base takes over the connection; every later call goes through it.
    LicenceBase base(std::move(opened).value());
    if (platform::Status schema = checkSchema(base.database_); !schema)
        return notOpened(path, schema.error());
    if (platform::Status read = base.reread(); !read)
        return notOpened(path, read.error());
    return base;
}

platform::Status LicenceBase::Cree_Fichier_base(const QString& path)
{
    // Never overwrites: an existing file, even one made by another PC since open looked, is
    // refused here.
    if (QFileInfo::exists(path)) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kLicenceBaseExists).arg(path));
    }
    // Made beside it under a name nobody opens, then put in its place whole:
    // a creation cut short leaves no file without the table, which the next
    // start would refuse as no base.
    const QFileInfo file(path);
    // Made in the target's own folder so the rename below only changes its name; QTemporaryFile
    // removes its file when it goes out of scope, so a copy that loses the rename does not stay.
    QTemporaryFile aside(file.absoluteDir().filePath(QStringLiteral(".fichcbt-XXXXXX")));
    if (!aside.open())
        return platform::makeError(platform::ErrorKind::Io, platform::wording(platform::texts::kFileCannotWrite)
                                                                .arg(aside.fileTemplate(), platform::systemErrorText(errno)));
    // Closed so the database opens the file itself; the temporary object still keeps the name
    // reserved until the rename.
    aside.close();
    {
        // Scoped so the Database object is gone before the file is renamed.
        platform::Result<platform::Database> created =
            platform::Database::open(aside.fileName(), platform::Database::Mode::OpenExisting);
        if (!created.ok())
            return created.error();
        if (platform::Status made = createSchema(created.value()); !made)
            return made;
    }
    // QFile::rename never replaces: a base another PC made meanwhile stays,
    // and this one is dropped.
    if (!QFile::rename(aside.fileName(), path) && !QFileInfo::exists(path))
        return platform::makeError(platform::ErrorKind::Io, platform::wording(platform::texts::kFileCannotWrite)
                                                                .arg(path, platform::systemErrorText(errno)));
    // Also a success when the rename failed because another PC's base is now at the path.
    return {};
}

platform::Status LicenceBase::createSchema(platform::Database& database)
{
    // Checking for the table and making it are done in one transaction, so a table is never made
    // twice.
    return database.transaction([&database]() -> platform::Status {
        // Another PC may have created the table since we looked.
        if (database.hasTable(QLatin1String(fmt::kTable)))
            return {};
        QStringList columns;
        for (int i = 0; i < fmt::kNombreChamps; ++i) {
            const fmt::ChampDef& champ = fmt::kChamps[i];
            QString column = QString::fromLatin1(champ.nom);
            // Dates become DATETIME and texts VARCHAR of their field width; a text field of width
            // 8 named X gives "X VARCHAR(8)".
            column += champ.date ? QStringLiteral(" DATETIME") : QStringLiteral(" VARCHAR(%1)").arg(champ.largeur);
            // The look-ups ignore letter case, as the Access engine did; the
            // indexes take the collation of their column.
            if (i == fmt::Nom || i == fmt::CodeOlympique)
                column += QStringLiteral(" COLLATE NOCASE");
            columns << column;
        }
        const QString table = QLatin1String(fmt::kTable);
        if (platform::Status made =
                database.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", "))));
            !made)
            return made;
        // Indexes on Nom and CodeOlympique serve the range conditions of findName and
        // findLicenceNumber.
        if (platform::Status made = database.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                                      .arg(QLatin1String(fmt::kIndexNom), table,
                                                           QLatin1String(fmt::kChamps[fmt::Nom].nom)));
            !made)
            return made;
        return database.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                                 .arg(QLatin1String(fmt::kIndexCode), table,
                                      QLatin1String(fmt::kChamps[fmt::CodeOlympique].nom)));
    });
}

// Every kChamps column must exist, names compared without case; extra columns and column types are
// not checked.
platform::Status LicenceBase::checkSchema(platform::Database& database)
{
    const QString table = QLatin1String(fmt::kTable);
    if (!database.hasTable(table)) {
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(messages::kLicenceBaseNoTable).arg(table));
    }
    platform::Result<QSqlQuery> info = database.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    if (!info.ok())
        return info.error();
    QStringList present;
    while (info.value().next())
        present << info.value().value(0).toString().toLower();
    info.value().finish();
    for (const fmt::ChampDef& champ : fmt::kChamps) {
        if (!present.contains(QString::fromLatin1(champ.nom).toLower())) {
            return platform::makeError(platform::ErrorKind::Malformed, platform::wording(platform::texts::kDatabaseNoColumn)
                                                                           .arg(database.path(), table,
                                                                                QLatin1String(champ.nom)));
        }
    }
    return {};
}

// The returned pointer is the entry kept in statements_, so each caller reads and finishes it
// before calling run again.
platform::Result<QSqlQuery*> LicenceBase::run(const QString& sql, const QVariantList& params)
{
    auto kept = statements_.find(sql);
    if (kept == statements_.end()) {
        platform::Result<QSqlQuery> prepared = database_.prepare(sql);
        if (!prepared.ok())
            return prepared.error();
        kept = statements_.insert(sql, std::move(prepared.value()));
    }
    if (platform::Status ran = database_.run(kept.value(), params); !ran) {
        // Finished on failure too, so the kept statement can be run again next time.
        kept.value().finish();
        return ran.error();
    }
    return &kept.value();
}

// Only the first row is read; finishing resets the kept statement for its next use.
platform::Result<std::optional<Licence>> LicenceBase::readOne(const QString& where, const QVariantList& params)
{
    platform::Result<QSqlQuery*> q = run(selectPrefix() + where, params);
    if (!q.ok())
        return q.error();
    std::optional<Licence> found;
    if (q.value()->next())
        found = readLicence(*q.value());
    q.value()->finish();
    return found;
}

// The current row becomes the match or nothing; noMatch_ is set only when a search ran and found
// no row.
platform::Result<bool> LicenceBase::findFirst(const QString& where, const QVariantList& params)
{
    platform::Result<std::optional<Licence>> found = readOne(where, params);
    if (!found.ok())
        return found.error();
    current_ = found.value();
    noMatch_ = !current_.has_value();
    return current_.has_value();
}

// Rebuilds names_ when stale, then stands on the first name in reading order, or on nothing for an
// empty base; noMatch_ is cleared either way.
platform::Status LicenceBase::reread()
{
    if (platform::Status read = readNames(); !read)
        return read;
    current_.reset();
    noMatch_ = false;
    if (names_.empty())
        return {};
    platform::Result<std::optional<Licence>> first = readOne(QStringLiteral("WHERE rowid = ?"), {names_.front().id});
    if (!first.ok())
        return first.error();
    current_ = first.value();
    return {};
}

platform::Result<qint64> LicenceBase::dataVersion()
{
    platform::Result<QSqlQuery*> version = run(QStringLiteral("PRAGMA data_version"), {});
    if (!version.ok())
        return version.error();
    const qint64 now = version.value()->next() ? version.value()->value(0).toLongLong() : -1;
    version.value()->finish();
    return now;
}

platform::Status LicenceBase::readNames()
{
    platform::Result<qint64> version = dataVersion();
    if (!version.ok())
        return version.error();
    const qint64 now = version.value();
    // The cached index is kept when nothing was committed elsewhere since it was read.
    if (namesRead_ && now == namesVersion_)
        return {};
    platform::Result<QSqlQuery*> q =
        run(QStringLiteral("SELECT rowid, Nom, Sexe FROM %1").arg(QLatin1String(fmt::kTable)), {});
    if (!q.ok())
        return q.error();
    // One key per row: the name's reading form, its rowid and its sex without trailing blanks.
    std::vector<NameKey> names;
    while (q.value()->next())
        names.push_back({platform::readingForm(q.value()->value(1).toString()), q.value()->value(0).toLongLong(),
                         withoutTrailingBlanks(q.value()->value(2).toString())});
    q.value()->finish();
    // Sorted by reading form and then rowid, so equal names keep stored order; firstAtOrAfter's
    // binary search and idsAround's scan rely on this order.
    std::sort(names.begin(), names.end(), [](const NameKey& a, const NameKey& b) {
        const int order = a.form.compare(b.form);
        return order != 0 ? order < 0 : a.id < b.id;
    });
    names_ = std::move(names);
    namesRead_ = true;
    namesVersion_ = now;
    return {};
}

platform::Status LicenceBase::readClubs()
{
    platform::Result<qint64> version = dataVersion();
    if (!version.ok())
        return version.error();
    if (clubsRead_ && version.value() == clubsVersion_)
        return {};
    // One row per distinct spelling of club and codes, with its holder count, in the order each
    // first appears in the table.
    platform::Result<QSqlQuery*> q =
        run(QStringLiteral("SELECT Club, Dep, Ligue, IR, count(*) FROM %1 WHERE Club IS NOT NULL "
                           "GROUP BY Club, Dep, Ligue, IR ORDER BY min(rowid)")
                .arg(QLatin1String(fmt::kTable)),
            {});
    if (!q.ok())
        return q.error();
    // One club may be spelt several ways (case, accents, padding): its
    // spellings are counted together.
    struct Tally {
        common::ClubTable::Club club;
        int holders = 0;
    };
    QHash<QString, QList<Tally>> tallies;
    QStringList order;
    while (q.value()->next()) {
        common::ClubTable::Club club;
        club.nom = withoutTrailingBlanks(q.value()->value(0).toString());
        club.dep = withoutTrailingBlanks(q.value()->value(1).toString());
        club.ligue = withoutTrailingBlanks(q.value()->value(2).toString());
        club.ir = withoutTrailingBlanks(q.value()->value(3).toString());
        const QString form = platform::readingForm(club.nom);
        // Rows whose club name reads as empty, or that carry no code at all, are left out of the
        // tally.
        if (form.isEmpty() || (club.dep.isEmpty() && club.ligue.isEmpty() && club.ir.isEmpty()))
            continue;
        QList<Tally>& codes = tallies[form];
        // The same codes are compared exactly once trailing blanks are dropped; different
        // spellings of one club add into one tally.
        auto same = std::find_if(codes.begin(), codes.end(), [&club](const Tally& t) {
            return t.club.dep == club.dep && t.club.ligue == club.ligue && t.club.ir == club.ir;
        });
        const int holders = q.value()->value(4).toInt();
        if (same == codes.end())
            codes.append({club, holders});
        else
            same->holders += holders;
    }
    q.value()->finish();
    QHash<QString, common::ClubTable::Club> clubs;
    for (auto it = tallies.cbegin(); it != tallies.cend(); ++it) {
        // The first of the most shared codes: rows come in the order stored.
        const Tally* most = &it.value().first();
        for (const Tally& t : it.value()) {
            if (t.holders > most->holders)
                most = &t;
        }
        clubs.insert(it.key(), most->club);
    }
    clubs_ = std::move(clubs);
    clubsRead_ = true;
    clubsVersion_ = version.value();
    return {};
}

platform::Result<std::optional<common::ClubTable::Club>> LicenceBase::clubCodes(const QString& club)
{
    if (platform::Status read = readClubs(); !read)
        return read.error();
    // Looked up by reading form without trailing blanks, the key the tally was built with.
    const auto found = clubs_.constFind(platform::readingForm(withoutTrailingBlanks(club)));
    if (found == clubs_.cend())
        return std::optional<common::ClubTable::Club>();
    return std::optional<common::ClubTable::Club>(found.value());
}

std::vector<LicenceBase::NameKey>::const_iterator LicenceBase::firstAtOrAfter(const QString& form) const
{
    // Plain QString::compare on reading forms, the same comparison the sort used.
    return std::lower_bound(names_.cbegin(), names_.cend(), form,
                            [](const NameKey& key, const QString& wanted) { return key.form.compare(wanted) < 0; });
}

QString LicenceBase::licenceNumberKey(const QString& typed)
{
    const int width = fmt::kChamps[fmt::CodeOlympique].largeur;
    // Padded then cut to the field's width, then stripped: with a width of 10, "AB12" stays "AB12"
    // and a 12-character number keeps its first 10 characters.
    return withoutTrailingBlanks((typed + QString(width, QLatin1Char(' '))).left(width));
}

platform::Result<bool> LicenceBase::findLicenceNumber(const QString& typed)
{
    const QString trimmed = licenceNumberKey(typed);
    // The range lets the CodeOlympique index narrow the rows; rtrim with NOCASE then keeps only
    // values equal to the key apart from padding and case; the lowest value and rowid win.
    return findFirst(QStringLiteral("WHERE CodeOlympique >= ? AND CodeOlympique <= ? "
                                    "AND rtrim(CodeOlympique, ' ') = ? COLLATE NOCASE "
                                    "ORDER BY CodeOlympique, rowid LIMIT 1"),
                     {trimmed, trimmed + QString(kPaddingBound, QLatin1Char(' ')), trimmed});
}

platform::Result<bool> LicenceBase::findName(const QString& name)
{
    const QString trimmed = withoutTrailingBlanks(name);
    // Same search as findLicenceNumber, over Nom with the Nom index.
    return findFirst(QStringLiteral("WHERE Nom >= ? AND Nom <= ? AND rtrim(Nom, ' ') = ? COLLATE NOCASE "
                                    "ORDER BY Nom, rowid LIMIT 1"),
                     {trimmed, trimmed + QString(kPaddingBound, QLatin1Char(' ')), trimmed});
}

platform::Result<bool> LicenceBase::findNameAtOrAfter(const QString& text)
{
    if (platform::Status read = readNames(); !read)
        return read.error();
    // Stands on the first name whose reading form is at or after the text's; past the last name
    // the current row is cleared and noMatch_ set.
    const auto found = firstAtOrAfter(platform::readingForm(text));
    if (found == names_.cend()) {
        current_.reset();
        noMatch_ = true;
        return false;
    }
    return moveTo(found->id);
}

// A start of blanks returns false without reading; when no holder matches, the current row is left
// as it was.
platform::Result<bool> LicenceBase::findHolder(const QString& start, const QString& sexe)
{
    const QString form = platform::readingForm(start);
    if (form.isEmpty())
        return false;
    if (platform::Status read = readNames(); !read)
        return read.error();
    // Walks only the run of forms starting with `form`; the sex must equal `sexe` exactly once the
    // stored one's trailing blanks are dropped.
    for (auto key = firstAtOrAfter(form); key != names_.cend() && key->form.startsWith(form); ++key) {
        if (key->sexe == sexe)
            return moveTo(key->id);
    }
    return false;
}

// Ids in names_ order around the current row; with 10 names, the current one at 5, before 2 and
// after 3, ids 3 to 8 come back with currentAt 2.
platform::Result<QList<qint64>> LicenceBase::idsAround(int before, int after, int* currentAt)
{
    if (platform::Status read = readNames(); !read)
        return read.error();
    *currentAt = -1;
    std::ptrdiff_t at = -1;
    if (current_) {
        const QString form = platform::readingForm(current_->Nom);
        // The current row is found by scanning the run of its reading form for its id; a current
        // row not in names_ leaves `at` at -1.
        for (auto key = firstAtOrAfter(form); key != names_.cend() && key->form == form && at < 0; ++key) {
            if (key->id == current_->id)
                at = key - names_.cbegin();
        }
    }
    const std::ptrdiff_t size = std::ptrdiff_t(names_.size());
    const std::ptrdiff_t from = at < 0 ? 0 : std::max<std::ptrdiff_t>(0, at - before);
    // Without a place for the current row, the window starts at the top and holds before + 1 +
    // after ids.
    const std::ptrdiff_t to = std::min(size, at < 0 ? std::ptrdiff_t(before) + 1 + after : at + 1 + after);
    QList<qint64> ids;
    for (std::ptrdiff_t i = from; i < to; ++i)
        ids.append(names_[std::size_t(i)].id);
    if (at >= 0)
        *currentAt = int(at - from);
    return ids;
}

platform::Result<bool> LicenceBase::moveTo(qint64 id)
{
    // A rowid no longer in the table gives false and sets noMatch_.
    return findFirst(QStringLiteral("WHERE rowid = ?"), {id});
}

// Values in columnList order, each text cut to its width, as add and update bind them.
QVariantList LicenceBase::values(const Licence& l)
{
    auto text = [](const QString& value, int champ) { return textValue(value, fmt::kChamps[champ].largeur); };
    return {text(l.CodeOlympique, fmt::CodeOlympique),
            text(l.Nom, fmt::Nom),
            text(l.Club, fmt::Club),
            text(l.Ligue, fmt::Ligue),
            text(l.Dep, fmt::Dep),
            text(l.IR, fmt::IR),
            text(l.Sexe, fmt::Sexe),
            text(l.Age, fmt::Age),
            text(l.PDS, fmt::PDS),
            text(l.NPoids, fmt::NPoids),
            dateValue(l.DATENAIS),
            dateValue(l.DATEFEM),
            text(l.Grade, fmt::Grade),
            dateValue(l.DATEcreation),
            dateValue(l.DATEMisejour),
            text(l.operateur, fmt::operateur)};
}

// Every column is bound; the new rowid is returned.
platform::Result<qint64> LicenceBase::add(const Licence& licence)
{
    QStringList marks;
    for (int i = 0; i < fmt::kNombreChamps; ++i)
        marks << QStringLiteral("?");
    platform::Result<QSqlQuery*> q = run(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                             .arg(QLatin1String(fmt::kTable), columnList(), marks.join(QStringLiteral(", "))),
                                         values(licence));
    if (!q.ok())
        return q.error();
    const qint64 id = q.value()->lastInsertId().toLongLong();
    q.value()->finish();
    // Both caches are dropped, as this connection's own write does not move data_version.
    namesRead_ = false;
    clubsRead_ = false;
    return id;
}

platform::Status LicenceBase::update(const Licence& licence)
{
    QStringList assignments;
    for (const fmt::ChampDef& champ : fmt::kChamps)
        assignments << QStringLiteral("%1 = ?").arg(QLatin1String(champ.nom));
    QVariantList params = values(licence);
    params << licence.id;
    // Run without the statement cache; the row is matched by the licence's id.
    platform::Result<QSqlQuery> q = database_.query(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                                        .arg(QLatin1String(fmt::kTable),
                                                             assignments.join(QStringLiteral(", "))),
                                                    params);
    if (!q.ok())
        return q.error();
    const int changed = q.value().numRowsAffected();
    q.value().finish();
    // The caches are dropped before the count is checked, so even a missed update forces the next
    // read.
    namesRead_ = false;
    clubsRead_ = false;
    // Anything but one changed row means the id is gone, reported as NotFound naming the base and
    // the id.
    if (changed != 1) {
        return platform::makeError(platform::ErrorKind::NotFound,
                                   platform::wording(messages::kLicenceRowMissing).arg(path()).arg(licence.id));
    }
    // When the updated row is the current one, it is read again so current() shows what is stored.
    if (current_ && current_->id == licence.id) {
        platform::Result<std::optional<Licence>> fresh = readOne(QStringLiteral("WHERE rowid = ?"), {licence.id});
        if (!fresh.ok())
            return fresh.error();
        current_ = fresh.value();
    }
    return {};
}

platform::Result<qint64> LicenceBase::count()
{
    platform::Result<QSqlQuery> q =
        database_.query(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(fmt::kTable)));
    if (!q.ok())
        return q.error();
    // An empty result counts as 0.
    const qint64 n = q.value().next() ? q.value().value(0).toLongLong() : 0;
    q.value().finish();
    return n;
}

}  // namespace enrolda
