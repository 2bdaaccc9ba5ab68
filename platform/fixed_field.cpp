/*
 * Converts between QString values and fixed-width fields of Windows-1252 bytes padded with blanks,
 * and trims blanks the way that padding is laid down. Encoding cuts and pads; decoding strips the
 * padding before anything else, then reads any NULs left inside as blanks.
 */
#include "platform/fixed_field.h"

#include "platform/cp1252.h"

#include <algorithm>

namespace platform {

namespace {
constexpr char kBlank = ' ';
}

QByteArray toFixedField(const QString& text, int width)
{
    if (width <= 0)
        return {};
    // Only the first width*2 characters are encoded, so a long text is not encoded in full; the
    // bytes are then cut to width. For example, width 4 with "Ab" gives "Ab" plus two blanks.
    QByteArray bytes = cp1252::encode(text.left(width * 2)).left(width);
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), kBlank));
    return bytes;
}

QString fromFixedField(QByteArrayView bytes)
{
    // Trailing blanks and NULs go before decoding: most fields are mostly blank.
    qsizetype end = bytes.size();
    while (end > 0 && (bytes[end - 1] == kBlank || bytes[end - 1] == '\0'))
        --end;
    QString text = cp1252::decode(bytes.first(end));
    // The check skips the replace pass in the common case where the value holds no NUL.
    if (bytes.first(end).contains('\0'))
        text.replace(QChar(u'\0'), QChar(u' '));
    return text;
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QChar(u' '))
        --end;
    return text.left(end);
}

QString withoutOuterBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QChar(u' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QChar(u' '))
        --end;
    return text.mid(begin, end - begin);
}

bool isBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QChar(u' '); });
}

}  // namespace platform
