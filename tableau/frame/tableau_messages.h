#pragma once
// The messages of Tableau's logic: number among the rows "TABLEAU" /
// "ERREURS" of the UI-text table, and English wording (see
// platform/message_texts.h). Numbers 7350 to 7379, then 9210 and on; a
// number, once shipped, keeps its meaning.

#include "platform/message_texts.h"

// clang-format off
#define JUDO_TABLEAU_MESSAGES(M) \
    /* The open class and its files. */ \
    M(kNoWeightClassOpen, 7350, "no weight class is open") \
    M(kNoBracketOpen, 7351, "%1: no bracket is open") \
    M(kNoCategoryFile, 7352, "%1: no category file %2") \
    M(kNoSuchDrawFile, 7353, "%1: no such draw file") \
    M(kNoSuchPoolDatabase, 7354, "%1: no such pool database") \
    M(kPoolTablesMissing, 7355, "%1: no table Poule or Combat") \
    M(kRecordProblem, 7356, "record %1: %2") \
    M(kNoCategoryFileForCode, 7357, "%1: no category file is known for this category code") \
    M(kCategoryCodeNoWeight, 7358, "%1: the category code ends with no weight code") \
    M(kStatisticsNoFolder, 7359, "no folder set for %1") \
    /* Teams. */ \
    M(kTeamImportNotCategoryFile, 7360, "%1 is no category file: a field is missing") \
    M(kNoTeamEncounters, 7361, "%1: no team encounters for this category") \
    M(kEncounterNeedsTwoTeams, 7362, "An encounter needs two teams") \
    M(kTeamMetTooMany, 7363, "%1 has already met %2 teams: no room for %3") \
    M(kTeamNoRow, 7364, "table %1 has no row %2") \
    M(kBoutNumberTooLong, 7365, "\"%1\": a bout number has at most %2 characters") \
    M(kTeamNameLength, 7366, "\"%1\": a name has 1 to %2 characters") \
    M(kNoTeamDatabase, 7367, "%1: no team database given") \
    M(kEncounterNeedsBothTeamsNamed, 7378, "an encounter is saved only with both teams named on its sheet") \
    M(kBoutOfWeightHeld, 7379, "%1: the bout of his weight is not free") \
    M(kLineUpChangedSince, 9210, "%1: the line-up was changed on another PC since it was read; nothing was written") \
    M(kEncounterChangedSince, 9211, \
      "%1: the line-up or the results of this encounter were changed on another PC since they were read; nothing was written") \
    M(kTeamDatabaseReplaced, 9230, \
      "%1 was replaced by another file since the score sheet read it, and no longer holds the encounter as the sheet shows it; nothing was written") \
    M(kTeamDatabaseGone, 9231, "%1 is no longer there: it was deleted or moved since the score sheet read it; nothing was written") \
    M(kPoolDatabaseReplaced, 9232, \
      "%1 was replaced by another file since the class was opened; nothing was written: choose the class again in the menus, then open the encounter") \
    M(kPoolSheetDatabaseReplaced, 8880, \
      "%1 is no longer the file the pool sheet was read from: it was replaced or deleted since; nothing was written: choose the class again in the menus") \
    M(kLineUpDatabaseReplaced, 8881, \
      "%1 is no longer the file the line-up was read from: it was replaced or deleted since; nothing was written: close this window and choose the encounter again") \
    M(kEncounterSavedSinceLineUp, 9233, \
      "%1 - %2: the encounter was saved on another PC while this line-up was open; it is not changed from here")
// clang-format on

namespace tableau::messages {

// The list is expanded twice. The first pass uses JUDO_DECLARE_MESSAGE_TEXT, which yields whatever
// that macro makes of each entry. The second uses JUDO_LIST_MESSAGE_TEXT to fill kTableauMessages,
// whose elements follow the list's order, not the numbers' order (kPoolSheetDatabaseReplaced,
// 8880, comes after 9232). Because both passes come from the same list, an entry added, removed or
// renumbered there changes both at once.
JUDO_TABLEAU_MESSAGES(JUDO_DECLARE_MESSAGE_TEXT)

inline constexpr platform::MessageText kTableauMessages[] = {JUDO_TABLEAU_MESSAGES(JUDO_LIST_MESSAGE_TEXT)};

}  // namespace tableau::messages
