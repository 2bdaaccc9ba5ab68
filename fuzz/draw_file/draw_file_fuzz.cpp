// The draw file from any bytes: every record decodes, encodes to the same
// bytes (NUL in a text field written back as a blank, which reads the same),
// and written back in place reads as before; a torn last record reads as past
// the end, and a write past it leaves it blank instead of bringing it back.
//
// The check made before any write refuses, naming the file and writing
// nothing, exactly the bytes that can be no draw: bytes that no draw writer
// writes (a control character, or a zero byte among others, in a name of a
// record outside the header; a header count that is no number), a count no
// draw holds, more records than a draw file, or neither count nor
// competitor. And no real draw is refused: the
// input also gives a draw (its count, its competitors' lines, where the
// draw writer blanks any control character), which, written by the draw
// writer and opened by Tableau (its byes carried, its count settled), passes
// the check.

#include "common/draw_file.h"
#include "common/ecrit_fichier_tiv.h"
#include "common/enreg_tirage.h"
#include "common/ligne_combattant.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/manual_clock.h"
#include "tableau/bracket/bracket_opening.h"

#include <QDir>

#include <algorithm>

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

// A draw made from the input: the first byte is the number of competitors
// (0 to 128), placed in slot order; each competitor's line is 51 bytes of the
// rest, read as Windows-1252, so that its name parts hold any character,
// control characters included.
void checkRealDraw(const QByteArray& input)
{
    namespace lc = common::ligne_combattant;
    common::WeightClassDraw::DrawFileInput draw;
    draw.folder = fuzz_support::freshFolder();
    draw.sex = QStringLiteral("M");
    draw.ageLetter = QStringLiteral("S");
    draw.weightCode = QStringLiteral("2");
    draw.competitorCount = input.isEmpty() ? 0 : static_cast<unsigned char>(input.at(0)) % 129;
    draw.lines.append(QString());
    draw.places.append(0);
    for (int n = 1; n <= draw.competitorCount; ++n) {
        QString line = platform::cp1252::decode(input.mid(1 + qsizetype(n - 1) * lc::kLength, lc::kLength));
        line = line.leftJustified(lc::kLength, QLatin1Char(' '));
        // A competitor has a name: an all-blank line is an empty slot.
        if (line.trimmed().isEmpty())
            line.replace(lc::kNom.from, 1, QLatin1Char('X'));
        draw.lines.append(line);
        draw.places.append(n);
    }
    const platform::ManualClock clock;
    const auto written = common::WeightClassDraw::Ecrit_Fichier_TIV(draw, clock);
    FUZZ_CHECK_MSG(written.ok(), written.error().message);
    {
        auto opened = common::DrawFile::open(written.value(), common::DrawFile::Mode::ReadOnly);
        FUZZ_CHECK(opened.ok());
        const platform::Status check = opened.value()->drawCheck();
        FUZZ_CHECK_MSG(check.ok(), check.error().message);
    }
    auto bracket = tableau::Ouvre_Tableau(draw.folder + QLatin1Char('/'), QStringLiteral("MS2"), false);
    FUZZ_CHECK_MSG(bracket.ok(), bracket.error().message);
    const platform::Status check = bracket.value().file->drawCheck();
    FUZZ_CHECK_MSG(check.ok(), check.error().message);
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

    {
        // Refused exactly when the bytes can be no draw, naming the file.
        const platform::Status check = file.drawCheck();
        FUZZ_CHECK_MSG(check.ok() == !fuzz_support::noDraw(input), check.ok() ? QString() : check.error().message);
        if (!check.ok()) {
            FUZZ_CHECK(check.error().kind == platform::ErrorKind::Malformed);
            FUZZ_CHECK_MSG(check.error().message.contains(QDir::toNativeSeparators(path)), check.error().message);
        }
        FUZZ_CHECK(fuzz_support::readFile(path) == input);
    }

    // What writing every record back in place gives: each record as our
    // writer normalises it, the torn tail as it was. Read once at the end:
    // reading the file again after each record would cost an input more than
    // all its writes.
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
        written += normalised(stored);
        FUZZ_CHECK(file.read(n).value().record == read.value().record);
    }
    FUZZ_CHECK(fuzz_support::readFile(path) == written + input.mid(whole * format::kRecordLength));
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
    opened.value().reset();

    checkRealDraw(input);
    return 0;
}
