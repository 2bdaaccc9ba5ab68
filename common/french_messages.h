#pragma once
// The French wording of a program's messages (the rows "ERREURS" of the
// shared layers and of the program) as the text table's sources give them,
// compiled into the program: what its messages say when it can read no text
// table at all, so that they speak French with its windows' French design
// captions. See common::useLanguage.
//
// Plain function; one UI thread.

#include <QHash>
#include <QString>

namespace common {

// Number to French text, the first row of a number winning as in every
// lookup of the table; `programKey` as "SAISIE".
QHash<int, QString> frenchMessages(const char* programKey);

}  // namespace common
