// The scoreboard as the mat table's operator and the competitors see it, at
// the layout's own size and on the displays of 1366 x 768 and 1600 x 900,
// in French and in English, with names as long as the draw holds them: in
// the presentation view, in the scoring view with scores and penalties, in
// a deciding extension and during a hold-down, nothing is cut, no text runs
// into another control and every text stands out and is of the language.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each view there
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see them in real fonts).

#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/scoreboard/windows/hold_down_window.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QDir>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <memory>

namespace {

using namespace tableau;

struct BoardCase {
    const char* name;
    QSize size;
    int language;  // 0 French, 1 English
};

// Named by its case in the test's name and in a failure.
void PrintTo(const BoardCase& c, std::ostream* os)
{
    *os << c.name;
}

// Names as long as a draw record holds them, wide and accented letters
// first.
const QString kNom1 = QStringLiteral("WÖJCIECHOWSKA Mélène");
const QString kNom2 = QStringLiteral("DVORÁK-GONÇALVES Jür");

class ScoreboardLayout : public ::testing::TestWithParam<BoardCase> {
protected:
    void SetUp() override
    {
        tableau_test::useShippedTexts(folders);
        folders.writeIni(QByteArrayLiteral("[PARAM]\r\nLangue=") + QByteArray::number(GetParam().language) + "\r\n");
        board.state.location = folders.location();
        Charge_Parametres(board.state);
        ASSERT_TRUE(TableauTexts::Charge_Langue(board.state).ok());
        board.state.settings.gCouleurFond = 255;
        board.state.run.gModeReseau = false;
        texts = std::make_shared<TableauTexts>(board.state);
    }

    // A pool bout's board (no draw file needed), or the board of a bout that
    // a team encounter's sheet opens: team encounters on, in a team class
    // that a bracket runs.
    Scoreboard& open(bool team = false)
    {
        board.state.settings.gModeEquipe = team;
        board.state.classe.gSystemeTableau = team;
        board.state.classe.gLibelleEquipe = team ? QStringLiteral("EQU") : QString();
        if (team)
            board.state.classe.gPoidsCategorie = board.state.classe.gLibelleEquipe;
        Scoreboard::Services services = board.services();
        services.texte = [t = texts](int number, const QString& fallback) {
            return t->text(Scoreboard::kForme, number, fallback);
        };
        board.board = std::make_unique<Scoreboard>(board.state, board.clock, services);
        board.board->open(240, Scoreboard::Competitors{kNom1, QStringLiteral("NOR"), kNom2, QStringLiteral("SUD")});
        window = std::make_unique<ScoreboardWindow>(*board.board, GetParam().size);
        return *board.board;
    }

    void look(const QString& view)
    {
        const QString name = QStringLiteral("scoreboard-%1-%2").arg(QLatin1String(GetParam().name), view);
        // The cross labels and the hold-down buttons show signs, not words.
        // The banner's weight shows with its unit at the seconds of the title.
        const QStringList data{kNom1, kNom2, QStringLiteral("NOR"), QStringLiteral("SUD"), QStringLiteral("-73"),
                               QStringLiteral("-73 Kg"), QStringLiteral("I"), QStringLiteral("X")};
        // A count of nought shows black on black: only scores stand out.
        QStringList zeroCounts;
        for (int i = 0; i < 8; ++i) {
            if (window->Label4(i)->text() == QLatin1String("0"))
                zeroCounts << window->Label4(i)->objectName();
        }
        tableau_test::lookAt(folders, *window, name, GetParam().language, data, zeroCounts);
        // The penalty bars lie along the top of their cells on purpose.
        EXPECT_TRUE(window_check::textsClear(*window, {QStringLiteral("Shape2")})) << name.toStdString();
        EXPECT_EQ(window->size(), GetParam().size) << name.toStdString();
    }

    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(window.get(), k, m); }

    tableau_test::TableauFolders folders;
    scoreboard_test::Board board;
    std::shared_ptr<TableauTexts> texts;
    std::unique_ptr<ScoreboardWindow> window;
    platform::ScriptedDialogs dialogs;
};

TEST_P(ScoreboardLayout, PresentationView)
{
    open();
    look(QStringLiteral("presentation"));
}

TEST_P(ScoreboardLayout, ScoringViewWithScoresAndPenalties)
{
    open();
    window->show();
    key(Qt::Key_W, Qt::ShiftModifier);
    key(Qt::Key_Y, Qt::ShiftModifier);
    key(Qt::Key_K, Qt::ControlModifier);
    key(Qt::Key_P, Qt::ControlModifier);
    key(Qt::Key_P, Qt::ShiftModifier);
    ASSERT_TRUE(window->Label4(4)->isVisible());
    // Both names stay in sight, whole, and the banner says each whole.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(window->Label5(i)->isVisible()) << i;
        EXPECT_EQ(window->Label5(i)->text().trimmed(), i == 0 ? kNom1 : kNom2);
    }
    board.board->bannerTick(1);
    EXPECT_EQ(window->Label16()->text(), kNom1);
    look(QStringLiteral("scoring"));
    board.board->bannerTick(0);
    EXPECT_EQ(window->Label16()->text(), kNom2);
    EXPECT_TRUE(window_check::nothingCut(*window));
}

TEST_P(ScoreboardLayout, DecidingExtension)
{
    board.state.scoreboard.gAvantageDecisif = true;
    Scoreboard& b = open();
    window->show();
    key(Qt::Key_Space);
    // An even second shows the weight, then the round: the extension's text.
    for (int tick = 0; tick < 2 && window->Label16()->text() != b.caption(Scoreboard::kTexteAvantageDecisif); ++tick)
        b.bannerTick(2);
    ASSERT_EQ(window->Label16()->text(), b.caption(Scoreboard::kTexteAvantageDecisif));
    look(QStringLiteral("extension"));
}

// The hold-down window covers none of the cells, nor the banner, whose names
// alternate there, nor the names, codes and clock; and the seconds of a hold
// that ended stand clear of the penalty cells.
TEST_P(ScoreboardLayout, HoldDown)
{
    Scoreboard& b = open();
    window->show();
    key(Qt::Key_Space);
    key(Qt::Key_W, Qt::ShiftModifier);
    dialogs.driveWindow([&](QDialog& shown) {
        auto& holdDown = dynamic_cast<HoldDownWindow&>(shown);
        holdDown.show();
        const QRect over(window->mapFromGlobal(holdDown.frameGeometry().topLeft()), holdDown.frameGeometry().size());
        for (int i = 0; i < 8; ++i)
            EXPECT_FALSE(over.intersects(window->Label4(i)->geometry())) << "cell " << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(over.intersects(window->Label8(i)->geometry())) << "penalty " << i;
        EXPECT_TRUE(window->rect().contains(over)) << "inside the board";
        // Both names where the banner writes them, and under it.
        const QLabel& banner = *window->Label16();
        for (const QString& name : {kNom1, kNom2}) {
            const QRect written = QFontMetrics(banner.font())
                                      .boundingRect(banner.contentsRect(), int(banner.alignment()), name)
                                      .translated(banner.pos());
            EXPECT_FALSE(over.intersects(written)) << "the banner's " << name.toStdString();
        }
        for (int i = 0; i < 2; ++i)
            EXPECT_FALSE(over.intersects(window->Label5(i)->geometry())) << "name " << i;
        // On a display the clock stays in view too; the layout's own small
        // board has no room beside it.
        if (GetParam().size.width() >= 1366) {
            for (int i = 0; i < 3; ++i)
                EXPECT_FALSE(over.intersects(window->Digit(i)->geometry())) << "clock digit " << i;
        }
        // As the operator sees it: the board with the window over it.
        if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty()) {
            QPixmap seen = window->grab();
            QPainter painter(&seen);
            painter.drawPixmap(window->mapFromGlobal(holdDown.mapToGlobal(QPoint(0, 0))), holdDown.grab());
            painter.end();
            seen.save(QDir(shots).filePath(QStringLiteral("scoreboard-with-hold-down-%1.png").arg(QLatin1String(GetParam().name))));
        }
        tableau_test::lookAt(folders, holdDown, QStringLiteral("hold-down-window-%1").arg(QLatin1String(GetParam().name)),
                             GetParam().language,
                             {QStringLiteral("Sono"), QStringLiteral("Yoshi"), QStringLiteral("Toketa"), kNom1, kNom2});
        for (int s = 0; s < 12; ++s) {
            board.clock.advance(1000);
            b.holdDownTick();
        }
        holdDown.Command2()->click();
    });
    key(Qt::Key_O, Qt::ShiftModifier);
    dialogs.driveWindow([&](QDialog& shown) {
        board.clock.advance(7000);
        for (int s = 0; s < 7; ++s)
            b.holdDownTick();
        dynamic_cast<HoldDownWindow&>(shown).Command2()->click();
    });
    key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_FALSE(b.holdDownOpen());
    ASSERT_TRUE(window->Label15(0)->isVisible());
    look(QStringLiteral("hold-down"));
}

// Pool bouts have no bracket to go back to, and a team bout goes back to its
// encounter sheet even when a bracket runs its class: no "Tableau" link, and
// their boards are laid out as every other.
TEST_P(ScoreboardLayout, BoutsWithoutABracketHaveNoBracketLink)
{
    const struct {
        const char* name;
        bool team;
    } bouts[] = {
        {"pool", false},
        {"team", true},
    };
    for (const auto& bout : bouts) {
        SCOPED_TRACE(bout.name);
        window.reset();
        open(bout.team);
        ASSERT_EQ(board.state.teamEncounters(), bout.team);
        window->show();
        EXPECT_FALSE(window->Label11()->isVisible());
        look(QLatin1String(bout.name));
    }
}

const BoardCase kBoards[] = {
    {"layout-fr", QSize(807, 597), 0},   {"layout-en", QSize(807, 597), 1},
    {"1366-fr", QSize(1366, 768), 0},    {"1366-en", QSize(1366, 768), 1},
    {"1600-fr", QSize(1600, 900), 0},    {"1600-en", QSize(1600, 900), 1},
};

INSTANTIATE_TEST_SUITE_P(Displays, ScoreboardLayout, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<BoardCase>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

}  // namespace
