// Two mat PCs on one team pool, both Tableau on their shipped settings with
// the fight clock and "Equipe" ticked, on one competition folder. The
// second PC has the score sheet of a saved encounter open when the table PC
// saves that encounter again. A line-up change from the second PC's sheet
// is then refused, saying the sheet is out of date: at the line-up
// window's Enregistrer when the window was open while the table PC saved
// (the window then shows the line-up as it stands), at its button when the
// save came first, after its question when the table PC saved while it was
// asked. Nothing of the second PC's change reaches the sheet or
// the files. In French and in English.
//
// Pictures of the refusal over the line-up window are kept in each
// language in JUDO_WINDOW_SHOTS, on a screen of 1366 x 768.

#include "tests/tableau/message_picture.h"
#include "tests/tableau/pools/second_pc.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>

namespace pool_team_stale_line_up_test {

using platform::MessageAnswer;

constexpr int kOutOfDate = 10401;   // form frmcomp_equipe
constexpr int kNotSaved = 951;      // "La rencontre n'est pas enregistrée : %1"
constexpr int kOpenAgain = 9213;

// The line-up window and the refusal over it, centred on a screen of 1366 x
// 768; kept as `<name>-fr.png` or `-en.png`.
void keepRefusal(QWidget& window, const platform::MessageRequest& request, const QString& name, int language)
{
    if (!tableau_test::keepingPictures())
        return;
    const QPixmap box = tableau_test::messageBoxPicture(request, name);
    tableau_test::keepScreenPicture(name, language, [&](QPainter& painter, const QSize& screen) {
        painter.fillRect(QRect(QPoint(), screen), Qt::darkGray);
        const QPixmap shown = window.grab();
        EXPECT_LE(shown.height(), screen.height());
        tableau_test::drawCentred(painter, screen, shown);
        tableau_test::drawCentred(painter, screen, box);
    });
}

// When the table PC saves the encounter again.
enum class SavedWhile { LineUpWindowOpen, SheetOpen, QuestionAsked };

struct StaleCase {
    const char* name;
    SavedWhile when;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const StaleCase& c, std::ostream* os)
{
    *os << c.name;
}

const StaleCase kCases[] = {
    {"SavedWhileTheLineUpWindowIsOpen", SavedWhile::LineUpWindowOpen},
    {"SavedBeforeTheLineUpButton", SavedWhile::SheetOpen},
    // The window's Enregistrer passed, the question naming the bout whose
    // result the change empties is open: answered Yes, the change is
    // refused all the same.
    {"SavedWhileTheQuestionIsAsked", SavedWhile::QuestionAsked},
};

class StaleLineUpTest : public ::testing::TestWithParam<std::tuple<int, StaleCase>> {
protected:
    void SetUp() override
    {
        language_ = std::get<0>(GetParam());
        ASSERT_NO_FATAL_FAILURE(second_pc::startOnTheTeamPool(table, language_));
        display.emplace();
        display->startBeside(table, language_, true);
        // 1x2 fought and saved on the table PC: MARSEILLE wins bout 1.
        second_pc::encounter(table, dialogs(), 30, true);
        ASSERT_EQ(dialogs().pending(), 0);
        display->chooseClass(second_pc::kTeams);
        ASSERT_TRUE(display->pools().sheet().labelRed(30));
    }

    platform::ScriptedDialogs& dialogs() { return display->dialogs; }

    // The table PC opens 1x2 again, MARSEILLE wins bout 2 on the board, and
    // the sheet is saved.
    void tableSavesAgain()
    {
        dialogs().driveWindow([this](QDialog& shown) {
            second_pc::fightAndSave(table, dialogs(), dynamic_cast<tableau::EncounterSheetWindow&>(shown), 2, true);
        });
        second_pc::chooseBout(table, 30);
    }

    QString shipped(const char* form, int number) const { return team_day::shippedText(form, number, language_); }

    // The refusal's wording around its detail.
    void expectOutOfDate(const QString& told) const
    {
        const QString head = shipped("frmcomp_equipe", kOutOfDate).section(QStringLiteral("%1"), 0, 0);
        EXPECT_TRUE(told.startsWith(head)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(shipped("frmcomp_equipe", kOpenAgain))) << told.toStdString();
        EXPECT_TRUE(told.contains(team_day::kMarseille)) << told.toStdString();
        const QString notSaved = shipped("frmcomp_equipe", kNotSaved).section(QStringLiteral("%1"), 0, 0);
        EXPECT_FALSE(told.contains(notSaved)) << "nothing was being saved";
    }

    // MARSEILLE's results as stored in the pool database.
    QString storedScores() const
    {
        return pool_test::value(table.competition("MS8.mdb"),
                                QStringLiteral("SELECT group_concat(s, '/') FROM (SELECT trim(score) AS s FROM Combat ORDER BY rowid)"))
            .toString();
    }

    int language_ = 0;
    tableau_test::ShippedTableau table;
    std::optional<second_pc::SecondPc> display;
};

TEST_P(StaleLineUpTest, ALineUpChangeOverAnEncounterSavedElsewhereIsRefusedSayingTheSheetIsOutOfDate)
{
    const StaleCase& c = std::get<1>(GetParam());
    std::optional<platform::MessageRequest> refused;
    const auto keepRefusalText = [&] {
        dialogs().answerMessage([&refused](const platform::MessageRequest& request) {
            // A question instead (the change taken over the sheet): No.
            if (request.buttons == platform::MessageButtons::YesNo)
                return MessageAnswer::No;
            refused = request;
            return MessageAnswer::Ok;
        });
    };
    QStringList before;
    QStringList after;
    QString storedBeforeDisplay;
    bool windowShownAsItStands = false;
    bool windowStayedOpen = false;
    // MARSEILLE's fighter of bout 1, who won it, taken out of a line-up
    // window: his row, -1 when none stands in bout 1.
    const auto takeOutBoutOne = [](tableau::TeamLineUpWindow& window) {
        QTableWidget* grid = window.DBGrid1();
        for (int row = 0; row < grid->rowCount(); ++row) {
            if (grid->item(row, 2)->text().trimmed() == QLatin1String("1")) {
                grid->item(row, 3)->setCheckState(Qt::Unchecked);
                return row;
            }
        }
        ADD_FAILURE() << "nobody in bout 1";
        return -1;
    };
    dialogs().driveWindow([&](QDialog& shown) {
        auto& sheet = dynamic_cast<tableau::EncounterSheetWindow&>(shown);
        for (int r = 1; r <= 7; ++r)
            before << sheet.Label1(r)->text().trimmed() + QLatin1Char('|') + sheet.Text1(r - 1)->text().trimmed();
        if (c.when == SavedWhile::QuestionAsked) {
            dialogs().driveWindow([&](QDialog& lineUp) {
                auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(lineUp);
                takeOutBoutOne(window);
                // "Changer la composition ?": the table PC saves meanwhile,
                // then Yes.
                dialogs().answerMessage([&](const platform::MessageRequest& request) {
                    EXPECT_EQ(request.buttons, platform::MessageButtons::YesNo) << request.text.toStdString();
                    tableSavesAgain();
                    storedBeforeDisplay = storedScores();
                    keepRefusalText();
                    return MessageAnswer::Yes;
                });
                window.Command1()->click();
                windowStayedOpen = window.isVisible();
            });
        } else if (c.when == SavedWhile::LineUpWindowOpen) {
            dialogs().driveWindow([&](QDialog& lineUp) {
                auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(lineUp);
                tableSavesAgain();
                storedBeforeDisplay = storedScores();
                QTableWidget* grid = window.DBGrid1();
                const int row = takeOutBoutOne(window);
                ASSERT_GE(row, 0);
                ASSERT_EQ(grid->item(row, 3)->checkState(), Qt::Unchecked);
                keepRefusalText();
                window.Command1()->click();
                windowStayedOpen = window.isVisible();
                windowShownAsItStands = grid->item(row, 3)->checkState() == Qt::Checked
                                        && grid->item(row, 2)->text().trimmed() == QLatin1String("1");
                if (refused)
                    keepRefusal(window, *refused, QStringLiteral("team-line-up-out-of-date"), language_);
                window.reject();
            });
        } else {
            tableSavesAgain();
            storedBeforeDisplay = storedScores();
            keepRefusalText();
        }
        sheet.Command2(0)->click();
        for (int r = 1; r <= 7; ++r)
            after << sheet.Label1(r)->text().trimmed() + QLatin1Char('|') + sheet.Text1(r - 1)->text().trimmed();
        dialogs().answerMessage(MessageAnswer::No);  // "Sauvegarder: "
        sheet.Label1(0)->clicked();
    });
    second_pc::chooseBout(*display, 30);
    EXPECT_EQ(dialogs().pending(), 0);
    ASSERT_TRUE(refused) << "the change is refused, saying why";
    expectOutOfDate(refused->text);
    EXPECT_EQ(after, before) << "the sheet takes nothing of the change";
    if (c.when == SavedWhile::LineUpWindowOpen) {
        EXPECT_TRUE(windowStayedOpen) << "refused at its Enregistrer";
        EXPECT_TRUE(windowShownAsItStands) << "the line-up as it stands";
        EXPECT_EQ(dialogs().windows().count(QStringLiteral("tableau::TeamLineUpWindow")), 3)
            << "two at the first encounter, one here";
    } else if (c.when == SavedWhile::QuestionAsked) {
        EXPECT_FALSE(windowStayedOpen) << "its Enregistrer passed";
        EXPECT_EQ(dialogs().windows().count(QStringLiteral("tableau::TeamLineUpWindow")), 3)
            << "two at the first encounter, one here";
    } else {
        EXPECT_EQ(dialogs().windows().count(QStringLiteral("tableau::TeamLineUpWindow")), 2)
            << "none opens on the sheet out of date";
    }
    EXPECT_EQ(storedScores().toStdString(), storedBeforeDisplay.toStdString()) << "the table PC's save stands";
    const QStringList questions = [&] {
        QStringList asked;
        for (const platform::MessageRequest& m : dialogs().messages()) {
            if (m.buttons == platform::MessageButtons::YesNo)
                asked << m.text;
        }
        return asked;
    }();
    // The three "Sauvegarder", and the question on the change only when the
    // change was asked before it was refused.
    EXPECT_EQ(questions.size(), c.when == SavedWhile::QuestionAsked ? 4 : 3)
        << questions.join(QStringLiteral(" / ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, StaleLineUpTest, ::testing::Combine(::testing::Values(0, 1), ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<std::tuple<int, StaleCase>>& info) {
                             return std::string(std::get<0>(info.param) == 0 ? "French" : "English") + "_"
                                    + std::get<1>(info.param).name;
                         });

}  // namespace pool_team_stale_line_up_test
