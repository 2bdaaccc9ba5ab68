// Counts typed into the result dialog's boxes, as an operator without the
// fight clock types them: into a counter box, Tab to the next, "Validation".
// What was typed is what the draw record holds and what the printed sheet
// shows; a count that is no digit from 0 to 9 is refused with the reason and
// nothing is written. The letters under the boxes show that they count when
// clicked.

#include "common/program_language.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/sheets/windows/print_menu.h"
#include "tests/support/poppler.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/bracket/bracket_main_window.h"
#include "tests/tableau/result_dialog_steps.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::handRecord;
using bracket_files::header;
using bracket_files::person;
using platform::MessageAnswer;
using platform::MessageRequest;
using tableau::ResultDialog;

// A full sheet of 64, whose first fight is AUBERT against BARON (records 1
// and 3), the winner to node 2.
std::map<int, Fields> sheetOfSixtyFour()
{
    std::map<int, Fields> given{{1, person("AUBERT Alain", "JC ANTONY")}, {3, person("BARON Bruno", "JC BREST")}};
    for (int slot = 3; slot <= 64; ++slot)
        given[2 * slot - 1] = person(QByteArray("JUDOKA ").append(QByteArray::number(slot)).constData());
    given[193] = header(" 64");
    return given;
}

// A box of the dialog by side and place: the winner's (Text2) or the
// loser's (Text5), 0 to 4 for I, W, Y, K, P.
struct Typed {
    bool winner;
    int box;
    const char* text;
};

class TypedResultTest : public tableau_test::BracketMainWindowTest {
protected:
    void SetUp() override
    {
        installBracket();
        feuille->services().print = std::make_unique<tableau::PrintMenu>(*feuille, state, [] { return false; });
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        common::applyLanguage(common::kTextesTableau, folders.system(), 0);
        state.run.gModifAutorisee = true;
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + "/";
        state.classe.gPoidsCategorie = "-73";
        state.classe.gCodeCategorie = "MS3";
        test_files::write(drawPath(), drawBytes(sheetOfSixtyFour()));
        bracket->Ouvre_Tableau();
        bracket->Tableau_Click();
    }

    QString drawPath() const { return folders.competition() + "/MS3.TIV"; }

    static QLineEdit* box(ResultDialog& dialog, bool winner, int k)
    {
        return winner ? dialog.Text2(k) : dialog.Text5(k);
    }

    // Types `text` over what box holds, as the operator does, then Tab.
    static void type(ResultDialog& dialog, const Typed& typed)
    {
        tableau_test::typeInto(*box(dialog, typed.winner, typed.box), QString::fromUtf8(typed.text));
    }

    // AUBERT clicked as the winner of his first fight.
    void clickAubert()
    {
        bracket->Etiquette1_MouseDown(0, Qt::LeftButton);
        bracket->Etiquette1_Click(0);
    }
};

TEST_F(TypedResultTest, CountsTypedInTheBoxesAreTheCountsStoredAndPrinted)
{
    struct Case {
        const char* what;
        std::vector<Typed> typed;
        const char* score1;
        const char* score2;
    };
    const Case cases[] = {
        {"the winner's ippon", {{true, 0, "1"}}, "1000 ", "0000 "},
        {"the winner's waza-ari and the loser's koka", {{true, 1, "1"}, {false, 3, "1"}}, "0100 ", "0001 "},
        {"a yuko typed with blanks around it", {{true, 2, " 2 "}}, "0020 ", "0000 "},
        {"the loser's penalty code", {{true, 3, "2"}, {false, 4, "H"}}, "0002 ", "0000H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_files::write(drawPath(), drawBytes(sheetOfSixtyFour()));
        bracket->Ouvre_Tableau();
        bracket->Tableau_Click();
        QString shownScore;
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<ResultDialog&>(shown);
            for (const Typed& t : c.typed)
                type(dialog, t);
            shownScore = dialog.Texte1()->text();
            dialog.Commande1()->click();
        });
        clickAubert();
        ASSERT_EQ(dialogs.pending(), 0);
        // What was typed shows in the score text before Validation.
        EXPECT_EQ(shownScore, QString::fromLatin1(c.score1));
        const QByteArray node = bracket_files::recordOf(test_files::read(drawPath()), 2);
        EXPECT_EQ(node.mid(28, 20), QByteArray("AUBERT Alain        "));
        EXPECT_EQ(node.mid(66, 5), QByteArray(c.score1));
        EXPECT_EQ(node.mid(71, 5), QByteArray(c.score2));
    }
}

TEST_F(TypedResultTest, TheCountTypedIsOnThePrintedSheet)
{
    if (!test_poppler::installed())
        return;
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<ResultDialog&>(shown);
        type(dialog, {true, 1, "1"});
        type(dialog, {false, 3, "1"});
        dialog.Commande1()->click();
    });
    clickAubert();
    dialogs.answerMessage([](const MessageRequest&) { return MessageAnswer::Ok; });
    // "Imprimer", as the weight item that opens the class offers it.
    feuille->menus()[tableau::Menu::sort].enabled = true;
    feuille->showMenus();
    feuille->action(tableau::Menu::sort)->trigger();
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("MS3.pdf"));
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .value_or(QByteArray()));
    ASSERT_TRUE(text.contains(QStringLiteral("AUBERT"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0100"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("0001"))) << text.toStdString();
}

TEST_F(TypedResultTest, ACountThatIsNoDigitIsRefusedWithTheReasonAndNothingIsWritten)
{
    struct Case {
        const char* what;
        Typed typed;
        const char* said;  // the start of what the operator is told
    };
    const Case cases[] = {
        {"a letter in the winner's waza-ari", {true, 1, "a"}, "Le compte W du vainqueur est « a »"},
        {"ten in the loser's yuko", {false, 2, "10"}, "Le compte Y du perdant est « 10 »"},
        {"a sign in the loser's koka", {false, 3, "-"}, "Le compte K du perdant est « - »"},
        {"an emptied box", {true, 0, ""}, "Le compte I du vainqueur est «  »"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray before = test_files::read(drawPath());
        QStringList told;
        for (int k = 0; k < 2; ++k) {
            dialogs.answerMessage([&](const MessageRequest& request) {
                told << request.text;
                return MessageAnswer::Ok;
            });
        }
        dialogs.driveWindow([&](QDialog& shown) {
            auto& dialog = dynamic_cast<ResultDialog&>(shown);
            type(dialog, c.typed);
            dialog.Commande1()->click();
            // Refused: the dialog stays open, nothing was written; the box
            // refused has the focus for the operator to mend it.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(test_files::sameBytes(before, test_files::read(drawPath())));
            EXPECT_EQ(dialog.focusWidget(), box(dialog, c.typed.winner, c.typed.box));
            dialog.Command1()->click();  // Annuler refuses it too
            EXPECT_TRUE(dialog.isVisible());
            type(dialog, {c.typed.winner, c.typed.box, "0"});
            dialog.Command1()->click();
        });
        clickAubert();
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_EQ(told.size(), 2);
        EXPECT_TRUE(told[0].startsWith(QString::fromUtf8(c.said))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("un chiffre de 0 à 9"))) << told[0].toStdString();
        EXPECT_TRUE(test_files::sameBytes(before, test_files::read(drawPath())));
    }
}

TEST_F(TypedResultTest, TheLettersShowThatTheyCount)
{
    dialogs.driveWindow([&](QDialog& shown) {
        auto& dialog = dynamic_cast<ResultDialog&>(shown);
        for (int k = 0; k < tableau::ResultForm::kLabels; ++k) {
            QLabel* letter = dialog.Label1(k);
            SCOPED_TRACE(letter->text().toStdString());
            EXPECT_EQ(letter->frameShadow(), QFrame::Raised);
            EXPECT_NE(letter->frameShape(), QFrame::NoFrame);
            EXPECT_EQ(letter->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_FALSE(letter->toolTip().isEmpty());
        }
        dialog.Command1()->click();
    });
    clickAubert();
    EXPECT_EQ(dialogs.pending(), 0);
}

}  // namespace
