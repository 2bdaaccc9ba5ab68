#pragma once
// EditedRowRule: when the entry grid stores the row being edited, keeps it
// waiting as typed, or says that it waits. The grid asks it at every event
// that may end an edit (Enter, the cursor leaving the row, the focus leaving
// the grid, a row's menu, a shortcut that writes, whatever reads or writes
// the category file, the file followed as another PC writes it) and does
// what it answers, in one place (EntryGrid::settle).
//
// A row reaches the file when the operator confirms it: Enter, or leaving
// the row, as the grid stores any row it leaves. A competitor typed into
// the new line is nobody yet: while the operator turns to something else in
// the window (another window, a menu, the licence list, the weight list, the
// licence-number box, a button) he waits in his row, unstored, and whatever
// reads or writes the file while his cell is still being typed says that he
// waits instead of storing what may be half a name; his cell closed (Tab to
// the next column), he is stored as he stands. Leaving his row or a shortcut
// that writes stores him as Enter does: the licence holder the name typed
// names looked up, or the red line of a guest; so does leaving the entry
// tab, its category or the program, which ends the typing. A stored competitor's correction is stored when
// the focus goes to another control of the window or something reads the
// file, so that the file holds what the grid shows.
//
// Plain values; no state.

namespace enrolda {

class EditedRowRule {
public:
    enum class Event {
        Enter,          // Enter in the grid or in the cell being typed
        LeaveRow,       // the cursor goes to another row (keys, a click, the program)
        FocusAway,      // the focus goes to another control of this window
        FocusAwayKept,  // the focus goes to another window, a menu, a message, the licence list
        OtherRowMenu,   // the menu of another row than the one edited
        WeightShortcut, // Ctrl+digit: the row to a weight class by its code
        LicenceStore,   // Ctrl+Insert: the row into the licence base
        FileRead,       // an export, the lists, the draw, a sort, the licence-number box...
        LeaveGrid,      // the entry tab or its category left, the window closed
        Follow,         // the file read again as another PC wrote it
    };

    // The row under the cursor, as the grid holds it.
    struct Row {
        bool present = false;  // the cursor stands on a row
        bool stored = false;   // the row is a competitor of the file, not the new line
        bool edited = false;   // edits not stored, or a cell being typed that changed
        bool typing = false;   // a cell of the row is open, something typed in it
    };

    enum class Decision {
        Nothing,       // nothing to store; the event goes on
        Drop,          // the blank new line stays blank
        Store,         // stored as it stands, the cell being typed first
        StoreAsEnter,  // stored as Enter stores it in the column of the cursor
        Wait,          // kept as typed, nothing stored, the cursor where it is
        SayItWaits,    // kept as typed; what asked does not go on, and says why
    };

    static Decision decide(Event event, const Row& row);
};

}  // namespace enrolda
