#pragma once
// Importe_Equipe: a club's fighters copied from the category file of its sex
// and age group into Combattants1, the first time the club meets an opponent
// in the class. Kept: the club's rows (club compared without its outer blanks
// and without regard to case, as far as the 15 characters a team name
// keeps) of the weight classes 1 to 7 by number (Base_Equipe::
// isFighterWeight: the club's own team rows of classes 8, 9, 10... are no
// fighters), not marked absent ("R"), in the order of their weight codes.
// The opponent goes into slot 1.
//
// The category file is read, not linked; a missing or unreadable file
// imports nothing. One transaction; one UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QString>

namespace tableau {

struct TeamImport {
    int imported = 0;
};

// Preconditions: db holds Combattants1; table is one of the category tables
// ("MSEN", ...), found as table + ".dbf" in categoryFolder (empty: the
// current folder). Errors name the category file.
platform::Result<TeamImport> Importe_Equipe(platform::Database& db, const QString& categoryFolder,
                                            const QString& table, const QString& club, const QString& opponent);

}  // namespace tableau
