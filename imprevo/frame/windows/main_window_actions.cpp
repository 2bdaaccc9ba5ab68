// What the menus and frames of Imprevo's main window do that no subsystem
// does: the frames shown, hidden or enlarged, the mat buttons handed to the
// fight orders, the category file and weight class chosen, the printer set
// up and a fight-order file viewed, the weigh-in lists handed to their hook.
#include "imprevo/frame/windows/main_window.h"

#include "imprevo/frame/windows/day_order_panel.h"
#include "imprevo/frame/windows/mat_boxes_panel.h"
#include "imprevo/frame/windows/weight_class_menu.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace imprevo {

namespace {

using platform::Dialogs;

// Messages.
constexpr int kFichierNonOuvert = 904;
// Text numbers of the messages told by these actions.
constexpr int kMenuPoidsIncomplet = 905;
constexpr int kPasDImprimante = 906;

// The file choices: text number, design description and pattern.
struct FiltreFichier {
    // Text number of the description in the main form.
    int texte;
    const char* description;
    const char* pattern;
};
// Text numbers 950 to 952 give the choice descriptions in the language in use.
constexpr FiltreFichier kFiltreMasculin{950, "Fichier (M*.dbf)", "m*.dbf"};
constexpr FiltreFichier kFiltreFeminin{951, "Fichier (F*.dbf)", "F*.dbf"};
constexpr FiltreFichier kFiltreOrdreMainWindow{952, "Tirage (*.txt)", "*.txt"};

}  // namespace

// ---------------------------------------------------------------- frames and mats

void MainWindow::Image4_Click(int index)
{
    // Index 1 enlarges the mat boxes; any other index returns them to their normal size.
    mats_->setEnlarged(index == 1);
}

void MainWindow::Cat_tapis_Click()
{
    mats_->toggleShown();
}

void MainWindow::Ordrecat_Click()
{
    // Shows the day order when hidden and hides it when shown.
    frame3_->setVisible(frame3_->isHidden());
}

void MainWindow::Check3_Click()
{
    // The Masters box is read into the state and the boxes are stored at once, so the choice
    // survives a killed program.
    state_.gMasters = frame3_->masters();
    keepBoxes();
}

void MainWindow::Frame2_DblClick(int index)
{
    // Without a dispatch hook a double-click on a mat does nothing; Command_Click takes the same
    // path.
    if (matDispatch_)
        matDispatch_(index);
}

void MainWindow::Command_Click(int index)
{
    Frame2_DblClick(index);
}

// ---------------------------------------------------------------- category and weight

void MainWindow::mas_Click()
{
    chooseCategoryFile(fileFilter(kFiltreMasculin.texte, kFiltreMasculin.description, kFiltreMasculin.pattern));
}

void MainWindow::fem_Click()
{
    chooseCategoryFile(fileFilter(kFiltreFeminin.texte, kFiltreFeminin.description, kFiltreFeminin.pattern));
}

void MainWindow::chooseCategoryFile(const FileFilter& filter)
{
    // A cancelled choice leaves the category file, the menu and gCategorie untouched.
    const std::optional<QString> chosen = services_.chooser.chooseFile(filter);
    if (!chosen)
        return;
    state_.gFichierCategorie = *chosen;
    pds_->setEnabled(true);
    WeightMenu& menu = pds_->model();
    // Items 0 to kItems - 2 are disabled before the load re-enables each item it fills: with six
    // classes, items 0 to 5 come back enabled and 6 to 8 stay disabled and hidden.
    for (int i = 0; i + 1 < WeightMenu::kItems; ++i)
        menu.items[i].enabled = false;
    const platform::Status loaded =
        Charge_Categories(state_.gFichierCategorie, state_.systemFolderPath(), menu, state_.gCategorie);
    // The menu is applied even after an error, since Charge_Categories filled what it could.
    pds_->apply();
    if (!loaded)
        tell(message(kMenuPoidsIncomplet, "Le menu des poids est incomplet :") + QLatin1Char('\n')
                 + loaded.error().message,
             true);
}

void MainWindow::pds_Click()
{
    pds_->enableLists();
}

void MainWindow::XPDS_Click(int index)
{
    // The item's index is kept as text, 3 giving "3".
    state_.NumPoids = QString::number(index);
}

// ---------------------------------------------------------------- printing and viewing

void MainWindow::pesee_Click()
{
    if (weighInLists_)
        weighInLists_(false);
}

void MainWindow::judogi_Click()
{
    if (weighInLists_)
        weighInLists_(true);
}

void MainWindow::imprime_Click()
{
    // printer() is null when no printer is set up, and the lists then go to PDF files, as the
    // message says.
    if (!printer()) {
        tell(message(kPasDImprimante, "Aucune imprimante n'est installée : les listes sont écrites en fichiers "
                                      "PDF dans le dossier de travail."),
             false);
        return;
    }
    // The dialog edits printer_ itself, which printer() has just made, so its settings stay for
    // the later lists.
    QPrintDialog setup(printer_.get(), this);
    Dialogs::exec(setup);
}

void MainWindow::voir_Click()
{
    const std::optional<QString> chosen =
        services_.chooser.chooseFile(fileFilter(kFiltreOrdreMainWindow.texte, kFiltreOrdreMainWindow.description, kFiltreOrdreMainWindow.pattern));
    if (!chosen)
        return;
    const platform::Status started =
        services_.launcher.start(QString::fromLatin1(platform::kDesktopOpener), {*chosen});
    if (!started)
        tell(message(kFichierNonOuvert, "Le fichier n'a pas pu être ouvert :") + QLatin1Char('\n')
                 + QDir::toNativeSeparators(*chosen) + QLatin1Char('\n') + started.error().message,
             true);
}

}  // namespace imprevo
