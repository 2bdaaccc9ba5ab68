/*
 * Gives the main window's two weigh-in commands their action and prints one list per call. A call
 * first checks that a category file and a weight class are chosen, then builds a WeighInRequest
 * from the window's state and opens a print destination: the printer, or a PDF file. It runs
 * WeighInList on a canvas over that destination, and ends with at most one message box. The canvas
 * and the list are gone before the destination's back-end is released, and that release comes
 * before the PDF is removed or named.
 */
#include "imprevo/weigh_in/windows/weigh_in_print.h"

#include "imprevo/frame/windows/main_window.h"
#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"

#include <QDir>
#include <QFile>

namespace imprevo {

namespace {

// Texts of the main window's form.
constexpr int kPasDeFichier = 900;
constexpr int kListeNonImprimee = 901;
constexpr int kAucunCombattant = 902;
constexpr int kListeEnPdf = 903;
constexpr int kPasDePoids = 909;
constexpr int kLignesDeControle = 8882;
constexpr int kLigneDeControle = 8883;

}  // namespace

void attachWeighInLists(MainWindow& window)
{
    // The hook's flag picks the kind: true gives the Selected list, false the full one.
    window.setWeighInLists(
        [&window](bool selectedOnly) { printWeighInList(window, selectedOnly ? WeighInKind::Selected : WeighInKind::All); });
}

void printWeighInList(MainWindow& window, WeighInKind kind)
{
    // Looks the text up in the main window's form by id, with its French wording as the default.
    const auto message = [&window](int id, const char* frenchDefault) {
        return window.texts().text(ImprevoTexts::kFormePrincipale, id, QString::fromUtf8(frenchDefault));
    };
    const auto tell = [&window](const QString& text, bool problem) {
        platform::Dialogs::message(&window, text, platform::MessageButtons::Ok,
                                   problem ? platform::MessageIcon::Exclamation : platform::MessageIcon::Information);
    };

    SharedFileChooser& chooser = window.chooser();
    const ImprevoState& state = window.state();
    // An empty file title means no category file has been chosen yet, so there is nothing to read.
    if (chooser.fileTitle().isEmpty()) {
        tell(message(kPasDeFichier, "Choisissez d'abord un fichier de catégorie (menu Fichier)."), true);
        return;
    }
    if (state.NumPoids.isEmpty()) {
        tell(message(kPasDePoids, "Choisissez d'abord une catégorie de poids (menu Poids)."), true);
        return;
    }
    WeighInRequest request;
    request.categoryFile = chooser.fileName();
    request.kind = kind;
    request.numPoids = state.NumPoids;
    // Every class of the file's own category, whatever another run left in
    // the weight menu; the menu's classes when the weight table cannot be read.
    if (auto classes = libellesCategorie(request.categoryFile, state.systemFolderPath()); classes) {
        request.weightCaptions = classes.value();
    } else {
        // Only the items the menu shows are taken, in menu order.
        for (const WeightMenu::Item& item : window.weightMenu().items) {
            if (item.visible)
                request.weightCaptions << item.caption;
        }
    }
    request.datePrinted = window.boxes().dateImprimee;

    // The table name is the file title without its extension, so "JUN.DBF" with class 3 gives the
    // document name "Pesee JUN 3".
    const QString table = chooser.fileTitle().section(QLatin1Char('.'), 0, 0);
    const QString document = QStringLiteral("Pesee %1 %2").arg(table, state.NumPoids);
    platform::Result<platform::PrintTarget> target = platform::PrintDestination::open(
        window.printer(), window.printersAvailable(), window.workingFolder().path(), document);
    // Both failure paths, the destination failing or the printing failing, open their message with
    // this line.
    const QString notPrinted = message(kListeNonImprimee, "La liste de pesée n'a pas été imprimée :");
    if (!target) {
        tell(notPrinted + QLatin1Char('\n') + target.error().message, true);
        return;
    }
    // The list keeps a reference to its texts, so they are held in a local that outlives the list.
    ImprevoTexts texts = window.texts();
    QList<WeighInRow> controlRows;
    // The lambda scopes the canvas and the list so that both are destroyed before the back-end is
    // reset below. The control rows are copied out first, because the list goes with the scope.
    platform::Result<int> pages = [&] {
        platform::PageCanvas canvas(*target.value().backend);
        WeighInList list(texts, request);
        platform::Result<int> printed = list.print(canvas);
        controlRows = list.controlRows();
        return printed;
    }();
    // Rows of other bytes than a competitor's were listed as they stand:
    // the operator is told which, to look at them in the file.
    QString controlNote;
    // Control rows are reported only when a page was printed, since otherwise the list was never
    // drawn.
    if (pages && pages.value() > 0 && !controlRows.isEmpty()) {
        controlNote = message(kLignesDeControle, "Ces lignes du fichier de catégorie tiennent des caractères de "
                                                 "contrôle, qu'aucun programme n'écrit ; vérifiez-les :")
                      + QLatin1Char('\n') + QDir::toNativeSeparators(request.categoryFile);
        for (const WeighInRow& row : std::as_const(controlRows)) {
            QString shown = row.nom.trimmed();
            for (QChar& c : shown) {
                // Control characters become '?' so that the message box shows where they were.
                if (c.category() == QChar::Other_Control)
                    c = QLatin1Char('?');
            }
            // record counts the file's rows from 1, so the operator can find the row in the file.
            controlNote += QLatin1Char('\n') + message(kLigneDeControle, "ligne %1 : %2").arg(row.record).arg(shown);
        }
    }
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    // The path is empty when a printer took the job.
    const QString& pdf = target.value().pdfPath;
    // A failed or empty list leaves no PDF file behind.
    if ((!pages || pages.value() == 0) && !pdf.isEmpty())
        QFile::remove(pdf);
    // Only one box is shown, checked in this order: an error, then no competitor, then the PDF's
    // place with any control note added, then the control note alone. A list printed on paper with
    // no control rows shows nothing.
    if (!pages)
        tell(notPrinted + QLatin1Char('\n') + pages.error().message, true);
    else if (pages.value() == 0)
        tell(message(kAucunCombattant, "Aucun combattant de cette catégorie de poids dans le fichier :")
                 + QLatin1Char('\n') + QDir::toNativeSeparators(request.categoryFile),
             true);
    else if (!pdf.isEmpty())
        tell(message(kListeEnPdf, "Pas d'imprimante : la liste de pesée est dans le fichier") + QLatin1Char('\n')
                 + QDir::toNativeSeparators(pdf) + (controlNote.isEmpty() ? QString() : QStringLiteral("\n\n") + controlNote),
             !controlNote.isEmpty());
    else if (!controlNote.isEmpty())
        tell(controlNote, true);
}

}  // namespace imprevo
