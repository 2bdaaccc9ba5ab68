// The draw file from any bytes: every record decodes, encodes to the same
// bytes (NUL in a text field written back as a blank, which reads the same),
// and written back in place reads as before; a torn last record reads as past
// the end, and a write past it leaves it blank instead of bringing it back.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "fuzz/fuzz_support.h"

namespace {

using common::Enreg_Tirage;
namespace format = common::tirage_format;

// The record's bytes as our writer gives them back: NUL bytes of the text
// fields become blanks; the links keep every byte.
QByteArray normalised(QByteArray record)
{
    const qsizetype linksEnd = format::kLiensOffset + format::kLienCount * format::kLienWidth;
    for (qsizetype i = 0; i < record.size(); ++i) {
        const bool link = i >= format::kLiensOffset && i < linksEnd;
        if (!link && record.at(i) == '\0')
            record[i] = ' ';
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 whole = qint64(size) / format::kRecordLength;

    // The decoder alone, on every record and on the torn tail.
    for (qint64 n = 0; n * format::kRecordLength < input.size(); ++n) {
        const QByteArray bytes = input.mid(n * format::kRecordLength, format::kRecordLength);
        const Enreg_Tirage record = Enreg_Tirage::decode(bytes);
        const QByteArray padded = bytes + QByteArray(format::kRecordLength - bytes.size(), '\0');
        FUZZ_CHECK(record.encode() == normalised(padded));
        FUZZ_CHECK(Enreg_Tirage::decode(record.encode()) == record);
    }

    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data, size);
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    common::DrawFile& file = *opened.value();
    FUZZ_CHECK(file.recordCount().valueOr(-1) == whole);

    QByteArray written;
    for (qint64 n = 1; n <= whole + 1; ++n) {
        const auto read = file.read(n);
        FUZZ_CHECK(read.ok());
        FUZZ_CHECK(read.value().pastEnd == (n > whole));
        if (read.value().pastEnd) {
            FUZZ_CHECK(read.value().record == Enreg_Tirage::decode(QByteArray(format::kRecordLength, '\0')));
            continue;
        }
        const QByteArray stored = input.mid((n - 1) * format::kRecordLength, format::kRecordLength);
        FUZZ_CHECK(read.value().record == Enreg_Tirage::decode(stored));
        FUZZ_CHECK(file.write(n, read.value().record).ok());
        const QByteArray rewritten = fuzz_support::readRange(path, (n - 1) * format::kRecordLength, format::kRecordLength);
        FUZZ_CHECK(rewritten == normalised(stored));
        written += rewritten;
        FUZZ_CHECK(file.read(n).value().record == read.value().record);
    }
    FUZZ_CHECK(file.recordCount().valueOr(-1) == whole);

    // A record written one past the end: the record skipped over, torn or
    // not, reads blank, and nothing before it changes.
    const qint64 beyond = whole + 2;
    const Enreg_Tirage last = whole > 0 ? file.read(whole).value().record : Enreg_Tirage{};
    FUZZ_CHECK(file.write(beyond, last).ok());
    FUZZ_CHECK(file.recordCount().valueOr(-1) == beyond);
    const auto skipped = file.read(whole + 1);
    FUZZ_CHECK(skipped.ok() && !skipped.value().pastEnd);
    FUZZ_CHECK(fuzz_support::readRange(path, 0, (whole + 1) * format::kRecordLength)
               == written + QByteArray(format::kRecordLength, '\0'));
    FUZZ_CHECK(file.read(beyond).value().record == last);
    return 0;
}
