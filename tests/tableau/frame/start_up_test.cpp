// The start-up's decisions from text: network mode and the access code.

#include "tableau/frame/folder_chooser_rules.h"
#include "tableau/frame/start_up.h"

#include <gtest/gtest.h>

namespace {

// The arguments are joined into one line before the check. Only a line that is the keyword alone
// selects the network mode: any letter case, blanks around it allowed. An extra argument, a suffix
// or an empty argument do not.
TEST(StartUp, TheNetworkModeNeedsTheKeywordAlone)
{
    const struct {
        QStringList arguments;
        bool network;
    } cases[] = {
        {{"tableau"}, false},
        {{"tableau", "MIRVATOL"}, true},
        {{"tableau", "mirvatol"}, true},
        {{"tableau", "  MirVatol  "}, true},
        {{"tableau", "MIRVATOL", "2"}, false},
        {{"tableau", "MIRVATOL2"}, false},
        {{"tableau", ""}, false},
    };
    for (const auto& c : cases) {
        const QString line = tableau::commandLine(c.arguments);
        EXPECT_EQ(tableau::modeReseau(line), c.network) << line.toStdString();
    }
    // commandLine drops the first argument and joins the rest with one blank, so "MIRVATOL", "2"
    // reads as two words and is not the keyword.
    EXPECT_EQ(tableau::commandLine({"tableau", "MIRVATOL", "2"}), "MIRVATOL 2");
}

// The whole value must be yes or oui in some letter case: a one-letter answer, a trailing mark or
// an empty value asks nothing.
TEST(StartUp, OnlyYesOrOuiAsksTheAccessCode)
{
    for (const char* value : {"Yes", "YES", "yes", "oui", "OUI", "Oui"})
        EXPECT_TRUE(tableau::accessCodeAsked(QString::fromLatin1(value))) << value;
    for (const char* value : {"NON", "Non", "Y", "1", "", "YES!", "O"})
        EXPECT_FALSE(tableau::accessCodeAsked(QString::fromLatin1(value))) << value;
}

TEST(Repertoire, TheFolderPartOfAPath)
{
    const struct {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\JUDO\\MS3.MDB", "C:\\JUDO"}, {"MS3.MDB", "."},          {"C:/JUDO/MS3.MDB", "C:/JUDO"},
        {"C:\\A/B\\C.MDB", "C:\\A"},       {"\\MS3.MDB", ""},          {"C:\\JUDO\\", "C:\\JUDO"},
        {" D:\\ SALLE \\MS3.tiv", "D:\\ SALLE"}, {"", "."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableau::Repertoire_De(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder)) << c.path;
}

// With the first flag off the pattern is *.mdb whatever the second; with it on, the second picks
// *.tix over *.tiv.
TEST(Repertoire, TheChooserListsTheSystemsFiles)
{
    EXPECT_EQ(tableau::chooserPattern(true, true), "*.tix");
    EXPECT_EQ(tableau::chooserPattern(true, false), "*.tiv");
    EXPECT_EQ(tableau::chooserPattern(false, true), "*.mdb");
    EXPECT_EQ(tableau::chooserPattern(false, false), "*.mdb");
}

// The code is the file name without its extension, and the folder gains one trailing slash:
// "/judo" becomes "/judo/", and "/" stays. An empty name or a bare extension is refused and leaves
// the code empty.
TEST(Repertoire, APickedFileNamesTheClassAndItsFolder)
{
    tableau::PickedClass picked;
    ASSERT_TRUE(tableau::pickClass("/judo", "MS3.tix", picked));
    EXPECT_EQ(picked.codeCategorie, "MS3");
    EXPECT_EQ(picked.dossierCategorie, "/judo/");
    ASSERT_TRUE(tableau::pickClass("/", "FJ2.mdb", picked));
    EXPECT_EQ(picked.codeCategorie, "FJ2");
    EXPECT_EQ(picked.dossierCategorie, "/");
    tableau::PickedClass none;
    EXPECT_FALSE(tableau::pickClass("/judo", "", none));
    EXPECT_FALSE(tableau::pickClass("/judo", ".tiv", none));
    EXPECT_TRUE(none.codeCategorie.isEmpty());
}

}  // namespace
