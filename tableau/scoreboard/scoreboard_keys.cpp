/*
 * Maps a key and its modifiers to the board command and cell index a click would give. Score and
 * penalty keys are checked before the rest, so Alt turns them into right-button clicks. Every
 * other command refuses Alt.
 */
#include "tableau/scoreboard/scoreboard_keys.h"

namespace tableau {

namespace {

// The exact modifier sets that act; Shift with Ctrl, and Alt alone, fall to Other.
enum class State { Other, Shift, Ctrl, ShiftAlt, CtrlAlt };

// Alt only picks the Alt variant, so Shift+Ctrl+Alt is Other too.
State stateOf(KeyModifiers m)
{
    if (m.shift && !m.ctrl)
        return m.alt ? State::ShiftAlt : State::Shift;
    if (m.ctrl && !m.shift)
        return m.alt ? State::CtrlAlt : State::Ctrl;
    return State::Other;
}

// Column of a score letter (ippon 0 .. koka 3), or -1.
int scoreColumn(int key, bool withIppon)
{
    switch (key) {
    case 'I': return withIppon ? 0 : -1;
    case 'W': return 1;
    case 'Y': return 2;
    case 'K': return 3;
    default: return -1;
    }
}

}  // namespace

// Coloured cells are 4 to 7 and white cells 0 to 3. For example, Shift+W gives index 5 and
// Ctrl+Alt+K gives index 3 with the right button.
BoardKeyAction boardKeyAction(int key, KeyModifiers modifiers)
{
    const State state = stateOf(modifiers);
    if (state == State::Other)
        return {};
    const bool coloured = state == State::Shift || state == State::ShiftAlt;
    const bool withAlt = state == State::ShiftAlt || state == State::CtrlAlt;
    const MouseButton button = withAlt ? MouseButton::Right : MouseButton::Left;

    if (const int column = scoreColumn(key, true); column >= 0)
        return {BoardCommand::Score, (coloured ? 4 : 0) + column, button};
    if (key == 'P')
        return {BoardCommand::Penalty, coloured ? 0 : 1, button};
    // Only the score and penalty letters take Alt; O, V, T, F and G with Alt do nothing.
    if (withAlt)
        return {};
    switch (key) {
    case 'O': return {BoardCommand::HoldDown, coloured ? 0 : 1, MouseButton::Left};
    // Validation clicks name label 3 for coloured and 2 for white, always with the right button.
    case 'V': return {BoardCommand::Validate, coloured ? 3 : 2, MouseButton::Right};
    case 'T': return {coloured ? BoardCommand::OpenTimeBox : BoardCommand::ApplyTime, 0, MouseButton::Left};
    case 'F': return {BoardCommand::Close, 0, MouseButton::Left};
    case 'G': return coloured ? BoardKeyAction{BoardCommand::Extension, 0, MouseButton::Left} : BoardKeyAction{};
    default: return {};
    }
}

// F11 and F12 are tested before the modifiers, so any modifier set, none included, switches the
// holder.
HoldDownKeyAction holdDownKeyAction(int key, KeyModifiers modifiers)
{
    if (key == kKeyF11)
        return {HoldDownCommand::ColouredHolds, 0, MouseButton::Left};
    if (key == kKeyF12)
        return {HoldDownCommand::WhiteHolds, 0, MouseButton::Left};
    const State state = stateOf(modifiers);
    if (state == State::Other)
        return {};
    const bool coloured = state == State::Shift || state == State::ShiftAlt;
    const MouseButton button =
        (state == State::ShiftAlt || state == State::CtrlAlt) ? MouseButton::Right : MouseButton::Left;
    if (const int column = scoreColumn(key, false); column >= 0)
        return {HoldDownCommand::Score, (coloured ? 4 : 0) + column, button};
    if (key == 'P')
        return {HoldDownCommand::Penalty, coloured ? 0 : 1, button};
    return {};
}

}  // namespace tableau
