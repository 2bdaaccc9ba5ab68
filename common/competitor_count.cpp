/*
 * Reads the competitor count held in a draw header's Code field through the platform number
 * reader, bounded to 0 through Arbre_Tableau::kMaxCompetitors.
 */
#include "common/competitor_count.h"

#include "common/arbre_tableau.h"
#include "platform/number_field.h"
#include "platform/platform_texts.h"

namespace common {

platform::Result<int> competitorCount(const QString& drawFile, const QString& code)
{
    return platform::numberInFile(drawFile, platform::texts::kCompetitorCount, code, 0,
                                  Arbre_Tableau::kMaxCompetitors);
}

}  // namespace common
