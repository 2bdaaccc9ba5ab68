#pragma once
// The one rule by which Enrolda reads a birth date typed or imported: the
// entry grid's Ne Le cell and the licence import take the same forms, so a
// date that one takes the other takes too.
//
// Forms, whatever the machine's regional settings: day, month and year with
// "/" or "." between them (30/11/1996, 3/2/2001, 30.11.1996) and year, month
// and day with "-" (1996-11-30). Day and month have one or two digits, the
// year four.
//
// Plain functions without state. One UI thread.

#include <QDate>
#include <QStringView>

namespace enrolda::birth_date {

// The date of `text` (surrounding blanks allowed) in one of the forms above;
// null for any other text, an empty one included, and for a day that does
// not exist (31/02/2000).
QDate read(QStringView text);

}  // namespace enrolda::birth_date
