#include "platform/settings_location.h"

#include "tests/support/test_files.h"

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

INSTANTIATE_TEST_SUITE_P(Programs, SettingsLocationTest, ::testing::Values("Enrolda.ini", "Tableau.ini"));

}  // namespace
