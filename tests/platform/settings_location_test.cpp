#include "platform/settings_location.h"

#include "platform/message_texts.h"
#include "platform/platform_texts.h"

#include "tests/support/test_files.h"
#include "tests/support/param_names.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using platform::SettingsLocation;

// Each program names its own file; the rule is the same for both.
class SettingsLocationTest : public ::testing::TestWithParam<const char*> {
protected:
    SettingsLocationTest()
    {
        QDir().mkpath(program);
        QDir().mkpath(user);
    }

    QString name() const { return QString::fromLatin1(GetParam()); }

    QTemporaryDir root;
    const QString program = root.filePath("program");
    const QString user = root.filePath("user");
};

TEST_P(SettingsLocationTest, BesideTheProgramWhenWritableElseInTheUserFolder)
{
    EXPECT_EQ(SettingsLocation::chooseIniPath(program, user, name()), program + "/" + name());

    const QString otherCase = program + "/" + name().toLower().replace(".ini", ".INI");
    test_files::write(otherCase, "[PARAM]\r\n");
    EXPECT_EQ(SettingsLocation::chooseIniPath(program, user, name()), otherCase);

    QFile::setPermissions(otherCase, QFileDevice::ReadOwner);
    if (!QFileInfo(otherCase).isWritable()) {  // not when the tests run as root
        EXPECT_EQ(SettingsLocation::chooseIniPath(program, user, name()), user + "/" + name());
    }
    EXPECT_EQ(SettingsLocation::chooseIniPath(root.filePath("absent"), user, name()), user + "/" + name());
}

// Settings shipped read-only beside the program are the start of the user's
// own file, not ignored; a user file already there is never overwritten.
TEST_P(SettingsLocationTest, TheUserFileStartsFromTheSettingsShippedBesideTheProgram)
{
    const QString userIni = user + "/" + name();

    EXPECT_TRUE(SettingsLocation::copyShippedSettings(program, userIni).ok());
    EXPECT_FALSE(QFileInfo::exists(userIni));

    const QString shipped = program + "/" + name().toUpper();
    test_files::write(shipped, "[Categorie]\r\nAge=Cadets\r\n");
    QFile::setPermissions(shipped, QFileDevice::ReadOwner);
    ASSERT_TRUE(SettingsLocation::copyShippedSettings(program, userIni).ok());
    EXPECT_EQ(test_files::read(userIni), "[Categorie]\r\nAge=Cadets\r\n");
    EXPECT_TRUE(QFileInfo(userIni).isWritable());

    test_files::write(userIni, "[PARAM]\r\nNiveau=INT\r\n");
    ASSERT_TRUE(SettingsLocation::copyShippedSettings(program, userIni).ok());
    EXPECT_EQ(test_files::read(userIni), "[PARAM]\r\nNiveau=INT\r\n");

    // The file beside the program is never copied onto itself.
    EXPECT_TRUE(SettingsLocation::copyShippedSettings(program, shipped).ok());
}

// Another program's settings file beside the program is not taken for this one's.
TEST_P(SettingsLocationTest, OnlyTheProgramsOwnFileIsCopied)
{
    test_files::write(program + "/Other.ini", "[PARAM]\r\n");
    ASSERT_TRUE(SettingsLocation::copyShippedSettings(program, user + "/" + name()).ok());
    EXPECT_FALSE(QFileInfo::exists(user + "/" + name()));
}

INSTANTIATE_TEST_SUITE_P(Programs, SettingsLocationTest, ::testing::Values("Enrolda.ini", "Tableau.ini"), param_names::Printed());

// The file is set aside at start, before the program knows its language;
// what it says of it is worded when it is said, in the language loaded by
// then.
TEST(SettingsAside, ATooLargeFileIsSetAsideAndSaidInTheLanguageLoadedSince)
{
    for (const char* name : {"Tableau.ini", "Enrolda.ini", "sort_kav.ini"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        test_files::write(path, QByteArray("[PARAM]\r\nLangue=1\r\n"));
        EXPECT_FALSE(platform::ProfileFile::setAsideIfTooLarge(path).has_value());
        test_files::growSparse(path, qint64(2) << 30);
        platform::setMessageTexts({});

        const std::optional<platform::ProfileFile::SetAside> aside = platform::ProfileFile::setAsideIfTooLarge(path);
        ASSERT_TRUE(aside.has_value());
        platform::setMessageTexts({{platform::texts::kSettingsSetAside.number, QStringLiteral("%1 mis de côté sous %2")}}, 0);
        const QString notice = platform::setAsideNotice(*aside);

        EXPECT_EQ(notice, QDir::toNativeSeparators(path) + QStringLiteral(" mis de côté sous ") + QString::fromLatin1(name)
                              + QStringLiteral(".too-large"));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(QFileInfo(path + QStringLiteral(".too-large")).size(), qint64(2) << 30);
    }
    platform::setMessageTexts({});
}

}  // namespace
