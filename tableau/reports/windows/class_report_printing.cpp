/*
 * Prints a report of the open class through platform::printDocument, naming the document after the
 * class code and a document word and saving any PDF in the class's folder. It then tells the
 * operator over the window either why printing failed or where the PDF went. The texts come from
 * the report's form through TableauTexts, with the French caption as the fallback.
 */
#include "tableau/reports/windows/class_report_printing.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/document_printing.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"

#include <QDir>

namespace tableau {

void printClassReport(QWidget* window, const TableauState& state, bool printersAvailable,
                      const QString& documentWord, const ClassReportTexts& texts,
                      const std::function<platform::Status(platform::PageCanvas&)>& draw)
{
    // Each text is looked up only when it is shown: a lookup adds the row a
    // table lacks.
    const auto text = [&](int number, const char* caption) {
        return TableauTexts(state).text(texts.forme, number, QString::fromUtf8(caption));
    };
    // An empty class folder falls back to the process's current folder.
    QString folder = state.classe.gDossierCategorie;
    if (folder.isEmpty())
        folder = QDir::currentPath();
    auto printed = platform::printDocument(window, printersAvailable, folder,
                                           state.classe.gCodeCategorie + QLatin1Char(' ') + documentWord, draw);
    if (!printed.ok()) {
        platform::Dialogs::message(window, text(texts.failed, texts.failedCaption).arg(printed.error().message));
        return;
    }
    // An empty pdfPath means the document went to a printer, so nothing more is said.
    if (!printed.value().pdfPath.isEmpty())
        platform::Dialogs::message(window, text(texts.savedAsPdf, texts.savedAsPdfCaption)
                                               .arg(QDir::toNativeSeparators(printed.value().pdfPath)));
}

}  // namespace tableau
