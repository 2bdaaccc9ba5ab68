#pragma once
// How values go into and come out of the fields of a dBASE III table: the
// checks of a field's definition (when a table is created) and of a width
// read from a file, and the encoding of one value at its field's width and
// back. Plain functions, shared by the table's reading, writing and creation.

#include "platform/dbf_table.h"

#include <QString>

namespace platform::dbf {

// The field type as text, for messages.
QString typeName(char type);

// Checks one field definition for DbfTable::create(); empty when it is sound.
QString fieldProblem(const DbfField& field);

// Encodes `value` into exactly field.length bytes at `out`; returns what is
// wrong with the value, or an empty string.
QString encodeValue(const DbfField& field, const QString& value, char* out);

// Checks a width read from a file against its type; empty when it is one the
// type can have. Values are encoded at the width of their type, so a date
// narrower than 8 would be written past its field.
QString readWidthProblem(const DbfField& field);

// The field's bytes as text: Windows-1252 decoded, trailing blanks dropped
// (and the leading blanks of anything but a character field).
QString decodeValue(const DbfField& field, const char* bytes);

}  // namespace platform::dbf
