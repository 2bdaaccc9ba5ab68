#include "tableau/scoreboard/windows/pool_scoreboard.h"

#include "tableau/pools/pool_bout_recorder.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/scoreboard/windows/scoreboard_launcher.h"

namespace tableau {

PoolScoreboard::PoolScoreboard(const TableauState& state) : state_(state) {}

void PoolScoreboard::showPoolBout(const PoolBoardBout& bout, PoolBoutRecorder& recorder)
{
    if (launcher_ == nullptr)
        return;
    recorder_ = &recorder;
    launcher_->open(Scoreboard::Competitors{bout.nom1, bout.code1, bout.nom2, bout.code2});
    recorder_ = nullptr;
}

platform::Result<QStringList> PoolScoreboard::savePoolBout(const QString& colouredScore, const QString& whiteScore,
                                                           bool colouredWon)
{
    // A board hidden during a pool bout and shown again from elsewhere has
    // no sheet to write to.
    if (recorder_ == nullptr)
        return platform::Error{platform::ErrorKind::Invalid,
                               poolNoticeText(state_, PoolNotice{PoolText::CannotSave, {}})};
    const PoolOutcome notice = recorder_->recordPoolResult(colouredScore, whiteScore, colouredWon);
    if (!notice)
        return QStringList();
    if (notice->text == PoolText::CategoryNotWritten)
        return QStringList{poolNoticeText(state_, *notice)};
    if (notice->text == PoolText::BoutChangedElsewhere)
        return platform::Error{platform::ErrorKind::Changed, poolNoticeText(state_, *notice)};
    // The operator's no to the final block's question: the board stays open,
    // nothing more to say.
    if (notice->text == PoolText::CorrectionDeclined)
        return platform::Error{platform::ErrorKind::Cancelled, {}};
    return platform::Error{platform::ErrorKind::Io, poolNoticeText(state_, *notice)};
}

}  // namespace tableau
