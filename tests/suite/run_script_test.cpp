// ./run.sh as the README tells a volunteer to use it, run on a copy of the
// script whose helpers only write down what they are asked (the package
// check, the build, the demo folder) and whose "programs" only write down
// that they started: the command README gives for a competition of one's own
// builds the three programs, and ./run.sh PROGRAM still builds that program
// and starts it on the demo competition.

#include "tests/support/documentation.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace run_script_test {

const QStringList kPrograms{QStringLiteral("enrolda"), QStringLiteral("tableau"), QStringLiteral("imprevo")};

// The helpers of scripts/ that run.sh calls, each writing down its call in
// the file "calls" of the copy's root. The build makes each program it is
// asked for as a script that writes down its start.
const char kInstallDeps[] = "#!/usr/bin/env bash\n"
                            "root=\"$(cd \"$(dirname \"$0\")/..\" && pwd)\"\n"
                            "echo packages >> \"$root/calls\"\n";
const char kBuild[] = "#!/usr/bin/env bash\n"
                      "root=\"$(cd \"$(dirname \"$0\")/..\" && pwd)\"\n"
                      "echo \"build ${*:2}\" >> \"$root/calls\"\n"
                      "for target in \"${@:2}\"; do\n"
                      "  case \"$target\" in enrolda|tableau|imprevo)\n"
                      "    mkdir -p \"$1/$target\"\n"
                      "    printf '#!/usr/bin/env bash\\necho \"start %s $* in $PWD\" >> \"%s/calls\"\\n' "
                      "\"$target\" \"$root\" > \"$1/$target/$target\"\n"
                      "    chmod +x \"$1/$target/$target\" ;;\n"
                      "  esac\n"
                      "done\n";
const char kMakeDemo[] = "#!/usr/bin/env bash\n"
                         "mkdir -p \"$1/demo/competition\" \"$1/demo/system\"\n"
                         "echo \"$1/demo\"\n";

class RunScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        const QDir root(root_.path());
        ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/run.sh"), root.filePath(QStringLiteral("run.sh"))));
        ASSERT_TRUE(root.mkpath(QStringLiteral("scripts")));
        writeScript(QStringLiteral("scripts/install-deps.sh"), kInstallDeps);
        writeScript(QStringLiteral("scripts/build.sh"), kBuild);
        writeScript(QStringLiteral("scripts/make-demo.sh"), kMakeDemo);
    }

    void writeScript(const QString& name, const char* text)
    {
        const QString path = QDir(root_.path()).filePath(name);
        test_files::write(path, text);
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }

    // Runs the copy of run.sh with `arguments`; its exit code.
    int run(const QStringList& arguments)
    {
        QProcess process;
        process.setProgram(QStringLiteral("bash"));
        process.setArguments(QStringList{QDir(root_.path()).filePath(QStringLiteral("run.sh"))} + arguments);
        process.start();
        EXPECT_TRUE(process.waitForFinished(60000));
        output_ = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The calls written down, one a line.
    QStringList calls() const
    {
        return QString::fromUtf8(test_files::read(QDir(root_.path()).filePath(QStringLiteral("calls"))))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The targets of the one build asked for.
    QStringList builtTargets() const
    {
        const QStringList builds = calls().filter(QRegularExpression(QStringLiteral("^build ")));
        EXPECT_EQ(builds.size(), 1) << calls().join(QLatin1Char('|')).toStdString();
        return builds.isEmpty() ? QStringList() : builds.first().split(QLatin1Char(' ')).mid(1);
    }

    QTemporaryDir root_;
    QString output_;
};

// The command the documentation's section on a competition of one's own
// (on README's front page, or in the manual) gives for the build: the first
// command of the section that runs ./run.sh.
QStringList buildCommandOfTheReadme()
{
    const QString readme = documentation::text();
    const qsizetype section = readme.indexOf(QStringLiteral("\n## Running your own competition\n"));
    EXPECT_GE(section, 0);
    const qsizetype next = readme.indexOf(QStringLiteral("\n## "), section + 1);
    const QString text = readme.mid(section, next < 0 ? -1 : next - section);
    const QRegularExpressionMatch command =
        QRegularExpression(QStringLiteral("\n    \\./run\\.sh ([^\n#]*)")).match(text);
    if (!command.hasMatch())
        return {};
    return command.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST_F(RunScriptTest, TheReadmesBuildCommandBuildsTheThreeProgramsAndStartsNone)
{
    const QStringList command = buildCommandOfTheReadme();
    ASSERT_FALSE(command.isEmpty()) << "README's section on a competition of one's own gives no ./run.sh command";
    ASSERT_EQ(run(command), 0) << output_.toStdString();
    const QStringList targets = builtTargets();
    for (const QString& program : kPrograms)
        EXPECT_TRUE(targets.contains(program)) << program.toStdString() << " in " << targets.join(' ').toStdString();
    EXPECT_TRUE(targets.contains(QStringLiteral("system_folder")));
    EXPECT_TRUE(calls().filter(QRegularExpression(QStringLiteral("^start "))).isEmpty()) << output_.toStdString();
    ASSERT_FALSE(calls().isEmpty());
    EXPECT_EQ(calls().first(), QStringLiteral("packages"));
    // It says where each program is.
    for (const QString& program : kPrograms)
        EXPECT_TRUE(output_.contains(QStringLiteral("build/%1/%1").arg(program))) << output_.toStdString();
}

struct ProgramCase {
    const char* name;
    QStringList arguments;
};

// ./run.sh PROGRAM [ARGUMENTS] builds that program, the system folder and the
// demo generator, and starts the program in the demo competition folder with
// the arguments that follow.
TEST_F(RunScriptTest, EachProgramIsStillBuiltAndStartedOnTheDemo)
{
    const ProgramCase cases[] = {
        {"enrolda", {QStringLiteral("enrolda")}},
        {"imprevo", {QStringLiteral("imprevo")}},
        {"tableau in network mode", {QStringLiteral("tableau"), QStringLiteral("MIRVATOL")}},
    };
    for (const ProgramCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QDir(root_.path()).filePath(QStringLiteral("calls")));
        ASSERT_EQ(run(c.arguments), 0) << output_.toStdString();
        const QString program = c.arguments.first();
        EXPECT_EQ(builtTargets(), (QStringList{QStringLiteral("system_folder"), QStringLiteral("make_demo"), program}));
        const QString competition = QDir(root_.path()).filePath(QStringLiteral("build/demo/competition"));
        const QString started = QStringLiteral("start %1 %2 in %3")
                                    .arg(program, c.arguments.mid(1).join(QLatin1Char(' ')),
                                         QFileInfo(competition).canonicalFilePath());
        ASSERT_FALSE(calls().isEmpty());
        EXPECT_EQ(calls().last(), started);
    }
}

TEST_F(RunScriptTest, AnUnknownWordIsRefusedWithTheUsage)
{
    EXPECT_EQ(run({QStringLiteral("all")}), 2);
    EXPECT_TRUE(output_.contains(QStringLiteral("usage: ./run.sh"))) << output_.toStdString();
    EXPECT_TRUE(calls().isEmpty());
}

}  // namespace run_script_test
