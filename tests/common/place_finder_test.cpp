#include "common/fight_number.h"
#include "common/place_finder.h"

#include "result_draws.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryDir>

using common::PlaceFinder;
using result_draws::Draw;
using result_draws::fightNumber;
using result_draws::person;

namespace {

// "1 ALPHA Anne@64", one per place found, blank names as "-".
QStringList summary(const PlaceFinder::Places& places)
{
    QStringList lines;
    for (const PlaceFinder::Placed& p : places.placed) {
        const QString nom = p.competitor.Nom.isEmpty() ? QStringLiteral("-") : p.competitor.Nom;
        lines << QStringLiteral("%1 %2@%3").arg(QLatin1Char(p.place)).arg(nom).arg(p.record);
    }
    return lines;
}

class PlaceFinderTest : public ::testing::Test {
protected:
    QString path(const char* name = "MS1.TIV") const { return QDir(dir_.path()).filePath(QLatin1String(name)); }

    PlaceFinder::Places places(const Draw& draw, bool masters = false)
    {
        draw.writeTo(path());
        auto found = PlaceFinder::readFile(path(), masters);
        EXPECT_TRUE(found.ok()) << found.error().message.toStdString();
        if (!found.ok() || !found.value())
            return {};
        return *found.value();
    }

    QTemporaryDir dir_;
};

TEST_F(PlaceFinderTest, CompleteDoubleRepechageGivesEightPlacesInOrder)
{
    const PlaceFinder::Places found = places(result_draws::doubleRepechage());
    EXPECT_EQ(summary(found), (QStringList{"1 ALPHA Anne@64", "2 CHARLIE Claire@96", "3 DELTA Denise@160",
                                           "3 HOTEL Helene@192", "5 ECHO Emma@144", "5 BRAVO Berthe@190",
                                           "7 FOXTROT Fanny@152", "7 GOLF Gaelle@168"}));
    EXPECT_TRUE(found.repechagePlaces);
    EXPECT_EQ(found.drawDate, QStringLiteral("09-24-2025     "));
    // The record's own fields come with the place.
    EXPECT_EQ(found.placed[1].competitor.Club, QStringLiteral("DOJO NICE"));
    EXPECT_EQ(found.placed[1].competitor.Code, QStringLiteral("SUD"));
}

TEST_F(PlaceFinderTest, AnUnfoughtFinalGivesNoFirstAndOnlyTheThirdsDecided)
{
    Draw d(8);
    d.set(16, person(QStringLiteral("A"))).set(48, person(QStringLiteral("B")));
    d.set(160, person(QStringLiteral("D")));
    const PlaceFinder::Places found = places(d);
    EXPECT_EQ(summary(found), (QStringList{"3 D@160"}));
    EXPECT_FALSE(found.repechagePlaces);
}

// The final not fought, or emptied by a correction: every place whose
// fight stands is given, and the class is not fought to its end.
TEST_F(PlaceFinderTest, ThePlacesOfTheFightsThatStandComeWithoutTheFinal)
{
    struct Case {
        const char* name;
        Draw draw;
        QStringList places;
    };
    Draw doubleLadder = result_draws::doubleRepechage();
    doubleLadder.set(64, common::Enreg_Tirage{}).link(64, 6, 0);
    Draw simpleLadder = result_draws::simpleLadders();
    simpleLadder.set(64, common::Enreg_Tirage{}).link(64, 6, 0);
    // Half 2's semi-final emptied with the fights that followed it: half
    // 1's simple ladder stands.
    Draw oneHalf = simpleLadder;
    oneHalf.set(96, common::Enreg_Tirage{}).set(176, common::Enreg_Tirage{}).set(184, common::Enreg_Tirage{});
    Draw twoSheets = result_draws::twoSheets();
    twoSheets.set(200, common::Enreg_Tirage{});
    const Case cases[] = {
        {"double ladder", doubleLadder,
         {"3 DELTA Denise@160", "3 HOTEL Helene@192", "5 ECHO Emma@144", "5 BRAVO Berthe@190", "7 FOXTROT Fanny@152",
          "7 GOLF Gaelle@168"}},
        {"simple ladder", simpleLadder, {"3 B@144", "3 G@176", "5 E@136", "5 D@184"}},
        {"simple ladder, one half emptied", oneHalf, {"3 B@144", "5 E@136"}},
        {"two sheets", twoSheets, {"3 D@148", "3 G@170", "5 E@138", "5 B@171", "7 F@136", "7 I@168"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaceFinder::Places found = places(c.draw);
        EXPECT_EQ(summary(found), c.places);
        EXPECT_TRUE(found.unfinished);
        EXPECT_FALSE(found.repechagePlaces) << "no closing line while the final is to come";
    }
}

TEST_F(PlaceFinderTest, FifthAndSeventhAreTheLosersOfTheBronzeAndLadderFinals)
{
    // FOXTROT (152) won the ladder final, then lost the bronze fight to DELTA (159).
    Draw ladder = result_draws::doubleRepechage();
    ladder.set(144, ladder.at(152));
    const QStringList fromLadder = summary(places(ladder));
    EXPECT_EQ(fromLadder.at(4), QStringLiteral("5 FOXTROT Fanny@144"));
    EXPECT_EQ(fromLadder.at(6), QStringLiteral("7 ECHO Emma@136"));

    // ECHO (136) won the ladder final and the bronze fight: DELTA (159) is fifth.
    Draw bronze = result_draws::doubleRepechage();
    bronze.set(160, bronze.at(144));
    const QStringList fromBronze = summary(places(bronze));
    EXPECT_EQ(fromBronze.at(2), QStringLiteral("3 ECHO Emma@160"));
    EXPECT_EQ(fromBronze.at(4), QStringLiteral("5 DELTA Denise@159"));
    EXPECT_EQ(fromBronze.at(6), QStringLiteral("7 FOXTROT Fanny@152"));

    // The ladder winner at 144 beat a namesake of another club at 159: the
    // namesake is fifth, the bronze medallist not.
    Draw namesakes = result_draws::doubleRepechage();
    auto other = namesakes.at(144);
    other.Club = QStringLiteral("JC BREST");
    namesakes.set(159, other).set(160, namesakes.at(144));
    const PlaceFinder::Places found = places(namesakes);
    ASSERT_EQ(found.placed.size(), 8);
    EXPECT_EQ(found.placed[2].record, 160);
    EXPECT_EQ(found.placed[4].record, 159);
    EXPECT_EQ(found.placed[4].competitor.Club, QStringLiteral("JC BREST"));
}

TEST_F(PlaceFinderTest, SimpleLadderHalvesTakeTheirThirdFrom144And176WithoutSeventh)
{
    // Each half's losing semi-finalist entered its ladder at 152 (184): B won
    // the third place from E, G from D.
    const PlaceFinder::Places found = places(result_draws::simpleLadders());
    EXPECT_EQ(summary(found), (QStringList{"1 A@64", "2 C@96", "3 B@144", "3 G@176", "5 E@136", "5 D@184"}));
    EXPECT_TRUE(found.repechagePlaces);
}

TEST_F(PlaceFinderTest, OneHalfSimpleTheOtherDouble)
{
    Draw d = result_draws::doubleRepechage();
    // The first half ran the simple ladder: its losing semi-finalist BRAVO at 152.
    d.set(152, d.at(48)).set(144, d.at(48));
    const PlaceFinder::Places found = places(d);
    EXPECT_EQ(summary(found), (QStringList{"1 ALPHA Anne@64", "2 CHARLIE Claire@96", "3 BRAVO Berthe@144",
                                           "3 HOTEL Helene@192", "5 ECHO Emma@136", "5 BRAVO Berthe@190",
                                           "7 GOLF Gaelle@168"}));
}

TEST_F(PlaceFinderTest, TwoSheetsTakeTheFinalBetweenTheSheetsAndTheirOwnLadders)
{
    const Draw d = result_draws::twoSheets();
    const PlaceFinder::Places found = places(d);
    EXPECT_EQ(summary(found), (QStringList{"1 A@200", "2 C@364", "3 D@148", "3 G@170", "5 E@138", "5 B@171",
                                           "7 F@136", "7 I@168"}));
}

TEST_F(PlaceFinderTest, TwoSheetsBeforeTheirFinalGiveNoFirstNorSecond)
{
    Draw d(80);
    d.set(64, person(QStringLiteral("A"))).set(364, person(QStringLiteral("C"))).set(148, person(QStringLiteral("D")));
    const PlaceFinder::Places found = places(d);
    EXPECT_EQ(summary(found), (QStringList{"3 D@148"}));
    EXPECT_FALSE(found.repechagePlaces);
}

TEST_F(PlaceFinderTest, SecondOfTwoSheetsIsSheetOneWinnerWhenSheetTwoWon)
{
    Draw d(100);
    d.set(64, person(QStringLiteral("A"))).set(364, person(QStringLiteral("C"))).set(200, person(QStringLiteral("C")));
    EXPECT_EQ(summary(places(d)).mid(0, 2), (QStringList{"1 C@200", "2 A@64"}));
}

TEST_F(PlaceFinderTest, MastersTakesOneThirdAndNoRepechagePlaces)
{
    Draw d = result_draws::doubleRepechage();
    d.set(199, person(QStringLiteral("MASTERS Third")));
    const PlaceFinder::Places found = places(d, true);
    EXPECT_EQ(summary(found), (QStringList{"1 ALPHA Anne@64", "2 CHARLIE Claire@96", "3 MASTERS Third@199"}));
    EXPECT_FALSE(found.repechagePlaces);

    Draw big(70);
    big.set(200, person(QStringLiteral("A"))).set(64, person(QStringLiteral("A"))).set(364, person(QStringLiteral("C")));
    big.set(148, person(QStringLiteral("T")));
    EXPECT_EQ(summary(places(big, true)), (QStringList{"1 A@200", "2 C@364", "3 T@148"}));
}

TEST_F(PlaceFinderTest, TheSecondIsTheFinalistThatLinkSixNames)
{
    struct Case {
        const char* name;
        int link;
        const char* second;  // nothing: no second place
    };
    const Case cases[] = {
        {"the other finalist", 96, "2 CHARLIE Claire@96"},
        {"the winner's own finalist record", 32, nullptr},
        // A loser marked W or X leaves no link: no silver for it.
        {"no link", 0, nullptr},
        {"negative", -3, nullptr},
        {"a header record", 195, nullptr},
        {"a table finalist, not a finalist", 48, nullptr},
        {"far past the end", 30000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw d = result_draws::doubleRepechage();
        d.link(64, 6, c.link);
        const QStringList found = summary(places(d));
        EXPECT_EQ(found.size(), c.second ? 8 : 7);
        EXPECT_EQ(found.filter(QRegularExpression(QStringLiteral("^2 "))),
                  c.second ? QStringList{QString::fromLatin1(c.second)} : QStringList{});
    }
}

// Two finalists of one name: the linked record is the winner's own only
// when the whole record is, name, club, league and code.
TEST_F(PlaceFinderTest, ANamesakeBeatenInTheFinalIsSecond)
{
    struct Case {
        const char* name;
        common::Enreg_Tirage beaten;  // the first half's finalist at 32, beaten by the one at 96
        bool second;
    };
    const auto winner = person(QStringLiteral("DUP Jean"), QStringLiteral("IDF"), QStringLiteral("CLUB B"));
    auto ownRecord = winner;
    ownRecord.Grade = QStringLiteral("2D");  // a copy keeps the identity, not always the grade
    const Case cases[] = {
        {"another club", person(QStringLiteral("DUP Jean"), QStringLiteral("IDF"), QStringLiteral("CLUB A")), true},
        {"another league",
         person(QStringLiteral("DUP Jean"), QStringLiteral("IDF"), QStringLiteral("CLUB B"), QStringLiteral("NORD")),
         true},
        {"another code", person(QStringLiteral("DUP Jean"), QStringLiteral("NOR"), QStringLiteral("CLUB B")), true},
        {"the winner's own record", ownRecord, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw d(64);
        d.set(1, c.beaten).set(65, winner);
        d.set(32, c.beaten).set(96, winner).set(64, winner).link(64, 6, 32);
        const QStringList found = summary(places(d));
        EXPECT_EQ(found.filter(QRegularExpression(QStringLiteral("^2 "))),
                  c.second ? QStringList{QStringLiteral("2 DUP Jean@32")} : QStringList{});
    }
}

TEST_F(PlaceFinderTest, FightNumbersInWinnerRecordsReadAsBlank)
{
    Draw d = result_draws::doubleRepechage();
    d.set(64, fightNumber(QStringLiteral("27")));
    d.set(160, fightNumber(QStringLiteral(" 31")));
    const PlaceFinder::Places found = places(d);
    // The places of the fights that stand: the second bronze fight's, and
    // the sevenths of both repechage finals.
    EXPECT_EQ(summary(found),
              (QStringList{"3 HOTEL Helene@192", "5 BRAVO Berthe@190", "7 FOXTROT Fanny@152", "7 GOLF Gaelle@168"}));
    EXPECT_TRUE(found.unfinished);
    EXPECT_FALSE(found.repechagePlaces);
}

TEST_F(PlaceFinderTest, MissingOrEmptyFileIsAClassWithoutResultsAndNothingAppears)
{
    auto missing = PlaceFinder::readFile(path("FS3.TIV"), false);
    ASSERT_TRUE(missing.ok()) << missing.error().message.toStdString();
    EXPECT_FALSE(missing.value().has_value());
    EXPECT_FALSE(QFileInfo::exists(path("FS3.TIV")));

    test_files::write(path("FS4.TIV"), QByteArray(90, ' '));
    auto empty = PlaceFinder::readFile(path("FS4.TIV"), false);
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.value().has_value());
    EXPECT_EQ(test_files::read(path("FS4.TIV")), QByteArray(90, ' '));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("FS4.TIV")});
}

TEST_F(PlaceFinderTest, ReadingKeepsTheDrawFileBytesAndTime)
{
    result_draws::doubleRepechage().writeTo(path());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime old = QDateTime::currentDateTime().addDays(-3);
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    file.close();
    const QByteArray before = test_files::read(path());
    const QDateTime stamp = QFileInfo(path()).lastModified();

    ASSERT_TRUE(PlaceFinder::readFile(path(), false).ok());
    ASSERT_TRUE(PlaceFinder::readFile(path(), true).ok());
    EXPECT_EQ(test_files::read(path()), before);
    EXPECT_EQ(QFileInfo(path()).lastModified(), stamp);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MS1.TIV")});
}

TEST_F(PlaceFinderTest, ACompetitorCountNoDrawHoldsIsRefusedNamingTheFile)
{
    // Record 193 holds "9E9": Val reads nine thousand million.
    const QString file = path("MS1.TIV");
    ASSERT_TRUE(QFile::copy(QStringLiteral(JUDO_SOURCE_DIR "/tests/common/fixtures/MS1_count_9E9.TIV"), file));
    for (const bool masters : {false, true}) {
        auto found = PlaceFinder::readFile(file, masters);
        ASSERT_FALSE(found.ok());
        EXPECT_TRUE(found.error().message.contains(QDir::toNativeSeparators(file))) << found.error().message.toStdString();
        EXPECT_TRUE(found.error().message.contains(QStringLiteral("9E9"))) << found.error().message.toStdString();
    }
}

TEST(FightNumber, DigitsWithoutACodeOnly)
{
    struct Case {
        const char* code;
        const char* nom;
        bool fightNumber;
    };
    const Case cases[] = {{"", "12", true},        {"", " 7", true},          {"", "1234567", true},
                          {"IDF", "12", false},    {"", "", false},           {"", "12A", false},
                          {"", "DUPONT", false},   {"", "1 2", false},        {" 12", "", false}};
    for (const Case& c : cases) {
        common::Enreg_Tirage r;
        r.Code = QLatin1String(c.code);
        r.Nom = QLatin1String(c.nom);
        EXPECT_EQ(common::isFightNumber(r), c.fightNumber) << c.code << "/" << c.nom;
    }
}

}  // namespace

namespace {

namespace Base = common::Base_Categorie;

// A pool of the rows given: members A, B, C... at places 1, 2, 3... with
// the ranks given (nullptr: NULL), and every bout of every pair saved but
// those listed as only chosen (rows without a score), absent, or saved with
// both cells empty (a blank score in both rows): neither of the last two is
// fought (common/fought_bouts.h).
Base::PoolClassRows::Pool poolOf(std::initializer_list<const char*> ranks,
                                 const QList<std::pair<int, int>>& chosenOnly = {},
                                 const QList<std::pair<int, int>>& absent = {},
                                 const QList<std::pair<int, int>>& savedEmpty = {})
{
    Base::PoolClassRows::Pool pool;
    pool.number = 1;
    int place = 0;
    for (const char* rank : ranks) {
        Base::PouleRow row;
        row.poule = QStringLiteral("1");
        row.place = QString::number(++place);
        row.nom = QString(QChar(u'A' + place - 1)) + QStringLiteral("   ");
        row.ir = QStringLiteral("IDF");
        row.club = QStringLiteral("JC %1      ").arg(place);
        if (rank)
            row.classement = QLatin1String(rank);
        pool.fighters << row;
    }
    for (int a = 1; a <= place; ++a) {
        for (int b = a + 1; b <= place; ++b) {
            if (absent.contains(std::pair{a, b}))
                continue;
            const bool saved = !chosenOnly.contains(std::pair{a, b});
            for (const auto& [own, opponent] : {std::pair{a, b}, std::pair{b, a}}) {
                Base::CombatRow c;
                c.poule = QStringLiteral("1");
                c.combattant = QString::number(own);
                c.adversaire = QString::number(opponent);
                if (saved)
                    c.score = own == a ? QStringLiteral("1000 ") : QStringLiteral(" ");
                if (savedEmpty.contains(std::pair{a, b})) {
                    c.score = QStringLiteral(" ");
                    c.vict = QStringLiteral(" ");
                    c.pts = QStringLiteral("0");
                }
                pool.bouts << c;
            }
        }
    }
    return pool;
}

TEST(PlaceFinderPool, PlacesFollowTheStoredRanksOrNameWhatIsMissing)
{
    struct Case {
        const char* name;
        Base::PoolClassRows::Pool pool;
        QStringList places;    // "1 C@0"
        QStringList unfought;
        QStringList undecided;  // members of a fought pool without a rank
    };
    const Case cases[] = {
        {"ranked by Tableau", poolOf({"2", "4", "1", "3"}), {"1 C@0", "2 A@0", "3 D@0", "4 B@0"}, {}, {}},
        {"ranks with blanks as stored", poolOf({"2 ", " 1", "3"}), {"1 B@0", "2 A@0", "3 C@0"}, {}, {}},
        {"two ranks typed alike share the place", poolOf({"1", "1", "3"}), {"1 A@0", "1 B@0", "3 C@0"}, {}, {}},
        {"a bout chosen but not saved", poolOf({"1", "2", "3"}, {{1, 3}}), {}, {"1x3"}, {}},
        {"a bout saved with nothing in its cells", poolOf({"1", "2", "3"}, {}, {}, {{1, 2}}), {}, {"1x2"}, {}},
        {"a rank written with a leading zero", poolOf({"02", "01", "3"}), {"1 B@0", "2 A@0", "3 C@0"}, {}, {}},
        {"a class of one, ranked", poolOf({"1"}), {"1 A@0"}, {}, {}},
        {"a class of one, never ranked", poolOf({nullptr}), {"1 A@0"}, {}, {}},
        {"bouts without rows, in fight order", poolOf({"1", "2", "3", "4"}, {}, {{2, 3}, {1, 2}}), {}, {"1x2", "2x3"},
         {}},
        // Level places Tableau leaves without a rank until their deciding
        // contest, or a rank cleared by hand: the others stand.
        {"a rank still NULL", poolOf({"1", nullptr, "2"}), {"1 A@0", "2 C@0"}, {}, {"B"}},
        {"a rank of 0", poolOf({"1", "0", "2"}), {"1 A@0", "2 C@0"}, {}, {"B"}},
        {"a rank that is no number", poolOf({"1", "X", "2"}), {"1 A@0", "2 C@0"}, {}, {"B"}},
        {"a rank past the pool's size", poolOf({"1", "2", "4"}), {"1 A@0", "2 B@0"}, {}, {"C"}},
        {"no rank at all", poolOf({nullptr, nullptr, nullptr}), {}, {}, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlaceFinder::PoolPlaces found = PlaceFinder::readPool(c.pool, false);
        EXPECT_EQ(found.places ? summary(*found.places) : QStringList(), c.places);
        EXPECT_EQ(found.unfought, c.unfought);
        EXPECT_EQ(found.undecided, c.undecided);
        EXPECT_EQ(bool(found.places), c.unfought.isEmpty()) << "placed once every bout is fought";
    }
    // Each place carries the member's fields as a draw record would, trimmed.
    const PlaceFinder::PoolPlaces ranked = PlaceFinder::readPool(poolOf({"2", "1"}), false);
    ASSERT_TRUE(ranked.places);
    const common::Enreg_Tirage& first = ranked.places->placed.first().competitor;
    EXPECT_EQ(first.Nom, QStringLiteral("B"));
    EXPECT_EQ(first.Club, QStringLiteral("JC 2"));
    EXPECT_EQ(first.Code, QStringLiteral("IDF"));
    EXPECT_FALSE(ranked.places->repechagePlaces);
}

// A team pool of three: each encounter's two rows hold its teams' bouts
// won, "v" and points (Score_Rencontre), Vict and Pts their counts. An
// encounter saved level waits for its deciding bout: the pool is not fought
// to its end, and is named with it still to fight, whatever ranks Tableau
// showed; once its deciding bout marks a winner ("+"), the pool is placed.
// An individual pool reads the same rows as fought.
TEST(PlaceFinderPool, ATeamPoolWaitsForTheDecidingBoutOfALevelEncounter)
{
    struct Case {
        const char* name;
        const char* level23;    // team 2's result against team 3 (team 3's is "3v30")
        bool team;
        QStringList unfought;
    };
    const Case cases[] = {
        {"saved level, its deciding bout to come", "3v30", true, {"2x3"}},
        {"its deciding bout won by team 2", "3v30+", true, {}},
        {"an individual pool reads no encounter", "3v30", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base::PoolClassRows::Pool pool = poolOf({"1", "2", "3"});
        for (Base::CombatRow& row : pool.bouts) {
            const int own = row.combattant.toInt();
            const int opponent = row.adversaire.toInt();
            const bool level = (own == 2 && opponent == 3) || (own == 3 && opponent == 2);
            row.score = level ? QLatin1String(own == 2 ? c.level23 : "3v30") : QLatin1String(own < opponent ? "4v40" : "3v30");
            row.vict = row.score->left(1);
            row.pts = row.score->mid(2, 2);
        }
        const PlaceFinder::PoolPlaces found = PlaceFinder::readPool(pool, c.team);
        EXPECT_EQ(found.unfought, c.unfought);
        const QStringList placed = c.unfought.isEmpty() ? QStringList{"1 A@0", "2 B@0", "3 C@0"} : QStringList();
        EXPECT_EQ(found.places ? summary(*found.places) : QStringList(), placed);
    }
}

}  // namespace
