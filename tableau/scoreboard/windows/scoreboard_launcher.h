#pragma once
// Opens the scoreboard of a fight over the main window and returns when it
// closes: the bracket's click (with the fight clock in use), the pool sheet
// and the team sheet come through here. The board is laid out to the main
// window's size; its fight time is the class's weight row. After a
// validated bracket fight whose node lies on the first sheet, the main
// window's bracket label shows the winner.
//
// A fight with an empty side does not open: the operator reads why, and
// nothing is shown or recorded. A board hidden by "a" is kept and shown
// again, as it was, when the same fight is opened next; any other fight
// gets a board of its own, from no score. One UI thread.

#include "platform/clock.h"
#include "tableau/scoreboard/scoreboard.h"

#include <QString>

#include <optional>
#include <memory>
#include <utility>

class QWidget;

namespace tableau {

class MainWindow;
class ScoreboardWindow;

class ScoreboardLauncher {
public:
    ScoreboardLauncher(TableauState& state, const platform::Clock& clock, Scoreboard::Services services,
                       MainWindow* feuille);
    ~ScoreboardLauncher();

    struct Outcome {
        Scoreboard::Ending ending = Scoreboard::Ending::Open;
        bool recorded = false;  // a recording was made on this board
    };

    // Shows the board modally; a pool or team bout gives its competitors.
    // A fight with an empty side is refused (Outcome: Open, nothing recorded).
    Outcome open(const std::optional<Scoreboard::Competitors>& competitors = std::nullopt);

    // The main window's bracket label `label.first` (0 to 14) shows the
    // winner's name `label.second`: after a board's validation, and after a
    // team encounter's save, as soon as the node is written.
    void showWinnerLabel(const std::pair<int, QString>& label) const;

    // The fight time of the open class, none when no weight row names it.
    std::optional<int> fightSeconds() const;

private:
    // The fight an opening is for, as far as the board can tell it from
    // another: the class, the node and both names.
    struct FightKey {
        QString codeCategorie;
        int node = 0;
        QString nom1, nom2;
        bool operator==(const FightKey&) const = default;
    };
    FightKey fightToOpen(const std::optional<Scoreboard::Competitors>& competitors) const;

    TableauState& state_;
    const platform::Clock& clock_;
    Scoreboard::Services services_;
    MainWindow* mainWindow_;
    std::unique_ptr<Scoreboard> hiddenBoard_;
    std::unique_ptr<ScoreboardWindow> hiddenWindow_;
    FightKey hiddenFight_;
};

}  // namespace tableau
