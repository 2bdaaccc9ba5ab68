#include "common/draw_code.h"

namespace common {

namespace {

// The sex and age letters that stand before the number.
constexpr qsizetype kLetters = 2;
// A code without a number keeps this many characters, as a code always had.
constexpr qsizetype kShortCode = 3;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The weight number of `digits`: 0 when none, or too long to be one.
int weightOf(const QString& digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

DrawCode DrawCode::atStart(const QString& text)
{
    qsizetype end = kLetters;
    while (end < text.size() && isDigit(text.at(end)))
        ++end;
    if (end == kLetters || text.size() < kLetters)
        return {text.left(kShortCode), 0};
    return {text.left(end), weightOf(text.mid(kLetters, end - kLetters))};
}

DrawCode DrawCode::atEnd(const QString& stem)
{
    qsizetype begin = stem.size();
    while (begin > 0 && isDigit(stem.at(begin - 1)))
        --begin;
    if (begin == stem.size() || begin < kLetters)
        return {stem.right(kShortCode), 0};
    return {stem.mid(begin - kLetters), weightOf(stem.mid(begin))};
}

}  // namespace common
