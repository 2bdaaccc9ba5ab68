// When the entry grid stores the row being edited, without a window: a
// competitor typed into the new line is stored only as Enter stores him, or
// waits; a correction of a stored competitor reaches the file before
// anything reads it.

#include "enrolda/registration/edited_row_rule.h"

#include <gtest/gtest.h>

namespace {

using enrolda::EditedRowRule;
using RuleEvent = EditedRowRule::Event;
using RuleDecision = EditedRowRule::Decision;

TEST(EditedRowRuleTest, ANewLineTypedIsStoredOnlyAsEnterStoresItAndAStoredRowBeforeAnyRead)
{
    // Each Row is built from four flags given by position. These rows differ only in those flags,
    // and noRow is the value-initialised Row.
    const EditedRowRule::Row newLineTyped{true, false, true, true};
    const EditedRowRule::Row newLineTabbedOn{true, false, true, false};
    const EditedRowRule::Row newLineBlank{true, false, false, false};
    const EditedRowRule::Row storedEdited{true, true, true, true};
    const EditedRowRule::Row storedUnchanged{true, true, false, false};
    const EditedRowRule::Row noRow{};
    // Each case is an event, the row state it meets, and the decision decide must return. The last
    // flag alone separates newLineTyped from newLineTabbedOn. With FileRead the first gives
    // SayItWaits and the second gives Store. A typed new line is stored as Enter stores it on
    // Enter, LeaveRow, LeaveGrid and WeightShortcut, and otherwise waits. storedEdited is stored
    // at once in five of its seven cases, waits only on FocusAwayKept, and is stored as Enter on
    // Enter.
    const struct {
        const char* what;
        RuleEvent event;
        EditedRowRule::Row row;
        RuleDecision decision;
    } cases[] = {
        {"a name typed, Enter", RuleEvent::Enter, newLineTyped, RuleDecision::StoreAsEnter},
        {"a name typed, another row clicked", RuleEvent::LeaveRow, newLineTyped, RuleDecision::StoreAsEnter},
        {"a name typed, another row's menu", RuleEvent::OtherRowMenu, newLineTyped, RuleDecision::Wait},
        {"a name typed, the weight list or the licence box", RuleEvent::FocusAway, newLineTyped, RuleDecision::Wait},
        {"a name typed, another window", RuleEvent::FocusAwayKept, newLineTyped, RuleDecision::Wait},
        {"a name typed, an export", RuleEvent::FileRead, newLineTyped, RuleDecision::SayItWaits},
        {"a name typed, the entry tab left", RuleEvent::LeaveGrid, newLineTyped, RuleDecision::StoreAsEnter},
        {"a mark, the window closed", RuleEvent::LeaveGrid, storedEdited, RuleDecision::Store},
        {"a name typed then Tab, an export", RuleEvent::FileRead, newLineTabbedOn, RuleDecision::Store},
        {"a name typed, Ctrl+digit", RuleEvent::WeightShortcut, newLineTyped, RuleDecision::StoreAsEnter},
        {"a name typed, another PC wrote", RuleEvent::Follow, newLineTyped, RuleDecision::Wait},
        {"the blank new line left", RuleEvent::LeaveRow, newLineBlank, RuleDecision::Drop},
        {"Enter on the blank new line", RuleEvent::Enter, newLineBlank, RuleDecision::Nothing},
        {"a mark, Enter", RuleEvent::Enter, storedEdited, RuleDecision::StoreAsEnter},
        {"Enter on a stored row", RuleEvent::Enter, storedUnchanged, RuleDecision::StoreAsEnter},
        {"a mark, an export", RuleEvent::FileRead, storedEdited, RuleDecision::Store},
        {"a mark, another row's menu", RuleEvent::OtherRowMenu, storedEdited, RuleDecision::Store},
        {"a mark, a button of the window", RuleEvent::FocusAway, storedEdited, RuleDecision::Store},
        {"a mark, another window", RuleEvent::FocusAwayKept, storedEdited, RuleDecision::Wait},
        {"a mark, Ctrl+digit", RuleEvent::WeightShortcut, storedEdited, RuleDecision::Store},
        {"a stored row unchanged, an export", RuleEvent::FileRead, storedUnchanged, RuleDecision::Nothing},
        {"no row under the cursor", RuleEvent::FileRead, noRow, RuleDecision::Nothing},
    };
    // The loop uses EXPECT, not ASSERT, so every case of the table is reported even after an
    // earlier one fails, each under its SCOPED_TRACE text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both enums are cast to int so that a mismatch prints two readable numbers rather than
        // raw bytes.
        EXPECT_EQ(static_cast<int>(EditedRowRule::decide(c.event, c.row)), static_cast<int>(c.decision));
    }
}

}  // namespace
