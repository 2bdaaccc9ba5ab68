#include "tableau/scoreboard/result_recording.h"

#include "common/code_place.h"
#include "common/draw_code.h"
#include "common/score_combat.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/correction_question.h"
#include "tableau/bracket/winner_copy.h"
#include "tableau/pools/pool_points.h"
#include "tableau/scoreboard/fight_preparation.h"

#include <functional>
#include <utility>

namespace tableau {

QString statisticsWeightCode(const QString& codeCategorie)
{
    const common::DrawCode code = common::DrawCode::atEnd(codeCategorie.trimmed());
    return code.weight > 0 ? QString::number(code.weight) : codeCategorie.mid(2, 1);
}

ResultRecording::ResultRecording(TableauState& state, StatisticsWriter& statistics, PoolBoutSave& pools)
    : state_(state),
      statistics_(statistics),
      pools_(pools),
      tourTableau_(state.fight.gTourTableau),
      tourRepechage_(state.fight.gTourRepechage)
{
}

platform::Status ResultRecording::readFightAsOpened(const common::DrawFile& file)
{
    const FightEntry& fight = state_.fight;
    auto read = readFightAsRead(file, {fight.gRec1, fight.gRec2, fight.gRecCombat});
    if (!read)
        return read.error();
    opened_ = std::move(read).value();
    return {};
}

ResultRecording::Outcome ResultRecording::record(const BoardResult& board, common::DrawFile* drawFile,
                                                 const QDate& today)
{
    Outcome outcome;
    FightEntry& fight = state_.fight;
    fight.gScore1 = board.colouredScore;
    fight.gScore2 = board.whiteScore;

    if (!state_.classe.gSystemeTableau) {
        // A bout of a team encounter: the encounter sheet takes both scores
        // when the board closes and saves the encounter itself.
        if (state_.classe.isTeamClass()) {
            recorded_ = true;
            return outcome;
        }
        if (!state_.run.gModifAutorisee) {
            outcome.ok = false;
            outcome.refusal = Refusal::NoRights;
            return outcome;
        }
        const platform::Result<QStringList> saved =
            pools_.savePoolBout(board.colouredScore, board.whiteScore, board.coteVainqueur == 0);
        if (!saved) {
            outcome.ok = false;
            outcome.savedElsewhere = saved.error().kind == platform::ErrorKind::Changed;
            if (saved.error().kind != platform::ErrorKind::Cancelled)
                outcome.errors << saved.error().message;
        } else {
            outcome.errors << saved.value();
        }
        recorded_ = outcome.ok;
        return outcome;
    }

    // Another winner for a fight whose winner or loser has fought on since
    // is asked before anything, its statistics rows too, is written.
    const bool writesDrawFile = !state_.teamEncounters() && state_.run.gModifAutorisee && drawFile != nullptr;
    if (writesDrawFile && !checkLaterFights(board, *drawFile, outcome))
        return outcome;

    if (state_.settings.gStatistique)
        writeStatistics(board, today, outcome);

    // A bout of a team encounter: the encounter sheet records the encounter.
    if (state_.teamEncounters() || !state_.run.gModifAutorisee) {
        recorded_ = true;
        return outcome;
    }
    if (drawFile == nullptr) {
        outcome.ok = false;
        outcome.refusal = Refusal::NoDrawFile;
        return outcome;
    }
    writeDrawFile(board, *drawFile, outcome);
    return outcome;
}

void ResultRecording::writeStatistics(const BoardResult& board, const QDate& today, Outcome& outcome)
{
    FightEntry& fight = state_.fight;
    fight.gNom1 = board.nom1;
    fight.gCode1 = board.code1;
    fight.gNom2 = board.nom2;
    fight.gCode2 = board.code2;
    const bool whiteWins = board.coteVainqueur == 1;

    // The fight's own row only: a row filed under the winner's next fight
    // would stand in that fight's technique window as a blank action of his.
    StatisticsRow winner;
    winner.nom = whiteWins ? board.nom2 : board.nom1;
    winner.categ = state_.classe.gCodeCategorie.left(2);
    winner.poids = state_.classe.gPoidsCategorie.left(4);
    winner.npds = statisticsWeightCode(state_.classe.gCodeCategorie);
    winner.deleguation = whiteWins ? board.code2 : board.code1;
    winner.date = today;
    winner.tapis = state_.settings.gTapis;
    winner.elapsedSeconds = board.elapsedSeconds;
    winner.nmouvement = 103;
    winner.point = QStringLiteral("Vainq");
    winner.res = whiteWins ? board.whiteScore : board.colouredScore;
    winner.blanc = whiteWins;
    winner.vainqueur = true;
    winner.tour = fight.gRecCombat;
    state_.scoreboard.gTourMemo = ScoreboardState::kNoTourMemo;

    // A recording made again replaces the rows of the earlier one.
    for (qint64 id : std::as_const(statisticsRows_)) {
        const platform::Status removed = statistics_.removeRow(id);
        if (!removed)
            outcome.errors << removed.error().message;
    }
    statisticsRows_.clear();
    const auto added = statistics_.appendRow(winner);
    if (!added) {
        outcome.errors << added.error().message;
        return;
    }
    statisticsRows_.append(added.value());
}

void ResultRecording::dropCorrection()
{
    correction_.reset();
    confirmed_ = false;
}

bool ResultRecording::checkLaterFights(const BoardResult& board, common::DrawFile& file, Outcome& outcome)
{
    // Another PC saved the fight since the board opened: nothing to ask.
    if (!opened_.empty()) {
        const auto still = stillAsRead(file, opened_);
        if (!still) {
            outcome.ok = false;
            outcome.errors << still.error().message;
            return false;
        }
        if (!still.value()) {
            dropCorrection();
            outcome.ok = false;
            outcome.savedElsewhere = true;
            outcome.errors << fightSavedElsewhere(state_);
            return false;
        }
    }
    // Confirmed: written as the operator was asked, if nothing changed since.
    if (confirmed_ && correction_)
        return true;
    dropCorrection();
    const FightEntry& fight = state_.fight;
    const int winnerRec = board.coteVainqueur == 1 ? fight.gRec2 : fight.gRec1;
    common::Enreg_Tirage winner;
    if (before_.count(winnerRec) != 0) {
        winner = before_.at(winnerRec);
    } else {
        const auto read = file.read(winnerRec);
        if (!read) {
            outcome.ok = false;
            outcome.errors << read.error().message;
            return false;
        }
        winner = read.value().record;
    }
    // Recorded again, the result replaces the board's own: it is weighed
    // against the node as the board found it.
    const auto storedBefore = before_.find(fight.gRecCombat);
    auto later = correctionOf(file, classFights(classSystemOf(state_)), fight.gRecCombat, winner,
                              storedBefore != before_.end() ? &storedBefore->second : nullptr);
    if (!later) {
        outcome.ok = false;
        outcome.errors << later.error().message;
        return false;
    }
    correction_ = std::move(later).value();
    if (!correction_ || !correction_->anyFought())
        return true;
    outcome.ok = false;
    outcome.question = correctionQuestion(state_, *correction_, correction_->stored, winner);
    return false;
}

void ResultRecording::writeDrawFile(const BoardResult& board, common::DrawFile& file, Outcome& outcome)
{
    FightEntry& fight = state_.fight;
    const bool whiteWins = board.coteVainqueur == 1;
    const int winnerRec = whiteWins ? fight.gRec2 : fight.gRec1;
    const int loserRec = whiteWins ? fight.gRec1 : fight.gRec2;
    const int nodeRec = fight.gRecCombat;
    const QString winnerScore = whiteWins ? board.whiteScore : board.colouredScore;
    const QString loserScore = whiteWins ? board.colouredScore : board.whiteScore;

    // The records as the board's first recording found them.
    std::map<int, common::Enreg_Tirage> base = before_;
    for (int rec : {fight.gRec1, fight.gRec2, nodeRec}) {
        if (base.count(rec) != 0)
            continue;
        const auto read = file.read(rec);
        if (!read) {
            outcome.ok = false;
            outcome.errors << read.error().message;
            return;
        }
        base[rec] = read.value().record;
    }
    const bool again = !before_.empty();

    const common::FightRound round{tourTableau_, tourRepechage_};
    const std::optional<common::Code_Place> loserPlace = common::Code_Place::forLoser(round);
    const std::optional<common::Code_Place> winnerPlace = common::Code_Place::forWinnerNode(round);
    const int r = round.level();
    const bool link = r >= 1 && r <= common::tirage_format::kLienCount - 1
                      && !common::Score_Combat::fromField(loserScore).withholdsLink();
    const common::Enreg_Tirage winner = base.at(winnerRec);

    // The loser's record keeps everything but its place.
    auto loserChange = [&](const common::Enreg_Tirage& current) {
        common::Enreg_Tirage loser = current;
        if (loserPlace)
            loser.Liens[7] = loserPlace->stored();
        return loser;
    };
    // The node takes the winner's copy and both scores; its other links
    // and its technique stay.
    auto nodeChange = [&](const common::Enreg_Tirage& current) {
        common::Enreg_Tirage node = current;
        copyWinner(node, winner);
        node.Score1 = winnerScore;
        node.Score2 = loserScore;
        if (link)
            node.Liens[std::size_t(r - 1)] = qint16(loserRec);
        if (winnerPlace)
            node.Liens[7] = winnerPlace->stored();
        return node;
    };

    // Every record is read again and written under one lock, only while the
    // fight stands as the board read it. Recorded again, the records start
    // from what the first recording found (the earlier loser put back); the
    // first time, from what the file holds now.
    const auto from = [&](int record, const common::Enreg_Tirage& current) {
        return again ? before_.at(record) : current;
    };
    std::vector<std::pair<int, RecordChange>> writes;
    writes.emplace_back(loserRec, [&](const common::Enreg_Tirage& current) {
        return std::optional<common::Enreg_Tirage>(loserChange(from(loserRec, current)));
    });
    if (again) {
        writes.emplace_back(winnerRec, [&](const common::Enreg_Tirage&) {
            return std::optional<common::Enreg_Tirage>(before_.at(winnerRec));
        });
    }
    const auto node = [&](const common::Enreg_Tirage& current) { return nodeChange(from(nodeRec, current)); };
    platform::Result<CorrectionWrite> written = CorrectionWrite::Written;
    const bool correcting = correction_.has_value();
    if (correcting) {
        // The node with the later records it empties, under the same lock:
        // when another PC changed them since, nothing at all is written.
        const std::optional<LaterFights> correction = std::exchange(correction_, std::nullopt);
        confirmed_ = false;
        written = writeCorrection(file, *correction, node, &opened_, writes);
    } else {
        writes.emplace_back(nodeRec, [&](const common::Enreg_Tirage& current) {
            return std::optional<common::Enreg_Tirage>(node(current));
        });
        written = writeOverAsRead(file, opened_, writes);
    }
    if (!written) {
        outcome.ok = false;
        outcome.errors << written.error().message;
        return;
    }
    if (written.value() == CorrectionWrite::SavedElsewhere) {
        outcome.ok = false;
        outcome.savedElsewhere = true;
        outcome.errors << fightSavedElsewhere(state_);
        return;
    }
    if (written.value() == CorrectionWrite::ChangedSince) {
        outcome.ok = false;
        outcome.errors << correctionChangedSince(state_);
        return;
    }
    if (correcting)
        fight.laterFightsEmptied = true;
    if (!again)
        before_ = base;
    if (const platform::Status flushed = file.flush(); !flushed)
        outcome.errors << flushed.error().message;

    recorded_ = true;
    fight.gGradeResultat = fixedField(winner.Grade, common::tirage_format::kGrade.width);
    fight.gTourTableau = 0;
    fight.gTourRepechage = 0;
    if (nodeRec < 128) {
        outcome.label = fight.gEtiquetteCombat;
        outcome.winnerName = fixedField(winner.Nom, common::tirage_format::kNom.width);
    }
}

}  // namespace tableau
