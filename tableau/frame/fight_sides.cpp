/*
 * Decides whether a fight has two named competitors and, when it has not, builds the refusal text
 * from TableauTexts. The text either names the one competitor present or says the fight is empty.
 */
#include "tableau/frame/fight_sides.h"

#include "tableau/frame/tableau_texts.h"

namespace tableau {

bool bothSidesNamed(const QString& nom1, const QString& nom2)
{
    return !nom1.trimmed().isEmpty() && !nom2.trimmed().isEmpty();
}

QString emptySideRefusal(const TableauState& state, const QString& nom1, const QString& nom2)
{
    if (bothSidesNamed(nom1, nom2))
        return {};
    TableauTexts texts(state);
    // When nom1 is blank the named side can only be nom2, which is itself blank when both are.
    // That empty result selects the two-sided text below.
    const QString named = nom1.trimmed().isEmpty() ? nom2.trimmed() : nom1.trimmed();
    if (named.isEmpty())
        return texts.text(TableauTexts::kFormeFeuille, kTexteDeuxCotesVides,
                          QStringLiteral("Ce combat n'a encore aucun combattant : un combat ne s'ouvre qu'entre deux combattants "
                                         "connus."));
    return texts
        .text(TableauTexts::kFormeFeuille, kTexteCoteVide,
              QStringLiteral("%1 n'a pas encore d'adversaire dans ce combat : un combat ne s'ouvre qu'entre deux "
                             "combattants connus."))
        .arg(named);
}

}  // namespace tableau
