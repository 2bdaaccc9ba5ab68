#pragma once
// Draw files for the report tests, written byte by byte from hand records
// (tests/common/hand_draw_record.h).

#include "tests/common/hand_draw_record.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace report_files {

// A draw file holding the given records; every other record up to `last`
// (at least the highest given) is blank.
inline void write(const QString& path, const std::map<int, QByteArray>& records, int last = 0)
{
    if (!records.empty() && records.rbegin()->first > last)
        last = records.rbegin()->first;
    QByteArray bytes;
    for (int n = 1; n <= last; ++n) {
        auto found = records.find(n);
        bytes += found == records.end() ? hand_draw::kBlankRecord : found->second;
    }
    test_files::write(path, bytes);
}

}  // namespace report_files
