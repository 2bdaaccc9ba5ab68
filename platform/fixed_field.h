#pragma once
// Fixed-width text fields, as the draw records and dBASE rows hold them:
// Windows-1252 bytes filled up with blanks on the right.
//
// Plain functions without state: safe from any thread.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The field's bytes: text encoded as Windows-1252, cut on the right to width
// bytes or filled up to width with blanks. A negative width gives no bytes.
// Characters outside Windows-1252 become '?' (see cp1252::encode): check text
// the operator typed before it gets here.
QByteArray toFixedField(const QString& text, int width);

// The field's text: decoded from Windows-1252, NUL bytes read as blanks (files
// written by other programs fill with NUL), trailing blanks removed. Leading
// blanks are part of the value and stay.
QString fromFixedField(QByteArrayView bytes);

// text without its trailing blanks, as names and clubs held in fixed-width
// fields are compared. Leading blanks stay.
QString withoutTrailingBlanks(const QString& text);

// text without the blanks on either end, and only blanks (tabs stay), as the
// databases' trim() takes them: " 3" and "3 " match "3".
QString withoutOuterBlanks(const QString& text);

// Whether text holds blanks (' ') only, or nothing: a field is padded with
// blanks and nothing else, so a tab or a no-break space is part of its value.
bool isBlank(const QString& text);

}  // namespace platform
