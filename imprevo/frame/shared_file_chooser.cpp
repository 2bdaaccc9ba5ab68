#include "imprevo/frame/shared_file_chooser.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace imprevo {

SharedFileChooser::SharedFileChooser(WorkingFolder& folder) : folder_(folder)
{
}

std::optional<QString> SharedFileChooser::chooseFile(const FileFilter& filter)
{
    const QString kind = filter.pattern.toLower();
    // The file chosen last anywhere is offered when it is of this kind (the
    // category file of the weigh-in list), else the last one of the kind.
    const QString offered = matches(filter, fileName_) ? fileName_ : lastOfKind_.value(kind);
    std::optional<QString> chosen = ask(filter, folder_.path(), offered);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    const QFileInfo file(*chosen);
    fileName_ = file.absoluteFilePath();
    lastOfKind_.insert(kind, fileName_);
    folder_.moveTo(file.absolutePath());
    return fileName_;
}

bool SharedFileChooser::matches(const FileFilter& filter, const QString& path)
{
    if (path.isEmpty())
        return false;
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(filter.pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(QFileInfo(path).fileName()).hasMatch();
}

QString SharedFileChooser::fileTitle() const
{
    return QFileInfo(fileName_).fileName();
}

}  // namespace imprevo
