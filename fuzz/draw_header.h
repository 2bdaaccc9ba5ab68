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

}  // namespace fuzz_support
