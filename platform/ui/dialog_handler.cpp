/*
 * Answers whether a button set offers an answer, and turns each message enum into its enumerator's
 * name.
 */
#include "platform/ui/dialog_handler.h"

namespace platform {

bool offers(MessageButtons buttons, MessageAnswer answer)
{
    // Each set offers exactly its own buttons: YesNoCancel offers Yes, No and Cancel, but never Ok
    // or Retry.
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    case MessageButtons::YesNoCancel:
        return answer == MessageAnswer::Yes || answer == MessageAnswer::No
            || answer == MessageAnswer::Cancel;
    case MessageButtons::RetryCancel:
        return answer == MessageAnswer::Retry || answer == MessageAnswer::Cancel;
    }
    // Reached only by a value outside the enumerators, such as one cast from an int; such a set
    // offers nothing.
    return false;
}

QString toString(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        // Each text is the enumerator's own name, letter for letter.
        return QStringLiteral("Ok");
    case MessageButtons::OkCancel:
        return QStringLiteral("OkCancel");
    case MessageButtons::YesNo:
        return QStringLiteral("YesNo");
    case MessageButtons::YesNoCancel:
        return QStringLiteral("YesNoCancel");
    case MessageButtons::RetryCancel:
        return QStringLiteral("RetryCancel");
    }
    // A value outside the enumerators gives an empty string.
    return {};
}

QString toString(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QStringLiteral("Ok");
    case MessageAnswer::Cancel:
        return QStringLiteral("Cancel");
    case MessageAnswer::Yes:
        return QStringLiteral("Yes");
    case MessageAnswer::No:
        return QStringLiteral("No");
    case MessageAnswer::Retry:
        return QStringLiteral("Retry");
    }
    // As for the buttons, an unknown answer gives an empty string.
    return {};
}

}  // namespace platform
