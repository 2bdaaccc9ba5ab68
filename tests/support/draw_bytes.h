#pragma once
// Draw-file records written byte by byte from the record layout, for tests
// that must not trust our own writer: texts at their offsets, blank-padded
// (given as Windows-1252 bytes), links as 16-bit little-endian integers.

#include "tests/support/test_files.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <map>

namespace draw_bytes {

struct Fields {
    QByteArray code{}, ligue{}, club{}, nom{}, grade{};
    std::array<int, 8> links{};
    QByteArray score1{}, score2{}, texte{};
};

// A 91-byte record: Code 0-2, Ligue 3-12, Club 13-27, Nom 28-47, Grade
// 48-49, links at 50, 52, .., 64, Score1 66-70, Score2 71-75, Texte 76-90.
inline QByteArray handRecord(const Fields& f)
{
    QByteArray r(91, ' ');
    const auto put = [&r](int offset, int width, const QByteArray& value) {
        const QByteArray cut = value.left(width);
        r.replace(offset, cut.size(), cut);
    };
    put(0, 3, f.code);
    put(3, 10, f.ligue);
    put(13, 15, f.club);
    put(28, 20, f.nom);
    put(48, 2, f.grade);
    for (int k = 0; k < 8; ++k) {
        r[50 + 2 * k] = char(f.links[k] & 0xFF);
        r[51 + 2 * k] = char((f.links[k] >> 8) & 0xFF);
    }
    put(66, 5, f.score1);
    put(71, 5, f.score2);
    put(76, 15, f.texte);
    return r;
}

// A draw file holding the given records; every other record up to `last`
// (at least the highest given) is blank.
inline void writeFile(const QString& path, const std::map<int, QByteArray>& records, int last = 0)
{
    if (!records.empty() && records.rbegin()->first > last)
        last = records.rbegin()->first;
    QByteArray bytes;
    const QByteArray blank = handRecord({});
    for (int n = 1; n <= last; ++n) {
        auto found = records.find(n);
        bytes += found == records.end() ? blank : found->second;
    }
    test_files::write(path, bytes);
}

}  // namespace draw_bytes
