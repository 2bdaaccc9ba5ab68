/*
 * Checks how a clicked bracket label becomes a fight to record, and what recording it writes into
 * a draw file. Both `locateEntry` and `labelRecord` turn a label in a `LabelWindow` into an
 * `EntryTarget`. The parameterised `RecordEntry` cases then run the call chain in its required
 * order: `locateEntry`, `beginEntry`, `ResultForm::forEntry`, `check`, `validated`, then
 * `recordEntry`. They compare the whole file with the starting bytes plus only the records each
 * case expects to change. The `ResultForm` tests cover the counter presses, the refusals tied to
 * each score's fifth character, and how a stored result is shown for correction.
 */
#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/result_form.h"

#include "bracket_draw_files.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QTemporaryDir>

#include <map>
#include <vector>

using bracket_files::drawBytes;
using bracket_files::Fields;
using bracket_files::handRecord;
using bracket_files::header;
using bracket_files::person;
using bracket_files::recordOf;
using tableau::DialogOutcome;
using tableau::EntryTarget;
using tableau::LabelWindow;
using tableau::ResultForm;

namespace {

struct LocateCase {
    LabelWindow window;
    int label;
    EntryTarget expected;
};

TEST(ResultEntryTest, LabelsLocateTheirFight)
{
    // Each row pairs a window and a label with its expected record, level, winner node, opponent
    // and winner label. For example, label 0 in window {0,0,0} gives record 1 against opponent 3,
    // with the winner going to node 2. A base of 300 shifts record, winner node and opponent by
    // 300 (301, 302, 303) but leaves the winner label at 1. The view value 32 puts label 0 on
    // record 8 at level 4.
    const std::vector<LocateCase> cases{
        {{0, 0, 0}, 2, {3, 1, 2, 1, 1}},
        {{0, 0, 0}, 0, {1, 1, 2, 3, 1}},
        {{0, 0, 0}, 1, {2, 2, 4, 6, 3}},
        {{0, 0, 0}, 3, {4, 3, 8, 12, 7}},
        {{0, 0, 0}, 11, {12, 3, 8, 4, 7}},
        {{0, 0, 0}, 14, {15, 1, 14, 13, 13}},
        {{0, 16, 0}, 0, {17, 1, 18, 19, 1}},
        {{0, 112, 0}, 13, {126, 2, 124, 122, 11}},
        {{300, 0, 0}, 0, {301, 1, 302, 303, 1}},
        {{0, 0, 32}, 0, {8, 4, 16, 24, 1}},
        {{0, 0, 32}, 1, {16, 5, 32, 48, 3}},
        {{0, 0, 32}, 3, {32, 6, 64, 96, 7}},
        {{0, 0, 32}, 11, {96, 6, 64, 32, 7}},
        {{0, 0, 32}, 13, {112, 5, 96, 80, 11}},
        {{0, 0, 32}, 14, {120, 4, 112, 104, 13}},
        {{300, 0, 32}, 3, {332, 6, 364, 396, 7}},
    };
    for (const LocateCase& c : cases) {
        const auto got = tableau::locateEntry(c.window, c.label);
        // Every row here is expected to locate a fight, so an empty optional stops the test before
        // `got` is dereferenced.
        ASSERT_TRUE(got.has_value());
        const auto at = testing::Message() << "base " << c.window.baseFeuille << " offset " << c.window.decalageVertical
                                           << " view " << c.window.vueDerniersTours << " label " << c.label;
        EXPECT_EQ(got->record, c.expected.record) << at;
        EXPECT_EQ(got->level, c.expected.level) << at;
        EXPECT_EQ(got->winnerNode, c.expected.winnerNode) << at;
        EXPECT_EQ(got->opponent, c.expected.opponent) << at;
        EXPECT_EQ(got->winnerLabel, c.expected.winnerLabel) << at;
        // `labelRecord` must give the same record that `locateEntry` found for the same window and
        // label.
        EXPECT_EQ(tableau::labelRecord(c.window, c.label), c.expected.record) << at;
    }
}

const Fields kAubert = person("AUBERT Alain", "JC ANTONY");
const Fields kBrun = person("BRUN Bruno", "US METRO");
const Fields kCaron = person("CARON Cedric");

// Takes its own copy of `f`, replaces the eight links and the three texts, and returns it. The
// texts default to empty strings, so a call that passes only links also clears both scores and the
// technique text.
Fields withLinks(Fields f, std::array<int, 8> links, const char* s1 = "", const char* s2 = "", const char* texte = "")
{
    f.links = links;
    f.score1 = s1;
    f.score2 = s2;
    f.texte = texte;
    return f;
}

// One recording scenario: the records in the file before, the window and label clicked, how the
// dialog ended, the two score texts typed, and the systematic flag and competitor count passed to
// `recordEntry`.
struct Recording {
    const char* name;
    std::map<int, Fields> given;
    LabelWindow window;
    int label;
    DialogOutcome::Kind kind;
    const char* score1;
    const char* score2;
    bool systematique;
    int nbCombattants;
    std::map<int, Fields> expected;  // the records that change
};

// Named by its case in the test's name and in a failure.
void PrintTo(const Recording& c, std::ostream* os)
{
    *os << c.name;
}

class RecordEntry : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordEntry, WritesTheWinnerNodeByteForByte)
{
    const Recording& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("MS1.TIV");
    std::map<int, Fields> given = c.given;
    // Record 193 always gets the header " 12", and it replaces any record 193 a case gives.
    given[193] = header(" 12");
    const QByteArray before = drawBytes(given);
    // The file must exist before it is opened, because `ReadWriteExisting` mode is used.
    test_files::write(path, before);
    auto file = common::DrawFile::open(path, common::DrawFile::Mode::ReadWriteExisting);
    ASSERT_TRUE(file.ok());

    const auto target = tableau::locateEntry(c.window, c.label);
    ASSERT_TRUE(target);
    auto start = tableau::beginEntry(*file.value(), *target);
    ASSERT_TRUE(start.ok());
    // The form starts from the clicked record and the winner node that `beginEntry` read.
    ResultForm form = ResultForm::forEntry(start.value().clicked, start.value().winner);
    form.texte1 = c.score1;
    form.texte2 = c.score2;
    form.texte3 = "Uchi Mata";
    // `validated()` is only taken after the form passes `check`, so the score texts of every case
    // must be acceptable.
    ASSERT_EQ(form.check(), ResultForm::Refusal::None);
    const DialogOutcome outcome{c.kind, form.validated()};
    auto recorded = tableau::recordEntry(*file.value(), *target, start.value(), outcome, c.systematique,
                                         c.nbCombattants);
    ASSERT_TRUE(recorded.ok()) << recorded.error().message.toStdString();
    // Releasing the only owner of the open file comes before its bytes are read back from the
    // path.
    file.value().reset();

    QByteArray expected = before;
    for (const auto& [n, f] : c.expected)
        expected.replace((n - 1) * 91, 91, handRecord(f));
    EXPECT_TRUE(test_files::sameBytes(expected, test_files::read(path)));
}

using K = DialogOutcome::Kind;

std::vector<Recording> recordings()
{
    // A result already held on node 2: links 9 and 9 in places 5 and 6, score "0010 " / "0000 "
    // and the text "o goshi".
    const Fields stored = withLinks(kAubert, {0, 0, 0, 0, 0, 9, 9, 0}, "0010 ", "0000 ", "o goshi");
    // In these cases a validated fight sets link 0 to the opponent and the last link to 17 for a
    // first-round node, 9 in the second round, or 2 in the last-rounds view. A loser code "X" or
    // "W" leaves link 0 at zero and keeps the stored 9, 9. Clearing leaves only the last link.
    // "Stored" keeps the old scores and text. Only the systematic case with 12 competitors also
    // writes the loser into record 129; with 65 it does not.
    return {
        {"slot_1_validated", {{1, kAubert}, {3, kBrun}}, {0, 0, 0}, 0, K::Validated, "1000 ", "0000 ", false, 12,
         {{2, withLinks(kAubert, {3, 0, 0, 0, 0, 0, 0, 17}, "1000 ", "0000 ", "uchi mata")}}},
        {"opponent_clicked", {{1, kAubert}, {3, kBrun}}, {0, 0, 0}, 2, K::Validated, "0100 ", "0001 ", false, 12,
         {{2, withLinks(kBrun, {1, 0, 0, 0, 0, 0, 0, 17}, "0100 ", "0001 ", "uchi mata")}}},
        {"loser_x_leaves_links", {{1, kAubert}, {3, kBrun}, {2, stored}}, {0, 0, 0}, 0, K::Validated, "0000A", "0000X",
         false, 12, {{2, withLinks(kAubert, {0, 0, 0, 0, 0, 9, 9, 17}, "0000A", "0000X", "uchi mata")}}},
        {"loser_w_leaves_links", {{1, kAubert}, {3, kBrun}, {2, stored}}, {0, 0, 0}, 0, K::Validated, "0000 ", "0000W",
         false, 12, {{2, withLinks(kAubert, {0, 0, 0, 0, 0, 9, 9, 17}, "0000 ", "0000W", "uchi mata")}}},
        {"cleared", {{1, kAubert}, {3, kBrun}, {2, stored}}, {0, 0, 0}, 0, K::Cleared, "1000 ", "0000 ", false, 12,
         {{2, withLinks(Fields{}, {0, 0, 0, 0, 0, 0, 0, 17})}}},
        {"stored_without_dialog", {{1, kAubert}, {3, kBrun}, {2, stored}}, {0, 0, 0}, 2, K::Stored, "1000 ", "0000 ", false,
         12, {{2, withLinks(kAubert, {1, 0, 0, 0, 0, 0, 0, 17}, "0010 ", "0000 ", "o goshi")}}},
        // The winner of the second round carries his first link.
        {"second_round", {{2, withLinks(kAubert, {3})}, {6, withLinks(kCaron, {7})}}, {0, 0, 0}, 1, K::Validated, "0001 ", "0000 ",
         false, 12, {{4, withLinks(kAubert, {3, 6, 0, 0, 0, 0, 0, 9}, "0001 ", "0000 ", "uchi mata")}}},
        {"last_rounds_semi_final", {{16, kAubert}, {48, kBrun}}, {0, 0, 32}, 1, K::Validated, "1000 ", "0000 ", false, 12,
         {{32, withLinks(kAubert, {0, 0, 0, 0, 48, 0, 0, 2}, "1000 ", "0000 ", "uchi mata")}}},
        {"systematic_copy", {{1, kAubert}, {3, kBrun}}, {0, 0, 0}, 0, K::Validated, "1000 ", "0000 ", true, 12,
         {{2, withLinks(kAubert, {3, 0, 0, 0, 0, 0, 0, 17}, "1000 ", "0000 ", "uchi mata")}, {129, kBrun}}},
        {"no_systematic_copy_above_64", {{1, kAubert}, {3, kBrun}}, {0, 0, 0}, 0, K::Validated, "1000 ", "0000 ", true, 65,
         {{2, withLinks(kAubert, {3, 0, 0, 0, 0, 0, 0, 17}, "1000 ", "0000 ", "uchi mata")}}},
    };
}

// Each instance's test name is the case's `name` field.
INSTANTIATE_TEST_SUITE_P(Cases, RecordEntry, ::testing::ValuesIn(recordings()),
                         [](const auto& info) { return std::string(info.param.name); });

// Presses on the counters: (label, left button) then the two score texts.
struct Presses {
    std::vector<std::pair<int, bool>> presses;
    const char* texte1;
    const char* texte2;
};

TEST(ResultFormTest, Counters)
{
    // Traced presses: labels 0, 1, 1 give "1200 ". Label 4 also raises the other text's fourth
    // digit, so three presses give "00003" against "0100 ", and three right presses return "0000"
    // without the trailing blank. Four presses on label 9 give "00004"; seven give "0000A", and
    // those cases also expect texte1 as "1000 ". Twelve presses on label 5 stop at "9000 ".
    const std::vector<Presses> cases{
        {{}, "0000 ", "0000 "},
        {{{0, true}, {1, true}, {1, true}}, "1200 ", "0000 "},
        {{{4, true}}, "00001", "0001 "},
        {{{4, true}, {4, true}, {4, true}}, "00003", "0100 "},
        {{{4, true}, {4, true}, {4, true}, {4, false}, {4, false}, {4, false}}, "0000", "0000 "},
        {{{9, true}, {9, true}, {9, true}, {9, true}}, "1000 ", "00004"},
        {{{9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, true}, {9, true}}, "1000 ", "0000A"},
        // Counts stay within 0 to 9: the code keeps its fifth place.
        {{{8, false}}, "0000 ", "0000 "},
        {std::vector<std::pair<int, bool>>(12, {5, true}), "0000 ", "9000 "},
    };
    for (const Presses& c : cases) {
        ResultForm form;
        // The boxes are filled from the default texts before any press, so the counts start from
        // zero.
        form.boxesFromTexts();
        for (const auto& [label, left] : c.presses)
            form.pressLabel(label, left);
        EXPECT_EQ(form.texte1, c.texte1) << c.presses.size() << " presses";
        EXPECT_EQ(form.texte2, c.texte2) << c.presses.size() << " presses";
    }
    // A code that is not a penalty step does not move.
    ResultForm fixed;
    fixed.texte1 = "0000F";
    fixed.boxesFromTexts();
    fixed.pressLabel(4, true);
    fixed.pressLabel(4, false);
    EXPECT_EQ(fixed.texte1, "0000F");
}

// A winner whose fifth character is "X", "0" or "h" is refused. A loser whose fifth character is
// "0" is refused. Texts shorter than five characters, "M" on both sides, and "W" against "X" all
// pass.
TEST(ResultFormTest, FifthCharacters)
{
    const std::vector<std::tuple<const char*, const char*, ResultForm::Refusal>> cases{
        {"0000 ", "0000 ", ResultForm::Refusal::None},
        {"0000", "000", ResultForm::Refusal::None},
        {"0000M", "0000M", ResultForm::Refusal::None},
        {"0000W", "0000X", ResultForm::Refusal::None},
        {"0000X", "0000 ", ResultForm::Refusal::WinnerPenalty},
        {"00000", "0000 ", ResultForm::Refusal::WinnerPenalty},
        {"0000 ", "00000", ResultForm::Refusal::LoserPenalty},
        {"0000h", "0000 ", ResultForm::Refusal::WinnerPenalty},
    };
    for (const auto& [t1, t2, refusal] : cases) {
        ResultForm form;
        form.texte1 = t1;
        form.texte2 = t2;
        EXPECT_EQ(form.check(), refusal) << t1 << " / " << t2;
    }
}

// `forEntry` pads the name to 20 characters. It pads "0100" to "0100 ", turns an empty second
// score into "0000 ", and splits the score into single-character boxes.
TEST(ResultFormTest, EntryShowsStoredResultForCorrection)
{
    common::Enreg_Tirage clicked;
    clicked.Nom = "AUBERT Alain";
    clicked.Club = "JC ANTONY";
    common::Enreg_Tirage node;
    node.Score1 = "0100";
    node.Texte = "seoi nage";
    const ResultForm form = ResultForm::forEntry(clicked, node);
    EXPECT_EQ(form.nom, "AUBERT Alain        ");
    EXPECT_EQ(form.texte1, "0100 ");
    EXPECT_EQ(form.texte2, "0000 ");
    EXPECT_EQ(form.text2[1], "1");
    EXPECT_EQ(form.text2[4], " ");
    // The boxes take the stored texts, not their padding.
    EXPECT_EQ(form.club, "JC ANTONY");
    EXPECT_EQ(form.texte3, "seoi nage");
    EXPECT_EQ(form.validated().Texte, "seoi nage");
}

}  // namespace
