// What a fight order cannot list yet, through Imprevo's main window on the
// shipped system folder, in French and in English: a bracket of eight whose
// semi-finals, repechage, bronze fights and final wait for fights or for the
// mat's repechage screen. Each order keeps listing what it lists, read back
// from its file ("Tapis 1X.txt", "Mat 1X.txt"), and its message names the
// class with why, as it names a pool class.
//
// Set JUDO_KEEP_OUTPUT to a folder to keep a picture of each message there.

#include "common/program_language.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/imprevo_program.h"
#include "platform/manual_clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/imprevo/fight_orders/fight_order_fixture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using fight_order_test::competitor;
using fight_order_test::Draw;
using imprevo::MainWindow;
using platform::MessageAnswer;

// The eight of the bracket, byes advanced to the quarter-finals (records 8,
// 24, ... 120), first named first.
const char* const kEight[] = {"ALPHA Anne", "BRAVO Berthe", "CHARLIE Claire", "DELTA Denise",
                              "ECHO Emma", "FOXTROT Fanny", "GOLF Gaelle", "HOTEL Helene"};
constexpr int kQuarterPlaces[] = {8, 24, 40, 56, 72, 88, 104, 120};

common::Enreg_Tirage fighter(int k)
{
    return competitor(k % 2 == 0 ? "IDF" : "NOR", kEight[k]);
}

// The morning: nobody has fought.
Draw morning()
{
    Draw d(8);
    for (int k = 0; k < 8; ++k) {
        // Each came up through byes from his first-round slot: the slot and
        // the nodes of levels 1, 2 and 3 above it.
        const int node = kQuarterPlaces[k];
        for (int r : {node - 7, node - 6, node - 4, node})
            d.set(r, fighter(k));
    }
    return d;
}

// The quarter-finals won by the first-named of each pair.
Draw quartersFought()
{
    Draw d = morning();
    d.set(16, fighter(0)).set(48, fighter(2)).set(80, fighter(4)).set(112, fighter(6));
    return d;
}

// The semi-finals fought too (A beat C, E beat G); the mat filled the first
// half's repechage (lone entries 140 and 156 moved on to the repechage final,
// which D won, and the bronze entry 159, G), not the second's.
Draw firstHalfRepechageOnly()
{
    Draw d = quartersFought();
    d.set(32, fighter(0)).link(32, 5, 48).set(96, fighter(4)).link(96, 5, 112);
    d.set(140, fighter(1)).set(136, fighter(1)).set(156, fighter(3)).set(152, fighter(3));
    d.set(144, fighter(3)).set(159, fighter(6));
    return d;
}

// The second half's repechage shown at the mat too, but its lone entries not
// moved on yet; the first half's bronze entry blanked by a showing made
// before the other half's semi-final had its result.
Draw secondHalfFilledNotMovedOn()
{
    Draw d = firstHalfRepechageOnly();
    d.set(159, common::Enreg_Tirage());
    d.set(172, fighter(5)).set(188, fighter(7)).set(190, fighter(2));
    return d;
}

struct Case {
    const char* name;
    Draw (*draw)();
    int option;  // Option1_<option>: 0 E, 1 R, 2 T, 4 B, 5 F, 6 all
    int fights;  // fights the file lists
    // What the message says of MS1 after "MS1 : " ("MS1: "), by language.
    const char* french;
    const char* english;
};

const Case kCases[] = {
    {"morning_all_phases", morning, 6, 4, "quarts de finale en attente, demi-finales en attente",
     "quarter-finals still to fight, semi-finals still to fight"},
    {"morning_semi_finals", morning, 2, 0, "quarts de finale en attente", "quarter-finals still to fight"},
    {"morning_final", morning, 5, 0, "demi-finales en attente", "semi-finals still to fight"},
    {"quarters_fought_all_phases", quartersFought, 6, 2, "demi-finales en attente, repêchage pas encore ouvert au tapis",
     "semi-finals still to fight, repechage not opened at the mat yet"},
    {"first_half_repechage_bronze", firstHalfRepechageOnly, 4, 1, "repêchage pas encore ouvert au tapis",
     "repechage not opened at the mat yet"},
    {"second_half_not_moved_on_bronze", secondHalfFilledNotMovedOn, 4, 0,
     "repêchage pas encore ouvert au tapis, repêchage en cours au tapis",
     "repechage not opened at the mat yet, repechage under way at the mat"},
};

class WaitingFightsWindowTest : public fight_order_test::FightOrderFixture,
                                public ::testing::WithParamInterface<int> {
protected:
    WaitingFightsWindowTest() : chooser(folder)
    {
        imprevo_test::useShippedSystem(folders, store, GetParam());
        platform::Dialogs::setAnswerCaptions({});
        window = std::make_unique<MainWindow>(
            MainWindow::Services{store, chooser, launcher, clock, folders.system(), [] { return false; }, {}});
        imprevo::hangSubsystems(*window, clock);
    }
    ~WaitingFightsWindowTest() override
    {
        window->close();
        platform::Dialogs::setAnswerCaptions({});
        common::applyLanguage(common::kTextesImprevo, folders.system(), 1);
    }

    template <class T>
    T* child(const QString& name) const
    {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    bool english() const { return GetParam() == 1; }

    // With JUDO_KEEP_OUTPUT set, the window at 1366 x 768 with the message
    // over it, as the operator sees them: the screen where there is one
    // (under Xvfb), else the window and the message side by side.
    void keepPicture(const platform::MessageRequest& told, const QString& name)
    {
        const QString folder = qEnvironmentVariable("JUDO_KEEP_OUTPUT");
        if (folder.isEmpty())
            return;
        window->move(0, 0);
        window->resize(1366, 740);
        window->show();
        std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(told);
        box->setModal(false);
        box->show();
        box->move((1366 - box->width()) / 2, (768 - box->height()) / 2);
        for (int i = 0; i < 10; ++i) {
            QTest::qWait(20);
        }
        QPixmap shot;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            shot = QGuiApplication::primaryScreen()->grabWindow(0);
        if (shot.isNull()) {
            const QPixmap back = window->grab();
            const QPixmap front = box->grab();
            shot = QPixmap(back.width() + front.width(), std::max(back.height(), front.height()));
            shot.fill(Qt::white);
            QPainter painter(&shot);
            painter.drawPixmap(0, 0, back);
            painter.drawPixmap(back.width(), 0, front);
        }
        shot.save(QDir(folder).filePath(name + (english() ? QStringLiteral("-en.png") : QStringLiteral("-fr.png"))));
        box->close();
        window->hide();
    }

    imprevo_test::ScriptedChooser chooser;
    imprevo_test::RecordingStore store;
    imprevo_test::FakeLauncher launcher;
    platform::ManualClock clock{QDateTime(QDate(2025, 3, 14), QTime(9, 30))};
    std::unique_ptr<MainWindow> window;
};

// Fights listed in a fight-order file: its number lines, which start with
// a blank and a digit.
int fightsIn(const QByteArray& file)
{
    int fights = 0;
    for (const QByteArray& line : file.split('\n')) {
        if (line.size() > 1 && line[0] == ' ' && line[1] >= '0' && line[1] <= '9')
            ++fights;
    }
    return fights;
}

TEST_P(WaitingFightsWindowTest, EachOrderNamesTheClassWithFightsItCannotListYetAndWhy)
{
    const QString file = english() ? QStringLiteral("Mat 1") : QStringLiteral("Tapis 1");
    const QString heading = english()
                                ? QStringLiteral("Fights not in the order yet (a fighter is not known yet); make the "
                                                 "order again later:")
                                : QStringLiteral("Combats pas encore dans l'ordre (un combattant n'est pas encore "
                                                 "connu) ; refaire l'ordre plus tard :");
    const char letters[] = "ERTTBFX";
    child<QLineEdit>(QStringLiteral("Text6_0"))->setText(QStringLiteral("MS1"));
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        write(QStringLiteral("MS1.TIV"), k.draw());
        const QByteArray before = bytesOf(QStringLiteral("MS1.TIV"));
        child<QRadioButton>(QStringLiteral("Option1_%1").arg(k.option))->setChecked(true);
        platform::ScriptedDialogs dialogs;
        dialogs.answerMessage(MessageAnswer::Ok);
        child<QPushButton>(QStringLiteral("Command_0"))->click();

        const QString name = file + QLatin1Char(letters[k.option]) + QStringLiteral(".txt");
        ASSERT_TRUE(QFile::exists(path(name))) << name.toStdString() << " in " << files().join(' ').toStdString();
        EXPECT_EQ(fightsIn(bytesOf(name)), k.fights) << bytesOf(name).toStdString();
        EXPECT_EQ(bytesOf(QStringLiteral("MS1.TIV")), before);
        ASSERT_EQ(dialogs.messages().size(), 1);
        const QString said = dialogs.messages()[0].text;
        const QString line = QStringLiteral("MS1") + (english() ? QStringLiteral(": ") : QStringLiteral(" : "))
                             + QString::fromUtf8(english() ? k.english : k.french);
        EXPECT_EQ(said, heading + QLatin1Char('\n') + line) << said.toStdString();
        keepPicture(dialogs.messages()[0], QStringLiteral("fight-order-waiting-%1").arg(QLatin1String(k.name)));
        QFile::remove(path(name));
    }
}

// An order that lists every fight of its phase still to fight says
// nothing: the eliminations of the morning, the final once both finalists
// are known.
TEST_P(WaitingFightsWindowTest, AnOrderThatListsEveryFightOfItsPhaseSaysNothing)
{
    child<QLineEdit>(QStringLiteral("Text6_0"))->setText(QStringLiteral("MS1"));
    const QString file = english() ? QStringLiteral("Mat 1") : QStringLiteral("Tapis 1");
    const struct {
        Draw (*draw)();
        int option;
        const char* letter;  // the phase's in the order's file name
        int fights;          // every fight of the phase still to fight
    } runs[] = {{morning, 0, "E", 4}, {firstHalfRepechageOnly, 5, "F", 1}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.letter);
        write(QStringLiteral("MS1.TIV"), run.draw());
        const QString name = file + QLatin1String(run.letter) + QStringLiteral(".txt");
        QFile::remove(path(name));
        child<QRadioButton>(QStringLiteral("Option1_%1").arg(run.option))->setChecked(true);
        platform::ScriptedDialogs dialogs;
        child<QPushButton>(QStringLiteral("Command_0"))->click();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
        // The order was made, and lists them all: saying nothing is not
        // doing nothing.
        ASSERT_TRUE(QFile::exists(path(name))) << name.toStdString() << " in " << files().join(' ').toStdString();
        EXPECT_EQ(fightsIn(bytesOf(name)), run.fights) << bytesOf(name).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WaitingFightsWindowTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

}  // namespace
