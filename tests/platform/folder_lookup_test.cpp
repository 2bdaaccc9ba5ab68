/*
 * Checks lookup of names in a folder that ignores case, the building of paths inside a folder from
 * Windows-style names, Windows path normalisation, and wildcard matching of file names. A lookup
 * returns the entry's real name, prefers the exact spelling, and otherwise takes the first case
 * twin in code-point order. FolderEntries reads the folder once, so its find misses files added
 * later, while pathInFolder over it still reaches them on disk. pathInFolder keeps the real case
 * of the parts that exist, spells new parts as given, and refuses names that would leave the
 * folder.
 */
#include "platform/folder_lookup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using platform::findInFolder;
using platform::fromWindowsPath;
using platform::listMatching;
using platform::matchesPattern;
using platform::pathInFolder;
using platform::withTrailingSeparator;

namespace {

// An ASSERT in a void helper only returns from the helper, so the calling test goes on after a
// failed create.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class FolderLookup : public ::testing::Test {
protected:
    // If the temporary folder could not be made, every test stops here.
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
    QString folder() const { return temp_.path(); }
    QString at(const QString& name) const { return temp_.filePath(name); }

    QTemporaryDir temp_;
};

}  // namespace

TEST_F(FolderLookup, EntriesReadOnceAnswerAsTheFolderWasAndPathsStillFindLaterFiles)
{
    touch(at(QStringLiteral("ms1.tiv")));
    // These two names differ only in case, so find has to choose between them.
    touch(at(QStringLiteral("MS1.tiv")));
    touch(at(QStringLiteral("MS2.TIV")));
    // The entries are read at this point, before ms3.tiv exists.
    const platform::FolderEntries entries(folder());
    touch(at(QStringLiteral("ms3.tiv")));

    EXPECT_EQ(entries.find(QStringLiteral("ms1.tiv")), QStringLiteral("ms1.tiv"));
    // None spelled as asked: the first in code-point order, as findInFolder.
    EXPECT_EQ(entries.find(QStringLiteral("MS1.TIV")), QStringLiteral("MS1.tiv"));
    // One entry matches when case is ignored, so its real spelling is returned.
    EXPECT_EQ(entries.find(QStringLiteral("ms2.tiv")), QStringLiteral("MS2.TIV"));
    // ms3.tiv was created after the entries were read, so find does not see it.
    EXPECT_EQ(entries.find(QStringLiteral("MS3.TIV")), std::nullopt);
    // ".." is never taken as an entry name.
    EXPECT_EQ(entries.find(QStringLiteral("..")), std::nullopt);

    EXPECT_EQ(pathInFolder(entries, QStringLiteral("MS2.tiv")).value(), at(QStringLiteral("MS2.TIV")));
    // Unlike find, pathInFolder finds ms3.tiv, and it spells the absent MS4.TIV as asked.
    EXPECT_EQ(pathInFolder(entries, QStringLiteral("MS3.TIV")).value(), at(QStringLiteral("ms3.tiv")));
    EXPECT_EQ(pathInFolder(entries, QStringLiteral("MS4.TIV")).value(), at(QStringLiteral("MS4.TIV")));
    // A name that climbs out of the folder is refused even when given with entries.
    EXPECT_FALSE(pathInFolder(entries, QStringLiteral("../MS2.TIV")).ok());
}

TEST_F(FolderLookup, FindsAFileWhateverItsCase)
{
    touch(at(QStringLiteral("MSen.par")));
    touch(at(QStringLiteral("MS3.TIV")));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Flags")));

    struct Case {
        const char* asked;
        std::optional<QString> found;
    };
    // "FLAGS" finds the folder; a name holding a separator, or an empty name, finds nothing.
    const Case cases[] = {
        {"MSen.par", QStringLiteral("MSen.par")},
        {"MSEN.par", QStringLiteral("MSen.par")},
        {"msen.PAR", QStringLiteral("MSen.par")},
        {"ms3.tiv", QStringLiteral("MS3.TIV")},
        {"FLAGS", QStringLiteral("Flags")},
        {"MSEN.dbf", std::nullopt},
        {"", std::nullopt},
        {"Flags/x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findInFolder(folder(), QString::fromLatin1(c.asked)), c.found) << c.asked;
}

TEST_F(FolderLookup, PrefersTheExactSpellingAmongCaseTwins)
{
    touch(at(QStringLiteral("MSEN.dbf")));
    touch(at(QStringLiteral("msen.dbf")));
    EXPECT_EQ(findInFolder(folder(), QStringLiteral("msen.dbf")), QStringLiteral("msen.dbf"));
    EXPECT_EQ(findInFolder(folder(), QStringLiteral("MSEN.dbf")), QStringLiteral("MSEN.dbf"));
    // Neither spelled as asked: the first in code-point order, every time.
    EXPECT_EQ(findInFolder(folder(), QStringLiteral("Msen.DBF")), QStringLiteral("MSEN.dbf"));
}

TEST_F(FolderLookup, MissingFolderFindsNothing)
{
    EXPECT_EQ(findInFolder(at(QStringLiteral("absent")), QStringLiteral("a.txt")), std::nullopt);
    // A folder that does not exist yields no match and an empty list rather than an error.
    EXPECT_TRUE(listMatching(at(QStringLiteral("absent")), QStringLiteral("*.*")).isEmpty());
}

TEST_F(FolderLookup, PathUsesTheRealNameOrTheNameAsSpelled)
{
    touch(at(QStringLiteral("Enrolda.INI")));
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("Base/FLAGS")));
    touch(at(QStringLiteral("Base/FLAGS/fra.gif")));

    struct Case {
        const char* name;
        const char* path;  // relative to the folder
    };
    // Backslashes count as separators; for example "base/Flags/GBR.gif" keeps the real
    // "Base/FLAGS" and spells the new file as given.
    const Case cases[] = {
        {"enrolda.ini", "Enrolda.INI"},
        {"MSEN.dbf", "MSEN.dbf"},                      // new file: as spelled
        {"BASE\\flags\\FRA.GIF", "Base/FLAGS/fra.gif"},
        {"base/Flags/GBR.gif", "Base/FLAGS/GBR.gif"},  // folder found, file new
        {"New\\Sub\\x.txt", "New/Sub/x.txt"},
    };
    for (const Case& c : cases) {
        const platform::Result<QString> path = pathInFolder(folder(), QString::fromLatin1(c.name));
        ASSERT_TRUE(path.ok()) << c.name;
        EXPECT_EQ(path.value(), folder() + u'/' + QString::fromLatin1(c.path)) << c.name;
    }
}

TEST_F(FolderLookup, PathRefusesNamesThatLeaveTheFolder)
{
    // Each name is refused with Invalid: empty, "..", absolute, drive-lettered, with an empty or
    // "." part, or with a trailing separator. The message contains the folder.
    const char* refused[] = {"", "..\\secret.ini", "FLAGS/../../x", "/etc/passwd", "\\x", "C:\\x.dbf", "a//b", "a/./b", "a/"};
    for (const char* name : refused) {
        const platform::Result<QString> path = pathInFolder(folder(), QString::fromLatin1(name));
        ASSERT_FALSE(path.ok()) << name;
        EXPECT_EQ(path.error().kind, platform::ErrorKind::Invalid);
        EXPECT_TRUE(path.error().message.contains(folder())) << path.error().message.toStdString();
    }
}

TEST(WindowsPath, IsNormalised)
{
    struct Case {
        const char* windows;
        const char* here;
    };
    // The drive letter is dropped, so "D:" becomes "/" and "d:JUDO" becomes "/JUDO". A leading
    // double backslash stays as "//", a doubled separator inside is collapsed, and paths already
    // using "/" pass unchanged.
    const Case cases[] = {
        {"", ""},
        {"c:\\windows\\system", "/windows/system"},
        {"D:\\JUDO\\", "/JUDO/"},
        {"D:", "/"},
        {"d:JUDO", "/JUDO"},
        {"\\\\server\\share\\judo", "//server/share/judo"},
        {"C:\\judo\\\\compet\\", "/judo/compet/"},
        {"/home/judo/compet", "/home/judo/compet"},
        {"relative\\folder", "relative/folder"},
        {"C:\\judo/mixed\\sep", "/judo/mixed/sep"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fromWindowsPath(QString::fromLatin1(c.windows)), QString::fromLatin1(c.here)) << c.windows;
}

TEST(WindowsPath, TrailingSeparatorAppendedWhenNotEmpty)
{
    struct Case {
        const char* path;
        const char* with;
    };
    // A backslash is added unless the path is empty or already ends in "/" or "\".
    const Case cases[] = {
        {"", ""},
        {"c:\\windows\\system", "c:\\windows\\system\\"},
        {"c:\\windows\\system\\", "c:\\windows\\system\\"},
        {"/home/judo/", "/home/judo/"},
        {"/home/judo", "/home/judo\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withTrailingSeparator(QString::fromLatin1(c.path)), QString::fromLatin1(c.with)) << c.path;
    // "/home/judo" gains "\", then fromWindowsPath turns that into "/", giving
    // "/home/judo/BASEMUL.mdb".
    EXPECT_EQ(fromWindowsPath(withTrailingSeparator(QStringLiteral("/home/judo")) + QStringLiteral("BASEMUL.mdb")),
              QStringLiteral("/home/judo/BASEMUL.mdb"));
}

TEST(FilePattern, MatchesAsWindowsFileListsDid)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"????.dbf", "MSEN.DBF", true},
        {"????.dbf", "fjun.dbf", true},
        {"????.dbf", "AB.dbf", true},          // trailing ? stand for nothing
        {"????.dbf", "JUNIOR.dbf", false},
        {"????.dbf", "MSEN.dbt", false},
        {"????.dbf", "MSEN.dbf.bak", false},
        {"????.dbf", "MSEN", false},
        {"MS???.DBF", "MSEN.dbf", true},
        {"MS???.DBF", "MS.DBF", true},
        {"MS???.DBF", "MSENI.DBF", true},
        {"MS???.DBF", "MSENIO.DBF", false},
        {"MS???.DBF", "FSEN.DBF", false},
        {"*.DAT", "licences.dat", true},
        {"*.DAT", "a.b.DAT", true},
        {"*.DAT", "DAT", false},
        {"*.DAT", "x.data", false},
        {"*.tiv", "MS3.TIV", true},
        {"*.mdb", "MS3.mdb", true},
        {"*.*", "README", true},
        {"*.*", "a.b.c", true},
        {"*", "anything.at.all", true},
        {"*.", "README", true},
        {"*.", "readme.txt", false},
        {"M?3.tiv", "MS3.tiv", true},
        {"M?3.tiv", "M3.tiv", false},         // a ? inside the name stands for one character
        {"ab?", "ab", true},
        {"ab?", "abc", true},
        {"ab?", "abcd", false},
        {"a*z", "abcz", true},
        {"a*z", "abczy", false},
        {"R*.txt", "R32025.txt", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesPattern(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)), c.matches)
            << c.pattern << " vs " << c.name;
    }
}

TEST_F(FolderLookup, ListsMatchingFilesSortedWithoutRegardToCase)
{
    for (const char* name : {"MSEN.DBF", "fjun.dbf", "MSENIOR.dbf", "ms3.dbf", "MS3.TIV", "Notes.txt"})
        touch(at(QString::fromLatin1(name)));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("ABCD.dbf")));  // a folder is no file

    EXPECT_EQ(listMatching(folder(), QStringLiteral("????.dbf")),
              (QStringList{QStringLiteral("fjun.dbf"), QStringLiteral("ms3.dbf"), QStringLiteral("MSEN.DBF")}));
    EXPECT_EQ(listMatching(folder(), QStringLiteral("MS???.DBF")),
              (QStringList{QStringLiteral("ms3.dbf"), QStringLiteral("MSEN.DBF")}));
    EXPECT_EQ(listMatching(folder(), QStringLiteral("*.tiv")), QStringList{QStringLiteral("MS3.TIV")});
    EXPECT_TRUE(listMatching(folder(), QStringLiteral("*.DAT")).isEmpty());
}
