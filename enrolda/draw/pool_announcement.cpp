/*
 * Builds the sentence the count window shows for a weight class before its draw. The PoolDecision
 * gives a reason for the present count, and the switch picks the matching FORM3 text, or its team
 * variant, with a French default for when the text table lacks it. The text is then filled with
 * the trimmed weight and the count. When pools come only from the class's size, it also names the
 * "Tableau Final" draw method, and for the international case the minimum setting of the
 * parameters window.
 */
#include "enrolda/draw/pool_announcement.h"

#include "enrolda/frame/enrolda_texts.h"

namespace enrolda {

namespace {
// The texts of the count window (form key FORM3).
constexpr char kFormeCompte[] = "FORM3";
constexpr int kTexteEnTableau = 7100;
constexpr int kTexteSystemePoules = 7101;
constexpr int kTexteMoinsDeHuit = 7102;
constexpr int kTexteAuPlusMiniCbt = 7103;
// A team class counts its teams: each text above has its own for teams,
// this many numbers on.
constexpr int kTextesEquipes = 10;
// The draw methods of the main window and the parameters window's setting.
constexpr int kTexteMethodePoule = 134;
constexpr int kTexteMethodeTableauFinal = 135;
constexpr int kTexteNbCbtMinimum = 8;
}  // namespace

QString poolAnnouncement(EnroldaTexts& texts, const PoolDecision& decision, const QString& weight, bool teams,
                         int presents)
{
    const QString count = QString::number(presents);
    // A team text sits kTextesEquipes numbers above the competitor text, so for teams 7102 is
    // looked up as 7112, with the team default beside it.
    const auto text = [&texts, teams](int number, const char* competitors, const char* forTeams) {
        return teams ? texts.text(kFormeCompte, number + kTextesEquipes, QString::fromUtf8(forTeams))
                     : texts.text(kFormeCompte, number, QString::fromUtf8(competitors));
    };
    // The names the operator sees: the draw methods of the competition tab,
    // the setting of the parameters window.
    const QString poolMethod = EnroldaTexts::literal(texts.text(EnroldaTexts::kFormeSaisie, kTexteMethodePoule,
                                                                QStringLiteral("Poule")));
    // Only the two reasons that come from the class's size name this method: they tell the
    // operator how to get a bracket instead of pools.
    const QString finalBracket = EnroldaTexts::literal(
        texts.text(EnroldaTexts::kFormeSaisie, kTexteMethodeTableauFinal, QStringLiteral("Tableau Final")));
    // Each case below returns. The reason depends on the present count, so the same decision can
    // announce a bracket for one count and pools for another.
    switch (decision.reason(presents)) {
    case PoolReason::Bracket:
        // Example: weight " -60 " with 12 present gives "-60 : 12 judoka(s), tirage en tableau."
        // in the default text.
        return text(kTexteEnTableau, "%1 : %2 judoka(s), tirage en tableau.", "%1 : %2 équipe(s), tirage en tableau.")
            .arg(weight.trimmed(), count);
    case PoolReason::PoolSystem:
        return text(kTexteSystemePoules, "%1 : %2 judoka(s), tirage en poules (méthode de tirage « %3 »).",
                    "%1 : %2 équipe(s), tirage en poules (méthode de tirage « %3 »).")
            .arg(weight.trimmed(), count, poolMethod);
    case PoolReason::FewerThanEight:
        return text(kTexteMoinsDeHuit,
                    "%1 : %2 judoka(s), tirage en poules et non en tableau : moins de 8 judokas. Pour un tableau, "
                    "choisissez la méthode de tirage « %3 » dans l'onglet Compétition.",
                    "%1 : %2 équipe(s), tirage en poules et non en tableau : moins de 8 équipes. Pour un tableau, "
                    "choisissez la méthode de tirage « %3 » dans l'onglet Compétition.")
            .arg(weight.trimmed(), count, finalBracket);
    case PoolReason::AtMostMiniCbt: {
        // The setting's label is shown without its trailing colon: "Nb CBT minimum:" becomes "Nb
        // CBT minimum", so it reads well inside the quotes.
        QString setting = texts.text(EnroldaTexts::kFormeParametres, kTexteNbCbtMinimum, QStringLiteral("Nb CBT minimum:"))
                              .trimmed();
        if (setting.endsWith(QLatin1Char(':')))
            setting = setting.chopped(1).trimmed();
        return text(kTexteAuPlusMiniCbt,
                    "%1 : %2 judoka(s), tirage en poules et non en tableau : au plus %4 judokas au niveau "
                    "international (réglage « %5 » des paramètres). Pour un tableau, choisissez la méthode de "
                    "tirage « %3 » dans l'onglet Compétition.",
                    "%1 : %2 équipe(s), tirage en poules et non en tableau : au plus %4 équipes au niveau "
                    "international (réglage « %5 » des paramètres). Pour un tableau, choisissez la méthode de "
                    "tirage « %3 » dans l'onglet Compétition.")
            .arg(weight.trimmed(), count, finalBracket, QString::number(decision.miniCbt), setting);
    }
    }
    // Reached only for a reason value that none of the four cases names; the window then gets an
    // empty text.
    return {};
}

}  // namespace enrolda
