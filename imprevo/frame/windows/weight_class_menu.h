#pragma once
// WeightClassMenu: the Poids menu of Imprevo's main window: one item per
// weight class of the category file chosen (XPDS), kept in step with its
// WeightMenu, then Pesée and the hidden Pesée N°2, which print the weigh-in
// lists and work once the menu has been opened.
//
// Owns its WeightMenu and its actions; owned by the menu bar. One UI thread.

#include "imprevo/frame/weight_menu.h"
#include "imprevo/frame/windows/main_window_controls.h"

#include <QMenu>

namespace imprevo {

class WeightClassMenu : public QMenu {
    Q_OBJECT
public:
    explicit WeightClassMenu(QWidget* parent);

    WeightMenu& model() { return model_; }
    const WeightMenu& model() const { return model_; }
    // Shows the items as the model holds them, adding those the menu lacks.
    void apply();
    // Pesée and Pesée N°2 work from now on.
    void enableLists();
    // Pesée N°2 stays hidden whatever the edition.
    void hideSecondList();
    void translate(const controls::Translate& translate);

Q_SIGNALS:
    // XPDS(index), index from 1.
    void classChosen(int index);
    void peseeChosen();
    void judogiChosen();

private:
    WeightMenu model_;
    QList<QAction*> xpds_;  // XPDS(1) ..: one item per weight class, never fewer than ten
    QAction* pesee_ = nullptr;
    QAction* judogi_ = nullptr;
};

}  // namespace imprevo
