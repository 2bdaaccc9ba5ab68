#include "imprevo/frame/windows/shared_file_dialog.h"

#include "platform/ui/scripted_dialogs.h"
#include "tests/imprevo/imprevo_fixture.h"

#include <QDir>
#include <QFileDialog>

#include <gtest/gtest.h>

namespace {

using imprevo::FileFilter;
using imprevo::SharedFileDialog;

TEST(SharedFileDialog, PatternsMatchFileNamesInAnyCase)
{
    const FileFilter filter{QStringLiteral("Fichier (M*.dbf)"), QStringLiteral("m*.dbf")};
    const QString nameFilter = SharedFileDialog::nameFilter(filter);
    EXPECT_TRUE(nameFilter.startsWith(QStringLiteral("Fichier (M*.dbf) (")));
    // The spelled-out pattern, as the dialog reads it from the last brackets.
    const QStringList patterns{nameFilter.section(QLatin1Char('('), 2).chopped(1)};
    imprevo_test::ImprevoFolders folders;
    QDir folder(folders.competition());
    for (const char* name : {"MSEN.DBF", "msen.dbf", "MJun.Dbf", "FSEN.DBF", "MSEN.par"})
        test_files::write(folder.filePath(QString::fromLatin1(name)), "x");
    EXPECT_EQ(folder.entryList(patterns, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("MJun.Dbf"), QStringLiteral("MSEN.DBF"), QStringLiteral("msen.dbf")}));
}

TEST(SharedFileDialog, AChoiceIsKeptAndMovesTheWorkingFolderACancelChangesNothing)
{
    imprevo_test::ImprevoFolders folders;
    const QString day = folders.path(QStringLiteral("day 2"));
    ASSERT_TRUE(QDir().mkpath(day));
    const QString msen = QDir(day).filePath(QStringLiteral("MSEN.DBF"));
    test_files::write(msen, "x");

    imprevo::WorkingFolder folder(folders.competition());
    SharedFileDialog chooser(folder);
    platform::ScriptedDialogs dialogs;
    QString startedIn;
    dialogs.driveWindow([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        startedIn = files.directory().absolutePath();
        files.selectFile(msen);
        dialog.accept();
    });
    const auto chosen = chooser.chooseFile({QStringLiteral("Fichier (M*.dbf)"), QStringLiteral("m*.dbf")});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, msen);
    EXPECT_EQ(startedIn, folders.competition());
    EXPECT_EQ(chooser.fileName(), msen);
    EXPECT_EQ(chooser.fileTitle(), QStringLiteral("MSEN.DBF"));
    EXPECT_EQ(folder.path(), day);
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("QFileDialog")});

    dialogs.driveWindow([&](QDialog& dialog) {
        startedIn = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        dialog.reject();
    });
    EXPECT_FALSE(chooser.chooseFile({QStringLiteral("Tirage (*.txt)"), QStringLiteral("*.txt")}));
    EXPECT_EQ(startedIn, day);
    EXPECT_EQ(chooser.fileName(), msen);
    EXPECT_EQ(folder.path(), day);
}

TEST(WorkingFolder, FindsFilesInAnyCaseAndNeverOutsideIt)
{
    imprevo_test::ImprevoFolders folders;
    imprevo::WorkingFolder folder(folders.competition());
    test_files::write(QDir(folders.competition()).filePath(QStringLiteral("MS1.TIV")), "x");
    EXPECT_EQ(folder.file(QStringLiteral("ms1.tiv")).value(), QDir(folders.competition()).filePath(QStringLiteral("MS1.TIV")));
    EXPECT_EQ(folder.file(QStringLiteral("FPL1.txt")).value(), QDir(folders.competition()).filePath(QStringLiteral("FPL1.txt")));
    for (const char* bad : {"../x", "a/b", "a\\b", "", ".."})
        EXPECT_FALSE(folder.file(QString::fromLatin1(bad)).ok()) << bad;
}

}  // namespace
