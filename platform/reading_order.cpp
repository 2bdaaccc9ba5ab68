#include "platform/reading_order.h"

namespace platform {

namespace {

// Letters that no decomposition splits into a base letter and an accent.
QString spelledOut(QChar c)
{
    switch (c.unicode()) {
    case 0x0152: case 0x0153: return QStringLiteral("OE");  // Œ œ
    case 0x00C6: case 0x00E6: return QStringLiteral("AE");  // Æ æ
    case 0x00DF: return QStringLiteral("SS");                // ß
    case 0x00D8: case 0x00F8: return QStringLiteral("O");    // Ø ø
    case 0x0110: case 0x0111: return QStringLiteral("D");    // Đ đ
    case 0x0141: case 0x0142: return QStringLiteral("L");    // Ł ł
    case 0x00D0: case 0x00F0: return QStringLiteral("D");    // Ð ð
    case 0x00DE: case 0x00FE: return QStringLiteral("TH");   // Þ þ
    default: return {};
    }
}

}  // namespace

QString readingForm(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QString spelled = spelledOut(c);
        if (!spelled.isEmpty())
            out += spelled;
        else
            out += c.toUpper();
    }
    return out;
}

int compareAsRead(const QString& a, const QString& b)
{
    return readingForm(a).compare(readingForm(b));
}

bool startsAsRead(const QString& text, const QString& start)
{
    return readingForm(text).startsWith(readingForm(start));
}

}  // namespace platform
