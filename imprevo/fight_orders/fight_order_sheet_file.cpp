/*
 * Turns the bytes of a fight-order file into a FightOrderSheetFile and back. parse decodes
 * Windows-1252, splits lines with linesOf, takes the first line as the heading and groups the rest
 * in threes, keeping one or two leftover lines as partial. bytes writes the same lines back, each
 * with the format's line end. readFightOrderSheetFile checks the path, opens it, refuses oversized
 * files and hands parse at most kMaxFileBytes.
 */
#include "imprevo/fight_orders/fight_order_sheet_file.h"

#include "common/format_texts.h"
#include "imprevo/fight_orders/fight_order_format.h"
#include "imprevo/frame/imprevo_messages.h"
#include "platform/file_lock.h"
#include "platform/cp1252.h"

#include <QFile>

#include <algorithm>

namespace imprevo {

namespace {

constexpr int kLinesPerFight = 3;

// Only spaces and tabs count as blanks; other whitespace is kept.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text.at(start)))
        ++start;
    return text.mid(start);
}

// Trims the end first, then the start through withoutLeadingBlanks.
QString withoutBlanksAround(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && isBlank(text.at(end - 1)))
        --end;
    return withoutLeadingBlanks(text.left(end));
}

// The lines of `text`, each ended by CR LF, LF or CR; a last line without
// an end counts as a line.
QStringList linesOf(const QString& text)
{
    QStringList lines;
    QString current;
    // Tracks whether characters follow the last line end. "a\n" gives ["a"], "a\n\n" gives ["a",
    // ""], and "\r\r" gives two empty lines.
    bool pending = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one end; a lone CR or LF is an end by itself.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(current);
            current.clear();
            pending = false;
        } else {
            current += c;
            pending = true;
        }
    }
    if (pending)
        lines.append(current);
    return lines;
}

}  // namespace

FightOrderSheetFile FightOrderSheetFile::parse(QByteArrayView bytes)
{
    FightOrderSheetFile file;
    const QStringList lines = linesOf(platform::cp1252::decode(bytes));
    // No bytes at all leave empty true. A lone "\n" already gives one empty heading and empty
    // false.
    if (lines.isEmpty())
        return file;
    file.empty = false;
    file.heading = withoutBlanksAround(lines.first());
    qsizetype i = 1;
    for (; i + kLinesPerFight <= lines.size(); i += kLinesPerFight)
        file.fights.append({withoutLeadingBlanks(lines[i]), lines[i + 1], lines[i + 2]});
    // At most a number line and a first fighter are left.
    if (i < lines.size())
        file.partial.append(withoutLeadingBlanks(lines[i++]));
    // The second leftover is a fighter line, kept whole.
    if (i < lines.size())
        file.partial.append(lines[i]);
    return file;
}

QByteArray FightOrderSheetFile::bytes() const
{
    // An empty file yields no bytes, so parse gives empty back.
    if (empty)
        return QByteArray();
    QStringList lines{heading};
    for (const FightOrderSheetFight& fight : fights)
        lines << fight.numberLine << fight.first << fight.second;
    lines << partial;
    QByteArray out;
    for (const QString& line : lines) {
        out += platform::cp1252::encode(line);
        // Every line, the last included, gets the line end, matching what linesOf accepts.
        out += ordre_format::kLineEnd;
    }
    return out;
}

platform::Result<FightOrderSheetFile> readFightOrderSheetFile(const QString& path)
{
    if (platform::Status regular = platform::checkRegularFile(path); !regular)
        return regular.error();
    QFile file(path);
    // A missing file reports NotFound; any other open failure reports Io.
    if (!file.open(QIODevice::ReadOnly))
        return platform::makeError(file.exists() ? platform::ErrorKind::Io : platform::ErrorKind::NotFound,
                                   platform::wording(common::texts::kTitleCannotRead).arg(path, file.errorString()));
    if (file.size() > ordre_format::kMaxFileBytes) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kFightOrderTooLarge)
                                       .arg(path)
                                       .arg(file.size()));
    }
    // Sized to the file: a read of the largest size allowed takes that much
    // memory however small the file is. The file may have grown meanwhile.
    return FightOrderSheetFile::parse(file.read(std::min(file.size(), ordre_format::kMaxFileBytes)));
}

}  // namespace imprevo
