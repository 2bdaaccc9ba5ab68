// The includes of the three programs run one way, read from the source tree:
// each program is put together at its root, its subsystem folders below it
// and frame/ below them all. frame/ includes no subsystem, no subsystem
// includes the root's assembly or windows, the bracket reaches the scoreboard
// only through the services the program installs, and common/ and platform/
// include no program.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace include_rules_test {

const QString kSources = QStringLiteral(JUDO_SOURCE_DIR);
const QStringList kPrograms{QStringLiteral("enrolda"), QStringLiteral("tableau"), QStringLiteral("imprevo")};

// The quoted includes of a source text, as written; angle-bracket includes
// and lines commented out are not ours.
QStringList quotedIncludes(const QString& text)
{
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    for (auto match = include.globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

struct Offence {
    QString file;     // relative to the source tree
    QString include;
};

// Every include of the .h and .cpp files below `folder` (relative to the
// source tree) that `forbidden` matches; `files` counts the files read.
QList<Offence> offences(const QString& folder, const QRegularExpression& forbidden, int& files)
{
    QList<Offence> found;
    QDirIterator it(QDir(kSources).filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        for (const QString& include : quotedIncludes(QString::fromUtf8(file.readAll()))) {
            if (forbidden.match(include).hasMatch())
                found.append({QDir(kSources).relativeFilePath(path), include});
        }
    }
    return found;
}

struct Rule {
    QString folder;     // every file below it, relative to the source tree
    QString forbidden;  // what its includes must not match
    const char* why;
};

// Checks `rule`: the folder has files, and none includes what it must not.
void expectHeld(const Rule& rule)
{
    SCOPED_TRACE(rule.folder.toStdString() + ": " + rule.why);
    int files = 0;
    const QList<Offence> found = offences(rule.folder, QRegularExpression(rule.forbidden), files);
    EXPECT_GT(files, 0) << "no source file in " << rule.folder.toStdString();
    for (const Offence& offence : found)
        ADD_FAILURE() << offence.file.toStdString() << " includes " << offence.include.toStdString();
}

// The folders a program stands on: every folder of its root but the root's
// own windows/ (frame/ and the subsystems).
QStringList foldersBelowTheRoot(const QString& program)
{
    QStringList folders;
    const QDir root(QDir(kSources).filePath(program));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (folder != QLatin1String("windows"))
            folders << program + QLatin1Char('/') + folder;
    }
    return folders;
}

TEST(IncludeRules, QuotedIncludesAreReadAsWrittenAndNothingElse)
{
    const QString text = QStringLiteral("#include \"enrolda/frame/enrolda_state.h\"\n"
                                        "#  include  \"tableau/bracket/bracket_labels.h\"\n"
                                        "\t#include \"imprevo/imprevo_program.h\" // why\n"
                                        "#include <QString>\n"
                                        "// #include \"tableau/scoreboard/fight_sides.h\"\n"
                                        "const char* s = \"#include \\\"x.h\\\"\";\n");
    EXPECT_EQ(quotedIncludes(text), (QStringList{QStringLiteral("enrolda/frame/enrolda_state.h"),
                                                 QStringLiteral("tableau/bracket/bracket_labels.h"),
                                                 QStringLiteral("imprevo/imprevo_program.h")}));
}

TEST(IncludeRules, EachProgramsFrameIncludesNothingOfItsSubsystems)
{
    for (const QString& program : kPrograms)
        expectHeld({program + QStringLiteral("/frame"), QStringLiteral("^%1/(?!frame/)").arg(program),
                    "frame/ holds what every subsystem uses and stands below them"});
}

TEST(IncludeRules, NoSubsystemIncludesItsProgramsAssemblyOrMainWindows)
{
    for (const QString& program : kPrograms) {
        const QStringList folders = foldersBelowTheRoot(program);
        EXPECT_GE(folders.size(), 4) << program.toStdString();
        for (const QString& folder : folders)
            expectHeld({folder, QStringLiteral("^%1/(windows/|[^/]+$)").arg(program),
                        "the program is put together at its root, above its subsystems"});
    }
}

TEST(IncludeRules, TheBracketReachesTheScoreboardOnlyThroughTheServices)
{
    expectHeld({QStringLiteral("tableau/bracket"), QStringLiteral("^tableau/scoreboard/"),
                "the scoreboard installs itself as the bracket's route"});
}

TEST(IncludeRules, TheSharedFoldersIncludeNoProgram)
{
    for (const char* folder : {"common", "platform"})
        expectHeld({QString::fromLatin1(folder), QStringLiteral("^(enrolda|tableau|imprevo)/"),
                    "the three programs share them"});
}

}  // namespace include_rules_test
