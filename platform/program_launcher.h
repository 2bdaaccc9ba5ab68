#pragma once
// Starting another program without waiting for it, as the programs started
// Notepad on a file. The program gets its arguments as a vector, each passed
// whole: a path with blanks or quotes stays one argument, and nothing is ever
// read by a shell.
//
// ProgramLauncher is the interface, so that tests can take the place of the
// desktop; DetachedProgramLauncher starts real processes. One UI thread.

#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace platform {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts `program` with `arguments` and returns at once. Error: it could
    // not be started (the message names the program).
    virtual Status start(const QString& program, const QStringList& arguments) = 0;
};

class DetachedProgramLauncher final : public ProgramLauncher {
public:
    Status start(const QString& program, const QStringList& arguments) override;
};

// The program that opens the file given as its one argument in the desktop's
// default application for the file's type.
inline constexpr char kDesktopOpener[] = "xdg-open";

}  // namespace platform
