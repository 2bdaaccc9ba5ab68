// The bracket screens as the operator sees them on a screen of 1366 x 768,
// maximised and restored, for classes of every size with names as long as
// the file holds: every box shows whole, its name whole and readable in it,
// no box stands over or against another, and the buttons stay in the
// window.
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
using bracket_screen_check::showMaximised;
using bracket_screen_check::showRestored;

class BracketScreensLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    QString shotName(const QString& name) const { return QStringLiteral("%1-%2").arg(name, QLatin1String(GetParam().name)); }

    // The screen maximised, as it opens, then restored: every box whole and
    // apart each time, and the buttons in the window.
    void check(QDialog& screen, enrolda::BracketBoard& board, const QString& name)
    {
        const struct {
            const char* state;
            void (*show)(QWidget&);
        } states[] = {{"maximised", showMaximised}, {"restored", showRestored}};
        for (const auto& state : states) {
            SCOPED_TRACE(state.state);
            state.show(screen);
            window_check::keepPicture(screen, shotName(QStringLiteral("%1-%2").arg(name, QLatin1String(state.state))));
            EXPECT_TRUE(boxesWholeAndApart(board));
            for (const QPushButton* button : screen.findChildren<QPushButton*>()) {
                if (!button->isVisible())
                    continue;
                EXPECT_TRUE(screen.rect().contains(QRect(button->mapTo(&screen, QPoint(0, 0)), button->size())))
                    << button->text().toStdString();
            }
        }
    }
};

// Names as long as a category file holds them: a long surname and a first
// name typed whole, cut to 20 characters, in the wide capitals of real
// names; each of the 100 competitors of the largest class named apart.
QByteArray longName(int i)
{
    static const char* const surnames[] = {"SCHWARZENBERGER",   "ABDELMOUMENE",     "MONTGOLFIER-WEBER",
                                           "LEFÈVRE-DUMONT",    "VANDENBERGHE",     "KOWALEWSKI-MARTIN",
                                           "MALMONTET-WIMMER",  "GUILLAUMIN-MOREAU", "WOJCIECHOWSKI",
                                           "DESCHAMPS-LAMBERT"};
    static const char* const firstNames[] = {"MAXIMILIEN", "WILFRIED",   "EMMANUEL",   "GWENDAL", "MOHAMMED",
                                             "WOLFGANG",   "ÉLISABETH", "CHRISTOPHE", "BARTHÉLEMY", "DOMINIQUE"};
    const QString name = QString::fromUtf8(surnames[i % 10]) + QLatin1Char(' ')
                         + QString::fromUtf8(firstNames[(i / 10 + i) % 10]);
    return name.left(20).toLatin1();
}

// Classes of every size a screen shows: odd slots only, a landscape sheet
// whose first screen holds every slot, two screens.
TEST_P(BracketScreensLayoutTest, EveryBoxOfTheBracketScreensShowsWholeAndApart)
{
    for (const int competitors : {14, 20, 33, 64, 100}) {
        SCOPED_TRACE(competitors);
        DrawFixture fixture;
        enrolda_test::useShippedTexts(fixture.folders);
        fixture.state.settings.gColLangue = 3 + GetParam().index;
        fixture.names = longName;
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
            check(first, *first.board(), QStringLiteral("bracket-screen-%1").arg(competitors));
            if (two)
                first.Command1()->click();
            first.Commande3()->click();
        });
        if (two) {
            dialogs.driveWindow([&](QDialog& window) {
                auto& second = dynamic_cast<enrolda::SecondBracketScreen&>(window);
                check(second, *second.board(), QStringLiteral("bracket-screen-%1-2").arg(competitors));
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
