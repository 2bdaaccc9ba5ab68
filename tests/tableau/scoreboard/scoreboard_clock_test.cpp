// The board's fight clock, time correction and hold-down on a manual clock.
#include "tests/tableau/scoreboard/scoreboard_fakes.h"

#include <gtest/gtest.h>

using namespace tableau;
using scoreboard_test::Board;

namespace {

// Modifier sets passed to Form_KeyDown and holdDownKey: kCtrl goes with 'T' and 'O' below, kShift
// with 'W'.
const KeyModifiers kShift{true, false, false};
const KeyModifiers kCtrl{false, true, false};

// Starts the clock the way the operator does: Space as the first key.
void startWithSpace(Scoreboard& b)
{
    // A second Space while the clock runs stops it, as the first test checks.
    b.Form_KeyPress(kCharSpace);
}

}  // namespace

TEST(FightClock, FourMinutesShowThreeFiftyNineAfterOneSecond)
{
    Board t;
    Scoreboard& b = t.open(240);
    // The digits are minutes then two-digit seconds with no separator: 240 s gives "400", 215 s
    // gives "335".
    EXPECT_EQ(b.digits(), QStringLiteral("400"));
    startWithSpace(b);
    EXPECT_TRUE(b.clock().running());
    EXPECT_EQ(b.digitColour(), Scoreboard::kGreen);
    // At 999 ms the display still reads 400, and it turns to 359 only once a full second has
    // passed.
    t.run(999);
    EXPECT_EQ(b.digits(), QStringLiteral("400"));
    t.run(1);
    EXPECT_EQ(b.digits(), QStringLiteral("359"));
    // Stopping turns the digits from green to magenta, and the remaining time then holds through
    // the next 5000 ms.
    b.Form_KeyPress(kCharSpace);
    EXPECT_EQ(b.digitColour(), Scoreboard::kMagenta);
    t.run(5000);
    EXPECT_EQ(b.digits(), QStringLiteral("359"));
}

TEST(FightClock, LastSecondEndsAtZeroWithOneSoundAndStaysThere)
{
    Board t;
    Scoreboard& b = t.open(1);
    startWithSpace(b);
    t.run(1000);
    EXPECT_EQ(b.digits(), QStringLiteral("000"));
    EXPECT_FALSE(b.clock().running());
    t.run(1000);
    // The extra second after zero plays no second sound: FightEnd is played once.
    ASSERT_EQ(t.sound.played.size(), 1);
    EXPECT_EQ(t.sound.played[0], EndSound::Kind::FightEnd);
    // Started again at 0:00, it stays there: no -1 s.
    b.Form_KeyPress(kCharSpace);
    t.run(2000);
    EXPECT_EQ(b.digits(), QStringLiteral("000"));
    EXPECT_EQ(b.clock().remainingMs(), 0);
    EXPECT_EQ(t.sound.played.size(), 1);
    // A typed time starts it again.
    b.Label12_Click();
    b.Text1_Change(QStringLiteral("0:10"));
    b.Form_KeyPress(kCharSpace);
    EXPECT_TRUE(b.clock().running());
}

TEST(FightClock, NoEndSoundDuringAHoldDown)
{
    Board t;
    Scoreboard& b = t.open(1);
    startWithSpace(b);
    // Label7_Click opens a hold-down for the side given, whose result later shows in holdDownLabel
    // of the same index. The fight clock then reaches zero during it without any sound.
    b.Label7_Click(0);
    t.run(1000);
    EXPECT_EQ(b.digits(), QStringLiteral("000"));
    EXPECT_TRUE(t.sound.played.isEmpty());
}

TEST(FightClock, LateTicksChangeNoTime)
{
    // Each value of late gets its own board, so every run starts from 0 ms.
    for (qint64 late : {0, 120, 300}) {
        Board t;
        Scoreboard& b = t.open(300);
        startWithSpace(b);
        qint64 now = 0;
        // The tick due at each whole second arrives `late` ms after it; one
        // tick in three is lost altogether.
        for (int k = 1; k < 300; ++k) {
            // Skipping a tick must not lose a second: the next tick still shows 300 - k. For
            // example, with late 120 and k 4, the clock stands at 4120 ms and the digits read 456
            // for 296 s.
            if (k % 3 == 0)
                continue;
            const qint64 at = qint64(k) * 1000 + late;
            t.clock.advance(at - now);
            now = at;
            b.clockTick();
            ASSERT_EQ(b.digits(), FightClock::digits(300 - k)) << late << " " << k;
            // The late milliseconds come off the remaining time: with late 300 and k 1, 299000 -
            // 300 = 298700.
            ASSERT_EQ(b.clock().remainingMs(), qint64(300 - k) * 1000 - late);
        }
        // k stops at 299, so the clock never reaches zero and no sound is due.
        EXPECT_TRUE(t.sound.played.isEmpty()) << late;
    }
}

TEST(FightClock, FightEndIsExactWhenTheLastTickComesLate)
{
    Board t;
    Scoreboard& b = t.open(3);
    startWithSpace(b);
    // run advances 3300 ms before its single tick. Remaining time still stops at 0 and elapsed at
    // 3 s, not 3.3 s, with one sound.
    t.run(3000, 300);
    EXPECT_EQ(b.digits(), QStringLiteral("000"));
    EXPECT_EQ(b.clock().remainingMs(), 0);
    EXPECT_EQ(b.clock().elapsedSeconds(), 3);
    EXPECT_EQ(t.sound.played.size(), 1);
}

TEST(FightClock, TypedTimes)
{
    const struct {
        const char* text;
        std::optional<int> seconds;
    } cases[] = {{"2:3", 123}, {"4", 240}, {"75:00", std::nullopt}, {"3:30", 210}, {"03:30", 210},
                 {"0:60", std::nullopt}, {"", std::nullopt}, {"a:10", std::nullopt}, {"1:2:3", std::nullopt}};
    // From the cases, a lone number counts as minutes ("4" gives 240), and a single seconds digit
    // is accepted ("2:3" gives 123). "0:60", an empty text, non-digits and three parts are all
    // refused.
    for (const auto& c : cases)
        EXPECT_EQ(FightClock::parseTypedTime(QLatin1String(c.text)), c.seconds) << c.text;

    Board t;
    Scoreboard& b = t.open(240);
    QStringList refused;
    QObject::connect(&b, &Scoreboard::typedTimeRefused, [&refused](const QString& message) { refused << message; });
    b.Label12_Click();
    EXPECT_TRUE(b.timeBoxEnabled());
    // A valid text changes the digits at once, while a refused one ("75:00") leaves the last valid
    // time showing.
    b.Text1_Change(QStringLiteral("2:3"));
    EXPECT_EQ(b.digits(), QStringLiteral("203"));
    b.Text1_Change(QStringLiteral("75:00"));
    EXPECT_EQ(b.digits(), QStringLiteral("203"));
    // Applied as it stands, a text that is no time is refused: the box stays
    // open on it.
    b.Form_KeyDown('T', kCtrl);
    EXPECT_TRUE(b.timeBoxEnabled());
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains(QStringLiteral("75:00"))) << refused[0].toStdString();
    b.Text1_Change(QStringLiteral("2:3"));
    // Once the box holds a valid time again, Ctrl+T closes it and emits no further refusal.
    b.Form_KeyDown('T', kCtrl);
    EXPECT_FALSE(b.timeBoxEnabled());
    EXPECT_EQ(refused.size(), 1);
    // The duration at opening stays: 1 min 57 s elapsed.
    EXPECT_EQ(b.clock().elapsedSeconds(), 240 - 123);
}

TEST(FightClock, NoFightTimeOpensAtZeroWithTheTimeBoxEnabled)
{
    Board t;
    // A nullopt duration means no fight time, so the board opens on 000 and waits for a typed
    // time.
    Scoreboard& b = t.open(std::nullopt);
    EXPECT_EQ(b.digits(), QStringLiteral("000"));
    EXPECT_TRUE(b.timeBoxEnabled());
}

TEST(FightClock, FirstKeyStopsAClockStartedByABackgroundClick)
{
    Board t;
    Scoreboard& b = t.open(240);
    // A click on the background starts the clock together with the presentation view. The first
    // key then stops both and shows the cells without the names.
    b.Form_Click();
    EXPECT_TRUE(b.clock().running());
    EXPECT_TRUE(b.presentation());
    b.Form_KeyPress('x');
    EXPECT_FALSE(b.clock().running());
    EXPECT_FALSE(b.presentation());
    EXPECT_TRUE(b.cellsShown());
    EXPECT_FALSE(b.namesShown());
}

// ---------------------------------------------------------------- hold-down

TEST(HoldDownTimer, SecondsOneToTwentyFiveFillTheGaugesAndEndAtTheLimit)
{
    Board t;
    Scoreboard& b = t.open(240);
    startWithSpace(b);
    // Gauge 3 starts at 20 here, and at 25 when the holder already has a waza-ari, as the next two
    // tests check.
    b.Form_KeyDown('O', kCtrl);  // white holds
    ASSERT_TRUE(b.holdDownOpen());
    EXPECT_TRUE(t.state.scoreboard.gOsaekomiBlanc);
    EXPECT_TRUE(t.state.scoreboard.gOsaekomiEnCours);
    EXPECT_EQ(b.holdDown()->gauges()[3].value, 20);
    // Maps each second to the gauge that holds it: seconds 1 to 10 go to gauge 0, 11 to 15 to
    // gauge 1, 16 to 20 to gauge 2 and 21 to 25 to gauge 3. For example, at s = 12,
    // gauges()[1].value is 12.
    const int expectedGauge[26] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3};
    for (int s = 1; s <= 24; ++s) {
        t.run(1000);
        ASSERT_TRUE(b.holdDownOpen()) << s;
        EXPECT_EQ(b.holdDown()->counted(), s);
        EXPECT_EQ(b.holdDown()->gauges()[std::size_t(expectedGauge[s])].value, s) << s;
        // gSecondesOsaekomi lags one behind the count: at s = 1 it reads "0" while gDureeOsaekomi2
        // is 1.
        EXPECT_EQ(t.state.scoreboard.gSecondesOsaekomi, QString::number(s - 1));
        EXPECT_EQ(t.state.scoreboard.gDureeOsaekomi2, s);
    }
    EXPECT_EQ(b.holdDown()->gauges()[0].value, 10);
    // The 25th second closes the hold-down, which stops the fight clock as well.
    t.run(1000);
    EXPECT_FALSE(b.holdDownOpen());
    // The last second's message carried the marker and 24; the end of the
    // hold-down went at once after it, without them, the clock stopped.
    ASSERT_GE(t.sender.states.size(), 2);
    // The last two snapshots sent are the 24th second, with the marker, and then the end of the
    // hold-down without it.
    const ScoreboardSnapshot& lastSecond = t.sender.states[t.sender.states.size() - 2];
    EXPECT_TRUE(lastSecond.osaekomiBlanc);
    EXPECT_EQ(lastSecond.secondesOsaekomi, QStringLiteral("24"));
    EXPECT_FALSE(t.sender.states.last().osaekomiBlanc);
    EXPECT_TRUE(t.sender.states.last().secondesOsaekomi.isEmpty());
    // 240 s minus the 25 s of the hold-down is 215 s, which shows as 335.
    EXPECT_EQ(t.sender.states.last().horloge, QStringLiteral("335"));
    EXPECT_EQ(b.digitColour(), Scoreboard::kMagenta) << "the stopped colour";
    // Only the hold-down end sound plays, and no fight-end sound.
    EXPECT_EQ(t.sound.played, QList<EndSound::Kind>{EndSound::Kind::HoldDownEnd});
    EXPECT_FALSE(b.clock().running());
    // The fight clock stopped with the hold-down: 25 s of a 4:00 fight.
    EXPECT_EQ(b.digits(), QStringLiteral("335"));
    EXPECT_EQ(b.holdDownLabel(1), QStringLiteral("25"));
    EXPECT_TRUE(b.holdDownLabelLarge(1));
    EXPECT_FALSE(t.state.scoreboard.gOsaekomiBlanc);
    EXPECT_FALSE(t.state.scoreboard.gOsaekomiEnCours);
}

TEST(HoldDownTimer, AWazaAriHolderEndsAtTwentyAndAWazaAriAfterTwentyEndsAtTheNextSecond)
{
    {
        Board t;
        Scoreboard& b = t.open(240);
        // Label4_MouseDown(5, Left) gives a waza-ari beforehand, so the limit falls to 20 s. The
        // fight clock is never started in this block.
        b.Label4_MouseDown(5, MouseButton::Left);
        b.Label7_Click(0);
        EXPECT_EQ(b.holdDown()->gauges()[3].value, 25);
        t.run(19000);
        EXPECT_TRUE(b.holdDownOpen());
        t.run(1000);
        EXPECT_FALSE(b.holdDownOpen());
        EXPECT_EQ(b.holdDownLabel(0), QStringLiteral("20"));
    }
    {
        Board t;
        Scoreboard& b = t.open(240);
        b.Label7_Click(0);
        t.run(21000);
        ASSERT_TRUE(b.holdDownOpen());
        // Shift+W inside the hold-down scores in cell 5. From then on the count ends at the next
        // second, 22, rather than running to 25.
        b.holdDownKey('W', kShift);
        EXPECT_EQ(b.cells().count(5), 1);
        t.run(1000);
        EXPECT_FALSE(b.holdDownOpen());
        EXPECT_EQ(b.holdDownLabel(0), QStringLiteral("22"));
    }
}

TEST(HoldDownTimer, F12AtTwelveSecondsMovesTheCountToTheWhiteCompetitor)
{
    Board t;
    Scoreboard& b = t.open(240);
    b.Label4_MouseDown(1, MouseButton::Left);  // white has a waza-ari
    b.Label7_Click(0);
    t.run(12000);
    // F12 moves the running count to white without restarting it: 12 s, then 15 s three seconds
    // later. White's earlier waza-ari sets gauge 3 to 25.
    b.holdDownKey(kKeyF12, {});
    EXPECT_EQ(b.holdDownBackground(), ScoreCells::kWhite);
    EXPECT_EQ(b.holdDown()->gauges()[3].value, 25);
    EXPECT_TRUE(t.state.scoreboard.gOsaekomiBlanc);
    EXPECT_FALSE(t.state.scoreboard.gOsaekomiCouleur);
    t.run(3000);
    EXPECT_EQ(t.state.scoreboard.gDureeOsaekomi1, 12);
    EXPECT_EQ(t.state.scoreboard.gDureeOsaekomi2, 15);
    b.holdDownToketa();
    EXPECT_EQ(b.holdDownLabel(1), QStringLiteral("15"));
    // After the switch, only white's label holds the duration, and the coloured side's label is
    // empty.
    EXPECT_EQ(b.holdDownLabel(0), QString());
}

TEST(HoldDownTimer, SonoPausesBothClocksAndYoshiResumesThem)
{
    Board t;
    Scoreboard& b = t.open(240);
    // No Space has been pressed, so the clock stays stopped while the hold-down opens.
    b.Form_KeyPress('x');  // scoring view, the fight clock stands still
    b.Label7_Click(1);
    t.run(5000);
    b.holdDownSonoYoshi();
    EXPECT_EQ(b.holdDownButtonCaption(), QStringLiteral("Y&oshi"));
    EXPECT_EQ(b.digitColour(), Scoreboard::kMagenta);
    // Under Sono the count stays at 5 through these 10 s.
    t.run(10000);
    EXPECT_EQ(b.holdDown()->counted(), 5);
    b.holdDownSonoYoshi();
    EXPECT_EQ(b.holdDownButtonCaption(), QStringLiteral("&Sono"));
    EXPECT_EQ(b.digitColour(), Scoreboard::kGreen);
    // Yoshi starts the fight clock even if it stood before the hold-down.
    EXPECT_TRUE(b.clock().running());
    t.run(2000);
    EXPECT_EQ(b.holdDown()->counted(), 7);
    // The fight clock ran only the 2 s after Yoshi: 240 - 2 = 238 s, which shows as 358.
    EXPECT_EQ(b.digits(), QStringLiteral("358"));
    // Toketa after Sono leaves the fight clock stopped.
    b.holdDownSonoYoshi();
    b.holdDownToketa();
    EXPECT_FALSE(b.holdDownOpen());
    EXPECT_FALSE(b.clock().running());
    // The duration is padded to two digits.
    EXPECT_EQ(b.holdDownLabel(1), QStringLiteral("07"));
}

TEST(HoldDownTimer, ToketaBeforeTheFirstSecondShowsTheSidesEarlierDuration)
{
    Board t;
    Scoreboard& b = t.open(240);
    b.Label7_Click(0);
    t.run(500);
    b.holdDownToketa();
    // Less than a full second gives a blank label. Its colour is 255, the same value as
    // gCouleurFond in Board.
    EXPECT_EQ(b.holdDownLabel(0), QStringLiteral(" "));
    EXPECT_EQ(b.holdDownLabelColour(0), 255u);
    b.Label7_Click(0);
    t.run(7000);
    b.holdDownToketa();
    b.Label7_Click(0);
    b.holdDownToketa();
    // An immediate Toketa leaves the label on this side's earlier 7 s rather than blanking it.
    EXPECT_EQ(b.holdDownLabel(0), QStringLiteral("07"));
}

TEST(HoldDownTimer, LateTicksCountTheSameSeconds)
{
    for (qint64 late : {0, 150, 300}) {
        Board t;
        Scoreboard& b = t.open(240);
        b.Label7_Click(1);
        int ticks = 0;
        qint64 now = 0;
        // Ticks due each whole second arrive `late` ms after it.
        for (int s = 1; s <= 24; ++s) {
            // Each tick arrives `late` ms after its whole second, yet counted must still equal s.
            const qint64 due = qint64(s) * 1000 + late;
            t.clock.advance(due - now);
            now = due;
            b.holdDownTick();
            ++ticks;
            ASSERT_EQ(b.holdDown()->counted(), s) << late;
        }
        // The 25th second closes the hold-down with the duration 25 for every value of late.
        t.clock.advance(25000 + late - now);
        b.holdDownTick();
        EXPECT_FALSE(b.holdDownOpen());
        EXPECT_EQ(t.state.scoreboard.gDureeOsaekomi2, 25) << late;
    }
}
