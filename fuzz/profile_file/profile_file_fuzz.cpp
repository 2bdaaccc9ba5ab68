// The settings file from any bytes: read a few keys, write one, read it back;
// every other key read keeps its value, and the file keeps every byte but
// those of the written line.

#include "fuzz/fuzz_support.h"
#include "platform/profile_file.h"

#include <QStringList>

namespace {

using platform::ProfileFile;

const char* const kSections[] = {"PARAM", "FICHIER", " x "};
const char* const kKeys[] = {"Langue", "a", "SYSTEM"};

// Every key of the grid, from one reading of the file: readString reads
// key by key what Contents holds.
QStringList readAll(const QString& path)
{
    const ProfileFile::Contents contents = ProfileFile::Contents::read(path);
    QStringList values;
    for (const char* section : kSections) {
        for (const char* key : kKeys)
            values.append(contents.readString(QString::fromLatin1(section), QString::fromLatin1(key),
                                              QStringLiteral("<default>")));
    }
    return values;
}

// Writes `value` to section/key and checks what every key reads afterwards.
void writeAndReadBack(const QString& path, const QString& section, const QString& key, const QString& value,
                      const QString& delivered)
{
    const QStringList before = readAll(path);
    const QByteArray bytesBefore = fuzz_support::readFile(path);
    const platform::Status written = ProfileFile::writeString(path, section, key, value);
    FUZZ_CHECK_MSG(written.ok(), written.error().message);
    FUZZ_CHECK(ProfileFile::readString(path, section, key, QStringLiteral("<default>")) == delivered);
    const QStringList after = readAll(path);
    qsizetype i = 0;
    for (const char* s : kSections) {
        for (const char* k : kKeys) {
            const bool same = QString::fromLatin1(s).trimmed().compare(section, Qt::CaseInsensitive) == 0
                && QString::fromLatin1(k).trimmed().compare(key, Qt::CaseInsensitive) == 0;
            FUZZ_CHECK_MSG(same ? after.at(i) == delivered : after.at(i) == before.at(i),
                           QStringLiteral("[%1] %2: %3 became %4").arg(s, k, before.at(i), after.at(i)));
            ++i;
        }
    }
    // Only bytes are added or replaced: the start of the file up to the
    // change and the rest after it stay.
    const QByteArray bytesAfter = fuzz_support::readFile(path);
    qsizetype head = 0;
    while (head < bytesBefore.size() && head < bytesAfter.size() && bytesBefore.at(head) == bytesAfter.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < bytesBefore.size() - head && tail < bytesAfter.size() - head
           && bytesBefore.at(bytesBefore.size() - 1 - tail) == bytesAfter.at(bytesAfter.size() - 1 - tail))
        ++tail;
    const QByteArray removed = bytesBefore.mid(head, bytesBefore.size() - head - tail);
    FUZZ_CHECK_MSG(!removed.contains('\n'), QStringLiteral("a write removed a line end"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("Enrolda.ini"), data, size);
    const QString batch = fuzz_support::writeInput(folder, QStringLiteral("Tableau.ini"), data, size);
    static_cast<void>(ProfileFile::check(path));
    if (!ProfileFile::checkReadable(path).ok()) {
        // A file that cannot be read (zero bytes in it, as UTF-16 holds)
        // holds no key and takes no write: it stays as it was.
        for (const QString& value : readAll(path))
            FUZZ_CHECK(value == QStringLiteral("<default>"));
        FUZZ_CHECK(!ProfileFile::writeString(path, QStringLiteral("PARAM"), QStringLiteral("Langue"), QStringLiteral(" 1")).ok());
        FUZZ_CHECK(fuzz_support::readFile(path) == fuzz_support::readFile(batch));
        return 0;
    }
    readAll(path);

    writeAndReadBack(path, QStringLiteral("PARAM"), QStringLiteral("Langue"), QStringLiteral(" 1"), QStringLiteral("1"));
    writeAndReadBack(path, QStringLiteral("PARAM"), QStringLiteral("a"), QStringLiteral("\"Mat 1\""), QStringLiteral("Mat 1"));
    // Several keys written at once give the bytes of the same keys written
    // one by one; a refused key among them leaves the others written.
    const platform::Status both = ProfileFile::writeStrings(
        batch, QStringLiteral("PARAM"),
        {{QStringLiteral("Langue"), QStringLiteral(" 1")}, {QStringLiteral("x=y"), QStringLiteral("2")},
         {QStringLiteral("a"), QStringLiteral("\"Mat 1\"")}});
    FUZZ_CHECK(!both.ok() && both.error().kind == platform::ErrorKind::Invalid);
    FUZZ_CHECK(fuzz_support::readFile(batch) == fuzz_support::readFile(path));
    writeAndReadBack(path, QStringLiteral("Nouvelle"), QStringLiteral("clé"), QStringLiteral("é"), QStringLiteral("é"));
    FUZZ_CHECK(!ProfileFile::writeString(path, QStringLiteral("PARAM"), QStringLiteral("Langue"), QStringLiteral("a\nb")).ok());
    return 0;
}
