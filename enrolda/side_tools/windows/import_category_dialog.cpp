#include "enrolda/side_tools/windows/import_category_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/category_import.h"
#include "enrolda/side_tools/selection_export.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace enrolda {

namespace {

constexpr int kTitreImportCategoryDialog = 4000;
constexpr int kTransfert = 4010;
constexpr int kRefusImportCategoryDialog = 4020;
constexpr int kBilanImportCategoryDialog = 4030;

}  // namespace

QString ImportCategoryDialog::text(int number, const char* design) const
{
    return texts_.text(kFormKey, number, QString::fromUtf8(design));
}

ImportCategoryDialog::ImportCategoryDialog(const Context& context, EnroldaTexts& texts,
                                           std::function<void()> transferred, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      texts_(texts),
      transferred_(std::move(transferred))
{
    setObjectName(QStringLiteral("Form11"));
    Dir1 = new FolderList(this, FolderList::DriveList::Below);
    File1 = new FileList(SelectionExport::motifFichiers(context.sexe, context.codeAge), this);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Dir1, 0, 0, 3, 1);
    layout->addWidget(File1, 0, 1);
    layout->addWidget(File1->patternLabel(texts_, this), 1, 1);
    layout->addWidget(Command1, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(File1, &FileList::fileChosen, Command1, &QWidget::show);
    connect(Command1, &QPushButton::clicked, this, &ImportCategoryDialog::Command1_Click);

    setWindowTitle(text(kTitreImportCategoryDialog, "Importation des Combattants"));
    Command1->setText(common::CaptionTexts::literal(text(kTransfert, "Transfert")));
    File1->follow(*Dir1, context.startFolder);
    Command1->hide();
}

void ImportCategoryDialog::Command1_Click()
{
    const QString name = File1->chosen();
    if (name.isEmpty())
        return;
    auto outcome = CategoryImport::Transfert(QDir(File1->folder()).filePath(name), context_.categoryPath);
    if (!outcome) {
        platform::Dialogs::message(this,
                                   text(kRefusImportCategoryDialog, "Rien n'a été importé :") + QLatin1Char('\n') + outcome.error().message,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        return;
    }
    if (outcome.value().added > 0 && transferred_)
        transferred_();
    Command1->hide();
    platform::Dialogs::message(this, text(kBilanImportCategoryDialog, "%1 combattant(s) ajouté(s), %2 déjà dans le fichier.")
                                         .arg(outcome.value().added)
                                         .arg(outcome.value().alreadyThere));
}

}  // namespace enrolda
