#include "enrolda/side_tools/windows/delete_file_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/file_deletion.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace enrolda {

namespace {

constexpr int kTitre = 6000;
constexpr int kEffacer = 6010;
constexpr int kQuestion = 6020;
constexpr int kAucunFichier = 6030;
constexpr int kRefus = 6040;

}  // namespace

QString DeleteFileDialog::text(int number, const char* design) const
{
    return texts_.text(kFormKey, number, QString::fromUtf8(design));
}

DeleteFileDialog::DeleteFileDialog(const Context& context, EnroldaTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      texts_(texts)
{
    setObjectName(QStringLiteral("Form13"));
    Dir1 = new FolderList(this, FolderList::DriveList::Below);
    File1 = new FileList(QString::fromLatin1(FileDeletion::kMotif), this);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Dir1, 0, 0, 3, 1);
    layout->addWidget(File1, 0, 1);
    layout->addWidget(File1->patternLabel(texts_, this), 1, 1);
    layout->addWidget(Command1, 2, 1, Qt::AlignHCenter | Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(Command1, &QPushButton::clicked, this, &DeleteFileDialog::Command1_Click);

    setWindowTitle(text(kTitre, "Effacer des fichiers"));
    Command1->setText(common::CaptionTexts::literal(text(kEffacer, "Effacer")));
    File1->follow(*Dir1, context.startFolder);
}

void DeleteFileDialog::Command1_Click()
{
    const QString name = File1->chosen();
    if (name.isEmpty()) {
        platform::Dialogs::message(this, text(kAucunFichier, "Choisissez d'abord le fichier à effacer."));
        return;
    }
    const QString path = QDir::toNativeSeparators(FileDeletion::chemin(File1->folder(), name));
    const QString question = text(kQuestion, "Effacer Oui/nom") + QStringLiteral("\n\n") + path;
    if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        == platform::MessageAnswer::Yes) {
        if (platform::Status deleted = FileDeletion::efface(File1->folder(), name, context_.openCategoryPath);
            !deleted) {
            platform::Dialogs::message(this,
                                       text(kRefus, "Le fichier n'est pas effacé :") + QLatin1Char('\n')
                                           + deleted.error().message,
                                       platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        }
    }
    File1->refresh();
}

}  // namespace enrolda
