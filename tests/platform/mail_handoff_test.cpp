/*
 * Tests `MailHandoff::send`, which hands a file to the desktop mail program through xdg-email, run
 * by a `FakeLauncher` that records each run and returns a set outcome. The fixture writes a small
 * attachment inside a folder whose name holds blanks. If xdg-email is absent, finds no mail client
 * or has not finished, `send` still succeeds and saves a .eml message beside the attachment, which
 * is parsed back to check the recipient and bytes. A failed run becomes an Io error carrying the
 * program's own text, and an option-like recipient is refused before anything runs. The real
 * launcher is checked to pass arguments without a shell.
 */
#include "platform/mail_handoff.h"

#include "tests/support/fake_launcher.h"
#include "tests/support/mime_reading.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::MailHandoff;
using test_support::FakeLauncher;

class MailHandoffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A temporary folder that could not be made would leave every path below meaningless, so
        // the test stops here.
        ASSERT_TRUE(dir_.isValid());
        // The blanks in this folder name are what prove the attachment path travels as a single
        // argument.
        ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Ligue du Nord")));
        attachment_ = dir_.filePath(QStringLiteral("Ligue du Nord/MS0175A0.DBF"));
        test_files::write(attachment_, content_);
    }

    // An empty recipient, the default, stands for a request with no address.
    platform::MailRequest request(const QString& recipient = {}) const
    {
        return {recipient, QStringLiteral("MS0175A0.DBF"), attachment_};
    }

    QTemporaryDir dir_;
    QString attachment_;
    // The length is given explicitly: four leading bytes, the 12 characters of " dBASE bytes" and
    // a trailing byte make 17, so the file holds non-text bytes that a saved message must carry
    // unchanged.
    const QByteArray content_ = QByteArray("\x03\x7c\x01\x02 dBASE bytes\x1a", 17);
};

TEST_F(MailHandoffTest, ThePathWithBlanksIsOneArgumentAndTheRecipientAnother)
{
    FakeLauncher launcher;
    launcher.installed = {QStringLiteral("xdg-email")};
    auto sent = MailHandoff::send(launcher, request(QStringLiteral("ligue@example.org")));
    ASSERT_TRUE(sent.ok()) << sent.error().message.toStdString();
    EXPECT_TRUE(sent.value().handedToMailClient());
    ASSERT_EQ(launcher.runs.size(), 1);
    // `send` runs the path found for xdg-email, not the bare name.
    EXPECT_EQ(launcher.runs[0].program, QStringLiteral("/usr/bin/xdg-email"));
    const QStringList& args = launcher.runs[0].arguments;
    // The argument after "--attach" must be the absolute path exactly, with no quoting added.
    const qsizetype attach = args.indexOf(QStringLiteral("--attach"));
    ASSERT_GE(attach, 0);
    ASSERT_LT(attach + 1, args.size());
    EXPECT_EQ(args[attach + 1], QFileInfo(attachment_).absoluteFilePath());
    // The recipient goes last, as its own argument.
    EXPECT_EQ(args.last(), QStringLiteral("ligue@example.org"));
    // When the handoff succeeds, no message file is left beside the attachment.
    EXPECT_FALSE(QFileInfo::exists(MailHandoff::messagePathFor(attachment_)));
}

TEST_F(MailHandoffTest, WithoutARecipientNoAddressIsPassed)
{
    FakeLauncher launcher;
    launcher.installed = {QStringLiteral("xdg-email")};
    ASSERT_TRUE(MailHandoff::send(launcher, request()).ok());
    ASSERT_EQ(launcher.runs.size(), 1);
    // With no recipient, nothing follows the attachment path.
    EXPECT_EQ(launcher.runs[0].arguments.last(), QFileInfo(attachment_).absoluteFilePath());
}

// `exitCode` only matters when xdg-email is installed.
struct NoClient {
    const char* name;
    bool installed;
    int exitCode;
    // xdg-email still running when the wait ends: nothing is known to be
    // handed over, and the caller is told the mail program may still open it.
    bool stillRunning;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const NoClient& c, std::ostream* os)
{
    *os << c.name;
}

// Each case reuses the fixture, so each gets its own attachment in the blank-named folder.
class MailHandoffWithoutClient : public MailHandoffTest, public ::testing::WithParamInterface<NoClient> {};

TEST_P(MailHandoffWithoutClient, SavesTheMessageBesideTheAttachment)
{
    FakeLauncher launcher;
    if (GetParam().installed)
        launcher.installed = {QStringLiteral("xdg-email")};
    // The outcome every run of the fake launcher returns.
    platform::LaunchOutcome ended;
    ended.exitCode = GetParam().exitCode;
    ended.stillRunning = GetParam().stillRunning;
    launcher.outcome = ended;

    auto sent = MailHandoff::send(launcher, request(QStringLiteral("ligue@example.org")));
    ASSERT_TRUE(sent.ok()) << sent.error().message.toStdString();
    EXPECT_FALSE(sent.value().handedToMailClient());
    // `mailClientSilent` is set only in the case where xdg-email has not finished, not when it is
    // missing or reports no client.
    EXPECT_EQ(sent.value().mailClientSilent, GetParam().stillRunning);
    // The saved message takes the attachment's base name with .eml, in the same folder.
    EXPECT_EQ(sent.value().savedMessagePath, dir_.filePath(QStringLiteral("Ligue du Nord/MS0175A0.eml")));

    // Reading the saved file back proves it is a well-formed message with the original bytes
    // attached.
    const test_mime::Message read = test_mime::parse(test_files::read(sent.value().savedMessagePath));
    ASSERT_TRUE(read.ok) << read.why.toStdString();
    EXPECT_EQ(read.headers.value("to"), "ligue@example.org");
    const test_mime::Part* attached = test_mime::attachment(read);
    ASSERT_NE(attached, nullptr);
    EXPECT_EQ(attached->body, content_);
}

// Three ways to reach the fallback: xdg-email not installed, xdg-email exiting with
// `kNoMailClient`, and xdg-email still running when the wait ends.
INSTANTIATE_TEST_SUITE_P(Cases, MailHandoffWithoutClient,
                         ::testing::Values(NoClient{"NoXdgEmail", false, 0, false},
                                           NoClient{"XdgEmailFindsNoClient", true, MailHandoff::kNoMailClient, false},
                                           NoClient{"XdgEmailHasNotAnswered", true, 0, true}),
                         [](const ::testing::TestParamInfo<NoClient>& info) { return std::string(info.param.name); });

TEST_F(MailHandoffTest, AFailedHandOffGivesTheProgramsOwnErrorText)
{
    FakeLauncher launcher;
    launcher.installed = {QStringLiteral("xdg-email")};
    platform::LaunchOutcome failed;
    // An exit code other than success or `kNoMailClient` is an Io error, and its message includes
    // whatever the program wrote to its error output.
    failed.exitCode = 4;
    failed.errorOutput = QStringLiteral("xdg-email: action failed");
    launcher.outcome = failed;
    auto sent = MailHandoff::send(launcher, request());
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error().kind, platform::ErrorKind::Io);
    EXPECT_TRUE(sent.error().message.contains(QStringLiteral("xdg-email: action failed")));

    // When the launcher itself fails, its error passes through unchanged, message included.
    launcher.outcome = platform::makeError(platform::ErrorKind::Io, QStringLiteral("xdg-email cannot be started"));
    sent = MailHandoff::send(launcher, request());
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error().message, QStringLiteral("xdg-email cannot be started"));
}

TEST_F(MailHandoffTest, ARecipientThatLooksLikeAnOptionIsRefusedBeforeAnythingStarts)
{
    FakeLauncher launcher;
    launcher.installed = {QStringLiteral("xdg-email")};
    // A recipient beginning with "--" could be taken by xdg-email as an option, so it is refused
    // as Invalid and `launcher.runs` stays empty.
    auto sent = MailHandoff::send(launcher, request(QStringLiteral("--attach=/etc/passwd")));
    ASSERT_FALSE(sent.ok());
    EXPECT_EQ(sent.error().kind, platform::ErrorKind::Invalid);
    EXPECT_TRUE(launcher.runs.isEmpty());
}

TEST_F(MailHandoffTest, TheRealLauncherPassesArgumentsWithoutAShell)
{
    // /bin/sh is asked to print its first argument: a blank, a quote and a
    // semicolon reach it as one argument and run nothing.
    platform::DetachedProgramLauncher launcher;
    // `findProgram` returns the path of "sh", or nothing for an unknown name, as the last check
    // shows.
    const std::optional<QString> sh = launcher.findProgram(QStringLiteral("sh"));
    ASSERT_TRUE(sh.has_value());
    const QString odd = QStringLiteral("a b';touch x;'");
    // With `-c`, the next argument is the script, "sh" becomes $0 and `odd` becomes $1; the script
    // echoes $1 to the error output and exits with 7.
    auto ran = launcher.run(*sh, {QStringLiteral("-c"), QStringLiteral("printf %s \"$1\" >&2; exit 7"),
                                     QStringLiteral("sh"), odd});
    ASSERT_TRUE(ran.ok()) << ran.error().message.toStdString();
    EXPECT_FALSE(ran.value().stillRunning);
    EXPECT_EQ(ran.value().exitCode, 7);
    // Getting `odd` back whole shows the blank, quotes and semicolon were not split or run by a
    // shell, and that `errorOutput` captures the error output exactly.
    EXPECT_EQ(ran.value().errorOutput, odd);
    EXPECT_FALSE(launcher.findProgram(QStringLiteral("no-such-program-here")).has_value());
}

}  // namespace
