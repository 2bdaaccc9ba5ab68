/*
 * Turns a number read as text into an int within a range, or into a Malformed error naming the
 * file, what the number is and the trimmed text.
 */
#include "platform/number_field.h"

#include "platform/platform_texts.h"
#include "platform/vb_conversions.h"

#include <QDir>

namespace platform {

Result<int> numberInFile(const QString& file, const MessageText& what, const QString& text, int minimum,
                         int maximum)
{
    if (const std::optional<int> number = vb::ValInRange(text, minimum, maximum))
        return *number;
    // One arg call fills %1 to %3; the range follows as %4 and %5.
    return makeError(ErrorKind::Malformed, wording(texts::kNumberOutOfRange)
                                               .arg(QDir::toNativeSeparators(file), wording(what), text.trimmed())
                                               .arg(minimum)
                                               .arg(maximum));
}

}  // namespace platform
