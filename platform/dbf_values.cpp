/*
 * Converts one dBASE field value between the QString used elsewhere and the fixed-width bytes of a
 * record, and checks field definitions. encodeValue and decodeValue are the two directions:
 * character text goes through toFixedField, numbers are right-aligned, dates are eight digits,
 * logicals one byte, and decodeValue drops the blanks encoding pads with. fieldProblem guards new
 * definitions, and readWidthProblem applies its own limits to widths already on disk.
 */
#include "platform/dbf_values.h"

#include "platform/cp1252.h"
#include "platform/dbf_format.h"
#include "platform/fixed_field.h"
#include "platform/platform_texts.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace platform::dbf {

QString typeName(char type)
{
    // Cast to unsigned char first so a type byte above 127 shows as its Latin-1 character rather
    // than a negative code.
    return QString(QChar(char16_t(static_cast<unsigned char>(type))));
}

QString fieldProblem(const DbfField& field)
{
    static const QRegularExpression namePattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    // Both the length limit and the pattern apply, so a name that fits the pattern can still be
    // too long.
    if (field.name.size() > dbf::kFieldNameMaxLength || !namePattern.match(field.name).hasMatch())
        return wording(texts::kDbfFieldName).arg(field.name).arg(dbf::kFieldNameMaxLength);
    const auto where = [&field](const QString& problem) { return wording(texts::kDbfFieldWhere).arg(field.name, problem); };
    switch (field.type) {
    case dbf::kCharacter:
        if (field.length < 1 || field.length > dbf::kMaxCharacterLength)
            return where(wording(texts::kDbfCharacterWidth).arg(field.length).arg(dbf::kMaxCharacterLength));
        break;
    case dbf::kNumeric:
        if (field.length < 1 || field.length > dbf::kMaxNumericLength)
            return where(wording(texts::kDbfNumericWidth).arg(field.length).arg(dbf::kMaxNumericLength));
        // Decimals need room for at least one digit and the point. With length 5 at most 3
        // decimals fit, as in "1.234"; 0 decimals pass at any length.
        if (field.decimals < 0 || (field.decimals > 0 && field.decimals > field.length - 2))
            return where(wording(texts::kDbfDecimals).arg(field.decimals).arg(field.length));
        // Numeric returns here so that the decimals check below, meant for the other types, skips
        // it.
        return {};
    case dbf::kDate:
        if (field.length != dbf::kDateLength)
            return where(wording(texts::kDbfDateWidth).arg(dbf::kDateLength).arg(field.length));
        break;
    case dbf::kLogical:
        if (field.length != dbf::kLogicalLength)
            return where(wording(texts::kDbfLogicalWidth).arg(dbf::kLogicalLength).arg(field.length));
        break;
    default:
        return where(wording(texts::kDbfType).arg(typeName(field.type)));
    }
    // Any type but numeric must declare 0 decimals.
    if (field.decimals != 0)
        return where(wording(texts::kDbfDecimalsNotNumeric));
    return {};
}

QString encodeValue(const DbfField& field, const QString& value, char* out)
{
    const int width = field.length;
    if (field.type == dbf::kCharacter) {
        // A character the file cannot hold is refused wherever it stands, even
        // in the part cut off, so no value is accepted by luck of width.
        if (const auto bad = cp1252::firstUnencodable(value))
            return wording(texts::kDbfCharacter).arg(value.at(*bad));
        const QByteArray bytes = toFixedField(value, width);
        std::copy(bytes.cbegin(), bytes.cend(), out);
        return {};
    }
    // Every type but character ignores surrounding blanks, so " T " is a true logical.
    const QString text = value.trimmed();
    QByteArray bytes;
    if (field.type == dbf::kNumeric) {
        // Accepts an optional sign with digits and an optional point, or a point followed by
        // digits. "-12." and ".5" pass; "." and "1e3" do not.
        static const QRegularExpression numberPattern(QStringLiteral("^[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
        // Empty text passes and becomes an all-blank field below.
        if (!text.isEmpty() && !numberPattern.match(text).hasMatch())
            return wording(texts::kDbfNotNumber).arg(value);
        if (text.size() > width)
            return wording(texts::kDbfNumberTooWide).arg(text).arg(width);
        // Right-aligned: "12" at width 5 becomes three blanks then "12". The pattern admits only
        // ASCII, so toLatin1 loses nothing.
        bytes = QByteArray(width - text.size(), ' ') + text.toLatin1();
    } else if (field.type == dbf::kDate) {
        if (text.isEmpty()) {
            bytes = QByteArray(width, ' ');
        } else {
            static const QRegularExpression datePattern(QStringLiteral("^[0-9]{8}$"));
            // The pattern alone would let through a 31 February; QDate refuses days that do not
            // exist.
            if (!datePattern.match(text).hasMatch() || !QDate::fromString(text, QStringLiteral("yyyyMMdd")).isValid())
                return wording(texts::kDbfNotDate).arg(value);
            bytes = text.toLatin1();
        }
    } else if (field.type == dbf::kLogical) {
        const QString upper = text.toUpper();
        // A blank and "?" both store the unknown byte.
        if (upper.isEmpty() || upper == QLatin1String("?"))
            bytes = QByteArray(1, dbf::kUnknown);
        else if (upper == QLatin1String("T") || upper == QLatin1String("Y"))
            bytes = QByteArray(1, dbf::kTrue);
        else if (upper == QLatin1String("F") || upper == QLatin1String("N"))
            bytes = QByteArray(1, dbf::kFalse);
        else
            return wording(texts::kDbfNotLogical).arg(value);
    } else {
        return wording(texts::kDbfTypeNotWritable).arg(typeName(field.type));
    }
    std::copy(bytes.cbegin(), bytes.cend(), out);
    return {};
}

QString readWidthProblem(const DbfField& field)
{
    // A zero width is refused before any other check.
    if (field.length == 0)
        return wording(texts::kDbfReadWidthZero);
    if (field.type == dbf::kDate && field.length != dbf::kDateLength)
        return wording(texts::kDbfReadDateWidth).arg(field.length).arg(dbf::kDateLength);
    if (field.type == dbf::kLogical && field.length != dbf::kLogicalLength)
        return wording(texts::kDbfReadLogicalWidth).arg(field.length).arg(dbf::kLogicalLength);
    // The read limit for numeric widths is kMaxNumericLengthRead, not the kMaxNumericLength that
    // fieldProblem uses.
    if (field.type == dbf::kNumeric && field.length > dbf::kMaxNumericLengthRead)
        return wording(texts::kDbfReadNumericWidth).arg(field.length).arg(dbf::kMaxNumericLengthRead);
    return {};
}

QString decodeValue(const DbfField& field, const char* bytes)
{
    QString text = fromFixedField(QByteArrayView(bytes, field.length));
    if (field.type != dbf::kCharacter) {
        // Character fields keep leading blanks as data. Other types lose them, so a right-aligned
        // number "   12" reads back as "12".
        qsizetype start = 0;
        while (start < text.size() && text.at(start) == u' ')
            ++start;
        text.remove(0, start);
    }
    return text;
}

}  // namespace platform::dbf
