#pragma once
// Enrolda's module state: the settings, what the parameters window shows, the
// open category and the flags that the main window sets for the rest of the
// program. One instance lives for the whole run (main.cpp); the windows hold
// it by reference. One UI thread.

#include "enrolda/frame/category_session.h"
#include "enrolda/frame/enrolda_settings.h"
#include "enrolda/frame/parameter_controls.h"
#include "platform/settings_location.h"

namespace enrolda {

struct EnroldaState {
    platform::SettingsLocation location;
    EnroldaSettings settings;
    ParameterControls parametres;
    CategorySession category;

    bool gPremierAffichage = false;   // the main window has been shown once
    bool gAnimationTableau2 = false;  // the second bracket screen may animate
    bool gSaisieChargee = false;      // the main window has loaded
    bool gModeTableauFinal = false;   // small weight classes are not cut into pools
};

}  // namespace enrolda
