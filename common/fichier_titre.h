#pragma once
// The title file of a category file: the same name with ".par", exactly two
// lines ended by CR LF in Windows-1252, the competition title and the date and
// place printed at the head of every sheet. Each line is one free text read
// whole: commas, quotes and leading blanks belong to it.
//
// The functions open, read or write, and close within the call; a whole file
// is written to a temporary and renamed, so a reader never sees half a title.
// One UI thread.

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace common {

struct Fichier_Titre {
    QString titre;     // line 1: the competition title
    QString dateLieu;  // line 2: date and place

    bool operator==(const Fichier_Titre&) const = default;
};

namespace titre_format {
inline constexpr char kExtension[] = ".par";
inline constexpr char kFinDeLigne[] = "\r\n";
inline constexpr int kNombreLignes = 2;
}  // namespace titre_format

// The title file of table `nomTable` in `dossier`: the existing file in any
// letter case, else the name as spelled, `nomTable` + ".par".
QString cheminFichierTitre(const QString& dossier, const QString& nomTable);

// Reads the first two lines of the title file at `chemin`. A missing file is
// NotFound; a file that ends before its second line is Malformed.
platform::Result<Fichier_Titre> lireFichierTitre(const QString& chemin);

// The lines of the title file at `chemin`, at most its two: a file of one
// line gives one, an empty file none. A missing file is NotFound.
platform::Result<QStringList> lireLignesFichierTitre(const QString& chemin);

// Writes `titre` as the title file of `nomTable` in `dossier` (created or
// replaced). A text holding a line break would split the file into more lines
// than it has and is refused.
platform::Status EnregistreFichierPar(const QString& dossier, const QString& nomTable,
                                      const Fichier_Titre& titre);

// Reads the title file of `nomTable`. When it is missing or ends before its
// second line, the lines it lacks are taken from `affiche` (the titles shown
// so far), the file is written with both lines, and those are returned: a
// file of one line keeps it as the title. An error means neither read nor
// write succeeded.
platform::Result<Fichier_Titre> OuvreFichierPar(const QString& dossier, const QString& nomTable,
                                                const Fichier_Titre& affiche);

}  // namespace common
