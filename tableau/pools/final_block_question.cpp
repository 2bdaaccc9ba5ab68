/*
 * Builds the question put to the operator before fought block fights are emptied. It has an
 * opening line chosen by who asks, then two lines for each fight: its name, fighters and winner,
 * then whom the places give it now. A blank line and the confirmation close it. Each line comes
 * from TableauTexts by form "poule" and its number. A translated fight line must keep its %1 to %4
 * markers, which arg fills in order.
 */
#include "tableau/pools/final_block_question.h"

#include "common/pool_rows.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/pools/pool_notice.h"

#include <QStringList>

namespace tableau {

namespace {

constexpr int kTexteCorrection = 8722;
constexpr int kTexteFinale = 8723;
constexpr int kTexteCombat = 8724;
constexpr int kTexteNomFinale = 8725;
constexpr int kTexteNomBronze = 8726;
constexpr int kTexteMaintenant = 8727;
constexpr int kTextePasDecide = 8728;
constexpr int kTexteConfirmer = 8729;

// A blank name shows as "-". For example, a fight whose rows name no winner shows "-" as its
// winner.
QString orDash(const QString& name)
{
    return name.trimmed().isEmpty() ? QStringLiteral("-") : name.trimmed();
}

}  // namespace

QString finalBlockQuestion(const TableauState& state, const FinalBlockCorrection& correction, FinalBlockAsker asker)
{
    TableauTexts texts(state);
    QStringList lines;
    // The opening line differs when a correction is being saved and when "Finale" found the places
    // changed earlier.
    if (asker == FinalBlockAsker::Correction)
        lines << texts.text(kFormePoule, kTexteCorrection,
                            QStringLiteral("Ce résultat change le premier ou le deuxième d'une poule, que prend le bloc "
                                           "final. Ces combats du bloc final ont déjà un résultat et n'opposent plus "
                                           "ceux que les places leur donnent :"));
    else
        lines << texts.text(kFormePoule, kTexteFinale,
                            QStringLiteral("Les places des poules ont changé depuis que le bloc final a été combattu. "
                                           "Ces combats du bloc final ont déjà un résultat et n'opposent plus ceux que "
                                           "les places leur donnent :"));
    const QString fight = texts.text(kFormePoule, kTexteCombat, QStringLiteral("• %1 : %2 contre %3, vainqueur %4"));
    const QString now = texts.text(kFormePoule, kTexteMaintenant, QStringLiteral("à combattre maintenant : %1 contre %2"));
    const QString undecided = texts.text(kFormePoule, kTextePasDecide,
                                         QStringLiteral("à combattre quand les places des poules seront décidées"));
    for (const FinalBlockFight& f : correction.fought) {
        // Any letter other than the final's is named as the bronze fight.
        const bool final = f.letter == QLatin1String(common::Base_Categorie::kPouleFinale);
        const QString name = final ? texts.text(kFormePoule, kTexteNomFinale, QStringLiteral("Finale"))
                                   : texts.text(kFormePoule, kTexteNomBronze, QStringLiteral("Combat pour le bronze"));
        lines << fight.arg(name, orDash(f.first), orDash(f.second), orDash(f.winner));
        // The new pairing is shown only when the places give both fighters. With fewer names in
        // next, the line says the fight waits for the pools' places.
        lines << QStringLiteral("   ") + (f.next.size() == 2 ? now.arg(f.next.at(0), f.next.at(1)) : undecided);
    }
    lines << QString()
          << texts.text(kFormePoule, kTexteConfirmer,
                        QStringLiteral("Ils seront vidés et le bloc final refait sur les places des poules, pour être "
                                       "combattus de nouveau ; sans cela rien n'est enregistré. Confirmer ?"));
    return lines.join(QLatin1Char('\n'));
}

}  // namespace tableau
