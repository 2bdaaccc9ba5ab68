// One Enrolda run as the secretariat draws a category, class after class,
// from the entry window on the settings the program ships, in French and in
// English: nine draws one after the other ("Tirage" on each bracket screen),
// on a laptop's screen of 1366 x 768.
//
// - The weight-class window opens at one size and place for the whole run,
//   each class where it stood at the first opening: a click where the
//   operator's hand found a class before never hits another one, though
//   classes drawn meanwhile bear their mark and its legend.
// - Every bracket screen starts from the same name size, whatever the draws
//   before it, and every name fits its box, in every column, at whatever
//   width the screen gives the window.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep the pictures of the weight-class
// window at its first and fifth opening and of the first three bracket
// screens there.

#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/common/category_bytes.h"
#include "tests/enrolda/draw/bracket_screen_check.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/test_language.h"
#include "tests/support/window_check.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace draw_run_test {

using platform::MessageAnswer;
using platform::MessageRequest;
using test_category::CategoryRow;

using test_language::Language;

// The men seniors' classes drawn, by their shipped labels, and how many
// competitors each holds: brackets of one sheet, on the portrait and the
// landscape sheet.
struct Drawn {
    const char* label;
    const char* code;  // PDS in the category file
    int competitors;
};
const Drawn kClasses[] = {
    {"-60", "1", 9}, {"-66", "2", 12}, {"-73", "3", 17}, {"-81", "4", 24}, {"-90", "5", 33},
};
constexpr int kDraws = 9;
constexpr int kNarrowestScreen = 1024;
constexpr int kWidestScreen = 1600;
constexpr int kClubs = 8;

// A name as long as the files hold (20 characters) and as wide as capitals
// make it: the one that tells whether a box is large enough. Told apart by
// figures alone, which are all of one width: every name is as wide as the
// widest, wherever the draw puts it.
QByteArray longName(int club, int k)
{
    return QByteArray("WOLOWSKI-MWEMBA ") + QByteArray::number(club) + QByteArray::number(k).rightJustified(3, '0');
}

// The category file of the men seniors, written from the dBASE layout.
QList<CategoryRow> competitors()
{
    QList<CategoryRow> rows;
    for (const Drawn& c : kClasses) {
        for (int k = 0; k < c.competitors; ++k) {
            const int club = k % kClubs;
            rows.append({{"PDS", c.code},
                         {"IR", "N"},
                         {"LIGUE", "NORD"},
                         {"CLUB", "JUDO CLUB " + QByteArray::number(club)},
                         {"NOM", longName(club, k)},
                         {"GRADE", "1D"},
                         {"PI", "3"},
                         {"PN", "0"},
                         {"XTYPE", "Q"},
                         {"AGE", "S"},
                         {"SEXE", "M"},
                         {"NPOIDS", c.label}});
        }
    }
    return rows;
}

// Where the weight-class window stood and where each of its classes did, on
// the screen.
struct WeightWindowPlace {
    QRect window;
    QList<QRect> classes;
    bool operator==(const WeightWindowPlace&) const = default;
};

WeightWindowPlace placeOf(enrolda::WeightClassDialog& window)
{
    WeightWindowPlace place{window.frameGeometry(), {}};
    const QListWidget* list = window.Liste1();
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row));
        place.classes.append(QRect(list->viewport()->mapToGlobal(item.topLeft()), item.size()));
    }
    return place;
}

std::string describe(const WeightWindowPlace& place)
{
    QString text = QStringLiteral("window %1,%2 %3x%4;")
                       .arg(place.window.x())
                       .arg(place.window.y())
                       .arg(place.window.width())
                       .arg(place.window.height());
    for (const QRect& c : place.classes)
        text += QStringLiteral(" %1,%2 %3x%4").arg(c.x()).arg(c.y()).arg(c.width()).arg(c.height());
    return text.toStdString();
}

class DrawRunTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        state_.location = folders_.location();
        test_category::writeCategory(QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF")), competitors());
        // The notices of the run (no printer: the sheets go to a PDF).
        for (int i = 0; i < 2 * kDraws; ++i)
            dialogs_.answerMessage([this](const MessageRequest& request) {
                told_ << request.text;
                return MessageAnswer::Ok;
            });
    }

    QString shot(const QString& name) const
    {
        return QStringLiteral("draw-run-%1-%2").arg(name, QLatin1String(GetParam().name));
    }

    template <class T>
    T* child(const char* name)
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The draw of `drawn` through its windows, from the weight-class window
    // on; the bracket screen asks for the next class, or ends the run.
    void drawClass(int draw, const Drawn& drawn, bool last)
    {
        dialogs_.driveWindow([this, draw, drawn](QDialog& shown) {
            auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            weightPlaces_.append(placeOf(weights));
            if (draw == 0 || draw == 4)
                window_check::keepPicture(weights, shot(QStringLiteral("weight-class-opening-%1").arg(draw + 1)));
            const QList<QListWidgetItem*> items =
                weights.Liste1()->findItems(QString::fromLatin1(drawn.label), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            weights.Liste1()->setCurrentItem(items.first());
            weights.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click(); });
        dialogs_.driveWindow(
            [](QDialog& shown) { dynamic_cast<enrolda::PresentCountDialog&>(shown).Commande1()->click(); });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
        dialogs_.driveWindow([this, draw, last](QDialog& shown) {
            auto& screen = dynamic_cast<enrolda::FirstBracketScreen&>(shown);
            bracket_screen_check::showMaximised(screen);
            screen.board()->finishAnimation();
            QApplication::processEvents();
            nameSizes_.append(screen.board()->Label1(0)->font().pixelSize());
            EXPECT_TRUE(bracket_screen_check::boxesWholeAndApart(*screen.board())) << "draw " << draw + 1;
            if (draw < 3)
                window_check::keepPicture(screen, shot(QStringLiteral("bracket-screen-draw-%1").arg(draw + 1)));
            // And at every width the window takes on the screens of the PCs a
            // secretariat borrows: the boxes of one column come a pixel
            // narrower than another's at some of them.
            if (draw == 0)
                bracket_screen_check::showRestored(screen);
            for (int width = kNarrowestScreen; draw == 0 && width <= kWidestScreen; ++width) {
                screen.resize(width, bracket_screen_check::kLaptop.height() - platform::kTitleBarHeight);
                QApplication::processEvents();
                const ::testing::AssertionResult fits = bracket_screen_check::boxesWholeAndApart(*screen.board());
                EXPECT_TRUE(fits) << "draw " << draw + 1 << " at a width of " << width;
                if (!fits)
                    break;
            }
            (last ? screen.Commande3() : screen.Commande2())->click();
        });
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    std::unique_ptr<enrolda::EntryWindow> window_;
    QStringList told_;
    QList<WeightWindowPlace> weightPlaces_;
    QList<int> nameSizes_;
};

TEST_P(DrawRunTest, TheWeightWindowStaysPutAndEveryScreenStartsFromTheSameNameSize)
{
    // The first start asks the language.
    window_ = std::make_unique<enrolda::EntryWindow>(state_);
    window_->setPrinterCheck([] { return false; });
    const int language = GetParam().index;
    dialogs_.driveWindow([language](QDialog& shown) {
        shown.findChild<QListWidget*>(QStringLiteral("List1"))->setCurrentRow(language);
        shown.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    window_->askLanguageAtFirstStart();
    ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    child<QRadioButton>("Option1_1")->click();
    child<QRadioButton>("Option2_0")->click();
    window_->show();

    // Separated by club, then class after class.
    dialogs_.driveWindow([](QDialog& shown) {
        auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
        level.Liste1()->setCurrentRow(3);
        level.Commande1()->click();
    });
    for (int draw = 0; draw < kDraws; ++draw)
        drawClass(draw, kClasses[draw % int(std::size(kClasses))], draw == kDraws - 1);
    child<QTabWidget>("SSTab1")->setCurrentIndex(2);

    EXPECT_EQ(dialogs_.pending(), 2 * kDraws - told_.size()) << told_.join(QStringLiteral("\n---\n")).toStdString();
    ASSERT_EQ(weightPlaces_.size(), kDraws);
    for (int opening = 1; opening < kDraws; ++opening)
        EXPECT_EQ(weightPlaces_[opening], weightPlaces_[0])
            << "opening " << opening + 1 << ": " << describe(weightPlaces_[opening]) << "\nfirst: "
            << describe(weightPlaces_[0]);
    ASSERT_EQ(nameSizes_.size(), kDraws);
    for (int draw = 1; draw < kDraws; ++draw)
        EXPECT_EQ(nameSizes_[draw], nameSizes_[0]) << "draw " << draw + 1;
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawRunTest, ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace draw_run_test
