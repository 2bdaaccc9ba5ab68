#include "enrolda/registration/edited_row_rule.h"

namespace enrolda {

EditedRowRule::Decision EditedRowRule::decide(Event event, const Row& row)
{
    using D = Decision;
    if (!row.present)
        return D::Nothing;
    const bool newLine = !row.stored;
    // The operator comes back from there to the cell as he left it.
    if (event == Event::FocusAwayKept)
        return D::Wait;
    if (event == Event::Enter)
        return newLine && !row.edited ? D::Nothing : D::StoreAsEnter;
    if (!row.edited)
        return event == Event::LeaveRow && newLine ? D::Drop : D::Nothing;
    switch (event) {
    case Event::Enter:
        break;
    case Event::LeaveRow:
        return newLine ? D::StoreAsEnter : D::Store;
    case Event::OtherRowMenu:
        // The menu stays off the competitor typed; a correction goes with the
        // cursor to the row of the menu.
        return newLine ? D::Wait : D::Store;
    case Event::FocusAway:
        return newLine ? D::Wait : D::Store;
    case Event::FocusAwayKept:
    case Event::Follow:
        return D::Wait;
    case Event::WeightShortcut:
        return newLine ? D::StoreAsEnter : D::Store;
    case Event::LicenceStore:
        return D::Store;
    case Event::FileRead:
        return newLine && row.typing ? D::SayItWaits : D::Store;
    case Event::LeaveGrid:
        return newLine && row.typing ? D::StoreAsEnter : D::Store;
    }
    return D::Nothing;
}

}  // namespace enrolda
