#include "fuzz/fuzz_support.h"

#include "platform/dbf_table.h"
#include "platform/fixed_field.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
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

// Unbuffered: the buffer QFile allocates for each open would cost a target
// more than the bytes read, under the sanitizers.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail("read file", __FILE__, __LINE__, path);
    return file.readAll();
}

QByteArray readRange(const QString& path, qint64 offset, qint64 length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !file.seek(offset))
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

namespace {

// The layout of a dBASE III file, spelled out here rather than taken from the
// table reader: a 32-byte header (record count LE32 at 4, header length LE16
// at 8, record length LE16 at 10), 32-byte field descriptors (name NUL-padded
// in 11 bytes, type at 11, width at 16) ended by 0x0D, then the records, each
// a flag byte ('*' deleted) and the fields side by side.
constexpr int kHeader = 32;
constexpr int kDescriptor = 32;
constexpr char kEndOfDescriptors = 0x0D;
constexpr char kDeleted = '*';

int le16(const QByteArray& bytes, int at)
{
    return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8;
}

quint32 le32(const QByteArray& bytes, int at)
{
    return quint32(le16(bytes, at)) | quint32(le16(bytes, at + 2)) << 16;
}

}  // namespace

int RawTable::field(const QString& name) const
{
    for (int i = 0; i < fieldNames.size(); ++i) {
        if (fieldNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<QStringList> RawTable::liveRows() const
{
    QList<QStringList> rows;
    for (const RawRecord& record : records) {
        if (!record.deleted)
            rows << record.values;
    }
    return rows;
}

std::optional<RawTable> rawTable(const QByteArray& bytes)
{
    if (bytes.size() < kHeader)
        return std::nullopt;
    const quint32 count = le32(bytes, 4);
    const int headerLength = le16(bytes, 8);
    const int recordLength = le16(bytes, 10);
    if (headerLength > bytes.size() || recordLength < 1)
        return std::nullopt;
    RawTable table;
    QList<std::pair<char, int>> fields;  // type, width
    int at = kHeader;
    while (at < headerLength && bytes[at] != kEndOfDescriptors) {
        if (at + kDescriptor > headerLength)
            return std::nullopt;
        const QByteArray name = bytes.mid(at, 11);
        const qsizetype end = name.indexOf('\0');
        table.fieldNames << QString::fromLatin1(end < 0 ? name : name.left(end));
        fields.append({bytes[at + 11], int(uchar(bytes[at + 16]))});
        at += kDescriptor;
    }
    int width = 1;
    for (const auto& [type, length] : fields)
        width += length;
    if (at >= headerLength || fields.isEmpty() || width != recordLength)
        return std::nullopt;
    const qint64 whole = (bytes.size() - headerLength) / recordLength;
    for (qint64 r = 0; r < std::min<qint64>(count, whole); ++r) {
        const qsizetype start = headerLength + r * recordLength;
        RawRecord record;
        record.number = int(r);
        record.deleted = bytes[start] == kDeleted;
        qsizetype offset = start + 1;
        for (const auto& [type, length] : fields) {
            QString value = platform::fromFixedField(QByteArrayView(bytes).sliced(offset, length));
            if (type != 'C') {
                qsizetype blanks = 0;
                while (blanks < value.size() && value[blanks] == u' ')
                    ++blanks;
                value.remove(0, blanks);
            }
            record.values << value;
            offset += length;
        }
        table.records << record;
    }
    return table;
}

}  // namespace fuzz_support
