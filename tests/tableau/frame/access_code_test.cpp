// The access-code lock: the code checked against its hash, and what the
// dialog's answer does to the rights and the menus.

#include "tableau/frame/access_code.h"
#include "tableau/frame/menu_bar.h"
#include "tableau/frame/parameters_model.h"
#include "tableau/frame/tableau_settings.h"
#include "tests/tableau/tableau_fixture.h"

#include <QProcess>

namespace {

using tableau::AccessCode;
using tableau::Menu;
using tableau_test::TableauFolders;

// The check ignores case but trims nothing: a leading or trailing blank, a shorter code and an
// empty entry are all Wrong.
TEST(AccessCode, TheBuiltInCodeMatchesInAnyCaseButNotWithABlank)
{
    const QString stored = QString::fromLatin1(AccessCode::kCodeParDefaut);
    const struct {
        const char* entry;
        AccessCode::Check check;
    } cases[] = {
        {"QUILM", AccessCode::Check::Right},  {"quilm", AccessCode::Check::Right},
        {"QuIlM", AccessCode::Check::Right},  {"QUILM ", AccessCode::Check::Wrong},
        {" QUILM", AccessCode::Check::Wrong}, {"QUIL", AccessCode::Check::Wrong},
        {"", AccessCode::Check::Wrong},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessCode::check(QString::fromLatin1(c.entry), stored), c.check) << '"' << c.entry << '"';
}

// The built-in code is a PBKDF2-SHA256 hash line, and the code itself never appears in it in any
// case.
TEST(AccessCode, TheBuiltInCodeIsStoredOnlyAsAHash)
{
    const QString stored = QString::fromLatin1(AccessCode::kCodeParDefaut);
    EXPECT_TRUE(stored.startsWith("pbkdf2-sha256$"));
    EXPECT_FALSE(stored.contains("QUILM", Qt::CaseInsensitive));
}

// AccessCode::line turns a code into the value stored under CodeAcces. Once it is loaded, only the
// new code unlocks, in any case, and the settings file holds no clear form of it.
TEST(AccessCode, ANewCodeFromTheSettingsReplacesTheBuiltInOne)
{
    TableauFolders folders;
    const QString line = AccessCode::line(QStringLiteral("Tatami7"));
    folders.writeIni("[FICHIER]\r\nCodeAcces=" + line.toLatin1() + "\r\n");
    tableau::TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    EXPECT_EQ(AccessCode::check("TATAMI7", state.settings.codeAcces), AccessCode::Check::Right);
    EXPECT_EQ(AccessCode::check("tatami7", state.settings.codeAcces), AccessCode::Check::Right);
    EXPECT_EQ(AccessCode::check("QUILM", state.settings.codeAcces), AccessCode::Check::Wrong);
    EXPECT_FALSE(folders.ini().toUpper().contains("TATAMI7"));

    // A value that is not a hash line reads as Unreadable rather than Wrong, so QUILM does not
    // unlock against it.
    folders.writeIni("[FICHIER]\r\nCodeAcces=QUILM\r\n");
    tableau::Charge_Parametres(state);
    EXPECT_EQ(AccessCode::check("QUILM", state.settings.codeAcces), AccessCode::Check::Unreadable)
        << "a code in clear is no hash: nothing unlocks";
}

// Closing the parameters window never writes the code: the file holds the
// hash line it held, and no line names the code.
TEST(AccessCode, NoSettingsFileEverHoldsTheCodeInClear)
{
    // Closing writes the settings without error, yet writes no CodeAcces key and no clear code.
    TableauFolders folders;
    folders.writeIni("[PARAM]\r\nPassword=Yes\r\n");
    tableau::TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    state.parametres.fill(state);
    ASSERT_TRUE(state.parametres.close(state).written.ok());
    EXPECT_FALSE(folders.ini().toUpper().contains("QUILM"));
    EXPECT_FALSE(folders.ini().contains("CodeAcces"));
}

// The command reads a code on standard input and prints its CodeAcces line. The part after the key
// must check as Right against the code, in any case.
TEST(AccessCode, TheCommandPrintsTheLineOfANewCode)
{
    QProcess command;
    command.start(QStringLiteral(JUDO_BINARY_DIR "/tableau/tableau-access-code"), {});
    ASSERT_TRUE(command.waitForStarted()) << "build the target tableau-access-code";
    command.write("Judo2024\n");
    command.closeWriteChannel();
    ASSERT_TRUE(command.waitForFinished());
    EXPECT_EQ(command.exitCode(), 0);
    const QString out = QString::fromLatin1(command.readAllStandardOutput()).trimmed();
    ASSERT_TRUE(out.startsWith("CodeAcces=pbkdf2-sha256$")) << out.toStdString();
    EXPECT_FALSE(out.contains("Judo2024", Qt::CaseInsensitive));
    EXPECT_EQ(AccessCode::check("JUDO2024", out.mid(int(qstrlen("CodeAcces=")))), AccessCode::Check::Right);
}

// The dialog's answer: rights and the menus Paramêtres, Pts and Classement.
// "Pts" shows in every language; "Classement", which leads nowhere, only in
// French.
TEST(AccessCode, TheAnswerSetsTheRightsAndTheMenus)
{
    // Only a right code grants rights and shows Paramêtres. A wrong code by the button hides Pts
    // and Classement as well; a wrong code by Enter leaves them as they were. Classement stays
    // hidden in English even with a right code.
    const struct {
        const char* name;
        bool right;
        AccessCode::By by;
        int langue;
        bool param;
        bool corg;
        bool clas;
    } cases[] = {
        {"right code in French", true, AccessCode::By::Button, 0, true, true, true},
        {"right code in English", true, AccessCode::By::Enter, 1, true, true, false},
        {"wrong code by the button", false, AccessCode::By::Button, 0, false, false, false},
        {"wrong code by Enter", false, AccessCode::By::Enter, 0, false, true, true},
    };
    for (const auto& c : cases) {
        tableau::TableauState state;
        state.settings.gLangue = c.langue;
        tableau::MenuBar menus;
        menus.show({Menu::clas, Menu::Corg});
        // Paramêtres starts in the opposite state to the one each case expects, so every case
        // shows that validate changes it.
        menus.show({Menu::param}, c.right ? false : true);
        AccessCode::validate(c.right, c.by, state, menus);
        EXPECT_EQ(state.run.gModifAutorisee, c.right) << c.name;
        EXPECT_EQ(menus[Menu::param].visible, c.param) << c.name;
        EXPECT_EQ(menus[Menu::Corg].visible, c.corg) << c.name;
        EXPECT_EQ(menus[Menu::clas].visible, c.clas) << c.name;
    }
}

}  // namespace
