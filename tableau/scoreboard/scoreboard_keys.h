#pragma once
// The key tables of the scoreboard and of its hold-down window: which
// handler a key runs, with the cell and the mouse button a click would give.
// Keys are the letter's upper-case code (73 for I), F11 122, F12 123; the
// modifiers are the exact set held.
//
// Plain functions; no state.

#include "tableau/scoreboard/score_cells.h"

namespace tableau {

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

enum class BoardCommand {
    None,
    Score,        // Label4_MouseDown(index, button)
    Penalty,      // Label8_MouseDown(index, button)
    HoldDown,     // Label7_Click(index)
    Validate,     // Label5_MouseDown(index, right button)
    OpenTimeBox,  // Label12_Click
    ApplyTime,    // Text1_DblClick
    Close,        // Label11_Click
    Extension,    // Label18_Click
};

struct BoardKeyAction {
    BoardCommand command = BoardCommand::None;
    int index = 0;
    MouseButton button = MouseButton::Left;
    bool operator==(const BoardKeyAction&) const = default;
};

// Form_KeyDown: Shift and Shift+Alt act for the coloured competitor, Ctrl and
// Ctrl+Alt for the white one; every other state does nothing.
BoardKeyAction boardKeyAction(int key, KeyModifiers modifiers);

enum class HoldDownCommand {
    None,
    ColouredHolds,  // F11
    WhiteHolds,     // F12
    Score,          // a scoreboard score cell, as clicked
    Penalty,        // a scoreboard penalty cell, as clicked
};

struct HoldDownKeyAction {
    HoldDownCommand command = HoldDownCommand::None;
    int index = 0;
    MouseButton button = MouseButton::Left;
    bool operator==(const HoldDownKeyAction&) const = default;
};

// Gauge1_KeyDown: F11 and F12 whatever the modifiers, then W, Y, K and P
// forwarded to the board's cells (not I: no ippon from this window).
HoldDownKeyAction holdDownKeyAction(int key, KeyModifiers modifiers);

// Character codes the board's KeyPress acts on.
inline constexpr int kCharSpace = 32;
inline constexpr int kCharCtrlA = 1;
inline constexpr int kCharCtrlQ = 17;
inline constexpr int kCharHide = 'a';

inline constexpr int kKeyF11 = 122;
inline constexpr int kKeyF12 = 123;

}  // namespace tableau
