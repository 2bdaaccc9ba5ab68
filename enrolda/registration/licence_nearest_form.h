#pragma once
// A licence row as the category file can hold it. The licence base may hold
// letters that Windows-1252, the category file's code page, lacks (rows
// stored before the licence import took their nearest form); registering such
// a licence holder takes the nearest form of each text (Ř → R) instead of
// refusing him, and the caller says what changed.
//
// Plain function without state. One UI thread.

#include "enrolda/registration/licence.h"

#include <QList>
#include <QString>

namespace enrolda {

struct NearestFormChange {
    QString exported;  // as the licence base holds it, trailing blanks removed
    QString stored;    // as the category file receives it

    bool operator==(const NearestFormChange&) const = default;
};

// Puts the nearest Windows-1252 form into the name, club, league,
// département, inter-region code and grade of `licence`; returns what
// changed, in that order (nothing for a licence the code page holds whole).
// The licence number stays as it is: it is the key the file is searched by.
QList<NearestFormChange> takeNearestForms(Licence& licence);

}  // namespace enrolda
