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
#include "common/draw_file.h"
#include "common/texte_langue.h"
#include "platform/manual_clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_drawing_window.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/windows/access_code_dialog.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tableau/tableau_program.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>

#include <functional>
#include <memory>

namespace {

using tableau::MainWindow;
using tableau::Menu;

class TableauWindows : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(shipped_system_folder::copyInto(folders.system(), shipped_system_folder::tables()));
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
        feuille = std::make_unique<MainWindow>(state);
        auto ownedBracket = std::make_unique<tableau::BracketWindow>(state, *feuille);
        bracket = ownedBracket.get();
        feuille->services().bracket = std::move(ownedBracket);
        feuille->services().pools = std::make_unique<tableau::PoolSheetService>(state, *feuille);
        parts.installIn(*feuille);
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
            auto& window = dynamic_cast<tableau::ParametersWindow&>(shown);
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

    // The texts stored in draw file `name` of the competition, as its
    // dialogs show them.
    QStringList storedTexts(const char* name) const
    {
        QStringList texts;
        auto draw = common::DrawFile::open(folders.competition() + QLatin1Char('/') + QLatin1String(name),
                                           common::DrawFile::Mode::ReadOnly);
        EXPECT_TRUE(draw.ok()) << name;
        if (!draw.ok())
            return texts;
        const qint64 count = draw.value()->recordCount().valueOr(0);
        for (qint64 n = 1; n <= count; ++n) {
            auto read = draw.value()->read(int(n));
            if (!read.ok())
                continue;
            const common::Enreg_Tirage& r = read.value().record;
            for (const QString& text : {r.Nom, r.Club, r.Ligue, r.Code, r.Score1, r.Score2, r.Texte}) {
                if (!text.trimmed().isEmpty())
                    texts << text.trimmed();
            }
        }
        texts.removeDuplicates();
        return texts;
    }

    tableau_test::TableauFolders folders;
    tableau::TableauState state;
    platform::ScriptedDialogs dialogs;
    platform::ManualClock clock{QDateTime(QDate(2024, 3, 16), QTime(10, 0))};
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
    tableau::BracketWindow* bracket = nullptr;
};

// The main window in each view the operator opens it in, started afresh for
// each.
TEST_P(TableauWindows, MainWindowInEachView)
{
    const struct {
        const char* name;
        std::function<void()> open;
    } views[] = {
        {"main-window-start", [] {}},
        {"main-window-sex",
         [this] {
             Q_EMIT feuille->action(Menu::sexe)->menu()->aboutToShow();
             feuille->action(Menu::masc)->trigger();
         }},
        {"main-window-bracket-12", [this] { openBracket(QStringLiteral("MS1"), QStringLiteral("-60")); }},
        // The last rounds of the second sheet of seventy.
        {"main-window-bracket-70",
         [this] {
             openBracket(QStringLiteral("MS3"), QStringLiteral("-73"));
             bracket->Command3_Click();
             bracket->finale_Click();
         }},
    };
    for (const auto& view : views) {
        SCOPED_TRACE(view.name);
        feuille.reset();
        start(GetParam());
        view.open();
        look(*feuille, QLatin1String(view.name), mainWindowData());
    }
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

// Every dialog the operator opens over a class, as the program opens it:
// the access code, the parameters, the draw chooser, a bracket's result and
// details dialogs and its drawing, the repechage windows (two sheets,
// ladder, systematic view, their result dialog) and the final between the
// sheets.
TEST_P(TableauWindows, TheDialogsOverTheMainWindow)
{
    folders.writeIni(QByteArrayLiteral("[PARAM]\r\nsystematique=0\r\nMASTER=0\r\nGRAND_PRIX=0\r\nPassword=oui\r\nLangue=")
                     + QByteArray::number(GetParam()) + "\r\n");
    state = folders.state();
    scoreboard_test::RecordingSound sound;
    tableau::TableauProgram program(state, clock, sound);
    // Shown as stored: the languages as the list names them, the draws'
    // names, clubs and scores; the draw chooser's folder, files and drives.
    QStringList data = QStringList{QStringLiteral("Français"), QStringLiteral("English"),
                                   QDir::toNativeSeparators(QDir::cleanPath(folders.competition()))}
                       + QDir(folders.competition()).entryList({QStringLiteral("*.TIV")}, QDir::Files)
                       + storedTexts("MS1.TIV") + storedTexts("MS3.TIV");
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        data << QDir::toNativeSeparators(volume.rootPath());
    QStringList looked;
    const auto lookAtNext = [&](const char* name, std::function<void(QDialog&)> close = {}) {
        dialogs.driveWindow([&, name, close](QDialog& shown) {
            look(shown, QString::fromLatin1(name), data);
            looked << QString::fromLatin1(name);
            if (close)
                close(shown);
            else
                shown.reject();
        });
    };
    // A wrong code is told on the access code's window, looked at so;
    // "Sans modifier" closes it.
    lookAtNext("access-code", [](QDialog& shown) {
        auto& code = dynamic_cast<tableau::AccessCodeDialog&>(shown);
        code.Text1()->setText(QStringLiteral("JUDO"));
        code.Command1()->click();
        code.Command2()->click();
    });
    program.start();
    program.mainWindow().show();
    // The code was not given: the rights are given here, as the code would.
    state.run.gModifAutorisee = true;
    lookAtNext("parameters");
    program.mainWindow().param_Click();

    auto& brackets = dynamic_cast<tableau::BracketWindow&>(*program.mainWindow().services().bracket);
    const auto open = [&](const char* code, const char* weight) {
        state.classe.gSystemeTableau = true;
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        state.classe.gCodeCategorie = QLatin1String(code);
        state.classe.gPoidsCategorie = QLatin1String(weight);
        brackets.Ouvre_Tableau();
        brackets.Tableau_Click();
        program.mainWindow().showMenus();
        program.mainWindow().showFrames();
    };
    // A class without its draw offers the chooser.
    lookAtNext("draw-chooser");
    open("MS9", "-100");

    open("MS3", "-73");
    // A first fight with both its competitors (the draw gave byes), shown
    // by the scroll bar: the dialog shows the two of them.
    const auto named = [&](int record) { return brackets.drawFile()->read(record).value().record.isNamed(); };
    int upper = 1;
    while (upper < 128 && !(named(upper) && named(upper + 2)))
        upper += 4;
    ASSERT_LT(upper, 128) << "no fight of two on the first sheet";
    const int offset = (upper - 1) / 16 * 16;
    program.mainWindow().Vertical()->setValue(offset);
    const int fought = upper - 1 - offset;
    lookAtNext("result", [](QDialog& shown) {
        EXPECT_TRUE(dynamic_cast<tableau::ResultDialog&>(shown).opponent()->isVisibleTo(&shown));
        shown.reject();
    });
    brackets.Etiquette1_MouseDown(fought, Qt::LeftButton);
    brackets.Etiquette1_Click(fought);
    lookAtNext("competitor-details");
    brackets.Etiquette1_MouseDown(fought, Qt::RightButton);
    brackets.Etiquette1_Click(fought);
    lookAtNext("repechage-two-sheets");
    program.mainWindow().action(Menu::rep)->trigger();
    // Its menu item shows in French only: the same click in both languages.
    lookAtNext("final-between-sheets");
    brackets.xfinale_Click();
    {
        // A fight of two competitors of the draw, as the ladder fills it.
        tableau::RepechageResultDialog result(state, *brackets.drawFile(), &program.mainWindow());
        const common::Enreg_Tirage clicked = brackets.drawFile()->read(upper).value().record;
        const common::Enreg_Tirage opponent = brackets.drawFile()->read(upper + 2).value().record;
        result.fill({clicked.Nom, clicked.Club, clicked.Ligue, clicked.Code, QStringLiteral("     "),
                     QStringLiteral("     "), QString()},
                    common::Enreg_Tirage{});
        result.showOpponent(opponent);
        look(result, QStringLiteral("repechage-result"), data);
    }
    brackets.Command4_Click();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* drawing = qobject_cast<tableau::BracketDrawingWindow*>(window); drawing && drawing->isVisible()) {
            look(*drawing, QStringLiteral("bracket-drawing"), data);
            looked << QStringLiteral("bracket-drawing");
            drawing->close();
        }
    }

    // The systematic view is wider than its window: the operator scrolls it
    // across with its own bar. Its texts only.
    const auto texts = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), GetParam());
    const auto lookAtNextScrolled = [&](const char* name) {
        dialogs.driveWindow([&, name](QDialog& shown) {
            const QString picture =
                QStringLiteral("%1-%2").arg(QLatin1String(name), GetParam() == 0 ? QStringLiteral("fr") : QStringLiteral("en"));
            window_check::showAtOpeningSize(shown);
            window_check::keepPicture(shown, picture);
            EXPECT_TRUE(window_check::textsReadable(shown)) << name;
            EXPECT_TRUE(texts.allTextsOfLanguage(shown, data)) << name;
            looked << QString::fromLatin1(name);
            shown.reject();
        });
    };
    open("MS1", "-60");
    // One sheet: the thirds and fifths the bronze fights decide, and the final.
    lookAtNext("final-one-sheet");
    brackets.xfinale_Click();
    lookAtNext("repechage-ladder");
    program.mainWindow().action(Menu::rep)->trigger();
    state.settings.gSystematique = true;
    lookAtNextScrolled("repechage-systematic");
    program.mainWindow().action(Menu::rep)->trigger();

    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(looked, (QStringList{"access-code", "parameters", "draw-chooser", "result", "competitor-details",
                                   "repechage-two-sheets", "final-between-sheets", "bracket-drawing",
                                   "final-one-sheet", "repechage-ladder", "repechage-systematic"}));
    // What was said on the way is of the language too.
    QList<QPair<QString, QString>> said;
    for (const platform::MessageRequest& request : dialogs.messages())
        said.append({request.title, request.text});
    EXPECT_TRUE(texts.messagesOfLanguage(said, data));
}

INSTANTIATE_TEST_SUITE_P(Languages, TableauWindows, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
