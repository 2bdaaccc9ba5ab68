// The parameters window's boxes without the window: filling from the
// settings, the coupling rules, and the file written on closing.

#include "tableau/frame/parameters_model.h"
#include "tableau/frame/tableau_settings.h"
#include "tests/tableau/tableau_fixture.h"

#include <QFile>

namespace {

using Box = tableau::ParametersModel;
using tableau::TableauState;
using tableau_test::TableauFolders;

// The settings read from `ini` (written when not empty) and the window filled.
struct Filled {
    // Builds the state the window opens from. An empty `ini` writes no file at all, so the
    // settings come from the program's defaults; WithoutAFileTheFirstClosingCreatesIt depends on
    // this, because it asserts that the file is absent.
    explicit Filled(const QByteArray& ini, const QString& commandLine = {})
    {
        if (!ini.isEmpty())
            folders.writeIni(ini);
        state = folders.state(commandLine);
        // Network mode is on only when the command line equals that exact word, so every other
        // value, the empty one included, opens the window with the computer names read-only.
        state.run.gModeReseau = commandLine == QLatin1String("MIRVATOL");
        // The settings must be read into `state` before `fill`, which copies them from `state`
        // into the boxes. Tests that change the state afterwards call `fill` again for the same
        // reason.
        tableau::Charge_Parametres(state);
        state.parametres.fill(state);
    }

    // The model is a member of `state`, so `close(f.state)` acts on the very object that holds
    // these boxes.
    Box& model() { return state.parametres; }
    // The value of a key after closing, read back as the program reads it.
    QByteArray written(const char* key)
    {
        const QByteArray file = folders.ini();
        // The key is looked for after a line break and with its "=", so "CouleurFond" cannot match
        // the line "CouleurFond1=...". It follows that a key standing on the file's first line is
        // never found.
        const QByteArray start = QByteArray("\r\n") + key + "=";
        const qsizetype at = file.indexOf(start);
        // An absent key gives the marker "<missing>" instead of an empty value. The mat case that
        // writes "Tapis=" can then be told apart from a key that was never written.
        if (at < 0)
            return "<missing>";
        const qsizetype from = at + start.size();
        // The value runs up to the next "\r\n". For "\r\nTapis=1\r\n", `from` points just past "="
        // and the result is "1".
        return file.mid(from, file.indexOf("\r\n", from) - from);
    }

    TableauFolders folders;
    TableauState state;
};

// Lists box indexes in any order. Every box missing from `checked` must be unticked, and every box
// missing from `disabled` must be enabled.
struct BoxStates {
    std::vector<int> checked;
    std::vector<int> disabled;
};

void expectBoxes(const Box& model, const BoxStates& expected)
{
    // Walks every index from 0 to `kNombreCases - 1`, so a stray tick or lock on a box not listed
    // fails too. The expected lists are therefore exhaustive.
    for (int i = 0; i < Box::kNombreCases; ++i) {
        const bool checked = std::find(expected.checked.begin(), expected.checked.end(), i) != expected.checked.end();
        const bool disabled =
            std::find(expected.disabled.begin(), expected.disabled.end(), i) != expected.disabled.end();
        EXPECT_EQ(model.checked(i), checked) << "box " << i;
        EXPECT_EQ(model.box(i).enabled, !disabled) << "box " << i;
    }
}

// A model that was never filled: boxes 13 and 17 ticked, nothing locked, and the two boxes that
// `expectBoxes` does not check for visibility hidden.
TEST(ParametersModel, TheDesignStateHidesTwoBoxes)
{
    const Box model;
    expectBoxes(model, {{13, 17}, {}});
    EXPECT_FALSE(model.box(Box::FrancaisAnglais).visible);
    EXPECT_FALSE(model.box(Box::Systematique).visible);
    EXPECT_EQ(model.languages, (QStringList{"FR", "EN"}));
}

// How the window opens, and what closing it unchanged writes.
struct OpeningCase {
    // Becomes the test's name through the generator at the suite's instantiation, so each name
    // must be unique and made only of letters, digits and underscores.
    const char* name;
    QByteArray ini;
    BoxStates boxes;
    // Key and value pairs read back with `written` after closing. Keys not listed are not checked
    // in that case.
    std::vector<std::pair<const char*, QByteArray>> written;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParametersOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(ParametersOpening, ShowsTheBoxesAndWritesThemBack)
{
    Filled f(GetParam().ini);
    expectBoxes(f.model(), GetParam().boxes);
    // Closing the window unchanged still writes every key; the cases below compare what it writes.
    const Box::Closing closing = f.model().close(f.state);
    // Stops the case when the write failed, so `written` never reads a file that is stale or
    // absent.
    ASSERT_TRUE(closing.written.ok()) << closing.written.error().message.toStdString();
    for (const auto& [key, value] : GetParam().written)
        EXPECT_EQ(f.written(key), value) << key;
}

// Every case but "NoFile" sets MASTER and GRAND_PRIX itself, so the lock rules start from a known
// system. Several cases also show a value being normalised: "Chrono=Non" comes back "Yes" once
// teams are ticked, "Poule=01" leaves the boxes at the no-system baseline and writes "0", and with
// both repechage kinds off, box 14 is ticked in place of 13 and SIMPLE_REP is written "1".
const OpeningCase kOpenings[] = {
    // No file: all four systems set. Master locks the repechage boxes;
    // neither system locks the other while both are ticked.
    {"NoFile", "", {{5, 6, 12, 13, 15, 16, 17}, {11, 12, 13, 14, 5, 6}},
     {{"SIMPLE_REP", "0"}, {"DOUBLE_REP", "1"}, {"systematique", "0"}, {"Repechage", "0"}, {"MASTER", "1"},
      {"GRAND_PRIX", "1"}, {"penalite", "1"}, {"Poule", "0"}, {"Langue", "0"}, {"Tapis", "1"}}},
    {"MasterLocksTheRepechageBoxes", "[PARAM]\r\nMASTER=1\r\nGRAND_PRIX=0\r\nRepechage=1\r\n",
     {{5, 6, 12, 13, 16, 17}, {11, 12, 13, 14, 15, 5, 6}}, {{"Repechage", "0"}, {"MASTER", "1"}}},
    {"WithoutMasterRepechagesShow", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nRepechage=0\r\n",
     {{5, 6, 11, 12, 13, 17}, {5, 6}}, {{"Repechage", "1"}}},
    {"GrandPrixLocksMaster", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=1\r\n",
     {{5, 6, 11, 12, 13, 15, 17}, {16, 5, 6}}, {{"Repechage", "1"}, {"GRAND_PRIX", "1"}}},
    {"NoRepechageKindTakesSimple", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nDOUBLE_REP=0\r\nSIMPLE_REP=0\r\n",
     {{5, 6, 11, 12, 14, 17}, {5, 6}}, {{"SIMPLE_REP", "1"}, {"DOUBLE_REP", "0"}}},
    {"TeamsNeedTheFightClock", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nEquipe=Yes\r\nChrono=Non\r\nStatTechnique=Yes\r\n",
     {{0, 1, 5, 6, 7, 11, 12, 13, 17}, {}}, {{"Chrono", "Yes"}, {"Equipe", "Yes"}, {"StatTechnique", "Non"}}},
    {"StatisticsNeedTheFightClock", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nStatistique=Yes\r\n",
     {{0, 4, 5, 6, 11, 12, 13, 17}, {5, 6}}, {{"Chrono", "Yes"}, {"Statistique", "Yes"}}},
    // "oui" asks the code at start, but only a value starting with Y checks
    // the box: closing writes "Non".
    {"PasswordOuiIsNotTicked", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nPassword=oui\r\n",
     {{5, 6, 11, 12, 13, 17}, {5, 6}}, {{"Password", "Non"}}},
    {"PasswordYesIsTicked", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nPassword=yes\r\n",
     {{3, 5, 6, 11, 12, 13, 17}, {5, 6}}, {{"Password", "Yes"}}},
    {"BlueJudogiAndPools", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nCouleurFond1=BLEU\r\nPoule=1\r\n",
     {{5, 6, 9, 10, 11, 12, 13, 17}, {5, 6}}, {{"CouleurFond", "BLEU"}, {"CouleurFond1", "BLEU"}, {"Poule", "1"}}},
    {"PouleZeroOneIsNotTicked", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nPoule=01\r\n",
     {{5, 6, 11, 12, 13, 17}, {5, 6}}, {{"Poule", "0"}}},
    {"FiveFighterTeams", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nEquipe=Yes\r\nEqDivision=2\r\nEqDivisionF=5\r\n",
     {{0, 1, 11, 12, 13, 17}, {}}, {{"EqDivision", "2"}, {"EqDivisionF", "5"}}},
    {"ShownOnceMoreSystematiqueIsWrittenZero", "[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nsystematique=1\r\n",
     {{5, 6, 11, 12, 13, 17}, {5, 6}}, {{"systematique", "0"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParametersOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// Statistics and technique entry are both on in the file, while their run flags are cleared as a
// failed database opening would leave them.
TEST(ParametersModel, TheStatisticsBoxesShowWhatTheOperatorTickedAndTechniqueEntryGivesWayToTheClock)
{
    // The opening of STAT.mdb failed after the settings were read (no file):
    // both flags cleared for the run, the boxes as the file holds them, and
    // closing writes them so.
    Filled f("[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nStatistique=Yes\r\nStatTechnique=Yes\r\n");
    f.state.settings.gStatistique = false;
    f.state.settings.gStatTechnique = false;
    // Filling again is needed because the constructor filled the model before the flags were
    // cleared. The three boxes still follow the file, and the clock comes ticked with statistics.
    f.model().fill(f.state);
    EXPECT_TRUE(f.model().checked(Box::Statistiques));
    EXPECT_TRUE(f.model().checked(Box::EntreeTechniques));
    EXPECT_TRUE(f.model().checked(Box::Chrono));
    // With the fight clock ticked, technique entry goes, and the closing says so.
    const Box::Closing closing = f.model().close(f.state);
    EXPECT_TRUE(closing.techniqueEntryUnticked);
    EXPECT_EQ(f.written("Statistique"), "Yes");
    EXPECT_EQ(f.written("StatTechnique"), "Non");

    // Technique entry alone, without the clock, stays and nothing is said.
    Filled alone("[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nStatTechnique=Yes\r\n");
    EXPECT_TRUE(alone.model().checked(Box::EntreeTechniques));
    EXPECT_FALSE(alone.model().close(alone.state).techniqueEntryUnticked);
    EXPECT_EQ(alone.written("StatTechnique"), "Yes");
}

TEST(ParametersModel, TheTwoRepechageKindsNeverBothGoOff)
{
    Filled f("[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\n");
    // Unticking one repechage kind ticks the other. Unticking that one in turn brings back the
    // first, so at least one of the two is always ticked.
    f.model().setChecked(Box::DoubleRepechage, false);
    EXPECT_TRUE(f.model().checked(Box::SimpleRepechage));
    f.model().setChecked(Box::SimpleRepechage, false);
    EXPECT_TRUE(f.model().checked(Box::DoubleRepechage));
    EXPECT_FALSE(f.model().checked(Box::SimpleRepechage));
}

TEST(ParametersModel, MasterLocksAndUnlocksTheRepechageBoxes)
{
    Filled f("[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\n");
    f.model().setChecked(Box::Master, true);
    // Same boxes as the MasterLocksTheRepechageBoxes opening. The next check matches
    // WithoutMasterRepechagesShow, so unticking Master gives back exactly the boxes the lock
    // changed.
    expectBoxes(f.model(), {{5, 6, 12, 13, 16, 17}, {11, 12, 13, 14, 15, 5, 6}});
    f.model().setChecked(Box::Master, false);
    expectBoxes(f.model(), {{5, 6, 11, 12, 13, 17}, {5, 6}});
}

// Whatever the file holds, the operator reaches every competition system
// by clicking the boxes the window leaves enabled, and back.
TEST(ParametersModel, EveryCompetitionSystemIsReachableFromAnyStoredOne)
{
    struct Stored {
        const char* ini;
        bool master;
        bool grandPrix;
    };
    // Covers the four MASTER and GRAND_PRIX combinations plus the missing file, which opens with
    // both systems on.
    const Stored stored[] = {
        {"", true, true},
        {"[PARAM]\r\nMASTER=1\r\nGRAND_PRIX=1\r\nRepechage=0\r\n", true, true},
        {"[PARAM]\r\nMASTER=1\r\nGRAND_PRIX=0\r\n", true, false},
        {"[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=1\r\n", false, true},
        {"[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\nRepechage=0\r\n", false, false},
    };
    // The systems an operator may want: none (repechages shown), Master, Grand Prix.
    const std::pair<bool, bool> wanted[] = {{false, false}, {true, false}, {false, true}};
    for (const Stored& s : stored) {
        for (const auto& [master, grandPrix] : wanted) {
            // A fresh state for each pair of stored and wanted systems, so no pair starts from
            // clicks made by an earlier one.
            Filled f(s.ini);
            Box& m = f.model();
            EXPECT_EQ(m.checked(Box::Master), s.master) << s.ini;
            EXPECT_EQ(m.checked(Box::GrandPrix), s.grandPrix) << s.ini;
            // A click on an enabled box, the one that must go off first.
            for (int round = 0; round < 4; ++round) {
                // Within a round, boxes to untick go first and boxes to tick second. A box locked
                // by the other system can then be ticked once the other has gone off. For example,
                // from Master alone, wanting Grand Prix: Grand Prix is locked, round 0 unticks
                // Master, and the second loop of the same round ticks Grand Prix. Later rounds
                // cover a box that is still locked after a pass.
                for (const auto& [box, want] : {std::pair{int(Box::Master), master}, std::pair{int(Box::GrandPrix), grandPrix}}) {
                    if (m.checked(box) && !want && m.box(box).enabled)
                        m.setChecked(box, false);
                }
                for (const auto& [box, want] : {std::pair{int(Box::Master), master}, std::pair{int(Box::GrandPrix), grandPrix}}) {
                    if (!m.checked(box) && want && m.box(box).enabled)
                        m.setChecked(box, true);
                }
            }
            EXPECT_EQ(m.checked(Box::Master), master) << s.ini << " to Master " << master << ", Grand Prix " << grandPrix;
            EXPECT_EQ(m.checked(Box::GrandPrix), grandPrix) << s.ini << " to Master " << master << ", Grand Prix " << grandPrix;
            // Master shows no repechage; without a system they show.
            if (master || !grandPrix) {
                EXPECT_EQ(m.checked(Box::AfficheRepechages), !master) << s.ini;
                for (int i : {11, 13, 14})
                    EXPECT_EQ(m.box(i).enabled, !master) << s.ini << " box " << i;
                const Box::Closing closing = m.close(f.state);
                ASSERT_TRUE(closing.written.ok());
                EXPECT_EQ(f.written("Repechage"), master ? "0" : "1") << s.ini;
            }
        }
    }
}

// The settings shipped beside the program choose neither Master nor Grand
// Prix: the window opens with the repechages shown, and closing it keeps
// them on the printed sheets.
TEST(ParametersModel, TheShippedSettingsShowTheRepechages)
{
    // Reads the settings file from the source tree through the build's JUDO_SOURCE_DIR. `Filled`
    // copies it into the test folder, so the shipped file itself is never written.
    QFile shipped(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    Filled f(shipped.readAll());
    // Unlike the WithoutMasterRepechagesShow opening, box 12 is unticked here; everything else
    // matches it.
    expectBoxes(f.model(), {{5, 6, 11, 13, 17}, {5, 6}});
    ASSERT_TRUE(f.model().close(f.state).written.ok());
    EXPECT_EQ(f.written("Repechage"), "1");
    EXPECT_EQ(f.written("MASTER"), "0");
    EXPECT_EQ(f.written("GRAND_PRIX"), "0");
    EXPECT_EQ(f.written("systematique"), "0");
}

TEST(ParametersModel, EachBoxRuleAppliesOnlyOnAChange)
{
    Filled f("[PARAM]\r\nMASTER=0\r\nGRAND_PRIX=0\r\n");
    Box& m = f.model();
    m.setChecked(Box::Chrono, true);
    m.setChecked(Box::Chrono, false);
    EXPECT_FALSE(m.box(Box::AffichePenalites).enabled);
    // A second untick is not a change, so the penalty box stays locked. Only the next tick, a real
    // change, enables it again.
    m.setChecked(Box::Chrono, false);
    EXPECT_FALSE(m.box(Box::AffichePenalites).enabled) << "no change, no rule";
    m.setChecked(Box::Chrono, true);
    EXPECT_TRUE(m.box(Box::AffichePenalites).enabled);

    m.setChecked(Box::Chrono, false);
    // Ticking statistics ticks the clock, but unticking statistics does not untick it. Box 0
    // therefore stays ticked in the Grand Prix checks below.
    m.setChecked(Box::Statistiques, true);
    EXPECT_TRUE(m.checked(Box::Chrono));
    m.setChecked(Box::Statistiques, false);
    EXPECT_TRUE(m.checked(Box::Chrono)) << "unchecking statistics leaves the clock";

    m.setChecked(Box::Equipe, true);
    EXPECT_TRUE(m.box(Box::EquipeMasculine7).enabled);
    EXPECT_TRUE(m.box(Box::EquipeFeminine7).enabled);
    m.setChecked(Box::Equipe, false);
    EXPECT_FALSE(m.box(Box::EquipeMasculine7).enabled);

    m.setChecked(Box::AfficheRepechages, false);
    // The display box locks and unlocks all three of boxes 12 to 14 together.
    for (int i : {12, 13, 14})
        EXPECT_FALSE(m.box(i).enabled) << i;
    m.setChecked(Box::AfficheRepechages, true);
    for (int i : {12, 13, 14})
        EXPECT_TRUE(m.box(i).enabled) << i;

    m.setChecked(Box::GrandPrix, true);
    // Grand Prix locks the Master box (16) and the repechage boxes. Unticking it restores the
    // no-system locks, just as Master does.
    expectBoxes(m, {{0, 5, 6, 12, 13, 15, 17}, {11, 12, 13, 14, 16, 5, 6}});
    m.setChecked(Box::GrandPrix, false);
    expectBoxes(m, {{0, 5, 6, 11, 12, 13, 17}, {5, 6}});
}

TEST(ParametersModel, TheComputerNamesAreChangedOnlyInNetworkMode)
{
    // "RCombat" carries blanks on both sides; closing writes it trimmed even when the names cannot
    // be edited.
    const QByteArray ini = "[PARAM]\r\nRChrono=CHRONO-1\r\nRCombat= COMBAT \r\nRaffiche=TV\r\n";
    Filled off(ini);
    EXPECT_FALSE(off.model().computerNamesEditable);
    EXPECT_EQ(off.model().computerNames[0], "CHRONO-1");
    ASSERT_TRUE(off.model().close(off.state).written.ok());
    EXPECT_EQ(off.written("RChrono"), "CHRONO-1");
    EXPECT_EQ(off.written("RCombat"), "COMBAT");
    EXPECT_EQ(off.written("Raffiche"), "TV");

    Filled on(ini, QStringLiteral("MIRVATOL"));
    EXPECT_TRUE(on.model().computerNamesEditable);
    // An edit with blanks around it is trimmed before it is written and before it is stored for
    // the run.
    on.model().computerNames[2] = QStringLiteral("  ECRAN-TV  ");
    ASSERT_TRUE(on.model().close(on.state).written.ok());
    EXPECT_EQ(on.written("Raffiche"), "ECRAN-TV");
    EXPECT_EQ(on.state.settings.gPosteAffichage, "ECRAN-TV");
}

TEST(ParametersModel, TheMatKeepsItsFirstCharacter)
{
    const struct {
        const char* box;
        QByteArray written;
    } cases[] = {{" 7 ", "7"}, {"12", "1"}, {"", ""}, {"   ", ""}, {"B", "B"}};
    for (const auto& c : cases) {
        Filled f("");
        f.model().mat = QString::fromLatin1(c.box);
        ASSERT_TRUE(f.model().close(f.state).written.ok());
        EXPECT_EQ(f.written("Tapis"), c.written) << '"' << c.box << '"';
        EXPECT_EQ(f.state.settings.gTapis, QString::fromLatin1(c.written));
    }
}

TEST(ParametersModel, AChangeOfLanguageAsksForANewTranslation)
{
    Filled same("[PARAM]\r\nLangue=1\r\n");
    // The loaded flag shows whether closing asks for a new translation. It stays set when the
    // index is unchanged and is cleared when the index changes.
    same.state.langue.gLangueChargee = true;
    EXPECT_EQ(same.model().languageIndex, 1);
    const Box::Closing unchanged = same.model().close(same.state);
    EXPECT_FALSE(unchanged.languageChanged);
    EXPECT_TRUE(same.state.langue.gLangueChargee);

    Filled changed("[PARAM]\r\nLangue=1\r\n");
    changed.state.langue.gLangueChargee = true;
    changed.model().languageIndex = 0;
    const Box::Closing closing = changed.model().close(changed.state);
    EXPECT_TRUE(closing.languageChanged);
    EXPECT_FALSE(changed.state.langue.gLangueChargee);
    EXPECT_EQ(changed.state.settings.gLangueListe, 0);
    EXPECT_EQ(changed.written("Langue"), "0");
}

TEST(ParametersModel, TheListTakesTheLoadedLanguageNamesUpToTheFirstBlank)
{
    Filled f("[PARAM]\r\nLangue=2\r\n");
    // The entry of one blank ends the list, so "Deutsch" after it is dropped. The stored index 2
    // still falls inside the three names kept.
    f.state.langue.gListeLangues = {"Français", "English", "Español", " ", "Deutsch"};
    f.state.settings.gLangueListe = 2;
    f.model().fill(f.state);
    EXPECT_EQ(f.model().languages, (QStringList{"Français", "English", "Español"}));
    EXPECT_EQ(f.model().languageIndex, 2);
}

TEST(ParametersModel, ClosingEmptiesTheModelUntilTheNextFilling)
{
    Filled f("");
    EXPECT_TRUE(f.model().isFilled());
    // After closing, the model stays empty until `fill` runs again for the next opening.
    ASSERT_TRUE(f.model().close(f.state).written.ok());
    EXPECT_FALSE(f.model().isFilled());
}

// The whole file after closing without a change, written by hand: the keys
// the window writes replace theirs where they stand or follow the section's
// last entry; every other line stays as it was.
TEST(ParametersModel, ClosingWritesTheFileByteForByteKeepingForeignLines)
{
    // Keys the window writes and that the file already holds (MASTER, GRAND_PRIX, Langue, Poule)
    // keep their place. Every other key is appended after "Other=kept", before the blank line that
    // ends the section. The leading comment line, "Ecran" and the [FICHIER] section come through
    // unchanged.
    Filled f("; mat 2 of the gymnasium\r\n"
             "[PARAM]\r\n"
             "Ecran=300\r\n"
             "MASTER=0\r\n"
             "GRAND_PRIX=0\r\n"
             "Langue=1\r\n"
             "Poule=0\r\n"
             "Other=kept\r\n"
             "\r\n"
             "[FICHIER]\r\n"
             "System=C:\\JUDO\r\n");
    ASSERT_TRUE(f.model().close(f.state).written.ok());
    EXPECT_TRUE(test_files::sameBytes("; mat 2 of the gymnasium\r\n"
                                      "[PARAM]\r\n"
                                      "Ecran=300\r\n"
                                      "MASTER=0\r\n"
                                      "GRAND_PRIX=0\r\n"
                                      "Langue=1\r\n"
                                      "Poule=0\r\n"
                                      "Other=kept\r\n"
                                      "penalite=1\r\n"
                                      "SIMPLE_REP=0\r\n"
                                      "DOUBLE_REP=1\r\n"
                                      "systematique=0\r\n"
                                      "Repechage=1\r\n"
                                      "CouleurFond=ROUGE\r\n"
                                      "CouleurFond1=ROUGE\r\n"
                                      "Chrono=Non\r\n"
                                      "Equipe=Non\r\n"
                                      "Password=Non\r\n"
                                      "Statistique=Non\r\n"
                                      "EqDivision=1\r\n"
                                      "EqDivisionF=7\r\n"
                                      "StatTechnique=Non\r\n"
                                      "Rafraichir=Non\r\n"
                                      "Tapis=1\r\n"
                                      "RChrono=Admin\r\n"
                                      "RCombat=Admin\r\n"
                                      "Raffiche=Admin\r\n"
                                      "\r\n"
                                      "[FICHIER]\r\n"
                                      "System=C:\\JUDO\r\n",
                                      f.folders.ini()));
}

TEST(ParametersModel, WithoutAFileTheFirstClosingCreatesIt)
{
    Filled f("");
    ASSERT_FALSE(QFile::exists(f.folders.iniPath()));
    ASSERT_TRUE(f.model().close(f.state).written.ok());
    // A missing file is created with a [PARAM] section first. Reading it back gives
    // `gSystematique` false, matching the "systematique=0" the window writes.
    EXPECT_TRUE(f.folders.ini().startsWith("[PARAM]\r\npenalite=1\r\nMASTER=1\r\nGRAND_PRIX=1\r\nSIMPLE_REP=0\r\n"))
        << f.folders.ini().toStdString();
    tableau::Charge_Parametres(f.state);
    EXPECT_FALSE(f.state.settings.gSystematique);
}

// A settings file that cannot be written is named; every key is still tried.
TEST(ParametersModel, AFailedWriteNamesTheFile)
{
    Filled f("");
    // The folder in this path is never created, so writing the file fails.
    f.state.location.iniPath = f.folders.path("missing-folder") + QStringLiteral("/Tableau.ini");
    const Box::Closing closing = f.model().close(f.state);
    ASSERT_FALSE(closing.written.ok());
    EXPECT_TRUE(closing.written.error().message.contains(f.state.location.iniPath))
        << closing.written.error().message.toStdString();
    // "Admin" is the display computer name written when the file holds none, as the byte-for-byte
    // case shows. Finding it in the state shows that the keys after the failure were still taken
    // into the run.
    EXPECT_EQ(f.state.settings.gPosteAffichage, "Admin") << "the later keys were still taken";
}

}  // namespace
