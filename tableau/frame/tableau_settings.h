#pragma once
// Reading Tableau.ini into the module state (Charge_Parametres) and the
// reading rules of its values. Section PARAM is written back by the
// parameters window (ParametersModel::close); section FICHIER is never
// written.
//
// Reading cannot fail: a missing file, section or key gives the key's
// default, and a value that does not fit its rule falls to the rule's other
// side. Each call opens and closes the file. One UI thread.

#include "tableau/frame/tableau_state.h"

#include <QString>

#include <optional>

namespace tableau {

// The reading rules, on the value as read (they trim it themselves).
namespace regle {
// True when the value is "1" exactly.
bool un(const QString& value);
// False when the value is "0" exactly, otherwise true.
bool pasZero(const QString& value);
// False when the value starts with a capital "N", otherwise true ("non" is true).
bool pasN(const QString& value);
// 255 (red) when the value is "ROUGE" exactly, otherwise 16776960 (blue).
unsigned couleur(const QString& value);
// True when the value is "7" exactly.
bool sept(const QString& value);
}  // namespace regle

// The language position that a stored Langue text names among `count`
// languages: its number (rounded) when it is one of them, else 0 (French).
int clampLanguage(const QString& stored, int count);

// Reads every key of section PARAM and FICHIER that the program keeps into
// state.settings, from state.location.iniPath, with
// state.location.defaultSystemFolder for a missing System key; then clears
// gRafraichirFeuille and gRafraichirRep. The language position is clamped to
// the languages the parameters window lists (LanguageState::gListeLangues,
// or its two design entries while no name is loaded). The menus that follow
// Poule are the window's to set.
void Charge_Parametres(TableauState& state);

// The main window's layout unit in twips: key Ecran of section PARAM, its
// leading number; 450 when the key is missing or holds no positive number,
// or one above ini_format::kUniteEcranMax (an infinite one included).
double uniteEcran(const QString& iniPath);

// Whether the settings file holds a language (key Langue of PARAM): without
// one, the program is at its first start and asks for it.
bool languageStored(const QString& iniPath);

// The Langue value the settings file holds when it names none of the
// `count` languages (a number from 0 to count - 1): the program then runs in
// French, and says so naming that value. Nothing when the value is one of
// them or the key is missing.
std::optional<QString> languageNotAccepted(const QString& iniPath, int count);

}  // namespace tableau
