#include "tableau/pools/pool_sheet.h"

// The final block of two pools as the pool sheet runs it: "Finale",
// "Retour", a click on a fighter and the result dialog's validation.

namespace tableau {

PoolOutcome PoolSheet::Command11_Click()
{
    if (!db_)
        return std::nullopt;
    if (typedPending_)
        return PoolNotice{PoolText::EntryPending, {}};
    if (poolCount_ != 2)
        return PoolNotice{PoolText::FinalNeedsTwoPools, QString::number(poolCount_)};
    const bool team = state_.classe.isTeamClass();
    PoolOutcome opened = block_.open(*db_, state_.run.gModifAutorisee, team);
    // A block fought before the pools' places changed is emptied and made
    // again on the operator's yes, never left to refuse for good.
    if (opened && opened->text == PoolText::FinalBlockFought && block_.staleFights() && state_.run.gModifAutorisee
        && blockQuestion_) {
        const FinalBlockCorrection asked = *block_.staleFights();
        if (!blockQuestion_(asked, FinalBlockAsker::Finale))
            return PoolNotice{PoolText::CorrectionDeclined, {}};
        opened = block_.remake(*db_, team, asked);
    }
    if (opened)
        return opened;
    frames_.frame2 = true;
    frames_.command11 = false;
    return std::nullopt;
}

void PoolSheet::Command12_Click()
{
    frames_.frame2 = false;
    updateFinaleButton();
}

PoolOutcome PoolSheet::Label5_Click(int index, PoolFinalBlock::Entry& entry)
{
    entry = PoolFinalBlock::Entry::None;
    if (!db_ || !frames_.frame2)
        return std::nullopt;
    return blockRecorded(block_.Label5_Click(*db_, index, state_, entry));
}

PoolOutcome PoolSheet::validateResultDialog(const QString& winnerScore, const QString& loserScore)
{
    if (!db_)
        return std::nullopt;
    return blockRecorded(block_.recordBout(*db_, state_.run.gModifAutorisee, state_.fight.gPlace1,
                                           state_.fight.gPlace2, winnerScore, loserScore));
}

PoolOutcome PoolSheet::blockRecorded(PoolOutcome recorded)
{
    if (recorded && recorded->text == PoolText::BoutChangedElsewhere)
        showCurrentBlock();
    return recorded;
}

void PoolSheet::showCurrentBlock()
{
    PoolFinalBlock fresh;
    if (!fresh.open(*db_, false, state_.classe.isTeamClass()))
        block_ = std::move(fresh);
}

}  // namespace tableau
