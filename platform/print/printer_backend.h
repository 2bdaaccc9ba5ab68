#pragma once
// Pages sent to a printer that the operator chose and set up in Qt's print
// dialog (the dialog itself is shown by the windows, through the UI seam).
// Orientation and colour mode are set on the printer before each page.
//
// Does not own the printer, which must outlive the back-end. One UI thread.

#include "platform/print/painter_backend.h"

class QPrinter;

namespace platform {

class PrinterBackend : public PainterBackend {
public:
    explicit PrinterBackend(QPrinter& printer);

protected:
    void applySetup(const PageSetup& setup) override;

private:
    QPrinter& printer_;
};

}  // namespace platform
