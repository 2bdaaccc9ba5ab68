#pragma once
// The import of competitors from another category file into the open one:
// every row of the source whose name the target does not hold yet is added
// to the target, its first nineteen fields (PDS to NPOIDS) copied by
// position, the target's later fields (controle, PLACE) left blank. The
// source may be the group's category file of another competition folder or
// an export of the selected competitors, which share those first fields.
//
// Names compare without regard to letter case and trailing blanks, through
// a set of the target's names built once; a name that occurs twice in the
// source is added once. Values travel as they are: no quoting, so a double
// quote in a name is a name like any other.
//
// Everything is checked before the first row is written: a source with
// fewer than nineteen fields, or a row whose value a target field refuses
// (a text longer than the field, a date that is no date), refuses the whole
// import with a message naming the file, the row and the field.
//
// Plain functions; no file stays open after a call. One UI thread.

#include "platform/result.h"

#include <QString>

namespace enrolda {

class CategoryImport {
public:
    // Fields copied, by position: PDS to NPOIDS.
    static constexpr int kChampsCopies = 19;

    struct Outcome {
        int added = 0;         // rows added to the target
        int alreadyThere = 0;  // source rows whose name the target held
    };

    // Adds to the category file at `targetPath` the rows of the dBASE file
    // at `sourcePath` whose names it lacks. Errors name the file (and the
    // row and field of a refused value); on an error of the checks nothing
    // is written.
    static platform::Result<Outcome> Transfert(const QString& sourcePath, const QString& targetPath);
};

}  // namespace enrolda
