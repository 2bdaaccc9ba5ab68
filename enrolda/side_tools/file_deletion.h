#pragma once
// The deletion of a file of the competition folders (a category file, an
// export), once the operator has said yes.
//
// The open category file is refused: the main window is working on it. A
// file another program holds open is refused as "file in use" and keeps its
// bytes (platform::removeFile).
//
// Plain functions; one UI thread.

#include "platform/result.h"

#include <QString>

namespace enrolda {

class FileDeletion {
public:
    // The files offered: dBASE files of up to eight characters, so category
    // files (MSEN.DBF) and the exports of the selected competitors
    // (MS0175A0.DBF) alike; each "?" stands for one character or none.
    static constexpr char kMotif[] = "????????.DBF";

    // The path of the file `name` of `folder`.
    static QString chemin(const QString& folder, const QString& name);

    // Deletes the file `name` of `folder`. Invalid when it is the file at
    // `openCategoryPath` (compared as canonical paths, so another spelling
    // of the same folder is caught; empty when no category is open);
    // NotFound when it is missing; InUse when another program holds it.
    static platform::Status efface(const QString& folder, const QString& name, const QString& openCategoryPath);
};

}  // namespace enrolda
