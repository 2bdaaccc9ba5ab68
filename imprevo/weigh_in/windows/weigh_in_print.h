#pragma once
// The printing of a weigh-in list from Imprevo's main window (Poids > Pesée
// and Pesée N°2): the weight class chosen in the category file chosen, on the
// printer set up or, without one, as a PDF file in the working folder. What
// went wrong, or where the PDF went, is told in a message box over the window.
//
// Hangs on the window through its hook (MainWindow::setWeighInLists); the
// window must outlive what it was given. One UI thread.

#include "imprevo/weigh_in/weigh_in_list.h"

namespace imprevo {

class MainWindow;

// Hangs the weigh-in lists on Pesée and Pesée N°2 of `window`.
void attachWeighInLists(MainWindow& window);

void printWeighInList(MainWindow& window, WeighInKind kind);

}  // namespace imprevo
