#pragma once
// The system folder (BASEMUL.mdb, catpoids.dbf, club.dbf) a program uses when
// its settings name none. On Windows the settings always named one; here the
// environment variable JUDO_SYSTEM_DIR names it when set, else the shipped
// folder that the build puts at <build>/data/system, that is ../data/system
// from the program's folder. Never the current folder: that one is the
// competition folder, and it moves.
//
// Plain function; QCoreApplication must exist for the program's folder.

#include <QString>

namespace platform {

inline constexpr char kSystemFolderVariable[] = "JUDO_SYSTEM_DIR";

// The default system folder, ending with "/".
QString defaultSystemFolder();

// The system folder the build ships beside the programs, whatever
// JUDO_SYSTEM_DIR says, ending with "/".
QString shippedSystemFolder();

}  // namespace platform
