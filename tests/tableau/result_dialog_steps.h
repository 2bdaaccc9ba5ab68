#pragma once
// The operator's hand on a result dialog's counters (the bracket's and the
// pool final's share them): a count typed into a counter box at a licence
// scanner's speed, or a counter letter pressed. Header-only test support;
// one UI thread.

#include "platform/ui/scripted_dialogs.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tableau_test {

// A count typed into box `box` (0 to 4: I, W, Y, K, P) of the winner's side
// or the loser's, or, when nothing is typed, that box's letter pressed.
struct CounterStep {
    bool winner;
    int box;
    const char* typed = nullptr;
};

// Types `text` over what `box` holds, as the operator does, then Tab.
inline void typeInto(QLineEdit& box, const QString& text)
{
    box.setFocus();
    box.selectAll();
    if (text.isEmpty())
        QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Tab);
}

// `step` on either result dialog: Text2 and Label1(0..4) are the winner's
// side, Text5 and Label1(5..9) the loser's.
template <class Dialog>
void runStep(Dialog& dialog, const CounterStep& step)
{
    if (step.typed == nullptr) {
        QTest::mouseClick(dialog.Label1(step.box + (step.winner ? 0 : 5)), Qt::LeftButton);
        return;
    }
    typeInto(*(step.winner ? dialog.Text2(step.box) : dialog.Text5(step.box)), QString::fromLatin1(step.typed));
}

// Validation pressed once for each answer given to the lower-score question
// (No then Yes when it is expected), or once when none is expected. Every
// question is a Yes/No whose text lands in `asked`; on No the dialog stays
// open and `unchanged()` says nothing was recorded.
template <class Dialog, class Unchanged>
void validate(platform::ScriptedDialogs& dialogs, Dialog& dialog, bool questionExpected, QStringList& asked,
              Unchanged unchanged)
{
    using platform::MessageAnswer;
    const std::vector<MessageAnswer> answers =
        questionExpected ? std::vector<MessageAnswer>{MessageAnswer::No, MessageAnswer::Yes} : std::vector<MessageAnswer>{};
    for (const MessageAnswer answer : answers) {
        dialogs.answerMessage([&asked, answer](const platform::MessageRequest& request) {
            asked << request.text;
            EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo);
            return answer;
        });
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        if (answer == MessageAnswer::No) {
            EXPECT_TRUE(dialog.isVisible()) << "No: the dialog stays open";
            EXPECT_TRUE(unchanged()) << "No: nothing recorded";
        }
    }
    if (answers.empty())
        QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
}

}  // namespace tableau_test
