/*
 * Imports a licence export, a text file of quoted fields under a heading line, into the licence
 * base. ouvre() reads the file once to check the heading, find the columns it needs and count the
 * lines. importe() builds the new base aside: it copies the existing base, or creates an empty one
 * when none exists or purge is asked. In one transaction it then reads each line after the heading
 * with litLigne() and has Writer add or update each accepted licence by its number. The base is
 * replaced through replaceThroughTemporary, and progress may cancel at any line.
 */
#include "enrolda/logic/licence_import.h"

#include "common/replace_through_temporary.h"
#include "enrolda/logic/export_licences.h"
#include "enrolda/logic/licence_base.h"
#include "enrolda/logic/licence_base_format.h"
#include "platform/cp1252.h"
#include "platform/database.h"
#include "platform/file_lock.h"
#include "platform/vb_conversions.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace enrolda {

namespace {

namespace el = Export_Licences;
namespace fmt = licence_format;
using platform::ErrorKind;
using platform::makeError;

// One or two digits for day and month, four for the year, separated by slashes.
constexpr char kFormatDateExport[] = "d/M/yyyy";
// The widths come from the base's field table, so codes, names and clubs fit what the base stores.
constexpr int kLongueurCode = fmt::kChamps[fmt::CodeOlympique].largeur;
constexpr int kLongueurNom = fmt::kChamps[fmt::Nom].largeur;
constexpr int kLongueurClub = fmt::kChamps[fmt::Club].largeur;

// Calls `visit` with each line of the file at `path`, without its line end,
// until it returns false. Lines end with LF, CR LF being read the same.
platform::Status forEachLine(const QString& path, const std::function<bool(const QString&)>& visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(ErrorKind::Io, QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // readLine() keeps the line end. CR is removed after LF, so CR LF lines read the same as
        // LF lines.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        // Each line is decoded from Windows-1252 first. A false return from visit stops reading
        // with success.
        if (!visit(platform::cp1252::decode(line)))
            return {};
    }
    // A read error during the loop is reported instead of being taken as the end of the file.
    if (file.error() != QFileDevice::NoError)
        return makeError(ErrorKind::Io, QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
    return {};
}

// The number of dan grades held: the dan fields whose first two characters
// read as a number above 0 (a date of promotion does).
int danCount(const QStringList& positions)
{
    int count = 0;
    for (int p = el::Dan1; p <= el::Dan7; ++p) {
        // A field starting "12" counts; an empty field reads as 0 and does not.
        if (platform::vb::Val(positions[p].left(2)) > 0)
            ++count;
    }
    return count;
}

platform::Error sqlError(const QString& path, const QSqlQuery& q)
{
    return makeError(ErrorKind::Io, QStringLiteral("%1: %2").arg(path, q.lastError().text()));
}

QVariant dateValue(const QDate& date)
{
    // A date that is not valid is bound as a null string. The update's coalesce then keeps the
    // stored birth date, and an insert stores null.
    if (!date.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return date.toString(QLatin1String(fmt::kFormatDate));
}

// The statements of the import, prepared once over the new base.
class Writer {
public:
    // All three statements run on the new base's connection; path_ only labels errors.
    explicit Writer(const platform::Database& base) : path_(base.path()), find_(base.connection()),
          insert_(base.connection()), update_(base.connection())
    {
    }

    platform::Status prepare()
    {
        // Forward only, since only the first row found is read.
        find_.setForwardOnly(true);
        const QString table = QLatin1String(fmt::kTable);
        if (!find_.prepare(QStringLiteral("SELECT rowid FROM %1 ").arg(table) + LicenceBase::licenceNumberCondition()))
            return sqlError(path_, find_);
        if (!insert_.prepare(QStringLiteral("INSERT INTO %1 (Nom, Sexe, Club, CodeOlympique, DATENAIS, IR, Ligue, Dep, "
                                            "Grade) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                 .arg(table)))
            return sqlError(path_, insert_);
        // A birth date that is no date leaves the stored one.
        if (!update_.prepare(QStringLiteral("UPDATE %1 SET Nom = ?, Sexe = ?, Club = ?, CodeOlympique = ?, "
                                            "DATENAIS = coalesce(?, DATENAIS), IR = ?, Ligue = ?, Dep = ?, Grade = ? "
                                            "WHERE rowid = ?")
                                 .arg(table)))
            return sqlError(path_, update_);
        return {};
    }

    // Adds or updates the row of the licence's number; true when added.
    platform::Result<bool> store(const Licence& l)
    {
        // The number's values are bound in the order of the condition's placeholders; both come
        // from LicenceBase.
        for (const QVariant& value : LicenceBase::licenceNumberValues(l.CodeOlympique))
            find_.addBindValue(value);
        if (!find_.exec())
            return sqlError(path_, find_);
        std::optional<qint64> id;
        // When several rows share the number, only the first one found is updated.
        if (find_.next())
            id = find_.value(0).toLongLong();
        // Releases the lookup's result so that the statement can run again for the next licence.
        find_.finish();

        // Both statements take the same nine values in the same order; the update then takes the
        // rowid for its WHERE.
        QSqlQuery& write = id ? update_ : insert_;
        for (const QVariant& value : {QVariant(l.Nom), QVariant(l.Sexe), QVariant(l.Club), QVariant(l.CodeOlympique),
                                      dateValue(l.DATENAIS), QVariant(l.IR), QVariant(l.Ligue), QVariant(l.Dep),
                                      QVariant(l.Grade)})
            write.addBindValue(value);
        if (id)
            write.addBindValue(*id);
        if (!write.exec())
            return sqlError(path_, write);
        write.finish();
        return !id.has_value();
    }

private:
    QString path_;
    QSqlQuery find_;
    QSqlQuery insert_;
    QSqlQuery update_;
};

// Puts a copy of the base at `basePath` at `copyPath` (which must not exist).
platform::Status copyBase(const LicenceBase& base, const QString& copyPath)
{
    QSqlQuery vacuum(base.connection());
    // SQLite's VACUUM INTO writes a full copy of the open base to the bound path.
    if (!vacuum.prepare(QStringLiteral("VACUUM INTO ?")))
        return sqlError(base.path(), vacuum);
    vacuum.addBindValue(copyPath);
    if (!vacuum.exec())
        return sqlError(base.path(), vacuum);
    return {};
}

}  // namespace

platform::Result<LicenceImport> LicenceImport::ouvre(const QString& path)
{
    std::optional<QStringList> heading;
    qint64 total = 0;
    // Every line is counted, the heading too, but only the first line is parsed, as the heading.
    platform::Status read = forEachLine(path, [&](const QString& line) {
        if (total++ == 0)
            heading = el::champs(line);
        return true;
    });
    if (!read)
        return read.error();
    if (total == 0)
        return makeError(ErrorKind::Malformed, QStringLiteral("%1 is empty: no licence export").arg(path));
    // champs() gives no value when the first line is not made of quoted fields.
    if (!heading) {
        return makeError(ErrorKind::Malformed,
                         QStringLiteral("%1 is no licence export: its first line is not made of quoted fields").arg(path));
    }
    auto colonnes = el::colonnesLues(*heading, path);
    if (!colonnes)
        return colonnes.error();
    // The total includes the heading, as does the line count that importe() reports to progress.
    return LicenceImport(path, std::move(colonnes).value(), total);
}

LicenceImport::Lecture LicenceImport::litLigne(const QString& line, const QList<int>& colonnes)
{
    Lecture lecture;
    const std::optional<QStringList> fields = el::champs(line);
    // A line that cannot be split, or lacks a needed column, comes back as constructed, with no
    // licence and not accepted.
    if (!fields)
        return lecture;
    const std::optional<QStringList> kept = el::positions(*fields, colonnes);
    if (!kept)
        return lecture;
    const QStringList& p = *kept;

    const QString code = p[el::CodeIdentifiant].trimmed();
    // A missing code, or one longer than the base's code field, rejects the line.
    if (code.isEmpty() || code.size() > kLongueurCode)
        return lecture;
    const QString& club = p[el::CodeClub];
    // The club code needs a '0' at position kCaractereAcceptation counting from 1. A shorter code
    // is skipped the same way and counted apart from malformed lines.
    if (club.size() < kCaractereAcceptation || club[kCaractereAcceptation - 1] != QLatin1Char('0')) {
        lecture.sorte = Lecture::Sorte::CodeClub;
        return lecture;
    }

    Licence& l = lecture.licence;
    const QString& prenom = p[el::Prenom];
    // Surname, a space, the first name's first letter as written and the rest in lower case, cut
    // to the name width: "ABC" and "DEF" give "ABC Def".
    l.Nom = (p[el::Nom].trimmed() + QLatin1Char(' ') + prenom.left(1) + prenom.mid(1, kLongueurNom).toLower())
                .left(kLongueurNom);
    l.Sexe = p[el::Sexe].left(1);
    l.Club = p[el::DesignationClub].left(kLongueurClub);
    l.CodeOlympique = code;
    const QString naissance = p[el::DateNaissance].trimmed();
    // The export writes day, month, year whatever the machine's settings.
    l.DATENAIS = naissance.isEmpty() ? kDateParDefaut
                                     : QDate::fromString(naissance, QLatin1String(kFormatDateExport));
    // The club code is split in pairs: characters 1–2 for IR, 3–4 for Ligue and 5–6 for Dep.
    l.IR = club.mid(0, 2);
    l.Ligue = club.mid(2, 2);
    l.Dep = club.mid(4, 2);
    // The grade is stored as the number of dan grades held, as text.
    l.Grade = QString::number(danCount(p));
    lecture.sorte = Lecture::Sorte::Acceptee;
    return lecture;
}

platform::Result<LicenceImport::Counts> LicenceImport::importe(const QString& baseFolder, bool purge,
                                                               const Progress& progress) const
{
    const QString basePath = LicenceBase::basePath(baseFolder);
    // Decides between copying the existing base and creating a fresh one.
    const bool exists = QFileInfo::exists(basePath);
    Counts counts;
    platform::Status built = common::replaceThroughTemporary(basePath, [&](const QString& aside) -> platform::Status {
        // The base is opened, and refused when it cannot be, before any
        // line is read, even when it is to be emptied: a file that is no
        // licence base is never replaced.
        if (exists) {
            auto base = LicenceBase::open(baseFolder);
            if (!base)
                return base.error();
            // Without purge, the existing rows are copied aside, so that imported licences add to
            // them or update them.
            if (!purge) {
                if (platform::Status copied = copyBase(base.value(), aside); !copied)
                    return copied;
            }
        }
        if (!exists || purge) {
            // A fresh, empty base is made when there is none or when purge is asked.
            if (platform::Status created = LicenceBase::Cree_Fichier_base(aside); !created)
                return created;
        }
        auto opened = platform::Database::open(aside, platform::Database::Mode::OpenExisting);
        if (!opened)
            return opened.error();
        platform::Database& database = opened.value();
        // Every row is written within one transaction on the new base.
        return database.transaction([&]() -> platform::Status {
            Writer writer(database);
            if (platform::Status ready = writer.prepare(); !ready)
                return ready;
            qint64 done = 0;
            std::optional<platform::Error> failure;
            platform::Status read = forEachLine(path_, [&](const QString& line) {
                // The first line is the heading and is not read as a licence, but it still counts
                // towards progress.
                if (done++ > 0) {
                    const Lecture lecture = litLigne(line, colonnes_);
                    switch (lecture.sorte) {
                    case Lecture::Sorte::Malformee:
                        ++counts.malformed;
                        break;
                    case Lecture::Sorte::CodeClub:
                        ++counts.skippedClubCode;
                        break;
                    case Lecture::Sorte::Acceptee: {
                        platform::Result<bool> stored = writer.store(lecture.licence);
                        if (!stored) {
                            // A store failure is kept and reading stops.
                            failure = stored.error();
                            return false;
                        }
                        ++(stored.value() ? counts.added : counts.updated);
                        break;
                    }
                    }
                }
                if (progress && !progress(done, std::max(done, total_))) {
                    failure = makeError(ErrorKind::Cancelled,
                                        QStringLiteral("The import of %1 was cancelled; the licence base is unchanged")
                                            .arg(path_));
                    return false;
                }
                return true;
            });
            // A store failure or a cancellation is returned in place of the read status, which is
            // ok when the visitor stopped the reading.
            if (failure)
                return *failure;
            return read;
        });
    });
    if (!built)
        return built.error();
    // The counts leave out the heading line.
    return counts;
}

}  // namespace enrolda
