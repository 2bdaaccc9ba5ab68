/*
 * Prints one or more documents through a single print dialog, either to the printer the operator
 * picks or, when no printer is available, through destinations opened with no printer and the PDF
 * folder. printDocuments asks once, then opens a destination per name, lets `draw` fill its page
 * canvas by index, and records one result per name: the destination's PDF path or the error.
 * printDocument runs it for one name and unwraps that single entry.
 */
#include "enrolda/windows/document_printing.h"

#include "platform/print/print_destination.h"
#include "platform/ui/dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace enrolda {

platform::Result<PrintedDocument> printDocument(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                                const QString& documentName,
                                                const std::function<platform::Status(platform::PageCanvas&)>& draw)
{
    const PrintedDocuments printed =
        printDocuments(parent, printersAvailable, pdfFolder, {documentName},
                       [&draw](int, platform::PageCanvas& canvas) { return draw(canvas); });
    // Only a rejected dialog sets cancelled, and then the list stays empty.
    if (printed.cancelled)
        return PrintedDocument{true, {}};
    // Not cancelled, the loop appended exactly one entry for the one name, so first() exists.
    const platform::Result<QString>& document = printed.documents.first();
    if (!document.ok())
        return document.error();
    return PrintedDocument{false, document.value()};
}

PrintedDocuments printDocuments(QWidget* parent, bool printersAvailable, const QString& pdfFolder,
                                const QStringList& documentNames,
                                const std::function<platform::Status(int index, platform::PageCanvas&)>& draw)
{
    PrintedDocuments printed;
    QPrinter printer(QPrinter::HighResolution);
    // Without printers no dialog is shown and the run cannot be cancelled.
    if (printersAvailable) {
        QPrintDialog dialog(&printer, parent);
        if (platform::Dialogs::exec(dialog) != QDialog::Accepted) {
            printed.cancelled = true;
            return printed;
        }
    }
    for (int index = 0; index < documentNames.size(); ++index) {
        auto target = platform::PrintDestination::open(printersAvailable ? &printer : nullptr, printersAvailable,
                                                       pdfFolder, documentNames[index]);
        // A destination that fails to open is recorded in this document's place and the rest still
        // print, keeping the list aligned with the names.
        if (!target.ok()) {
            printed.documents.append(target.error());
            continue;
        }
        platform::PageCanvas canvas(*target.value().backend);
        // A failing `draw` is recorded the same way.
        if (platform::Status done = draw(index, canvas); !done) {
            printed.documents.append(done.error());
            continue;
        }
        printed.documents.append(target.value().pdfPath);
    }
    return printed;
}

}  // namespace enrolda
