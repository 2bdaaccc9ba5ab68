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
    PrintedDocument printed;
    QPrinter printer(QPrinter::HighResolution);
    if (printersAvailable) {
        QPrintDialog dialog(&printer, parent);
        if (platform::Dialogs::exec(dialog) != QDialog::Accepted) {
            printed.cancelled = true;
            return printed;
        }
    }
    auto target = platform::PrintDestination::open(printersAvailable ? &printer : nullptr, printersAvailable,
                                                   pdfFolder, documentName);
    if (!target.ok())
        return target.error();
    platform::PageCanvas canvas(*target.value().backend);
    if (platform::Status done = draw(canvas); !done)
        return done.error();
    printed.pdfPath = target.value().pdfPath;
    return printed;
}

}  // namespace enrolda
