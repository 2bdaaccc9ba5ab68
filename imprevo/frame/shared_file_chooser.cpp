#include "imprevo/frame/shared_file_chooser.h"

#include <QFileInfo>

namespace imprevo {

SharedFileChooser::SharedFileChooser(WorkingFolder& folder) : folder_(folder)
{
}

std::optional<QString> SharedFileChooser::chooseFile(const FileFilter& filter)
{
    std::optional<QString> chosen = ask(filter, folder_.path(), fileName_);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QFileInfo file(*chosen);
    fileName_ = file.absoluteFilePath();
    folder_.moveTo(file.absolutePath());
    return fileName_;
}

QString SharedFileChooser::fileTitle() const
{
    return QFileInfo(fileName_).fileName();
}

}  // namespace imprevo
