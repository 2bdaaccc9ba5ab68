/*
 * Opens the scoreboard modally for the fight the state points to, and first refuses a fight with
 * an empty side. fightToOpen builds the key that tells fights apart. open compares that key with
 * the key of a board kept hidden: on a match it reuses that board and its window, otherwise it
 * builds a new board from the services, the class's fight seconds and the main window's size and
 * position. Once the dialog returns, open reads the outcome from the board, shows the winner label
 * and clears the state's rounds. It keeps the board only if the board was hidden while still open.
 */
#include "tableau/scoreboard/windows/scoreboard_launcher.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/category_menus.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/frame/required_part.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/error_window.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/scoreboard/fight_preparation.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"

#include <QLabel>

namespace tableau {

ScoreboardLauncher::ScoreboardLauncher(TableauState& state, const platform::Clock& clock,
                                       Scoreboard::Services services, MainWindow* feuille)
    : state_(state), clock_(clock), services_(std::move(services)), mainWindow_(feuille)
{
}

ScoreboardLauncher::~ScoreboardLauncher() = default;

std::optional<int> ScoreboardLauncher::fightSeconds() const
{
    return CategoryMenus::fightSeconds(state_.settings.systemFolderPath(), state_.classe.gCodeCategorie);
}

ScoreboardLauncher::FightKey ScoreboardLauncher::fightToOpen(
    const std::optional<Scoreboard::Competitors>& competitors) const
{
    // The key starts from the state: the class, the fight record and its two names. It stays like
    // this for a bracket fight the board does not prepare, or when there is no draw file.
    FightKey key{state_.classe.gCodeCategorie, state_.fight.gRecCombat, state_.fight.gNom1, state_.fight.gNom2};
    if (competitors) {
        // A pool or team bout: its names, and its pair in the pool shown.
        key.nom1 = competitors->nom1;
        key.nom2 = competitors->nom2;
        // The node is -(100 × pool + 10 × place1 + place2). For example, pool 2 with places 1 and
        // 3 gives -213, so the pair's places are part of the key.
        key.node = -(100 * state_.poule.gPouleCourante + 10 * state_.fight.gPlace1 + state_.fight.gPlace2);
        return key;
    }
    // A bracket fight is the clicked label's, which the board prepares.
    const bool preparedByBoard =
        state_.classe.gSystemeTableau && !state_.fight.gCombatRepechage && !state_.teamEncounters();
    common::DrawFile* file = requiredPart(services_.drawFile, "scoreboard's draw file")();
    if (preparedByBoard && file != nullptr) {
        // If prepareFight gives no fight, the key keeps the state's record and names.
        if (const auto fight = prepareFight(*file, state_.bracket); fight) {
            key.node = fight.value().position.recCombat;
            key.nom1 = fight.value().nom1;
            key.nom2 = fight.value().nom2;
        }
    }
    return key;
}

ScoreboardLauncher::Outcome ScoreboardLauncher::open(const std::optional<Scoreboard::Competitors>& competitors)
{
    const FightKey fight = fightToOpen(competitors);
    // A non-empty refusal means a side is empty. The operator is told, the state's rounds are
    // dropped and the default Outcome (Open, nothing recorded) is returned.
    if (const QString refusal = emptySideRefusal(state_, fight.nom1, fight.nom2); !refusal.isEmpty()) {
        platform::Dialogs::message(mainWindow_, refusal, platform::MessageButtons::Ok,
                                   platform::MessageIcon::Exclamation);
        state_.clearFightRounds();
        return {};
    }
    std::unique_ptr<Scoreboard> board;
    std::unique_ptr<ScoreboardWindow> window;
    // The hidden board is reused only for an equal key: same class, node and both names.
    if (hiddenBoard_ != nullptr && hiddenFight_ == fight) {
        board = std::move(hiddenBoard_);
        window = std::move(hiddenWindow_);
    } else {
        // A board hidden on another fight is left: its scores are that
        // fight's, never this one's.
        hiddenWindow_.reset();
        hiddenBoard_.reset();
        Scoreboard::Services services = services_;
        // Without a texte service, captions come from TableauTexts read on the state under
        // Scoreboard::kForme. The shared_ptr keeps the texts alive as long as the lambda's copies
        // live.
        if (!services.texte) {
            auto texts = std::make_shared<TableauTexts>(state_);
            services.texte = [texts](int number, const QString& fallback) {
                return texts->text(Scoreboard::kForme, number, fallback);
            };
        }
        board = std::make_unique<Scoreboard>(state_, clock_, services);
        const QStringList errors = board->open(fightSeconds(), competitors);
        // The errors from open are shown, but the board still opens.
        if (!errors.isEmpty())
            platform::Dialogs::message(mainWindow_, errors.join(QLatin1Char('\n')));
        // Without a main window the board gets a fixed size of 807 by 597 pixels.
        const QSize size = mainWindow_ != nullptr ? mainWindow_->frameGeometry().size() : QSize(807, 597);
        window = std::make_unique<ScoreboardWindow>(*board, size, mainWindow_);
        if (mainWindow_ != nullptr)
            window->move(mainWindow_->frameGeometry().topLeft());
    }
    // Blocks until the board closes or hides itself.
    platform::Dialogs::exec(*window);

    Outcome outcome;
    outcome.ending = board->ending();
    outcome.recorded = board->recorded();
    if (const auto label = board->winnerLabel())
        showWinnerLabel(*label);
    // The board took its rounds when it opened: whether it recorded or was
    // closed without a result, none is left for the next fight.
    state_.clearFightRounds();
    // Any other ending, or a board that was not hidden, lets the board and window be destroyed on
    // return.
    if (outcome.ending == Scoreboard::Ending::Open && board->hidden()) {
        // Hidden, not unloaded: the next opening shows it again as it is.
        hiddenBoard_ = std::move(board);
        hiddenWindow_ = std::move(window);
        hiddenFight_ = fight;
    }
    return outcome;
}

void ScoreboardLauncher::showWinnerLabel(const std::pair<int, QString>& label) const
{
    // No main window, or an index outside 0 to 14: nothing is shown.
    if (mainWindow_ != nullptr && label.first >= 0 && label.first < 15)
        mainWindow_->Etiquette1(label.first)->setText(label.second);
}

}  // namespace tableau
