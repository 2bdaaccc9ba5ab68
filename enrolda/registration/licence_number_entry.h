#pragma once
// The licence-number box of the main window: on Enter, the competitor whose
// licence number was typed is taken from the licence base into the open
// category file.
//
// The added row carries the identity of the licence row (name, club,
// département, league, inter-region code, birth date, licence number and
// grade, each in the nearest form the category file holds) and the defaults
// every row the entry grid stores gets: present,
// unseeded, placing 3, bonus 50, quota 0, the category's sex and age letter,
// and the weight class selected in the weight list. Without those a row typed
// by licence number would be drawn as absent.
//
// Plain functions: the category file is opened and closed within the call.
// The window lists what became of a number that added nothing, as the
// outcome says. One UI thread.

#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_nearest_form.h"
#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QString>

#include <optional>

namespace enrolda {

// The weight class selected in the weight list (catpoids.dbf PDS and POIDS).
struct SelectedWeight {
    QString pds;
    QString poids;
};

struct LicenceNumberEntry {
    enum class Outcome {
        NotInBase,      // nothing added: the licence base lacks the number
        AlreadyInFile,  // nothing added: "Déja dans le fichier.."
        OtherSex,       // nothing added: the licence is of the other sex
        Added,          // one row appended
    };

    struct Context {
        QString gCheminFichier;  // the open category file
        QString gSexe;           // "M" or "F"
        QString ageLetter;       // first letter of gCodeAge
        std::optional<SelectedWeight> weight;
    };

    // What AlreadyInFile says.
    static inline const QString kDejaDansLeFichier = QStringLiteral("Déja dans le fichier..");

    // Whether a row of the category file `table`, as it stands on disk, other
    // than record `except` (-1: none), holds licence number `number`
    // (LicenceBase::licenceNumberKey form; letter case aside). An empty
    // number is held by nobody. Errors: the file's.
    static platform::Result<bool> inFile(const platform::DbfTable& table, const QString& number, int except = -1);

    // What Enter does with `boxText`. Errors (the base or the category file
    // unreadable) name the file; the category file is then left as it was.
    // When a row is added, `changes` (if given) receives the texts of the
    // licence that took their nearest Windows-1252 form, for the window to
    // say; a licence held whole leaves it empty.
    static platform::Result<Outcome> Text4_Enter(LicenceBase& base, const QString& boxText, const Context& context,
                                                 QList<NearestFormChange>* changes = nullptr);
};

}  // namespace enrolda
