/*
 * Checks RegistrySettings against INI files in a fresh temporary folder. Section and key names
 * match in any case, with an exact spelling preferred. A later write keeps the spelling stored
 * first, and values with INI-sensitive characters survive a save and reload. The per-user file
 * goes in the QSettings user INI folder, and a failed sync names the path it could not write.
 */
#include "platform/registry_settings.h"

#include "tests/support/test_files.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::RegistrySettings;

class RegistrySettingsTest : public ::testing::Test {
protected:
    // The file does not exist until a test writes it or a store syncs, and each test gets its own
    // folder.
    QString path() const { return QDir(dir_.path()).filePath(QStringLiteral("app.ini")); }
    QTemporaryDir dir_;
};

TEST_F(RegistrySettingsTest, NamesAreFoundInAnyCaseTheExactSpellingFirst)
{
    test_files::write(path(), "[Fichier]\nsystem=lower\nSYSTEM=upper\nLangue=3\n");
    RegistrySettings store(path());
    EXPECT_EQ(store.value("Fichier", "SYSTEM"), QStringLiteral("upper"));
    // The section matches in another case while the key "system" is spelled exactly, so the
    // lowercase line wins over "SYSTEM".
    EXPECT_EQ(store.value("FICHIER", "system"), QStringLiteral("lower"));
    EXPECT_EQ(store.value("fichier", "LANGUE"), QStringLiteral("3"));
    // A missing key and a missing section both give an empty string rather than an error.
    EXPECT_EQ(store.value("fichier", "absent"), QString());
    EXPECT_EQ(store.value("absent", "Langue"), QString());
}

TEST_F(RegistrySettingsTest, AWriteInAnotherCaseReplacesTheValueUnderItsFirstName)
{
    {
        RegistrySettings store(path());
        store.setValue("FICHIER", "System", "first");
        ASSERT_TRUE(store.sync().ok());
    }
    {
        // A second store reads only what the first synced, so the check sees the file as stored on
        // disk.
        RegistrySettings store(path());
        store.setValue("fichier", "SYSTEM", "second");
        ASSERT_TRUE(store.sync().ok());
    }
    const QByteArray file = test_files::read(path());
    EXPECT_TRUE(file.contains("[FICHIER]")) << file.toStdString();
    EXPECT_TRUE(file.contains("System=second")) << file.toStdString();
    EXPECT_FALSE(file.contains("first")) << file.toStdString();
    // contains is case-sensitive, so this proves no lowercase section was added beside
    // "[FICHIER]".
    EXPECT_FALSE(file.contains("fichier")) << file.toStdString();
}

TEST_F(RegistrySettingsTest, TextsKeepTheirBlanksCommasQuotesAndBackslashes)
{
    // Each value holds something an INI reader may trim, split into a list, take as a type prefix
    // or read as a comment.
    const QStringList values = {QStringLiteral(" 1"), QStringLiteral("a, b"), QStringLiteral("\"quoted\""),
                                QStringLiteral("C:\\WINDOWS\\"), QStringLiteral("@home"), QStringLiteral("é; #x")};
    {
        RegistrySettings store(path());
        for (int i = 0; i < values.size(); ++i)
            store.setValue("Section with blank", QStringLiteral("key %1").arg(i), values[i]);
        ASSERT_TRUE(store.sync().ok());
    }
    RegistrySettings store(path());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(store.value("section WITH blank", QStringLiteral("KEY %1").arg(i)), values[i]);
}

TEST_F(RegistrySettingsTest, ACommaTypedByHandReadsAsOneText)
{
    test_files::write(path(), "[Titre]\nLieu=Paris, France\n");
    RegistrySettings store(path());
    EXPECT_EQ(store.value("Titre", "Lieu"), QStringLiteral("Paris, France"));
}

TEST_F(RegistrySettingsTest, TheUserStoreIsNamedAfterTheApplicationInTheUsersFolder)
{
    // QSettings::setPath is process-wide, so the user INI folder stays redirected after this test.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    EXPECT_EQ(RegistrySettings::userFile(QStringLiteral("sort_kav")), QDir(dir_.path()).filePath(QStringLiteral("sort_kav.ini")));
}

TEST_F(RegistrySettingsTest, AStoreThatCannotBeWrittenSaysWhich)
{
    test_files::write(QDir(dir_.path()).filePath(QStringLiteral("file")), "x");
    // A plain file named "file" sits where the folder would be, so app.ini under it can never be
    // created.
    RegistrySettings store(QDir(dir_.path()).filePath(QStringLiteral("file/app.ini")));
    store.setValue("A", "b", "c");
    const platform::Status synced = store.sync();
    ASSERT_FALSE(synced.ok());
    EXPECT_TRUE(synced.error().message.contains(QStringLiteral("file/app.ini"))) << synced.error().message.toStdString();
}

}  // namespace
