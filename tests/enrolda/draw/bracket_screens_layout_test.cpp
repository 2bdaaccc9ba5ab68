// The bracket screens as the operator sees them on a screen of 1366 x 768,
// for classes of every size: every box shows whole, its name whole in it, no
// box stands over another, and the buttons stay in the window.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each screen there.

#include "enrolda/draw/bracket_screen_slots.h"
#include "enrolda/draw/windows/bracket_board.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/second_bracket_screen.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/manual_clock.h"
#include "platform/seeded_random_source.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/draw/bracket_screen_check.h"
#include "tests/enrolda/draw/draw_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/test_language.h"
#include "tests/support/window_check.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace bracket_screens_layout_test {

using draw_output_test::DrawFixture;
using platform::MessageAnswer;

using test_language::Language;

using bracket_screen_check::boxesWholeAndApart;
using bracket_screen_check::showAtLaptopSize;

class BracketScreensLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    QString shotName(const QString& name) const { return QStringLiteral("%1-%2").arg(name, QLatin1String(GetParam().name)); }
};

// Classes of every size a screen shows: odd slots only, a landscape sheet
// whose first screen holds every slot, two screens.
TEST_P(BracketScreensLayoutTest, EveryBoxOfTheBracketScreensShowsWholeAndApart)
{
    for (const int competitors : {20, 33, 64, 100}) {
        SCOPED_TRACE(competitors);
        DrawFixture fixture;
        enrolda_test::useShippedTexts(fixture.folders);
        fixture.state.settings.gColLangue = 3 + GetParam().index;
        fixture.draw(competitors, 700 + competitors, 2);
        platform::ManualClock clock(QDateTime(QDate(2024, 3, 16), QTime(14, 5, 9)));
        platform::SeededRandomSource random(99);
        enrolda::BracketScreens screens(fixture.state, random, clock, nullptr);
        screens.setPrintersAvailable([] { return false; });
        screens.setAnimation(false);
        screens.setWorkingFolder(fixture.folders.competition());
        platform::ScriptedDialogs dialogs;
        dialogs.answerMessage(MessageAnswer::Ok);
        const bool two = enrolda::BracketScreenSlots::offersSecondScreen(competitors);
        dialogs.driveWindow([&](QDialog& window) {
            auto& first = dynamic_cast<enrolda::FirstBracketScreen&>(window);
            showAtLaptopSize(first);
            window_check::keepPicture(first, shotName(QStringLiteral("bracket-screen-%1").arg(competitors)));
            EXPECT_TRUE(boxesWholeAndApart(*first.board()));
            for (const QPushButton* button : first.findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                EXPECT_TRUE(first.rect().contains(QRect(button->mapTo(&first, QPoint(0, 0)), button->size())))
                    << button->text().toStdString();
            }
            if (two)
                first.Command1()->click();
            first.Commande3()->click();
        });
        if (two) {
            dialogs.driveWindow([&](QDialog& window) {
                auto& second = dynamic_cast<enrolda::SecondBracketScreen&>(window);
                showAtLaptopSize(second);
                window_check::keepPicture(second, shotName(QStringLiteral("bracket-screen-%1-2").arg(competitors)));
                EXPECT_TRUE(boxesWholeAndApart(*second.board()));
                second.Command1()->click();
            });
        }
        EXPECT_EQ(screens.Affiche_Tableau(fixture.tirage), enrolda::DrawController::AfterDraw::Finished);
        EXPECT_EQ(dialogs.pending(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BracketScreensLayoutTest, ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace bracket_screens_layout_test
