#pragma once
// Enregistre_Resultat: the validated result of the fight on the board,
// written to the draw file (the loser's place, the winner's copy in the
// fight's node with both scores, the link to the beaten competitor and the
// winner's place), to the pool sheet through the pool save, and as the
// winner's statistics row.
//
// Both draw records are built before either is written; a record that
// cannot be read leaves the file untouched. A recording made again on the
// same board (the record key, then the validation, maybe for the other side)
// starts from the records as they were before the board's first recording,
// with the board's round, and replaces the board's statistics row.
//
// A result that gives a bracket or repechage fight another winner while
// later fights that followed from it have a result (later_fights.h) writes
// nothing, statistics rows included, and gives the question to ask; once
// confirmed, the node is written with those later fights emptied. A
// recording made again weighs the new winner against the node as it was
// before the board's first recording, as a single recording would.
//
// The fight's records are kept as the board read them when it opened
// (readFightAsOpened): when another PC saved the fight since, nothing is
// written, statistics rows included, and the outcome says so.
//
// One instance per opening of the board. One UI thread.

#include "common/draw_file.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/scoreboard_services.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace tableau {

// What the board gives the recording.
struct BoardResult {
    int coteVainqueur = 0;     // 0 coloured, 1 white
    QString colouredScore;     // Label4(4..7) & Label8(0)
    QString whiteScore;        // Label4(0..3) & Label8(1)
    QString nom1, code1;       // Label5(0), Label5(3)
    QString nom2, code2;       // Label5(1), Label5(2)
    int elapsedSeconds = 0;    // TempsInitial - TempsRestant
};

class ResultRecording {
public:
    // Why nothing was written, when the board itself refused.
    enum class Refusal { None, NoRights, NoDrawFile };

    struct Outcome {
        bool ok = true;             // false: the result is not (wholly) recorded; the board stays open
        Refusal refusal = Refusal::None;
        QStringList errors;         // each names its file
        std::optional<int> label;   // bracket label to show the winner in
        QString winnerName;         // 20 characters
        // Not empty: the result gives the fight another winner while later
        // fights with a result depend on it. Nothing was written; the
        // operator is asked this, and on his yes the board confirms
        // (confirmCorrection) and records again.
        QString question;
        // Another PC saved the fight since the board opened: nothing was
        // written (errors say so); the board has nothing left to record.
        bool savedElsewhere = false;
    };

    // Takes the fight's rounds and next-fight memory from the state as the
    // board opens with them.
    ResultRecording(TableauState& state, StatisticsWriter& statistics, PoolBoutSave& pools);

    // The fight's two sides and node (gRec1, gRec2, gRecCombat) as the
    // board opens on them: what its result may be written over. Without
    // it the result is written over whatever the file holds.
    platform::Status readFightAsOpened(const common::DrawFile& file);

    Outcome record(const BoardResult& board, common::DrawFile* drawFile, const QDate& today);

    bool recordedOnce() const { return recorded_; }

    // The operator said yes to the last question: the next recording
    // empties the later fights it named, provided none of them changed
    // since it was asked.
    void confirmCorrection() { confirmed_ = true; }
    // He said no: the next recording asks again.
    void dropCorrection();

private:
    void writeStatistics(const BoardResult& board, const QDate& today, Outcome& outcome);
    void writeDrawFile(const BoardResult& board, common::DrawFile& file, Outcome& outcome);
    // Before anything is written: whether the result re-decides a fight
    // whose later fights must be emptied, and whether the operator must be
    // asked first (outcome.question). False when nothing can be written.
    bool checkLaterFights(const BoardResult& board, common::DrawFile& file, Outcome& outcome);

    TableauState& state_;
    StatisticsWriter& statistics_;
    PoolBoutSave& pools_;
    int tourTableau_;
    int tourRepechage_;
    bool recorded_ = false;
    std::map<int, common::Enreg_Tirage> before_;  // records as the first recording found them
    FightAsRead opened_;  // the fight's records as read at the opening, then as this board wrote them
    std::optional<LaterFights> correction_;  // what the next write empties, as read (or asked)
    bool confirmed_ = false;
    QList<qint64> statisticsRows_;
};

}  // namespace tableau
