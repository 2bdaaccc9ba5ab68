#pragma once
// SharedFileDialog: the shared file dialog of Imprevo, shown by every file choice
// (category file, draw file, fight-order file) through the one modal-window
// seam. Patterns match file names without regard to case, as Windows did:
// "M*.dbf" lists MSEN.DBF; the files a pattern does not take are not listed.
//
// Owns nothing but the parent pointer; the working folder must outlive it.
// One UI thread.

#include "imprevo/frame/shared_file_chooser.h"

#include <QPointer>

class QFileDialog;
#include <QWidget>

namespace imprevo {

class SharedFileDialog final : public SharedFileChooser {
public:
    SharedFileDialog(WorkingFolder& folder, QWidget* parent = nullptr);

    void setParent(QWidget* parent) { parent_ = parent; }

    // The dialog's name filter for `filter`: its description as shown, and
    // its pattern spelled to match in any letter case.
    static QString nameFilter(const FileFilter& filter);

protected:
    std::optional<QString> ask(const FileFilter& filter, const QString& startFolder,
                               const QString& lastFile) override;

private:
    // The detail list of `dialog` with its columns whole, in any language.
    static void showColumnsWhole(QFileDialog& dialog);

    QPointer<QWidget> parent_;
};

}  // namespace imprevo
