#pragma once
// The order in which people read names, clubs and other texts of the
// competition: letters compared as letters, whatever their accent or case,
// so that ÉMERY and ÉTIENNE stand among the E and not after Z, as a code
// point order would put them. Texts that read alike ("B CLUB", "b club")
// compare equal, as the database engine compared text without case: a sort
// on several fields goes on to the next field, and a stable sort keeps them
// in the order it found them.
//
// Every sort the operator sees (the entry grid, the club lists, the printed
// lists) and every search "at or after" a typed text go through it, so that
// a search finds what the sorted list shows.
//
// Plain functions without state: safe from any thread.

#include <QString>

namespace platform {

// `text` as a reader takes it: accents dropped, ligatures spelled out (Œ as
// OE, Æ as AE, ß as SS), in capitals. Characters without a letter of their
// own (digits, blanks, punctuation) stay as they are.
QString readingForm(const QString& text);

// Less than 0, 0 or more than 0 as `a` comes before, with or after `b`:
// their reading forms compared.
int compareAsRead(const QString& a, const QString& b);

// Whether `text` begins with `start` once both are in their reading form:
// "emery" and "ÉMERY" start "Émery Paul". An empty start begins every text.
bool startsAsRead(const QString& text, const QString& start);

}  // namespace platform
