/*
 * Handles a repechage result entered by hand. Copie_Combattant fills the copy buffers from
 * gRecSource and returns the fight record gRecCible, and Affiche_Resultat_Tableau gives the dialog
 * its texts. Validation or Annuler then ends the dialog. Validation checks the decision code of
 * both scores and builds the new fight record from the source and the dialog's texts. It links
 * that record to linkedOpponent through the slot fightLink picks, and writes it with
 * writeCorrection or writeOverAsRead. gRecSource and gRecCible must be set in RepechageState
 * before these calls.
 */
#include "tableau/repechage/repechage_result.h"

#include "common/zone_repechage.h"

#include <cstdlib>

namespace tableau {

namespace {

namespace zone = common::Zone_Repechage;
using common::Enreg_Tirage;

// This link slot is used for both third-place fights, whatever the distance between target and
// source.
constexpr int kBronzeLink = 5;

// A third-place fight is recognised by its fight record being one of the two bronze winners.
bool isThirdPlaceFight(int target)
{
    return target == zone::kBronzeFights[0].winner || target == zone::kBronzeFights[1].winner;
}

}  // namespace

platform::Status writeIfChanged(common::DrawFile& file, int n, const Enreg_Tirage& record)
{
    auto wrote = file.update(n, [&](const common::DrawFile::Read& got) -> std::optional<Enreg_Tirage> {
        // The comparison runs on the record as read under the lock; nullopt leaves the file
        // untouched when the encoded bytes match.
        if (got.record.encode() == record.encode())
            return std::nullopt;
        return record;
    });
    if (!wrote.ok())
        return wrote.error();
    return {};
}

platform::Result<RepechageResultTexts> Affiche_Resultat_Tableau(common::DrawFile& file, int recSource, int recCible)
{
    auto source = file.read(recSource);
    if (!source.ok())
        return source.error();
    auto target = file.read(recCible);
    if (!target.ok())
        return target.error();
    const Enreg_Tirage& s = source.value().record;
    const Enreg_Tirage& t = target.value().record;
    // Identity comes from the source and the result from the target, so the dialog shows the
    // fight's earlier scores.
    return RepechageResultTexts{s.Nom, s.Club, s.Ligue, s.Code, t.Score1, t.Score2, t.Texte};
}

platform::Result<Enreg_Tirage> Copie_Combattant(const common::DrawFile& file, TableauState& state)
{
    RepechageState& rep = state.repechage;
    // Both reads come before any buffer is set, so a failed read leaves the buffers as they were.
    auto fight = file.read(rep.gRecCible);
    if (!fight.ok())
        return fight.error();
    auto source = file.read(rep.gRecSource);
    if (!source.ok())
        return source.error();
    const Enreg_Tirage& competitor = source.value().record;
    rep.gCopieNom = competitor.Nom;
    rep.gCopieClub = competitor.Club;
    rep.gCopieCode = competitor.Code;
    rep.gCopieLigue = competitor.Ligue;
    for (int k = 0; k < 5; ++k)
        rep.gCopieLiens[k] = competitor.Liens[k];
    return fight.value().record;
}

bool acceptedDecisionCode(const QString& score)
{
    // A text under five characters carries no decision code and passes. For example, "10" is
    // accepted, while "0000X" is refused because X is not in the list.
    if (score.size() < 5)
        return true;
    return QStringLiteral("1234BA HWMF").contains(score.at(4));
}

std::optional<int> fightLink(int target, int source)
{
    if (isThirdPlaceFight(target))
        return kBronzeLink;
    // For example, target 135 from source 131 is a distance of 4, which gives link 3. A distance
    // such as 3 gives none, and Validation then sets no link.
    switch (std::abs(target - source)) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 8:
        return 4;
    default:
        return std::nullopt;
    }
}

int linkedOpponent(int target, int source)
{
    // The opponent mirrors the source about the target: target 135 with source 131 gives 139.
    if (!isThirdPlaceFight(target))
        return 2 * target - source;
    if (source == zone::kBronzeEntry[0])
        return zone::kBronzeFights[0].first;
    if (source == zone::kBronzeEntry[1])
        return zone::kBronzeFights[1].first;
    if (source == zone::kBronzeFights[0].first)
        return zone::kBronzeEntry[0];
    return zone::kBronzeEntry[1];
}

platform::Result<ValidationOutcome> Validation(common::DrawFile& file, const RepechageResultTexts& texts,
                                               TableauState& state, const LaterFights* correction,
                                               FightAsRead* opened)
{
    RepechageState& rep = state.repechage;
    auto source = file.read(rep.gRecSource);
    if (!source.ok())
        return source.error();
    // This is set before the decision codes are checked, so a refused text still leaves copying
    // allowed.
    rep.gCopieAutorisee = true;
    if (!acceptedDecisionCode(texts.score1))
        return ValidationOutcome::FirstRefused;
    if (!acceptedDecisionCode(texts.score2))
        return ValidationOutcome::SecondRefused;
    // Starting from the stored source record means grade and links come from the competitor, not
    // from the fight record.
    Enreg_Tirage record = source.value().record;
    record.Score1 = texts.score1;
    record.Score2 = texts.score2;
    record.Texte = texts.texte.toLower();
    record.Nom = texts.nom;
    record.Club = texts.club;
    record.Ligue = texts.ligue;
    record.Code = texts.code;
    // Round-trip through the record's bytes: cut to the widths, blanks dropped.
    record = Enreg_Tirage::decode(record.encode());
    // gRecAdversaire is set even when nothing is written below.
    state.fight.gRecAdversaire = linkedOpponent(rep.gRecCible, rep.gRecSource);
    if (const std::optional<int> link = fightLink(rep.gRecCible, rep.gRecSource))
        record.Liens[*link - 1] = static_cast<qint16>(state.fight.gRecAdversaire);
    // With no right to write, or with a blank name, the outcome is still Written and the file is
    // untouched.
    if (!state.run.gModifAutorisee || !record.isNamed())
        return ValidationOutcome::Written;
    FightAsRead none;
    FightAsRead& asRead = opened != nullptr ? *opened : none;
    platform::Result<CorrectionWrite> written =
        correction != nullptr && correction->node == rep.gRecCible
            ? writeCorrection(file, *correction, [&record](const Enreg_Tirage&) { return record; }, &asRead)
            : writeOverAsRead(file, asRead, {{rep.gRecCible, [&record](const Enreg_Tirage& now) {
                                                  return now.encode() == record.encode()
                                                             ? std::nullopt
                                                             : std::optional<Enreg_Tirage>(record);
                                              }}});
    if (!written.ok())
        return written.error();
    if (written.value() == CorrectionWrite::SavedElsewhere)
        return ValidationOutcome::SavedElsewhere;
    if (written.value() == CorrectionWrite::ChangedSince)
        return ValidationOutcome::ChangedSince;
    // laterFightsEmptied is set only after a correction write that was not refused.
    if (correction != nullptr && correction->node == rep.gRecCible)
        state.fight.laterFightsEmptied = true;
    return ValidationOutcome::Written;
}

platform::Result<QString> Annuler(const common::DrawFile& file, TableauState& state)
{
    RepechageState& rep = state.repechage;
    // Annuler only resets the state and reads; the file holds no provisional copy to undo.
    state.fight.gRecAdversaire = 0;
    rep.gCopieAutorisee = false;
    auto now = file.read(rep.gRecCible);
    if (!now.ok())
        return now.error();
    return now.value().record.Nom;
}

}  // namespace tableau
