/*
 * Holds one absolute, cleaned folder path and resolves plain file names inside it through
 * platform::pathInFolder, refusing any name that contains either slash. The second file() overload
 * uses entries read beforehand only when they belong to this same folder; otherwise it falls back
 * to the first.
 */
#include "imprevo/frame/working_folder.h"

#include "imprevo/frame/imprevo_messages.h"
#include "platform/folder_lookup.h"

#include <QDir>
#include <QFileInfo>

namespace imprevo {

WorkingFolder::WorkingFolder(QString folder)
{
    moveTo(folder);
}

void WorkingFolder::moveTo(const QString& folder)
{
    // A relative folder is resolved against the process's current folder; cleanPath then removes
    // "." and ".." parts and any final separator.
    path_ = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

namespace {

platform::Status plainName(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kNotWorkingFolderName).arg(name));
    return {};
}

}  // namespace

platform::Result<QString> WorkingFolder::file(const QString& name) const
{
    if (platform::Status plain = plainName(name); !plain)
        return plain.error();
    return platform::pathInFolder(path_, name);
}

platform::Result<QString> WorkingFolder::file(const QString& name, const platform::FolderEntries& entries) const
{
    if (entries.folder() != path_)
        return file(name);
    if (platform::Status plain = plainName(name); !plain)
        return plain.error();
    return platform::pathInFolder(entries, name);
}

}  // namespace imprevo
