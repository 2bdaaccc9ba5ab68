#pragma once
// The writing of a draw file right after an accepted draw: the first-round
// slots from the placement, the header records, and the advance of the
// competitors who have no opponent (byes) up their side of the tree.
//
// The draw's state lives with the draw; it is handed over here whole, so
// that the file depends only on what the caller passes and the clock's time.
//
// Threading: one UI thread. Nothing stays open when the function returns.

#include "platform/clock.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace common::WeightClassDraw {

struct DrawFileInput {
    QString folder;      // gRepertoireTirage, as a path of this system; empty = current folder
    QString sex;         // gSexe
    QString ageLetter;   // gAgeFichier: the AGE letter of the class's competitors
    QString weightCode;  // gCodePoids; blanks around it are left out of the name
    int competitorCount = 0;  // gNbCombattants, 0..128; above 64 the file holds two sheets
    // gTableauPlaces: places[s] is the competitor number in slot s (1..128),
    // 0 for an empty slot; index 0 is unused and slots past the end are empty.
    QList<int> places;
    // gLignesCombattants: lines[n] is the Ligne_Combattant of competitor n;
    // lines[0], read by empty slots, stays empty.
    QStringList lines;
    QString title1;  // gTitre1: competition title
    QString title2;  // gTitre2: date and place
};

// Writes the draw file of the class named by input (the name rule of
// DrawFile) and returns its path. An earlier draw file of that class, with any
// results in it, is replaced whole; the new file is written beside it first,
// so a failure leaves the earlier one intact. The time and date of the draw
// come from clock.
// Errors: Invalid (a count outside 0..128, a slot naming a competitor number
// outside 1..count or one whose line is empty, a competitor in the second
// sheet of a one-sheet draw, a name part holding a path separator), InUse ("<path>: file in use": another program,
// such as a mat, has the draw file open), Io.
platform::Result<QString> Ecrit_Fichier_TIV(const DrawFileInput& input, const platform::Clock& clock);

}  // namespace common::WeightClassDraw
