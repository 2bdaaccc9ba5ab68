#pragma once
// Starting another program of the desktop, as the programs started Notepad on
// a file or handed a message to the mail client. The program gets its
// arguments as a vector, each passed whole: a path with blanks or quotes
// stays one argument, and nothing is ever read by a shell.
//
// ProgramLauncher is the interface, so that tests can take the place of the
// desktop; DetachedProgramLauncher starts real processes. One UI thread.

#include "platform/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

struct LaunchOutcome {
    // Still running when the launcher stopped waiting (a mail client left
    // open), or ended with exitCode.
    bool stillRunning = false;
    int exitCode = 0;
    QString errorOutput;  // what it wrote on its error stream, when it ended
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts `program` with `arguments` and returns at once. Error: it could
    // not be started (the message names the program).
    virtual Status start(const QString& program, const QStringList& arguments) = 0;

    // The full path of the program `name` found on the search path, or
    // nothing when it is not installed.
    virtual std::optional<QString> findProgram(const QString& name) const = 0;

    // Starts `program` with `arguments` and waits a short time for it to end,
    // for a program whose exit code tells how the hand-over went. Error (Io,
    // naming the program) when it cannot be started.
    virtual Result<LaunchOutcome> run(const QString& program, const QStringList& arguments) = 0;
};

// The launcher of the programs: QProcess. A program still running after
// run()'s wait is left to run; the program does not wait for it.
class DetachedProgramLauncher final : public ProgramLauncher {
public:
    // How long run() waits for the program to end.
    static constexpr int kWaitMs = 5000;

    Status start(const QString& program, const QStringList& arguments) override;
    std::optional<QString> findProgram(const QString& name) const override;
    Result<LaunchOutcome> run(const QString& program, const QStringList& arguments) override;
};

// The program that opens the file given as its one argument in the desktop's
// default application for the file's type.
inline constexpr char kDesktopOpener[] = "xdg-open";

}  // namespace platform
