/*
 * Declares Enrolda's logic messages once, as one list macro. Each entry gives a name, a number in
 * the UI-text table and an English wording with positional placeholders %1 to %4. The list is
 * expanded twice inside enrolda::messages: with JUDO_DECLARE_MESSAGE_TEXT to give each name its
 * declaration, and with JUDO_LIST_MESSAGE_TEXT to fill the array kEnroldaMessages. Both expansions
 * read the same list, so a message added, removed or renumbered there changes the names and the
 * array together. The list cannot leave one without the other.
 */
#pragma once
// The messages of Enrolda's logic: number among the rows "SAISIE" /
// "ERREURS" of the UI-text table, and English wording (see
// platform/message_texts.h). Numbers 7300 to 7349, then from 10801; a number, once shipped,
// keeps its meaning (7328, which refused an export code of more than six
// characters, is retired: the name takes the first six).

#include "platform/message_texts.h"

// clang-format off
#define JUDO_ENROLDA_MESSAGES(M) \
    /* The open category and its file. */ \
    M(kNoAgeOption, 7300, "There is no age option %1") \
    M(kAgeGroupName, 7301, "The age group \"%1\" of the settings ([Categorie] Age) cannot name a category file: its first three characters must be letters") \
    M(kNotOpenCategoryFile, 7302, "%1 is not the open category file %2") \
    M(kNoLongerKept, 7303, "%1; other programs are no longer kept from deleting or replacing it") \
    M(kRepairedButNotKept, 7304, "%1 was repaired and its damaged original kept as %2, but %3") \
    /* Registration. */ \
    M(kNoCurrentCompetitor, 7305, "%1: no current competitor") \
    M(kNoWeightSelected, 7306, "no weight class selected in the weight list") \
    M(kNoWeightOfCode, 7307, "no weight class of code %1 in the weight list") \
    M(kNoGridColumn, 7308, "no grid column %1") \
    M(kNoGridRow, 7309, "no grid row %1") \
    M(kNoClubName, 7310, "%1: no club name to add") \
    M(kLicenceBaseNotOpened, 7311, "Licence base %1 cannot be opened and is left as it is: %2") \
    M(kLicenceBaseExists, 7312, "%1 already exists: a licence base is never replaced") \
    M(kLicenceBaseEmptyFile, 7339, "the file is empty (0 bytes) and holds no licence. Delete it, or copy the licence base in its place: Enrolda makes a new base only where there is no file") \
    M(kLicenceBaseNoTable, 7340, "it is a database without table %1 and holds no licence. Delete it, or copy the licence base in its place: Enrolda makes a new base only where there is no file") \
    M(kLicenceRowMissing, 7313, "%1: no licence row %2 to update") \
    M(kLicenceListUnreadable, 7314, "%1: the licence list cannot be read: %2") \
    M(kNoLicenceOnRow, 7315, "no licence on row %1") \
    /* The draw of a weight class. */ \
    M(kRollCallNotLoaded, 7316, "%1: %2 was not loaded from a row of the file") \
    M(kRollCallNotCategoryFile, 7317, "%1 has no field PDS or NOM: it is not a category file") \
    M(kRollCallRowChanged, 7318, "%1, record %2 no longer holds %3 of weight class %4: it was changed elsewhere; load the weight class again") \
    M(kSeparationLevel, 7319, "Separation level \"%1\" is not 1 to 4") \
    M(kDrawNotSaved, 7320, "the draw of %1 is not saved: it cannot be printed yet") \
    M(kPoolCutNoLine, 7321, "slot %1 of the draw names competitor %2, who has no line") \
    M(kPoolCutBeyondBracket, 7322, "a draw of %1 competitors cannot be cut into pools: pools take the first %2 slots of the bracket only, and slot %3 holds a competitor") \
    M(kPoolCutPlace, 7323, "pool %1, place %2: %3") \
    M(kStalePoolsKept, 7345, "%1, the pool database of an earlier pool draw of this class, must go first: Tableau, Imprevo and the results would read the class as those pools. %2") \
    /* Imports, exports, deletions and reports. */ \
    M(kImportFieldCount, 7324, "%1 has %2 fields: a category file has at least %3 (PDS to NPOIDS)") \
    M(kImportRowField, 7325, "%1, row %2, field %3: %4") \
    M(kImportValueTooLong, 7338, "\"%1\" is longer than the %2 characters of the field") \
    M(kExportCodeEmpty, 7326, "The export code is empty") \
    M(kExportCodeCharacters, 7327, "The export code \"%1\" names a file: letters and digits only") \
    M(kExportCodeOpenFile, 7329, "The export code \"%1\" gives %2, the name of the open category file") \
    M(kExportFieldCount, 7330, "%1 has %2 fields: a category file has %3") \
    M(kLicenceExportEmpty, 7331, "%1 is empty: no licence export") \
    M(kLicenceExportNotQuoted, 7332, "%1 is no licence export: its first line is not made of quoted fields") \
    M(kLicenceHeadingMissing, 7333, "%1 is no licence export: its first line lacks the heading \"%2\"") \
    M(kLicenceHeadingOrder, 7334, "%1: the heading \"%2\" stands in column %3, where \"%4\" was expected first") \
    M(kLicenceImportCancelled, 7335, "The import of %1 was cancelled; the licence base is unchanged") \
    M(kDeleteOpenFile, 7336, "%1 is the category file open in this window") \
    M(kNoDataFile, 7337, "%1: no data file") \
    M(kLicenceBaseInUse, 10801, "%1: file in use: Enrolda has the licence base open on another PC or in another window. Close Enrolda there (its competitors stay in their files), import again, then start it again")
// clang-format on

namespace enrolda::messages {

JUDO_ENROLDA_MESSAGES(JUDO_DECLARE_MESSAGE_TEXT)

inline constexpr platform::MessageText kEnroldaMessages[] = {JUDO_ENROLDA_MESSAGES(JUDO_LIST_MESSAGE_TEXT)};

}  // namespace enrolda::messages
