#pragma once
// Affiche_Erreur: the error box of a failed result entry. It sounds the
// system beep and shows the error's description and number; it returns when
// the operator closes the box. It changes no state.

#include <QString>

class QWidget;

namespace tableau {

struct TableauState;

void Affiche_Erreur(const TableauState& state, QWidget* parent, const QString& description, int number);

}  // namespace tableau
