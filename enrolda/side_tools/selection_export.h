#pragma once
// The export of the selected competitors of the open category: the rows
// whose selection mark GROUPE is "S" (any case) are copied into a new dBASE
// file named after a code the operator types, with their seed cleared (PN
// "0") and their mark cleared (GROUPE blank), ready to be mailed and merged
// into another competition's category file.
//
// The export file has the first twenty fields of the category file, the
// twentieth spelled Controle; it is written aside and put in place whole, so
// an earlier export of the same name is replaced (never appended to), and
// never while another program holds it ("file in use"). Asking the operator
// before replacing is the window's part.
//
// The code becomes part of a file name: blanks around it are dropped and its
// first six characters, letters and digits, name the file, so that the name
// stays within the eight characters the file lists of the import and the
// deletion show (motifFichiers). A code "structure + month + year" of seven
// characters such as "0175A03" thus gives "0175A0"; the window says so.
//
// Plain functions; no file stays open after a call. One UI thread.

#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QString>

namespace enrolda {

class SelectionExport {
public:
    // Characters of the code that reach the name.
    static constexpr int kLongueurCode = 6;
    static constexpr int kNombreChamps = 20;

    // The export name: the sex letter, the first letter of the age code and
    // the first six characters of the code, blanks around it dropped (women
    // juniors, "0175A03": "FJ0175A0"). Invalid when the code is empty, when
    // those six characters hold anything but ASCII letters and digits, or
    // when the name is that of the open category `nomCategorie` (code "EN"
    // for men seniors), in any case.
    static platform::Result<QString> nomExport(const QString& sexe, const QString& codeAge, const QString& code,
                                               const QString& nomCategorie);

    // The file-list pattern of a group's category file and of every export
    // of that group: sex letter, age letter and six "?", each standing for
    // one character or none (men seniors: "MS??????.DBF").
    static QString motifFichiers(const QString& sexe, const QString& codeAge);

    // The export file of `nom` in `dossier`: an existing file of that name
    // with extension .DBF in any letter case, else nom + ".DBF".
    static QString cheminExport(const QString& dossier, const QString& nom);

    // The export file's fields, in order.
    static QList<platform::DbfField> champs();

    // Creates the empty export file at `path`, dated `today`. Never replaces
    // a file (an error).
    static platform::Status Creer_fichier_DBF(const QString& path, QDate today);

    // Writes the export file at `exportPath` anew from the selected rows of
    // the category file at `categoryPath`, in file order, dated `today`.
    // Returns the number of rows exported. InUse when another program holds
    // the export file; on any error an existing export file is left as it was.
    static platform::Result<int> exporte(const QString& categoryPath, const QString& exportPath, QDate today);

    // How many competitors of the category file at `categoryPath` are
    // selected ("S" in GROUPE), as the export counts them.
    static platform::Result<int> nombreSelectionnes(const QString& categoryPath);

private:
    // The selected rows as the export writes them.
    static platform::Result<QList<QStringList>> selectionnes(const QString& categoryPath);
};

}  // namespace enrolda
