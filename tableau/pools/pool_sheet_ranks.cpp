#include "tableau/pools/pool_sheet.h"

// The ranks of the pool shown: the ranking a save writes, the lone
// fighter's, and the ranks typed by hand ("Modifier Classement",
// "Enregistrer Classement").

#include <QMap>
#include <QRegularExpression>

namespace tableau {

RankingTarget PoolSheet::rankingTarget() const
{
    RankingTarget target;
    target.folder = state_.classe.gDossierCategorie;
    target.codeCategorie = state_.classe.gCodeCategorie;
    target.eqDivision7 = state_.settings.gEqDivision7;
    target.eqDivisionF7 = state_.settings.gEqDivisionF7;
    target.team = state_.classe.isTeamClass();
    target.beforeWriteBack = beforeWriteBack_;
    return target;
}

RankingTarget PoolSheet::blockTarget() const
{
    // Only a class of two pools has a final block to follow its places.
    RankingTarget target = rankingTarget();
    if (poolCount_ == 2)
        target.finalBlock = FinalBlockFollow{state_.classe.isTeamClass(), std::nullopt};
    return target;
}

PoolOutcome PoolSheet::askBlockQuestion(const PoolRankOutcome& stopped, RankingTarget& target)
{
    if (!stopped.blockQuestion || !blockQuestion_ || !blockQuestion_(*stopped.blockQuestion, FinalBlockAsker::Correction))
        return PoolNotice{PoolText::CorrectionDeclined, {}};
    target.finalBlock->confirmed = stopped.blockQuestion;
    return std::nullopt;
}

PoolOutcome PoolSheet::rankLoneFighter()
{
    // Alone in his class he has no bout to fight and nobody to lose to: he
    // is first, in the pool and in the category file, as the results of
    // the other programs place him. Only with the right to write; another
    // PC shows what the mat's table wrote.
    if (!state_.run.gModifAutorisee)
        return std::nullopt;
    platform::Result<PoolRankOutcome> ranked =
        tableau::Classement_Poule(*db_, state_.poule.gPouleCourante, state_.classe.isTeamClass(), rankingTarget());
    if (!ranked.ok())
        return PoolNotice{PoolText::CannotSaveRanks, ranked.error().message};
    showSnapshot(ranked.value().pool);
    return rankingWritten(ranked.value());
}

PoolOutcome PoolSheet::rewriteCategoryMarks()
{
    // With the right to write alone, as every write of the sheet.
    if (!state_.run.gModifAutorisee)
        return std::nullopt;
    RankingTarget target = rankingTarget();
    target.beforeWriteBack = nullptr;
    platform::Result<std::optional<PoolRankOutcome>> rewritten = tableau::rewriteCategoryMarks(*db_, target);
    if (!rewritten.ok())
        return PoolNotice{PoolText::RanksCategoryNotWritten, rewritten.error().message};
    if (!rewritten.value())
        return std::nullopt;
    const PoolRankOutcome& outcome = *rewritten.value();
    if (outcome.table) {
        state_.classe.gTableCategorie = outcome.table->gTableCategorie;
        state_.classe.gTailleEquipe = outcome.table->gTailleEquipe;
    }
    // A class whose category file is not here (its pool database alone
    // copied to the mat's PC, or a code of no category file) has nothing to
    // bring in step; a save says so.
    if (outcome.categoryFile.ok() || !outcome.table || outcome.categoryFile.error().kind == platform::ErrorKind::NotFound)
        return std::nullopt;
    return PoolNotice{PoolText::RanksCategoryNotWritten, outcome.categoryFile.error().message};
}

void PoolSheet::showRanking(const PoolRankOutcome& outcome)
{
    for (auto it = outcome.ranks.cbegin(); it != outcome.ranks.cend(); ++it) {
        if (it.key() >= 1 && it.key() <= size_)
            rows_[std::size_t(it.key() - 1)].rang = it.value().isEmpty() ? QStringLiteral(" ") : it.value();
    }
    if (outcome.table) {
        state_.classe.gTableCategorie = outcome.table->gTableCategorie;
        state_.classe.gTailleEquipe = outcome.table->gTailleEquipe;
    }
}

PoolOutcome PoolSheet::rankingWritten(const PoolRankOutcome& outcome)
{
    showRanking(outcome);
    if (!outcome.categoryFile.ok())
        return PoolNotice{PoolText::RanksCategoryNotWritten, outcome.categoryFile.error().message};
    return std::nullopt;
}

PoolOutcome PoolSheet::Command10_Click(int index)
{
    if (!db_)
        return std::nullopt;
    if (index == 0) {
        if (!state_.run.gModifAutorisee)
            return PoolNotice{PoolText::NoRight, {}};
        rankEditing_ = true;
        ranksTyped_ = false;
        return std::nullopt;
    }
    if (!rankEditing_)
        return std::nullopt;
    if (!state_.run.gModifAutorisee)
        return PoolNotice{PoolText::NoRight, {}};
    // A rank typed is a place in this pool: 1 to its number of fighters, or
    // none. Two fighters may share one; "Finale" then asks for the first
    // and the second of each pool once.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QList<std::optional<int>> ranks;
    for (int k = 0; k < size_; ++k) {
        const QString typed = rows_[std::size_t(k)].rang.trimmed();
        if (typed.isEmpty()) {
            ranks.append(std::nullopt);
            continue;
        }
        bool number = false;
        const int rank = digits.match(typed).hasMatch() ? typed.toInt(&number) : 0;
        if (!number || rank < 1 || rank > size_)
            return PoolNotice{PoolText::RankOutOfRange, QStringLiteral("%1 : \"%2\"").arg(k + 1).arg(typed),
                              {QString::number(size_)}};
        ranks.append(rank);
    }
    // Typed over the pool the sheet shows: over a pool that another PC
    // changed since, they would put old ranks over its own.
    RankingTarget target = blockTarget();
    platform::Result<PoolRankOutcome> saved =
        tableau::Enregistre_Classement(*db_, state_.poule.gPouleCourante, ranks, target, shown_);
    if (saved.ok() && saved.value().blockQuestion) {
        // The boxes stay open on a no, with what was typed.
        if (PoolOutcome declined = askBlockQuestion(saved.value(), target))
            return declined;
        saved = tableau::Enregistre_Classement(*db_, state_.poule.gPouleCourante, ranks, target, shown_);
    }
    if (!saved.ok())
        return PoolNotice{PoolText::CannotSaveRanks, saved.error().message};
    if (!saved.value().changedElsewhere && (saved.value().blockChangedSince || saved.value().blockQuestion))
        return PoolNotice{PoolText::FinalBlockChangedSince, {}};
    rankEditing_ = false;
    showSnapshot(saved.value().pool);
    if (saved.value().changedElsewhere)
        return PoolNotice{PoolText::RanksChangedElsewhere, {}};
    if (PoolOutcome told = rankingWritten(saved.value()))
        return told;
    QMap<int, QStringList> holders;
    for (int k = 0; k < size_; ++k) {
        if (ranks.at(k))
            holders[*ranks.at(k)] << rows_[std::size_t(k)].nom.trimmed();
    }
    QStringList shared;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
        if (it.value().size() > 1)
            shared << QStringLiteral("%1 : %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
    }
    if (!shared.isEmpty())
        return PoolNotice{PoolText::RanksShared, shared.join(QLatin1Char('\n'))};
    return std::nullopt;
}

void PoolSheet::setRankBox(int row, const QString& text)
{
    if (row >= 0 && row < kRows) {
        rows_[std::size_t(row)].rang = text;
        ranksTyped_ = ranksTyped_ || rankEditing_;
    }
}

}  // namespace tableau
