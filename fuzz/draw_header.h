#pragma once
// What every reader of a draw file requires of its header, record 193: a
// competitor count of 0 to 128 in its Code field. A file holding another
// count ("9E9") is refused, naming the file, by each of them.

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

}  // namespace fuzz_support
