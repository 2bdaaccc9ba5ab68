/*
 * Sets up the category-import tool on the shared FileToolDialog layout, listing the files
 * SelectionExport::motifFichiers names for the open group's sex and age code, and runs one
 * transfer per press of Command1. The button stays hidden until the file list reports a chosen
 * file, and after a successful transfer it is hidden again until another file is chosen. A failed
 * transfer keeps it visible so the operator can retry.
 */
#include "enrolda/side_tools/windows/import_category_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/category_import.h"
#include "enrolda/side_tools/selection_export.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QPushButton>

namespace enrolda {

namespace {

constexpr int kTitreImportCategoryDialog = 4000;
constexpr int kTransfert = 4010;
constexpr int kRefusImportCategoryDialog = 4020;
constexpr int kBilanImportCategoryDialog = 4030;

}  // namespace

ImportCategoryDialog::ImportCategoryDialog(const Context& context, EnroldaTexts& texts,
                                           std::function<void()> transferred, QWidget* parent)
    : FileToolDialog({kFormKey, "Form11", SelectionExport::motifFichiers(context.sexe, context.codeAge),
                      {kTitreImportCategoryDialog, "Importation des Combattants"}, {kTransfert, "Transfert"},
                      Qt::AlignRight},
                     texts, context.startFolder, parent),
      context_(context),
      transferred_(std::move(transferred))
{
    // The button shows once a file is chosen.
    connect(File1, &FileList::fileChosen, Command1, &QWidget::show);
    connect(Command1, &QPushButton::clicked, this, &ImportCategoryDialog::Command1_Click);
    // Hidden from the start, so the first press can only come after FileList::fileChosen.
    Command1->hide();
}

void ImportCategoryDialog::Command1_Click()
{
    const QString name = File1->chosen();
    if (name.isEmpty())
        return;
    // The chosen name is joined to the folder the file list shows; the rows go into
    // context_.categoryPath.
    auto outcome = CategoryImport::Transfert(QDir(File1->folder()).filePath(name), context_.categoryPath);
    if (!outcome) {
        platform::Dialogs::message(this,
                                   text(kRefusImportCategoryDialog, "Rien n'a été importé :") + QLatin1Char('\n') + outcome.error().message,
                                   platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        return;
    }
    // transferred_ runs only when rows were added, so a file whose competitors are all present
    // already triggers nothing; an empty function is skipped.
    if (outcome.value().added > 0 && transferred_)
        transferred_();
    // Hidden before the summary, so another transfer needs a new choice of file.
    Command1->hide();
    platform::Dialogs::message(this, text(kBilanImportCategoryDialog, "%1 combattant(s) ajouté(s), %2 déjà dans le fichier.")
                                         .arg(outcome.value().added)
                                         .arg(outcome.value().alreadyThere));
}

}  // namespace enrolda
