// The weigh-in and participants lists printed from the entry window's
// toolbar on the shipped settings, for a class with namesakes (two BERNARD
// Luc of two clubs) and a club with a namesake in another class: every group
// is headed by the number of its competitors, namesakes each counted, and
// within a group competitors alike in the list's sort fields follow in name
// order, as people read names (ÉMERY among the E), not in the order they
// were registered. The PDF is read back.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/enrolda/registration/windows/toolbar_lists.h"
#include "tests/support/poppler.h"

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;
using Liste = enrolda::CompetitorLists::Liste;
using Tri = enrolda::CompetitorLists::Tri;

struct PrintedList {
    const char* name;
    const char* settings;  // appended to the shipped settings: the language
    Liste liste;
    Tri tri;
    // Group headings (their count in brackets) and names, in printed order.
    QStringList lines;
};

void PrintTo(const PrintedList& list, std::ostream* os)
{
    *os << list.name;
}

// In registration order: the class -60 of six, all of one code, presence
// and placing, and DURAND Marc again in -66.
const QList<enrolda_test::CategoryRow> kRegistered = [] {
    QList<enrolda_test::CategoryRow> rows;
    const auto add = [&rows](const char* pds, const char* npoids, const QByteArray& nom, const char* club) {
        rows << enrolda_test::CategoryRow{{"PDS", pds},   {"NPOIDS", npoids}, {"NOM", nom},   {"CLUB", club},
                                          {"IR", "SE"},   {"LIGUE", "ALPES"}, {"PI", "3"},    {"PN", "0"},
                                          {"XTYPE", "Q"}, {"SEXE", "M"},      {"AGE", "S"},   {"DEP", "38"}};
    };
    add("1", "-60", "MARTIN Paul", "JC VOIRON");
    add("1", "-60", "BERNARD Luc", "JC VOIRON");
    add("1", "-60", "\xC9MERY Adrien", "DOJO ALPIN");
    add("1", "-60", "BERNARD Luc", "JC CHAMBERY");
    add("1", "-60", "DURAND Marc", "JC VOIRON");
    add("1", "-60", "ANDRE Noel", "DOJO ALPIN");
    add("2", "-66", "DURAND Marc", "JC VOIRON");
    return rows;
}();

const QStringList kWeighInByWeight = {"-60 (6)",     "ANDRE Noel",  "BERNARD Luc", "BERNARD Luc", "DURAND Marc",
                                      "ÉMERY Adrien", "MARTIN Paul", "-66 (1)",     "DURAND Marc"};
const QStringList kParticipantsByClub = {"DOJO ALPIN (2)", "ANDRE Noel",  "ÉMERY Adrien", "JC CHAMBERY (1)",
                                         "BERNARD Luc",    "JC VOIRON (4)", "BERNARD Luc", "DURAND Marc",
                                         "DURAND Marc",    "MARTIN Paul"};
constexpr char kEnglish[] = "Langue= 1\r\n";

const PrintedList kPrintedLists[] = {
    {"WeighInListByWeightFrench", "", Liste::Pesee, Tri::Poids, kWeighInByWeight},
    {"WeighInListByWeightEnglish", kEnglish, Liste::Pesee, Tri::Poids, kWeighInByWeight},
    {"ParticipantsListByClubFrench", "", Liste::Participants, Tri::Club, kParticipantsByClub},
    {"ParticipantsListByClubEnglish", kEnglish, Liste::Participants, Tri::Club, kParticipantsByClub},
};

class ListsCountAndOrderTest : public ScannerSpeedTest, public ::testing::WithParamInterface<PrintedList> {
protected:
    void SetUp() override
    {
        ScannerSpeedTest::SetUp();
        folders_.writeIni(folders_.ini() + GetParam().settings);
    }
};

TEST_P(ListsCountAndOrderTest, EachGroupCountsItsCompetitorsAndReadsInNameOrder)
{
    enrolda_test::writeCategory(categoryFile(), kRegistered);
    answerMessages();
    openMenSeniors(QStringLiteral("-60"));

    const QString text = enrolda_test::printedFromToolbar(*window_, dialogs_, folders_.competition(), GetParam().liste,
                                                          GetParam().tri);
    qsizetype last = -1;
    for (const QString& line : GetParam().lines) {
        const qsizetype at = text.indexOf(line, last + 1);
        EXPECT_GT(at, last) << line.toStdString() << " missing or out of order in\n" << text.toStdString();
        last = std::max(last, at);
    }
    if (const QString keep = qEnvironmentVariable("JUDO_KEEP_OUTPUT"); !keep.isEmpty()) {
        const QStringList pdfs = QDir(folders_.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        test_poppler::run(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                           QStringLiteral("-singlefile"), QDir(folders_.competition()).filePath(pdfs.value(0)),
                           keep + QLatin1Char('/') + QLatin1String(GetParam().name)});
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListsCountAndOrderTest, ::testing::ValuesIn(kPrintedLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
