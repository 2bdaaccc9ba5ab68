#pragma once
// The databases of the suite (BASEMUL.mdb, fichcbt.mdb, the pool databases,
// STAT.mdb, resultat.mdb, ...) are SQLite files kept under their Access names.
//
// Each Database owns one named Qt SQL connection to one file, removed when the
// Database is closed or destroyed, and holds the "file in use" lock
// (FileUseLock) meanwhile, so the file is not deleted or replaced under it.
// The files live on disks shared by several PCs, hence a rollback journal
// (never WAL, whose shared memory does not work across machines) and a busy
// timeout so that a PC briefly locked out by another's write waits instead of
// failing.
//
// Values always travel as bound parameters: sql is a fixed text of the
// program, params the values (QVariant() binds NULL).
//
// Statements run through exec(), execChanging() and select() are prepared
// once a connection and kept, reset, for the next run of the same text:
// parsing a statement and resolving its names costs more than running it,
// and the readers run the same few statements row after row. A statement
// kept so holds no lock on the file.
//
// Lifetime: move-only. Every QSqlQuery obtained from query() must be
// destroyed (or finish()ed) before close(): an active query keeps the file
// read-locked against the other PCs' writes.
// Threading: one UI thread; a connection must not cross threads.

#include "platform/file_lock.h"
#include "platform/result.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <functional>
#include <map>
#include <optional>

namespace platform {

class Database {
public:
    enum class Mode {
        OpenExisting,     // NotFound when the file is missing
        CreateIfMissing,  // a missing file becomes an empty database
    };

    // How long a statement waits for another PC's write to finish.
    static constexpr int kBusyTimeoutMs = 5000;

    // Refuses a real Access (Jet/ACE) file with ErrorKind::Unsupported and any
    // other file that is not an SQLite database with ErrorKind::Malformed,
    // both with a message naming the file. A file that is not writable (see
    // checkWritable) opens for reading only: every write is refused.
    static Result<Database> open(const QString& path, Mode mode);

    // A database of this program alone, held in memory and gone once closed:
    // for working a result out with the same statements as a file's,
    // without touching any file. Its path() reads ":memory:".
    static Result<Database> inMemory();

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Closes the connection, then releases the lock; idempotent.
    void close();

    bool isOpen() const { return !connectionName_.isEmpty(); }
    const QString& path() const { return path_; }

    // Ok while path() still names the file opened (an in-memory database
    // always is); Changed, naming the path, once another file was put in
    // its place or it was deleted (FileUseLock::checkStillAtPath): writing
    // then would go into a file no other program sees. Only looks at the
    // path: it may be asked while a query is active.
    Status checkStillAtPath() const;

    // Runs one statement. Precondition for all below: isOpen().
    Status exec(const QString& sql, const QVariantList& params = {});

    // exec() of an UPDATE or DELETE that must change a row: NotFound, naming
    // the file and the statement, when it changed none (the row read a
    // moment before is gone or the file is damaged), so that a lost write is
    // never reported as done.
    Status execChanging(const QString& sql, const QVariantList& params = {});

    // Ok when SQLite's quick check finds every page of the file sound;
    // Malformed naming the file and the first problems otherwise. It reads
    // the whole file: for the databases a program opens per action, before
    // anything is written into them.
    Status quickCheck();

    // How a column's declared type makes SQLite store a value: as text (a
    // score "0100 " stays "0100 ") or as a number.
    enum class Affinity { Text, Number };
    struct Column {
        QString name;
        Affinity affinity;
    };
    // Ok when `table` has each of `columns` (names in any letter case) with a
    // declared type of that affinity; Malformed naming the file, the table
    // and the column otherwise. Columns beyond these are left alone.
    Status checkColumns(const QString& table, const QList<Column>& columns);

    // Runs one statement and hands back its rows, positioned before the first.
    Result<QSqlQuery> query(const QString& sql, const QVariantList& params = {});

    // Runs one statement and calls `visit` with each of its rows in turn
    // until it returns false; the statement is reset before select()
    // returns, so nothing of it stays active.
    Status select(const QString& sql, const QVariantList& params, const std::function<bool(const QSqlQuery&)>& visit);

    // A statement prepared once for a caller that runs it again and again
    // (a row at a time): prepare() it, then run() it with each row's values.
    // The query is the caller's, destroyed before close() as query()'s are;
    // errors are query()'s.
    Result<QSqlQuery> prepare(const QString& sql);
    // Runs `q`, from prepare() on this database, with `params` bound in order;
    // its rows are positioned before the first.
    Status run(QSqlQuery& q, const QVariantList& params);

    // Runs body inside one transaction: commits when body succeeds, rolls
    // back and hands back body's error otherwise. Not nestable (Invalid).
    Status transaction(const std::function<Status()>& body);

    // Tables and views, TEMP ones included, as statements resolve the name;
    // names compare without regard to case, as the Access engine compared
    // them.
    bool hasTable(const QString& name);

    // What a refusal of SQLite means, in the program's language: the common
    // causes (another PC writing, a full or read-only disk, a damaged file,
    // a table or column missing) in words of their own, the others with
    // SQLite's code. Never SQLite's own English or the statement: the
    // operator is told which file and what failed, not how it was asked.
    static QString errorText(const QSqlError& error);

    // The same from SQLite's result code `code` (an extended code keeps its
    // primary one in its low byte).
    static QString resultText(int code);

    // The connection, for the Qt models that views bind to. Valid while open.
    QSqlDatabase connection() const;

private:
    Database(QString path, QString connectionName, std::optional<FileUseLock> lock);

    Error sqlError(const QString& what, const QString& driverText) const;

    // Runs `sql` with `params` on a statement kept from an earlier run, or
    // prepared now, and calls `use` with it, its rows positioned before the
    // first; the statement is reset and kept once `use` returns.
    Status runKept(const QString& sql, const QVariantList& params, const std::function<Status(QSqlQuery&)>& use);

    QString path_;
    QString connectionName_;
    std::optional<FileUseLock> lock_;
    bool inTransaction_ = false;
    // Statements by their text, each reset after its last run.
    std::map<QString, QSqlQuery> kept_;
};

}  // namespace platform
