#pragma once
// File names the Windows way on a file system that tells case apart.
//
// Windows ignored case: "MSEN.par" and "MSen.par", ".TIV" and ".tiv" named
// one file, and the programs spell the same file differently from one place
// to the next. Every lookup of an existing file therefore goes through
// findInFolder() or pathInFolder(); a new file is created with the name as
// the caller spells it. Settings hold Windows paths ("D:\JUDO\", with a "\"
// appended when not empty); fromWindowsPath() turns them into paths of this
// system. File lists take the Windows wildcards "?" and "*".
//
// Plain functions that only read folders: they keep no state. A folder that
// another program changes between two calls is simply read again. Only
// FolderEntries keeps what it read, for as long as its caller keeps it.

#include "platform/result.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The real name of the entry (file or folder) called `name` in `folder`,
// compared without regard to case; an entry spelled exactly as asked is
// preferred. When several entries differ only by case and none is spelled as
// asked, the first in code-point order is taken. Nothing when there is no
// such entry, when the folder cannot be read, or when name holds a separator.
std::optional<QString> findInFolder(const QString& folder, const QString& name);

// The entries of one folder as read once, for a run that looks up many names
// in it (a list of draw files) without reading the folder for each. find()
// answers as findInFolder() answered when the folder was read; a name it does
// not know may have been created since: ask findInFolder() then.
class FolderEntries {
public:
    explicit FolderEntries(const QString& folder);
    const QString& folder() const { return folder_; }
    std::optional<QString> find(const QString& name) const;

private:
    QString folder_;
    QSet<QString> names_;
    // By case-folded name: the first entry in code-point order.
    QHash<QString, QString> folded_;
};

// The path to use for `name` inside `folder`: each of its components
// ("FLAGS\FRA.gif" has two; "\" and "/" both separate) is replaced by the
// real name of an existing entry when there is one, and kept as spelled from
// the first that does not exist, so that a new file gets the name as spelled.
// The result uses "/" separators. Refused (Invalid) when name is empty,
// absolute, starts with a drive letter, or holds an empty, "." or ".."
// component: a name taken from data must not lead outside the folder.
Result<QString> pathInFolder(const QString& folder, const QString& name);
// The same, with the entries of `entries.folder()` already read: a first
// component they know needs no new reading of the folder.
Result<QString> pathInFolder(const FolderEntries& entries, const QString& name);

// A path written the Windows way, as settings hold it, made usable here: "\"
// separators become "/", repeated separators collapse (a leading "\\" of a
// network name stays double). A drive letter has no meaning on this system:
// "D:\JUDO\" names "/JUDO/", from the root of the file system. On Windows the
// drive letter stays. An empty path stays empty.
QString fromWindowsPath(const QString& path);

// The rule the programs apply to a folder setting before appending a file
// name: a non-empty path that does not end with a separator gets a "\". A
// path ending in "/" counts as ending with a separator. The result is still a
// Windows path: pass it, with the file name appended, through
// fromWindowsPath().
QString withTrailingSeparator(const QString& path);

// Whether `name` matches the Windows file-list pattern, without regard to
// case: "*" stands for any characters, "?" for one character, or for none
// where the name's extension or end comes ("????.dbf" lists "MSEN.DBF" and
// "AB.dbf" but not "JUNIOR.dbf"); "*." lists the names without extension and
// "*.*" every name.
bool matchesPattern(const QString& name, const QString& pattern);

// The names of the files (not folders, not hidden files) in `folder` that
// match `pattern`, sorted without regard to case. Empty when the folder cannot be read.
QStringList listMatching(const QString& folder, const QString& pattern);

}  // namespace platform
