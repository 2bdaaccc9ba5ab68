/*
 * A single-selection list of the file names in one folder that match the pattern fixed at
 * construction. follow ties it to a FolderList so each folderChanged rereads the names through
 * platform::listMatching. setFolder clears the choice, refresh rereads and restores it, and choose
 * sets it while emitting fileChosen as a click does.
 */
#include "enrolda/side_tools/windows/file_list.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/folder_lookup.h"

#include <QLabel>

namespace enrolda {

FileList::FileList(QString pattern, QWidget* parent) : QListWidget(parent), pattern_(std::move(pattern))
{
    setObjectName(QStringLiteral("File1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The null check guards the slot; a click on an item emits its name.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item)
            Q_EMIT fileChosen(item->text());
    });
}

namespace {
constexpr int kTexteMotif = 960;
}  // namespace

QLabel* FileList::patternLabel(EnroldaTexts& texts, QWidget* parent) const
{
    // The label reads as the table's text, a space, then the pattern itself.
    auto* label = new QLabel(texts.text(EnroldaTexts::kFormeSaisie, kTexteMotif,
                                        QStringLiteral("Fichiers listés (chaque ? tient lieu d'un caractère ou "
                                                       "d'aucun) :"))
                                 + QLatin1Char(' ') + pattern_,
                             parent);
    label->setObjectName(QStringLiteral("ListedFiles"));
    label->setWordWrap(true);
    return label;
}

void FileList::follow(FolderList& folders, const QString& startFolder)
{
    connect(&folders, &FolderList::folderChanged, this, &FileList::setFolder);
    // Connecting first lets folderChanged raised while the folders move reach this list; on
    // failure the list shows the folder list's own folder directly.
    if (!folders.setFolder(startFolder))
        setFolder(folders.folder());
}

void FileList::setFolder(const QString& folder)
{
    folder_ = folder;
    clear();
    addItems(platform::listMatching(folder_, pattern_));
    // No current row, so chosen() stays empty until a click or choose.
    setCurrentRow(-1);
}

void FileList::refresh()
{
    // Saved before setFolder clears the list; if the name is gone, choose returns false and
    // nothing stays chosen.
    const QString kept = chosen();
    setFolder(folder_);
    if (!kept.isEmpty())
        choose(kept);
}

QString FileList::chosen() const
{
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

bool FileList::choose(const QString& name)
{
    // Exact, case-sensitive match; with duplicates, the first one is taken.
    const QList<QListWidgetItem*> found = findItems(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        return false;
    setCurrentItem(found.first());
    found.first()->setSelected(true);
    Q_EMIT fileChosen(name);
    return true;
}

}  // namespace enrolda
