#pragma once
// Enrolda's settings: the globals that the registration, the draw, the draw
// sheets and the side tools read, the two readers of Enrolda.ini that fill
// them (ChargeInit and Charge_Parametres), and the writing of the keys that
// the parameters window changes.
//
// The readers read every key they know even when one step fails (the UI-text
// database missing, say), then hand back the first failure so that the window
// can tell the operator; the globals are filled either way. Nothing is cached:
// each call opens and closes the settings file and the text database.
//
// One UI thread.

#include "enrolda/frame/parameter_controls.h"
#include "platform/result.h"
#include "platform/settings_location.h"

#include <QString>

namespace enrolda {

struct EnroldaSettings {
    // Folders as the settings hold them (Windows paths allowed; pass them
    // through platform::fromWindowsPath before use). Base and report are
    // used as prefixes of file names.
    QString gDossierSysteme;
    QString gDossierBase;
    QString gDossierReport;
    QString gNiveau = QStringLiteral("NAT");  // "NAT" or "INT", case as stored
    double gLangue = 0;                       // report captions: 0 French, 10000 English
    QString gNomLangue;                       // "FRA" for the first language, else "GBR"
    int gColLangue = 3;                       // column of the texts in table langue
    bool gMaster = false;
    bool gRepechage = false;
    bool gDoubleRepechage = false;
    int gEqDivision = 0;
    int gEqDivisionF = 0;
    int gMiniCbt = 0;
    bool gInfos = false;
    QString gImage;            // edition, upper-cased: "LZO", "FRANCE", "KAV" or other
    QString gControlePesee;    // "1": weigh-in control mode of the entry grid
    QString gLieuPesee;
    QString gHeureNonOfficielle;
    QString gHeureOfficielle;
    QString gDestinataireMail;  // recipient of the exports' mail; empty: none
    bool gModePoule = false;   // both readers clear it; the draw-mode option sets it
    // Caption of the third age option ([Categorie] Age, "Cadets" by default).
    QString ageCaption = QStringLiteral("Cadets");

    // The system folder as a path of this system, with its final separator.
    QString systemFolderPath() const;
    // The same for `setting`, a value of the system folder's key as typed
    // into the parameters window: the folder the settings will name once
    // the window has saved it.
    static QString systemFolderPathOf(const QString& setting);
};

// Reads the keys of the parameters window and the language list (from
// BASEMUL.mdb in the system folder) into `settings` and `controls`. Appends
// the separator to gDossierSysteme. A language position the list lacks
// selects the first language. Error: the text database could not be read
// (the list then keeps its entries, gColLangue its value; with no entries the
// stored language position stays in the controls, so a save keeps it).
platform::Status Charge_Parametres(const platform::SettingsLocation& location, EnroldaSettings& settings,
                                   ParameterControls& controls);

// Reads every key: runs Charge_Parametres, then the remaining keys, which
// take precedence where both read one. Error: Charge_Parametres's.
platform::Status ChargeInit(const platform::SettingsLocation& location, EnroldaSettings& settings,
                            ParameterControls& controls);

// The rule of the "Master" box: ticked, no repechage; unticked, REPECHAGE of
// the settings file. Sets gMaster and gRepechage; the repechage box shows
// REPECHAGE as stored either way, so that a save writes back what was read.
void appliqueMaster(const platform::SettingsLocation& location, bool masterTicked, EnroldaSettings& settings,
                    ParameterControls& controls);

// Whether the settings file holds a language (key Langue of [PARAM]): without
// one, the program is at its first start and asks for it.
bool languageStored(const platform::SettingsLocation& location);

// Writes the keys that the parameters window shows, in the window's order and
// spelling. Stops at the first write that fails and returns it (the message
// names the file and the key); the keys written before stay written.
platform::Status EnregistreParametres(const QString& iniPath, const ParameterControls& controls);

}  // namespace enrolda
