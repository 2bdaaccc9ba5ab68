// Three team classes in the men's seniors (codes 8, 9 and 10, each labelled
// EQU): the draw's weight-class list names each by its code, in both
// languages, and the class chosen is drawn under its label as stored.

#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/enrolda/draw/men_seniors_draw.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/common/three_team_classes.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using platform::MessageAnswer;
using test_category::CategoryRow;

// The parameter is the language: 0 keeps the shipped ini as written, 1 adds a "Langue= 1" line to
// it.
class TeamClassesDrawList : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        three_team_classes::writeWeightTable(folders_.system());
        folders_.writeShippedIni();
        // The ini is rewritten whole, its current text plus the optional line, so the shipped
        // settings stay in place.
        folders_.writeIni(folders_.ini() + (GetParam() == 1 ? QByteArray("Langue= 1\r\n") : QByteArray()));
        state_.location = folders_.location();
        QList<CategoryRow> teams;
        // Four teams, all in class code 9 under the stored label EQU and all present (Q), so the
        // chosen class has someone to call.
        for (const char* club : {"JC LILLE", "JC NICE", "ES MASSY", "DOJO ALPIN"})
            teams.append({{"PDS", "9"}, {"NPOIDS", "EQU"}, {"NOM", club}, {"CLUB", club}, {"XTYPE", "Q"},
                          {"PI", "3"}, {"PN", "0"}, {"AGE", "S"}, {"SEXE", "M"}});
        test_category::writeCategory(QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF")), teams);
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
};

TEST_P(TeamClassesDrawList, TheWeightClassListNamesEachTeamClassByItsCode)
{
    enrolda::EntryWindow window(state_);
    men_seniors_draw::open(window, folders_.competition());
    men_seniors_draw::chooseClubLevel(dialogs_);
    QStringList listed;
    QString chosenLabel;
    int chosenIndex = -1;
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
        for (int row = 0; row < weights.Liste1()->count(); ++row)
            listed << weights.Liste1()->item(row)->text();
        // The ninth row is chosen. The test expects the dialog to report index 8 and the stored
        // label, not the row's displayed text.
        weights.Liste1()->setCurrentRow(8);
        window_check::showAtOpeningSize(weights);
        window_check::keepPicture(weights, QStringLiteral("item4-enrolda-draw-list-%1")
                                               .arg(GetParam() == 0 ? QStringLiteral("fr") : QStringLiteral("en")));
        EXPECT_TRUE(window_check::nothingCut(weights));
        weights.Commande1()->click();
        // Read after the confirming click, so these are what the dialog keeps once a class is
        // chosen.
        chosenLabel = weights.chosenLabel();
        chosenIndex = weights.chosenIndex();
    });
    // The roll call of the class chosen, given up: nothing is drawn.
    dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).reject(); });
    // Four Ok answers are queued for the messages that may follow the abandoned roll call.
    for (int i = 0; i < 4; ++i)
        dialogs_.answerMessage(MessageAnswer::Ok);
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);

    // The displayed list must match the shipped table's wording row for row in this language.
    EXPECT_EQ(listed, three_team_classes::kShownWeights);
    EXPECT_EQ(chosenIndex, 8);
    EXPECT_EQ(chosenLabel, QStringLiteral("EQU")) << "the label as the files keep it";
}

// The instances are named French and English rather than 0 and 1 in test output.
INSTANTIATE_TEST_SUITE_P(Languages, TeamClassesDrawList, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
