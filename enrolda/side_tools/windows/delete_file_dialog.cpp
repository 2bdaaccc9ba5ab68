/*
 * Deletes one file that the operator picks from the shared file-tool layout. The constructor
 * passes this form's key, pattern, title and button texts to FileToolDialog and wires the button.
 * Command1_Click checks that a name is chosen, asks a yes/no question naming the file's native
 * path, and hands the deletion to FileDeletion::efface together with the open category path.
 */
#include "enrolda/side_tools/windows/delete_file_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/file_deletion.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QPushButton>

namespace enrolda {

namespace {

// Text numbers looked up under this form's key through text(); each call site supplies the French
// default used when the table has none.
constexpr int kTitre = 6000;
constexpr int kEffacer = 6010;
constexpr int kQuestion = 6020;
constexpr int kAucunFichier = 6030;
constexpr int kRefus = 6040;

}  // namespace

DeleteFileDialog::DeleteFileDialog(const Context& context, EnroldaTexts& texts, QWidget* parent)
    : FileToolDialog({kFormKey, "Form13", QString::fromLatin1(FileDeletion::kMotif), {kTitre, "Effacer des fichiers"},
                      {kEffacer, "Effacer"}, Qt::AlignHCenter},
                     texts, context.startFolder, parent),
      context_(context)
{
    connect(Command1, &QPushButton::clicked, this, &DeleteFileDialog::Command1_Click);
}

void DeleteFileDialog::Command1_Click()
{
    // chosen() is empty until a name is both current and selected, so a freshly filled list gives
    // the message below.
    const QString name = File1->chosen();
    if (name.isEmpty()) {
        platform::Dialogs::message(this, text(kAucunFichier, "Choisissez d'abord le fichier à effacer."));
        return;
    }
    // The question shows the path with the platform's separators, built from the list's current
    // folder and the chosen name.
    const QString path = QDir::toNativeSeparators(FileDeletion::chemin(File1->folder(), name));
    const QString question = text(kQuestion, "Effacer Oui/Non") + QStringLiteral("\n\n") + path;
    if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo, platform::MessageIcon::Question)
        == platform::MessageAnswer::Yes) {
        // An empty openCategoryPath is passed as it stands when no category is open; on failure
        // the error's message follows the refusal text.
        if (platform::Status deleted = FileDeletion::efface(File1->folder(), name, context_.openCategoryPath);
            !deleted) {
            platform::Dialogs::message(this,
                                       text(kRefus, "Le fichier n'est pas effacé :") + QLatin1Char('\n')
                                           + deleted.error().message,
                                       platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
        }
    }
    // Rereading after either answer keeps the list in step with the folder; refresh restores the
    // choice when the file is still there.
    File1->refresh();
}

}  // namespace enrolda
