/*
 * Lists every message of the category, title, reference-table, draw, pool and result formats as
 * one X-macro. Each entry gives a name, a number and English wording with numbered placeholders.
 * The list is expanded below into declarations and into the table `kFormatTexts`. Callers pass a
 * name to `platform::wording` and fill the placeholders with `QString::arg` in order, as the
 * title-file code does. Numbers are not contiguous within a group: the category and draw entries
 * mix several of the ranges above.
 */
#pragma once
// The messages of the shared formats: number among the rows "SYSTEME" /
// "ERREURS" of the UI-text table, and English wording (see
// platform/message_texts.h). Numbers 1000 to 1999, 7250 to 7252, 8600
// to 8609, 8900 to 8909 and 11220 to 11229; a number, once shipped, keeps its meaning.

#include "platform/message_texts.h"

// clang-format off
#define JUDO_FORMAT_TEXTS(M) \
    /* Category and title files. */ \
    M(kCategoryFieldCount, 1000, "it has %1 fields, not %2") \
    M(kCategoryFieldDiffers, 1001, "field %1 is %2 where %3 belongs") \
    M(kCategoryMoreDiffer, 1002, "%1 more fields differ") \
    M(kCategoryNotCategoryFile, 1003, "%1 is not a category file: %2. It is neither shown nor changed.") \
    M(kCategorySex, 1004, "Sex \"%1\" is neither M nor F") \
    M(kCategoryAgeCode, 1005, "Age code \"%1\" cannot name a category file") \
    M(kCategoryExists, 1006, "%1 already exists and is not replaced") \
    M(kCategoryCutShort, 1007, "%1 is cut short (a copy or a write interrupted): its header promises %2 rows and it holds %3 whole. Nothing is read from it: copy it again from the PC that holds it whole, or open its category in Enrolda, which repairs it.") \
    M(kCategoryTooManyRows, 7251, "%1: %2 rows is too large for a category file (at most %3)") \
    M(kTitleNotFound, 1010, "%1: file not found") \
    M(kTitleCannotRead, 1011, "%1: cannot be read (%2)") \
    M(kTitleEndsEarly, 1012, "%1: ends before line %2 of %3") \
    M(kTitleLineBreak, 1013, "%1: a title line cannot hold a line break") \
    M(kTitleWhat, 1014, "the title") \
    M(kTitleCannotWrite, 1015, "%1: cannot be written (%2)") \
    /* Reference tables of the system folder. */ \
    M(kReferenceNotFound, 1020, "%1 not found in folder %2") \
    M(kReferenceFieldMissing, 1021, "%1: field %2 is missing") \
    M(kWeightClassNotNumbers, 7250, "%1, row %2 (%3): the weight code, minutes and seconds are numbers from 0 to %4, not \"%5\", \"%6\" and \"%7\"") \
    M(kWeightCodesGap, 1022, "%1: the weight codes of sex %2, age %3 do not run from 1 without a gap (position %4 has code %5)") \
    /* Draw files, pool databases and results. */ \
    M(kDrawCount, 1030, "Draw of %1 competitors: a draw file holds 0 to %2.") \
    M(kDrawSlotNoLine, 1031, "Slot %1 of the draw holds competitor %2, who has no competitor line.") \
    M(kDrawSlotOutside, 1032, "Slot %1 of a draw of %2 competitors lies outside its %3 slots.") \
    M(kDrawFileSeparator, 1033, "The file name \"%1\" in folder %2 holds a path separator.") \
    M(kDrawFileEmpty, 7252, "%1: the draw file is empty") \
    M(kDrawFileCutShort, 1034, "%1: the draw file is cut short: it holds %2 whole records and %3 bytes, where its draw holds %4. It is shown as it stands; nothing is written past its end.") \
    M(kDrawFilePastItsEnd, 1035, "%1: the draw file is cut short; record %2 lies past its end (record %3): nothing is written there.") \
    M(kNotADrawFile, 8900, "%1 is not a draw file: %2. Nothing is read from it nor written to it.") \
    M(kDrawFileTooManyRecords, 8901, "it holds %1 records, where a draw file holds %2 at most") \
    M(kDrawFileCountOutOfRange, 8902, "its header counts \"%1\" competitors, where a draw holds 0 to %2") \
    M(kDrawFileNoCompetitor, 8903, "its header holds no competitor count and none of its slots a competitor") \
    M(kDrawFileCountNoNumber, 8904, "its header holds \"%1\" where a draw writes its number of competitors") \
    M(kDrawFileForeignByte, 8905, "record %1 holds in its %2 field byte %3 (a control or zero byte), which no draw writes: the file was replaced by other bytes, or saved again in UTF-16. Copy it again from the PC of the draw, or draw the class again in Enrolda") \
    M(kDrawFileCutInFirstRecord, 11220, "%1: the draw file is cut short: it holds %2 bytes, less than one record of %3 bytes. Nothing is read from it until it is whole again.") \
    M(kDrawFileCutShortNotRead, 8600, "%1: the draw file is cut short: it holds %2 whole records and %3 bytes, where its draw holds %4. Nothing is read from it until it is whole again.") \
    M(kPoolColumnWidth, 1040, "%1: column %2 of table Poule takes %3 characters, not \"%4\".") \
    M(kScoreCounts, 1050, "Score %1-%2-%3-%4: each count must lie between 0 and %5") \
    M(kScoreCode, 1051, "Score %1: the penalty or decision code is not one of the known codes") \
    M(kResultsCannotWrite, 1060, "%1: cannot be written (%2)") \
    M(kMedalColumnMissing, 1061, "%1: table medaille lacks column %2") \
    M(kMedalRowValues, 1062, "%1: a row of medaille holds %2 values for %3 columns") \
    M(kMedalNotTable, 1063, "%1: %2 is not a medal table")
// clang-format on

namespace common::texts {

// Each M(name, number, text) becomes whatever `JUDO_DECLARE_MESSAGE_TEXT` makes of it, so the
// names used elsewhere, such as `texts::kTitleNotFound`, exist in this namespace. The second
// expansion gathers the same entries in list order into `kFormatTexts`, so adding, removing or
// renumbering an entry changes both at once. Example: `kTitleEndsEarly` is filled with the path,
// the lines read plus one and the lines wanted. `kTitleWhat` is a noun, not a sentence: it names
// the title for `cp1252::checkEncodable`.
JUDO_FORMAT_TEXTS(JUDO_DECLARE_MESSAGE_TEXT)

inline constexpr platform::MessageText kFormatTexts[] = {JUDO_FORMAT_TEXTS(JUDO_LIST_MESSAGE_TEXT)};

}  // namespace common::texts
