#pragma once
// The folder in which Imprevo finds and writes every file it names without a
// folder: the draw files of the mat and day boxes, the fight-order and
// final-block files, resultat.mdb and the result text files, the PDF files of
// lists printed without a printer.
//
// It starts as the folder the program was started in and becomes the folder
// of each file chosen in the shared file chooser. The program never changes
// the process's current folder: everything goes through this object.
//
// A plain value shared by reference; one UI thread.

#include "platform/folder_lookup.h"
#include "platform/result.h"

#include <QString>

namespace imprevo {

class WorkingFolder {
public:
    explicit WorkingFolder(QString folder);

    // The folder, absolute, without a final separator.
    const QString& path() const { return path_; }
    void moveTo(const QString& folder);

    // The file `name` in this folder: its existing name in any letter case,
    // else the name as spelled (for a new file). Refused (Invalid) when the
    // name would lead out of the folder (a separator, "..", a drive letter).
    platform::Result<QString> file(const QString& name) const;
    // The same, with this folder's entries read once for a whole run.
    platform::Result<QString> file(const QString& name, const platform::FolderEntries& entries) const;

private:
    QString path_;
};

}  // namespace imprevo
