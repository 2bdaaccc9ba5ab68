/*
 * Wraps a platform RecordFile of tirage_format records, turning each record's bytes into an
 * Enreg_Tirage on reading and back on writing. Every write, writeRecords and update first passes
 * checkWithin, so once keepWithin has set a last record, nothing past it is written. extent sets
 * the file's size against the records its draw writes, taken from the count in header record
 * kTitle1Record. drawCheck reads the file once and checks, in order, its length, its name fields,
 * its header count and its slots.
 */
#include "common/draw_file.h"

#include "common/arbre_tableau.h"
#include "common/competitor_count.h"
#include "common/format_texts.h"
#include "common/weight_class_file.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <utility>

namespace common {

namespace {

const QString kExtension = QStringLiteral(".TIV");

bool isNul(char c)
{
    return c == '\0';
}

// The cast to unsigned keeps bytes from 0x80 up, which are negative in a signed char, from passing
// as below 0x20; only 0x00 to 0x1F and 0x7F count.
bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// The first byte of a name field that no draw writer writes: a control
// character, or a zero byte among others. A field never written holds zero
// bytes throughout, as older programs leave it.
std::optional<unsigned char> foreignByte(QByteArrayView field)
{
    // A field of zero bytes throughout was never written and passes; a zero byte among other bytes
    // is below 0x20, so the search below finds it.
    if (std::all_of(field.begin(), field.end(), isNul))
        return std::nullopt;
    const auto found = std::find_if(field.begin(), field.end(), isControl);
    if (found == field.end())
        return std::nullopt;
    return static_cast<unsigned char>(*found);
}

// Whether the Code of a header holds what a draw writes there: its number of
// competitors in digits between blanks, or nothing (blanks, or zero bytes
// throughout).
bool holdsCount(QByteArrayView code)
{
    if (std::all_of(code.begin(), code.end(), isNul))
        return true;
    // Blanks alone trim to an empty view, which all_of accepts; " 25" passes as 25, while "2 5"
    // fails on its inner blank.
    const QByteArrayView digits = code.trimmed();
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The records whose names the checks read: all but the header records, whose
// texts are titles, times and the mat.
bool holdsNames(qint64 n)
{
    // Records kTitle1Record through kMatRecord form the header and are skipped; every record
    // before or after them is read for names.
    return n < tirage_format::kTitle1Record || n > tirage_format::kMatRecord;
}

}  // namespace

QString DrawFile::fileName(const QString& sex, const QString& ageLetter, const QString& weightCode)
{
    return weightClassFileName(sex, ageLetter, weightCode, kExtension);
}

platform::Result<QString> DrawFile::pathIn(const QString& folder, const QString& sex,
                                           const QString& ageLetter, const QString& weightCode)
{
    return weightClassFilePath(folder, sex, ageLetter, weightCode, kExtension);
}

platform::Result<std::unique_ptr<DrawFile>> DrawFile::open(const QString& path, Mode mode)
{
    // Every record is kRecordLength bytes, so record n lies at a fixed offset; a failure comes
    // back as RecordFile's error.
    auto file = platform::RecordFile::open(path, tirage_format::kRecordLength, mode);
    if (!file.ok())
        return file.error();
    // The constructor is private, so std::make_unique cannot call it; new is wrapped in the
    // unique_ptr directly.
    return std::unique_ptr<DrawFile>(new DrawFile(std::move(file).value()));
}

platform::Result<DrawFile::Read> DrawFile::read(qint64 n) const
{
    auto got = file_->read(n);
    if (!got.ok())
        return got.error();
    return Read{Enreg_Tirage::decode(got.value().bytes), got.value().pastEnd};
}

qint64 DrawFile::drawnRecords(int nbCombattants)
{
    namespace arbre = Arbre_Tableau;
    // Only a count that needs kMaxSheets sheets reaches the last repechage record of the last
    // sheet; any smaller count, 0 included, ends at the last header record.
    return arbre::sheetCount(nbCombattants) == arbre::kMaxSheets ? arbre::base(arbre::kMaxSheets) + arbre::kLastRepechageOffset
                                                                  : tirage_format::kLastHeaderRecord;
}

platform::Result<DrawFile::Extent> DrawFile::extent() const
{
    auto bytes = file_->byteCount();
    if (!bytes)
        return bytes.error();
    Extent extent;
    // With record length L, a file of 3L + 5 bytes holds 3 whole records and 5 torn bytes.
    extent.records = bytes.value() / tirage_format::kRecordLength;
    extent.tornBytes = bytes.value() % tirage_format::kRecordLength;
    // A file that ends before the header reads it past the end and takes a count of 0, so its draw
    // is taken as one sheet.
    auto header = read(tirage_format::kTitle1Record);
    if (!header)
        return header.error();
    // A count that is no count draws one sheet: the least a draw writes.
    const int count = header.value().pastEnd ? 0 : competitorCount(path(), header.value().record.Code).valueOr(0);
    extent.drawn = drawnRecords(count);
    return extent;
}

platform::Error DrawFile::withoutRecord(platform::ErrorKind emptyKind) const
{
    const auto bytes = file_->byteCount();
    // A size that cannot be read falls through with zero to the empty message; a positive size
    // means the bytes lie inside a first record cut short.
    if (bytes && bytes.value() > 0) {
        return platform::makeError(platform::ErrorKind::Malformed, platform::wording(texts::kDrawFileCutInFirstRecord)
                                                                       .arg(path())
                                                                       .arg(bytes.value())
                                                                       .arg(tirage_format::kRecordLength));
    }
    return platform::makeError(emptyKind, platform::wording(texts::kDrawFileEmpty).arg(path()));
}

platform::Status DrawFile::drawCheck() const
{
    auto bytes = file_->byteCount();
    if (!bytes)
        return bytes.error();
    // Rounds up so that a torn last record counts: 2L + 1 bytes hold 3 records.
    const qint64 held = (bytes.value() + tirage_format::kRecordLength - 1) / tirage_format::kRecordLength;
    // A file too long for a draw is not read at all; the static check refuses it on its size
    // before it looks at the empty picture.
    if (held > tirage_format::kLastRecord)
        return drawCheck(path(), bytes.value(), {});
    // One picture of the file, read at once: every check reads it.
    auto records = readAll();
    if (!records)
        return records.error();
    return drawCheck(path(), bytes.value(), records.value());
}

platform::Status DrawFile::drawCheck(const QString& path, qint64 byteCount, QByteArrayView picture)
{
    namespace arbre = Arbre_Tableau;
    const auto notADraw = [&path](const QString& why) {
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(texts::kNotADrawFile).arg(QDir::toNativeSeparators(path), why));
    };
    const qint64 held = (byteCount + tirage_format::kRecordLength - 1) / tirage_format::kRecordLength;
    if (held > tirage_format::kLastRecord)
        return notADraw(platform::wording(texts::kDrawFileTooManyRecords).arg(held).arg(tirage_format::kLastRecord));
    // Only whole records are checked; torn bytes at the end are left out.
    const qint64 whole = picture.size() / tirage_format::kRecordLength;
    const auto record = [&picture](qint64 n) {
        return picture.sliced((n - 1) * tirage_format::kRecordLength, tirage_format::kRecordLength);
    };
    static constexpr std::pair<tirage_format::Field, const char*> kNames[] = {
        {tirage_format::kNom, "Nom"}, {tirage_format::kLigue, "Ligue"}, {tirage_format::kClub, "Club"}};
    for (qint64 n = 1; n <= whole; ++n) {
        if (!holdsNames(n))
            continue;
        for (const auto& [field, name] : kNames) {
            // The first foreign byte stops the check and is shown in hex, a tab as 0x09.
            if (const std::optional<unsigned char> byte = foreignByte(record(n).sliced(field.offset, field.width))) {
                return notADraw(platform::wording(texts::kDrawFileForeignByte)
                                    .arg(n)
                                    .arg(QLatin1String(name))
                                    .arg(QStringLiteral("0x%1").arg(uint(*byte), 2, 16, QLatin1Char('0'))));
            }
        }
    }
    // The header is checked only when the picture holds it whole; a file that ends sooner goes
    // straight to the slot search.
    if (whole >= tirage_format::kTitle1Record) {
        const QByteArrayView header = record(tirage_format::kTitle1Record);
        const QString code = Enreg_Tirage::decode(header).Code;
        // The raw bytes are tested, not the decoded text, so zero bytes and stray characters are
        // seen as they were written.
        if (!holdsCount(header.sliced(tirage_format::kCode.offset, tirage_format::kCode.width))) {
            QString shown = code.trimmed();
            // Control characters in the refused Code are shown as '?' so that the message stays
            // readable.
            for (QChar& c : shown) {
                if (c.category() == QChar::Other_Control)
                    c = QChar(u'?');
            }
            return notADraw(platform::wording(texts::kDrawFileCountNoNumber).arg(shown));
        }
        // Digits between blanks can still name a count past kMaxCompetitors, which competitorCount
        // refuses.
        if (!competitorCount(path, code))
            return notADraw(
                platform::wording(texts::kDrawFileCountOutOfRange).arg(code.trimmed()).arg(arbre::kMaxCompetitors));
        // A count, even of none, is a draw's: Enrolda writes one into every draw.
        if (std::any_of(code.begin(), code.end(), [](QChar c) { return c.isDigit(); }))
            return {};
    }
    // With no count in the header, any named slot of either sheet makes the file a draw; the
    // search of a sheet stops at its first slot past the whole records.
    for (int sheet = 1; sheet <= arbre::kMaxSheets; ++sheet) {
        for (int t = 1; t <= arbre::kSlotsPerSheet; ++t) {
            const qint64 slot = arbre::slotRecord(arbre::base(sheet), t);
            if (slot > whole)
                break;
            if (Enreg_Tirage::decode(record(slot)).isNamed())
                return {};
        }
    }
    return notADraw(platform::wording(texts::kDrawFileNoCompetitor));
}

platform::Status DrawFile::checkWithin(qint64 n) const
{
    // Until keepWithin is called no limit is set and every record passes.
    if (writableUpTo_ && n > *writableUpTo_)
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(texts::kDrawFilePastItsEnd).arg(path()).arg(n).arg(*writableUpTo_));
    return {};
}

platform::Status DrawFile::write(qint64 n, const Enreg_Tirage& record)
{
    if (platform::Status within = checkWithin(n); !within)
        return within;
    return file_->write(n, record.encode());
}

platform::Status DrawFile::writeRecords(qint64 first, const QList<Enreg_Tirage>& records)
{
    // The records go to consecutive numbers, so checking the last one, first + size - 1, covers
    // them all.
    if (platform::Status within = checkWithin(first + records.size() - 1); !within)
        return within;
    QByteArray bytes;
    bytes.reserve(records.size() * tirage_format::kRecordLength);
    for (const Enreg_Tirage& record : records)
        bytes += record.encode();
    return file_->writeRecords(first, bytes);
}

platform::Result<bool> DrawFile::update(qint64 n,
                                        const std::function<std::optional<Enreg_Tirage>(const Read&)>& change)
{
    if (platform::Status within = checkWithin(n); !within)
        return within.error();
    // The record's bytes are decoded for change, and what it returns is encoded again under the
    // same record lock; nullopt writes nothing.
    return file_->update(n, [&](const platform::RecordFile::RecordRead& got) -> std::optional<QByteArray> {
        const std::optional<Enreg_Tirage> changed = change(Read{Enreg_Tirage::decode(got.bytes), got.pastEnd});
        if (!changed)
            return std::nullopt;
        return changed->encode();
    });
}

platform::Result<QByteArray> DrawFile::readAll() const
{
    // Capped at kLastRecord, the most a draw file may hold.
    return file_->readAll(tirage_format::kLastRecord);
}

platform::Result<int> DrawFile::update(const QList<qint64>& numbers,
                                       const std::function<std::optional<Enreg_Tirage>(qint64 n, const Read&)>& change)
{
    // The same conversion as the single-record update, with the record number passed on to change.
    return updateBytes(numbers, [&](qint64 n, const platform::RecordFile::RecordRead& got) -> std::optional<QByteArray> {
        const std::optional<Enreg_Tirage> changed = change(n, Read{Enreg_Tirage::decode(got.bytes), got.pastEnd});
        if (!changed)
            return std::nullopt;
        return changed->encode();
    });
}

platform::Result<int> DrawFile::updateBytes(
    const QList<qint64>& numbers,
    const std::function<std::optional<QByteArray>(qint64 n, const platform::RecordFile::RecordRead&)>& change)
{
    // All or nothing: an update that reaches past the records kept within
    // writes none of its records.
    for (const qint64 n : numbers) {
        if (platform::Status within = checkWithin(n); !within)
            return within.error();
    }
    return file_->update(numbers, change);
}

platform::Result<qint64> DrawFile::recordCount() const
{
    return file_->recordCount();
}

platform::Status DrawFile::flush()
{
    return file_->flush();
}

}  // namespace common
