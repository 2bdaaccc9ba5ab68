/*
 * Builds the frame shared by the file tools: the folder list on the left, and on the right the
 * file list, its pattern label and one command button. The title and button caption come from the
 * UI-text table under the form's key, and the file list follows the folder list from startFolder.
 * Subclasses connect Command1 to their own action.
 */
#include "enrolda/side_tools/windows/file_tool_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace enrolda {

FileToolDialog::FileToolDialog(const Form& form, EnroldaTexts& texts, const QString& startFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), key_(form.key), texts_(texts)
{
    setObjectName(QString::fromLatin1(form.objectName));
    Dir1 = new FolderList(this, FolderList::DriveList::Below);
    File1 = new FileList(form.motif, this);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QGridLayout(this);
    // Dir1 spans all three rows; the button sits at the bottom of row 2, aligned horizontally by
    // form.buttonPlace.
    layout->addWidget(Dir1, 0, 0, 3, 1);
    layout->addWidget(File1, 0, 1);
    layout->addWidget(File1->patternLabel(texts_, this), 1, 1);
    layout->addWidget(Command1, 2, 1, form.buttonPlace | Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    setWindowTitle(text(form.title.number, form.title.design));
    Command1->setText(common::CaptionTexts::literal(text(form.button.number, form.button.design)));
    // Called after the layout exists, so the list fills for the start folder.
    File1->follow(*Dir1, startFolder);
}

QString FileToolDialog::text(int number, const char* design) const
{
    return texts_.text(key_, number, QString::fromUtf8(design));
}

}  // namespace enrolda
