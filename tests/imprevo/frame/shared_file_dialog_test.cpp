/*
 * Tests the shared file chooser over a temporary competition folder. They cover how a filter's
 * pattern becomes the dialog's name filter and matches names in any letter case, and how an
 * accepted choice is kept and moves the working folder while a cancel leaves both as they were.
 * They also cover which last file each kind of filter offers, what the dialog lists, and how the
 * working folder resolves names. Dialog tests drive a real QFileDialog through a ScriptedDialogs
 * callback set before each chooseFile call. OfferRecorder overrides ask() to script answers with
 * no window at all.
 */
#include "imprevo/frame/windows/shared_file_dialog.h"

#include "platform/ui/scripted_dialogs.h"
#include "tests/imprevo/imprevo_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>

#include <deque>

#include <gtest/gtest.h>

namespace {

using imprevo::FileFilter;
using imprevo::SharedFileDialog;

TEST(SharedFileDialog, PatternsMatchFileNamesInAnyCase)
{
    // The pattern is lower case while most files are upper case, so a match depends on the letter
    // case being ignored.
    const FileFilter filter{QStringLiteral("Fichier (M*.dbf)"), QStringLiteral("m*.dbf")};
    const QString nameFilter = SharedFileDialog::nameFilter(filter);
    EXPECT_TRUE(nameFilter.startsWith(QStringLiteral("Fichier (M*.dbf) (")));
    // The spelled-out pattern, as the dialog reads it from the last brackets.
    const QStringList patterns{nameFilter.section(QLatin1Char('('), 2).chopped(1)};
    imprevo_test::ImprevoFolders folders;
    QDir folder(folders.competition());
    for (const char* name : {"MSEN.DBF", "msen.dbf", "MJun.Dbf", "FSEN.DBF", "MSEN.par"})
        test_files::write(folder.filePath(QString::fromLatin1(name)), "x");
    // QDir::Name without IgnoreCase sorts by code point, so upper-case names come before
    // "msen.dbf". FSEN.DBF and MSEN.par must be left out.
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

    // The working folder starts at the competition folder, and the first dialog is expected to
    // open there.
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
    // Accepting a file in "day 2" moves the shared working folder to that file's folder.
    EXPECT_EQ(folder.path(), day);
    // Exactly one window opened, and it was the file dialog.
    EXPECT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("QFileDialog")});

    dialogs.driveWindow([&](QDialog& dialog) {
        startedIn = static_cast<QFileDialog&>(dialog).directory().absolutePath();
        dialog.reject();
    });
    EXPECT_FALSE(chooser.chooseFile({QStringLiteral("Tirage (*.txt)"), QStringLiteral("*.txt")}));
    // The second dialog opens where the first choice moved the folder. The cancel then keeps both
    // the folder and the last file chosen.
    EXPECT_EQ(startedIn, day);
    EXPECT_EQ(chooser.fileName(), msen);
    EXPECT_EQ(folder.path(), day);
}

// A chooser that answers from a list and records what each choice offered.
class OfferRecorder final : public imprevo::SharedFileChooser {
public:
    using SharedFileChooser::SharedFileChooser;

    // Answers are consumed front first, one per ask(). ask() pops without checking, so a test must
    // queue one answer for every chooseFile call.
    std::deque<std::optional<QString>> answers;
    QStringList offered;

protected:
    std::optional<QString> ask(const FileFilter&, const QString&, const QString& lastFile) override
    {
        // Only the name part is recorded, so expectations don't depend on the temporary path. An
        // empty last file records "".
        offered << QFileInfo(lastFile).fileName();
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

TEST(SharedFileChooser, EachChoiceOffersTheLastFileOfItsOwnKindOrNone)
{
    imprevo_test::ImprevoFolders folders;
    const QDir folder(folders.competition());
    const QString msen = folder.filePath(QStringLiteral("MSEN.DBF"));
    const QString fsen = folder.filePath(QStringLiteral("FSEN.DBF"));
    const QString order = folder.filePath(QStringLiteral("Tapis 1E.txt"));
    imprevo::WorkingFolder working(folders.competition());
    OfferRecorder chooser(working);
    const FileFilter men{QStringLiteral("Men's category file (M*.dbf)"), QStringLiteral("M*.dbf")};
    const FileFilter women{QStringLiteral("Women's category file (F*.dbf)"), QStringLiteral("F*.dbf")};
    const FileFilter orders{QStringLiteral("Fight order (*.txt)"), QStringLiteral("*.txt")};
    struct Step {
        const char* name;
        FileFilter filter;
        std::optional<QString> answer;
        const char* offered;
    };
    // Each kind remembers its own last accepted file: a cancel sets nothing, and a file of another
    // kind is never offered. The fourth step offers "" because the only earlier fight-order choice
    // was a cancel.
    const Step steps[] = {
        {"the first choice", men, msen, ""},
        {"women after men", women, fsen, ""},
        {"a fight order after a category file", orders, std::nullopt, ""},
        {"a fight order chosen", orders, order, ""},
        {"men again, after a fight order", men, std::nullopt, "MSEN.DBF"},
        {"fight orders again", orders, std::nullopt, "Tapis 1E.txt"},
        {"women again", women, std::nullopt, "FSEN.DBF"},
    };
    // All answers are queued before the first call, because each call pops the next one.
    for (const Step& step : steps)
        chooser.answers.push_back(step.answer);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        chooser.chooseFile(step.filter);
        // Each chooseFile call appends exactly one entry, so last() is the offer of this step.
        EXPECT_EQ(chooser.offered.last(), QString::fromLatin1(step.offered));
    }
    // The weigh-in list still prints from the file chosen last.
    EXPECT_EQ(chooser.fileName(), order);
}

TEST(SharedFileChooser, PatternsTakeFileNamesInAnyLetterCase)
{
    const FileFilter women{QStringLiteral("Women"), QStringLiteral("F*.dbf")};
    // Only the last path component is matched, so a folder named MSEN doesn't stop "Fjun.Dbf" from
    // being taken.
    for (const char* taken : {"FSEN.DBF", "fsen.dbf", "/x/MSEN/Fjun.Dbf"})
        EXPECT_TRUE(imprevo::SharedFileChooser::matches(women, QString::fromLatin1(taken))) << taken;
    // A folder named FSEN.DBF doesn't make its file match, and an empty name matches nothing.
    for (const char* refused : {"MSEN.DBF", "FSEN.par", "/x/FSEN.DBF/MSEN.DBF", ""})
        EXPECT_FALSE(imprevo::SharedFileChooser::matches(women, QString::fromLatin1(refused))) << refused;
}

// The names the dialog lists in its folder once the folder is read.
QStringList listedNames(QFileDialog& dialog)
{
    // With no QFileSystemModel child, as in a native dialog, the list is empty.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return {};
    const QModelIndex root = model->index(dialog.directory().absolutePath());
    QStringList names;
    // The model reads the folder asynchronously. Events are processed for at most 20 ms a round,
    // up to 200 rounds, until rows appear and nothing is left to fetch. An empty folder waits all
    // 200 rounds.
    for (int tries = 0; tries < 200; ++tries) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (model->rowCount(root) > 0 && !model->canFetchMore(root))
            break;
    }
    for (int row = 0; row < model->rowCount(root); ++row)
        names << model->index(row, 0, root).data().toString();
    // The names are sorted so the result doesn't depend on the model's row order.
    names.sort();
    return names;
}

TEST(SharedFileDialog, ListsOnlyItsOwnKindAndSelectsNoOtherKind)
{
    imprevo_test::ImprevoFolders folders;
    const QDir folder(folders.competition());
    for (const char* name : {"MSEN.DBF", "FSEN.DBF", "fjun.dbf", "Tapis 1E.txt"})
        test_files::write(folder.filePath(QString::fromLatin1(name)), "x");
    imprevo::WorkingFolder working(folders.competition());
    SharedFileDialog chooser(working);
    platform::ScriptedDialogs dialogs;
    dialogs.driveWindow([&](QDialog& dialog) {
        static_cast<QFileDialog&>(dialog).selectFile(folder.filePath(QStringLiteral("MSEN.DBF")));
        dialog.accept();
    });
    // A men's file is chosen first, so the cases below check that it is neither listed nor typed
    // in.
    ASSERT_TRUE(chooser.chooseFile({QStringLiteral("Men's category file (M*.dbf)"), QStringLiteral("M*.dbf")}));

    struct Case {
        const char* name;
        FileFilter filter;
        QStringList listed;
    };
    const Case cases[] = {
        {"women", {QStringLiteral("Women's category file (F*.dbf)"), QStringLiteral("F*.dbf")},
         {QStringLiteral("FSEN.DBF"), QStringLiteral("fjun.dbf")}},
        {"fight orders", {QStringLiteral("Fight order (*.txt)"), QStringLiteral("*.txt")},
         {QStringLiteral("Tapis 1E.txt")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList listed;
        // The sentinel makes a missing name edit fail the check instead of passing as empty.
        QString typed = QStringLiteral("unread");
        dialogs.driveWindow([&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            listed = listedNames(files);
            if (auto* edit = files.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                typed = edit->text();
            dialog.reject();
        });
        EXPECT_FALSE(chooser.chooseFile(c.filter));
        // The women's list keeps lower-case "fjun.dbf" and drops MSEN.DBF and the text file.
        EXPECT_EQ(listed, c.listed);
        // The last file, which is of another kind, is not put in the name box.
        EXPECT_EQ(typed, QString());
    }
}

TEST(WorkingFolder, FindsFilesInAnyCaseAndNeverOutsideIt)
{
    imprevo_test::ImprevoFolders folders;
    imprevo::WorkingFolder folder(folders.competition());
    test_files::write(QDir(folders.competition()).filePath(QStringLiteral("MS1.TIV")), "x");
    // A name given in another letter case resolves to the file's spelling on disk.
    EXPECT_EQ(folder.file(QStringLiteral("ms1.tiv")).value(), QDir(folders.competition()).filePath(QStringLiteral("MS1.TIV")));
    // A name with no file on disk still resolves inside the folder, spelled as given.
    EXPECT_EQ(folder.file(QStringLiteral("FPL1.txt")).value(), QDir(folders.competition()).filePath(QStringLiteral("FPL1.txt")));
    // A parent reference, either kind of separator, and an empty name are each refused.
    for (const char* bad : {"../x", "a/b", "a\\b", "", ".."})
        EXPECT_FALSE(folder.file(QString::fromLatin1(bad)).ok()) << bad;
}

}  // namespace
