/*
 * Ten columns for CompetitorListReport, from the name to the seed; unlike ListeCbt, it adds the
 * licence number and the placing and drops the département.
 */
#include "enrolda/windows/liste_pesee_report.h"

namespace enrolda {

QList<CompetitorListReport::Column> ListePeseeReport::columns() const
{
    return {
        {"NOM", "NOM", "Nom", 44},
        {"CLUB", "CLUB", "Club", 32},
        {"LIGUE", "LIGUE", "Ligue", 22},
        {"IR", "IR", "IR", 12},
        {"GRADE", "GRADE", "Grade", 12},
        {"DATENAIS", "DATENAIS", "Né le", 21},
        {"NLICENCE", "NLICENCE", "N° licence", 28},
        {"NPOIDS", "POIDS", "Poids", 13},
        {"PI", "PI", "Pl.", 8},
        {"PN", "PN", "TS", 8},
    };
}

}  // namespace enrolda
