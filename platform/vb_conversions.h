#pragma once
// The number-text conversions of Visual Basic that the file formats and
// settings depend on: a weight code " 1", a competitor count " 25" in a draw
// header, a language index " 0" in a settings file.
//
// Plain functions without state, independent of the machine's locale (the
// decimal separator is always '.'): safe from any thread.

#include <QString>

#include <concepts>
#include <optional>

namespace platform::vb {

// Val: the number a text starts with. Blanks, tabs and line feeds are skipped
// wherever they stand (" 1" and "1 2" read 1 and 12); then an optional sign,
// digits, an optional '.' with digits and an optional exponent (E or D, as
// "1E3"); reading stops at the first other character. A text that starts with
// no number reads 0 ("FR", "", "-"). Hexadecimal and octal prefixes (&H, &O)
// are not read: they give 0.
double Val(const QString& text);

// How ValInRange makes a whole number of Val's: the fraction dropped (toward
// zero, as the readers' int conversions always did) or rounded to the nearest.
enum class Fraction { Dropped, Rounded };

// Val of `text` as a whole number when it lies in [minimum, maximum]; nothing
// otherwise. Every conversion of a Val result to an integer goes through here:
// Val reads an exponent, so a three-character count "9E9" reads nine
// thousand million, which no int holds (converting it is undefined).
std::optional<int> ValInRange(const QString& text, int minimum, int maximum, Fraction fraction = Fraction::Dropped);

// Str$: the decimal text of a number with its sign position, a blank before a
// number that is not negative: 9 -> " 9", -9 -> "-9", 0 -> " 0".
QString Str(long long value);

// Str$ of a fractional number: at most 15 significant digits, no zero before
// the decimal point (0.5 -> " .5"), exponent form from 1E+15 up and below
// 1E-04 (" 1E+15", " 1E-05"), as Visual Basic writes a Double.
QString Str(double value);

// Any other integer type goes through the long long form (so that Str(9) is
// not ambiguous between the two above).
template <std::integral T>
    requires(!std::same_as<T, long long>)
QString Str(T value)
{
    return Str(static_cast<long long>(value));
}

// CBool of a text: "True" and "False" in any case read as themselves; a
// number, blanks around it allowed, reads false when it is 0 and true
// otherwise ("-1", " 2 ", "0.0"); any other text cannot be converted, and
// gives nothing.
std::optional<bool> CBool(const QString& text);

}  // namespace platform::vb
