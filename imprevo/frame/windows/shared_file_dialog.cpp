#include "imprevo/frame/windows/shared_file_dialog.h"

#include "platform/ui/dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace imprevo {

SharedFileDialog::SharedFileDialog(WorkingFolder& folder, QWidget* parent) : SharedFileChooser(folder), parent_(parent)
{
}

QString SharedFileDialog::nameFilter(const FileFilter& filter)
{
    QString pattern;
    for (const QChar c : filter.pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            pattern += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            pattern += c;
    }
    return filter.description + QStringLiteral(" (") + pattern + QLatin1Char(')');
}

void SharedFileDialog::showColumnsWhole(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    // Each column as wide as its heading or its widest entry, in whatever
    // language Qt's headings are; the dialog wide enough for all of them
    // beside its list of places.
    QHeaderView* header = view->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    int columns = 0;
    for (int i = 0; i < header->count(); ++i)
        columns += header->isSectionHidden(i) ? 0 : header->sectionSizeHint(i);
    // The list of places as wide as its names ("Ordinateur", the user's folder).
    int places = 0;
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (sidebar && sidebar->model()) {
        for (int row = 0; row < sidebar->model()->rowCount(); ++row)
            places = std::max(places, sidebar->sizeHintForIndex(sidebar->model()->index(row, 0)).width());
        places += 2 * sidebar->frameWidth() + sidebar->verticalScrollBar()->sizeHint().width();
        if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
            splitter->setSizes({places, columns});
    }
    constexpr int kMargins = 60;
    dialog.resize(std::max(dialog.sizeHint().width(), places + columns + kMargins), dialog.sizeHint().height());
}

std::optional<QString> SharedFileDialog::ask(const FileFilter& filter, const QString& startFolder, const QString& lastFile)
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
    // Files the pattern does not take are left out, not listed greyed: the
    // operator sees only what the choice accepts.
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        model->setNameFilterDisables(false);
    const QFileInfo last(lastFile);
    if (!lastFile.isEmpty() && last.exists() && last.absolutePath() == QFileInfo(startFolder).absoluteFilePath())
        dialog.selectFile(last.fileName());
    showColumnsWhole(dialog);
    if (platform::Dialogs::exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.first();
}

}  // namespace imprevo
