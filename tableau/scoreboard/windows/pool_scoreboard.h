#pragma once
// The scoreboard of a bout chosen on the pool sheet or in its final block:
// opens the board through the launcher with the bout's names, and is the
// board's pool save, which hands the validated result to the sheet's
// recorder. The recorder's notice comes back as the board's error, so the
// board stays open and shows it; a bout saved whose category file was not
// written closes the board, which says what was not written, and so does a
// bout another PC saved since the sheet read it: the board says so and the
// sheet shows the bout as that PC stored it.
//
// Installed by main.cpp as the main window's poolScoreboard and as the
// launcher's Services::pools. One UI thread.

#include "tableau/frame/tableau_state.h"
#include "tableau/frame/windows/tableau_services.h"
#include "tableau/scoreboard/scoreboard_services.h"

namespace tableau {

class ScoreboardLauncher;

class PoolScoreboard final : public PoolScoreboardService, public PoolBoutSave {
public:
    explicit PoolScoreboard(const TableauState& state);

    // The launcher whose Services::pools is this object.
    void useLauncher(ScoreboardLauncher& launcher) { launcher_ = &launcher; }

    void showPoolBout(const PoolBoardBout& bout, PoolBoutRecorder& recorder) override;
    platform::Result<QStringList> savePoolBout(const QString& colouredScore, const QString& whiteScore,
                                               bool colouredWon) override;

private:
    const TableauState& state_;
    ScoreboardLauncher* launcher_ = nullptr;
    PoolBoutRecorder* recorder_ = nullptr;  // while a board opened here shows
};

}  // namespace tableau
