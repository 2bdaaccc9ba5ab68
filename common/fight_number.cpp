#include "common/fight_number.h"

namespace common {

bool isFightNumber(const Enreg_Tirage& record)
{
    if (!record.Code.trimmed().isEmpty())
        return false;
    const QString number = record.Nom.trimmed();
    if (number.isEmpty())
        return false;
    for (QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool holdsRecordedWinner(const Enreg_Tirage& record)
{
    if (!record.Code.trimmed().isEmpty())
        return true;
    return record.isNamed() && !isFightNumber(record);
}

}  // namespace common
