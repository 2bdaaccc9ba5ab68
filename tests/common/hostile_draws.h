#pragma once
// Files put under a draw's name that no program of the suite wrote: the same
// draw re-saved in UTF-16 by a text editor, random bytes of the same length,
// nothing at all. Every reader of a draw file refuses them, naming the file
// and why, and reads nothing from them.

#include "common/draw_file.h"
#include "common/format_texts.h"

#include <QByteArray>
#include <QDir>
#include <QRandomGenerator>
#include <QString>

namespace hostile_draws {

struct Hostile {
    const char* name;
    QByteArray (*from)(const QByteArray& draw);  // what becomes of a real draw's bytes
    bool empty;                                    // said empty rather than not a draw
};

// A text editor's "save as Unicode": a byte-order mark, then every
// Windows-1252 character as two bytes, low first.
inline QByteArray utf16Resave(const QByteArray& draw)
{
    QByteArray saved("\xFF\xFE", 2);
    for (const char c : draw) {
        saved.append(c);
        saved.append('\0');
    }
    return saved;
}

inline QByteArray randomBytes(const QByteArray& draw)
{
    QByteArray bytes(draw.size(), '\0');
    QRandomGenerator noise(88);
    for (char& c : bytes)
        c = char(noise.bounded(256));
    return bytes;
}

inline QByteArray nothing(const QByteArray&)
{
    return {};
}

inline constexpr Hostile kHostile[] = {
    {"re-saved in UTF-16", utf16Resave, false},
    {"random bytes of the same length", randomBytes, false},
    {"empty", nothing, true},
};

// Whether `said` names the file at `path` as the reader must name it: empty,
// or not a draw file (with a reason) from which nothing is read.
inline bool namesRefusal(const QString& said, const QString& path, const Hostile& hostile)
{
    if (hostile.empty)
        return said.contains(platform::wording(common::texts::kDrawFileEmpty).arg(path))
               || said.contains(platform::wording(common::texts::kDrawFileEmpty).arg(QDir::toNativeSeparators(path)));
    const QString marker = QStringLiteral("\x01");
    const QString whole = platform::wording(common::texts::kNotADrawFile).arg(QDir::toNativeSeparators(path), marker);
    const QString before = whole.section(marker, 0, 0);
    const QString after = whole.section(marker, 1);
    const qsizetype at = said.indexOf(before);
    return at >= 0 && said.indexOf(after, at + before.size() + 1) > at;
}

}  // namespace hostile_draws
