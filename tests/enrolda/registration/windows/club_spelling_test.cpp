// A club typed in lower case in the entry grid ("jc voiron") that the club
// table or the licence base knows (as JC VOIRON) is stored as they spell it,
// so that the draw separates by club what is one club: in a class of six
// from five clubs, drawn by club from several seeds, the two JC VOIRON
// fighters always land in different halves of the bracket. The category
// file and the draw file are read back.

#include "enrolda/draw/windows/draw_controller.h"
#include "enrolda/draw/windows/bracket_screens.h"
#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "platform/manual_clock.h"
#include "platform/seeded_random_source.h"
#include "tests/enrolda/licence_rows.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace enrolda_test::scanner;

constexpr int kDrawRecord = 91;
constexpr int kDrawClubOffset = 13;  // code 3, league 10
constexpr int kDrawClubWidth = 15;
constexpr int kWinnerRecord = 64;  // the first sheet's winner: the halves meet there
constexpr int kClubSeparation = 3;
constexpr int kDraws = 8;

struct ClubSource {
    const char* name;
    bool clubTable;  // else the licence base
};

void PrintTo(const ClubSource& source, std::ostream* os)
{
    *os << source.name;
}

// -60 of five, each of a club of his own; the sixth is typed.
QList<CategoryRow> fiveOfFiveClubs()
{
    QList<CategoryRow> rows;
    const std::pair<const char*, const char*> competitors[] = {
        {"ALLIER Marc", "JC VOIRON"}, {"BRUN Leo", "DOJO ALPIN"},  {"CLERC Max", "JC CHAMBERY"},
        {"DIAS Noa", "JUDO GRENOBLE"}, {"ERNST Tom", "AS ANNECY"},
    };
    for (const auto& [nom, club] : competitors)
        rows << CategoryRow{{"PDS", "1"},   {"NPOIDS", "-60"}, {"NOM", nom},    {"CLUB", club},
                            {"IR", "SE"},   {"LIGUE", "ALPES"}, {"DEP", "38"},  {"PI", "3"},
                            {"PN", "0"},    {"XTYPE", "Q"},    {"SEXE", "M"},   {"AGE", "S"},
                            {"BONUS", "50"}, {"QUOTA", "0"},   {"GRADE", "1D"}};
    return rows;
}

class ClubSpellingTest : public ScannerSpeedTest, public ::testing::WithParamInterface<ClubSource> {
protected:
    void SetUp() override
    {
        ScannerSpeedTest::SetUp();
        if (GetParam().clubTable)
            test_files::write(QDir(folders_.system()).filePath(QStringLiteral("club.dbf")),
                              test_dbf::table(enrolda_test::kClubFields, {{"JC VOIRON", "38", "ALPES", "SE", "7", "3"}}));
        else
            enrolda_test::seedLicences(folders_, {{"M7001", "ALLIER Marc", "JC VOIRON", "SE", "M", "2001-01-01"},
                                                  {"M7002", "GIRARD Paul", "JC VOIRON", "SE", "M", "2002-02-02"}});
    }

    // The class drawn by club, from the windows, with `seed`; the draw file's
    // bytes.
    QByteArray drawnBy(quint64 seed)
    {
        const QString drawFile = QDir(folders_.competition()).filePath(QStringLiteral("MS1.TIV"));
        QFile::remove(drawFile);
        platform::SeededRandomSource random(seed);
        platform::ManualClock clock(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
        enrolda::DrawController controller(state_, tirage_, random, nullptr);
        enrolda::BracketScreens screens(state_, random, clock, nullptr);
        screens.setPrintersAvailable([] { return false; });
        screens.setAnimation(false);
        screens.setWorkingFolder(folders_.competition());
        controller.setDrawnHandler([&screens](enrolda::WeightClassDraw& tirage) { return screens.Affiche_Tableau(tirage); });
        dialogs_.driveWindow([](QDialog& shown) {
            auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
            level.Liste1()->setCurrentRow(kClubSeparation);
            level.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) {
            auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            weights.Liste1()->setCurrentRow(0);
            weights.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click(); });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::PresentCountDialog&>(shown).Commande1()->click(); });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::FirstBracketScreen&>(shown).Commande3()->click(); });
        controller.start(QStringLiteral("OPEN DES ALPES"), QStringLiteral("15 MARS 2025 VOIRON"));
        return test_files::read(drawFile);
    }

    enrolda::WeightClassDraw tirage_;
};

TEST_P(ClubSpellingTest, AClubTypedInLowerCaseIsOneClubForTheDraw)
{
    enrolda_test::writeCategory(categoryFile(), fiveOfFiveClubs());
    answerMessages(60);
    openMenSeniors(QStringLiteral("-60"));
    goTo(grid()->entryModel()->newLineRow(), eg::Nom);
    enrolda_test::typeKeys(QStringLiteral("FAURE Luc"));
    pressKey(Qt::Key_Tab);
    enrolda_test::scan(QStringLiteral("jc voiron"));
    QApplication::processEvents();

    const QList<QStringList> stored = test_support::dbfRows(categoryFile());
    ASSERT_EQ(stored.size(), 6);
    EXPECT_EQ(stored[5].value(Champ::NOM), QStringLiteral("FAURE Luc"));
    EXPECT_EQ(stored[5].value(Champ::CLUB), QStringLiteral("JC VOIRON"));
    EXPECT_EQ(stored[5].value(Champ::IR), QStringLiteral("SE"));

    for (quint64 seed = 1; seed <= kDraws; ++seed) {
        const QByteArray drawn = drawnBy(seed);
        ASSERT_FALSE(drawn.isEmpty()) << "draw " << seed;
        QList<int> voiron;
        for (int record = 1; record < 2 * kWinnerRecord; record += 2) {
            const QByteArray club = drawn.mid((record - 1) * kDrawRecord + kDrawClubOffset, kDrawClubWidth).trimmed();
            if (QString::fromLatin1(club).compare(QStringLiteral("JC VOIRON"), Qt::CaseInsensitive) == 0)
                voiron << record;
        }
        ASSERT_EQ(voiron.size(), 2) << "draw " << seed;
        EXPECT_NE(voiron[0] < kWinnerRecord, voiron[1] < kWinnerRecord)
            << "draw " << seed << ": JC VOIRON in records " << voiron[0] << " and " << voiron[1];
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ClubSpellingTest,
                         ::testing::Values(ClubSource{"ClubTable", true}, ClubSource{"LicenceBase", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
