#pragma once
// The dialog handler of tests. Built, it puts itself behind Dialogs; destroyed,
// it puts back whatever was there before (so instances nest like scopes).
//
// It records every message box (text, buttons, icon, title), input box and
// modal window, and answers each from its script: queues of answers filled in
// advance, each entry a fixed answer or a callback that sees the request. A
// modal window is shown (not modally) and handed to the next window driver,
// which sets its fields, clicks its buttons and must close it (accept, reject
// or done); exec() then returns the window's result.
//
// A dialog with no scripted answer, an answer that is not one of the box's
// buttons, or a window the driver leaves open stops the test program with a
// message naming the dialog: carrying on could loop for ever in code that asks
// again until it hears "Yes", and waiting would hang the test.
//
// Threading: user-interface thread only. Not copyable: it is installed by address.

#include "platform/ui/dialog_handler.h"

#include <QList>

#include <deque>
#include <functional>

namespace platform {

class ScriptedDialogs final : public DialogHandler {
public:
    using MessageResponder = std::function<MessageAnswer(const MessageRequest&)>;
    using InputResponder = std::function<std::optional<QString>(const InputRequest&)>;
    using WindowDriver = std::function<void(QDialog&)>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Queue the answer to the next message box not yet answered.
    void answerMessage(MessageAnswer answer);
    void answerMessage(MessageResponder responder);

    // Queue the answer to the next input box: a text, or std::nullopt for Cancel.
    void answerInput(std::optional<QString> text);
    void answerInput(InputResponder responder);

    // Queue the driver of the next modal window.
    void driveWindow(WindowDriver driver);

    // What every instance shows each text of a dialog to before answering it:
    // where the text stands ("message box", "input box title"...) and the
    // text. The tests' main installs one that fails the test on a text that
    // is not of the program's language; none when empty.
    using TextCheck = std::function<void(const char* where, const QString& text)>;
    static void setTextCheck(TextCheck check);

    // Everything asked so far, in order of asking.
    const QList<MessageRequest>& messages() const { return messages_; }
    const QList<InputRequest>& inputs() const { return inputs_; }
    // The class names (QMetaObject::className()) of the modal windows shown.
    const QList<QString>& windows() const { return windows_; }

    // Answers and drivers queued but not used yet.
    qsizetype pending() const;

    MessageAnswer message(const MessageRequest& request) override;
    std::optional<QString> input(const InputRequest& request) override;
    int exec(QDialog& dialog) override;

private:
    DialogHandler* previous_ = nullptr;
    std::deque<MessageResponder> messageAnswers_;
    std::deque<InputResponder> inputAnswers_;
    std::deque<WindowDriver> windowDrivers_;
    QList<MessageRequest> messages_;
    QList<InputRequest> inputs_;
    QList<QString> windows_;
};

}  // namespace platform
