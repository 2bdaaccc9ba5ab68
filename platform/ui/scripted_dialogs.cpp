/*
 * Implements the scripted dialog handler of tests. Construction installs it through
 * Dialogs::setHandler and keeps the handler it replaced, which the destructor restores. Each
 * request is recorded and its texts are passed to the shared text check. It is then answered by
 * the front entry of the matching queue. An empty queue, an answer the box does not offer, or a
 * window left open ends the program with qFatal.
 */
#include "platform/ui/scripted_dialogs.h"

#include "platform/ui/dialogs.h"

#include <QDialog>
#include <QGuiApplication>

#include <utility>

namespace platform {

namespace {

// A function-local static, so one check is shared by every instance and exists before any of them;
// an empty function means no check.
ScriptedDialogs::TextCheck& textCheck()
{
    static ScriptedDialogs::TextCheck check;
    return check;
}

void check(const char* where, const QString& text)
{
    if (textCheck())
        textCheck()(where, text);
}

// A box without a title of its own shows the program's name, which is no text
// of the table.
void checkTitle(const char* where, const QString& title)
{
    if (title != QGuiApplication::applicationDisplayName())
        check(where, title);
}

}  // namespace

void ScriptedDialogs::setTextCheck(TextCheck check)
{
    textCheck() = std::move(check);
}

// previous_ is set here so the destructor can restore it; this stays correct only while nested
// instances end in reverse order of construction.
ScriptedDialogs::ScriptedDialogs() : previous_(Dialogs::setHandler(this)) {}

ScriptedDialogs::~ScriptedDialogs()
{
    Dialogs::setHandler(previous_);
}

void ScriptedDialogs::answerMessage(MessageAnswer answer)
{
    // A fixed answer is wrapped as a responder, so one queue holds both kinds in the order they
    // were queued.
    messageAnswers_.push_back([answer](const MessageRequest&) { return answer; });
}

void ScriptedDialogs::answerMessage(MessageResponder responder)
{
    messageAnswers_.push_back(std::move(responder));
}

void ScriptedDialogs::answerInput(std::optional<QString> text)
{
    inputAnswers_.push_back([text = std::move(text)](const InputRequest&) { return text; });
}

void ScriptedDialogs::answerInput(InputResponder responder)
{
    inputAnswers_.push_back(std::move(responder));
}

void ScriptedDialogs::driveWindow(WindowDriver driver)
{
    windowDrivers_.push_back(std::move(driver));
}

qsizetype ScriptedDialogs::pending() const
{
    // Zero once every queued answer and driver has been used.
    return static_cast<qsizetype>(messageAnswers_.size() + inputAnswers_.size()
                                  + windowDrivers_.size());
}

MessageAnswer ScriptedDialogs::message(const MessageRequest& request)
{
    messages_.append(request);
    check("message box", request.text);
    checkTitle("message box title", request.title);
    if (messageAnswers_.empty())
        qFatal("ScriptedDialogs: message box %s \"%s\" was shown with no scripted answer",
               qPrintable(toString(request.buttons)), qPrintable(request.text));
    // Taken off the queue before it runs: a responder may itself cause a dialog.
    const MessageResponder responder = std::move(messageAnswers_.front());
    messageAnswers_.pop_front();
    const MessageAnswer answer = responder(request);
    // Checked after the responder runs, since a responder may return any answer: Retry for an
    // OkCancel box, for example, stops the program.
    if (!offers(request.buttons, answer))
        qFatal("ScriptedDialogs: answer %s scripted for message box %s \"%s\"",
               qPrintable(toString(answer)), qPrintable(toString(request.buttons)),
               qPrintable(request.text));
    return answer;
}

std::optional<QString> ScriptedDialogs::input(const InputRequest& request)
{
    inputs_.append(request);
    check("input box", request.prompt);
    checkTitle("input box title", request.title);
    if (inputAnswers_.empty())
        qFatal("ScriptedDialogs: input box \"%s\" was shown with no scripted answer",
               qPrintable(request.prompt));
    // Popped before the call, as for message boxes, so an input box the responder causes takes the
    // next entry.
    const InputResponder responder = std::move(inputAnswers_.front());
    inputAnswers_.pop_front();
    return responder(request);
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    // The dynamic class name, so a subclass of QDialog is recorded under its own name.
    const QString name = QString::fromLatin1(dialog.metaObject()->className());
    windows_.append(name);
    if (windowDrivers_.empty())
        qFatal("ScriptedDialogs: modal window %s \"%s\" was shown with no scripted driver",
               qPrintable(name), qPrintable(dialog.windowTitle()));
    const WindowDriver driver = std::move(windowDrivers_.front());
    windowDrivers_.pop_front();
    // As exec() would: a fresh result, and the window on screen so that its
    // show handlers run and its controls take clicks.
    dialog.setResult(0);
    dialog.show();
    driver(dialog);
    // Accept, reject and done() each hide the window; a driver that does none of them stops the
    // test instead of returning a stale result.
    if (dialog.isVisible())
        qFatal("ScriptedDialogs: the driver of modal window %s \"%s\" left it open",
               qPrintable(name), qPrintable(dialog.windowTitle()));
    // 0 is QDialog::Rejected, so a driver that only hides the window gives Rejected.
    return dialog.result();
}

}  // namespace platform
