#include "enrolda/registration/birth_date.h"

#include <QList>

namespace enrolda::birth_date {

namespace {

// A whole number made of `digits` decimal digits, or of one or two when
// `digits` is 0; -1 otherwise.
int digitsValue(QStringView text, int digits)
{
    const bool sized = digits == 0 ? (text.size() == 1 || text.size() == 2) : text.size() == digits;
    if (!sized)
        return -1;
    int value = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

}  // namespace

QDate read(QStringView text)
{
    text = text.trimmed();
    // Day, month and year with "/" or "." between them; year, month and day
    // with "-", as the federation's exports and spreadsheets write them.
    for (const QChar separator : {QLatin1Char('/'), QLatin1Char('.'), QLatin1Char('-')}) {
        const QList<QStringView> parts = text.split(separator);
        if (parts.size() != 3)
            continue;
        const bool yearFirst = separator == QLatin1Char('-');
        const int year = digitsValue(parts[yearFirst ? 0 : 2], 4);
        const int month = digitsValue(parts[1], 0);
        const int day = digitsValue(parts[yearFirst ? 2 : 0], 0);
        if (year < 0 || month < 0 || day < 0)
            return {};
        return QDate(year, month, day);
    }
    return {};
}

}  // namespace enrolda::birth_date
