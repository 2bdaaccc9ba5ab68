#pragma once
// The team windows' tests share this fixture: a category file of three
// clubs of five fighters, a bracket team class MS8 with the right to write
// results, and the runner's hooks with a scripted scoreboard (the names of
// each bout fought, the scores it hands back, none: closed without a
// result).

#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/windows/team_encounter_runner.h"
#include "tableau/teams/windows/team_line_up_window.h"
#include "tests/tableau/teams/team_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <deque>

namespace team_windows {

using namespace tableau;
using namespace team_test;

// With JUDO_LOOK_AT set to a folder, the windows are grabbed there to be
// looked at.
inline void lookAt(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("JUDO_LOOK_AT");
    if (folder.isEmpty())
        return;
    window.resize(1000, 640);
    window.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

class TeamWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QLatin1Char('/');
        test_category::writeCategory(folder_ + QStringLiteral("MSEN.DBF"), clubs({"D'ANNECY", "DOJO", "OTHER"}));
        state_.classe.gCodeCategorie = QStringLiteral("MS8");
        state_.classe.gDossierCategorie = folder_;
        state_.classe.gSystemeTableau = true;
        state_.settings.gCouleurFond = 255;
        state_.run.gModifAutorisee = true;
        state_.fight.gEquipe1 = QStringLiteral("D'ANNECY ");
        state_.fight.gEquipe2 = QStringLiteral("DOJO");
    }

    TeamEncounterRunner::Hooks hooks()
    {
        TeamEncounterRunner::Hooks h;
        h.scoreboard = [this](const EncounterSheet& sheet, int row) -> std::optional<std::pair<QString, QString>> {
            boardNames_ << sheet.rows[std::size_t(row)].fighter[0] + QStringLiteral(" v ") +
                               sheet.rows[std::size_t(row)].fighter[1];
            if (boardScores_.empty())
                return std::nullopt;  // closed without a result
            auto next = boardScores_.front();
            boardScores_.pop_front();
            return next;
        };
        h.printersAvailable = [] { return false; };
        h.mainCaption = [] { return QStringLiteral("Tab Coupe des clubs"); };
        return h;
    }

    // The composition window of a team: bout numbers typed in the grid.
    static platform::ScriptedDialogs::WindowDriver compose(const QList<std::pair<int, QString>>& cats)
    {
        return [cats](QDialog& dialog) {
            auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
            EXPECT_EQ(window.DBGrid1()->rowCount(), 5);
            for (const auto& [row, cat] : cats)
                window.DBGrid1()->item(row, 2)->setText(cat);
            lookAt(window, QStringLiteral("frmcompose_equipe"));
            window.Command1()->click();
        };
    }

    // Runs encounter " 37"; whether a result was handed on.
    bool runHandsOver()
    {
        bool handed = false;
        TeamEncounterRunner runner(state_, nullptr, hooks());
        runner.run(bracketEncounterKey(37), [&](int, const EncounterTotals&, TeamEncounter&) {
            handed = true;
            return platform::Status{};
        });
        return handed;
    }

    QTemporaryDir dir_;
    QString folder_;
    TableauState state_;
    QStringList boardNames_;
    std::deque<std::pair<QString, QString>> boardScores_;
};

}  // namespace team_windows
