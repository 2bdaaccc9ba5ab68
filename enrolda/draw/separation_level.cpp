/*
 * Tells how many separation levels a competition level offers, and turns a list index into its
 * code.
 */
#include "enrolda/draw/separation_level.h"

#include "enrolda/frame/enrolda_ini_format.h"

namespace enrolda {

int SeparationLevel::offered(const QString& niveau)
{
    return niveau == QLatin1String(ini_format::kInternational) ? 1 : kLevelCount;
}

QString SeparationLevel::code(int index)
{
    return QString::number(index + 1);
}

}  // namespace enrolda
