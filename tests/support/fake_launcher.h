#pragma once
// The desktop of the tests: a program launcher that starts nothing. It says
// whether a program is installed, keeps every start and run with its
// argument vector, and answers with a scripted outcome.

#include "platform/platform_texts.h"
#include "platform/program_launcher.h"

#include <QList>
#include <QStringList>

namespace test_support {

class FakeLauncher final : public platform::ProgramLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    // start() fails when set.
    bool fail = false;
    // Programs that findProgram() finds (in /usr/bin), and the outcome of every run.
    QStringList installed;
    platform::Result<platform::LaunchOutcome> outcome = platform::LaunchOutcome{};

    QList<Start> starts;
    QList<Start> runs;

    platform::Status start(const QString& program, const QStringList& arguments) override
    {
        starts.append({program, arguments});
        if (fail)
            return platform::makeError(platform::ErrorKind::Io, platform::wording(platform::texts::kProgramNotStarted).arg(program));
        return {};
    }

    std::optional<QString> findProgram(const QString& name) const override
    {
        if (!installed.contains(name))
            return std::nullopt;
        return QStringLiteral("/usr/bin/") + name;
    }

    platform::Result<platform::LaunchOutcome> run(const QString& program, const QStringList& arguments) override
    {
        runs.append({program, arguments});
        return outcome;
    }
};

}  // namespace test_support
