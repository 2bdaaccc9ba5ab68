// Tableau's windows and dialogs as an operator meets them on the demo
// competition, at their opening size, in French and in English: nothing is
// cut, every text stands out and is one of the language's own rows, the
// menus too.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each window there
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see them in real fonts).

#include "demo/demo_competition.h"

#include "common/catpoids.h"
#include "common/club_table.h"
#include "common/texte_langue.h"
#include "platform/manual_clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/windows/bracket_window.h"
#include "tableau/windows/feuille.h"
#include "tableau/windows/frmparametre.h"
#include "tableau/windows/pool_sheet_service.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include <memory>

namespace {

using tableau::Feuille;
using tableau::Menu;

class TableauWindows : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        const QDir built(QStringLiteral(JUDO_BINARY_DIR "/data/system"));
        for (const char* name :
             {common::Catpoids::kNomFichier, common::ClubTable::kNomFichier, common::langue_format::kNomBase}) {
            const QString file = QString::fromLatin1(name);
            QFile::remove(QDir(folders.system()).filePath(file));
            ASSERT_TRUE(QFile::copy(built.filePath(file), QDir(folders.system()).filePath(file)))
                << built.filePath(file).toStdString() << " missing: build the target system_folder";
            QFile(QDir(folders.system()).filePath(file)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const platform::ManualClock clock(QDateTime(QDate(2024, 3, 16), QTime(9, 30)));
        auto written = demo::DemoCompetition::generate(folders.competition(), folders.system(), 20240316, clock);
        ASSERT_TRUE(written.ok()) << written.error().message.toStdString();
    }

    void TearDown() override { platform::Dialogs::setAnswerCaptions({}); }

    // The main window with its bracket and pool sheet, started in `language`.
    void start(int language)
    {
        folders.writeIni(QByteArrayLiteral("[PARAM]\r\nsystematique=0\r\nMASTER=0\r\nGRAND_PRIX=0\r\nLangue=")
                         + QByteArray::number(language) + "\r\n");
        state = folders.state();
        feuille = std::make_unique<Feuille>(state);
        auto ownedBracket = std::make_unique<tableau::BracketWindow>(state, *feuille, clock);
        bracket = ownedBracket.get();
        feuille->services().bracket = std::move(ownedBracket);
        feuille->services().pools = std::make_unique<tableau::PoolSheetService>(state, *feuille);
        feuille->Form_Initialize();
        feuille->show();
    }

    // Opens bracket class `code` of the men seniors as its weight item does.
    void openBracket(const QString& code, const QString& weight)
    {
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        state.classe.gCodeCategorie = code;
        state.classe.gPoidsCategorie = weight;
        bracket->Ouvre_Tableau();
        bracket->Tableau_Click();
        feuille->showMenus();
        feuille->showFrames();
    }

    // The language chosen in the parameters window, closed at once.
    void chooseLanguage(int language)
    {
        dialogs.driveWindow([language](QDialog& shown) {
            auto& window = dynamic_cast<tableau::frmparametre&>(shown);
            window.List1()->setCurrentRow(language);
            window.close();
        });
        feuille->param_Click();
    }

    // What the main window shows as stored: the names on its labels, its
    // title, its frame's caption, the weight items.
    QStringList mainWindowData() const
    {
        QStringList data{feuille->windowTitle(), feuille->Cadre1()->title()};
        for (int k = 0; k < 15; ++k)
            data << feuille->Etiquette1(k)->text();
        for (int i = 0; i < tableau::kNombrePoids; ++i)
            data << feuille->action(tableau::poids(i))->text();
        return data;
    }

    void look(QWidget& window, const QString& name, const QStringList& data = {})
    {
        tableau_test::lookAt(folders, window, name, GetParam(), data);
    }

    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2024, 3, 16), QTime(10, 0))};
    std::unique_ptr<Feuille> feuille;
    tableau::BracketWindow* bracket = nullptr;
};

TEST_P(TableauWindows, MainWindowAtStart)
{
    start(GetParam());
    look(*feuille, QStringLiteral("main-window-start"), mainWindowData());
}

TEST_P(TableauWindows, MainWindowWithTheMenusOfASexOpen)
{
    start(GetParam());
    Q_EMIT feuille->action(Menu::sexe)->menu()->aboutToShow();
    feuille->action(Menu::masc)->trigger();
    look(*feuille, QStringLiteral("main-window-sex"), mainWindowData());
}

TEST_P(TableauWindows, MainWindowWithABracketOfTwelve)
{
    start(GetParam());
    openBracket(QStringLiteral("MS1"), QStringLiteral("-60"));
    look(*feuille, QStringLiteral("main-window-bracket-12"), mainWindowData());
}

TEST_P(TableauWindows, MainWindowWithTheLastRoundsOfTheSecondSheetOfSeventy)
{
    start(GetParam());
    openBracket(QStringLiteral("MS3"), QStringLiteral("-73"));
    bracket->Command3_Click();
    bracket->finale_Click();
    look(*feuille, QStringLiteral("main-window-bracket-70"), mainWindowData());
}

// A change of language while a class is open shows the class again, in
// the view it was in, and every menu in the new language.
TEST_P(TableauWindows, AChangeOfLanguageShowsTheOpenClassAgain)
{
    start(1 - GetParam());
    Q_EMIT feuille->action(Menu::sexe)->menu()->aboutToShow();
    feuille->action(Menu::masc)->trigger();
    openBracket(QStringLiteral("MS3"), QStringLiteral("-73"));
    bracket->Command3_Click();
    QStringList before;
    for (int k = 0; k < 15; ++k)
        before << feuille->Etiquette1(k)->text();
    chooseLanguage(GetParam());
    ASSERT_EQ(state.langue.gColLangue, 3 + GetParam());
    QStringList after;
    for (int k = 0; k < 15; ++k) {
        after << feuille->Etiquette1(k)->text();
        EXPECT_TRUE(feuille->Etiquette1(k)->isVisible()) << k;
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(state.bracket.gBaseFeuille, 300) << "the second sheet stays shown";
    look(*feuille, QStringLiteral("main-window-language-changed"), mainWindowData());
}

INSTANTIATE_TEST_SUITE_P(Languages, TableauWindows, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
