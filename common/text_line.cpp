/*
 * Copies the text with each control character made a blank, so its length stays unchanged.
 */
#include "common/text_line.h"

namespace common {

QString lineText(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return line;
}

}  // namespace common
