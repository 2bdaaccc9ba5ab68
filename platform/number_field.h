#pragma once
// A number that a file holds as text, read as the programs read it (Val) and
// refused, naming the file, when it lies outside the range its reader can use.
// Plain function without state besides the message wording (UI thread).

#include "platform/message_texts.h"
#include "platform/result.h"

#include <QString>

namespace platform {

// Val of `text` as a whole number (its fraction dropped) of [minimum, maximum];
// otherwise an error of kind Malformed that names `file` (shown with the
// system's separators), `what` the number is and the text found.
Result<int> numberInFile(const QString& file, const MessageText& what, const QString& text, int minimum,
                         int maximum);

}  // namespace platform
