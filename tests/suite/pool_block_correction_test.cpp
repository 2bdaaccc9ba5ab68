// A class of two pools whose final block is fought, then a bout of pool 1
// corrected, as a mat table does it in Tableau on the settings the program
// ships (bouts typed into the pool sheet, ENREGISTRER; the block's fights in
// its result dialog), and the places the three programs give after it:
// Tableau's printed pool sheets (pdftotext), Imprevo's and Enrolda's results
// windows with the R file and resultat.mdb their runs write, and the
// category file's marks.
//
// Two pools of three girls of -48 (women seniors), each fought so that the
// smaller place wins by ippon; final 1st against 1st, bronze 2nd against
// 2nd, won by pool 1's fighters. Then pool 1 corrected:
// - its winner changes: saving the bout asks first, naming the final and
//   the bronze fight with their winners and whom the places give them now.
//   No stores nothing, the bout stays typed; Yes stores it, empties both
//   fights and makes the block again from the new places, and until they
//   are fought again the class gives no place anywhere and says so; fought
//   again, the new podium stands in the three programs;
// - only its second changes: only the bronze fight is named and emptied;
//   the final's places stand, said not fought to its end until the bronze
//   fight is fought again;
// - the same places: nothing is asked, the block and its podium stand.
// The same question comes from a correction validated on the board (the
// fight clock ticked), where No leaves the board open, and from ranks typed
// by hand, where No leaves the boxes open. And "Finale" over a block fought before the places changed on another
// day (a file written by hand): it asks the same question instead of
// refusing for good, and on Yes the block is made again; a correction
// elsewhere that leaves that block as it stood asks nothing.
//
// Pictures of the question in each language are kept in JUDO_WINDOW_SHOTS,
// with the final block made again and the printed sheets.

#include "common/fichier_categorie.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tableau/scoreboard/windows/scoreboard_window.h"
#include "tests/common/category_bytes.h"
#include "tests/suite/pool_ranks_read.h"
#include "tests/suite/results_read_back.h"
#include "tests/suite/team_day.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// A namespace of its own: the suite's tests are compiled together.
namespace pool_block_correction {

using platform::MessageAnswer;
using tableau::Menu;
namespace fc = common::Fichier_Categorie;

using pool_ranks_read::placesLine;

// The six girls, pool and place; the smaller place of a pool wins each of
// its bouts by ippon, so places are ranks until a correction.
struct Girl {
    const char* nom;
    int pool;
    int place;
};
const Girl kGirls[] = {{"AUBRY Lea", 1, 1},  {"BERNARD Zoe", 1, 2}, {"COLIN Ines", 1, 3},
                       {"DUVAL Emma", 2, 1}, {"ETIENNE Lou", 2, 2}, {"FAURE Nina", 2, 3}};
const QStringList kNames = {"AUBRY Lea", "BERNARD Zoe", "COLIN Ines", "DUVAL Emma", "ETIENNE Lou", "FAURE Nina"};

// Labels of the fight order of three on the sheet: 1x2, 2x3, 1x3.
constexpr int kFirstLabel = 30;
// The block's fighter labels: the final's first and second, the bronze
// fight's first and second.
constexpr int kFinal1 = 0;
constexpr int kFinal2 = 1;
constexpr int kBronze1 = 3;
constexpr int kBronze2 = 4;

// A fight of the block named by the question: its letter, its fighters and
// winner as fought, the two the places give it now.
struct NamedFight {
    const char* letter;
    const char* first;
    const char* second;
    const char* winner;
    const char* next1;
    const char* next2;
};

// A correction of pool 1 and what follows it.
struct Correction {
    const char* name;
    int code;                   // the weight class: FS1 (-48), FS2, FS3
    int label;                  // the bout corrected
    int winner, loser;          // its places
    const char* won;
    QList<NamedFight> asked;    // the fights the question names; none: not asked
    QStringList emptied;        // the results the three programs give once it is saved
    QStringList emptiedR;       // the R file's lines of them
    QStringList printed;        // the printed places then, "1 NAME", and notes (printed())
    QStringList pouleF, pouleB; // the block's Poule rows then
    QList<int> fightAgain;      // the block labels then clicked to win
    QStringList podium;         // the places at last
    QStringList rFile;          // the R file's lines of them
};

[[maybe_unused]] void PrintTo(const Correction& c, std::ostream* os)
{
    *os << c.name;
}

const common::SkipReasons kSaid;

const Correction kCorrections[] = {
    {"the winner of pool 1 changes", 1, 30, 2, 1, "1000",
     {{"F", "AUBRY Lea", "DUVAL Emma", "AUBRY Lea", "BERNARD Zoe", "DUVAL Emma"},
      {"B", "BERNARD Zoe", "ETIENNE Lou", "BERNARD Zoe", "AUBRY Lea", "ETIENNE Lou"}},
     {QStringLiteral("(%1)").arg(kSaid.finalBlockPending)},
     {},
     {"(no place yet)"},
     {"BERNARD Zoe", "DUVAL Emma"},
     {"AUBRY Lea", "ETIENNE Lou"},
     {kFinal2, kBronze1},
     {"1 DUVAL Emma", "2 BERNARD Zoe", "3 AUBRY Lea"},
     {"11 DUVAL Emma", "12 BERNARD Zoe", "13 AUBRY Lea"}},
    {"only the second of pool 1 changes", 2, 31, 3, 2, "1000",
     {{"B", "BERNARD Zoe", "ETIENNE Lou", "BERNARD Zoe", "COLIN Ines", "ETIENNE Lou"}},
     {"1 AUBRY Lea", "2 DUVAL Emma", QStringLiteral("(%1)").arg(kSaid.unfinished)},
     {"21 AUBRY Lea", "22 DUVAL Emma"},
     {"1 AUBRY Lea", "2 DUVAL Emma", "(not to its end)"},
     {"AUBRY Lea", "DUVAL Emma"},
     {"COLIN Ines", "ETIENNE Lou"},
     {kBronze1},
     {"1 AUBRY Lea", "2 DUVAL Emma", "3 COLIN Ines"},
     {"21 AUBRY Lea", "22 DUVAL Emma", "23 COLIN Ines"}},
    {"the places stay", 3, 32, 1, 3, "0100",
     {},
     {"1 AUBRY Lea", "2 DUVAL Emma", "3 BERNARD Zoe"},
     {"31 AUBRY Lea", "32 DUVAL Emma", "33 BERNARD Zoe"},
     {"1 AUBRY Lea", "2 DUVAL Emma", "3 BERNARD Zoe"},
     {"AUBRY Lea", "DUVAL Emma"},
     {"BERNARD Zoe", "ETIENNE Lou"},
     {},
     {"1 AUBRY Lea", "2 DUVAL Emma", "3 BERNARD Zoe"},
     {"31 AUBRY Lea", "32 DUVAL Emma", "33 BERNARD Zoe"}},
};

// The class a block stale from another day is written into: -63; those a
// correction on the board and ranks typed by hand undo a block in: -70 and
// -78.
constexpr int kStale = 4;
constexpr int kOnTheBoard = 5;
constexpr int kRanksTyped = 6;
const char* const kWeights[] = {"-48", "-52", "-57", "-63", "-70", "-78"};

class PoolBlockCorrectionTest : public ::testing::TestWithParam<int>, protected tableau_test::ShippedTableau {
protected:
    void SetUp() override
    {
        language = GetParam();
        team_day::writeShippedWeightTable(folders.system());
        QList<test_category::CategoryRow> rows;
        for (int code = 1; code <= kRanksTyped; ++code) {
            for (const Girl& g : kGirls) {
                rows << test_category::CategoryRow{{"PDS", QByteArray::number(code)}, {"NOM", g.nom},   {"IR", "IDF"},
                                                   {"DEP", "75"},                      {"PI", "3"},     {"PN", "0"},
                                                   {"XTYPE", "Q"},                     {"SEXE", "F"},   {"AGE", "S"},
                                                   {"NPOIDS", kWeights[code - 1]}};
            }
            writeGirlsPools(code);
        }
        test_category::writeCategory(competition("FSEN.DBF"), rows);
        test_files::write(competition("FSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");
    }

    static QString code(int weight) { return QStringLiteral("FS%1").arg(weight); }
    QString database(int weight) const { return competition(code(weight) + QStringLiteral(".mdb")); }

    // The pool database as the draw writes it: the tables, then the girls
    // of their pools.
    void writeGirlsPools(int weight)
    {
        pool_test::writePoolDatabase(database(weight), {});
        auto db = platform::Database::open(database(weight), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        for (const Girl& g : kGirls) {
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("INSERT INTO Poule (PDS, NPoids, Nom, Club, IR, Ligue, Sexe, Age, Grade, "
                                                 "Poule, Place) VALUES (?, ?, ?, 'JUDO CLUB', 'IDF', 'PARIS', 'F', 'S', "
                                                 "'1D', ?, ?)"),
                                  {QString::number(weight), QLatin1String(kWeights[weight - 1]), QLatin1String(g.nom),
                                   QString::number(g.pool), QString::number(g.place)})
                            .ok());
        }
    }

    // Class `weight` written by hand once fought to its end, its final
    // block too: pool 1 won by AUBRY (or, `bernardWon`, by BERNARD, who beat
    // her), the final won by AUBRY against DUVAL and the bronze fight by
    // BERNARD against ETIENNE, whoever pool 1's ranks name.
    void writeFoughtClass(int weight, bool bernardWon)
    {
        QList<pool_test::Bout> bouts = pool_test::foughtBouts(QStringLiteral("2"), 3);
        for (const auto& [own, opponent, won] :
             {std::tuple{1, 2, !bernardWon}, std::tuple{2, 1, bernardWon}, std::tuple{2, 3, true},
              std::tuple{3, 2, false}, std::tuple{1, 3, true}, std::tuple{3, 1, false}})
            bouts << pool_test::Bout{QStringLiteral("1"), QString::number(own), QString::number(opponent),
                                     QLatin1String(kGirls[own - 1].nom), QLatin1String(won ? "1000 " : "0000 "),
                                     QLatin1String(won ? "1" : " "), QLatin1String(won ? "10" : "0")};
        for (const auto& [poule, own, opponent, nom, won] :
             {std::tuple{"F", 0, 1, "AUBRY Lea", true}, std::tuple{"F", 1, 0, "DUVAL Emma", false},
              std::tuple{"B", 3, 4, "BERNARD Zoe", true}, std::tuple{"B", 4, 3, "ETIENNE Lou", false}})
            bouts << pool_test::Bout{QLatin1String(poule), QString::number(own), QString::number(opponent),
                                     QLatin1String(nom), QLatin1String(won ? "1000 " : "0000 "),
                                     QLatin1String(won ? "1" : " "), {}};
        auto db = platform::Database::open(database(weight), platform::Database::Mode::OpenExisting);
        ASSERT_TRUE(db.ok());
        const char* const ranks[] = {bernardWon ? "2" : "1", bernardWon ? "1" : "2", "3", "1", "2", "3"};
        for (int k = 0; k < 6; ++k)
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("UPDATE Poule SET Classement = ? WHERE rtrim(Nom) = ?"),
                                  {QLatin1String(ranks[k]), QLatin1String(kGirls[k].nom)})
                            .ok());
        for (const auto& [poule, place, nom] :
             {std::tuple{"F", 1, "AUBRY Lea"}, std::tuple{"F", 2, "DUVAL Emma"}, std::tuple{"B", 3, "BERNARD Zoe"},
              std::tuple{"B", 4, "ETIENNE Lou"}})
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("INSERT INTO Poule (PDS, NPoids, Nom, IR, Sexe, Age, Poule, Place) "
                                                 "VALUES (?, ?, ?, 'IDF', 'F', 'S', ?, ?)"),
                                  {QString::number(weight), QLatin1String(kWeights[weight - 1]), QLatin1String(nom),
                                   QLatin1String(poule), QString::number(place)})
                            .ok());
        for (const pool_test::Bout& b : bouts)
            ASSERT_TRUE(db.value()
                            .exec(QStringLiteral("INSERT INTO Combat (Poule, Combattant, Adversaire, Nom, score, Vict, "
                                                 "Pts) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                  {b.poule, b.combattant, b.adversaire, b.nom, b.score.value_or(QString()),
                                   b.vict.value_or(QString()), b.pts ? QVariant(*b.pts) : QVariant()})
                            .ok());
    }

    QString said(int number, const QStringList& args = {}) const
    {
        return team_day::shippedText("poule", number, language, args);
    }

    // Women, seniors, weight class `weight`, in the pool system.
    void chooseGirls(int weight)
    {
        choose(Menu::P_OK);
        Q_EMIT mainWindow().action(Menu::sexe)->menu()->aboutToShow();
        choose(Menu::fem);
        Q_EMIT mainWindow().action(Menu::age)->menu()->aboutToShow();
        choose(Menu::sen);
        choose(tableau::poids(weight - 1));
        ASSERT_EQ(state.classe.gCodeCategorie, code(weight));
        ASSERT_EQ(pools().sheet().poolCount(), 2);
    }

    // The bout of `label` of the pool shown typed: the winner's cell `won`,
    // the loser's 0000; ENREGISTRER.
    void typeBout(int label, int winner, int loser, const QString& won)
    {
        QTest::mouseClick(sheet().Label3(label), Qt::LeftButton);
        ASSERT_TRUE(pools().sheet().typedEntryPending()) << label;
        pool_test::typeScore(sheet().Text3(10 * winner + loser), won);
        pool_test::typeScore(sheet().Text3(10 * loser + winner), QStringLiteral("0000"));
        mainWindow().Command9()->click();
    }

    // Both pools fought, the smaller place winning each bout by ippon;
    // pool 1 shown again.
    void fightPools()
    {
        const qsizetype told = dialogs.messages().size();
        for (int pool = 1; pool <= 2; ++pool) {
            for (const auto& [label, a, b] : {std::tuple{30, 1, 2}, std::tuple{31, 2, 3}, std::tuple{32, 1, 3}})
                typeBout(label, a, b, QStringLiteral("1000"));
            if (pool == 1)
                mainWindow().Command7()->click();
        }
        mainWindow().Command8()->click();
        ASSERT_EQ(state.poule.gPouleCourante, 1);
        ASSERT_EQ(dialogs.messages().size(), told) << dialogs.messages().last().text.toStdString();
    }

    tableau::FinalBlockView& block() { return *pools().blockView(); }

    // The fighter of block label `label` wins his fight by ippon in its
    // result dialog.
    void winBlockFight(int label)
    {
        dialogs.driveWindow([](QDialog& shown) {
            auto& dialog = dynamic_cast<tableau::PoolResultDialog&>(shown);
            QTest::mouseClick(dialog.Label1(0), Qt::LeftButton);  // his ippon
            QTest::mouseClick(dialog.Commande1(), Qt::LeftButton);
        });
        QTest::mouseClick(block().Label5(label), Qt::LeftButton);
        EXPECT_EQ(dialogs.pending(), 0) << label;
    }

    // "Finale", the block's fights won by the labels `winners`, "Retour".
    void fightBlock(const QList<int>& winners)
    {
        mainWindow().Command11()->click();
        ASSERT_TRUE(mainWindow().frames().frame2) << "the block opens";
        for (const int label : winners)
            winBlockFight(label);
        mainWindow().Command12()->click();
    }

    // The places the open class's printed pool sheets give in their final
    // block ("1 NAME"), then what they say of it: "(not to its end)" under
    // places, "(no place yet)" in their stead.
    QStringList printed(int weight, const QString& picture = {})
    {
        dialogs.answerMessage(MessageAnswer::Ok);
        choose(Menu::sort);
        const QString pdf = competition(code(weight) + QStringLiteral(".pdf"));
        EXPECT_TRUE(QFile::exists(pdf));
        if (!picture.isEmpty()) {
            if (const QString shots = qEnvironmentVariable("JUDO_WINDOW_SHOTS"); !shots.isEmpty())
                QFile::copy(pdf, QDir(shots).filePath(QStringLiteral("%1-%2.pdf")
                                                          .arg(picture, language == 0 ? QStringLiteral("fr")
                                                                                      : QStringLiteral("en"))));
        }
        const QString text = QString::fromUtf8(
            test_poppler::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                .value_or(QByteArray()))
                                 .simplified();
        QStringList places;
        static const QRegularExpression place(QStringLiteral("\\b([123]) - (%1) IDF").arg(kNames.join(QLatin1Char('|'))));
        for (QRegularExpressionMatchIterator it = place.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            places << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        for (const auto& [number, note] : {std::pair{9122, "(not to its end)"}, std::pair{9123, "(no place yet)"}}) {
            if (text.contains(team_day::shippedText("TAB1281", number, language).simplified()))
                places << QLatin1String(note);
        }
        return places;
    }

    // The names of the block's pseudo-pool `letter` in place order.
    QStringList pseudoPool(int weight, const char* letter) const
    {
        QStringList names;
        auto db = platform::Database::open(database(weight), platform::Database::Mode::OpenExisting);
        EXPECT_TRUE(db.ok());
        auto rows = db.value().query(
            QStringLiteral("SELECT rtrim(Nom) FROM Poule WHERE rtrim(Poule) = ? ORDER BY Place"), {QLatin1String(letter)});
        while (rows.ok() && rows.value().next())
            names << rows.value().value(0).toString();
        return names;
    }

    int blockBouts(int weight) const
    {
        return pool_test::value(database(weight),
                                QStringLiteral("SELECT count(*) FROM Combat WHERE rtrim(Poule) IN ('F', 'B')"))
            .toInt();
    }

    // The category file's marks of `weight`'s girls: "NAME XTYPE PI DEP".
    QStringList marks(int weight) const
    {
        QStringList shown;
        for (const QStringList& row : test_support::dbfRows(competition("FSEN.DBF"))) {
            if (row.value(fc::PDS).trimmed() == QString::number(weight))
                shown << QStringLiteral("%1 %2 %3 %4")
                             .arg(row.value(fc::NOM).trimmed(), row.value(fc::XTYPE).trimmed(),
                                  row.value(fc::PI).trimmed(), row.value(fc::DEP).trimmed());
        }
        return shown;
    }

    // The question naming `fights`, as the shipped texts word it.
    QString question(int opening, const QList<NamedFight>& fights) const
    {
        QStringList lines{said(opening)};
        for (const NamedFight& f : fights) {
            const QString name = said(QLatin1String(f.letter) == QLatin1String("F") ? 8725 : 8726);
            lines << said(8724, {name, QLatin1String(f.first), QLatin1String(f.second), QLatin1String(f.winner)});
            lines << QStringLiteral("   ") + said(8727, {QLatin1String(f.next1), QLatin1String(f.next2)});
        }
        lines << QString() << said(8729);
        return lines.join(QLatin1Char('\n'));
    }

    // Each results program's places, R file and medals of `weight`.
    void expectResults(int weight, const QStringList& places, const QStringList& rFile)
    {
        const QString folder = folders.competition();
        QStringList medals;
        for (const QString& p : places) {
            if (!p.startsWith(QLatin1Char('(')))
                medals << p;
        }
        for (const auto& [program, read] :
             {std::pair{"Enrolda", results_read_back::enrolda(folder, folders.system(), code(weight), kNames, language)},
              std::pair{"Imprevo", results_read_back::imprevo(folder, folders.system(), code(weight), kNames, language)}}) {
            EXPECT_EQ(placesLine(read.places), placesLine(places)) << program;
            EXPECT_EQ(placesLine(read.r), placesLine(rFile)) << program;
            EXPECT_EQ(placesLine(read.medaille), placesLine(medals)) << program;
        }
    }

    int language = 0;
};

TEST_P(PoolBlockCorrectionTest, ACorrectionThatChangesWhomTheBlockTakesEmptiesItsFightsOnlyOnYes)
{
    start(language);
    for (const Correction& c : kCorrections) {
        SCOPED_TRACE(c.name);
        chooseGirls(c.code);
        fightPools();
        fightBlock({kFinal1, kBronze1});
        const QStringList before = {"1 AUBRY Lea", "2 DUVAL Emma", "3 BERNARD Zoe"};
        ASSERT_EQ(placesLine(printed(c.code)), placesLine(before));
        const QStringList marksBefore = marks(c.code);
        const qsizetype told = dialogs.messages().size();

        // The correction: asked, when it undoes fought fights of the block.
        QList<platform::MessageRequest> asked;
        const auto answer = [&asked, this](MessageAnswer a) {
            dialogs.answerMessage([&asked, a](const platform::MessageRequest& request) {
                asked << request;
                return a;
            });
        };
        if (!c.asked.isEmpty()) {
            const QByteArray stored = test_files::read(database(c.code));
            answer(MessageAnswer::No);
            typeBout(c.label, c.winner, c.loser, QLatin1String(c.won));
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked[0].buttons, platform::MessageButtons::YesNo);
            EXPECT_EQ(asked[0].text.toStdString(), question(8722, c.asked).toStdString());
            if (c.code == 1)
                screen_picture::keepWithMessage(mainWindow(), asked[0], QStringLiteral("pool-block-correction"),
                                                language);
            EXPECT_EQ(dialogs.pending(), 0);
            EXPECT_TRUE(test_files::sameBytes(stored, test_files::read(database(c.code)))) << "No stores nothing";
            EXPECT_EQ(placesLine(marks(c.code)), placesLine(marksBefore));
            EXPECT_TRUE(pools().sheet().typedEntryPending()) << "the bout stays typed";
            EXPECT_EQ(sheet().Text3(10 * c.winner + c.loser)->text(), QLatin1String(c.won));
            answer(MessageAnswer::Yes);
            mainWindow().Command9()->click();
            ASSERT_EQ(asked.size(), 2);
            EXPECT_EQ(asked[1].text, asked[0].text);
        } else {
            typeBout(c.label, c.winner, c.loser, QLatin1String(c.won));
        }
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(dialogs.messages().size() - told, asked.size()) << "nothing else said";
        EXPECT_FALSE(pools().sheet().typedEntryPending());
        EXPECT_EQ(pool_test::value(database(c.code),
                                   QStringLiteral("SELECT score || '/' || Vict FROM Combat WHERE rtrim(Poule) = '1' "
                                                  "AND Combattant = ? AND Adversaire = ?"),
                                   {QString::number(c.winner), QString::number(c.loser)})
                      .toString()
                      .toStdString(),
                  std::string(c.won) + "/1");

        // The block as the correction left it, and the places the three
        // programs give until it is fought again.
        EXPECT_EQ(placesLine(pseudoPool(c.code, "F")), placesLine(c.pouleF));
        EXPECT_EQ(placesLine(pseudoPool(c.code, "B")), placesLine(c.pouleB));
        EXPECT_EQ(blockBouts(c.code), 4 - 2 * int(c.asked.size()));
        const QStringList places = printed(c.code, c.code == 1 ? QStringLiteral("pool-block-emptied") : QString());
        EXPECT_EQ(placesLine(places), placesLine(c.printed));
        expectResults(c.code, c.emptied, c.emptiedR);
        // Pool 1's qualifiers in the category file, as the corrected pool
        // ranks them.
        for (const QString& qualified : {QStringLiteral("%1 Q 1 P1").arg(c.pouleF.value(0)),
                                         QStringLiteral("%1 Q 2 P1").arg(c.pouleB.value(0))})
            EXPECT_TRUE(marks(c.code).contains(qualified)) << marks(c.code).join(QLatin1Char('\n')).toStdString();

        // Fought again: the new podium in the three programs.
        if (!c.fightAgain.isEmpty()) {
            mainWindow().Command11()->click();
            ASSERT_TRUE(mainWindow().frames().frame2);
            EXPECT_EQ(block().Label5(kFinal1)->text().trimmed(), c.pouleF.value(0));
            EXPECT_EQ(block().Label5(kFinal2)->text().trimmed(), c.pouleF.value(1));
            EXPECT_EQ(block().Label5(kBronze1)->text().trimmed(), c.pouleB.value(0));
            EXPECT_EQ(block().Label5(kBronze2)->text().trimmed(), c.pouleB.value(1));
            if (c.code == 1)
                screen_picture::keep(mainWindow(), QStringLiteral("pool-block-made-again"), language);
            mainWindow().Command12()->click();
            const qsizetype toldBefore = dialogs.messages().size();
            fightBlock(c.fightAgain);
            EXPECT_EQ(dialogs.messages().size(), toldBefore);
        }
        EXPECT_EQ(placesLine(printed(c.code)), placesLine(c.podium));
        expectResults(c.code, c.podium, c.rFile);
    }
}

TEST_P(PoolBlockCorrectionTest, FinaleOverABlockFoughtBeforeThePlacesChangedAsksInsteadOfRefusing)
{
    // Written by hand as another day left it: pool 1 ranked BERNARD first,
    // AUBRY second, while the block still holds AUBRY's final and
    // BERNARD's bronze fight, both won.
    writeFoughtClass(kStale, true);
    start(language);
    chooseGirls(kStale);
    // A correction elsewhere that leaves the block as it stood asks nothing
    // and is saved: ETIENNE's win over FAURE, a waza-ari for an ippon.
    mainWindow().Command7()->click();
    typeBout(31, 2, 3, QStringLiteral("0100"));
    EXPECT_EQ(dialogs.messages().size(), 0) << dialogs.messages().value(0).text.toStdString();
    EXPECT_FALSE(pools().sheet().typedEntryPending());
    EXPECT_EQ(pool_test::value(database(kStale),
                               QStringLiteral("SELECT score FROM Combat WHERE rtrim(Poule) = '2' AND Combattant = '2' "
                                              "AND Adversaire = '3'"))
                  .toString()
                  .toStdString(),
              "0100");
    mainWindow().Command8()->click();
    const QList<NamedFight> stale = {{"F", "AUBRY Lea", "DUVAL Emma", "AUBRY Lea", "BERNARD Zoe", "DUVAL Emma"},
                                     {"B", "BERNARD Zoe", "ETIENNE Lou", "BERNARD Zoe", "AUBRY Lea", "ETIENNE Lou"}};
    QList<platform::MessageRequest> asked;
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        const QByteArray stored = test_files::read(database(kStale));
        dialogs.answerMessage([&asked, answer](const platform::MessageRequest& request) {
            asked << request;
            return answer;
        });
        mainWindow().Command11()->click();
        EXPECT_EQ(dialogs.pending(), 0);
        ASSERT_FALSE(asked.isEmpty());
        EXPECT_EQ(asked.last().text.toStdString(), question(8723, stale).toStdString());
        if (answer == MessageAnswer::No) {
            EXPECT_FALSE(mainWindow().frames().frame2) << "No: the block does not open";
            EXPECT_TRUE(test_files::sameBytes(stored, test_files::read(database(kStale))));
            screen_picture::keepWithMessage(mainWindow(), asked.last(), QStringLiteral("pool-block-finale-asks"),
                                            language);
        }
    }
    EXPECT_EQ(dialogs.messages().size(), 2) << "asked, and nothing else said";
    ASSERT_TRUE(mainWindow().frames().frame2) << "Yes: the block opens, made again";
    EXPECT_EQ(block().Label5(kFinal1)->text().trimmed(), QStringLiteral("BERNARD Zoe"));
    EXPECT_EQ(block().Label5(kBronze1)->text().trimmed(), QStringLiteral("AUBRY Lea"));
    EXPECT_EQ(block().Label5(2)->text().trimmed(), QString()) << "no winner yet";
    EXPECT_EQ(placesLine(pseudoPool(kStale, "F")), placesLine({"BERNARD Zoe", "DUVAL Emma"}));
    EXPECT_EQ(placesLine(pseudoPool(kStale, "B")), placesLine({"AUBRY Lea", "ETIENNE Lou"}));
    EXPECT_EQ(blockBouts(kStale), 0);
    mainWindow().Command12()->click();
    expectResults(kStale, {QStringLiteral("(%1)").arg(kSaid.finalBlockPending)}, {});
    EXPECT_EQ(placesLine(printed(kStale)), placesLine({"(no place yet)"}));
}

TEST_P(PoolBlockCorrectionTest, OnTheBoardAndByRanksTypedTheCorrectionAsksAsATypedBoutDoes)
{
    writeFoughtClass(kOnTheBoard, false);
    writeFoughtClass(kRanksTyped, false);
    start(language);
    tickFightClock();
    const QList<NamedFight> undone = {{"F", "AUBRY Lea", "DUVAL Emma", "AUBRY Lea", "BERNARD Zoe", "DUVAL Emma"},
                                      {"B", "BERNARD Zoe", "ETIENNE Lou", "BERNARD Zoe", "AUBRY Lea", "ETIENNE Lou"}};
    const QString asking = question(8722, undone);
    struct Case {
        const char* name;
        int weight;
        bool board;  // else ranks typed by hand
    };
    for (const Case& c : {Case{"BERNARD validated over AUBRY on the board", kOnTheBoard, true},
                          Case{"BERNARD typed first, AUBRY second", kRanksTyped, false}}) {
        SCOPED_TRACE(c.name);
        chooseGirls(c.weight);
        const QByteArray stored = test_files::read(database(c.weight));
        QStringList asked;
        const auto answer = [&asked, this](MessageAnswer a) {
            dialogs.answerMessage([&asked, a](const platform::MessageRequest& request) {
                asked << request.text;
                return a;
            });
        };
        // No: nothing stored, the board or the boxes still open; then Yes.
        const auto noThenYes = [&](const std::function<void()>& save, const std::function<bool()>& stillOpen) {
            answer(MessageAnswer::No);
            save();
            EXPECT_EQ(asked.size(), 1);
            EXPECT_TRUE(test_files::sameBytes(stored, test_files::read(database(c.weight)))) << "No stores nothing";
            EXPECT_TRUE(stillOpen());
            answer(MessageAnswer::Yes);
            save();
        };
        const qsizetype told = dialogs.messages().size();
        if (c.board) {
            dialogs.driveWindow([&](QDialog& shown) {
                auto& board = dynamic_cast<tableau::ScoreboardWindow&>(shown);
                QTest::keyClick(&board, Qt::Key_Space);
                clock.advance(20'000);
                QTest::keyClick(&board, Qt::Key_I, Qt::ControlModifier);
                noThenYes([&board] { QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier); },
                          [&board] { return board.isVisible(); });
            });
            QTest::mouseClick(sheet().Label3(kFirstLabel), Qt::LeftButton);
        } else {
            mainWindow().Command10(0)->click();
            for (const auto& [row, rank] : {std::pair{0, "2"}, std::pair{1, "1"}}) {
                QLineEdit* box = sheet().Text4(row);
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QLatin1String(rank));
            }
            noThenYes([this] { mainWindow().Command10(1)->click(); },
                      [this] { return pools().sheet().rankEditing(); });
        }
        EXPECT_EQ(dialogs.pending(), 0);
        EXPECT_EQ(asked, QStringList(2, asking));
        EXPECT_EQ(dialogs.messages().size() - told, 2) << "nothing else said";
        EXPECT_EQ(placesLine(pseudoPool(c.weight, "F")), placesLine({"BERNARD Zoe", "DUVAL Emma"}));
        EXPECT_EQ(placesLine(pseudoPool(c.weight, "B")), placesLine({"AUBRY Lea", "ETIENNE Lou"}));
        EXPECT_EQ(blockBouts(c.weight), 0);
        for (const char* qualified : {"BERNARD Zoe Q 1 P1", "AUBRY Lea Q 2 P1"})
            EXPECT_TRUE(marks(c.weight).contains(QLatin1String(qualified))) << qualified;
        expectResults(c.weight, {QStringLiteral("(%1)").arg(kSaid.finalBlockPending)}, {});
        EXPECT_EQ(placesLine(printed(c.weight)), placesLine({"(no place yet)"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolBlockCorrectionTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_block_correction
