/*
 * Tells a fight number written into a winner record apart from a recorded winner. Only a blank
 * `Code` with an all-digit `Nom` is a number; a `Code` or any other name counts as a winner.
 */
#include "common/fight_number.h"

#include "platform/fixed_field.h"

namespace common {

bool isFightNumber(const Enreg_Tirage& record)
{
    if (!platform::isBlank(record.Code))
        return false;
    const QString number = platform::withoutOuterBlanks(record.Nom);
    if (number.isEmpty())
        return false;
    // Only the ASCII digits 0 to 9 qualify, so "12a" or "1 2" is a name.
    for (QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool holdsRecordedWinner(const Enreg_Tirage& record)
{
    if (!platform::isBlank(record.Code))
        return true;
    return record.isNamed() && !isFightNumber(record);
}

}  // namespace common
