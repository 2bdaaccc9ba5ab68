// One podium across the programs: every class of a competition gets the same
// places in Enrolda's results, Imprevo's results and Tableau's printed
// sheet, each program run on the settings it ships (Enrolda.ini and
// Tableau.ini as the build puts them beside the programs, Imprevo's empty
// store), read by its own settings reader.
//
// The draws are played to their end with Tableau's own logic
// (played_draws.h): brackets of 2 to 128 on the double and the simple
// repechage, on one and two sheets, the team class, and the classes fought
// in pools (a class of one pool fought bout by bout on Tableau's pool
// sheet); each is also held to the places its fights gave.

#include "common/age_groups.h"
#include "common/base_categorie.h"
#include "enrolda/frame/enrolda_settings.h"
#include "enrolda/frame/parameter_controls.h"
#include "enrolda/results/age_group_results.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/results/competition_results.h"
#include "platform/manual_clock.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_settings.h"
#include "common/pool_fight_order.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/pools/pool_final_block.h"
#include "tableau/pools/pool_sheet.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tableau/sheets/pool_print_job.h"
#include "tableau/sheets/ranking_block.h"
#include "tests/common/category_bytes.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/suite/played_draws.h"
#include "tests/suite/results_places.h"
#include "tests/tableau/pools/pool_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

using played_draws::Podium;
using played_draws::Repechage;
using results_places::placesOf;

// A podium as one line, for comparing and for the failure message.
std::string line(const Podium& podium)
{
    return podium.join(QStringLiteral(" | ")).toStdString();
}

// The settings files the build puts beside the programs.
const QString kShippedEnrolda = QStringLiteral(JUDO_SOURCE_DIR "/enrolda/Enrolda.ini");
const QString kShippedTableau = QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini");

struct Class {
    QString sex;
    QString age;
    int weight;
    QString code() const { return sex + age + QString::number(weight); }
};

class OnePodiumTest : public ::testing::Test {
protected:
    // A competition folder of its own for each class.
    QString freshFolder()
    {
        const QString path = folders.path(QStringLiteral("competition %1").arg(++folderCount));
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }

    // Enrolda's results of the class's age group, on Enrolda.ini as shipped.
    Podium enrolda(const QString& folder, const Class& c)
    {
        platform::SettingsLocation location;
        location.iniPath = QDir(folder).filePath(QStringLiteral("Enrolda.ini"));
        location.defaultSystemFolder = folders.system();
        QFile::copy(kShippedEnrolda, location.iniPath);
        enrolda::EnroldaSettings settings;
        enrolda::ParameterControls controls;
        const platform::Status read = enrolda::ChargeInit(location, settings, controls);
        EXPECT_TRUE(read.ok()) << read.error().message.toStdString();
        const platform::ManualClock clock(QDateTime(QDate(2025, 3, 14), QTime(18, 0)));
        const enrolda::AgeGroupResults::Outcome outcome = enrolda::AgeGroupResults::run(
            {folder, folders.system(), c.age, enrolda::AgeGroupResults::IR, settings.gMaster}, clock);
        EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.first().message.toStdString();
        return placesOf(outcome.passes, c.code());
    }

    // Imprevo's results of a day order naming the class, on its settings as
    // a fresh install has them.
    Podium imprevo(const QString& folder, const Class& c)
    {
        const imprevo::ImprevoSettings settings = imprevo::Charge_Parametres(imprevo_test::RecordingStore{});
        imprevo::CompetitionResults::Input input;
        input.jours[0] = c.code();
        input.masters = settings.masters;
        input.workingFolder = folder;
        input.systemFolder = folders.system();
        const imprevo::CompetitionResults::Outcome outcome =
            imprevo::CompetitionResults::load(input, QDate(2025, 3, 14));
        EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.first().message.toStdString();
        return placesOf(outcome.passes, c.code());
    }

    // Tableau on Tableau.ini as shipped, the class open in its folder.
    tableau::TableauState tableauOn(const QString& folder, const Class& c)
    {
        tableau::TableauState state;
        state.location.iniPath = QDir(folder).filePath(QStringLiteral("Tableau.ini"));
        state.location.defaultSystemFolder = folders.system();
        QFile::copy(kShippedTableau, state.location.iniPath);
        tableau::Charge_Parametres(state);
        state.classe.gCodeCategorie = c.code();
        state.classe.gDossierCategorie = folder + QLatin1Char('/');
        return state;
    }

    // The places of the ranking block of the class's printed bracket sheet.
    Podium tableauSheet(const QString& folder, const Class& c)
    {
        const tableau::TableauState state = tableauOn(folder, c);
        tableau::TableauTexts texts(state);
        auto input = tableau::BracketPrintJob::prepare(state, texts);
        EXPECT_TRUE(input.ok()) << input.error().message.toStdString();
        if (!input.ok())
            return {};
        const tableau::SheetRecords& records = input.value().records;
        const int count = int(platform::vb::Val(records.at(common::tirage_format::kTitle1Record).value().Code));
        auto rows = tableau::RankingBlock::rows(records, count, input.value().settings);
        EXPECT_TRUE(rows.ok());
        Podium podium;
        for (const tableau::RankingRow& row : rows.value()) {
            if (row.kind == tableau::RankingRow::Kind::Place)
                podium << QStringLiteral("%1 %2").arg(row.place).arg(records.at(row.record).value().Nom.trimmed());
            else if (row.kind == tableau::RankingRow::Kind::Note)
                podium << QStringLiteral("(%1)").arg(row.label);
        }
        return podium;
    }

    // The places of the final block of the class's printed pool sheets.
    Podium tableauPools(const QString& folder, const Class& c)
    {
        const tableau::TableauState state = tableauOn(folder, c);
        tableau::TableauTexts texts(state);
        auto input = tableau::PoolPrintJob::prepare(state, texts);
        EXPECT_TRUE(input.ok()) << input.error().message.toStdString();
        Podium podium;
        for (int i = 0; input.ok() && i < 3; ++i) {
            if (input.value().finale.places[i])
                podium << QStringLiteral("%1 %2").arg(i + 1).arg(input.value().finale.places[i]->nom.trimmed());
        }
        if (input.ok() && input.value().finale.unfinished)
            podium << QStringLiteral("(%1)").arg(input.value().texts.unfinished);
        return podium;
    }

    // The ranks of the class's one pool on its printed pool sheet, in rank
    // order: "2 NAME".
    Podium tableauPoolRanks(const QString& folder, const Class& c)
    {
        const tableau::TableauState state = tableauOn(folder, c);
        tableau::TableauTexts texts(state);
        auto input = tableau::PoolPrintJob::prepare(state, texts);
        EXPECT_TRUE(input.ok()) << input.error().message.toStdString();
        if (!input.ok() || input.value().pools.size() != 1)
            return {QStringLiteral("not one pool")};
        QList<tableau::PoolMember> members = input.value().pools.first().members;
        std::stable_sort(members.begin(), members.end(), [](const tableau::PoolMember& a, const tableau::PoolMember& b) {
            return a.classement.trimmed().toInt() < b.classement.trimmed().toInt();
        });
        Podium podium;
        for (const tableau::PoolMember& m : members)
            podium << QStringLiteral("%1 %2").arg(m.classement.trimmed(), m.nom.trimmed());
        return podium;
    }

    // Fights the class's one pool on Tableau's pool sheet, on Tableau.ini as
    // shipped, bout after bout in its fight order but the bouts `unfought`
    // ("2x4"): the stronger of the two (strengths[k] for place k + 1) wins
    // by ippon, typed in or validated on the scoreboard as the settings
    // have it. The places its fights gave: by victories, most first.
    Podium playPool(const QString& folder, const Class& c, const QList<int>& strengths,
                    const QStringList& unfought = {})
    {
        tableau::TableauState state = tableauOn(folder, c);
        state.run.gModifAutorisee = true;
        tableau::MainWindowFrames frames;
        tableau::PoolSheet sheet(state, frames);
        EXPECT_FALSE(sheet.Ouvre_Fichier_Poule());
        const int size = int(strengths.size());
        EXPECT_EQ(sheet.poolSize(), size);
        const std::span<const common::PoolBout> order = common::poolFightOrder(size);
        QList<int> wins(size, 0);
        const QString win = QStringLiteral("1000 ");
        const QString lose = QStringLiteral("0000 ");
        for (int p = 0; p < int(order.size()); ++p) {
            if (unfought.contains(order[std::size_t(p)].caption()))
                continue;
            tableau::PoolSheet::Entry entry = tableau::PoolSheet::Entry::None;
            EXPECT_FALSE(sheet.Label3_Click(tableau::PoolSheet::labelIndex(size, p), entry));
            const int a = state.fight.gPlace1;
            const int b = state.fight.gPlace2;
            const bool firstWon = strengths[a - 1] > strengths[b - 1];
            ++wins[(firstWon ? a : b) - 1];
            if (entry == tableau::PoolSheet::Entry::Typed) {
                sheet.setCell(a, b, firstWon ? win : lose);
                sheet.setCell(b, a, firstWon ? lose : win);
                EXPECT_FALSE(sheet.Command9_Click());
            } else {
                EXPECT_EQ(entry, tableau::PoolSheet::Entry::Scoreboard);
                EXPECT_FALSE(sheet.recordPoolResult(firstWon ? win : lose, firstWon ? lose : win, firstWon));
            }
        }
        sheet.closePoolDatabase();
        QList<int> places;
        for (int k = 0; k < size; ++k)
            places << k;
        std::stable_sort(places.begin(), places.end(), [&wins](int x, int y) { return wins[x] > wins[y]; });
        Podium podium;
        for (int r = 0; r < size; ++r)
            podium << QStringLiteral("%1 %2").arg(r + 1).arg(played_draws::nameOf(places[r] + 1, false));
        return podium;
    }

    // Empties the rank of row `row` of the class's pool by hand on the pool
    // sheet ("Modifier Classement", then "Enregistrer Classement").
    void clearRank(const QString& folder, const Class& c, int row)
    {
        tableau::TableauState state = tableauOn(folder, c);
        state.run.gModifAutorisee = true;
        tableau::MainWindowFrames frames;
        tableau::PoolSheet sheet(state, frames);
        EXPECT_FALSE(sheet.Ouvre_Fichier_Poule());
        EXPECT_FALSE(sheet.Command10_Click(0));
        sheet.setRankBox(row, QStringLiteral(" "));
        EXPECT_FALSE(sheet.Command10_Click(1));
        sheet.closePoolDatabase();
    }

    imprevo_test::ImprevoFolders folders;
    int folderCount = 0;
};

TEST_F(OnePodiumTest, EveryBracketGetsThePlacesItsFightsGaveInTheThreeProgramsOnTheirShippedSettings)
{
    struct Case {
        int count;
        Repechage repechage;
        bool team = false;
    };
    QList<Case> cases;
    for (int count : {2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 17, 24, 31, 32, 33, 40, 48, 63, 64, 65, 70, 96, 127, 128})
        cases.append({count, Repechage::Double});
    for (int count : {4, 5, 9, 16, 33, 64})
        cases.append({count, Repechage::Simple});
    cases.append({8, Repechage::Double, true});
    cases.append({5, Repechage::Simple, true});

    for (const Case& k : cases) {
        // The team class is the juniors' EQU (FJ2); individual classes MS1.
        const Class c = k.team ? Class{QStringLiteral("F"), QStringLiteral("J"), 2}
                               : Class{QStringLiteral("M"), QStringLiteral("S"), 1};
        SCOPED_TRACE(QStringLiteral("%1 %2 on the %3 repechage")
                         .arg(k.count)
                         .arg(k.team ? QStringLiteral("teams") : QStringLiteral("competitors"),
                              k.repechage == Repechage::Double ? QStringLiteral("double") : QStringLiteral("simple"))
                         .toStdString());
        const QString folder = freshFolder();
        const QString path = played_draws::writeDraw(folder, c.sex, c.age, c.weight, k.count, k.team);
        ASSERT_FALSE(path.isEmpty());
        const Podium fought = played_draws::Player(path, k.count, k.repechage, k.team).play();
        ASSERT_FALSE(fought.isEmpty());
        EXPECT_TRUE(fought.first().startsWith(QLatin1String("1 ")));

        EXPECT_EQ(line(tableauSheet(folder, c)), line(fought)) << "Tableau's printed sheet";
        EXPECT_EQ(line(imprevo(folder, c)), line(fought)) << "Imprevo's results";
        EXPECT_EQ(line(enrolda(folder, c)), line(fought)) << "Enrolda's results";
    }
}

// A class drawn small enough for pools: its bracket draw stands beside the
// pool database, and the mat ran the pools.
class PoolClass {
public:
    // Unless `justDrawn`, every pool is ranked in place order and its bouts
    // fought as the ranks say, but the bouts `unfought` ("1:4x5", pool and
    // bout).
    PoolClass(const QString& folder, const Class& c, QList<int> poolSizes, bool justDrawn = false,
              const QStringList& unfought = {})
        : folder_(folder), class_(c)
    {
        played_draws::writeDraw(folder, c.sex, c.age, c.weight, total(poolSizes), false);
        path_ = QDir(folder).filePath(c.code() + QStringLiteral(".mdb"));
        QList<pool_test::Fighter> fighters;
        QList<pool_test::Bout> bouts;
        QList<test_category::CategoryRow> registered;
        int n = 0;
        for (int p = 0; p < poolSizes.size(); ++p) {
            for (int k = 0; k < poolSizes[p]; ++k) {
                pool_test::Fighter f;
                f.poule = QString::number(p + 1);
                f.place = QString::number(k + 1);
                f.nom = played_draws::nameOf(++n, false);
                f.ir = QStringLiteral("R%1").arg(n % 7);
                f.club = QStringLiteral("JC %1").arg(n % 11);
                f.pds = QString::number(c.weight);
                if (!justDrawn)
                    f.classement = QString::number(k + 1);
                fighters << f;
                registered << test_category::CategoryRow{{"PDS", QByteArray::number(c.weight).rightJustified(2)},
                                                         {"NOM", f.nom.toLatin1()},
                                                         {"IR", f.ir.toLatin1()},
                                                         {"SEXE", c.sex.toLatin1()},
                                                         {"AGE", c.age.toLatin1()},
                                                         {"XTYPE", "R"},
                                                         {"PI", "3"}};
            }
        }
        // Every pool bout fought, as its ranks say: the final block is made
        // on complete pools only.
        if (!justDrawn)
            bouts = pool_test::foughtBouts(fighters, unfought);
        pool_test::writePoolDatabase(path_, fighters, bouts);
        // The category file the ranking marks the qualified in.
        const common::AgeGroup* group = nullptr;
        for (const common::AgeGroup& g : common::kAgeGroups) {
            if (c.age == QLatin1String(g.letter))
                group = &g;
        }
        if (group)
            test_category::writeCategory(QDir(folder).filePath(c.sex + QLatin1String(group->code) + QStringLiteral(".dbf")),
                                         registered);
    }

    // Fights the final ("F", places 0 and 1) or the bronze fight ("B", 3 and
    // 4) of the final block, as the pool sheet records it.
    void fightFinalBlock(int winnerPlace, int loserPlace)
    {
        auto db = common::Base_Categorie::open(path_);
        ASSERT_TRUE(db.ok()) << db.error().message.toStdString();
        tableau::TableauState state;
        state.run.gModifAutorisee = true;
        tableau::PoolFinalBlock block;
        ASSERT_FALSE(block.open(db.value(), true, false));
        tableau::PoolFinalBlock::Entry entry;
        ASSERT_FALSE(block.Label5_Click(db.value(), winnerPlace, state, entry));
        ASSERT_EQ(entry, tableau::PoolFinalBlock::Entry::ResultDialog);
        ASSERT_FALSE(block.recordBout(db.value(), true, winnerPlace, loserPlace, QStringLiteral("1000 "),
                                      QStringLiteral("0000 ")));
    }

private:
    static int total(const QList<int>& sizes)
    {
        int t = 0;
        for (int s : sizes)
            t += s;
        return t;
    }

    QString folder_;
    Class class_;
    QString path_;
};

TEST_F(OnePodiumTest, AClassFoughtInPoolsGetsThePlacesOfItsFinalBlockOrIsNamedWithWhy)
{
    const Class c{QStringLiteral("M"), QStringLiteral("S"), 7};  // the heaviest class
    const QString first = played_draws::nameOf(1, false);   // first of pool 1
    const QString second = played_draws::nameOf(4, false);  // first of pool 2
    const QString third = played_draws::nameOf(2, false);   // second of pool 1
    const QString fourth = played_draws::nameOf(5, false);  // second of pool 2
    const QString unfinished = QStringLiteral("(%1)").arg(common::SkipReasons{}.unfinished);
    struct Case {
        const char* name;
        QList<int> pools;
        // The final block's bouts fought: winner's place, loser's place.
        QList<std::pair<int, int>> bouts;
        QStringList unfought;  // pool bouts left without a result
        Podium places;  // what every program gives
        bool tableauListsPlaces;
    };
    const Case cases[] = {
        {"two pools of 3, final and bronze fought",
         {3, 3},
         {{1, 0}, {3, 4}},
         {},
         {QStringLiteral("1 ") + second, QStringLiteral("2 ") + first, QStringLiteral("3 ") + third},
         true},
        // Not fought to its end: every program says so under its places.
        {"two pools of 3, the final only", {3, 3}, {{0, 1}}, {},
         {QStringLiteral("1 ") + first, QStringLiteral("2 ") + second, unfinished}, true},
        {"two pools of 3, the bronze only", {3, 3}, {{4, 3}}, {}, {QStringLiteral("3 ") + fourth, unfinished}, true},
        {"two pools, the final block not fought", {3, 3}, {}, {}, {QStringLiteral("(Deux poules, bloc final pas encore combattu)")},
         false},
        {"one pool of 5, its first bout alone fought",
         {5},
         {},
         {QStringLiteral("1:4x5"), QStringLiteral("1:3x4"), QStringLiteral("1:1x5"), QStringLiteral("1:2x3"),
          QStringLiteral("1:1x4"), QStringLiteral("1:3x5"), QStringLiteral("1:2x4"), QStringLiteral("1:1x3"),
          QStringLiteral("1:2x5")},
         {QStringLiteral("(Une poule, combats pas encore combattus : 4x5, 3x4, 1x5, 2x3, 1x4, 3x5, 2x4, 1x3, 2x5)")},
         false},
        {"three pools", {3, 3, 3}, {}, {}, {QStringLiteral("(Poules, voir la feuille de poules)")}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString folder = freshFolder();
        PoolClass pools(folder, c, k.pools, false, k.unfought);
        for (const auto& [winner, loser] : k.bouts)
            pools.fightFinalBlock(winner, loser);

        EXPECT_EQ(line(enrolda(folder, c)), line(k.places)) << "Enrolda's results";
        EXPECT_EQ(line(imprevo(folder, c)), line(k.places)) << "Imprevo's results";
        if (k.tableauListsPlaces) {
            EXPECT_EQ(line(tableauPools(folder, c)), line(k.places)) << "Tableau's printed pool sheet";
        }
    }
}

TEST_F(OnePodiumTest, AClassFoughtInOnePoolGetsTheRanksOfItsPoolInTheThreeProgramsOrIsNamedWithWhatIsMissing)
{
    const Class threeCadets{QStringLiteral("M"), QStringLiteral("C"), 3};
    const Class fiveCadets{QStringLiteral("M"), QStringLiteral("C"), 5};
    const Class sixSeniors{QStringLiteral("M"), QStringLiteral("S"), 6};
    struct Case {
        const char* name;
        Class c;
        QList<int> strengths;   // of places 1, 2, ...
        QStringList unfought = {};  // bouts left unfought
        int rankCleared = -1;   // a rank then emptied by hand on the sheet (its row)
        QString named = {};     // what every program says instead of places
    };
    const Case cases[] = {
        {"three cadets", threeCadets, {2, 3, 1}},
        {"five cadets", fiveCadets, {3, 5, 1, 4, 2}},
        {"six seniors", sixSeniors, {1, 6, 2, 5, 3, 4}},
        {"five cadets, one bout not fought", fiveCadets, {3, 5, 1, 4, 2}, {QStringLiteral("2x4")}, -1,
         QStringLiteral("(Une poule, combats pas encore combattus : 2x4)")},
        // The others' places stand; his is not decided.
        {"three cadets, a rank emptied by hand", threeCadets, {2, 3, 1}, {}, 1,
         QStringLiteral("2 %1 | 3 %2 | (Places pas encore décidées : %3)")
             .arg(played_draws::nameOf(1, false), played_draws::nameOf(3, false), played_draws::nameOf(2, false))},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const QString folder = freshFolder();
        PoolClass pool(folder, k.c, {int(k.strengths.size())}, true);
        const Podium fought = playPool(folder, k.c, k.strengths, k.unfought);
        if (k.rankCleared >= 0)
            clearRank(folder, k.c, k.rankCleared);
        if (k.named.isEmpty()) {
            EXPECT_EQ(line(tableauPoolRanks(folder, k.c)), line(fought)) << "Tableau's printed pool sheet";
            EXPECT_EQ(line(imprevo(folder, k.c)), line(fought)) << "Imprevo's results";
            EXPECT_EQ(line(enrolda(folder, k.c)), line(fought)) << "Enrolda's results";
        } else {
            EXPECT_EQ(line(imprevo(folder, k.c)), k.named.toStdString()) << "Imprevo's results";
            EXPECT_EQ(line(enrolda(folder, k.c)), k.named.toStdString()) << "Enrolda's results";
        }
    }
}

TEST_F(OnePodiumTest, ASmallClassWhoseBracketWasFoughtIsReadFromItsBracket)
{
    // Drawn both ways, run as a bracket: its pools hold no result.
    const Class c{QStringLiteral("M"), QStringLiteral("S"), 7};
    const QString folder = freshFolder();
    PoolClass pools(folder, c, {3, 3});
    auto db = common::Base_Categorie::open(QDir(folder).filePath(QStringLiteral("MS7.mdb")));
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value().exec(QStringLiteral("DELETE FROM Combat")).ok());
    db.value().close();
    const Podium fought = played_draws::Player(QDir(folder).filePath(QStringLiteral("MS7.TIV")), 6, Repechage::Double,
                                               false)
                              .play();
    ASSERT_FALSE(fought.isEmpty());
    EXPECT_EQ(line(tableauSheet(folder, c)), line(fought));
    EXPECT_EQ(line(imprevo(folder, c)), line(fought));
    EXPECT_EQ(line(enrolda(folder, c)), line(fought));
}

}  // namespace
