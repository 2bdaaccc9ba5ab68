/*
 * Runs one fight's scoreboard. open readies the fight from TableauState, the draw file and the
 * given competitors, and the handlers named after the form's controls turn keys and clicks into
 * changes of the ScoreCells, the FightClock and the shared state. Each score or penalty change
 * copies the names into the globals, queues statistics rows in waiting_, sends a snapshot in
 * network mode and emits changed for the view. record flushes those rows and then stores the
 * result through ResultRecording. finish ends the board once: it stops the timers and the clock
 * and emits closeRequested.
 */
#include "tableau/scoreboard/scoreboard.h"

#include "common/code_decision.h"
#include "platform/folder_lookup.h"
#include "tableau/frame/required_part.h"

#include <QRegularExpression>

#include <utility>

namespace tableau {

namespace {

// Period of the repeating banner timer. bannerTick picks its content from the wall clock's second,
// so this period only sets how often the banner is looked at.
constexpr int kBannerIntervalMs = 999;
// Indexed by cell % 4, in the cells' order of ippon, waza-ari, yuko and koka.
const char* const kPointWords[] = {"Ippon", "Waza", "Yuko", "Koka"};

// Default captions of form "FrmChrono".
const char* defaultText(int number)
{
    switch (number) {
    case 1: return "Finale";
    case 2: return "F.Tableau";
    case 3: return "Bronze";
    case 4: return "F.Repechages";
    case 5: return "Repechages";
    case 6: return "Eliminatoires";
    case 7: return "Av.D\u00e9cisif";
    case 8: return "Tableau";
    case 9: return "Modifier Temps";
    case 10: return "Ippon";
    case 11: return "Wazari";
    case 12: return "Yuko";
    case 13: return "Koka";
    case Scoreboard::kTexteAucunTableau: return "%1 : aucun tableau n'est ouvert; le combat n'est pas enregistr\u00e9.";
    case Scoreboard::kTexteSansDroits: return "Les r\u00e9sultats ne peuvent pas \u00eatre enregistr\u00e9s (code d'acc\u00e8s).";
    case Scoreboard::kTexteTempsRefuse:
        return "\u00ab %1 \u00bb n'est pas un temps de combat. Tapez les minutes (4), ou les minutes et les secondes "
               "s\u00e9par\u00e9es par deux-points (3:20 ou 03:20), secondes de 0 \u00e0 59, au moins une seconde ; puis "
               "Ctrl+T.";
    default: return "";
    }
}

QString statisticsWordOf(QChar code, bool opponent)
{
    // A character that is not a decision code gives a blank word. opponent picks the word written
    // on the other competitor's row.
    const common::Code_Decision c = common::codeFromCharacter(code);
    if (c == common::Code_Decision::None)
        return QStringLiteral(" ");
    return opponent ? common::opponentStatisticsWord(c) : common::statisticsWord(c);
}

}  // namespace

Scoreboard::Scoreboard(TableauState& state, const platform::Clock& clock, Services services, QObject* parent)
    : QObject(parent),
      state_(state),
      clock0_(clock),
      services_(std::move(services)),
      clock_(clock),
      waiting_(services_.statistics, *this,
               [this](const QString& message) { Q_EMIT recordingProblem({message}, false); })
{
    requiredPart(services_.sender, "scoreboard's network sender");
    requiredPart(services_.statistics, "scoreboard's statistics database");
    requiredPart(services_.sound, "scoreboard's end sound");
    requiredPart(services_.pools, "scoreboard's pool bout save");
    requiredPart(services_.drawFile, "scoreboard's draw file");
    // Both timers are single-shot; the clock timer is re-armed by armClockTimer after each tick,
    // aimed at the next second boundary.
    for (QTimer* timer : {&clockTimer_, &holdDownTimer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&clockTimer_, &QTimer::timeout, this, &Scoreboard::clockTick);
    connect(&holdDownTimer_, &QTimer::timeout, this, &Scoreboard::holdDownTick);
    bannerTimer_.setInterval(kBannerIntervalMs);
    // qOverload<> selects the argument-free bannerTick, because the bannerTick(int) overload
    // exists too.
    connect(&bannerTimer_, &QTimer::timeout, this, qOverload<>(&Scoreboard::bannerTick));
}

Scoreboard::~Scoreboard() = default;

QString Scoreboard::texte(int number, const QString& fallback) const
{
    // Without a text service, the caller's fallback is used as it is.
    if (services_.texte)
        return services_.texte(number, fallback);
    return fallback;
}

QString Scoreboard::caption(int number) const
{
    // at() throws for a number outside captions_.
    return captions_.at(std::size_t(number));
}

QString Scoreboard::flagFile(const QString& folder, const QString& code)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9 ]*$"));
    // A blank folder or code gives no file, and so does a code with anything but letters, digits
    // and spaces (a '/' or '.' for example). Otherwise the result is folder + code + ".gif", such
    // as "flags/FRA.gif".
    if (folder.trimmed().isEmpty() || code.trimmed().isEmpty() || !plain.match(code).hasMatch())
        return {};
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + code + QStringLiteral(".gif");
}

QStringList Scoreboard::open(std::optional<int> fightSeconds, const std::optional<Competitors>& competitors)
{
    // Errors are collected and returned; none of them stops the opening.
    QStringList errors;
    state_.langue.gForme = QString::fromLatin1(kForme);
    // Every fight starts from nothing: no score, penalty or hold-down of a
    // board before it, nor a result stored in its node, is carried over.
    cells_.reset(state_.settings.gPenalite);
    // Reset happens before anything is read, so a failure later in the opening still leaves an
    // empty board.
    state_.scoreboard.clearHoldDown();
    modePresentation_ = true;
    coteVainqueur_ = 0;
    recording_.reset();

    const bool teamMode = state_.teamEncounters();
    const bool bracket = state_.classe.gSystemeTableau;
    common::DrawFile* file = services_.drawFile();
    // Only a non-repechage bracket fight outside team mode is prepared from the draw file. A
    // missing file gives the "no bracket open" message with the category code.
    if (bracket && !state_.fight.gCombatRepechage && !teamMode) {
        if (file == nullptr) {
            errors << texte(kTexteAucunTableau, QString::fromUtf8(defaultText(kTexteAucunTableau)))
                          .arg(state_.classe.gCodeCategorie);
        } else if (auto fight = prepareFight(*file, state_.bracket); fight) {
            applyPreparedFight(fight.value(), state_);
        } else {
            errors << fight.error().message;
        }
    }

    // Without fightSeconds, the clock is set to 0 and the time box opens. startClockTimer then
    // refuses to run until a time is typed.
    clock_.setDuration(fightSeconds.value_or(0));
    timeBoxEnabled_ = !fightSeconds.has_value();
    digits_ = clock_.digits();
    lastShown_ = clock_.shownSeconds();
    digitColour_ = kGreen;

    // label5_ holds name 1, name 2, code 2 and code 1 in that order: index 3 is the coloured
    // competitor's code and index 2 the white one's. Every later use follows this order.
    label5_ = competitors ? std::array{competitors->nom1, competitors->nom2, competitors->code2, competitors->code1}
                          : std::array{state_.fight.gNom1, state_.fight.gNom2, state_.fight.gCode2, state_.fight.gCode1};
    recording_ = std::make_unique<ResultRecording>(state_, *services_.statistics, *services_.pools);
    // A bracket or repechage fight is recorded only over the records it
    // opens on: another PC may save the same fight while this board runs.
    if (bracket && !teamMode && file != nullptr) {
        if (const platform::Status read = recording_->readFightAsOpened(*file); !read)
            errors << read.error().message;
    }

    // Only this caption and the round label use fromUtf8, because their defaults carry accented
    // letters; the others are plain ASCII.
    captions_[kTexteAvantageDecisif] = texte(kTexteAvantageDecisif, QString::fromUtf8(defaultText(7)));
    captions_[kTexteTableau] = texte(kTexteTableau, QString::fromLatin1(defaultText(8)));
    captions_[kTexteModifierTemps] = texte(kTexteModifierTemps, QString::fromLatin1(defaultText(9)));
    for (int heading = kTexteIppon; heading < kTexteIppon + 4; ++heading)
        captions_[std::size_t(heading)] = texte(heading, QString::fromLatin1(defaultText(heading)));
    bracketLink_ = bracket && !teamMode;

    if (!teamMode) {
        // An individual fight's banner opens on the weight category in yellow.
        banner_ = {state_.classe.gPoidsCategorie, BannerColour::Yellow};
        const QString folder = state_.settings.gDossierDrapeaux.trimmed().isEmpty()
                                   ? QString()
                                   : platform::fromWindowsPath(state_.settings.gDossierDrapeaux);
        // The coloured competitor's flag comes first, from label5_[3].
        flagPaths_ = {flagFile(folder, label5_[3]), flagFile(folder, label5_[2])};
        cellsShown_ = false;
        // In a decisive-advantage extension the round label is the decisive caption; otherwise it
        // follows the round number stored for the fight.
        const int number = state_.scoreboard.gAvantageDecisif ? kTexteAvantageDecisif
                                                               : roundTextNumber(state_.fight.gRecCombat);
        state_.scoreboard.gLibelleTour = texte(number, QString::fromUtf8(defaultText(number)));
        penaltiesShown_ = false;
    } else {
        // A team bout opens on its names too: the cells, which the names
        // would cover, come with the first key or click.
        banner_ = {};
        cellsShown_ = false;
        penaltiesShown_ = false;
    }
    if (state_.run.gModeReseau) {
        // Links are set up before the first snapshot is sent.
        services_.sender->setUpLinks();
        sendState();
    }
    Q_EMIT changed();
    return errors;
}

// ---------------------------------------------------------------- commands

void Scoreboard::Form_KeyDown(int key, KeyModifiers modifiers)
{
    // Each key command goes to the same handler as the matching click, so keyboard and mouse share
    // one path.
    const BoardKeyAction action = boardKeyAction(key, modifiers);
    switch (action.command) {
    case BoardCommand::None: return;
    case BoardCommand::Score: Label4_MouseDown(action.index, action.button); return;
    case BoardCommand::Penalty: Label8_MouseDown(action.index, action.button); return;
    case BoardCommand::HoldDown: Label7_Click(action.index); return;
    case BoardCommand::Validate: Label5_MouseDown(action.index, action.button); return;
    case BoardCommand::OpenTimeBox: Label12_Click(); return;
    case BoardCommand::ApplyTime: Text1_DblClick(); return;
    case BoardCommand::Close: Label11_Click(); return;
    case BoardCommand::Extension: Label18_Click(); return;
    }
}

void Scoreboard::Form_KeyPress(int character)
{
    // The first key leaves presentation mode: Form_Click shows the cells and starts the timers
    // once, then the clock is stopped. With clockEnabled_ now false, a first space starts the
    // clock.
    if (modePresentation_) {
        Form_Click();
        stopClockTimer();
        modePresentation_ = false;
    }
    switch (character) {
    case kCharSpace:
        if (clockEnabled_)
            stopClockTimer();
        else
            startClockTimer();
        break;
    case kCharCtrlA:
        Q_EMIT closeRepechageDrawing();
        break;
    case kCharCtrlQ:
        // Ctrl+Q records the result without validation, so the board stays open.
        record(false);
        break;
    case kCharHide:
        hidden_ = true;
        Q_EMIT hideRequested();
        break;
    default:
        break;
    }
    Q_EMIT changed();
}

void Scoreboard::Form_Click()
{
    cellsShown_ = true;
    namesShown_ = false;
    penaltiesShown_ = true;
    flagsShown_ = true;
    scoringView_ = true;
    // The timers start only at the first click. A startClockTimer call before then only sets
    // clockEnabled_, and the clock starts here.
    if (!intervalsSet_) {
        intervalsSet_ = true;
        bannerTimer_.start();
        if (clockEnabled_)
            startClockTimer();
    }
    Q_EMIT changed();
}

void Scoreboard::Label4_MouseDown(int index, MouseButton button)
{
    // The middle button does nothing.
    if (!cells_.clickScore(index, button))
        return;
    refreshGlobals();
    if (state_.settings.gStatistique) {
        // Cells 4..7 belong to the coloured side (0) and cells 0..3 to the white side (1).
        const int side = index >= 4 ? 0 : 1;
        StatisticsRow row = statisticsRow(side);
        row.poids = state_.classe.gPoidsCategorie.left(4);
        // A right-button removal is marked 101, the same code a backward penalty step gives; an
        // addition gets 0.
        row.nmouvement = button == MouseButton::Right ? 101 : 0;
        row.point = QString::fromLatin1(kPointWords[index % 4]);
        // Rows are only queued here; writeStatistics writes them, at the latest in record or
        // finish.
        waiting_.append({row});
    }
    sendState();
    Q_EMIT changed();
}

void Scoreboard::Label8_MouseDown(int index, MouseButton button)
{
    if (button != MouseButton::Left && button != MouseButton::Right)
        return;
    const ScoreCells::PenaltyStep step = cells_.clickPenalty(index, button);
    refreshGlobals();
    if (state_.settings.gStatistique) {
        const int penalised = index;  // 0 coloured, 1 white
        StatisticsRow own = statisticsRow(penalised);
        own.nmouvement = button == MouseButton::Right ? 101 : 0;
        // When the step did nothing, both rows carry an empty point.
        own.point = step.stepped ? statisticsWordOf(step.newCode, false) : QString();
        StatisticsRow other = statisticsRow(1 - penalised);
        // The opponent row's code comes from ScoreCells: 112..115 for forward steps up to '4', 101
        // for backward ones, otherwise 0.
        other.nmouvement = step.stepCode;
        other.point = step.stepped ? statisticsWordOf(step.newCode, true) : QString();
        waiting_.append({own, other});
    }
    sendState();
    Q_EMIT changed();
}

StatisticsRow Scoreboard::statisticsRow(int side) const
{
    StatisticsRow row;
    row.nom = side == 0 ? label5_[0] : label5_[1];
    row.deleguation = side == 0 ? label5_[3] : label5_[2];
    row.categ = state_.classe.gCodeCategorie.left(2);
    row.poids = state_.classe.gPoidsCategorie;
    row.npds = statisticsWeightCode(state_.classe.gCodeCategorie);
    row.date = clock0_.now().date();
    row.elapsedSeconds = clock_.elapsedSeconds();
    // The score is read after the click has changed the cells, so it already includes this click.
    row.res = side == 0 ? cells_.colouredScore() : cells_.whiteScore();
    row.blanc = side == 1;
    // Rows from keys and clicks never mark a winner.
    row.vainqueur = false;
    row.tour = state_.fight.gRecCombat;
    row.tapis = state_.settings.gTapis;
    return row;
}

void Scoreboard::writeStatistics()
{
    waiting_.write();
}

bool Scoreboard::event(QEvent* event)
{
    // waiting_ handles its own events first; every other event goes to QObject.
    return waiting_.handle(event) || QObject::event(event);
}

void Scoreboard::Label5_MouseDown(int index, MouseButton button)
{
    // The coloured name (0) and code (3) pick side 0; the other two labels pick side 1. Only the
    // right button records, and it does so with validation.
    coteVainqueur_ = (index == 0 || index == 3) ? 0 : 1;
    if (button == MouseButton::Right)
        record(true);
}

void Scoreboard::record(bool validation)
{
    // The keys' rows come before the result's.
    writeStatistics();
    BoardResult result;
    result.coteVainqueur = coteVainqueur_;
    result.colouredScore = cells_.colouredScore();
    result.whiteScore = cells_.whiteScore();
    result.nom1 = label5_[0];
    result.code1 = label5_[3];
    result.nom2 = label5_[1];
    result.code2 = label5_[2];
    result.elapsedSeconds = clock_.elapsedSeconds();
    common::DrawFile* file = services_.drawFile();
    ResultRecording::Outcome outcome = recording_->record(result, file, clock0_.now().date());
    // If no answer_ callback is set, the correction counts as refused.
    if (!outcome.question.isEmpty()) {
        // Another winner while later fights depend on the one stored:
        // recorded only on the operator's yes; on no the board stays open.
        if (!answer_ || !answer_(outcome.question)) {
            recording_->dropCorrection();
            return;
        }
        recording_->confirmCorrection();
        // After confirmation the result is recorded again, and this second outcome is the one
        // reported.
        outcome = recording_->record(result, file, clock0_.now().date());
    }
    switch (outcome.refusal) {
    case ResultRecording::Refusal::None:
        break;
    case ResultRecording::Refusal::NoRights:
        outcome.errors << texte(kTexteSansDroits, QString::fromUtf8(defaultText(kTexteSansDroits)));
        break;
    case ResultRecording::Refusal::NoDrawFile:
        outcome.errors << texte(kTexteAucunTableau, QString::fromUtf8(defaultText(kTexteAucunTableau)))
                              .arg(state_.classe.gCodeCategorie);
        break;
    }
    if (!outcome.errors.isEmpty())
        Q_EMIT recordingProblem(outcome.errors, !outcome.ok);
    if (outcome.savedElsewhere) {
        // The other PC's result stands: the board has nothing left to
        // record, and the bracket shows the fight as it was saved.
        state_.fight.laterFightsEmptied = true;
        finish(Ending::Closed);
        return;
    }
    if (outcome.label)
        lastLabel_ = {*outcome.label, outcome.winnerName};
    // A record without validation, or one that failed, keeps the board open.
    if (!validation || !outcome.ok)
        return;
    state_.scoreboard.gAvantageDecisif = false;
    // The combat post is notified only in network mode and only when a post is named.
    if (state_.run.gModeReseau && !state_.settings.gPosteCombat.trimmed().isEmpty())
        services_.sender->sendToCombat();
    finish(Ending::Validated);
}

void Scoreboard::Label11_Click()
{
    finish(Ending::Closed);
}

void Scoreboard::Label18_Click()
{
    finish(Ending::Extension);
    // The flag is set after finish; the next open then takes the decisive caption as its round
    // label.
    state_.scoreboard.gAvantageDecisif = true;
}

void Scoreboard::finish(Ending ending)
{
    // Only the first ending counts; later calls do nothing, so the statistics are written once.
    if (ending_ != Ending::Open)
        return;
    writeStatistics();
    ending_ = ending;
    clockTimer_.stop();
    bannerTimer_.stop();
    holdDownTimer_.stop();
    clock_.stop();
    Q_EMIT closeRequested();
}

void Scoreboard::Label13_Click(int index)
{
    markers_.at(std::size_t(index)) = !markers_.at(std::size_t(index));
    Q_EMIT changed();
}

void Scoreboard::Label15_Click(int index)
{
    label15Shown_.at(std::size_t(index)) = false;
    Q_EMIT changed();
}

void Scoreboard::Label12_Click()
{
    timeBoxEnabled_ = true;
    Q_EMIT changed();
}

void Scoreboard::Text1_Change(const QString& text)
{
    timeBoxText_ = text;
    // 0:00 is no time to fight: a running clock would end the fight at the
    // first "0" typed of "0:30".
    if (const auto seconds = FightClock::parseTypedTime(text); seconds && *seconds > 0) {
        clock_.setRemaining(*seconds);
        digits_ = clock_.digits();
        lastShown_ = clock_.shownSeconds();
        // A running clock is re-armed so that its next tick follows the new time.
        if (clockEnabled_ && intervalsSet_)
            armClockTimer();
    }
    Q_EMIT changed();
}

void Scoreboard::Text1_DblClick()
{
    if (!timeBoxEnabled_)
        return;
    const auto seconds = FightClock::parseTypedTime(timeBoxText_);
    if (!seconds || *seconds == 0) {
        // The box stays open on what was typed, for the operator to put it
        // right.
        Q_EMIT typedTimeRefused(
            texte(kTexteTempsRefuse, QString::fromUtf8(defaultText(kTexteTempsRefuse))).arg(timeBoxText_.trimmed()));
        return;
    }
    // The accepted text goes through Text1_Change again, so the clock ends up set to it even if
    // the last edit failed.
    Text1_Change(timeBoxText_);
    timeBoxEnabled_ = false;
    Q_EMIT changed();
}

// ---------------------------------------------------------------- clock

void Scoreboard::setClockColour(unsigned colour)
{
    digitColour_ = colour;
}

void Scoreboard::startClockTimer()
{
    clockEnabled_ = true;
    // Before the first click, only the wish to run is kept; Form_Click starts the clock later.
    if (!intervalsSet_)
        return;
    // A clock at 0:00 stays there until a time is typed.
    if (!clock_.start()) {
        clockEnabled_ = false;
        setClockColour(kMagenta);
        return;
    }
    setClockColour(kGreen);
    armClockTimer();
}

void Scoreboard::stopClockTimer()
{
    clockEnabled_ = false;
    clock_.stop();
    clockTimer_.stop();
    setClockColour(kMagenta);
}

void Scoreboard::armClockTimer()
{
    if (const auto due = clock_.msToNextSecond())
        clockTimer_.start(int(*due));
}

void Scoreboard::clockTick()
{
    if (!clock_.running())
        return;
    const bool end = clock_.ranOut();
    if (end) {
        // The clock is stopped at the run-out instant, so the elapsed time does not go past the
        // fight's length.
        clock_.stopAt(clock_.runOutAt());
        clockEnabled_ = false;
        // The end sound is skipped while a hold-down is running.
        if (!state_.scoreboard.gOsaekomiEnCours)
            services_.sound->play(EndSound::Kind::FightEnd);
    }
    const int shown = clock_.shownSeconds();
    // The view and the network are updated only when the shown second changes, or once at the end.
    if (shown != lastShown_ || end) {
        lastShown_ = shown;
        digits_ = clock_.digits();
        sendState();
        Q_EMIT changed();
    }
    if (!end)
        armClockTimer();
}

void Scoreboard::bannerTick()
{
    // The digit is the wall clock's second modulo 10; at 37 s, for example, it is 7.
    bannerTick(clock0_.now().time().second() % 10);
}

void Scoreboard::bannerTick(int digit)
{
    BannerInput input;
    input.teamEncounter = state_.teamEncounters();
    input.poidsCategorie = state_.classe.gPoidsCategorie;
    input.teamClass = state_.classe.isTeamClass();
    input.libelleTour = state_.scoreboard.gLibelleTour;
    input.avantageDecisif = state_.scoreboard.gAvantageDecisif;
    input.nom1 = label5_[0];
    input.nom2 = label5_[1];
    if (input.teamEncounter && services_.teamTexts)
        input.team = services_.teamTexts();
    // The title toggle lives in the state as text; QString::toInt gives 0 for text that is not a
    // number. Both toggles are written back after the tick.
    BannerToggles toggles{state_.scoreboard.gTitreAffiche.toInt(), state_.scoreboard.gBasculeEquipe};
    banner_ = tableau::bannerTick(digit, input, toggles);
    state_.scoreboard.gTitreAffiche = QString::number(toggles.titreAffiche);
    state_.scoreboard.gBasculeEquipe = toggles.basculeEquipe;
    Q_EMIT changed();
}

unsigned Scoreboard::bannerColour() const
{
    switch (banner_.colour) {
    case BannerColour::Yellow: return kYellow;
    case BannerColour::Red: return ScoreCells::kRed;
    case BannerColour::Coloured: return state_.settings.gCouleurFond;
    case BannerColour::White: return ScoreCells::kWhite;
    }
    // Fallback for a value outside the enum.
    return kYellow;
}

// ---------------------------------------------------------------- network

void Scoreboard::refreshGlobals()
{
    state_.fight.gNom1 = label5_[0];
    state_.fight.gCode1 = label5_[3];
    state_.fight.gNom2 = label5_[1];
    state_.fight.gCode2 = label5_[2];
}

ScoreboardSnapshot Scoreboard::snapshot() const
{
    ScoreboardSnapshot s;
    s.tapis = state_.settings.gTapis;
    s.codeCategorie = state_.classe.gCodeCategorie;
    s.nom1 = label5_[0];
    s.nom2 = label5_[1];
    s.code1 = label5_[3];
    s.code2 = label5_[2];
    // The clock digits sent are the ones last drawn, not recomputed.
    s.horloge = digits_;
    s.scoreBlanc = cells_.whiteScore();
    s.scoreCouleur = cells_.colouredScore();
    s.osaekomiCouleur = state_.scoreboard.gOsaekomiCouleur;
    s.osaekomiBlanc = state_.scoreboard.gOsaekomiBlanc;
    s.secondesOsaekomi = state_.scoreboard.gSecondesOsaekomi;
    return s;
}

void Scoreboard::sendState()
{
    // Outside network mode nothing is sent.
    if (!state_.run.gModeReseau)
        return;
    // Pool and team bouts show names the globals do not hold yet.
    refreshGlobals();
    services_.sender->sendState(snapshot());
}

}  // namespace tableau
