// The results of an age group a competition added as README says: its
// weight classes typed into the weight table under a letter of their own
// (V, for women and men) and Enrolda's third group named after it
// (`Age=Vétérans` in [Categorie] of the shipped Enrolda.ini). Through the
// toolbar key on that group, each class is headed by the group's name and
// its sex, in the window's language, as the shipped groups are, and the
// window names the classes the result files now hold the same way.

#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/results/windows/results_sheet.h"
#include "enrolda/results/windows/results_window.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"

#include "platform/cp1252.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/result_draws.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace own_age_group_results_test {

using enrolda::MedalGroupingDialog;
using enrolda::ResultsWindow;

class OwnAgeGroupResultsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        test_files::write(folders_.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields,
                                          {{"F", "S", "1", "-48", "4", "00"}, {"M", "S", "1", "-60", "4", "00"},
                                           {"F", "V", "1", "-52", "3", "00"}, {"F", "V", "2", "-57", "3", "00"},
                                           {"F", "V", "3", "-63", "3", "00"}, {"M", "V", "1", "-66", "3", "00"},
                                           {"M", "V", "2", "-73", "3", "00"}}));
        result_draws::doubleRepechage().writeTo(file(QStringLiteral("FV3.TIV")));
        result_draws::doubleRepechage().writeTo(file(QStringLiteral("MV2.TIV")));
        folders_.writeShippedIni();
        folders_.writeIni(folders_.ini() + (GetParam() == 1 ? QByteArray("Langue= 1\r\n") : QByteArray())
                          + "[Categorie]\r\nAge=" + platform::cp1252::encode(QStringLiteral("Vétérans")) + "\r\n");
        state_.location = folders_.location();
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    }

    QString file(const QString& name) const { return QDir(folders_.competition()).filePath(name); }
    QRadioButton* option(const char* group, int index)
    {
        return window_->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(QLatin1String(group)).arg(index));
    }

    enrolda_test::EnroldaFolders folders_;
    platform::ScriptedDialogs dialogs_;
    enrolda::EnroldaState state_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

TEST_P(OwnAgeGroupResultsTest, EachClassIsHeadedByTheGroupsNameAndSex)
{
    // The men of the third group, which the settings name Vétérans.
    option("Option1", 1)->click();
    QRadioButton* third = option("Option2", 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->text(), QStringLiteral("Vétérans"));
    third->click();

    QList<QStringList> columns;
    QString held;
    dialogs_.driveWindow([](QDialog& shown) {
        auto* grouping = dynamic_cast<MedalGroupingDialog*>(&shown);
        ASSERT_NE(grouping, nullptr);
        grouping->Command1->click();  // "Suite"
    });
    dialogs_.driveWindow([&](QDialog& shown) {
        auto* results = dynamic_cast<ResultsWindow*>(&shown);
        ASSERT_NE(results, nullptr);
        columns = results->sheet->columns();
        held = results->filesHeld->text();
        if (const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !folder.isEmpty())
            results->grab().save(QStringLiteral("%1/own-age-group-results-%2.png")
                                     .arg(folder, GetParam() == 0 ? QStringLiteral("fr") : QStringLiteral("en")));
        results->Command1->click();
    });
    window_->findChild<QAction*>(QStringLiteral("KEY_RESULTAT"))->trigger();
    EXPECT_EQ(dialogs_.pending(), 0);

    const bool english = GetParam() == 1;
    const QString women = english ? QStringLiteral("Women Vétérans -63 kg") : QStringLiteral("Vétérans féminines -63 kg");
    const QString men = english ? QStringLiteral("Men Vétérans -73 kg") : QStringLiteral("Vétérans masculins -73 kg");
    ASSERT_EQ(columns.size(), 2);
    EXPECT_TRUE(columns[0].contains(women)) << columns[0].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(columns[1].contains(men)) << columns[1].join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(held.endsWith(women + QStringLiteral(", ") + men)) << held.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OwnAgeGroupResultsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace own_age_group_results_test
