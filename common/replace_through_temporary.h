#pragma once
// Writing a whole file anew without ever leaving a half-written one at its
// name: the new content goes into a fresh file beside the target, which then
// takes the target's place in one rename (platform::replaceFile). Replacing a
// file that another program holds open is refused with "file in use", as
// Windows refused it, so a mat recording into a draw file never loses it.
//
// A plain function; it keeps nothing open after it returns.

#include "platform/result.h"

#include <QString>

#include <functional>

namespace common {

// Calls write with the path of a new, not yet existing file in target's
// folder (a hidden name no file list shows); write creates it and must have
// closed it when it returns. When write succeeds the file replaces target (a
// missing target is simply created). On any failure the new file is removed
// and target is left as it was; the error is write's, InUse ("<target>:
// file in use") when another program holds target open, or Io ("<target> is
// not writable") when it is read-only, found before write is called.
platform::Status replaceThroughTemporary(const QString& target,
                                         const std::function<platform::Status(const QString&)>& write);

}  // namespace common
