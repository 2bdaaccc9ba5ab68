#pragma once
// The name shared by the draw file and the pool database of one weight class:
// the sex letter, the AGE letter of the class's competitors and the weight
// code without its surrounding blanks (MS3), then the extension (".TIV" or
// ".mdb"). Tableau's menus and Imprevo's fight orders look the files up by
// this stem.
//
// Plain functions; they only read the folder.

#include "platform/result.h"

#include <QString>

namespace common {

// "MS3.TIV" for ("M", "S", " 3", ".TIV").
QString weightClassFileName(const QString& sex, const QString& ageLetter, const QString& weightCode,
                            const QString& extension);

// That file in folder: the existing file whatever the case of its name, else
// the name as spelled. An empty folder gives the bare name (the current
// folder). Invalid when the name is empty or a part holds a path separator,
// so that no value read from a file can lead elsewhere.
platform::Result<QString> weightClassFilePath(const QString& folder, const QString& sex,
                                              const QString& ageLetter, const QString& weightCode,
                                              const QString& extension);

}  // namespace common
