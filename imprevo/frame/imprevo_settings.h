#pragma once
// The values of Imprevo's main window that persist between runs, and the two
// procedures that read and write them in the per-user store "sort_kav".
//
// Every value is the text of its box as typed; only the language index and
// the colour box are numbers. A missing value reads as an empty text (0 for
// the numbers). Plain values and functions; one UI thread.

#include "platform/profile_file.h"
#include "platform/registry_settings.h"
#include "platform/result.h"

#include <QString>

#include <array>
#include <optional>

namespace imprevo {

// The three states of a check box, as the store numbers them.
enum class CheckState { Unchecked = 0, Checked = 1, Greyed = 2 };

struct ImprevoSettings {
    static constexpr int kCasesJour = 8;
    static constexpr int kCasesTapis = 32;

    // Text1(0..15): the categories of Saturday (0 to 7), then of Sunday (8 to 15).
    std::array<QString, 2 * kCasesJour> jours;
    // gLangue: the language column, 3 for French; 2 when the panel was closed
    // with no language selected, 0 when none was ever stored.
    int langue = 0;
    // Text8, gDossierSysteme: the system folder as typed (a Windows path).
    QString systeme;
    // Check1: the first fighter's colour.
    CheckState couleur = CheckState::Unchecked;
    QString officieuse;  // Text4, the unofficial weigh-in time
    QString officielle;  // Text3, the official weigh-in time
    QString titre;       // Text5(0), the competition title
    QString lieu;        // Text5(1), place and date
    // Text6(0..31): the categories placed on the mats, 8 a mat.
    std::array<QString, kCasesTapis> tapis;
    // Check3, gMasters: the competition runs the play-off system.
    bool masters = false;

    bool operator==(const ImprevoSettings&) const = default;
};

// Reads every setting. Never fails: what is missing reads empty.
ImprevoSettings Charge_Parametres(const platform::SettingsStore& store);

// Writes every setting, empty boxes as empty texts, in the order the program
// always wrote them, then makes them permanent. Error: the store cannot be
// written.
platform::Status Sauve_Parametres(platform::SettingsStore& store, const ImprevoSettings& settings);

// The per-user store's file as the program's start finds it, before anything
// reads it.
struct SettingsFileAtStart {
    QString path;
    // What was done with a file too large to be settings, for the main
    // window to tell; nothing when there was nothing to do.
    std::optional<platform::ProfileFile::SetAside> aside;
};

// Locates the per-user store's file, without reading it, and sets it aside
// when it is too large to read (platform::ProfileFile::setAsideIfTooLarge).
SettingsFileAtStart settingsFileAtStart();

}  // namespace imprevo
