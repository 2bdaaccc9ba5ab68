#include "platform/database.h"

#include "platform/platform_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QHash>
#include <QLoggingCategory>
#include <QStringList>
#include <QSqlError>

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace platform {

namespace {

// What failed, as SQLite saw it, for whoever looks into a fault
// (QT_LOGGING_RULES="judo.database.info=true"); silent otherwise.
Q_LOGGING_CATEGORY(lcDatabaseStatements, "judo.database", QtWarningMsg)

// First bytes of the two kinds of file found under a .mdb name.
constexpr char kSqliteMagic[] = "SQLite format 3";  // followed by a NUL: 16 bytes
constexpr int kSqliteMagicLength = 16;
constexpr char kAccessPrefix[] = {'\x00', '\x01', '\x00', '\x00'};
constexpr int kAccessPrefixLength = 4;
constexpr char kJetSignature[] = "Standard Jet DB";  // Access 97 to 2003
constexpr char kAceSignature[] = "Standard ACE DB";  // Access 2007 and later
constexpr int kAccessSignatureLength = 15;
constexpr int kHeaderProbeLength = kAccessPrefixLength + kAccessSignatureLength;

// SQLite's result codes for a file that is not, or no longer, a database.
constexpr char kSqliteNotADatabase[] = "26";
constexpr char kSqliteCorrupt[] = "11";

QString nextConnectionName()
{
    static quint64 counter = 0;
    return QStringLiteral("platform-database-%1").arg(++counter);
}

// Reads what a header check needs; fewer bytes when the file is shorter.
Result<QByteArray> readHeader(const FileUseLock& lock)
{
    QByteArray header(kHeaderProbeLength, '\0');
    qint64 got = 0;
    while (got < header.size()) {
        const ssize_t r = ::pread(lock.descriptor(), header.data() + got, header.size() - got, got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0) {
            return makeError(ErrorKind::Io, wording(texts::kDatabaseCannotRead).arg(lock.path(), systemErrorText(errno)));
        }
        if (r == 0)
            break;
        got += r;
    }
    header.truncate(got);
    return header;
}

Status checkHeader(const QString& path, const QByteArray& header)
{
    // An empty file is an SQLite database without tables yet.
    if (header.isEmpty())
        return {};
    if (header.startsWith(QByteArray(kSqliteMagic, kSqliteMagicLength)))
        return {};
    const QByteArray signature = header.mid(kAccessPrefixLength, kAccessSignatureLength);
    if (header.startsWith(QByteArray(kAccessPrefix, kAccessPrefixLength))
        && (signature == kJetSignature || signature == kAceSignature)) {
        return makeError(ErrorKind::Unsupported,
                         wording(texts::kDatabaseIsAccess).arg(path));
    }
    return makeError(ErrorKind::Malformed,
                     wording(texts::kDatabaseNotADatabase).arg(path));
}

}  // namespace

Result<Database> Database::open(const QString& path, Mode mode)
{
    Result<FileUseLock> lock = FileUseLock::acquire(
        path, mode == Mode::OpenExisting ? FileUseLock::Access::ReadOnly : FileUseLock::Access::ReadWriteCreate);
    if (!lock.ok())
        return lock.error();
    Result<QByteArray> header = readHeader(lock.value());
    if (!header.ok())
        return header.error();
    if (Status valid = checkHeader(path, header.value()); !valid)
        return valid.error();

    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (!db.isValid()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return makeError(ErrorKind::Unsupported,
                             wording(texts::kDatabaseNoDriver).arg(path));
        }
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (!db.open()) {
            const QString text = errorText(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return makeError(ErrorKind::Io, wording(texts::kDatabaseCannotOpen).arg(path, text));
        }
    }

    Database database(path, name, std::move(lock).value());
    // SQLite would write a read-only file as root does: a file that may not
    // be written is only read.
    if (!checkWritable(path)) {
        if (Status readOnly = database.exec(QStringLiteral("PRAGMA query_only = ON")); !readOnly)
            return readOnly.error();
    }
    // Reading the schema proves the rest of the file is a database; SQLite
    // itself only looks at the file on the first statement.
    {
        QSqlQuery schema(database.connection());
        if (!schema.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            const QSqlError error = schema.lastError();
            const QString code = error.nativeErrorCode();
            if (code == QLatin1String(kSqliteNotADatabase) || code == QLatin1String(kSqliteCorrupt)) {
                return makeError(ErrorKind::Malformed,
                                 wording(texts::kDatabaseUnreadable).arg(path, errorText(error)));
            }
            return makeError(ErrorKind::Io, wording(texts::kDatabaseCannotReadIt).arg(path, errorText(error)));
        }
    }
    // Readers on other PCs cannot share WAL's memory index; a rollback
    // journal works on any disk that honours byte-range locks.
    Result<QSqlQuery> journal = database.query(QStringLiteral("PRAGMA journal_mode=DELETE"));
    if (!journal.ok())
        return journal.error();
    const QString journalMode = journal.value().next() ? journal.value().value(0).toString() : QString();
    journal.value().finish();
    if (journalMode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
        return makeError(ErrorKind::Io,
                         wording(texts::kDatabaseJournal).arg(path, journalMode));
    }
    return database;
}

Result<Database> Database::inMemory()
{
    const QString path = QStringLiteral(":memory:");
    const QString name = nextConnectionName();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    if (!db.isValid()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return makeError(ErrorKind::Unsupported, wording(texts::kDatabaseNoDriver).arg(path));
    }
    db.setDatabaseName(path);
    if (!db.open()) {
        const QString text = errorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return makeError(ErrorKind::Io, wording(texts::kDatabaseCannotOpen).arg(path, text));
    }
    db = QSqlDatabase();
    return Database(path, name, std::nullopt);
}

Database::Database(QString path, QString connectionName, std::optional<FileUseLock> lock)
    : path_(std::move(path)), connectionName_(std::move(connectionName)), lock_(std::move(lock))
{
}

Database::Database(Database&& other) noexcept
    : path_(std::move(other.path_)),
      connectionName_(std::move(other.connectionName_)),
      lock_(std::move(other.lock_)),
      inTransaction_(other.inTransaction_),
      kept_(std::move(other.kept_))
{
    other.kept_.clear();
    other.connectionName_.clear();
    other.lock_.reset();
    other.inTransaction_ = false;
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        close();
        path_ = std::move(other.path_);
        connectionName_ = std::move(other.connectionName_);
        lock_ = std::move(other.lock_);
        inTransaction_ = other.inTransaction_;
        kept_ = std::move(other.kept_);
        other.kept_.clear();
        other.connectionName_.clear();
        other.lock_.reset();
        other.inTransaction_ = false;
    }
    return *this;
}

Database::~Database()
{
    close();
}

void Database::close()
{
    if (connectionName_.isEmpty())
        return;
    // A statement still prepared would keep the connection in use.
    kept_.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
    connectionName_.clear();
    inTransaction_ = false;
    // Only now: closing our descriptor would drop SQLite's own locks on the
    // file if the connection still held any.
    lock_.reset();
}

QString Database::errorText(const QSqlError& error)
{
    bool isNumber = false;
    const int code = error.nativeErrorCode().toInt(&isNumber);
    if (isNumber)
        return resultText(code);
    // Qt's driver refused before SQLite answered.
    return wording(texts::kDatabaseRefused).arg(QStringLiteral("-"));
}

QString Database::resultText(int code)
{
    using namespace texts;
    // SQLite's primary result codes.
    switch (code & 0xFF) {
    case 1:  // SQLITE_ERROR: a statement of this program that the file's tables do not answer
        return wording(kDatabaseLayout);
    case 5:  // SQLITE_BUSY
        return wording(kDatabaseBusy);
    case 6:  // SQLITE_LOCKED
        return wording(kDatabaseLocked);
    case 8:  // SQLITE_READONLY
        return wording(kDatabaseReadOnly);
    case 10:  // SQLITE_IOERR
        return wording(kDatabaseIoError);
    case 11:  // SQLITE_CORRUPT
        return wording(kDatabaseDamaged);
    case 13:  // SQLITE_FULL
        return wording(kDatabaseDiskFull);
    case 14:  // SQLITE_CANTOPEN
        return wording(kDatabaseFileUnopenable);
    case 19:  // SQLITE_CONSTRAINT
        return wording(kDatabaseConstraint);
    case 26:  // SQLITE_NOTADB
        return wording(kDatabaseNotDatabaseFile);
    default:
        return wording(kDatabaseRefused).arg(code);
    }
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

Error Database::sqlError(const QString& sql, const QString& driverText) const
{
    // The statement is for whoever looks into a fault, never for the operator.
    qCInfo(lcDatabaseStatements, "%s: %s", qPrintable(path_), qPrintable(sql));
    return makeError(ErrorKind::Io, wording(texts::kDatabaseFailed).arg(path_, driverText));
}

Result<QSqlQuery> Database::query(const QString& sql, const QVariantList& params)
{
    if (!isOpen())
        return makeError(ErrorKind::Invalid, wording(texts::kDatabaseClosed).arg(path_));
    Result<QSqlQuery> q = prepare(sql);
    if (!q)
        return q;
    if (Status ran = run(q.value(), params); !ran)
        return ran.error();
    return q;
}

Result<QSqlQuery> Database::prepare(const QString& sql)
{
    if (!isOpen())
        return makeError(ErrorKind::Invalid, wording(texts::kDatabaseClosed).arg(path_));
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return sqlError(sql, errorText(q.lastError()));
    return q;
}

Status Database::run(QSqlQuery& q, const QVariantList& params)
{
    if (!isOpen())
        return makeError(ErrorKind::Invalid, wording(texts::kDatabaseClosed).arg(path_));
    for (qsizetype i = 0; i < params.size(); ++i)
        q.bindValue(int(i), params.at(i));
    if (!q.exec())
        return sqlError(q.lastQuery(), errorText(q.lastError()));
    return {};
}

Status Database::runKept(const QString& sql, const QVariantList& params,
                         const std::function<Status(QSqlQuery&)>& use)
{
    if (!isOpen())
        return makeError(ErrorKind::Invalid, wording(texts::kDatabaseClosed).arg(path_));
    // Kept statements are few: the readers and writers run a handful each.
    constexpr std::size_t kMostKept = 64;
    // A statement that takes all columns of a table ("*") is not kept: once
    // another PC added a column, SQLite prepares it again with one column
    // more than the driver made room for when it was first run.
    const bool keep = !sql.contains(QLatin1Char('*'));
    std::optional<QSqlQuery> q;
    if (auto found = kept_.find(sql); found != kept_.end()) {
        // Values bound by the last run stay bound: a run given fewer would
        // use some of them, where a new statement is refused.
        if (found->second.boundValues().size() == params.size())
            q.emplace(std::move(found->second));
        kept_.erase(found);
    }
    if (!q) {
        Result<QSqlQuery> prepared = prepare(sql);
        if (!prepared)
            return prepared.error();
        q.emplace(std::move(prepared).value());
    }
    if (Status ran = run(*q, params); !ran)
        return ran;
    const Status used = use(*q);
    q->finish();
    if (!keep)
        return used;
    if (kept_.size() >= kMostKept)
        kept_.clear();
    kept_.insert_or_assign(sql, std::move(*q));
    return used;
}

Status Database::exec(const QString& sql, const QVariantList& params)
{
    return runKept(sql, params, [](QSqlQuery&) { return Status(); });
}

Status Database::select(const QString& sql, const QVariantList& params,
                        const std::function<bool(const QSqlQuery&)>& visit)
{
    return runKept(sql, params, [&visit](QSqlQuery& q) {
        while (q.next()) {
            if (!visit(q))
                break;
        }
        return Status();
    });
}

Status Database::transaction(const std::function<Status()>& body)
{
    if (inTransaction_)
        return makeError(ErrorKind::Invalid, wording(texts::kDatabaseTransactionOpen).arg(path_));
    // IMMEDIATE takes the write lock at the start, waiting out other PCs
    // through the busy timeout; a deferred transaction that reads first could
    // instead fail outright when it later needs to write.
    if (Status begun = exec(QStringLiteral("BEGIN IMMEDIATE")); !begun)
        return begun;
    inTransaction_ = true;
    Status outcome = body();
    if (outcome.ok()) {
        outcome = exec(QStringLiteral("COMMIT"));
        if (outcome.ok()) {
            inTransaction_ = false;
            return outcome;
        }
    }
    // A failed COMMIT leaves the transaction open: undo it as well.
    (void)exec(QStringLiteral("ROLLBACK"));
    inTransaction_ = false;
    return outcome;
}

Status Database::checkStillAtPath() const
{
    return lock_ ? lock_->checkStillAtPath() : Status();
}

Status Database::execChanging(const QString& sql, const QVariantList& params)
{
    int changed = 0;
    if (Status ran = runKept(sql, params, [&changed](QSqlQuery& q) {
            changed = q.numRowsAffected();
            return Status();
        });
        !ran)
        return ran;
    if (changed > 0)
        return {};
    qCInfo(lcDatabaseStatements, "%s: no row changed by %s", qPrintable(path_), qPrintable(sql));
    return makeError(ErrorKind::NotFound, wording(texts::kDatabaseRowGone).arg(path_));
}

Status Database::quickCheck()
{
    // A text encoding outside 1..3 in the header: SQLite reads the file as
    // UTF-8 until another connection changes its schema, then refuses every
    // statement of this one. Refused now, before the other PC makes it so.
    {
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly) && file.seek(56)) {
            const QByteArray field = file.read(4);
            if (field.size() == 4) {
                const quint32 encoding = qFromBigEndian<quint32>(field.constData());
                if (encoding > 3) {
                    qCInfo(lcDatabaseStatements, "%s: text encoding %u", qPrintable(path_), encoding);
                    return makeError(ErrorKind::Malformed, wording(texts::kDatabaseDamagedNotWritten).arg(path_));
                }
            }
        }
    }
    QStringList problems;
    if (Status checked = select(QStringLiteral("PRAGMA quick_check(5)"), {},
                                [&problems](const QSqlQuery& q) {
                                    problems.append(q.value(0).toString());
                                    return true;
                                });
        !checked)
        return makeError(ErrorKind::Malformed, checked.error().message);
    if (problems == QStringList{QStringLiteral("ok")})
        return {};
    // SQLite's findings name pages and cells: they help whoever repairs the
    // file, not the operator.
    qCInfo(lcDatabaseStatements, "%s: %s", qPrintable(path_), qPrintable(problems.join(QLatin1Char(' '))));
    return makeError(ErrorKind::Malformed, wording(texts::kDatabaseDamagedNotWritten).arg(path_));
}

namespace {

enum class Stored { AsText, AsNumber, AsGiven };

// SQLite's rule: the declared type decides how a value is stored. A column
// without a type, or of type BLOB, keeps each value as it was bound.
Stored storedAs(const QString& declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Stored::AsNumber;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return Stored::AsText;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Stored::AsGiven;
    return Stored::AsNumber;
}

// Whether a column of that declared type keeps what the program writes: a
// text as typed, or a number that sorts and sums as a number.
bool keeps(Database::Affinity wanted, const QString& declared)
{
    const Stored stored = storedAs(declared);
    return wanted == Database::Affinity::Text ? stored != Stored::AsNumber : stored != Stored::AsText;
}

}  // namespace

Status Database::checkColumns(const QString& table, const QList<Column>& columns)
{
    QHash<QString, QString> declared;
    if (Status read = select(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table},
                             [&declared](const QSqlQuery& q) {
                                 declared.insert(q.value(0).toString().toLower(), q.value(1).toString());
                                 return true;
                             });
        !read)
        return read;
    for (const Column& column : columns) {
        const QString& name = column.name;
        const auto found = declared.constFind(name.toLower());
        if (found == declared.constEnd()) {
            return makeError(ErrorKind::Malformed, wording(texts::kDatabaseNoColumn).arg(path_, table, name));
        }
        if (!keeps(column.affinity, *found)) {
            return makeError(ErrorKind::Malformed,
                             wording(texts::kDatabaseColumnType)
                                 .arg(path_, table, name, *found,
                                      wording(column.affinity == Affinity::Text ? texts::kDatabaseTextAsTyped
                                                                                : texts::kDatabaseNumbers)));
        }
    }
    return {};
}

bool Database::hasTable(const QString& name)
{
    // A schema row whose name is stored as bytes instead of text matches no
    // text in sqlite_master, yet SQLite loads the table and every statement
    // finds it: only SQLite's own list says whether a name resolves.
    bool found = false;
    const Status read = select(QStringLiteral("SELECT 1 FROM pragma_table_list(?) WHERE schema IN ('main', 'temp')"),
                               {name}, [&found](const QSqlQuery&) {
                                   found = true;
                                   return false;
                               });
    return read.ok() && found;
}

}  // namespace platform
