// The three dialogs that record a fight without the fight clock (a bracket
// fight's, a repechage fight's and a final block bout's of two pools), each
// opened on a fight of two accented names as long as a draw keeps them, in
// French and in English: both competitors show whole, nothing is cut and
// every text is of the language.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each dialog there
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see them in real fonts).

#include "common/draw_file.h"
#include "tableau/bracket/windows/result_dialog.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/opponent_line.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace tableau;

const QString kWinner = QStringLiteral("GONÇALVES-MÜLLER Zoé");
const QString kOpponent = QStringLiteral("WÖJCIECHOWSKA Mélène");

common::Enreg_Tirage competitor(const QString& nom, const QString& club, const QString& code)
{
    common::Enreg_Tirage r;
    r.Nom = nom;
    r.Club = club;
    r.Ligue = QStringLiteral("ARA");
    r.Code = code;
    r.Grade = QStringLiteral("1D");
    return r;
}

class ResultDialogsLook : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        tableau_test::useShippedTexts(folders);
        folders.writeIni(QByteArrayLiteral("[PARAM]\r\nLangue=") + QByteArray::number(GetParam()) + "\r\n");
        state = folders.state();
        Charge_Parametres(state);
        ASSERT_TRUE(TableauTexts::Charge_Langue(state).ok());
        state.run.gModifAutorisee = true;
    }

    // Both competitors whole: the winner's name where the dialog names him,
    // the opponent's on his line.
    static void bothWhole(const QString& winnerShown, const OpponentLine& line)
    {
        EXPECT_EQ(winnerShown.trimmed(), kWinner);
        EXPECT_TRUE(line.isVisible());
        EXPECT_EQ(line.nom()->text().trimmed(), kOpponent);
    }

    void look(QWidget& dialog, const QString& name)
    {
        tableau_test::lookAt(folders, dialog, name, GetParam(),
                             {kWinner, kOpponent, QStringLiteral("SAINT-ÉTIENNE"), QStringLiteral("CHÂLONS JC"),
                              QStringLiteral("ARA"), QStringLiteral("42"), QStringLiteral("51"),
                              QStringLiteral("0000"), QStringLiteral("0000 "), QStringLiteral("     ")});
    }

    tableau_test::TableauFolders folders;
    TableauState state;
};

TEST_P(ResultDialogsLook, TheBracketsShowsBothCompetitorsWhole)
{
    const common::Enreg_Tirage winner = competitor(kWinner, QStringLiteral("SAINT-ÉTIENNE"), QStringLiteral("42"));
    const common::Enreg_Tirage opponent = competitor(kOpponent, QStringLiteral("CHÂLONS JC"), QStringLiteral("51"));
    ResultDialog dialog(state, ResultForm::forEntry(winner, common::Enreg_Tirage{}, opponent),
                        [](const DialogOutcome&) { return platform::Status{}; });
    look(dialog, QStringLiteral("result-dialog-bracket"));
    bothWhole(dialog.Etiquette1()->text(), *dialog.opponent());
}

TEST_P(ResultDialogsLook, TheRepechagesShowsBothCompetitorsWhole)
{
    const QString path = folders.competition() + QStringLiteral("/MS3.TIV");
    test_files::write(path, QByteArray(197 * common::tirage_format::kRecordLength, ' '));
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok()) << file.error().message.toStdString();
    RepechageResultDialog dialog(state, *file.value());
    dialog.fill({kWinner, QStringLiteral("SAINT-ÉTIENNE"), QStringLiteral("ARA"), QStringLiteral("42"),
                 QStringLiteral("     "), QStringLiteral("     "), QString()},
                common::Enreg_Tirage{});
    dialog.showOpponent(competitor(kOpponent, QStringLiteral("CHÂLONS JC"), QStringLiteral("51")));
    look(dialog, QStringLiteral("result-dialog-repechage"));
    bothWhole(dialog.Etiquette1()->text(), *dialog.opponent());
}

TEST_P(ResultDialogsLook, ThePoolFinalsShowsBothCompetitorsWhole)
{
    PoolResultDialog dialog(
        state, [](const QString&, const QString&) { return PoolOutcome{}; }, [](QWidget*, const PoolNotice&) {});
    dialog.fill(kWinner, QStringLiteral("SAINT-ÉTIENNE"), QStringLiteral("ARA"), QStringLiteral("42"));
    dialog.showOpponent(kOpponent);
    look(dialog, QStringLiteral("result-dialog-pool-final"));
    bothWhole(dialog.Etiquette1()->text(), *dialog.opponent());
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultDialogsLook, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
