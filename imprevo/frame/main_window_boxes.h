#pragma once
// What the boxes and options of Imprevo's main window hold when a feature
// starts: the competition layout that the fight orders and the results read
// (and never write). A snapshot taken by the window at that moment.
//
// A plain value; one UI thread.

#include "imprevo/frame/imprevo_settings.h"

#include <QString>

#include <array>

namespace imprevo {

// The phase that a mat dispatch writes, by the index of the option chosen.
enum class Phase {
    Eliminatoires = 0,
    Repechages = 1,
    FinalesTableauxPuisRepechages = 2,
    FinalesRepechagesPuisTableaux = 3,
    Bronze = 4,
    Finales = 5,
    Toutes = 6,
};

struct MainWindowBoxes {
    static constexpr int kTapis = 4;
    static constexpr int kCasesParTapis = ImprevoSettings::kCasesTapis / kTapis;

    // Text6(8k + j): the j-th category of mat k + 1 (a draw code, optionally
    // followed by "A" or "B").
    std::array<QString, ImprevoSettings::kCasesTapis> tapis;
    // Text7(k): the first fight number of mat k + 1.
    std::array<QString, kTapis> premierNumero;
    // Frame2(k)'s caption, which names the mat's fight-order files.
    std::array<QString, kTapis> nomTapis;
    Phase phase = Phase::Eliminatoires;
    // Text1(0..15): the categories of Saturday (0 to 7), then of Sunday.
    std::array<QString, 2 * ImprevoSettings::kCasesJour> jours;
    QString titre;               // Text5(0)
    QString lieu;                // Text5(1)
    QString dateImprimee;        // Textdate
    QString numeroCombatDepart;  // textcbt: first fight number of the final blocks
    QString numeroTapis;         // Text2: "0" for none
    CheckState couleur = CheckState::Unchecked;  // Check1: first fighter in blue
    bool combatSurTableau = false;               // Check2: write fight numbers into the draws
};

}  // namespace imprevo
