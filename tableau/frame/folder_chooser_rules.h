#pragma once
// The directory chooser's rules without the window: the file pattern it
// lists, the class a picked file names, and Repertoire_De, the folder part
// of a path, which the pool, team and printing code use too.
//
// Stateless; safe from any thread.

#include <QString>
#include <QStringList>

namespace tableau {

// The folder part of `path`: the separator is "/" when the path holds one,
// else "\"; the characters before the last separator, trimmed; "." when the
// path holds no separator. "\MS3.MDB" gives "" and "C:\JUDO\" gives "C:\JUDO".
QString Repertoire_De(const QString& path);

// The files the chooser lists: "*.mdb" in the pool system, otherwise "*.tix"
// in systematic mode, else "*.tiv".
QString chooserPattern(bool systemeTableau, bool systematique);

// Whether `fileName` can name a class: its sex and age characters, then its
// weight code in digits, then the extension ("MS1.mdb", "FJ12.TIV"). Other
// files of a competition folder (resultat.mdb, a team database "MS1EQ.mdb")
// are no class and are not listed.
bool canBeClass(const QString& fileName);

// The files of `folder` the chooser lists for `pattern`: those that can be
// classes, sorted as platform::listMatching sorts them.
QStringList classFiles(const QString& folder, const QString& pattern);

// What a picked file sets: gCodeCategorie, its name less the last four
// characters (the dot and extension), and gDossierCategorie, its folder
// (of this system) followed by "/". Nothing when the name is four
// characters or shorter (no file is selected).
struct PickedClass {
    QString codeCategorie;
    QString dossierCategorie;
};
bool pickClass(const QString& folder, const QString& fileName, PickedClass& picked);

}  // namespace tableau
