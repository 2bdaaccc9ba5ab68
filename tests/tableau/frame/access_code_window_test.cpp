// The access code as the mat table meets it with Password=Yes: a wrong code
// is told so on the code window, which stays open to type it again;
// "Sans modifier" opens Tableau to follow the mat, and then nothing is
// written to any file: the class opened is shown as it stands (no recount,
// no bye carried), and a click on a fight asks the code again, saying why.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/windows/access_code_dialog.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/support/test_files.h"
#include "tests/tableau/bracket/bracket_main_window.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/tableau_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using tableau::AccessCodeDialog;

// Every file under `folder` with the hash of its bytes.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, QCryptographicHash::hash(test_files::read(path), QCryptographicHash::Sha256));
    }
    return files;
}

class AccessCodeWindowTest : public tableau_test::BracketMainWindowTest {
protected:
    void SetUp() override
    {
        installBracket("[PARAM]\r\nsystematique=0\r\nPassword=Yes\r\nLangue=0\r\n");
        // Five competitors in slots 1 to 5: the fifth goes on through a bye;
        // the count record says 8, as a draw file copied early may.
        repechage_draws::HandDraw draw = repechage_draws::drawOf(5);
        draw.at(193).code = "  8";
        draw.writeTo(folders.competition() + QStringLiteral("/MS3.TIV"), 197);
    }

    // The code typed as a person types it, then Enter or a button.
    static void type(AccessCodeDialog& dialog, const QString& code)
    {
        dialog.Text1()->setFocus();
        QTest::keyClicks(dialog.Text1(), code);
    }

    void openClass()
    {
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        state.classe.gPoidsCategorie = QStringLiteral("-73");
        state.classe.gCodeCategorie = QStringLiteral("MS3");
        ASSERT_TRUE(bracket->Ouvre_Tableau());
        bracket->Tableau_Click();
    }

    void click(int k)
    {
        bracket->Etiquette1_MouseDown(k, Qt::LeftButton);
        bracket->Etiquette1_Click(k);
    }

};

TEST_F(AccessCodeWindowTest, AWrongCodeIsToldAndTypedAgainAndWithoutItNothingIsWritten)
{
    const QMap<QString, QByteArray> before = filesUnder(QFileInfo(folders.competition()).path());
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<AccessCodeDialog&>(shown);
        EXPECT_FALSE(dialog.Label3()->isVisible());
        for (const bool byEnter : {true, false}) {
            SCOPED_TRACE(byEnter ? "Enter" : "Valider");
            type(dialog, QStringLiteral("JUDO"));
            if (byEnter)
                QTest::keyClick(dialog.Text1(), Qt::Key_Return);
            else
                QTest::mouseClick(dialog.Command1(), Qt::LeftButton);
            EXPECT_TRUE(dialog.isVisible()) << "open to type it again";
            EXPECT_TRUE(dialog.Label3()->isVisible());
            EXPECT_TRUE(dialog.Label3()->text().startsWith(QStringLiteral("Ce n'est pas le code : tapez-le à nouveau")))
                << dialog.Label3()->text().toStdString();
            EXPECT_EQ(dialog.Text1()->text(), QString());
            EXPECT_FALSE(state.run.gModifAutorisee);
        }
        QTest::mouseClick(dialog.Command2(), Qt::LeftButton);  // "Sans modifier"
    });
    feuille->Form_Initialize();
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_FALSE(state.run.gModifAutorisee);
    EXPECT_FALSE(feuille->action(tableau::Menu::param)->isVisible());

    openClass();
    EXPECT_EQ(filesUnder(QFileInfo(folders.competition()).path()), before) << "the class opened as it stands";

    // A click on the fight of COMBATTANT 1 and 2: the code is asked again,
    // saying why; without it nothing opens and nothing is written.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<AccessCodeDialog&>(shown);
        EXPECT_TRUE(dialog.Label3()->text().startsWith(QStringLiteral("Écrire un résultat demande le code d'accès")))
            << dialog.Label3()->text().toStdString();
        QTest::mouseClick(dialog.Command2(), Qt::LeftButton);
    });
    click(0);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(filesUnder(QFileInfo(folders.competition()).path()), before);

    // Given then, the code unlocks and the click goes on to its result.
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<AccessCodeDialog&>(shown);
        type(dialog, QStringLiteral("quilm"));
        QTest::keyClick(dialog.Text1(), Qt::Key_Return);
    });
    dialogs.driveWindow([&](QDialog& shown) {
        auto& result = dynamic_cast<tableau::ResultDialog&>(shown);
        QTest::mouseClick(result.Command1(), Qt::LeftButton);  // Annuler
    });
    click(0);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(state.run.gModifAutorisee);
    EXPECT_TRUE(feuille->action(tableau::Menu::param)->isVisible());
}

}  // namespace
