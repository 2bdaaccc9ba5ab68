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

// Removes the new files a writer killed before its rename left beside target
// (".<name>.<id>.tmp", and the SQLite journal "-journal" beside it), so they
// do not stay in the folder for good. A new file another program still holds
// open through a platform::FileUseLock is kept, with its journal: that
// writer is at work. Only for targets whose writers hold their new file so
// (a platform::Database does) from its creation on; a failure to remove one
// is left for a later run. Returns how many files it removed.
int removeKilledTemporaries(const QString& target);

}  // namespace common
