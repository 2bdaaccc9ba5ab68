// The board's datagrams through real UDP sockets on this computer: the
// receivers listen on free ports and the sender's port base is moved onto
// them.
#include "tableau/scoreboard/scoreboard_keys.h"
#include "tableau/scoreboard/scoreboard_network.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

using namespace tableau;
using scoreboard_test::Board;
namespace msg = tableau::scoreboard_messages;

namespace {

// Every computer setting below points at this machine, so the sender's datagrams reach the
// loopback receivers.
const QString kHere = QStringLiteral("127.0.0.1");

// A computer of the mat: a socket on a free port keeping what it receives.
struct Receiver {
    QUdpSocket socket;
    QList<QByteArray> got;

    // Port 0 lets the system choose a free port, and port() then reports the one it chose.
    Receiver() { EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0)); }
    quint16 port() const { return socket.localPort(); }

    // Waits until `count` datagrams arrived in all (or a while passed).
    void waitFor(qsizetype count, int ms = 2000)
    {
        QElapsedTimer t;
        t.start();
        do {
            // Drains everything already queued before checking the count. Datagrams beyond `count`
            // are kept too, so a later size check sees any extra one.
            while (socket.hasPendingDatagrams())
                got.append(socket.receiveDatagram().data());
            // A count of 1 << 30, as settle() passes, is never reached, so the loop runs its full
            // time. That is how a test shows that nothing more arrived.
            if (got.size() >= count)
                return;
            // Short waits keep the deadline checked; a datagram that arrives meanwhile ends the
            // wait early.
            socket.waitForReadyRead(20);
        } while (t.elapsed() < ms);
    }
    // Lets a short time pass and takes what came.
    void settle() { waitFor(1 << 30, 150); }
};

// A board of mat 2 sending to three receivers.
struct NetworkBoard : Board {
    Receiver chrono, combat, affichage;
    // The sender looks host names up in this cache; ANameIsResolvedInTheBackground waits for it to
    // fill.
    platform::HostNameCache names;
    std::unique_ptr<NetworkScoreboardSender> network;

    NetworkBoard()
    {
        state.settings.gPosteChrono = kHere;
        state.settings.gPosteCombat = kHere;
        state.settings.gPosteAffichage = kHere;
        const int mat = 2;
        network = std::make_unique<NetworkScoreboardSender>(
            state, names, msg::PortBase{chrono.port() - mat, combat.port() - mat, affichage.port() - mat});
        // `network` keeps ownership and realSender only points at it, so the sender lives as long
        // as this fixture.
        realSender = network.get();
    }
};

// Runs the Qt event loop for `ms`, so that queued work such as a background host lookup or a
// socket error gets delivered. The receivers poll their own sockets and need no loop.
void processEvents(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(ScoreboardNetwork, OneStateAndOneDisplayPerClickAndSecondAndTheCombatOnce)
{
    NetworkBoard t;
    // The fight before this pool bout.
    t.state.fight.gNom1 = QStringLiteral("MARTIN PAUL");
    t.state.fight.gCode1 = QStringLiteral("EST");
    // The fight before (MARTIN PAUL, EST) must not show: the opening carries the bout's own DURAND
    // and NOR/SUD, as checked below.
    Scoreboard& b = t.open();
    // The opening sent once, already with the bout's names and codes.
    t.chrono.waitFor(1);
    t.affichage.waitFor(1);
    ASSERT_EQ(t.chrono.got.size(), 1);
    ASSERT_EQ(t.affichage.got.size(), 1);
    EXPECT_EQ(t.chrono.got[0].left(21), "2DURAND LUC" + QByteArray(10, ' '));
    EXPECT_EQ(t.chrono.got[0].mid(41, 6), QByteArray("NORSUD"));
    EXPECT_EQ(t.affichage.got[0].left(14), QByteArray("MS32L. DURAND "));

    b.Label4_MouseDown(5, MouseButton::Left);  // coloured waza-ari
    t.chrono.waitFor(2);
    t.affichage.waitFor(2);
    ASSERT_EQ(t.chrono.got.size(), 2);
    ASSERT_EQ(t.affichage.got.size(), 2);
    const QByteArray afterClick = t.chrono.got[1];
    EXPECT_EQ(afterClick.size(), 60);
    EXPECT_EQ(afterClick.left(21), "2DURAND LUC" + QByteArray(10, ' '));
    EXPECT_EQ(afterClick.mid(41, 6), QByteArray("NORSUD"));
    // From byte 50 come the white score, then the coloured one, which the waza-ari turned into
    // "0100 ".
    EXPECT_EQ(afterClick.mid(50), QByteArray("0000 0100 "));
    // The display's tail from byte 41 (codes, clock and scores) matches the state's; only the
    // front differs, with the category and the short names.
    EXPECT_EQ(t.affichage.got[1], "MS32L. DURAND" + QByteArray(11, ' ') + "M. PETIT" + QByteArray(12, ' ')
                                      + afterClick.mid(41));
    // The last state sent is kept as text in gMessageEtat.
    EXPECT_EQ(t.state.scoreboard.gMessageEtat.toLatin1(), afterClick);

    b.Form_KeyPress(kCharSpace);  // the clock runs
    // Each one-second tick sends one state and one display, so there are four of each in all, and
    // the clock then reads "358".
    t.run(1000);
    t.run(1000);
    t.chrono.waitFor(4);
    t.affichage.waitFor(4);
    ASSERT_EQ(t.chrono.got.size(), 4);
    ASSERT_EQ(t.affichage.got.size(), 4);
    EXPECT_EQ(t.chrono.got[3].mid(47, 3), QByteArray("358"));

    // Nothing went to the combat computer during the fight.
    t.combat.settle();
    EXPECT_TRUE(t.combat.got.isEmpty());
    const QByteArray last = t.chrono.got.last();
    // Ctrl+V validates, and the pool result is saved. Only then does the combat computer receive a
    // datagram: one copy of the last state.
    b.Form_KeyDown('V', KeyModifiers{false, true, false});
    ASSERT_EQ(t.pools.saves.size(), 1);
    t.combat.waitFor(1);
    t.combat.settle();
    ASSERT_EQ(t.combat.got.size(), 1);
    EXPECT_EQ(t.combat.got[0], last);
    EXPECT_EQ(t.network->problemsSinceOpening(), 0);
}

TEST(ScoreboardNetwork, BlankNamesSendNothingThereAndTheStateIsKept)
{
    NetworkBoard t;
    // A blank or empty computer name means that computer is skipped, and the skip is not counted
    // as a problem.
    t.state.settings.gPosteChrono = QStringLiteral("  ");
    t.state.settings.gPosteCombat.clear();
    Scoreboard& b = t.open();
    b.Label4_MouseDown(0, MouseButton::Left);
    b.Form_KeyDown('V', KeyModifiers{false, true, false});
    t.affichage.waitFor(2);
    t.chrono.settle();
    t.combat.settle();
    EXPECT_EQ(t.affichage.got.size(), 2);
    EXPECT_TRUE(t.chrono.got.isEmpty());
    EXPECT_TRUE(t.combat.got.isEmpty());
    // The state is still built and kept even though no clock computer receives it.
    EXPECT_EQ(t.state.scoreboard.gMessageEtat.size(), 60);
    EXPECT_EQ(t.network->problemsSinceOpening(), 0);
}

TEST(ScoreboardNetwork, OutsideNetworkModeNothingIsSent)
{
    NetworkBoard t;
    // With network mode off, no datagram goes out even though the receivers are bound.
    t.state.run.gModeReseau = false;
    Scoreboard& b = t.open();
    b.Label4_MouseDown(0, MouseButton::Left);
    t.chrono.settle();
    t.affichage.settle();
    EXPECT_TRUE(t.chrono.got.isEmpty());
    EXPECT_TRUE(t.affichage.got.isEmpty());
}

TEST(ScoreboardNetwork, UnresolvedNamesAndClosedPortsAreCountedAndTheRestStillGoes)
{
    NetworkBoard t;
    // The .invalid top-level domain is reserved and never resolves.
    t.state.settings.gPosteChrono = QStringLiteral("no-such-computer.invalid");
    int problems = 0;
    QObject::connect(t.network.get(), &NetworkScoreboardSender::problem, [&problems] { ++problems; });
    Scoreboard& b = t.open();
    b.Label4_MouseDown(0, MouseButton::Left);
    t.affichage.waitFor(2);
    EXPECT_EQ(t.affichage.got.size(), 2);
    // Both the opening and the click count as unresolved for the clock computer, and the problem
    // signal fires for each.
    EXPECT_EQ(t.network->chrono().counts().unresolved, 2);
    EXPECT_GE(problems, 2);
    // The lookup fails in the background; later messages still go to the display.
    processEvents(300);
    b.Label4_MouseDown(1, MouseButton::Left);
    t.affichage.waitFor(3);
    EXPECT_EQ(t.affichage.got.size(), 3);
    // Even after the failed lookup, nothing is ever counted as sent to the clock computer.
    EXPECT_EQ(t.network->chrono().counts().sent, 0);

    // The display computer stops listening: the system reports the closed
    // port on a later send; the sends go on and reach it once it is back.
    const quint16 port = t.affichage.port();
    // On this machine, a datagram sent to a closed port makes the system report an error on a
    // later send. The five sends, 30 ms apart, give that report time to arrive.
    t.affichage.socket.close();
    for (int i = 0; i < 5; ++i) {
        b.Label4_MouseDown(2, MouseButton::Left);
        processEvents(30);
    }
    EXPECT_GT(t.network->affichage().counts().failed, 0);
    // Rebinding the same port brings the display back without reopening the sender.
    ASSERT_TRUE(t.affichage.socket.bind(QHostAddress::LocalHost, port));
    t.affichage.got.clear();
    b.Label4_MouseDown(3, MouseButton::Left);
    t.affichage.waitFor(1);
    EXPECT_EQ(t.affichage.got.size(), 1);
    EXPECT_GT(t.network->problemsSinceOpening(), 0);
}

TEST(ScoreboardNetwork, ANameIsResolvedInTheBackground)
{
    NetworkBoard t;
    t.state.settings.gPosteAffichage = QStringLiteral("localhost");
    // resolveNames starts the lookups without waiting. The loop below runs events until the cache
    // holds an address, for at most 5 s.
    t.network->resolveNames();
    QElapsedTimer wait;
    wait.start();
    while (!t.names.address(QStringLiteral("localhost")) && wait.elapsed() < 5000)
        processEvents(20);
    ASSERT_TRUE(t.names.address(QStringLiteral("localhost")).has_value());
    Scoreboard& b = t.open();
    b.Label4_MouseDown(0, MouseButton::Left);
    t.affichage.waitFor(2);
    EXPECT_EQ(t.affichage.got.size(), 2);
}

TEST(ScoreboardNetwork, WhatReachesTheBoardsSocketsIsDroppedAndChangesNothing)
{
    NetworkBoard t;
    Scoreboard& b = t.open();
    t.chrono.waitFor(1);
    const QString etat = t.state.scoreboard.gMessageEtat;
    // The sender's socket for the clock computer has its own bound port, which is where a reply
    // would come back.
    const quint16 back = t.network->chrono().localPort();
    ASSERT_NE(back, 0);
    // The five datagrams include an empty one, one of 35000 bytes and a copy of a real state. Each
    // must be counted as dropped without touching the kept state.
    const QList<QByteArray> junk = {QByteArray(), QByteArray("2DURAND"), QByteArray(70000 / 2, '\xff'),
                                    t.chrono.got[0], QByteArray("\0\0\0", 3)};
    for (const QByteArray& j : junk)
        t.chrono.socket.writeDatagram(j, QHostAddress::LocalHost, back);
    processEvents(300);
    EXPECT_EQ(t.network->chrono().counts().dropped, junk.size());
    EXPECT_EQ(t.state.scoreboard.gMessageEtat, etat);
    b.Label4_MouseDown(0, MouseButton::Left);
    t.chrono.waitFor(2);
    EXPECT_EQ(t.chrono.got.size(), 2);
}

}  // namespace
