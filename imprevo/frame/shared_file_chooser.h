#pragma once
// The one file chooser that every file choice of Imprevo goes through
// (category file, draw file, fight-order file). It keeps the last file chosen
// in any of them: the weigh-in lists print from that file, whichever chooser
// picked it. A chosen file's folder becomes the working folder. A cancelled
// choice changes nothing and gives nothing back.
//
// Each choice offers only files of its own kind: the files its pattern
// matches (in any letter case), with the last file of that kind chosen, or
// none, ready to be taken; never another chooser's file.
//
// The bookkeeping lives here; what the operator sees is a subclass's ask():
// the program's window SharedFileDialog shows a file dialog, tests answer from a script.
// Holds a reference to the working folder, which must outlive it. One UI thread.

#include "imprevo/frame/working_folder.h"

#include <QHash>
#include <QString>

#include <optional>

namespace imprevo {

struct FileFilter {
    QString description;  // as "Fichier (M*.dbf)"
    QString pattern;      // as "M*.dbf"

    bool operator==(const FileFilter&) const = default;
};

class SharedFileChooser {
public:
    explicit SharedFileChooser(WorkingFolder& folder);
    virtual ~SharedFileChooser() = default;
    SharedFileChooser(const SharedFileChooser&) = delete;
    SharedFileChooser& operator=(const SharedFileChooser&) = delete;

    // Asks for an existing file matching `filter`, starting in the working
    // folder. The full path of the file chosen, or nothing when cancelled.
    std::optional<QString> chooseFile(const FileFilter& filter);

    // The full path of the last file chosen; empty before the first choice.
    const QString& fileName() const { return fileName_; }
    // Its name without the folder.
    QString fileTitle() const;

    // Whether the name of `path` matches the filter's pattern, in any letter
    // case ("M*.dbf" takes MSEN.DBF and msen.dbf, not FSEN.DBF).
    static bool matches(const FileFilter& filter, const QString& path);

    WorkingFolder& workingFolder() { return folder_; }

protected:
    // Shows the choice to the operator: the full path of an existing file, or
    // nothing. `startFolder` is the working folder; `lastFile` the last file
    // of this filter's kind chosen (empty when none was), to be offered.
    virtual std::optional<QString> ask(const FileFilter& filter, const QString& startFolder,
                                       const QString& lastFile) = 0;

private:
    WorkingFolder& folder_;
    QString fileName_;
    // The last file chosen of each kind, by pattern in lower case.
    QHash<QString, QString> lastOfKind_;
};

}  // namespace imprevo
