// The hold-down of the board: the holder's side and its gauges, the seconds
// counted to the limit, Sono/Yoshi and Toketa, and the keys of the hold-down
// window.
#include "tableau/scoreboard/scoreboard.h"

namespace tableau {

namespace {

// The waza-ari cells of the coloured and the white side: the hold-down's
// limit depends on whether its holder has one.
constexpr int kWazaAriColoured = 5;
constexpr int kWazaAriWhite = 1;

}  // namespace

void Scoreboard::Label7_Click(int index)
{
    if (holdDown_ != nullptr || ending_ != Ending::Open)
        return;
    ScoreboardState& sb = state_.scoreboard;
    sb.gCoteTenant = index == 0 ? 0 : 1;
    sb.gCaseWazaTenant = index == 0 ? kWazaAriColoured : kWazaAriWhite;
    sb.gOsaekomiCouleur = index == 0;
    sb.gOsaekomiBlanc = index != 0;
    holdDown_ = std::make_unique<HoldDown>(clock0_);
    holdDown_->start(cells_.count(sb.gCaseWazaTenant) > 0);
    sb.gOsaekomiEnCours = true;
    const auto side = std::size_t(sb.gCoteTenant);
    if (!label15Shown_[side]) {
        label15Shown_[side] = true;
        label15_[side] = QStringLiteral(" ");
    }
    armHoldDownTimer();
    Q_EMIT holdDownStarted();
    Q_EMIT changed();
}

unsigned Scoreboard::holdDownBackground() const
{
    return state_.scoreboard.gCoteTenant == 0 ? state_.settings.gCouleurFond : ScoreCells::kWhite;
}

QString Scoreboard::holdDownCaption() const
{
    return state_.scoreboard.gCoteTenant == 0 ? label5_[0] : label5_[1];
}

QString Scoreboard::holdDownButtonCaption() const
{
    return (holdDown_ != nullptr && !holdDown_->running()) ? QStringLiteral("Y&oshi") : QStringLiteral("&Sono");
}

void Scoreboard::armHoldDownTimer()
{
    if (holdDown_ == nullptr)
        return;
    if (const auto due = holdDown_->msToNextSecond())
        holdDownTimer_.start(int(*due));
}

void Scoreboard::holdDownTick()
{
    if (holdDown_ == nullptr || !holdDown_->running())
        return;
    for (int due = holdDown_->secondsDue(); due > 0 && holdDown_ != nullptr; --due)
        countHoldDownSecond();
    if (holdDown_ != nullptr)
        armHoldDownTimer();
}

void Scoreboard::countHoldDownSecond()
{
    ScoreboardState& sb = state_.scoreboard;
    holdDown_->countSecond();
    const int s = holdDown_->counted();
    durations_[std::size_t(sb.gCoteTenant)] = s;
    (sb.gCoteTenant == 0 ? sb.gDureeOsaekomi1 : sb.gDureeOsaekomi2) = s;
    sb.gSecondesOsaekomi = QString::number(s - 1);
    sendState();
    const int limit = HoldDown::limit(cells_.count(sb.gCaseWazaTenant) > 0);
    Q_EMIT changed();
    if (s < limit)
        return;
    // The limit: the fight clock stops at that second, its digits as they
    // stand there in the stopped colour, and the end sounds. Closing the
    // hold-down sends the board as it now stands.
    const qint64 at = holdDown_->momentOfSecond(s);
    holdDown_->stop();
    holdDownTimer_.stop();
    clock_.stopAt(at);
    clockTimer_.stop();
    clockEnabled_ = false;
    digits_ = clock_.digits();
    lastShown_ = clock_.shownSeconds();
    setClockColour(kMagenta);
    services_.sound->play(EndSound::Kind::HoldDownEnd);
    holdDownClosed();
}

void Scoreboard::holdDownSonoYoshi()
{
    if (holdDown_ == nullptr)
        return;
    if (holdDown_->running()) {
        holdDownTick();  // seconds already run are counted before the pause
        if (holdDown_ == nullptr)
            return;
        holdDown_->pause();
        holdDownTimer_.stop();
        stopClockTimer();
    } else {
        holdDown_->resume();
        armHoldDownTimer();
        startClockTimer();
        if (clockEnabled_)
            setClockColour(kGreen);
    }
    Q_EMIT changed();
}

void Scoreboard::holdDownToketa()
{
    if (holdDown_ == nullptr)
        return;
    ScoreboardState& sb = state_.scoreboard;
    if (holdDown_->running())
        holdDownTick();
    if (holdDown_ == nullptr)
        return;
    sb.gOsaekomiEnCours = false;
    if (sb.gCoteTenant == 0)
        label15Colour_[0] = state_.settings.gCouleurFond;
    holdDownClosed();
}

void Scoreboard::holdDownKey(int key, KeyModifiers modifiers)
{
    if (holdDown_ == nullptr)
        return;
    ScoreboardState& sb = state_.scoreboard;
    const HoldDownKeyAction action = holdDownKeyAction(key, modifiers);
    switch (action.command) {
    case HoldDownCommand::None:
        return;
    case HoldDownCommand::ColouredHolds:
    case HoldDownCommand::WhiteHolds: {
        const bool coloured = action.command == HoldDownCommand::ColouredHolds;
        holdDownTick();  // seconds already run belong to the previous holder
        if (holdDown_ == nullptr)
            return;
        sb.gCaseWazaTenant = coloured ? kWazaAriColoured : kWazaAriWhite;
        sb.gCoteTenant = coloured ? 0 : 1;
        sb.gOsaekomiCouleur = coloured;
        sb.gOsaekomiBlanc = !coloured;
        holdDown_->setLastGaugeFull(cells_.count(sb.gCaseWazaTenant) > 0);
        Q_EMIT changed();
        return;
    }
    case HoldDownCommand::Score:
        Label4_MouseDown(action.index, action.button);
        return;
    case HoldDownCommand::Penalty:
        Label8_MouseDown(action.index, action.button);
        return;
    }
}

void Scoreboard::holdDownClosed()
{
    if (holdDown_ == nullptr)
        return;
    ScoreboardState& sb = state_.scoreboard;
    sb.gOsaekomiEnCours = false;
    const auto side = std::size_t(sb.gCoteTenant);
    const std::optional<int> duration = durations_[side];
    label15_[side] = duration ? QStringLiteral("%1").arg(*duration, 2, 10, QLatin1Char('0')) : QStringLiteral(" ");
    label15Large_[side] = true;
    sb.gSecondesOsaekomi.clear();
    sb.gOsaekomiCouleur = false;
    sb.gOsaekomiBlanc = false;
    holdDown_.reset();
    holdDownTimer_.stop();
    // The mat's clock and TV computers drop the hold-down now, whether the
    // operator ended it or its limit did: no key or clock second may follow.
    sendState();
    Q_EMIT holdDownEnded();
    Q_EMIT changed();
}

}  // namespace tableau
