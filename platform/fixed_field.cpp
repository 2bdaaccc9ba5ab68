#include "platform/fixed_field.h"

#include "platform/cp1252.h"

namespace platform {

namespace {
constexpr char kBlank = ' ';
}

QByteArray toFixedField(const QString& text, int width)
{
    if (width <= 0)
        return {};
    QByteArray bytes = cp1252::encode(text.left(width * 2)).left(width);
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), kBlank));
    return bytes;
}

QString fromFixedField(QByteArrayView bytes)
{
    QString text = cp1252::decode(bytes);
    text.replace(QChar(u'\0'), QChar(u' '));
    return withoutTrailingBlanks(text);
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QChar(u' '))
        --end;
    return text.left(end);
}

}  // namespace platform
