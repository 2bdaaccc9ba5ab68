#pragma once
// The printing of a weigh-in list from Imprevo's main window (Poids > Pesée
// and Pesée N°2): the weight class chosen in the category file chosen, on the
// printer set up or, without one, as a PDF file in the working folder. What
// went wrong, or where the PDF went, is told in a message box over the window.
//
// One UI thread.

#include "imprevo/weigh_in/weigh_in_list.h"

namespace imprevo {

class MainWindow;

void printWeighInList(MainWindow& window, WeighInKind kind);

}  // namespace imprevo
