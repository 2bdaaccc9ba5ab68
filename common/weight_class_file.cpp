/*
 * Builds a weight class's file name by joining its parts, and looks that file up in a folder once
 * names holding a slash or backslash are refused.
 */
#include "common/weight_class_file.h"

#include "common/format_texts.h"

#include "platform/folder_lookup.h"

namespace common {

QString weightClassFileName(const QString& sex, const QString& ageLetter, const QString& weightCode,
                            const QString& extension)
{
    // Only the weight code is trimmed: ("F", "J", " 60 ", ".mdb") gives "FJ60.mdb", and blanks in
    // the other parts stay.
    return sex + ageLetter + weightCode.trimmed() + extension;
}

platform::Result<QString> weightClassFilePath(const QString& folder, const QString& sex,
                                              const QString& ageLetter, const QString& weightCode,
                                              const QString& extension)
{
    const QString name = weightClassFileName(sex, ageLetter, weightCode, extension);
    // Both separators are refused on every system, so no part can reach a subfolder or a parent
    // folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(texts::kDrawFileSeparator)
                                       .arg(name, folder));
    return platform::pathInFolder(folder, name);
}

}  // namespace common
