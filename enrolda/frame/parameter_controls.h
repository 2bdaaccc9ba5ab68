#pragma once
// What the parameters window shows: filled by the settings
// readers, edited by the operator, written back to Enrolda.ini when the window
// closes. It outlives the window, as the window's controls did when the
// window was only hidden between two showings.
//
// A plain value; one UI thread.

#include <QString>
#include <QStringList>

namespace enrolda {

struct ParameterControls {
    // The three folder boxes, as typed (Text3, Text1, Text2).
    QString systemBox;
    QString baseBox;
    QString reportBox;
    // The language list (List1): the names of the languages in text-column
    // order, and the selected position (-1: none).
    QStringList languages;
    int languageIndex = -1;
    // The level list (List2): 0 "NAT", 1 "INT", -1 none.
    int levelIndex = 0;
    bool pouleTicked = false;        // "Poule O/N"
    bool repechageTicked = true;     // "Repechage O/N"
    bool doubleSelected = true;      // "Double repechage" (else "Simple repechage")
    bool masterTicked = false;       // "Master", set only by the settings reader
    QString miniCbtText = QStringLiteral("5");  // "Nb CBT minimum:", set only by the settings reader
};

}  // namespace enrolda
