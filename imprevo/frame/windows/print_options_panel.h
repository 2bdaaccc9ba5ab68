#pragma once
// PrintOptionsPanel: the print options of Imprevo's main window (Frame1): the
// date printed on the lists, the first fight number of the final blocks, the
// mat number, the colour of the first fighter (Judogi: Bleu) and whether the
// fight numbers are written into the draws.
//
// Owned by its parent widget; one UI thread.

#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/main_window_boxes.h"
#include "imprevo/frame/windows/main_window_controls.h"

#include <QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace imprevo {

class PrintOptionsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PrintOptionsPanel(QWidget* parent);

    // Fills the options' part of `boxes`.
    void fill(MainWindowBoxes& boxes) const;
    QString dateImprimee() const;
    void setDateImprimee(const QString& date);
    // A greyed box (from the settings) shows greyed until its first click.
    void setCouleur(CheckState couleur);
    CheckState couleur() const;
    void translate(const controls::Translate& translate);

private:
    QLabel* label1_ = nullptr;
    QLineEdit* textdate_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* textcbt_ = nullptr;
    QLabel* label4_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label5_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QCheckBox* check2_ = nullptr;
};

}  // namespace imprevo
