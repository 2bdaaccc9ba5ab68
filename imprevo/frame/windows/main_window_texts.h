#pragma once
// The texts of Imprevo's main window that more than one of its files use:
// the window title, its text number and design caption. The window's texts
// stand under ImprevoTexts::kFormePrincipale.

namespace imprevo::main_window_texts {

inline constexpr int kTexteTitre = 1;
inline constexpr char kTitreFenetre[] = "Imprevo - Pesées, ordres des combats et résultats";

}  // namespace imprevo::main_window_texts
