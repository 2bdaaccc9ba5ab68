#include "fuzz/fuzz_support.h"

#include "platform/dbf_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz_support {

void fail(const char* condition, const char* file, int line, const QString& message)
{
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, condition);
    if (!message.isEmpty())
        std::fprintf(stderr, "  %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends with the run.
    new QCoreApplication(argc, argv);
}

// In memory when the system offers a memory file system: the readers sync
// what they write (SQLite, QSaveFile), which on a disk would bound a target to
// a few runs a second.
QString temporaryTemplate()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString folder = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("judo-fuzz-XXXXXX"));
}

QString freshFolder()
{
    static QTemporaryDir root(temporaryTemplate());
    if (!root.isValid())
        fail("root.isValid()", __FILE__, __LINE__, QStringLiteral("no temporary folder"));
    QDir folder(root.filePath(QStringLiteral("input")));
    folder.removeRecursively();
    if (!QDir().mkpath(folder.path()))
        fail("mkpath", __FILE__, __LINE__, folder.path());
    return folder.path();
}

QString writeInput(const QString& folder, const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        fail("write input", __FILE__, __LINE__, path);
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("read file", __FILE__, __LINE__, path);
    return file.readAll();
}

QByteArray readRange(const QString& path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        fail("read file", __FILE__, __LINE__, path);
    return file.read(length);
}

QList<QStringList> dbfRows(const QString& path)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    QList<QStringList> rows;
    const platform::Status read = table.value().forEachRow([&rows](int, const QStringList& values) {
        rows << values;
        return true;
    });
    FUZZ_CHECK_MSG(read.ok(), read.error().message);
    return rows;
}

}  // namespace fuzz_support
