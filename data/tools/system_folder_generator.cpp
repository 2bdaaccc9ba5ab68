/*
 * Builds the shipped system folder from its CSV sources. generateSystemFolder reads everything
 * first. dbf_fields.csv gives each table's field list, and readSource uses those lists to check
 * the header and every value of the catpoids, club and langue sources. The langue rows then get a
 * further check of their keys, and the gong recipe is read last. Only after that is the output
 * folder created and each output written to an aside file through PendingFiles: two dBASE tables,
 * the langue database and the WAVE file. At the end the aside files replace their targets in that
 * order, and any left over after a failure are removed.
 */
#include "data/tools/system_folder_generator.h"

#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/texte_langue.h"
#include "common/end_sound_format.h"
#include "data/tools/csv_file.h"
#include "data/tools/end_sound.h"
#include "platform/cp1252.h"
#include "platform/database.h"
#include "platform/dbf_format.h"
#include "platform/dbf_table.h"
#include "platform/file_lock.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QVariant>

#include <limits>

namespace system_folder {

namespace {

using platform::DbfField;
using platform::DbfTable;
using platform::ErrorKind;
using platform::makeError;
using platform::Status;

// The fixed date stamped into the dBASE tables through shippedUpdateDate, so the stamp does not
// depend on the day of the build.
constexpr int kShippedYear = 2024;
constexpr int kShippedMonth = 9;
constexpr int kShippedDay = 1;

// Table names in the TABLE column of dbf_fields.csv.
const QString kCatpoidsTable = QStringLiteral("catpoids");
const QString kClubTable = QStringLiteral("club");
const QString kLangueTable = QStringLiteral("langue");

const QStringList kFieldsHeader = {QStringLiteral("TABLE"), QStringLiteral("FIELD"),
                                   QStringLiteral("TYPE"), QStringLiteral("LENGTH"),
                                   QStringLiteral("DECIMALS")};
// Column indexes of dbf_fields.csv, in the order of kFieldsHeader.
enum FieldsColumn { TableColumn, FieldColumn, TypeColumn, LengthColumn, DecimalsColumn };

// The columns of table langue are those the three programs' lookups read, in
// their order: the three keys, then French, then one column per language.
// The statements stay fixed texts; the sources only supply values.
const QList<DbfField> kLangueFields = {
    {QStringLiteral("PROGRAMME"), 'C', 0, 0}, {QStringLiteral("FORME"), 'C', 0, 0},
    {QStringLiteral("ID"), 'N', 0, 0},        {QStringLiteral("FRA"), 'C', 0, 0},
    {QStringLiteral("GBR"), 'C', 0, 0},
};
// Indexes into a langue row. They match kLangueFields because readSource requires the header to
// list those names in that order.
enum LangueColumn { Programme, Forme, Id, Fra, Gbr };
// The columns appear in the same order as kLangueFields. Values are bound through the ? marks and
// never spliced into the statement text.
const QString kCreateLangue = QStringLiteral(
    "CREATE TABLE langue (PROGRAMME TEXT, FORME TEXT, ID INTEGER, FRA TEXT, GBR TEXT)");
const QString kInsertLangue =
    QStringLiteral("INSERT INTO langue (PROGRAMME, FORME, ID, FRA, GBR) VALUES (?, ?, ?, ?, ?)");

// A checked source: its path, kept for later error messages, and its data rows.
struct Source {
    QString path;
    QList<CsvRecord> rows;  // header left out
};

platform::Error sourceLineError(const QString& path, int line, const QString& what)
{
    return makeError(ErrorKind::Invalid, QStringLiteral("%1 line %2: %3").arg(path).arg(line).arg(what));
}

QStringList names(const QList<DbfField>& fields)
{
    QStringList list;
    for (const DbfField& f : fields)
        list.append(f.name);
    return list;
}

Status checkColumnCount(const QString& path, const CsvRecord& record, int expected)
{
    if (record.fields.size() == expected)
        return {};
    return sourceLineError(path, record.line,
                       QStringLiteral("%1 fields where %2 are expected").arg(record.fields.size()).arg(expected));
}

// A whole number written as the field's text: optional sign, digits, at most
// `width` characters.
std::optional<int> wholeNumber(const QString& text, int width)
{
    // The width counts the sign: with width 3, "-12" and "999" pass, while "1000" and " 12" do
    // not. A lone sign is refused, and text that passes the character test but overflows int is
    // refused by toInt.
    if (text.isEmpty() || text.size() > width)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isDigit() && !(i == 0 && (c == u'-' || c == u'+') && text.size() > 1))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

Status checkValue(const QString& path, int line, const DbfField& field, const QString& value)
{
    const QString where = QStringLiteral("%1 line %2, field %3").arg(path).arg(line).arg(field.name);
    // Every value must be encodable in cp1252 before its width or number is checked.
    if (Status s = platform::cp1252::checkEncodable(value, where); !s)
        return s;
    // A numeric field takes a signed whole number whose text, sign included, fits the field
    // length. A character field only has its length bounded.
    if (field.type == platform::dbf::kNumeric) {
        if (!wholeNumber(value, field.length))
            return sourceLineError(path, line,
                               QStringLiteral("field %1 holds \"%2\", not a whole number of at most %3 "
                                              "characters")
                                   .arg(field.name, value, QString::number(field.length)));
    } else if (value.size() > field.length) {
        return sourceLineError(path, line,
                           QStringLiteral("field %1 holds \"%2\", %3 characters, more than its width %4")
                               .arg(field.name, value, QString::number(value.size()), QString::number(field.length)));
    }
    return {};
}

// Reads a source whose header must list `fields` in order and checks every row.
platform::Result<Source> readSource(const QString& path, const QList<DbfField>& fields)
{
    auto records = readCsvFile(path);
    if (!records)
        return records.error();
    QList<CsvRecord>& all = records.value();
    if (all.isEmpty())
        return sourceLineError(path, 1, QStringLiteral("the header line is missing"));
    // The header must list the names from dbf_fields.csv in the same order. This is what lines up
    // index i with fields[i] below, and the row fields with the table columns in writeDbf.
    if (all.first().fields != names(fields))
        return sourceLineError(path, all.first().line,
                           QStringLiteral("the header is \"%1\" where \"%2\" is expected")
                               .arg(all.first().fields.join(u','), names(fields).join(u',')));
    Source source{path, all.mid(1)};
    // The column count is checked first, so record.fields[i] below is in range for every i.
    for (const CsvRecord& record : source.rows) {
        if (Status s = checkColumnCount(path, record, int(fields.size())); !s)
            return s.error();
        for (int i = 0; i < fields.size(); ++i) {
            if (Status s = checkValue(path, record.line, fields[i], record.fields[i]); !s)
                return s.error();
        }
    }
    return source;
}

// The field lists of dbf_fields.csv by table name, in field order.
platform::Result<QMap<QString, QList<DbfField>>> readFieldDefinitions(const QString& path)
{
    auto records = readCsvFile(path);
    if (!records)
        return records.error();
    const QList<CsvRecord>& all = records.value();
    if (all.isEmpty() || all.first().fields != kFieldsHeader)
        return sourceLineError(path, 1,
                           QStringLiteral("the header must be \"%1\"").arg(kFieldsHeader.join(u',')));
    QMap<QString, QList<DbfField>> tables;
    for (const CsvRecord& record : all.mid(1)) {
        if (Status s = checkColumnCount(path, record, int(kFieldsHeader.size())); !s)
            return s.error();
        const QStringList& f = record.fields;
        const QString& type = f[TypeColumn];
        // LENGTH allows at most three characters and DECIMALS two. Only a length of 1 or more with
        // 0 decimals is accepted.
        const std::optional<int> length = wholeNumber(f[LengthColumn], 3);
        const std::optional<int> decimals = wholeNumber(f[DecimalsColumn], 2);
        if (f[TableColumn].isEmpty() || f[FieldColumn].isEmpty())
            return sourceLineError(path, record.line, QStringLiteral("the table or field name is empty"));
        if (type != QStringLiteral("C") && type != QStringLiteral("N"))
            return sourceLineError(path, record.line,
                               QStringLiteral("type \"%1\" is neither C nor N").arg(type));
        if (!length || *length < 1 || !decimals || *decimals != 0)
            return sourceLineError(path, record.line,
                               QStringLiteral("length \"%1\" and decimals \"%2\" must be a positive "
                                              "whole number and 0")
                                   .arg(f[LengthColumn], f[DecimalsColumn]));
        // Rows of one table need not be adjacent. Each row is appended to its table's list in file
        // order, and that order becomes the column order.
        tables[f[TableColumn]].append(DbfField{f[FieldColumn], type.at(0).toLatin1(), *length, 0});
    }
    // The three tables the generator writes must each have at least one field.
    for (const QString& table : {kCatpoidsTable, kClubTable, kLangueTable}) {
        if (!tables.contains(table))
            return sourceLineError(path, int(all.size()),
                               QStringLiteral("no field of table %1 is defined").arg(table));
    }
    // expected takes langue's lengths over the positions both lists share. The widths are
    // therefore left to the file, while the count and every other compared member must match
    // kLangueFields.
    QList<DbfField> expected = kLangueFields;
    const QList<DbfField>& langue = tables[kLangueTable];
    for (int i = 0; i < expected.size() && i < langue.size(); ++i)
        expected[i].length = langue[i].length;
    if (langue != expected)
        return sourceLineError(path, int(all.size()),
                           QStringLiteral("the fields of table langue must be %1, text columns and ID "
                                          "numeric")
                               .arg(names(kLangueFields).join(u',')));
    return tables;
}

Status checkLangueRows(const Source& langue)
{
    QHash<QString, int> firstLine;
    for (const CsvRecord& record : langue.rows) {
        // A width of 6 admits "-32768", and the value must fit a qint16.
        const std::optional<int> id = wholeNumber(record.fields[Id], 6);
        if (!id || *id < std::numeric_limits<qint16>::min() || *id > std::numeric_limits<qint16>::max())
            return sourceLineError(langue.path, record.line,
                               QStringLiteral("ID \"%1\" is not a 16-bit integer").arg(record.fields[Id]));
        // PROGRAMME and FORME are upper-cased for the key, so rows that differ only in case count
        // as duplicates. For example, tableau,Main,3 after TABLEAU,main,3 is refused, and the
        // error names the line of the first one.
        const QString key = QStringLiteral("%1\n%2\n%3")
                                .arg(record.fields[Programme].toUpper(), record.fields[Forme].toUpper())
                                .arg(*id);
        if (const auto seen = firstLine.constFind(key); seen != firstLine.cend())
            return sourceLineError(langue.path, record.line,
                               QStringLiteral("program %1, form %2, ID %3 is already given on line %4")
                                   .arg(record.fields[Programme], record.fields[Forme])
                                   .arg(*id)
                                   .arg(*seen));
        firstLine.insert(key, record.line);
    }
    return {};
}

Status writeDbf(const QString& path, const QList<DbfField>& fields, const Source& source)
{
    // The table is created with the shipped date, and the opened table is given the same date
    // before any row is appended.
    if (Status s = DbfTable::create(path, fields, shippedUpdateDate()); !s)
        return s;
    auto table = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
    if (!table)
        return table.error();
    table.value().setUpdateDate(shippedUpdateDate());
    for (const CsvRecord& record : source.rows) {
        // Rows are appended in source order, with their fields as text; readSource has already
        // checked their count, encoding and widths.
        if (auto row = table.value().append(record.fields); !row)
            return row.error();
    }
    return {};
}

QVariant textOrNull(const QString& text)
{
    // An empty text becomes SQL NULL. Only the language columns use this; PROGRAMME and FORME keep
    // empty strings.
    return text.isEmpty() ? QVariant() : QVariant(text);
}

Status writeLangue(const QString& path, const Source& langue)
{
    // The path comes from PendingFiles::aside, which has just removed any leftover file at it, so
    // CREATE TABLE does not meet an earlier langue table.
    auto db = platform::Database::open(path, platform::Database::Mode::CreateIfMissing);
    if (!db)
        return db.error();
    if (Status s = db.value().exec(kCreateLangue); !s)
        return s;
    // All inserts run in one transaction, and the first failing insert is returned from the
    // lambda. The toInt on ID cannot fail here, because checkLangueRows has already checked every
    // ID.
    return db.value().transaction([&]() -> Status {
        for (const CsvRecord& record : langue.rows) {
            const QStringList& f = record.fields;
            if (Status s = db.value().exec(kInsertLangue, {f[Programme], f[Forme], f[Id].toInt(),
                                                           textOrNull(f[Fra]), textOrNull(f[Gbr])});
                !s)
                return s;
        }
        return {};
    });
}

Status writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed open, a short write and a failed flush are all reported as Io, with the file's
    // error string.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return makeError(ErrorKind::Io, QStringLiteral("%1: cannot be written (%2)").arg(path, file.errorString()));
    return {};
}

// The files written beside their targets; the ones still there when it goes
// out of scope (a failure on the way) are removed.
class PendingFiles {
public:
    // pending_ and targets_ are parallel lists: entry i of one is the aside file for entry i of
    // the other.
    explicit PendingFiles(QString folder) : folder_(std::move(folder)) {}
    ~PendingFiles()
    {
        // After a complete replaceTargets, pending_ is empty and nothing is removed. After a
        // failure, only the aside files not yet moved are deleted, and targets already replaced
        // stay replaced.
        for (const QString& path : std::as_const(pending_))
            QFile::remove(path);
    }

    // A fresh aside path for `target`; a leftover of an interrupted run is removed.
    QString aside(const QString& target)
    {
        // The aside file sits next to its target in the output folder, named ".<target>.new".
        const QString path = QDir(folder_).filePath(QStringLiteral(".%1.new").arg(target));
        QFile::remove(path);
        pending_.append(path);
        targets_.append(QDir(folder_).filePath(target));
        return path;
    }

    Status replaceTargets()
    {
        while (!pending_.isEmpty()) {
            // Targets are replaced in the order their aside paths were taken. An entry leaves both
            // lists only after its replacement succeeds, so a failed entry is left for the
            // destructor to delete.
            if (Status s = platform::replaceFile(targets_.first(), pending_.first()); !s)
                return s;
            pending_.removeFirst();
            targets_.removeFirst();
        }
        return {};
    }

private:
    QString folder_;
    QStringList pending_;
    QStringList targets_;
};

}  // namespace

QDate shippedUpdateDate()
{
    return QDate(kShippedYear, kShippedMonth, kShippedDay);
}

Status generateSystemFolder(const QString& sourcesFolder, const QString& outputFolder)
{
    // Every source is read and checked before the output folder is created, so a bad source leaves
    // the output untouched.
    const QDir sources(sourcesFolder);
    auto tables = readFieldDefinitions(sources.filePath(QString::fromLatin1(kFieldsSource)));
    if (!tables)
        return tables.error();
    // Each of these keys is present, since readFieldDefinitions refused a file that lacks any of
    // the three tables.
    const QList<DbfField>& catpoidsFields = tables.value()[kCatpoidsTable];
    const QList<DbfField>& clubFields = tables.value()[kClubTable];
    auto catpoids = readSource(sources.filePath(QString::fromLatin1(kCatpoidsSource)), catpoidsFields);
    if (!catpoids)
        return catpoids.error();
    auto club = readSource(sources.filePath(QString::fromLatin1(kClubSource)), clubFields);
    if (!club)
        return club.error();
    auto langue = readSource(sources.filePath(QString::fromLatin1(kLangueSource)),
                             tables.value()[kLangueTable]);
    if (!langue)
        return langue.error();
    if (Status s = checkLangueRows(langue.value()); !s)
        return s;
    auto partials = readPartials(sources.filePath(QString::fromLatin1(kEndSoundSource)));
    if (!partials)
        return partials.error();

    if (!QDir().mkpath(outputFolder))
        return makeError(ErrorKind::Io, QStringLiteral("%1: cannot create the folder").arg(outputFolder));
    PendingFiles files(outputFolder);
    if (Status s = writeDbf(files.aside(QString::fromLatin1(common::Catpoids::kNomFichier)),
                            catpoidsFields, catpoids.value());
        !s)
        return s;
    if (Status s = writeDbf(files.aside(QString::fromLatin1(common::ClubTable::kNomFichier)), clubFields,
                            club.value());
        !s)
        return s;
    if (Status s = writeLangue(files.aside(QString::fromLatin1(common::langue_format::kNomBase)),
                               langue.value());
        !s)
        return s;
    // The WAVE bytes are built in memory from the partials and written in one piece.
    if (Status s = writeFile(files.aside(QString::fromLatin1(common::end_sound_format::kFileName)),
                             endSoundWave(partials.value()));
        !s)
        return s;
    // Targets are replaced only when every aside file has been written.
    return files.replaceTargets();
}

}  // namespace system_folder
