/*
 * Builds a drive combo, a path label and a subfolder list, and keeps all three in step with the
 * one folder shown. Every change of folder goes through setFolder, which checks the folder,
 * refills the list, reselects the matching drive and emits folderChanged. Activating a list item
 * or a drive leads into setFolder, and the constructor ends by showing the process's current
 * folder.
 */
#include "enrolda/side_tools/windows/folder_list.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// The list's up-one-level entry; entryList is asked to leave out "." and "..", so no real
// subfolder can carry this text.
const QString kParent = QStringLiteral("..");

}  // namespace

FolderList::FolderList(QWidget* parent, DriveList drives) : QWidget(parent)
{
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("DRIVE1"));
    for (const QFileInfo& drive : QDir::drives())
        drives_->addItem(drive.absoluteFilePath());
    path_ = new QLabel(this);
    path_->setWordWrap(true);
    path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Dir1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (drives == DriveList::Above)
        layout->addWidget(drives_);
    layout->addWidget(path_);
    layout->addWidget(list_, 1);
    if (drives == DriveList::Below)
        layout->addWidget(drives_);

    connect(list_, &QListWidget::itemActivated, this, &FolderList::enter);
    connect(drives_, &QComboBox::activated, this, &FolderList::chooseDrive);
    // Runs last, once every control exists, because setFolder writes to path_, list_ and drives_;
    // its folderChanged reaches no outside slot yet, since nobody can have connected during
    // construction.
    setFolder(QDir::currentPath());
}

bool FolderList::setFolder(const QString& folder)
{
    const QDir dir(folder);
    // The refusal comes before anything is touched, so a refused folder leaves folder_, the label,
    // the list and the drive combo as they were.
    if (!dir.exists() || !dir.isReadable())
        return false;
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // cleanPath folds the ".." that enter joins on, e.g. "C:/Data/.." becomes "C:/".
    folder_ = QDir::cleanPath(dir.absolutePath());
    path_->setText(QDir::toNativeSeparators(folder_));
    list_->clear();
    if (!dir.isRoot())
        list_->addItem(kParent);
    list_->addItems(subfolders);
    // Each drive whose root starts the folder is selected in turn, so with several matches the
    // last in list order wins; "C:/Data" selects the drive "C:/".
    for (int i = 0; i < drives_->count(); ++i) {
        if (folder_.startsWith(drives_->itemText(i), Qt::CaseInsensitive))
            drives_->setCurrentIndex(i);
    }
    Q_EMIT folderChanged(folder_);
    return true;
}

void FolderList::enter(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString target = item->text() == kParent ? QDir(folder_).filePath(kParent)
                                                   : QDir(folder_).filePath(item->text());
    setFolder(target);
}

void FolderList::chooseDrive(int index)
{
    // A negative index or a refused drive puts the combo back on the drive of the folder still
    // shown.
    if (index < 0 || !setFolder(drives_->itemText(index))) {
        for (int i = 0; i < drives_->count(); ++i) {
            if (folder_.startsWith(drives_->itemText(i), Qt::CaseInsensitive))
                drives_->setCurrentIndex(i);
        }
    }
}

}  // namespace enrolda
