/*
 * Asks the user for one existing file through Qt's own file dialog, shown over the parent given at
 * construction, for the shared file chooser. The filter's pattern is turned into a
 * case-insensitive one before the dialog gets it, and the last file is preselected when it sits in
 * the start folder.
 */
#include "imprevo/windows/frm_doc.h"

#include "platform/ui/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace imprevo {

FrmDOC::FrmDOC(WorkingFolder& folder, QWidget* parent) : SharedFileChooser(folder), parent_(parent)
{
}

QString FrmDOC::nameFilter(const FileFilter& filter)
{
    QString pattern;
    for (const QChar c : filter.pattern) {
        // Each letter that has two cases is bracketed with both, so "*.dbf" becomes
        // "*.[Dd][Bb][Ff]" and matches any case. Other characters pass unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            pattern += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            pattern += c;
    }
    return filter.description + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

std::optional<QString> FrmDOC::ask(const FileFilter& filter, const QString& startFolder, const QString& lastFile)
{
    QFileDialog dialog(parent_, QString(), startFolder);
    dialog.setObjectName(QStringLiteral("FrmDOC"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's own dialog: it shows the description without the spelled-out
    // pattern, and tests drive it like any window.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(nameFilter(filter));
    // Preselects the last file only when its folder is the start folder itself.
    if (!lastFile.isEmpty() && QFileInfo(lastFile).absolutePath() == QFileInfo(startFolder).absoluteFilePath())
        dialog.selectFile(QFileInfo(lastFile).fileName());
    // A cancelled dialog or an empty selection gives nullopt. Otherwise the first selected path is
    // returned.
    if (platform::Dialogs::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

}  // namespace imprevo
