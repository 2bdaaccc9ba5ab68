// The wording of the libraries' messages and Qt's own texts follow the
// language the program loads.

#include "platform/file_lock.h"
#include "platform/message_texts.h"
#include "platform/platform_texts.h"
#include "platform/qt_translations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace platform;

// Each test may load French wording or translations; `TearDown` puts English back for the tests
// that follow.
class MessageTextsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // An empty table drops every loaded row, so `wording()` falls back to English.
        setMessageTexts({});
        EXPECT_TRUE(useQtTranslations(QLocale(QLocale::English)).ok());
    }
};

TEST_F(MessageTextsTest, EnglishWordingHoldsUntilALanguageIsLoaded)
{
    // `wording()` gives a pattern with %1 for the file name.
    EXPECT_EQ(wording(texts::kFileInUse).arg(QStringLiteral("MS1.TIV")), QStringLiteral("MS1.TIV: file in use"));
    setMessageTexts({{texts::kFileInUse.number, QStringLiteral("%1 : fichier en cours d'utilisation")}}, 0);
    EXPECT_EQ(wording(texts::kFileInUse).arg(QStringLiteral("MS1.TIV")),
              QStringLiteral("MS1.TIV : fichier en cours d'utilisation"));
    // A number the loaded rows lack keeps its English wording.
    EXPECT_EQ(wording(texts::kFileNotFound).arg(QStringLiteral("x")), QStringLiteral("x: file not found"));
    // Clearing the table restores the English wording straight away.
    setMessageTexts({});
    EXPECT_EQ(wording(texts::kFileInUse).arg(QStringLiteral("a")), QStringLiteral("a: file in use"));
}

TEST_F(MessageTextsTest, ALibraryErrorSpeaksTheLoadedLanguage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("MS1.TIV"));
    setMessageTexts({{texts::kFileNotFound.number, QStringLiteral("%1 : fichier introuvable")}}, 0);
    // The path lies in a fresh temporary folder and was never created, so acquiring it fails with
    // file-not-found, worded from the loaded row.
    const Result<FileUseLock> lock = FileUseLock::acquire(path, FileUseLock::Access::ReadOnly);
    ASSERT_FALSE(lock.ok());
    EXPECT_EQ(lock.error().message, path + QStringLiteral(" : fichier introuvable"));
}

TEST_F(MessageTextsTest, SystemErrorsAnOperatorCanActOnHaveTheirOwnWords)
{
    // Several errno values share one text: EACCES and EPERM both mean access refused, and ENOSPC
    // and EDQUOT both mean disk full.
    const struct {
        const char* name;
        int error;
        MessageText text;
    } cases[] = {
        {"access refused", EACCES, texts::kSystemAccessRefused}, {"not permitted", EPERM, texts::kSystemAccessRefused},
        {"missing", ENOENT, texts::kSystemNoSuchFile},           {"disk full", ENOSPC, texts::kSystemDiskFull},
        {"quota", EDQUOT, texts::kSystemDiskFull},               {"read-only disk", EROFS, texts::kSystemReadOnlyDisk},
        {"no locks", ENOLCK, texts::kSystemNoLocks},             {"disk error", EIO, texts::kSystemDiskError},
    };
    QHash<int, QString> french;
    for (const auto& c : cases)
        french.insert(c.text.number, QStringLiteral("fr-%1").arg(c.text.number));
    setMessageTexts(french, 0);
    for (const auto& c : cases)
        EXPECT_EQ(systemErrorText(c.error), QStringLiteral("fr-%1").arg(c.text.number)) << c.name;
    // Another error keeps its number and the system's own wording.
    const QString other = systemErrorText(EXDEV);
    // EXDEV has no text of its own, so the result must at least show its number.
    EXPECT_TRUE(other.contains(QString::number(EXDEV))) << other.toStdString();
}

// Qt's standard buttons, as every dialog of Qt shows them.
QString cancelText()
{
    // A fresh button box asks Qt for its standard label, so it reflects whichever translation is
    // installed now.
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST_F(MessageTextsTest, QtsOwnButtonsFollowTheLanguageBackAndForth)
{
    // On failure the message names the folder searched and the package to install.
    ASSERT_TRUE(useQtTranslations(QLocale(QLocale::French)).ok())
        << "Qt's French translation is missing from " << qtTranslationsFolder().toStdString()
        << ": install qt6-translations-l10n (scripts/packages.txt)";
    EXPECT_EQ(cancelText(), QStringLiteral("Annuler"));
    ASSERT_TRUE(useQtTranslations(QLocale(QLocale::English)).ok());
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    // Loading French twice leaves one translation installed, which English removes.
    ASSERT_TRUE(useQtTranslations(QLocale(QLocale::French)).ok());
    // The second French load must replace the first rather than stack on it, or English would
    // leave one French translation behind.
    ASSERT_TRUE(useQtTranslations(QLocale(QLocale::French)).ok());
    ASSERT_TRUE(useQtTranslations(QLocale(QLocale::English)).ok());
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

TEST_F(MessageTextsTest, ALanguageQtHasNoTranslationForLeavesQtInEnglishAndSaysSo)
{
    ASSERT_TRUE(useQtTranslations(QLocale(QLocale::French)).ok());
    // Zulu has no Qt translation: `useQtTranslations` returns NotFound naming the folder, and the
    // French loaded before is removed, so buttons read "Cancel".
    const Status zulu = useQtTranslations(QLocale(QLocale::Zulu));
    ASSERT_FALSE(zulu.ok());
    EXPECT_EQ(zulu.error().kind, ErrorKind::NotFound);
    EXPECT_TRUE(zulu.error().message.contains(qtTranslationsFolder())) << zulu.error().message.toStdString();
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

}  // namespace
