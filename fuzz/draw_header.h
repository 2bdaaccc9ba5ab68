#pragma once
// What every reader of a draw file requires of its header, record 193: a
// competitor count of 0 to 128 in its Code field. A file holding another
// count ("9E9") is refused, naming the file, by each of them. And what a draw
// file holds against what its draw writes: one that ends before its last
// record is cut short, and the fight orders and the results read nothing
// from it.

#include "common/arbre_tableau.h"
#include "common/enreg_tirage.h"
#include "platform/vb_conversions.h"

#include <QByteArray>

#include <algorithm>

namespace fuzz_support {

// Whether the draw-file bytes `draw` hold a count the readers take; a file
// that ends before record 193 holds a blank one, which reads 0.
inline bool countReadable(const QByteArray& draw)
{
    namespace tf = common::tirage_format;
    const qsizetype at = qsizetype(tf::kTitle1Record - 1) * tf::kRecordLength;
    if (draw.size() < at + tf::kRecordLength)
        return true;
    const auto header = common::Enreg_Tirage::decode(draw.mid(at, tf::kRecordLength));
    return platform::vb::ValInRange(header.Code, 0, common::Arbre_Tableau::kMaxCompetitors).has_value();
}

// The last record a draw writes: the third header record on one sheet, the
// second sheet's last repechage record on two.
inline constexpr qsizetype kOneSheetLastRecord = 195;
inline constexpr qsizetype kTwoSheetsLastRecord = 492;

// Whether the draw-file bytes `draw` end before the last record their draw
// writes, the count read from the header as the readers take it (none, or
// one they refuse, draws one sheet). An empty file is no draw, not a cut one.
inline bool cutShort(const QByteArray& draw)
{
    namespace tf = common::tirage_format;
    if (draw.isEmpty())
        return false;
    const qsizetype at = qsizetype(tf::kTitle1Record - 1) * tf::kRecordLength;
    int count = 0;
    if (draw.size() >= at + tf::kRecordLength) {
        const auto header = common::Enreg_Tirage::decode(draw.mid(at, tf::kRecordLength));
        count = platform::vb::ValInRange(header.Code, 0, common::Arbre_Tableau::kMaxCompetitors).value_or(0);
    }
    const qsizetype last = count > common::Arbre_Tableau::kSlotsPerSheet ? kTwoSheetsLastRecord : kOneSheetLastRecord;
    return draw.size() / tf::kRecordLength < last;
}

// Whether the draw-file bytes `draw` hold what no draw writer writes, read
// from the bytes alone: a control character, or a zero byte among others, in
// Nom, Ligue or Club of a record outside the header (193 to 197); or a
// header count (Code of record 193) that is neither digits between blanks
// nor zero bytes throughout.
inline bool holdsForeignBytes(const QByteArray& draw)
{
    namespace tf = common::tirage_format;
    const qint64 whole = draw.size() / tf::kRecordLength;
    const auto field = [&](qint64 n, tf::Field f) { return draw.mid((n - 1) * tf::kRecordLength + f.offset, f.width); };
    if (whole >= tf::kTitle1Record) {
        const QByteArray code = field(tf::kTitle1Record, tf::kCode);
        if (code != QByteArray(code.size(), '\0')) {
            const QByteArray digits = code.trimmed();
            for (const char c : digits) {
                if (c < '0' || c > '9')
                    return true;
            }
        }
    }
    for (qint64 n = 1; n <= whole; ++n) {
        if (n >= tf::kTitle1Record && n <= tf::kMatRecord)
            continue;
        for (const tf::Field f : {tf::kNom, tf::kLigue, tf::kClub}) {
            const QByteArray bytes = field(n, f);
            if (bytes == QByteArray(bytes.size(), '\0'))
                continue;
            for (const char c : bytes) {
                const auto byte = static_cast<unsigned char>(c);
                if (byte < 0x20 || byte == 0x7F)
                    return true;
            }
        }
    }
    return false;
}

// Whether the records a reader takes of the draw-file bytes `draw` (its
// whole records, at most as many as a draw file holds) can be no draw: what
// the fight orders and the results refuse, naming the file, of a file that
// is not cut short.
inline bool noDraw(const QByteArray& draw);
inline bool recordsAreNoDraw(const QByteArray& draw)
{
    namespace tf = common::tirage_format;
    const qint64 whole = std::min<qint64>(draw.size() / tf::kRecordLength, tf::kLastRecord);
    return whole >= 1 && noDraw(draw.left(qsizetype(whole) * tf::kRecordLength));
}

// Whether the draw-file bytes `draw` can be no draw, read from the bytes
// alone: more records than a draw file holds, a header count no reader
// takes, bytes no draw writer writes, or neither a count in the header nor
// a competitor in a first-round slot of either sheet.
inline bool noDraw(const QByteArray& draw)
{
    namespace tf = common::tirage_format;
    namespace at = common::Arbre_Tableau;
    const qint64 held = (draw.size() + tf::kRecordLength - 1) / tf::kRecordLength;
    if (held > tf::kLastRecord || !countReadable(draw) || holdsForeignBytes(draw))
        return true;
    const qsizetype at193 = qsizetype(tf::kTitle1Record - 1) * tf::kRecordLength;
    if (draw.size() >= at193 + tf::kRecordLength) {
        const QByteArray code = draw.mid(at193 + tf::kCode.offset, tf::kCode.width);
        for (const char c : code) {
            if (c >= '0' && c <= '9')
                return false;
        }
    }
    for (int sheet = 1; sheet <= at::kMaxSheets; ++sheet) {
        for (int t = 1; t <= at::kSlotsPerSheet; ++t) {
            const qsizetype from = qsizetype(at::slotRecord(at::base(sheet), t) - 1) * tf::kRecordLength;
            if (draw.size() < from + tf::kRecordLength)
                break;
            const QByteArray nom = draw.mid(from + tf::kNom.offset, tf::kNom.width);
            for (const char c : nom) {
                if (c != ' ' && c != '\0')
                    return false;
            }
        }
    }
    return true;
}

}  // namespace fuzz_support
