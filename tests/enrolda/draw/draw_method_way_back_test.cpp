// A class of six drawn with the draw method "Tableau" goes to pools: the
// count window says so and offers the way back to the choice of the draw
// method. Taken, it leads to the competition tab with the sex and the age
// group still chosen; "Tableau Final" chosen there, the next draw of the
// same class is a bracket. Driven from Enrolda's main window on the
// settings it ships, in French and in English.

#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace draw_method_way_back {

using platform::MessageAnswer;
using platform::MessageRequest;

struct Language {
    const char* name;
    bool english;
    const char* pools;    // the count window's announcement of the six
    const char* wayBack;  // its button
    const char* bracket;  // the announcement once "Tableau Final" is chosen
};

void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}

enrolda_test::CategoryRow sixth(int i)
{
    return {{"PDS", "1"},     {"CLUB", "JC " + QByteArray::number(i)}, {"NOM", "NOM" + QByteArray::number(i) + " Jean"},
            {"XTYPE", "Q"},   {"AGE", "S"},
            {"SEXE", "M"},    {"LIGUE", "NORD"},
            {"IR", "N"},      {"GRADE", "1D"}};
}

class DrawMethodWayBackTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        QList<enrolda_test::CategoryRow> rows;
        for (int i = 1; i <= 6; ++i)
            rows << sixth(i);
        enrolda_test::writeCategory(QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF")), rows);
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        if (GetParam().english)
            folders_.writeIni(folders_.ini() + "Langue= 1\r\n");
        state_.location = folders_.location();
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        window_->setPrinterCheck([] { return false; });
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
        window_->resize(1366, 768);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    template <class T>
    T* child(const char* name)
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The level by club and the first weight class, then the roll-call as it stands.
    void levelWeightAndRollCall()
    {
        dialogs_.driveWindow([](QDialog& shown) {
            auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
            level.Liste1()->setCurrentRow(3);
            level.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) {
            auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            weights.Liste1()->setCurrentRow(0);
            weights.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) {
            dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click();
        });
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    QStringList told_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

TEST_P(DrawMethodWayBackTest, TheCountWindowLeadsBackToTheDrawMethodAndTheCategoryStaysChosen)
{
    const Language& l = GetParam();
    child<QRadioButton>("Option1_1")->click();
    child<QRadioButton>("Option2_0")->click();
    ASSERT_TRUE(child<QRadioButton>("Option1_1")->isChecked());
    ASSERT_TRUE(child<QRadioButton>("Option2_0")->isChecked());
    ASSERT_TRUE(child<QTabWidget>("SSTab1")->isTabEnabled(2));
    ASSERT_TRUE(child<QRadioButton>("Option3_0")->isChecked());

    // The draw, with "Tableau": six go to pools, and the way back is offered.
    levelWeightAndRollCall();
    dialogs_.driveWindow([&l](QDialog& shown) {
        auto& count = dynamic_cast<enrolda::PresentCountDialog&>(shown);
        EXPECT_TRUE(count.announcement()->text().startsWith(QString::fromUtf8(l.pools)))
            << count.announcement()->text().toStdString();
        auto* wayBack = count.findChild<QPushButton*>(QStringLiteral("MethodeTirage"));
        ASSERT_NE(wayBack, nullptr) << "no way back to the draw method";
        ASSERT_TRUE(wayBack->isVisibleTo(&count));
        EXPECT_EQ(wayBack->text(), QString::fromUtf8(l.wayBack));
        window_check::showAtOpeningSize(count);
        EXPECT_TRUE(window_check::nothingCut(count));
        window_check::keepPicture(count, QStringLiteral("draw_method_way_back_count_%1").arg(QLatin1String(l.name)));
        wayBack->click();
    });
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);
    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_EQ(dialogs_.windows(),
              QStringList({"enrolda::SeparationLevelDialog", "enrolda::WeightClassDialog", "enrolda::RollCallDialog",
                           "enrolda::PresentCountDialog"}));

    // The competition tab, the men seniors still chosen, the draw method in hand.
    EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 0);
    EXPECT_TRUE(child<QRadioButton>("Option1_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option2_0")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option2_0")->isEnabled());
    EXPECT_TRUE(child<QTabWidget>("SSTab1")->isTabEnabled(2));
    EXPECT_EQ(window_->focusWidget(), child<QRadioButton>("Option3_0"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folders_.competition()).filePath(QStringLiteral("MS1.TIV"))));
    window_check::keepPicture(*window_, QStringLiteral("draw_method_way_back_main_%1").arg(QLatin1String(l.name)));

    // "Tableau Final", and the same class drawn again: a bracket.
    child<QRadioButton>("Option3_2")->click();
    ASSERT_TRUE(child<QRadioButton>("Option3_2")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option1_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>("Option2_0")->isChecked());
    levelWeightAndRollCall();
    dialogs_.driveWindow([&l](QDialog& shown) {
        auto& count = dynamic_cast<enrolda::PresentCountDialog&>(shown);
        EXPECT_EQ(count.announcement()->text(), QString::fromUtf8(l.bracket));
        auto* wayBack = count.findChild<QPushButton*>(QStringLiteral("MethodeTirage"));
        ASSERT_NE(wayBack, nullptr);
        EXPECT_FALSE(wayBack->isVisibleTo(&count));
        count.Commande1()->click();
    });
    dialogs_.driveWindow([](QDialog& shown) {
        dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click();
    });
    // Without a printer the sheets are a PDF in the folder, and the operator is told.
    dialogs_.answerMessage([this](const MessageRequest& request) {
        told_ << request.text;
        return MessageAnswer::Ok;
    });
    dialogs_.driveWindow([](QDialog& shown) {
        dynamic_cast<enrolda::FirstBracketScreen&>(shown).Commande3()->click();
    });
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);
    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_TRUE(QFileInfo::exists(QDir(folders_.competition()).filePath(QStringLiteral("MS1.TIV"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(folders_.competition()).filePath(QStringLiteral("MSEN1.mdb"))));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, DrawMethodWayBackTest,
    ::testing::Values(
        Language{"French", false,
                 "-60 : 6 judoka(s), tirage en poules et non en tableau : moins de 8 judokas. Pour un tableau, "
                 "choisissez la méthode de tirage « Tableau Final » dans l'onglet Compétition.",
                 "Choisir la méthode de tirage", "-60 : 6 judoka(s), tirage en tableau."},
        Language{"English", true,
                 "-60: 6 competitor(s), drawn into pools, not a bracket: fewer than 8 competitors. For a bracket, "
                 "choose the draw method \"Final bracket\" on the Competition tab.",
                 "Choose the draw method", "-60: 6 competitor(s), drawn into a bracket."}),
    [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace draw_method_way_back
