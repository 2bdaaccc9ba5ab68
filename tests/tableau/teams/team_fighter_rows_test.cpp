// A club's fighters are its competitors of the weight classes 1 to 7: the
// club's own team rows of the other team classes (10 sorts below "8" as
// text) are never lined up nor printed, whether the team database is
// imported now or was imported before with such a row in it.

#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "platform/print/report_registry.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/line_up_draft.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_reports.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/teams/team_windows_fixture.h"
#include "tests/tableau/window_look.h"

#include <QTableWidget>

using namespace tableau;
using namespace team_test;
using platform::MessageAnswer;

namespace {

struct ImportCase {
    const char* name;
    bool importedBefore;  // the team database holds the rows an import of the text test kept
};

// Named by its case in the test's name and in a failure.
void PrintTo(const ImportCase& c, std::ostream* os)
{
    *os << c.name;
}

const ImportCase kImportCases[] = {
    {"ImportedNow", false},
    {"ImportedBefore", true},
};

class TeamFighterRows : public team_windows::TeamWindowsTest, public ::testing::WithParamInterface<ImportCase> {
protected:
    // Each club's five fighters and its own rows in the team classes 8, 9
    // and 10, as registration types a team.
    static QList<CategoryRow> categoryRows()
    {
        QList<CategoryRow> rows = clubs({"AS MACON", "DOJO"});
        rows << fighter("AS MACON", "AS MACON", "10", "Q", "EQU") << fighter("AS MACON", "AS MACON", "8", "Q", "EQU")
             << fighter("DOJO", "DOJO", "9", "Q", "EQU") << fighter("DOJO", "DOJO", "10", "Q", "EQU");
        return rows;
    }

    // The rows the former import stored for both clubs against each other:
    // every row below "8" as text, the class-10 team rows among them.
    void storeFormerImport()
    {
        auto db = Base_Equipe::open(folder_, QStringLiteral("MS8"), true);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        const QList<std::array<const char*, 4>> stored = {
            {"1", "-61", "AS MAC F1", "AS MACON"}, {"2", "-62", "AS MAC F2", "AS MACON"},
            {"3", "-63", "AS MAC F3", "AS MACON"}, {"4", "-64", "AS MAC F4", "AS MACON"},
            {"5", "-65", "AS MAC F5", "AS MACON"}, {"10", "EQU", "AS MACON", "AS MACON"},
            {"1", "-61", "DOJO F1", "DOJO"},        {"2", "-62", "DOJO F2", "DOJO"},
            {"3", "-63", "DOJO F3", "DOJO"},        {"4", "-64", "DOJO F4", "DOJO"},
            {"5", "-65", "DOJO F5", "DOJO"},        {"10", "EQU", "DOJO", "DOJO"},
        };
        for (const auto& [pds, npoids, nom, club] : stored) {
            const QString opponent = QLatin1String(club) == QLatin1String("DOJO") ? QStringLiteral("AS MACON")
                                                                                  : QStringLiteral("DOJO");
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("INSERT INTO Combattants1 (PDS, NPoids, Nom, Club, Sexe, EquipeAdverse1) "
                                                 "VALUES (?, ?, ?, ?, 'M', ?)"),
                                  {QLatin1String(pds), QLatin1String(npoids), QLatin1String(nom), QLatin1String(club),
                                   opponent})
                            .ok());
        }
    }

    // The texts of the fighters' recap, printed on the recording back-end.
    QStringList recapTexts()
    {
        platform::ReportRegistry registry;
        TeamReports::addReports(registry);
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        const platform::Status printed = registry.run(
            TeamReports::kRecap,
            TeamReports::wholeSettings(folder_ + QStringLiteral("MS8EQ.mdb"), QStringLiteral("Coupe des clubs")), canvas);
        EXPECT_TRUE(printed.ok()) << printed.error().message.toStdString();
        QStringList texts;
        for (const platform::PageOperation& op : backend.operations()) {
            if (op.kind == platform::PageOperation::Kind::Text)
                texts << op.text.trimmed();
        }
        return texts;
    }
};

TEST_P(TeamFighterRows, TheLineUpAndTheRecapHoldTheClubsFightersOnly)
{
    test_category::writeCategory(folder_ + QStringLiteral("MSEN.DBF"), categoryRows());
    state_.fight.gEquipe1 = QStringLiteral("AS MACON");
    state_.fight.gEquipe2 = QStringLiteral("DOJO");
    tableau_test::TableauFolders folders;
    tableau_test::useShippedTexts(folders);
    state_.settings.gDossierSysteme = folders.system();
    const QStringList data = {"AS MACON", "DOJO", "AS MAC F1", "AS MAC F2", "AS MAC F3", "AS MAC F4", "AS MAC F5",
                              "DOJO F1", "DOJO F2", "DOJO F3", "DOJO F4", "DOJO F5", "-61", "-62", "-63", "-64", "-65"};
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        // Each language on a team database of its own, as the case has it.
        QFile::remove(folder_ + QStringLiteral("MS8EQ.mdb"));
        if (GetParam().importedBefore)
            storeFormerImport();
        state_.langue.gColLangue = tableau::LanguageState::kColonneFrancais + language;
        platform::ScriptedDialogs dialogs;
        const auto compose = [&](QDialog& dialog) {
            ASSERT_NE(dynamic_cast<TeamLineUpWindow*>(&dialog), nullptr) << dialog.metaObject()->className();
            auto& window = dynamic_cast<TeamLineUpWindow&>(dialog);
            QStringList names;
            for (int row = 0; row < window.DBGrid1()->rowCount(); ++row) {
                names << window.DBGrid1()->item(row, 0)->text().trimmed() + QLatin1Char(' ')
                             + window.DBGrid1()->item(row, 1)->text().trimmed();
                window.DBGrid1()->item(row, 2)->setText(QString::number(row + 1));
            }
            EXPECT_EQ(names.size(), 5) << names.join(QStringLiteral(", ")).toStdString();
            for (const QString& name : names)
                EXPECT_FALSE(name.contains(QStringLiteral("EQU"))) << name.toStdString();
            if (language == 0 || !GetParam().importedBefore)
                tableau_test::lookAt(folders, window,
                                     QStringLiteral("item3-line-up-%1").arg(QLatin1String(GetParam().name)), language,
                                     data);
            window.Command1()->click();
        };
        dialogs.driveWindow(compose);
        dialogs.driveWindow(compose);
        dialogs.driveWindow([&](QDialog& dialog) {
            ASSERT_NE(dynamic_cast<EncounterSheetWindow*>(&dialog), nullptr) << dialog.metaObject()->className();
            auto& sheet = dynamic_cast<EncounterSheetWindow&>(dialog);
            boardScores_ = {{QStringLiteral("1000 "), QStringLiteral("0000 ")}};
            sheet.Label1(1)->clicked();
            dialogs.answerMessage(MessageAnswer::Yes);  // saved
            dialogs.answerMessage(MessageAnswer::Ok);   // four bouts left: no winner yet
            sheet.Label1(0)->clicked();
        });
        TeamEncounterRunner runner(state_, nullptr, hooks());
        runner.run(bracketEncounterKey(37), [](int, const EncounterTotals&, TeamEncounter&) { return platform::Status{}; });
        EXPECT_EQ(dialogs.pending(), 0);
    }

    // The team database read back: what the import added holds no team row.
    auto db = platform::Database::open(folder_ + QStringLiteral("MS8EQ.mdb"), platform::Database::Mode::OpenExisting);
    ASSERT_TRUE(db.ok());
    const int teamRows =
        value(db.value(), QStringLiteral("SELECT count(*) FROM Combattants1 WHERE trim(NPoids) = 'EQU'")).toInt();
    EXPECT_EQ(teamRows, GetParam().importedBefore ? 2 : 0) << "an import adds no team row; a former one's stay as stored";

    const QStringList recap = recapTexts();
    EXPECT_TRUE(recap.contains(QStringLiteral("AS MAC F1"))) << recap.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(recap.contains(QStringLiteral("DOJO F5"))) << recap.join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(recap.contains(QStringLiteral("EQU"))) << recap.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(recap.count(QStringLiteral("-61")), 2) << "each club's fighters once";
}

INSTANTIATE_TEST_SUITE_P(TeamImports, TeamFighterRows, ::testing::ValuesIn(kImportCases),
                         [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// A team database a former import and composition left: each club's team
// row (class 10, "EQU") stored beside its fighters, lined up in bout 3
// against the other club with a score, as a composition that listed it
// could store it. Each read that builds a line-up passes it over: the
// sheet of the encounter shows the fighter of bout 3, the line-up draft of
// the sheet copies the fighters only, and the rows a save goes over are
// the fighters'.
TEST(FighterRows, ATeamRowLinedUpByAFormerCompositionIsKeptOutOfEveryLineUp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    {
        auto db = Base_Equipe::open(folder, QStringLiteral("MS8"), true);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        for (const auto& [club, opponent] : {std::pair{"AS MACON", "DOJO"}, std::pair{"DOJO", "AS MACON"}}) {
            const QString name = QLatin1String(club).left(6).trimmed();
            for (int bout = 1; bout <= 3; ++bout) {
                ASSERT_TRUE(db.value()
                                .exec(QStringLiteral("INSERT INTO Combattants1 (PDS, NPoids, Nom, Club, Sexe, EquipeAdverse1, "
                                                     "Cat1, Score1) VALUES (?, ?, ?, ?, 'M', ?, ?, '1000 ')"),
                                      {QString::number(bout), QStringLiteral("-6%1").arg(bout),
                                       QStringLiteral("%1 F%2").arg(name).arg(bout), QLatin1String(club),
                                       QLatin1String(opponent), QString::number(bout)})
                                .ok());
            }
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("INSERT INTO Combattants1 (PDS, NPoids, Nom, Club, Sexe, EquipeAdverse1, Cat1, "
                                                 "Score1) VALUES ('10', 'EQU', ?, ?, 'M', ?, '3', '0000 ')"),
                                  {QLatin1String(club), QLatin1String(club), QLatin1String(opponent)})
                            .ok());
        }
    }
    auto opened = TeamEncounter::open(bracketClass(folder), QStringLiteral("AS MACON"), QStringLiteral("DOJO"));
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
    TeamEncounter& encounter = opened.value();
    for (int side = 0; side < 2; ++side)
        ASSERT_TRUE(encounter.prepareTeam(side, false).ok());
    ASSERT_EQ(encounter.slot(0), 1);
    ASSERT_EQ(encounter.slot(1), 1);

    // The encounter's sheet.
    EncounterSheet sheet = encounter.blankSheet();
    for (int side = 0; side < 2; ++side)
        ASSERT_TRUE(encounter.fillSheet(side, sheet).ok());
    EXPECT_EQ(sheet.rows[3].fighter, (std::array<QString, 2>{"AS MAC F3", "DOJO F3"}));
    EXPECT_EQ(sheet.rows[3].score, (std::array<QString, 2>{"1000 ", "1000 "}));

    // The line-up draft of the sheet's line-up button.
    auto draft = LineUpDraft::of(encounter.database(), encounter.sexe(), encounter.team(0), 1, {});
    ASSERT_TRUE(draft.ok()) << draft.error().message.toStdString();
    EXPECT_EQ(value(draft.value().database(), QStringLiteral("SELECT group_concat(Nom, '/') FROM Combattants1")).toString(),
              QStringLiteral("AS MAC F1/AS MAC F2/AS MAC F3"));

    // The rows the save goes over.
    auto read = readEncounter(encounter.database(), {encounter.sexe(), {1, 1}}, {encounter.team(0), encounter.team(1)});
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    for (int side = 0; side < 2; ++side) {
        QStringList names;
        for (const FighterSlot& row : read.value().rows[std::size_t(side)])
            names << row.nom;
        EXPECT_EQ(names.size(), 3) << names.join(u'/').toStdString();
        EXPECT_FALSE(names.contains(encounter.team(side))) << names.join(u'/').toStdString();
    }
}

TEST(FighterWeights, OnlyTheClassesOneToSevenByNumberAreAClubsFighters)
{
    const struct {
        const char* pds;
        bool fighter;
    } cases[] = {{"1", true}, {" 7", true}, {"07", true}, {"8", false}, {"10", false},
                 {"15", false}, {"0", false}, {"", false}, {"1a", false}, {"-1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Base_Equipe::isFighterWeight(QLatin1String(c.pds)), c.fighter) << c.pds;
}

}  // namespace
