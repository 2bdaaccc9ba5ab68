/*
 * Checks the repechage result steps on a real draw file. fightLink and linkedOpponent turn a
 * target fight record and the clicked entry's record into a link number and the opponent's record,
 * and acceptedDecisionCode judges a typed score. The fixture drives Copie_Combattant,
 * Affiche_Resultat_Tableau, Validation and Annuler against one open DrawFile and one TableauState.
 * Copie_Combattant fills the state's copy buffers from gRecSource; Validation writes the target
 * fight with the copied competitor, the typed scores and the link to his opponent; Annuler leaves
 * the file as it was. Every check reads the file back from disk.
 */
#include "tableau/repechage/repechage_result.h"

#include "common/draw_file.h"
#include "repechage_draws.h"
#include "tableau/frame/tableau_state.h"
#include "tests/support/test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using repechage_draws::competitor;
using repechage_draws::Fields;
using repechage_draws::handRecord;
using repechage_draws::HandDraw;
using repechage_draws::recordOf;
using tableau::RepechageResultTexts;
using tableau::TableauState;
using tableau::ValidationOutcome;

namespace {

// Both entries of a pair share the fight's link and name each other as opponent: 146 from 145
// gives link 1 and opponent 147, and 146 from 147 gives link 1 and opponent 145. The last case,
// 130 from 127, has no link but still an opponent, 133.
TEST(RepechageResultRules, LinkOfTheFight)
{
    struct Case {
        int target, source;
        // Empty when the source has no link to this target.
        std::optional<int> link;
        int opponent;
    };
    const Case cases[] = {
        {146, 145, 1, 147}, {146, 147, 1, 145}, {148, 150, 2, 146}, {152, 148, 3, 156}, {144, 136, 4, 152},
        {160, 159, 5, 144}, {160, 144, 5, 159}, {192, 190, 5, 176}, {192, 176, 5, 190}, {130, 127, std::nullopt, 133},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tableau::fightLink(c.target, c.source), c.link) << c.target << " from " << c.source;
        EXPECT_EQ(tableau::linkedOpponent(c.target, c.source), c.opponent) << c.target << " from " << c.source;
    }
}

// The fifth character decides: digits 1 to 4, B, A, H, W, M, F or a space are accepted, and four
// characters or an empty box pass as well. Case matters: "0000h" and "0000w" are refused while
// their capitals pass.
TEST(RepechageResultRules, FifthCharactersAccepted)
{
    for (const char* ok : {"1000", "", "0001", "00001", "00002", "00003", "00004", "0000B", "0000A", "0000 ", "0000H",
                           "0000W", "0000M", "0000F"})
        EXPECT_TRUE(tableau::acceptedDecisionCode(QString::fromLatin1(ok))) << ok;
    for (const char* refused : {"0000X", "0000S", "0000C", "0000K", "0000h", "0000w", "00005", "0000-"})
        EXPECT_FALSE(tableau::acceptedDecisionCode(QString::fromLatin1(refused))) << refused;
}

class RepechageResult : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("MS1.TIV"));
        // With the right off, every step leaves the file untouched (see
        // WithoutTheRightNothingIsWritten).
        state_.run.gModifAutorisee = true;
        // A ladder of the upper half: entries 145 and 147, their fight 146.
        Fields source = competitor(11);
        // Eight link values; only the first five reach the copy buffer gCopieLiens.
        source.links = {3, 6, 131, 0, 0, 0, 0, 5};
        // Scores are stored padded to five characters.
        source.score1 = "0100 ";
        source.texte = "seoi";
        draw_.at(145) = source;
        draw_.at(147) = competitor(12);
        draw_.writeTo(path_, 197);
        // ReadWriteExisting needs the file on disk, so the draw is written first.
        auto file = common::DrawFile::open(path_, common::DrawFile::Mode::ReadWriteExisting);
        ASSERT_TRUE(file.ok());
        file_ = std::move(file).value();
        // The clicked entry 145 and the fight 146 it leads to, as the ladder window would set
        // them.
        state_.repechage.gRecSource = 145;
        state_.repechage.gRecCible = 146;
        state_.repechage.gCopieAutorisee = true;
    }

    // Reads the whole file again on each call, so it shows what was written through file_.
    QByteArray record(int n) const { return recordOf(test_files::read(path_), n); }

    QTemporaryDir dir_;
    QString path_;
    HandDraw draw_;
    std::unique_ptr<common::DrawFile> file_;
    TableauState state_;
};

// The fight 146 is blank, so the returned value has no name while the copy buffers hold the entry
// 145.
TEST_F(RepechageResult, TheClickFillsTheCopyBuffersAndWritesNothing)
{
    const QByteArray file = test_files::read(path_);
    auto before = tableau::Copie_Combattant(*file_, state_);
    ASSERT_TRUE(before.ok());
    EXPECT_TRUE(before.value().Nom.isEmpty());
    EXPECT_TRUE(test_files::sameBytes(file, test_files::read(path_))) << "no provisional winner in the file";
    EXPECT_EQ(state_.repechage.gCopieNom, QStringLiteral("COMBATTANT 11"));
    EXPECT_EQ(state_.repechage.gCopieLiens, (std::array<int, 5>{3, 6, 131, 0, 0}));
}

// Validation copies the entry into 146 with link 1 (its first link) replaced by the opponent 147,
// pads "1000" to "1000 " and lowercases the technique.
TEST_F(RepechageResult, ValidationWritesTheFightWithItsLink)
{
    ASSERT_TRUE(tableau::Copie_Combattant(*file_, state_).ok());
    auto texts = tableau::Affiche_Resultat_Tableau(*file_, 145, 146);
    ASSERT_TRUE(texts.ok());
    RepechageResultTexts t = texts.value();
    EXPECT_EQ(t.nom, QStringLiteral("COMBATTANT 11"));
    t.score1 = QStringLiteral("1000");
    t.score2 = QStringLiteral("0000H");
    t.texte = QStringLiteral("Uchi Mata");
    auto outcome = tableau::Validation(*file_, t, state_);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value(), ValidationOutcome::Written);
    Fields expected = draw_.get(145);
    // Only the first link changes; 6, 131 and the tail 0, 0, 5 stay as the entry had them.
    expected.links = {147, 6, 131, 0, 0, 0, 0, 5};
    expected.score1 = "1000 ";
    expected.score2 = "0000H";
    expected.texte = "uchi mata";
    EXPECT_TRUE(test_files::sameBytes(handRecord(expected), record(146)));
    EXPECT_EQ(state_.fight.gRecAdversaire, 147);
    // Validation does not clear the copy permission; Annuler does.
    EXPECT_TRUE(state_.repechage.gCopieAutorisee);
}

// No Copie_Combattant here: Validation judges the scores before anything else. With both refused
// it names the first; once the first passes ("1000 " with its padding) it names the second.
TEST_F(RepechageResult, ARefusedCodeWritesNothingAndNamesTheFirstWrongScore)
{
    const QByteArray before = record(146);
    RepechageResultTexts t{QStringLiteral("COMBATTANT 11"), {}, {}, {}, QStringLiteral("0000X"),
                           QStringLiteral("0000S"), {}};
    auto outcome = tableau::Validation(*file_, t, state_);
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value(), ValidationOutcome::FirstRefused);
    t.score1 = QStringLiteral("1000 ");
    outcome = tableau::Validation(*file_, t, state_);
    EXPECT_EQ(outcome.value(), ValidationOutcome::SecondRefused);
    EXPECT_EQ(record(146), before);
}

// Annuler reports the name the fight already holds, blank when it was never fought, and in both
// cases withdraws the copy permission and forgets the opponent.
TEST_F(RepechageResult, AnnulerLeavesTheFightAsItWas)
{
    struct Case {
        const char* what;
        std::optional<Fields> fight;
        QString shown;
    };
    // The fight 146 already won by competitor 12, or not fought.
    Fields decided = competitor(12);
    decided.links = {145, 0, 0, 0, 0, 0, 0, 0};
    decided.score1 = "1000 ";
    decided.score2 = "0000 ";
    decided.texte = "ippon";
    const Case cases[] = {{"decided", decided, QStringLiteral("COMBATTANT 12")}, {"undecided", std::nullopt, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An undecided fight is a blank record.
        draw_.at(146) = c.fight.value_or(Fields{});
        draw_.writeTo(path_, 197);
        const QByteArray original = test_files::read(path_);
        auto before = tableau::Copie_Combattant(*file_, state_);
        ASSERT_TRUE(before.ok());
        auto shown = tableau::Annuler(*file_, state_);
        ASSERT_TRUE(shown.ok());
        EXPECT_TRUE(test_files::sameBytes(original, test_files::read(path_)));
        EXPECT_EQ(shown.value(), c.shown);
        EXPECT_FALSE(state_.repechage.gCopieAutorisee);
        EXPECT_EQ(state_.fight.gRecAdversaire, 0);
    }
}

// readFightAsRead keeps the three records as they were at the click; when 146 differs on disk at
// validation, Validation returns SavedElsewhere and writes nothing.
TEST_F(RepechageResult, ValidationWritesNothingOverAFightAnotherPcSavedSinceTheClick)
{
    auto opened = tableau::readFightAsRead(*file_, {145, 147, 146});
    ASSERT_TRUE(opened.ok());
    ASSERT_TRUE(tableau::Copie_Combattant(*file_, state_).ok());
    // Meanwhile the mat's other PC gives the fight to competitor 12.
    Fields other = competitor(12);
    other.links = {145, 0, 0, 0, 0, 0, 0, 0};
    other.score1 = "0100 ";
    other.score2 = "0000 ";
    draw_.at(146) = other;
    draw_.writeTo(path_, 197);
    const QByteArray saved = test_files::read(path_);
    RepechageResultTexts t{QStringLiteral("COMBATTANT 11"), {}, {}, {}, QStringLiteral("1000 "), {}, {}};
    // The snapshot is passed as the last argument; without it the check against another PC's save
    // cannot happen.
    auto outcome = tableau::Validation(*file_, t, state_, nullptr, &opened.value());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value(), ValidationOutcome::SavedElsewhere);
    EXPECT_TRUE(test_files::sameBytes(saved, test_files::read(path_)));
}

// Each step still succeeds, but the file stays byte for byte as it was.
TEST_F(RepechageResult, WithoutTheRightNothingIsWritten)
{
    state_.run.gModifAutorisee = false;
    const QByteArray file = test_files::read(path_);
    auto before = tableau::Copie_Combattant(*file_, state_);
    ASSERT_TRUE(before.ok());
    RepechageResultTexts t{QStringLiteral("COMBATTANT 11"), {}, {}, {}, QStringLiteral("1000 "), {}, {}};
    ASSERT_TRUE(tableau::Validation(*file_, t, state_).ok());
    ASSERT_TRUE(tableau::Annuler(*file_, state_).ok());
    EXPECT_EQ(test_files::read(path_), file);
}

}  // namespace
