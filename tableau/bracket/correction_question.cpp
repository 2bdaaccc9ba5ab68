/*
 * Builds, in the open class's language, the texts the result entry shows when a corrected result
 * would empty later fights, and the refusals when another PC wrote first. Each text is looked up
 * by number in form tabl_result, with its French wording passed alongside. correctionQuestion
 * assembles its lines from a LaterFights, naming each fought fight's round through roundOf.
 */
#include "tableau/bracket/correction_question.h"

#include "tableau/frame/tableau_texts.h"

#include <QStringList>

namespace tableau {

namespace {

// All texts of this file belong to this form; the numbers below pick each one within it.
constexpr char kForme[] = "tabl_result";
constexpr int kTexteNouveauVainqueur = 8200;
constexpr int kTexteResultatEfface = 8201;
constexpr int kTexteCombatSuivant = 8202;
constexpr int kTexteFinale = 8203;
constexpr int kTexteDemiFinale = 8204;
constexpr int kTexteQuartDeFinale = 8205;
constexpr int kTexteTour = 8206;
constexpr int kTexteRepechage = 8207;
constexpr int kTexteFinaleRepechages = 8208;
constexpr int kTexteBronze = 8209;
constexpr int kTexteBarrage = 8210;
constexpr int kTexteCombatsSuivants = 8211;
constexpr int kTexteConfirmer = 8212;
constexpr int kTexteChangeDepuis = 8213;
constexpr int kTexteRencontreChangeeDepuis = 8230;
constexpr int kTexteFeuillesGardees = 8231;
constexpr int kTexteEnregistreAilleurs = 8800;
constexpr int kTexteRencontreEnregistreeAilleurs = 8801;

QString nameOf(const common::Enreg_Tirage& record)
{
    // Drops the blanks that pad the stored name, so it reads naturally inside a sentence.
    return record.Nom.trimmed();
}

QString roundOf(TableauTexts& texts, const ClassFight& fight)
{
    switch (fight.kind) {
    // A tree fight is named by roundsAfter: 0 is the final, 1 a semi-final, 2 a quarter-final; any
    // more gives its level, so level 1 of a larger bracket reads Tour 1.
    case FightKind::Main:
        if (fight.roundsAfter == 0)
            break;
        if (fight.roundsAfter == 1)
            return texts.text(kForme, kTexteDemiFinale, QStringLiteral("Demi-finale"));
        if (fight.roundsAfter == 2)
            return texts.text(kForme, kTexteQuartDeFinale, QStringLiteral("Quart de finale"));
        return texts.text(kForme, kTexteTour, QStringLiteral("Tour %1")).arg(fight.level);
    // The final between the sheets falls through to Finale, like a one-sheet final.
    case FightKind::SheetsFinal:
        break;
    case FightKind::Ladder:
        return texts.text(kForme, kTexteRepechage, QStringLiteral("Repêchage"));
    case FightKind::RepechageFinal:
        return texts.text(kForme, kTexteFinaleRepechages, QStringLiteral("Finale des repêchages"));
    case FightKind::Bronze:
        return texts.text(kForme, kTexteBronze, QStringLiteral("Combat pour le bronze"));
    case FightKind::PlayOff:
        return texts.text(kForme, kTexteBarrage, QStringLiteral("Barrage pour la 3e place"));
    }
    return texts.text(kForme, kTexteFinale, QStringLiteral("Finale"));
}

}  // namespace

QString correctionQuestion(const TableauState& state, const LaterFights& later, const common::Enreg_Tirage& stored,
                           const common::Enreg_Tirage& next)
{
    TableauTexts texts(state);
    QStringList lines;
    // A blank next means the result is cleared, so the question names only the winner being
    // removed.
    if (next.isNamed())
        lines << texts.text(kForme, kTexteNouveauVainqueur, QStringLiteral("Le vainqueur de ce combat devient %1 au lieu de %2."))
                     .arg(nameOf(next), nameOf(stored));
    else
        lines << texts.text(kForme, kTexteResultatEfface,
                            QStringLiteral("Le résultat de ce combat est effacé : %1 n'en est plus le vainqueur."))
                     .arg(nameOf(stored));
    lines << QString() << texts.text(kForme, kTexteCombatsSuivants,
                                     QStringLiteral("Ces combats suivants en dépendent et ont déjà un résultat :"));
    const QString line = texts.text(kForme, kTexteCombatSuivant, QStringLiteral("• %1 : %2 contre %3, vainqueur %4"));
    // One line per later fight that already has a result, in ClassFights order: its round, both
    // sides and its winner as read.
    for (const LaterFight& f : later.fought)
        lines << line.arg(roundOf(texts, f.fight), nameOf(f.first), nameOf(f.second), nameOf(f.winner));
    lines << QString() << texts.text(kForme, kTexteConfirmer,
                        QStringLiteral("Ils seront vidés (résultats et noms avancés, repêchage compris) pour être "
                                       "combattus de nouveau : confirmer ?"));
    // Lines are joined with newlines; the empty entries give the blank lines between the parts.
    return lines.join(QLatin1Char('\n'));
}

QString correctionChangedSince(const TableauState& state)
{
    // Shown when the yes arrives after another PC changed the listed fights, so nothing is
    // written.
    return TableauTexts(state).text(
        kForme, kTexteChangeDepuis,
        QStringLiteral("Un autre poste a changé ces combats depuis la question : rien n'est enregistré. Validez de "
                       "nouveau pour voir ce qui en dépend maintenant."));
}

QString fightSavedElsewhere(const TableauState& state)
{
    return TableauTexts(state).text(
        kForme, kTexteEnregistreAilleurs,
        QStringLiteral("Un autre poste a enregistré ce combat depuis que vous l'avez ouvert : rien n'est enregistré "
                       "ici. Le tableau le montre tel qu'il est maintenant ; ouvrez-le de nouveau pour le corriger."));
}

QString encounterSavedElsewhere(const TableauState& state)
{
    // Begins in lowercase because the score sheet puts it after its own not-saved text.
    return TableauTexts(state).text(
        kForme, kTexteRencontreEnregistreeAilleurs,
        QStringLiteral("un autre poste a enregistré cette rencontre depuis l'ouverture de sa feuille. Le tableau la "
                       "montre telle qu'il l'a enregistrée ; ouvrez-la de nouveau pour la corriger."));
}

QString encounterCorrectionChangedSince(const TableauState& state)
{
    return TableauTexts(state).text(
        kForme, kTexteRencontreChangeeDepuis,
        QStringLiteral("un autre poste a changé depuis la question les combats qui en dépendent. Ouvrez de nouveau la "
                       "rencontre pour voir ce qui en dépend maintenant."));
}

QString encounterBoutsKept(const TableauState& state)
{
    // %1 stays in the text for the caller to fill with the reason.
    return TableauTexts(state).text(
        kForme, kTexteFeuillesGardees,
        QStringLiteral("La rencontre est enregistrée et les combats qui en dépendent sont vidés, mais leurs combats "
                       "restent dans la base des équipes et s'imprimeront encore : %1"));
}

}  // namespace tableau
