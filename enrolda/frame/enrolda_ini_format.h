#pragma once
// Sections, keys and defaults of Enrolda.ini, shared by the settings readers
// and the parameters window that writes them back. Keys are matched without
// regard to case; the parameters window writes some of them in another
// spelling (POULE, MiniCBT, SYSTEM, REPORT, BASE), which is the same key.

#include "common/age_groups.h"

namespace enrolda::ini_format {

inline constexpr char kFileName[] = "Enrolda.ini";

inline constexpr char kFichier[] = "FICHIER";
inline constexpr char kParam[] = "PARAM";
inline constexpr char kControle[] = "CONTROLE";
inline constexpr char kIPesee[] = "IPESEE";
inline constexpr char kCategorie[] = "Categorie";
inline constexpr char kMail[] = "MAIL";

// [FICHIER]
inline constexpr char kSystem[] = "system";
inline constexpr char kBase[] = "base";
inline constexpr char kReport[] = "report";
inline constexpr char kImage[] = "Image";
inline constexpr char kEqDivision[] = "EqDivision";
inline constexpr char kEqDivisionF[] = "EqDivisionF";
// The spellings the parameters window writes.
inline constexpr char kSystemEcrit[] = "SYSTEM";
inline constexpr char kBaseEcrit[] = "BASE";
inline constexpr char kReportEcrit[] = "REPORT";

// [PARAM]
inline constexpr char kLangue[] = "Langue";
inline constexpr char kNiveau[] = "Niveau";
inline constexpr char kPoule[] = "Poule";
inline constexpr char kRepechage[] = "REPECHAGE";
inline constexpr char kDouble[] = "DOUBLE";
inline constexpr char kMaster[] = "MASTER";
inline constexpr char kMiniCbt[] = "MiniCbt";
inline constexpr char kInfos[] = "INFOS";
inline constexpr char kPouleEcrit[] = "POULE";
inline constexpr char kMiniCbtEcrit[] = "MiniCBT";

// [CONTROLE], [IPESEE], [Categorie]
inline constexpr char kPesee[] = "pesee";
inline constexpr char kLieu[] = "lieu";
inline constexpr char kHeureNonOfficielle[] = "UNOFHEURE";
inline constexpr char kHeureOfficielle[] = "OFHEURE";
inline constexpr char kAge[] = "Age";

// [MAIL]: the recipient of the exports, none by default (the operator
// fills it in the mail client).
inline constexpr char kDestinataire[] = "Destinataire";

// Defaults that are not folders (the folder defaults depend on the machine:
// platform::SettingsLocation).
inline constexpr char kImageDefaut[] = "FRANCE";
inline constexpr char kEqDivisionDefaut[] = "1";
inline constexpr char kEqDivisionFDefaut[] = "5";
// Both readers take French when the key is missing, as Tableau and Imprevo
// do: the first start then asks for the language in French in all three.
inline constexpr char kLangueDefautParametres[] = "0";
inline constexpr char kLangueDefautRapports[] = "FR";
inline constexpr char kNiveauDefaut[] = "NAT";
inline constexpr char kPouleDefaut[] = "NON";
inline constexpr char kRepechageDefaut[] = "OUI";
inline constexpr char kDoubleDefaut[] = "OUI";
// A file without the key runs the Master system (no repechage, one third
// place); the Enrolda.ini shipped beside the program says NON, as Tableau's
// and Imprevo's shipped settings do, and a program that finds no settings
// file writes that one (SettingsLocation::forProgram).
inline constexpr char kMasterDefaut[] = "OUI";
inline constexpr char kMiniCbtDefaut[] = "5";
inline constexpr char kInfosDefaut[] = "NON";
inline constexpr char kPeseeDefaut[] = "0";
// The third age option is the suite's third age group unless the settings
// name another (common/age_groups.h), so that Tableau's menus open what
// Enrolda registers.
inline constexpr const char* kAgeDefaut = common::kAgeGroups[common::kCadets].men;

inline constexpr char kOui[] = "OUI";
inline constexpr char kNon[] = "NON";
inline constexpr char kNational[] = "NAT";
inline constexpr char kInternational[] = "INT";
// The report-language flag: French captions of the report files, or English.
inline constexpr int kRapportsFrancais = 0;
inline constexpr int kRapportsAnglais = 10000;
// gColLangue = position in the language list + this.
inline constexpr int kPremiereColonneTexte = 3;

}  // namespace enrolda::ini_format
