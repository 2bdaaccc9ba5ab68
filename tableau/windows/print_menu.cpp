/*
 * Handles the print menu of the bracket sheet window. sort_Click sends a team encounter to the
 * window's own encounter print, a bracket-system class to Imprime_Tableau, and anything else to
 * the window's not-built notice. Imprime_Tableau prepares the sheet input and prints it through
 * printDocument, to the printer or to a PDF named after the category code; report then tells the
 * operator of failed parts and of the PDF path. The QPrinter is made on first need and kept, so
 * the setup chosen in impconf_Click carries into later prints. Texts come from the bracket job's
 * form key, with French defaults.
 */
#include "tableau/windows/print_menu.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/document_printing.h"
#include "tableau/logic/bracket_print_job.h"
#include "tableau/logic/bracket_sheet_printer.h"
#include "tableau/logic/tableau_texts.h"
#include "tableau/windows/feuille.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace tableau {

PrintMenu::PrintMenu(Feuille& feuille, TableauState& state, std::function<bool()> printersAvailable)
    : feuille_(feuille), state_(state), printersAvailable_(std::move(printersAvailable))
{
}

PrintMenu::~PrintMenu() = default;

bool PrintMenu::printersAvailable() const
{
    // The injected check wins; with none given, the platform's own printer test decides.
    return printersAvailable_ ? printersAvailable_() : platform::PrintDestination::printerAvailable();
}

QString PrintMenu::text(int number, const QString& defaultText) const
{
    TableauTexts texts(state_);
    return texts.text(BracketPrintJob::kForme, number, defaultText);
}

void PrintMenu::tell(const QString& message, bool problem) const
{
    platform::Dialogs::message(&feuille_, message, platform::MessageButtons::Ok,
                               problem ? platform::MessageIcon::Exclamation : platform::MessageIcon::Information);
}

QString PrintMenu::pdfFolder() const
{
    // An empty category folder falls back to the working directory.
    return state_.classe.gDossierCategorie.isEmpty() ? QDir::currentPath() : state_.classe.gDossierCategorie;
}

void PrintMenu::sort_Click()
{
    const OpenClass& c = state_.classe;
    // A team encounter is recognised when team mode is on and the upper-cased weight category
    // equals the team label, e.g. category "equipe" against label "EQUIPE".
    if (state_.settings.gModeEquipe && c.gPoidsCategorie.toUpper() == c.gLibelleEquipe) {
        feuille_.IMP_RENCONTRE_Click();
        return;
    }
    if (c.gSystemeTableau) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Imprime_Tableau();
        QApplication::restoreOverrideCursor();
        return;
    }
    feuille_.notBuilt(Menu::sort);
}

void PrintMenu::impconf_Click()
{
    // Without a printer there is nothing to set up, so the operator is told, as information rather
    // than a problem, that sheets go to PDF files.
    if (!printersAvailable()) {
        tell(text(kTextePasDImprimante, QStringLiteral("Aucune imprimante n'est installée : les feuilles sont écrites "
                                                       "en fichiers PDF dans le dossier de la catégorie.")),
             false);
        return;
    }
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog setup(printer_.get(), &feuille_);
    platform::Dialogs::exec(setup);
}

void PrintMenu::Imprime_Tableau()
{
    TableauTexts texts(state_);
    platform::Result<BracketSheetInput> input = BracketPrintJob::prepare(state_, texts);
    if (!input) {
        tell(text(kTexteNonImprime, QStringLiteral("La feuille n'a pas été imprimée :")) + QLatin1Char('\n')
                 + input.error().message,
             true);
        return;
    }
    const bool printers = printersAvailable();
    if (printers && !printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    PrintOutcome outcome;
    const platform::Result<platform::PrintedDocument> printed = platform::printDocument(
        &feuille_, printers, pdfFolder(), state_.classe.gCodeCategorie,
        [&](platform::PageCanvas& canvas) {
            // The callback keeps the outcome and stores the fighter count in the class before
            // handing back the document, so report can list failed parts even when the print
            // itself succeeded.
            outcome = BracketSheetPrinter(canvas, input.value()).print();
            state_.classe.gNbCombattants = outcome.count;
            return outcome.document;
        },
        printer_.get());
    // Only the PDF path or the error is passed on to report.
    report(printed ? platform::Result<QString>(printed.value().pdfPath) : platform::Result<QString>(printed.error()),
           outcome);
}

void PrintMenu::report(const platform::Result<QString>& pdfPath, const PrintOutcome& outcome)
{
    if (!pdfPath) {
        tell(text(kTexteNonImprime, QStringLiteral("La feuille n'a pas été imprimée :")) + QLatin1Char('\n')
                 + pdfPath.error().message,
             true);
        return;
    }
    QStringList lines;
    if (!outcome.failures.isEmpty())
        lines << text(kTexteIncomplet, QStringLiteral("Des parties de la feuille n'ont pas pu être imprimées :"))
              << outcome.failures;
    // A message appears only when parts failed or a PDF was written, so a clean print to paper
    // says nothing. A blank line separates the failure list from the PDF notice, and the
    // exclamation icon is used only when parts failed.
    if (!pdfPath.value().isEmpty()) {
        if (!lines.isEmpty())
            lines << QString();
        lines << text(kTexteEnPdf, QStringLiteral("Pas d'imprimante : la feuille est dans le fichier"))
              << QDir::toNativeSeparators(pdfPath.value());
    }
    if (!lines.isEmpty())
        tell(lines.join(QLatin1Char('\n')), !outcome.failures.isEmpty());
}

}  // namespace tableau
