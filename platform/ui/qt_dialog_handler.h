#pragma once
// The real dialogs: QMessageBox, QInputDialog and QDialog::exec, each running
// its own event loop until the operator answers (timers keep running meanwhile).
//
// Message boxes behave as the programs' boxes always did: the first button is
// the default; Escape and the close box choose Cancel when there is one, Ok in
// a box with Ok alone, and do nothing in a Yes/No box, so that a stray Escape
// never answers "No" to a question such as whether to save a result; a
// question that names its Escape answer (MessageRequest::escapeAnswer, the
// one that writes nothing) takes it.
//
// With no screen to show them on (the offscreen or minimal platform, as in
// tests) nobody could ever answer, so instead of waiting for ever the program
// stops with a message naming the dialog: a test has forgotten ScriptedDialogs.

#include "platform/ui/dialog_handler.h"

#include <memory>

class QMessageBox;

namespace platform {

class QtDialogHandler final : public DialogHandler {
public:
    MessageAnswer message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    int exec(QDialog& dialog) override;

    // The box message() runs, built but not shown; exposed so tests can check
    // its buttons and keys without running its event loop.
    static std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& request);

    // The answer a closed box gives.
    static MessageAnswer answerOf(const QMessageBox& box, MessageButtons buttons);
};

}  // namespace platform
