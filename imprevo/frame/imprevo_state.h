#pragma once
// The state that Imprevo's windows and printed pages share between events:
// the keys of its texts, the language, the system folder, the category and
// weight chosen, and the switches that hidden menus set.
//
// A plain value owned by the main window; the features that hang on the
// window read it through the window. One UI thread.

#include "platform/folder_lookup.h"

#include <QString>

namespace imprevo {

struct ImprevoState {
    // Keys of every text lookup: set at every start-up of the main window;
    // the fight-order sheet moves gForme to its own form.
    QString gProgramme;
    QString gForme;

    // gLangue: the stored language column; gColLangue: the column the texts
    // read, set by a successful language load (0 before: French).
    int gLangue = 0;
    int gColLangue = 0;

    // gDossierSysteme: the system folder as stored (a Windows path, possibly
    // empty); defaultSystemFolder: the folder used when it is empty.
    QString gDossierSysteme;
    QString defaultSystemFolder;

    // The text the weight menu was last loaded from (a category file's path)
    // and the label it left.
    QString gFichierCategorie;
    QString gCategorie;
    // The weight class chosen in the weight menu, "1" to "10"; empty before.
    QString NumPoids;

    // Set by hidden entries of the main window.
    bool gMasters = false;
    int gPhase = 0;
    QString gJour;

    // The system folder as a path of this system, ending with "/".
    QString systemFolderPath() const
    {
        if (gDossierSysteme.trimmed().isEmpty())
            return defaultSystemFolder;
        return platform::fromWindowsPath(platform::withTrailingSeparator(gDossierSysteme));
    }
};

}  // namespace imprevo
