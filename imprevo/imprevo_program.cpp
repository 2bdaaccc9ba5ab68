/*
 * Attaches the weigh-in lists, the fight orders and the results window to the main window, in that
 * order; only the results window is given the clock.
 */
#include "imprevo/imprevo_program.h"

#include "imprevo/fight_orders/windows/fight_orders.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/results/windows/results_window.h"
#include "imprevo/weigh_in/windows/weigh_in_print.h"

namespace imprevo {

void hangSubsystems(MainWindow& window, const platform::Clock& clock)
{
    attachWeighInLists(window);
    // Owned by the window.
    new FightOrders(window);
    ResultsWindow::attachTo(window, clock);
}

}  // namespace imprevo
