#pragma once
// The messages of Imprevo's logic: number among the rows "IMPREVO" /
// "ERREURS" of the UI-text table, and English wording (see
// platform/message_texts.h). Numbers 7380 to 7399; a number, once shipped,
// keeps its meaning.

#include "platform/message_texts.h"

// clang-format off
#define JUDO_IMPREVO_MESSAGES(M) \
    M(kTooManyLanguages, 7380, "%1: the text table lists %2 languages; at most %3 can be chosen") \
    M(kStoredLanguageUnknown, 7381, "The stored language %1 names no language of the list") \
    M(kNotWorkingFolderName, 7382, "\"%1\" is not a file name of the working folder") \
    M(kNoWeightClassOfSexAge, 7383, "%1: no weight class of sex \"%2\" and age \"%3\"") \
    M(kNotCategoryFile, 7384, "%1 is not a category file (%2)") \
    M(kFightOrderTooLarge, 7385, "%1: %2 bytes is too large for a fight-order file") \
    M(kDrawTooManyRecords, 7386, "%1: holds %2 records, more than a draw file can hold (%3)") \
    M(kFinalNoCategoryFile, 7387, "%1: no category file for these sex and age letters; nobody is marked") \
    M(kFinalCategoryFileNotIn, 7388, "%1: the category file is not in %2; nobody is marked") \
    M(kFinalNotCategoryFile, 7389, "%1: not a category file (PDS, NOM or GROUPE missing); nobody is marked")
// clang-format on

namespace imprevo::messages {

JUDO_IMPREVO_MESSAGES(JUDO_DECLARE_MESSAGE_TEXT)

inline constexpr platform::MessageText kImprevoMessages[] = {JUDO_IMPREVO_MESSAGES(JUDO_LIST_MESSAGE_TEXT)};

}  // namespace imprevo::messages
