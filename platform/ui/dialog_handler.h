#pragma once
// What a message box, an input box or a modal window asks, and the interface of
// whatever answers it: the real Qt dialogs in the programs, a script in tests.
// Windows never talk to a handler directly; they go through Dialogs.

#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QDialog;

namespace platform {

// The button sets of the message boxes the programs show; the first button is
// the default one.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

enum class MessageIcon { None, Question, Exclamation, Critical, Information };

enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

struct MessageRequest {
    QPointer<QWidget> parent;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    QString title;  // never empty: the program's title when the caller gave none
    // The buttons' captions in the program's language (Dialogs::setAnswerCaptions);
    // a button without one keeps the toolkit's own.
    QMap<MessageAnswer, QString> captions = {};
    // What Escape and the close box answer in a box without Cancel, where
    // they would otherwise do nothing: the answer that writes nothing, for
    // a question whose "No" loses nothing. One of the box's buttons.
    std::optional<MessageAnswer> escapeAnswer = std::nullopt;
};

struct InputRequest {
    QPointer<QWidget> parent;
    QString prompt;
    QString title;  // never empty: the program's title when the caller gave none
    QString defaultText;
    QMap<MessageAnswer, QString> captions = {};  // Ok and Cancel, as for a message
};

// Whether `answer` is one of the buttons of `buttons`.
bool offers(MessageButtons buttons, MessageAnswer answer);

QString toString(MessageButtons buttons);
QString toString(MessageAnswer answer);

// Implementations live on the user-interface thread and may run nested: a
// modal window's handler can be asked a message while the window is open.
class DialogHandler {
public:
    virtual ~DialogHandler() = default;

    // Returns one of the request's buttons.
    virtual MessageAnswer message(const MessageRequest& request) = 0;

    // The text entered, or nothing when the operator cancelled.
    virtual std::optional<QString> input(const InputRequest& request) = 0;

    // Shows `dialog` modally and returns its result code once it has closed.
    virtual int exec(QDialog& dialog) = 0;
};

}  // namespace platform
