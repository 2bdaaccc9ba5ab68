/*
 * Binds PainterBackend to a QPrinter named by its printer name and sets its colour mode before
 * each page.
 */
#include "platform/print/printer_backend.h"

#include "platform/platform_texts.h"

#include <QPrinter>

namespace platform {

PrinterBackend::PrinterBackend(QPrinter& printer)
    : PainterBackend(printer, wording(texts::kPrintPrinter).arg(printer.printerName())), printer_(printer)
{
}

void PrinterBackend::applySetup(const PageSetup& setup)
{
    // Any mode other than Monochrome prints in colour.
    printer_.setColorMode(setup.colorMode == ColorMode::Monochrome ? QPrinter::GrayScale : QPrinter::Color);
}

}  // namespace platform
