#include "enrolda/side_tools/licence_import.h"

#include "common/replace_through_temporary.h"
#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/birth_date.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_base_format.h"
#include "enrolda/side_tools/export_licences.h"
#include "platform/bulk_statement.h"
#include "platform/cp1252.h"
#include "platform/database.h"
#include "platform/database_copy.h"
#include "platform/file_lock.h"
#include "platform/fixed_field.h"
#include "platform/platform_texts.h"
#include "platform/vb_conversions.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>
#include <string_view>

namespace enrolda {

namespace {

namespace el = Export_Licences;
namespace fmt = licence_format;
using platform::ErrorKind;
using platform::makeError;

constexpr int kLongueurCode = fmt::kChamps[fmt::CodeOlympique].largeur;
constexpr int kLongueurNom = fmt::kChamps[fmt::Nom].largeur;
constexpr int kLongueurClub = fmt::kChamps[fmt::Club].largeur;

// Bytes read from the export at a time.
constexpr qint64 kBloc = 1 << 20;

// Calls `visit` with the bytes of each line of the file at `path`, without
// its line end, until it returns false. Lines end with LF, CR LF being read
// the same; a last line without line end counts.
platform::Status forEachLine(const QString& path, const std::function<bool(const QByteArray&)>& visit)
{
    if (platform::Status regular = platform::checkRegularFile(path); !regular)
        return regular;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return makeError(ErrorKind::Io, platform::wording(platform::texts::kFileCannotRead).arg(path, file.errorString()));
    auto cannotRead = [&] {
        return makeError(ErrorKind::Io, platform::wording(platform::texts::kFileCannotRead).arg(path, file.errorString()));
    };
    QByteArray pending;
    auto deliver = [&visit](QByteArray line) {
        if (line.endsWith('\r'))
            line.chop(1);
        return visit(line);
    };
    for (;;) {
        // A block no larger than what is left: a buffer of the full block's
        // size for a short export would cost more than reading it.
        const QByteArray bloc = file.read(std::clamp<qint64>(file.size() - file.pos(), 1, kBloc));
        if (bloc.isEmpty()) {
            if (file.error() != QFileDevice::NoError)
                return cannotRead();
            break;
        }
        qsizetype start = 0;
        for (qsizetype end = bloc.indexOf('\n'); end >= 0; end = bloc.indexOf('\n', start)) {
            QByteArray line = pending.isEmpty() ? bloc.mid(start, end - start) : pending + bloc.mid(start, end - start);
            pending.clear();
            start = end + 1;
            if (!deliver(std::move(line)))
                return {};
        }
        pending += bloc.mid(start);
    }
    if (!pending.isEmpty())
        deliver(std::move(pending));
    return {};
}

// The UTF-8 byte-order mark.
constexpr char kBomUtf8[] = "\xEF\xBB\xBF";

// The lines of an export in its encoding; nothing for a line that is not
// UTF-8 in a UTF-8 export.
class LineDecoder {
public:
    explicit LineDecoder(LicenceImport::Encoding encoding) : encoding_(encoding) {}

    std::optional<QString> decode(QByteArrayView line)
    {
        if (encoding_ == LicenceImport::Encoding::Windows1252)
            return platform::cp1252::decode(line);
        if (line.startsWith(kBomUtf8))
            line = line.sliced(qsizetype(sizeof kBomUtf8) - 1);
        utf8_.resetState();
        QString text = utf8_.decode(line);
        if (utf8_.hasError())
            return std::nullopt;
        return text;
    }

private:
    LicenceImport::Encoding encoding_;
    QStringDecoder utf8_{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};

// The heading is UTF-8 when it begins with the byte-order mark, or when it
// holds bytes beyond ASCII that decode as UTF-8 without error.
LicenceImport::Encoding encodingOf(const QByteArray& heading)
{
    if (heading.startsWith(kBomUtf8))
        return LicenceImport::Encoding::Utf8;
    const bool ascii = std::all_of(heading.cbegin(), heading.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii && LineDecoder(LicenceImport::Encoding::Utf8).decode(heading))
        return LicenceImport::Encoding::Utf8;
    return LicenceImport::Encoding::Windows1252;
}

// The licence numbers of the base as its number search matches them:
// without trailing blanks and without regard to the case of ASCII letters
// (the base's NOCASE collation).
QString numberKey(const QString& number)
{
    QString key = platform::withoutTrailingBlanks(number);
    for (QChar& c : key) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return key;
}

// A first name as the base keeps it: its first letter as written, the rest in
// lower case but for a letter after a hyphen, an apostrophe or a blank,
// which keeps its case too (Zoé-Paul, Anne Marie, D'Artagnan): the export
// writes compound first names as their holders do.
QString prenomCase(QStringView prenom)
{
    QString cased;
    cased.reserve(prenom.size());
    bool keep = true;
    for (const QChar c : prenom) {
        cased += keep ? c : c.toLower();
        keep = c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QLatin1Char(' ');
    }
    return cased;
}

// The number of dan grades held: the dan fields whose first two characters
// read as a number above 0 (a date of promotion does).
int danCount(const QStringView (&positions)[el::kPositionsLues])
{
    int count = 0;
    for (int p = el::Dan1; p <= el::Dan7; ++p) {
        // Most licensees hold no dan: an empty field reads 0 without a copy.
        if (!positions[p].isEmpty() && platform::vb::Val(positions[p].left(2).toString()) > 0)
            ++count;
    }
    return count;
}

using Why = LicenceImport::SkippedLine::Why;

// A line's text as a message names it: short, and without the control
// characters that damaged bytes give.
QString shown(QStringView text)
{
    constexpr qsizetype kShown = 24;
    QString s = text.left(kShown).toString();
    for (QChar& c : s) {
        if (c.category() == QChar::Other_Control)
            c = QChar(QChar::ReplacementCharacter);
    }
    if (text.size() > kShown)
        s += QChar(0x2026);
    return s;
}

// The heading of position `position` (from 1) of a data line.
QString headingOf(int position)
{
    return QString::fromUtf8(el::kEntetes[std::size_t(std::clamp(position, 1, el::kNombreEntetes) - 1)]);
}

// The kept positions of a data line, as Export_Licences::champs and
// positions read them, viewed in the line rather than copied: an import
// reads a hundred thousand lines of some twenty fields each. Why the line
// is malformed, when it is.
std::optional<LicenceImport::SkippedLine> keptPositions(QStringView line, const QList<int>& colonnes,
                                                        QStringView (&kept)[el::kPositionsLues])
{
    if (line.trimmed().isEmpty())
        return LicenceImport::SkippedLine{.why = Why::Empty};
    QVarLengthArray<QStringView, 32> fields;
    qsizetype start = 0;
    for (qsizetype end = line.indexOf(u';', start); end >= 0; end = line.indexOf(u';', start)) {
        // The field runs from its opening quote to the quote before the semicolon.
        if (end - start < 2 || line[start] != u'"' || line[end - 1] != u'"')
            return LicenceImport::SkippedLine{
                .why = Why::NotQuoted, .text = shown(line.sliced(start, end - start)), .number = int(fields.size()) + 1};
        fields.append(line.sliced(start + 1, end - start - 2));
        start = end + 1;
    }
    if (fields.size() > el::kColonnes)
        return LicenceImport::SkippedLine{.why = Why::TooManyColumns, .number = int(fields.size())};
    int count = 0;
    for (int column : colonnes) {
        if (column >= fields.size())
            continue;
        if (count == el::kPositionsLues)
            return std::nullopt;
        kept[count++] = fields[column];
    }
    if (count == el::kPositionsLues)
        return std::nullopt;
    return LicenceImport::SkippedLine{
        .why = Why::MissingFields, .heading = headingOf(count), .number = int(fields.size())};
}

// The first control character (NUL to US, DEL, and the C1 controls that a
// UTF-8 export or an undefined Windows-1252 byte gives) in the positions the
// import reads; the first column is never read.
std::optional<LicenceImport::SkippedLine> controlCharacter(const QStringView (&positions)[el::kPositionsLues])
{
    for (int p = el::CodeIdentifiant; p < el::kPositionsLues; ++p) {
        for (const QChar c : positions[p]) {
            if (c.category() == QChar::Other_Control)
                return LicenceImport::SkippedLine{
                    .why = Why::ControlCharacter, .heading = headingOf(p), .number = int(c.unicode())};
        }
    }
    return std::nullopt;
}

platform::Error sqlError(const QString& path, const QSqlQuery& q)
{
    return makeError(ErrorKind::Io, platform::wording(platform::texts::kDatabaseFailed).arg(path, platform::Database::errorText(q.lastError())));
}

QVariant licenceDateValue(const QDate& date)
{
    if (!date.isValid())
        return QVariant(QMetaType::fromType<QString>());
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return date.toString(QLatin1String(fmt::kFormatDate));
    static_assert(std::string_view(fmt::kFormatDate) == "yyyy-MM-dd");
    // yyyy-MM-dd written digit by digit: QDate::toString parses its format
    // anew for each of an import's hundred thousand dates.
    const char16_t text[] = {char16_t(u'0' + year / 1000), char16_t(u'0' + year / 100 % 10),
                             char16_t(u'0' + year / 10 % 10), char16_t(u'0' + year % 10),
                             u'-', char16_t(u'0' + month / 10), char16_t(u'0' + month % 10),
                             u'-', char16_t(u'0' + day / 10), char16_t(u'0' + day % 10)};
    return QString(reinterpret_cast<const QChar*>(text), std::size(text));
}

// The writes of the import, prepared once over the new base. The rows are
// found by number in memory: one scan of the base at the start, every row
// added by the import joining it, the first row in the number's index order
// standing for its number, as the base's number search finds it.
class Writer {
public:
    explicit Writer(platform::Database& base) : base_(base) {}

    // `lines` is the number of licences the import may add.
    platform::Status prepare(qint64 lines)
    {
        const QString table = QLatin1String(fmt::kTable);
        {
            QSqlQuery scan(base_.connection());
            scan.setForwardOnly(true);
            if (!scan.exec(
                    QStringLiteral("SELECT rowid, CodeOlympique FROM %1 ORDER BY CodeOlympique, rowid").arg(table)))
                return sqlError(base_.path(), scan);
            while (scan.next()) {
                const QString key = numberKey(scan.value(1).toString());
                if (!rows_.contains(key))
                    rows_.insert(key, scan.value(0).toLongLong());
            }
        }
        rows_.reserve(rows_.size() + lines);
        auto insert = platform::BulkStatement::prepare(
            base_, QStringLiteral("INSERT INTO %1 (Nom, Sexe, Club, CodeOlympique, DATENAIS, IR, Ligue, Dep, Grade) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       .arg(table));
        if (!insert)
            return insert.error();
        insert_.emplace(std::move(insert).value());
        // A birth date that is no date leaves the stored one.
        auto update = platform::BulkStatement::prepare(
            base_, QStringLiteral("UPDATE %1 SET Nom = ?, Sexe = ?, Club = ?, CodeOlympique = ?, "
                                  "DATENAIS = coalesce(?, DATENAIS), IR = ?, Ligue = ?, Dep = ?, Grade = ? "
                                  "WHERE rowid = ?")
                       .arg(table));
        if (!update)
            return update.error();
        update_.emplace(std::move(update).value());
        return {};
    }

    // Adds or updates the row of the licence's number; true when added.
    platform::Result<bool> store(const Licence& l)
    {
        const QString key = numberKey(l.CodeOlympique);
        const auto found = rows_.constFind(key);
        const bool adding = found == rows_.cend();
        const QVariant date = licenceDateValue(l.DATENAIS);
        const platform::Status written =
            adding ? insert_->run({l.Nom, l.Sexe, l.Club, l.CodeOlympique, date, l.IR, l.Ligue, l.Dep, l.Grade})
                   : update_->run({l.Nom, l.Sexe, l.Club, l.CodeOlympique, date, l.IR, l.Ligue, l.Dep, l.Grade,
                                   found.value()});
        if (!written)
            return written.error();
        if (adding)
            rows_.insert(key, insert_->lastInsertId());
        return adding;
    }

private:
    platform::Database& base_;
    std::optional<platform::BulkStatement> insert_;
    std::optional<platform::BulkStatement> update_;
    QHash<QString, qint64> rows_;
};

// The indexes of the table, set aside while the import writes its rows and
// made again afterwards: sorting the finished table once costs a fraction of
// updating both indexes at every row.
class IndexesAside {
public:
    explicit IndexesAside(platform::Database& base) : base_(base) {}

    platform::Status drop()
    {
        auto q = base_.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                            "tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL"),
                             {QLatin1String(fmt::kTable)});
        if (!q)
            return q.error();
        QStringList names;
        while (q.value().next()) {
            names << q.value().value(0).toString();
            definitions_ << q.value().value(1).toString();
        }
        q.value().finish();
        for (const QString& name : std::as_const(names)) {
            if (platform::Status dropped = base_.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name)); !dropped)
                return dropped;
        }
        return {};
    }

    platform::Status restore()
    {
        for (const QString& definition : std::as_const(definitions_)) {
            if (platform::Status made = base_.exec(definition); !made)
                return made;
        }
        return {};
    }

private:
    platform::Database& base_;
    QStringList definitions_;
};

}  // namespace

platform::Result<LicenceImport> LicenceImport::ouvre(const QString& path)
{
    std::optional<QStringList> heading;
    Encoding encoding = Encoding::Windows1252;
    qint64 total = 0;
    platform::Status read = forEachLine(path, [&](const QByteArray& line) {
        if (total++ == 0) {
            encoding = encodingOf(line);
            if (const std::optional<QString> decoded = LineDecoder(encoding).decode(line))
                heading = el::champs(*decoded);
        }
        return true;
    });
    if (!read)
        return read.error();
    if (total == 0)
        return makeError(ErrorKind::Malformed, platform::wording(messages::kLicenceExportEmpty).arg(path));
    if (!heading) {
        return makeError(ErrorKind::Malformed,
                         platform::wording(messages::kLicenceExportNotQuoted).arg(path));
    }
    auto colonnes = el::colonnesLues(*heading, path);
    if (!colonnes)
        return colonnes.error();
    return LicenceImport(path, std::move(colonnes).value(), total, encoding);
}

LicenceImport::Lecture LicenceImport::litLigne(const QString& line, const QList<int>& colonnes)
{
    Lecture lecture;
    QStringView p[el::kPositionsLues];
    if (std::optional<SkippedLine> why = keptPositions(line, colonnes, p)) {
        lecture.ecart = std::move(*why);
        return lecture;
    }
    if (std::optional<SkippedLine> why = controlCharacter(p)) {
        lecture.ecart = std::move(*why);
        return lecture;
    }

    const QStringView code = p[el::CodeIdentifiant].trimmed();
    if (code.isEmpty()) {
        lecture.ecart = {.why = Why::NoLicenceNumber, .heading = headingOf(el::CodeIdentifiant)};
        return lecture;
    }
    if (code.size() > kLongueurCode) {
        lecture.ecart = {.why = Why::LicenceNumberTooLong, .text = shown(code), .number = int(code.size())};
        return lecture;
    }
    const QStringView club = p[el::CodeClub];
    if (club.size() < kCaractereAcceptation || club[kCaractereAcceptation - 1] != QLatin1Char('0')) {
        lecture.sorte = Lecture::Sorte::CodeClub;
        lecture.ecart = {.why = Why::ClubCode, .text = shown(club), .licence = code.toString()};
        return lecture;
    }

    Licence& l = lecture.licence;
    QString nom = p[el::Nom].trimmed().toString();
    nom += QLatin1Char(' ');
    nom += prenomCase(p[el::Prenom].left(kLongueurNom + 1));
    // Cut after the nearest form is taken: a letter may spell as two.
    lecture.nomExporte = nom.left(kLongueurNom);
    l.Nom = platform::cp1252::nearest(nom).left(kLongueurNom);
    l.Sexe = p[el::Sexe].left(1).toString();
    lecture.clubExporte = p[el::DesignationClub].left(kLongueurClub).toString();
    l.Club = platform::cp1252::nearest(lecture.clubExporte).left(kLongueurClub);
    l.CodeOlympique = code.toString();
    lecture.naissance = p[el::DateNaissance].trimmed().toString();
    l.DATENAIS = lecture.naissance.isEmpty() ? kDateParDefaut : birth_date::read(lecture.naissance);
    l.IR = club.mid(0, 2).toString();
    l.Ligue = club.mid(2, 2).toString();
    l.Dep = club.mid(4, 2).toString();
    l.Grade = QString::number(danCount(p));
    lecture.sorte = Lecture::Sorte::Acceptee;
    return lecture;
}

platform::Result<LicenceImport::Counts> LicenceImport::importe(const QString& baseFolder, bool purge,
                                                               const Progress& progress) const
{
    const QString basePath = LicenceBase::basePath(baseFolder);
    const bool exists = QFileInfo::exists(basePath);
    Counts counts;
    platform::Status built = common::replaceThroughTemporary(basePath, [&](const QString& aside) -> platform::Status {
        // The base is opened, and refused when it cannot be, before any
        // line is read, even when it is to be emptied: a file that is no
        // licence base is never replaced.
        std::optional<LicenceBase> base;
        if (exists) {
            auto opened = LicenceBase::open(baseFolder);
            if (!opened)
                return opened.error();
            base.emplace(std::move(opened).value());
        }
        const bool copying = base && !purge;
        if (!copying) {
            if (platform::Status created = LicenceBase::Cree_Fichier_base(aside); !created)
                return created;
        }
        auto opened = platform::Database::open(aside, platform::Database::Mode::CreateIfMissing);
        if (!opened)
            return opened.error();
        platform::Database& database = opened.value();
        // Only this import sees the new base until it takes the base's place,
        // and a failure throws it away: its rollback journal can stay in
        // memory, its page cache hold the whole base, so that no page is
        // written out before the commit, and the copy of the base need not
        // reach the disk on its own. The commit flushes the file before the
        // replace.
        for (const char* pragma : {"PRAGMA journal_mode=MEMORY", "PRAGMA cache_size=-262144", "PRAGMA synchronous=OFF"}) {
            if (auto set = database.query(QString::fromLatin1(pragma)); !set)
                return set.error();
        }
        if (copying) {
            if (platform::Status copied = platform::copyDatabase(base->database(), database); !copied)
                return copied;
        }
        base.reset();
        if (auto set = database.query(QStringLiteral("PRAGMA synchronous=FULL")); !set)
            return set.error();
        return database.transaction([&]() -> platform::Status {
            Writer writer(database);
            if (platform::Status ready = writer.prepare(total_); !ready)
                return ready;
            IndexesAside indexes(database);
            if (platform::Status dropped = indexes.drop(); !dropped)
                return dropped;
            LineDecoder decoder(encoding_);
            qint64 done = 0;
            std::optional<platform::Error> failure;
            platform::Status read = forEachLine(path_, [&](const QByteArray& line) {
                if (done++ > 0) {
                    const std::optional<QString> text = decoder.decode(line);
                    Lecture lecture = text ? litLigne(*text, colonnes_) : Lecture{};
                    if (!text)
                        lecture.ecart.why = SkippedLine::Why::NotUtf8;
                    switch (lecture.sorte) {
                    case Lecture::Sorte::Malformee:
                    case Lecture::Sorte::CodeClub:
                        ++(lecture.sorte == Lecture::Sorte::CodeClub ? counts.skippedClubCode : counts.malformed);
                        lecture.ecart.line = done;
                        counts.skippedLines.append(std::move(lecture.ecart));
                        break;
                    case Lecture::Sorte::Acceptee: {
                        platform::Result<bool> stored = writer.store(lecture.licence);
                        if (!stored) {
                            failure = stored.error();
                            return false;
                        }
                        ++(stored.value() ? counts.added : counts.updated);
                        if (!lecture.licence.DATENAIS.isValid())
                            counts.unreadDates.append({done, lecture.licence.CodeOlympique, lecture.naissance});
                        if (lecture.nomExporte != lecture.licence.Nom || lecture.clubExporte != lecture.licence.Club)
                            counts.nearestForms.append({done, lecture.licence.CodeOlympique,
                                                        lecture.nomExporte, lecture.licence.Nom,
                                                        lecture.clubExporte, lecture.licence.Club});
                        break;
                    }
                    }
                }
                if (progress && !progress(done, std::max(done, total_))) {
                    failure = makeError(ErrorKind::Cancelled,
                                        platform::wording(messages::kLicenceImportCancelled)
                                            .arg(path_));
                    return false;
                }
                return true;
            });
            if (failure)
                return *failure;
            if (!read)
                return read;
            return indexes.restore();
        });
    });
    if (!built) {
        // Only Enrolda keeps the licence base open, and this window has let
        // go of its own: the holder is another Enrolda, which the operator
        // can close.
        if (built.error().kind == ErrorKind::InUse)
            return makeError(ErrorKind::InUse, platform::wording(messages::kLicenceBaseInUse).arg(basePath));
        return built.error();
    }
    return counts;
}

}  // namespace enrolda
