#include "platform/vb_conversions.h"

#include <cmath>

#include <QLocale>

namespace platform::vb {

namespace {

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The text with the blanks that Val ignores removed, cut at the first
// character that cannot continue a number.
QString numberPrefix(const QString& text)
{
    enum class Step { Sign, Integer, Fraction, ExponentSign, Exponent };
    Step step = Step::Sign;
    QString kept;
    bool mantissaDigits = false;
    for (const QChar c : text) {
        if (isSkippedBlank(c))
            continue;
        if (step == Step::Sign) {
            step = Step::Integer;
            if (c == u'+' || c == u'-') {
                kept.append(c);
                continue;
            }
        }
        if (step == Step::ExponentSign) {
            step = Step::Exponent;
            if (c == u'+' || c == u'-') {
                kept.append(c);
                continue;
            }
        }
        if (isDigit(c)) {
            mantissaDigits = mantissaDigits || step == Step::Integer || step == Step::Fraction;
            kept.append(c);
        } else if (c == u'.' && step == Step::Integer) {
            step = Step::Fraction;
            kept.append(c);
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && mantissaDigits
                   && (step == Step::Integer || step == Step::Fraction)) {
            step = Step::ExponentSign;
            kept.append(u'e');
        } else {
            break;
        }
    }
    if (!mantissaDigits)
        return {};
    // An exponent mark without digits after it counts for nothing ("2E" is 2).
    while (!kept.isEmpty() && !isDigit(kept.back()) && kept.back() != u'.')
        kept.chop(1);
    return kept;
}

}  // namespace

double Val(const QString& text)
{
    const QString prefix = numberPrefix(text);
    if (prefix.isEmpty())
        return 0.0;
    // Out of the range of a double, Visual Basic reports an overflow; the
    // conversion gives the infinity of the sign (or zero below the smallest
    // double), which no caller takes for a valid count or code.
    return prefix.toDouble();
}

std::optional<int> ValInRange(const QString& text, int minimum, int maximum, Fraction fraction)
{
    const double read = Val(text);
    const double whole = fraction == Fraction::Dropped ? std::trunc(read) : std::round(read);
    // Written so that a NaN, should one ever come, is refused too.
    if (!(whole >= minimum && whole <= maximum))
        return std::nullopt;
    return static_cast<int>(whole);
}

QString Str(long long value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QStringLiteral(" ") + digits;
}

QString Str(double value)
{
    // Whole numbers below 10^15 print as their digits: the fight and record
    // numbers of long lists, without the cost of a floating-point conversion.
    constexpr double kWholeDigits = 1e15;
    if (std::trunc(value) == value && std::abs(value) < kWholeDigits)
        return Str(static_cast<long long>(value));
    QString text = QString::number(value, 'G', 15);
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + text;
}

std::optional<bool> CBool(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return number != 0;
}

}  // namespace platform::vb
