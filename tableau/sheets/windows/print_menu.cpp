/*
 * Turns the print menu's commands into printed sheets of the open class. sort_Click picks team
 * reports, the bracket sheet or the pool sheets; each sheet's job first prepares its input from
 * the state, then print() hands a drawing callback to platform::printDocument. That call draws to
 * printer_ when the system lists a printer, or to a PDF in pdfFolder() otherwise. notPrinted()
 * reports a sheet that could not be prepared or printed, and report() reports missing parts or the
 * PDF's path. printer_ is created on first need and kept, so a printer chosen in impconf_Click
 * serves every later sheet.
 */
#include "tableau/sheets/windows/print_menu.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/document_printing.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tableau/sheets/bracket_sheet_printer.h"
#include "tableau/sheets/pool_print_job.h"
#include "tableau/sheets/pool_sheet_printer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace tableau {

PrintMenu::PrintMenu(MainWindow& feuille, TableauState& state, std::function<bool()> printersAvailable)
    : mainWindow_(feuille), state_(state), printersAvailable_(std::move(printersAvailable))
{
}

PrintMenu::~PrintMenu() = default;

bool PrintMenu::printersAvailable() const
{
    // An empty function, as the constructor defaults it, falls back to asking the platform.
    return printersAvailable_ ? printersAvailable_() : platform::PrintDestination::printerAvailable();
}

QString PrintMenu::text(int number, const QString& defaultText) const
{
    TableauTexts texts(state_);
    return texts.text(BracketPrintJob::kForme, number, defaultText);
}

void PrintMenu::tell(const QString& message, bool problem) const
{
    platform::Dialogs::message(&mainWindow_, message, platform::MessageButtons::Ok,
                               problem ? platform::MessageIcon::Exclamation : platform::MessageIcon::Information);
}

QString PrintMenu::pdfFolder() const
{
    // Without a class folder the PDF lands in the process's current directory.
    return state_.classe.gDossierCategorie.isEmpty() ? QDir::currentPath() : state_.classe.gDossierCategorie;
}

void PrintMenu::sort_Click()
{
    const OpenClass& c = state_.classe;
    // A team class goes through the main window's encounter report and skips the wait cursor.
    if (state_.teamEncounters()) {
        mainWindow_.IMP_RENCONTRE_Click();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (c.gSystemeTableau)
        Imprime_Tableau();
    else
        Imprime_Poules();
    QApplication::restoreOverrideCursor();
}

void PrintMenu::impconf_Click()
{
    if (!printersAvailable()) {
        tell(text(kTextePasDImprimante, QStringLiteral("Aucune imprimante n'est installée : les feuilles sont écrites "
                                                       "en fichiers PDF dans le dossier de la catégorie.")),
             false);
        return;
    }
    // Made once and kept: the settings chosen in the dialog stay on this object for later prints.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog setup(printer_.get(), &mainWindow_);
    platform::Dialogs::exec(setup);
}

void PrintMenu::Imprime_Tableau()
{
    TableauTexts texts(state_);
    const platform::Result<BracketSheetInput> input = BracketPrintJob::prepare(state_, texts);
    if (!input) {
        notPrinted(input.error());
        return;
    }
    // Capturing `input` by reference holds because printDocument runs the callback before print()
    // returns.
    print([&input](platform::PageCanvas& canvas) { return BracketSheetPrinter(canvas, input.value()).print(); });
}

void PrintMenu::Imprime_Poules()
{
    TableauTexts texts(state_);
    const platform::Result<PoolSheetInput> input = PoolPrintJob::prepare(state_, texts);
    if (!input) {
        notPrinted(input.error());
        return;
    }
    // When the pool job supplies a title, it replaces the class's two title lines before drawing.
    if (input.value().titre) {
        state_.classe.gTitre1 = input.value().titre->titre;
        state_.classe.gTitre2 = input.value().titre->dateLieu;
    }
    print([&input](platform::PageCanvas& canvas) { return PoolSheetPrinter(canvas, input.value()).print(); });
}

void PrintMenu::print(const std::function<PrintOutcome(platform::PageCanvas&)>& draw)
{
    const bool printers = printersAvailable();
    if (printers && !printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrintOutcome outcome;
    const platform::Result<platform::PrintedDocument> printed = platform::printDocument(
        &mainWindow_, printers, pdfFolder(), state_.classe.gCodeCategorie,
        [&](platform::PageCanvas& canvas) {
            // `outcome` is filled only if printDocument actually calls the callback; otherwise it
            // keeps PrintOutcome's defaults.
            outcome = draw(canvas);
            return outcome.document;
        },
        printer_.get());
    // Stored whether or not printing succeeded, taking whatever count the drawing reported.
    state_.classe.gNbCombattants = outcome.count;
    if (!printed) {
        notPrinted(printed.error());
        return;
    }
    report(printed.value().pdfPath, outcome);
}

void PrintMenu::notPrinted(const platform::Error& error) const
{
    tell(text(kTexteNonImprime, QStringLiteral("La feuille n'a pas été imprimée :")) + QLatin1Char('\n') + error.message,
         true);
}

void PrintMenu::report(const QString& pdfPath, const PrintOutcome& outcome)
{
    QStringList lines;
    if (!outcome.failures.isEmpty())
        lines << text(kTexteIncomplet, QStringLiteral("Des parties de la feuille n'ont pas pu être imprimées :"))
              << outcome.failures;
    if (!pdfPath.isEmpty()) {
        // A blank line separates the missing-parts list from the PDF notice.
        if (!lines.isEmpty())
            lines << QString();
        lines << text(kTexteEnPdf, QStringLiteral("Pas d'imprimante : la feuille est dans le fichier"))
              << QDir::toNativeSeparators(pdfPath);
    }
    // A sheet sent to a printer with nothing missing produces no message; the warning icon is used
    // only when parts are missing.
    if (!lines.isEmpty())
        tell(lines.join(QLatin1Char('\n')), !outcome.failures.isEmpty());
}

}  // namespace tableau
