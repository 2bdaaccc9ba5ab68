#pragma once
// The one way windows show a message box, an input box or a modal window.
// Behind it sits a DialogHandler: the real Qt dialogs unless a test has
// installed a ScriptedDialogs, which answers without blocking. Libraries never
// call this; they return errors and let the windows decide what to say.
//
// Threading: user-interface thread only.

#include "platform/ui/dialog_handler.h"

#include <functional>
#include <optional>

class QDialog;

namespace platform {

class Dialogs {
public:
    // A message box; returns the button chosen. An empty title shows the
    // program's title (QGuiApplication::applicationDisplayName()), as a box
    // without a title of its own always did. The text is shown as plain text.
    static MessageAnswer message(QWidget* parent, const QString& text,
                                 MessageButtons buttons = MessageButtons::Ok,
                                 MessageIcon icon = MessageIcon::None,
                                 const QString& title = {});

    // A Yes/No question whose Escape key and close box answer `onEscape`
    // (see MessageRequest::escapeAnswer): for a question where one answer
    // writes nothing, so that the key that means "leave it" gives that.
    static MessageAnswer question(QWidget* parent, const QString& text, MessageAnswer onEscape,
                                  MessageIcon icon = MessageIcon::Question, const QString& title = {});

    // An input box; the text entered, or nothing when cancelled. An empty title
    // shows the program's title.
    static std::optional<QString> input(QWidget* parent, const QString& prompt,
                                        const QString& title = {},
                                        const QString& defaultText = {});

    // Shows `dialog` modally; returns its result code (QDialog::Accepted,
    // QDialog::Rejected or what it gave done()) once it has closed.
    static int exec(QDialog& dialog);

    // The captions of the boxes' buttons from now on, in the program's
    // language: the toolkit's own are English whatever the program speaks.
    // An answer left out keeps the toolkit's caption.
    static void setAnswerCaptions(QMap<MessageAnswer, QString> captions);

    // The same from a program's text table, where the five captions stand
    // at `first` (OK) and the four numbers after it (Annuler, Oui, Non,
    // Réessayer); `text` gives a number's text, or the French default.
    static void setAnswerCaptionsFrom(const std::function<QString(int number, const QString& design)>& text, int first);

    // Puts `handler` behind every later call and returns the one it replaces.
    // nullptr puts back the real dialogs. The handler is not owned and must
    // outlive its installation.
    static DialogHandler* setHandler(DialogHandler* handler);
};

}  // namespace platform
