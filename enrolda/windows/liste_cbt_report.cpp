/*
 * Nine columns for CompetitorListReport, from the seed to the weight class; NPOIDS is the only
 * entry whose first two names differ (NPOIDS, POIDS).
 */
#include "enrolda/windows/liste_cbt_report.h"

namespace enrolda {

QList<CompetitorListReport::Column> ListeCbtReport::columns() const
{
    return {
        {"PN", "PN", "TS", 8},
        {"NOM", "NOM", "Nom", 44},
        {"CLUB", "CLUB", "Club", 32},
        {"DEP", "DEP", "Dép.", 10},
        {"LIGUE", "LIGUE", "Ligue", 22},
        {"IR", "IR", "IR", 12},
        {"GRADE", "GRADE", "Grade", 12},
        {"DATENAIS", "DATENAIS", "Né le", 21},
        {"NPOIDS", "POIDS", "Poids", 13},
    };
}

}  // namespace enrolda
