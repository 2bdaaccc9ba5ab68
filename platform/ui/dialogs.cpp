/*
 * Routes every message, question, input box and modal window to one handler. That is the one given
 * to setHandler(), or else a Qt handler made on first use. Each request carries a copy of the
 * captions last set. Its title falls back to the application's display name. exec() places the
 * dialog before the handler shows it.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/file_dialog_language.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/window_placement.h"

#include <QDialog>
#include <QGuiApplication>

namespace platform {

namespace {

// Not owned here; setHandler(nullptr) returns to the Qt handler.
DialogHandler* installed = nullptr;
// Copied into each request, so a change reaches the next box, not one already open.
QMap<MessageAnswer, QString> answerCaptions;

DialogHandler& current()
{
    // Function-local static, built on the first call to current() whether or not a handler is
    // installed, and kept for the run.
    static QtDialogHandler real;
    return installed ? *installed : real;
}

QString titleOrProgram(const QString& title)
{
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

}  // namespace

MessageAnswer Dialogs::message(QWidget* parent, const QString& text, MessageButtons buttons,
                               MessageIcon icon, const QString& title)
{
    return current().message(MessageRequest{parent, text, buttons, icon, titleOrProgram(title), answerCaptions});
}

MessageAnswer Dialogs::question(QWidget* parent, const QString& text, MessageAnswer onEscape, MessageIcon icon,
                                const QString& title)
{
    // Always Yes and No; onEscape becomes the request's escapeAnswer.
    return current().message(MessageRequest{parent, text, MessageButtons::YesNo, icon, titleOrProgram(title),
                                            answerCaptions, onEscape});
}

std::optional<QString> Dialogs::input(QWidget* parent, const QString& prompt,
                                      const QString& title, const QString& defaultText)
{
    return current().input(InputRequest{parent, prompt, titleOrProgram(title), defaultText, answerCaptions});
}

int Dialogs::exec(QDialog& dialog)
{
    placeModal(dialog);
    return current().exec(dialog);
}

void Dialogs::setAnswerCaptions(QMap<MessageAnswer, QString> captions)
{
    answerCaptions = std::move(captions);
}

void Dialogs::setAnswerCaptionsFrom(const std::function<QString(int number, const QString& design)>& text, int first)
{
    // Qt's file dialogs speak the program's language with its boxes.
    followLanguageInFileDialogs();
    // Numbers run from first to first + 4 for Ok, Cancel, Yes, No and Retry. With first = 100, Ok
    // is 100 and Retry 104. The second argument is the design caption passed to text.
    setAnswerCaptions({{MessageAnswer::Ok, text(first, QStringLiteral("OK"))},
                       {MessageAnswer::Cancel, text(first + 1, QStringLiteral("Annuler"))},
                       {MessageAnswer::Yes, text(first + 2, QStringLiteral("Oui"))},
                       {MessageAnswer::No, text(first + 3, QStringLiteral("Non"))},
                       {MessageAnswer::Retry, text(first + 4, QStringLiteral("Réessayer"))}});
}

DialogHandler* Dialogs::setHandler(DialogHandler* handler)
{
    // Returning the previous handler lets a caller put it back, so installs can nest.
    DialogHandler* previous = installed;
    installed = handler;
    return previous;
}

}  // namespace platform
