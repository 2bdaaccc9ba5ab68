// The bracket frame's heading and the sheet toggles, as the operator of a
// mat reads them: the heading names the mat of the PC's settings (the draw
// never writes one into the file), and on a class over 64 the button names
// the sheet shown and the menu the other, whichever of them turned it.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/bracket/bracket_main_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::header;
using bracket_files::person;
using tableau::Menu;

// `count` competitors in the first slots of the sheets, as the draw writes
// them: no mat in record 197 unless `mat` names one.
QByteArray classOf(int count, const char* mat = nullptr)
{
    std::map<int, Fields> given;
    for (int s = 1; s <= count; ++s) {
        const int record = s <= 64 ? 2 * s - 1 : 300 + 2 * (s - 64) - 1;
        given[record] = person(QByteArray("JUDOKA ").append(QByteArray::number(s)).constData());
    }
    given[193] = header(QByteArray(" ").append(QByteArray::number(count)).constData());
    if (mat) {
        Fields record197;
        record197.code = mat;
        given[197] = record197;
    }
    return drawBytes(given, count > 64 ? 492 : 197);
}

class BracketHeadingTest : public tableau_test::BracketMainWindowTest {
protected:
    // The main window on settings that hold `tapis` as the mat.
    void startOnMat(const QByteArray& tapis)
    {
        installBracket();
        folders.writeIni("[PARAM]\r\nsystematique=0\r\nMASTER=0\r\nGRAND_PRIX=0\r\nTapis=" + tapis + "\r\n");
        state = folders.state();
        feuille->Form_Initialize();
        state.run.gModifAutorisee = true;
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + "/";
        state.classe.gPoidsCategorie = "-73";
        state.classe.gCodeCategorie = "MS3";
    }

    void open(const QByteArray& bytes)
    {
        test_files::write(folders.competition() + "/MS3.TIV", bytes);
        bracket->Ouvre_Tableau();
        bracket->Tableau_Click();
    }

    QString heading() const { return feuille->Cadre1()->title(); }
};

TEST_F(BracketHeadingTest, TheHeadingNamesTheMatOfTheSettings)
{
    const struct {
        const char* what;
        QByteArray tapis;
        const char* mat197;  // what the draw file's record 197 holds
        const char* ends;
    } cases[] = {
        {"mat 1, nothing in the file", "1", nullptr, "Tapis N° 1"},
        {"mat 2, nothing in the file", "2", nullptr, "Tapis N° 2"},
        {"mat 2, a record 197 of blanks", "2", "", "Tapis N° 2"},
        {"mat 2, record 197 holding 0", "2", "0", "Tapis N° 2"},
        {"mat 1, the file giving mat 3", "1", "3", "Tapis N° 3  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startOnMat(c.tapis);
        open(classOf(12, c.mat197));
        EXPECT_TRUE(heading().endsWith(QString::fromUtf8(c.ends))) << heading().toStdString();
        EXPECT_TRUE(heading().startsWith(QStringLiteral("MS3  Nombre combattant(e)s: 12 "))) << heading().toStdString();
    }
}

TEST_F(BracketHeadingTest, AMatChangedInTheParametersIsInTheHeadingAtOnce)
{
    startOnMat("1");
    open(classOf(12));
    ASSERT_TRUE(heading().endsWith(QStringLiteral("Tapis N° 1"))) << heading().toStdString();
    dialogs.driveWindow([](QDialog& shown) {
        auto& window = dynamic_cast<tableau::ParametersWindow&>(shown);
        window.Text1()->selectAll();
        QTest::keyClicks(window.Text1(), QStringLiteral("4"));
        window.close();
    });
    feuille->param_Click();
    EXPECT_EQ(state.settings.gTapis, QStringLiteral("4"));
    EXPECT_TRUE(heading().endsWith(QStringLiteral("Tapis N° 4"))) << heading().toStdString();
}

TEST_F(BracketHeadingTest, TheSheetButtonNamesTheSheetShownWhicheverToggleTurnedIt)
{
    startOnMat("1");
    open(classOf(70));
    QAction* menu = feuille->action(Menu::tablplus64);
    const auto shows = [&](int base, const char* button, const char* item, const char* first) {
        EXPECT_EQ(state.bracket.gBaseFeuille, base);
        EXPECT_EQ(bracket->Command3()->text(), QString::fromUtf8(button));
        EXPECT_EQ(menu->text(), QString::fromUtf8(item));
        EXPECT_EQ(feuille->Etiquette1(0)->text().trimmed(), QString::fromUtf8(first));
    };
    shows(0, "Tableau 1/2", "Tableau 2", "JUDOKA 1");
    menu->trigger();
    shows(300, "Tableau 2/2", "Tableau 1", "JUDOKA 65");
    bracket->Command3()->click();
    shows(0, "Tableau 1/2", "Tableau 2", "JUDOKA 1");
    bracket->Command3()->click();
    shows(300, "Tableau 2/2", "Tableau 1", "JUDOKA 65");
    menu->trigger();
    shows(0, "Tableau 1/2", "Tableau 2", "JUDOKA 1");
}

}  // namespace
