#pragma once
// Draw-file records written out by hand from the layout: texts at their
// offsets, blank-padded; links as 16-bit little-endian integers at 50, 52,
// .., 64. Never produced by the program's own encoder.

#include <QByteArray>

#include <array>

namespace draw_bytes {

struct Fields {
    QByteArray code{}, ligue{}, club{}, nom{}, grade{};
    std::array<int, 8> links{};
    QByteArray score1{}, score2{}, texte{};
};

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

inline const QByteArray kBlankRecord = handRecord({});

}  // namespace draw_bytes
