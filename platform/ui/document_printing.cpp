/*
 * Prints one or several documents through PrintDestination, asking once with the print dialog
 * unless a printer was chosen. printDocument calls printDocuments with one name and turns its
 * single result, or the cancellation, into a PrintedDocument. printDocuments opens a destination
 * for each name, draws it on a PageCanvas over that destination's backend, and records a PDF path
 * or an error for it, so one failure never stops the rest.
 */
#include "platform/ui/document_printing.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {

Result<PrintedDocument> printDocument(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                      const QString& documentName, const std::function<Status(PageCanvas&)>& draw,
                                      QPrinter* chosen)
{
    const PrintedDocuments printed = printDocuments(
        parent, printersAvailable, pdfFolder, {documentName},
        [&draw](int, PageCanvas& canvas) { return draw(canvas); }, chosen);
    // A cancelled dialog returns with documents empty, so this test must come before first().
    if (printed.cancelled)
        return PrintedDocument{true, {}};
    const Result<QString>& document = printed.documents.first();
    if (!document.ok())
        return document.error();
    return PrintedDocument{false, document.value()};
}

PrintedDocuments printDocuments(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                const QStringList& documentNames,
                                const std::function<Status(int index, PageCanvas&)>& draw, QPrinter* chosen)
{
    PrintedDocuments printed;
    QPrinter asked(QPrinter::HighResolution);
    // With a chosen printer the dialog is skipped and `asked` stays unused.
    QPrinter* printer = chosen ? chosen : &asked;
    if (printersAvailable && !chosen) {
        QPrintDialog dialog(&asked, parent);
        if (Dialogs::exec(dialog) != QDialog::Accepted) {
            printed.cancelled = true;
            return printed;
        }
    }
    for (int index = 0; index < documentNames.size(); ++index) {
        // Without printers the destination gets nullptr instead of a printer; otherwise the same
        // QPrinter serves every document in turn, each opened as a destination of its own.
        auto target = PrintDestination::open(printersAvailable ? printer : nullptr, printersAvailable, pdfFolder,
                                             documentNames[index]);
        if (!target.ok()) {
            printed.documents.append(target.error());
            continue;
        }
        PageCanvas canvas(*target.value().backend);
        if (Status done = draw(index, canvas); !done) {
            printed.documents.append(done.error());
            continue;
        }
        printed.documents.append(target.value().pdfPath);
    }
    return printed;
}

}  // namespace platform
