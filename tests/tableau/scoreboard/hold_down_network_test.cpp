// The mat's clock and TV computers follow the board when it changes by
// itself: Tableau as a mat table first starts it in network mode on its
// shipped settings (the mat number and the two computers typed into the
// parameters window, the fight clock ticked there), a bracket fight on the
// board, a hold-down run to its limit and the fight clock run to 0:00, the
// datagrams read from real UDP sockets where those computers listen.
//
// The computers listen on an address of this machine's loopback network
// drawn at random, at the ports of mat 2 (3002 the clock, 1002 the TV): two
// runs of the test at once, here or in another build folder, do not meet.

#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/scoreboard/scoreboard.h"
#include "tableau/scoreboard/windows/hold_down_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/support/wait_until.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"

#include <QCheckBox>
#include <QHostAddress>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace hold_down_network_test {


constexpr int kMat = 2;
const QByteArray kBlanks10(10, ' ');

// The operator types `text` over what a box holds.
void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
}

// A computer of the mat: a socket at its port on `address`, keeping what it
// receives.
struct Computer {
    QUdpSocket socket;
    QList<QByteArray> got;

    bool listen(const QHostAddress& address, quint16 port) { return socket.bind(address, port); }
    // Takes what arrived.
    void take()
    {
        while (socket.hasPendingDatagrams())
            got.append(socket.receiveDatagram().data());
    }
    QByteArray last() const { return got.isEmpty() ? QByteArray() : got.last(); }
};

class HoldDownNetworkTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        ShippedMatTest::SetUp();
        // A bracket of 8 in the first class (-60, 4 minutes).
        test_files::write(competition(QStringLiteral("MS1.TIV")), bracket_files::bracketOfEight());
        // The clock and TV computers on one loopback address nobody else uses.
        for (int attempt = 0; attempt < 20 && !here; ++attempt) {
            QRandomGenerator* random = QRandomGenerator::global();
            const QHostAddress address(QStringLiteral("127.%1.%2.%3")
                                           .arg(random->bounded(1, 255))
                                           .arg(random->bounded(0, 256))
                                           .arg(random->bounded(1, 255)));
            chrono = std::make_unique<Computer>();
            affichage = std::make_unique<Computer>();
            if (chrono->listen(address, 3000 + kMat) && affichage->listen(address, 1000 + kMat))
                here = address;
        }
        ASSERT_TRUE(here.has_value()) << "no loopback address free for the mat's computers";
    }

    // The first start in network mode: the language, the fight clock, the mat
    // number and the clock and TV computers typed into the parameters window.
    void startOnTheNetwork(int language)
    {
        const QString address = here->toString();
        firstStart(
            language,
            [address](tableau::ParametersWindow& parameters) {
                parameters.Check1(tableau::ParametersModel::Chrono)->click();
                typeInto(parameters.Text1(), QString::number(kMat));
                typeInto(parameters.Text2(0), address);
                typeInto(parameters.Text2(1), QString());
                typeInto(parameters.Text2(2), address);
            },
            QStringLiteral("MIRVATOL"));
        ASSERT_EQ(dialogs.pending(), 0);
        ASSERT_TRUE(state.run.gModeReseau);
        ASSERT_TRUE(state.settings.gChrono);
        ASSERT_EQ(state.settings.gTapis, QString::number(kMat));
        ASSERT_EQ(state.settings.gPosteChrono, address);
        ASSERT_TRUE(state.settings.gPosteCombat.isEmpty());
    }

    // Waits until a datagram for which `wanted` holds reached the computer,
    // from its datagram `from` on; `at` gets its place.
    static ::testing::AssertionResult receives(Computer& computer, const std::function<bool(const QByteArray&)>& wanted,
                                               qsizetype from = 0, qsizetype* at = nullptr)
    {
        return wait_until::holds([&] {
            computer.take();
            for (qsizetype i = from; i < computer.got.size(); ++i) {
                if (wanted(computer.got[i])) {
                    if (at != nullptr)
                        *at = i;
                    return true;
                }
            }
            return false;
        });
    }

    // The share of the digit's picture in the colour `rgb`.
    static double shareOf(QWidget* digit, QRgb rgb)
    {
        const QImage image = digit->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF) ? 1 : 0;
        }
        return image.isNull() ? 0.0 : double(count) / (image.width() * image.height());
    }

    std::optional<QHostAddress> here;
    std::unique_ptr<Computer> chrono;
    std::unique_ptr<Computer> affichage;
};

// The holder marker and seconds, the last fields of both datagrams.
bool holdsAt(const QByteArray& datagram, const char* tail)
{
    return datagram.endsWith(tail);
}

TEST_P(HoldDownNetworkTest, AHoldDownAtItsLimitAndTheClockAtZeroAreSentAtOnce)
{
    const int language = GetParam();
    startOnTheNetwork(language);
    chooseClass(1, false);
    ASSERT_EQ(mainWindow().Etiquette1(0)->text().trimmed(), QStringLiteral("DURAND LUC"));

    dialogs.driveWindow([&](QDialog& shown) {
        auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
        // The opening's state, then the fight clock runs for ten seconds.
        ASSERT_TRUE(receives(*chrono, [](const QByteArray& d) { return d.startsWith("2DURAND LUC"); }));
        QTest::keyClick(&board, Qt::Key_Space);
        clock.advance(10'000);
        ASSERT_TRUE(receives(*chrono, [](const QByteArray& d) { return d.mid(47, 3) == "350"; }));

        // The coloured competitor holds; his hold-down runs to its limit, 25
        // counted seconds without a waza-ari, on the window's own timer.
        dialogs.driveWindow([&](QDialog& holdDown) {
            clock.advance(25'000);
            EXPECT_TRUE(wait_until::holds([&] { return !holdDown.isVisible(); }))
                << "the hold-down ends at its limit by itself";
        });
        QTest::keyClick(&board, Qt::Key_O, Qt::ShiftModifier);
        EXPECT_FALSE(board.board().holdDownOpen());

        // The last second of the hold-down went with its marker; right after
        // it, with no key pressed and the clock stopped, the board without
        // the hold-down: the clock's computer and the TV drop it.
        qsizetype lastSecond = 0;
        qsizetype lastSecondShown = 0;
        ASSERT_TRUE(receives(*chrono, [](const QByteArray& d) { return holdsAt(d, "IRGE24"); }, 0, &lastSecond));
        ASSERT_TRUE(receives(*affichage, [](const QByteArray& d) { return holdsAt(d, "IRGE24"); }, 0, &lastSecondShown));
        const auto plain = [](qsizetype size) { return [size](const QByteArray& d) { return d.size() == size; }; };
        ASSERT_TRUE(receives(*chrono, plain(60), lastSecond + 1)) << "the end of the hold-down is sent";
        ASSERT_TRUE(receives(*affichage, plain(63), lastSecondShown + 1)) << "the end of the hold-down is shown";
        const QByteArray stopped = chrono->last();
        EXPECT_EQ(stopped.size(), 60) << stopped.toStdString();
        EXPECT_EQ(stopped.left(21), "2DURAND LUC" + kBlanks10);
        EXPECT_EQ(stopped.mid(47, 3), QByteArray("325")) << "the fight clock stopped at the limit";
        EXPECT_EQ(stopped.mid(50), QByteArray("0000 0000 "));
        EXPECT_EQ(affichage->last(), "MS12L. DURAND" + QByteArray(11, ' ') + "M. PETIT" + QByteArray(12, ' ')
                                         + stopped.mid(41));
        // The clock's digits in the stopped colour (magenta), as after Space.
        EXPECT_EQ(board.board().digitColour(), tableau::Scoreboard::kMagenta);
        EXPECT_GT(shareOf(board.Digit(0), qRgb(255, 0, 255)), 0.02) << "the digits are drawn magenta";
        EXPECT_EQ(shareOf(board.Digit(0), qRgb(0, 255, 0)), 0.0) << "no digit left green";
        EXPECT_EQ(board.Digit(0)->text() + board.Digit(1)->text() + board.Digit(2)->text(), QStringLiteral("325"));
        screen_picture::keep(board, QStringLiteral("hold-down-at-its-limit"), language);

        // A hold-down of the white competitor, the clock standing still:
        // stopped with "Sono", ended with "Toketa", it goes at once.
        dialogs.driveWindow([&](QDialog& shown) {
            auto& holdDown = dynamic_cast<tableau::HoldDownWindow&>(shown);
            clock.advance(3'000);
            qsizetype third = 0;
            EXPECT_TRUE(receives(*chrono, [](const QByteArray& d) { return holdsAt(d, "IBLC2"); }, 0, &third));
            holdDown.Command1()->click();  // Sono
            holdDown.Command2()->click();  // Toketa
            EXPECT_FALSE(holdDown.isVisible());
            EXPECT_TRUE(receives(*chrono, plain(60), third + 1)) << "the end of the hold-down is sent";
        });
        QTest::keyClick(&board, Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(chrono->last().size(), 60);
        EXPECT_EQ(chrono->last().mid(47, 3), QByteArray("325")) << "the clock still stands";
        EXPECT_EQ(board.Label15(1)->text(), QStringLiteral("03"));

        // Restarted, the fight clock runs out: 0:00 goes at once.
        const qsizetype before = chrono->got.size();
        const qsizetype beforeShown = affichage->got.size();
        QTest::keyClick(&board, Qt::Key_Space);
        clock.advance(205'000);
        ASSERT_TRUE(receives(*chrono, [](const QByteArray& d) { return d.mid(47, 3) == "000"; }, before));
        ASSERT_TRUE(receives(*affichage, [](const QByteArray& d) { return d.mid(50, 3) == "000"; }, beforeShown));
        EXPECT_EQ(chrono->last().mid(47, 3), QByteArray("000"));

        // The board closes without a result.
        QTest::keyClick(&board, Qt::Key_F, Qt::ShiftModifier);
    });
    QTest::mouseClick(mainWindow().Etiquette1(0), Qt::LeftButton);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, HoldDownNetworkTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace hold_down_network_test
