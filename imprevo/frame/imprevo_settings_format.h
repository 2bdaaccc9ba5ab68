#pragma once
// Imprevo's stored settings: application name, sections and keys as the save
// writes them. The store finds them in any case, so reads use the same names.

namespace imprevo::settings_format {

inline constexpr char kApplication[] = "sort_kav";

inline constexpr char kSamedi[] = "samedi";
inline constexpr char kDimanche[] = "Dimanche";
// Day keys: "c" followed by the digit 1 to 8.
inline constexpr char kPrefixeJour[] = "c";

inline constexpr char kFichier[] = "FICHIER";
inline constexpr char kLangue[] = "Langue";
inline constexpr char kSystem[] = "System";

inline constexpr char kJudogi[] = "Judogi";
inline constexpr char kCouleur[] = "Couleur";

// Written at every save for the database driver the program once loaded;
// nothing reads them.
inline constexpr char kSectionIsam[] = "Installable ISAMs";
inline constexpr char kCleIsam[] = "dBASE III";
inline constexpr char kValeurIsam[] = "C:\\WINDOWS\\SYSTEM\\xbs110.dll";
inline constexpr char kSectionDbase[] = "dBase ISAM";
inline constexpr char kCleDeleted[] = "Deleted";
inline constexpr char kValeurDeleted[] = "On";

inline constexpr char kPesee[] = "Pesee";
inline constexpr char kOfficieuse[] = "officieuse";
inline constexpr char kOfficielle[] = "officielle";

inline constexpr char kTitre[] = "Titre";
inline constexpr char kNom[] = "Nom";
inline constexpr char kLieu[] = "Lieu";

inline constexpr char kResultats[] = "Resultats";
inline constexpr char kMasters[] = "Masters";  // "1": the play-off system

inline constexpr char kTapis[] = "Tapis";
// Mat keys: "T" followed by the box index 0 to 31 in decimal.
inline constexpr char kPrefixeTapis[] = "T";

}  // namespace imprevo::settings_format
