/*
 * Converts one draw-file record between its 91 bytes and an Enreg_Tirage. encode starts from a
 * record of blanks, writes each non-empty text at its Field, and writes all eight links as 16-bit
 * little-endian integers. decode brings any view to exactly one record, padding with NUL, and
 * reads each field back from its slice. Both walk the same tirage_format constants, so a new field
 * needs both a put and a take.
 */
#include "common/enreg_tirage.h"

#include "platform/fixed_field.h"
#include "platform/little_endian.h"

namespace common {

namespace {

using tirage_format::Field;

void put(QByteArray& record, Field field, const QString& text)
{
    // The record starts blank, and most fields of a draw stay so: a blank
    // field costs no conversion.
    if (text.isEmpty())
        return;
    // Replaces exactly field.width bytes at field.offset, so neighbouring fields and the record's
    // length depend on the converted text being field.width bytes long.
    record.replace(field.offset, field.width, platform::toFixedField(text, field.width));
}

QString take(const QByteArray& record, Field field)
{
    // sliced needs offset + width within the record; decode pads every record to kRecordLength
    // first, so the last field (Texte, 76 + 15 = 91) still fits.
    return platform::fromFixedField(QByteArrayView(record).sliced(field.offset, field.width));
}

int lienOffset(int index)
{
    // Link k sits at index k - 1: link 1 at byte 50, link 8 at 50 + 7 x 2 = 64, ending at 66 where
    // Score1 begins.
    return tirage_format::kLiensOffset + index * tirage_format::kLienWidth;
}

}  // namespace

QByteArray Enreg_Tirage::encode() const
{
    QByteArray record(tirage_format::kRecordLength, ' ');
    put(record, tirage_format::kCode, Code);
    put(record, tirage_format::kLigue, Ligue);
    put(record, tirage_format::kClub, Club);
    put(record, tirage_format::kNom, Nom);
    put(record, tirage_format::kGrade, Grade);
    for (int i = 0; i < tirage_format::kLienCount; ++i)
        platform::writeLe16(record.data() + lienOffset(i), Liens[i]);
    put(record, tirage_format::kScore1, Score1);
    put(record, tirage_format::kScore2, Score2);
    put(record, tirage_format::kTexte, Texte);
    return record;
}

Enreg_Tirage Enreg_Tirage::decode(QByteArrayView bytes)
{
    // A longer view gives only its first 91 bytes; a 60-byte view gets 31 NUL bytes, so fields in
    // the missing part read as blank or 0.
    QByteArray record = bytes.first(qMin<qsizetype>(bytes.size(), tirage_format::kRecordLength)).toByteArray();
    if (record.size() < tirage_format::kRecordLength)
        record.append(QByteArray(tirage_format::kRecordLength - record.size(), '\0'));

    Enreg_Tirage enreg;
    enreg.Code = take(record, tirage_format::kCode);
    enreg.Ligue = take(record, tirage_format::kLigue);
    enreg.Club = take(record, tirage_format::kClub);
    enreg.Nom = take(record, tirage_format::kNom);
    enreg.Grade = take(record, tirage_format::kGrade);
    for (int i = 0; i < tirage_format::kLienCount; ++i)
        enreg.Liens[i] = platform::readLe16(record.constData() + lienOffset(i));
    enreg.Score1 = take(record, tirage_format::kScore1);
    enreg.Score2 = take(record, tirage_format::kScore2);
    enreg.Texte = take(record, tirage_format::kTexte);
    return enreg;
}

bool Enreg_Tirage::isNamed() const
{
    // An empty Nom, or one of only blanks and NUL characters as older files leave, gives false.
    for (QChar c : Nom) {
        if (c != QChar(u' ') && c != QChar(u'\0'))
            return true;
    }
    return false;
}

}  // namespace common
