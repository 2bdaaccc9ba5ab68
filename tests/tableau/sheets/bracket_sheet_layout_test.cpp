// Every printed bracket sheet as a reader sees it: no text runs into another
// and none leaves the page, for every size from 2 to 128, in the play-off,
// repechage and plain layouts, French and English, with every record of the
// sheet holding names, clubs, scores and techniques as long as their fields.
// The same sheets in the PDF's real fonts for a few sizes.

#include "bracket_sheet_fixture.h"

#include "common/arbre_tableau.h"
#include "platform/print/page_canvas.h"
#include "platform/print/pdf_backend.h"
#include "tests/support/poppler.h"
#include "tests/support/sheet_layout.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace bracket_sheet_test;

namespace {

enum class Layout { Plain, PlayOff, Repechage };

const char* nameOf(Layout layout)
{
    switch (layout) {
    case Layout::Plain: return "plain";
    case Layout::PlayOff: return "playOff";
    case Layout::Repechage: return "repechage";
    }
    return "";
}

struct SheetCase {
    int count;
    Layout layout;
    bool english;
};

std::string caseLabel(const SheetCase& c)
{
    return std::string(nameOf(c.layout)) + std::to_string(c.count) + (c.english ? "English" : "French");
}

std::string caseName(const ::testing::TestParamInfo<SheetCase>& info)
{
    return caseLabel(info.param);
}

// Named by its case in the test's name and in a failure.
void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << caseLabel(c);
}

// The scores of the fight whose winner record `record` holds, each of the
// five characters of its field and found on no other record: the winner's
// with a decision letter, then the loser's.
QString winnerScore(int record)
{
    return QString::number(record).rightJustified(4, QLatin1Char('0')) + QLatin1Char('H');
}

QString loserScore(int record)
{
    return QLatin1Char('0') + QString::number(record).rightJustified(4, QLatin1Char('0'));
}

// A record as wide as its fields run: capitals of the widest letters, a name
// and a club of 20 and 15 characters, both scores with a decision letter.
Enreg_Tirage widest(int record)
{
    const QString n = QString::number(record).rightJustified(3, QLatin1Char('0'));
    Enreg_Tirage r = winner(QStringLiteral("MONTGOMERY-WAWRZ") + n + QLatin1Char('M'), winnerScore(record),
                            loserScore(record), QStringLiteral("harai-goshi-gae"));
    r.Code = QStringLiteral("M") + n.right(2);
    r.Club = QStringLiteral("DOJO CHAMBE") + n + QLatin1Char('M');
    r.Ligue = QStringLiteral("MIDI") + n;
    r.Grade = QStringLiteral("6D");
    return r;
}

BracketSheetInput fullSheet(const SheetCase& c)
{
    BracketPrintSettings settings;
    switch (c.layout) {
    case Layout::Plain: settings = settingsOf(false, false, false, false); break;
    case Layout::PlayOff: settings = settingsOf(true, false, false, false); break;
    case Layout::Repechage: settings = settingsOf(false, true, true, true); break;
    }
    BracketSheetInput input = inputFor(c.count, settings);
    input.titre1 = QStringLiteral("Championnat départemental par équipes et individuels");
    input.titre2 = QStringLiteral("Samedi 12 mars 2005, Palais des Sports de Lyon-Gerland");
    input.poidsCategorie = QStringLiteral("-100");
    input.texts.tapis = c.english ? QStringLiteral("Mat No ") : QStringLiteral("Tapis N°");
    input.texts.piedDePage = c.english ? QStringLiteral("Semi-final losers fight in the repechage")
                                       : QStringLiteral("Les perdants des demi-finalistes sont repêchés");
    const int sheets = c.count > 64 ? 2 : 1;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        for (int o = 1; o <= 192; ++o) {
            if (o != 128)
                input.records.set(sheet * 300 + o, widest(sheet * 300 + o));
        }
    }
    // The sheet winners name their beaten finalists, so that the ranking
    // block has a second to print.
    Enreg_Tirage first = widest(64);
    first.Liens[5] = 32;
    input.records.set(64, first);
    for (int r : {199, 200, 201})
        input.records.set(r, widest(r));
    input.records.set(197, countRecord(QStringLiteral("12")));
    return input;
}

class BracketSheetLayout : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BracketSheetLayout, NoTextRunsIntoAnotherOrOffThePage)
{
    const std::unique_ptr<Job> job = run(fullSheet(GetParam()));
    EXPECT_TRUE(job->outcome.complete()) << job->outcome.failures.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(sheet_layout::recordedTextsApart(job->backend, QString::fromStdString(caseName({GetParam(), 0}))));
}

// The tree level of a sheet's entrants: a sheet of 64 slots takes them in
// its first round, a smaller bracket as far up as it has rounds to fight.
int entrantLevel(int count)
{
    const int perSheet = std::min(count, common::Arbre_Tableau::kSlotsPerSheet);
    int level = common::Arbre_Tableau::kTopLevel;
    for (int fought = 1; fought < std::max(perSheet, 4); fought *= 2)
        --level;
    return level;
}

// Every fight of every sheet prints its score as the draw file holds it, the
// winner's then the loser's, whole in one text at the head of its line, once:
// no backslash, no letter set apart.
TEST_P(BracketSheetLayout, ScoresPrintAsStored)
{
    const SheetCase& c = GetParam();
    const std::unique_ptr<Job> job = run(fullSheet(c));
    const QList<Text> printed = texts(*job);
    for (const Text& t : printed) {
        EXPECT_FALSE(t.text.contains(QLatin1Char('\\'))) << t.text.toStdString();
        EXPECT_NE(t.text.trimmed(), QStringLiteral("H")) << "a decision letter printed on its own";
    }
    int fights = 0;
    for (int sheet = 1; sheet <= common::Arbre_Tableau::sheetCount(c.count); ++sheet) {
        const int base = common::Arbre_Tableau::base(sheet);
        for (int o = 1; o <= common::Arbre_Tableau::kLastTreeOffset; ++o) {
            if (common::Arbre_Tableau::level(o) <= entrantLevel(c.count))
                continue;
            ++fights;
            const QString score = winnerScore(base + o) + QLatin1Char('/') + loserScore(base + o);
            QStringList holding;
            for (const Text& t : printed) {
                if (t.text.contains(score))
                    holding << t.text;
            }
            ASSERT_EQ(holding.size(), 1) << "record " << base + o << " prints its score " << score.toStdString() << " "
                                         << holding.size() << " times: " << holding.join(u" | ").toStdString();
            EXPECT_TRUE(holding.front().startsWith(score)) << holding.front().toStdString();
        }
    }
    // Every competitor but one per sheet loses a fight of the sheet.
    EXPECT_GE(fights, c.count - common::Arbre_Tableau::sheetCount(c.count));
}

std::vector<SheetCase> allCases()
{
    std::vector<SheetCase> cases;
    for (int count : {2, 4, 5, 8, 9, 16, 17, 32, 33, 64, 65, 128}) {
        for (Layout layout : {Layout::Plain, Layout::PlayOff, Layout::Repechage})
            cases.push_back({count, layout, false});
    }
    for (int count : {8, 32, 64, 128})
        cases.push_back({count, Layout::Repechage, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sizes, BracketSheetLayout, ::testing::ValuesIn(allCases()), caseName);

// In the PDF's fonts, wider than the recording's. JUDO_KEEP_SHEETS keeps the
// PDFs to look at.
class BracketSheetPdfLayout : public ::testing::TestWithParam<SheetCase> {};

TEST_P(BracketSheetPdfLayout, NoWordRunsIntoAnother)
{
    if (!test_poppler::installed())
        return;
    QTemporaryDir dir;
    test_poppler::keepSheetsWhenAsked(dir);
    const QString name = QString::fromStdString(caseName({GetParam(), 0}));
    const QString path = dir.filePath(name + QStringLiteral(".pdf"));
    {
        platform::PdfBackend backend(path, name);
        platform::PageCanvas canvas(backend);
        const tableau::PrintOutcome outcome = tableau::BracketSheetPrinter(canvas, fullSheet(GetParam())).print();
        ASSERT_TRUE(outcome.complete()) << outcome.failures.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(sheet_layout::pdfWordsApart(path, name));
}

INSTANTIATE_TEST_SUITE_P(Sizes, BracketSheetPdfLayout,
                         ::testing::Values(SheetCase{8, Layout::Repechage, false}, SheetCase{32, Layout::PlayOff, false},
                                           SheetCase{64, Layout::Repechage, true}, SheetCase{128, Layout::PlayOff, false}),
                         caseName);

}  // namespace
