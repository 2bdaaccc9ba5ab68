#pragma once
// Sections, keys and defaults of Tableau.ini, shared by the settings reader
// and the parameters window that writes section PARAM back. Keys are matched
// without regard to case.

namespace tableau::ini_format {

inline constexpr char kFileName[] = "Tableau.ini";

inline constexpr char kParam[] = "PARAM";
inline constexpr char kFichier[] = "FICHIER";

// [PARAM], in the order the reader takes them.
inline constexpr char kDoubleRep[] = "DOUBLE_REP";
inline constexpr char kSimpleRep[] = "SIMPLE_REP";
inline constexpr char kMaster[] = "MASTER";
inline constexpr char kGrandPrix[] = "GRAND_PRIX";
inline constexpr char kSystematique[] = "systematique";
inline constexpr char kPenalite[] = "penalite";
inline constexpr char kRepechage[] = "Repechage";
inline constexpr char kRChrono[] = "RChrono";
inline constexpr char kRCombat[] = "RCombat";
inline constexpr char kRaffiche[] = "Raffiche";
inline constexpr char kPoule[] = "Poule";
inline constexpr char kTapis[] = "Tapis";
inline constexpr char kLangue[] = "Langue";
inline constexpr char kPassword[] = "Password";
inline constexpr char kCouleurFond[] = "CouleurFond";
inline constexpr char kCouleurFond1[] = "CouleurFond1";
inline constexpr char kStatistique[] = "Statistique";
inline constexpr char kStatTechnique[] = "StatTechnique";
inline constexpr char kRafraichir[] = "Rafraichir";
inline constexpr char kEquipe[] = "Equipe";
inline constexpr char kChrono[] = "Chrono";
inline constexpr char kEqDivision[] = "EqDivision";
inline constexpr char kEqDivisionF[] = "EqDivisionF";
// Read at start for the main window's layout unit; never written.
inline constexpr char kEcran[] = "Ecran";

// [FICHIER]: set when the program is installed or by hand; never written.
inline constexpr char kSystem[] = "System";
inline constexpr char kFichierStat[] = "FICHIERSTAT";
inline constexpr char kFichierEquipe[] = "FichierEquipe";
inline constexpr char kFichierReport[] = "FICHIERreport";
inline constexpr char kFichierFlags[] = "FICHIERFLAGS";
// The salted hash of the access code (AccessCode); the code itself is never
// stored.
inline constexpr char kCodeAcces[] = "CodeAcces";

// Defaults (the system folder's is the machine's: platform::SettingsLocation).
inline constexpr char kUn[] = "1";
inline constexpr char kZero[] = "0";
inline constexpr char kPosteDefaut[] = "Admin";
inline constexpr char kTapisDefaut[] = "1";
inline constexpr char kLangueDefaut[] = "FR";
inline constexpr char kNon[] = "NON";
inline constexpr char kRouge[] = "ROUGE";
inline constexpr char kEqDivisionFDefaut[] = "7";
inline constexpr char kEcranDefaut[] = "450";

// Values the parameters window writes.
inline constexpr char kEcritOui[] = "Yes";
inline constexpr char kEcritNon[] = "Non";
inline constexpr char kEcritBleu[] = "BLEU";
inline constexpr char kEcritRouge[] = "ROUGE";
inline constexpr char kEcritDivision7[] = "1";
inline constexpr char kEcritDivision5[] = "2";
inline constexpr char kEcritDivisionF7[] = "7";
inline constexpr char kEcritDivisionF5[] = "5";

// Colours as the settings give them (Windows BGR values).
inline constexpr unsigned kCouleurRouge = 255;         // red
inline constexpr unsigned kCouleurBleue = 16776960;   // FFFF00: blue green, shown as blue

// The main window's layout unit in twips when Ecran is missing or no
// positive number.
inline constexpr double kUniteEcranDefaut = 450;
// The largest unit taken: a hundred times the default already makes a window
// wider than any screen, and beyond some millions the window's sizes in
// pixels no longer fit the coordinates they are given as.
inline constexpr double kUniteEcranMax = 100 * kUniteEcranDefaut;

}  // namespace tableau::ini_format
