// Reading Tableau.ini: every key's rule and default, from files written by hand.

#include "tableau/frame/access_code.h"
#include "tableau/frame/tableau_settings.h"
#include "tests/tableau/tableau_fixture.h"

namespace {

using tableau::TableauState;
using tableau_test::TableauFolders;

// These are the colour values the settings hold for ROUGE and BLEU; kRouge is also the default of
// both background keys.
constexpr unsigned kRouge = 255;
constexpr unsigned kBleu = 16776960;

TEST(TableauSettings, WithoutAFileEveryKeyTakesItsDefault)
{
    TableauFolders folders;
    TableauState state = folders.state();
    // Both refresh flags start set so that the last two checks show that loading clears them even
    // without a file.
    state.bracket.gRafraichirFeuille = true;
    state.bracket.gRafraichirRep = true;
    tableau::Charge_Parametres(state);
    const tableau::TableauSettings& s = state.settings;
    EXPECT_TRUE(s.gDoubleRep);
    EXPECT_TRUE(s.gSimpleRep);
    EXPECT_TRUE(s.gMaster);
    EXPECT_TRUE(s.gGrandPrix);
    EXPECT_TRUE(s.gSystematique);
    EXPECT_TRUE(s.gPenalite);
    EXPECT_TRUE(s.gAfficheRepechage);
    EXPECT_EQ(s.gPosteChrono, "Admin");
    EXPECT_EQ(s.gPosteCombat, "Admin");
    EXPECT_EQ(s.gPosteAffichage, "Admin");
    EXPECT_EQ(s.gPoule, "0");
    EXPECT_FALSE(s.poolSystem());
    EXPECT_EQ(s.gTapis, "1");
    // The system folder falls back to the fixture's own system folder, both as stored and as the
    // path built from it.
    EXPECT_EQ(s.gDossierSysteme, folders.system());
    EXPECT_EQ(s.systemFolderPath(), folders.system());
    EXPECT_EQ(s.gLangue, 0);
    EXPECT_EQ(s.gLangueListe, 0);
    EXPECT_EQ(s.gMotDePasse, "NON");
    EXPECT_EQ(s.gCouleurFond, kRouge);
    EXPECT_EQ(s.gCouleurFond1, kRouge);
    EXPECT_FALSE(s.gStatistique);
    EXPECT_FALSE(s.gStatTechnique);
    EXPECT_FALSE(s.gRafraichir);
    EXPECT_FALSE(s.gModeEquipe);
    EXPECT_FALSE(s.gChrono);
    EXPECT_TRUE(s.gEqDivision7);
    EXPECT_TRUE(s.gEqDivisionF7);
    EXPECT_EQ(s.gDossierStat, "");
    EXPECT_EQ(s.gDossierEquipe, "");
    EXPECT_EQ(s.gDossierEtats, "");
    EXPECT_EQ(s.gDossierDrapeaux, "");
    // With no CodeAcces key the access code is the built-in default of AccessCode.
    EXPECT_EQ(s.codeAcces, QString::fromLatin1(tableau::AccessCode::kCodeParDefaut));
    EXPECT_FALSE(state.bracket.gRafraichirFeuille);
    EXPECT_FALSE(state.bracket.gRafraichirRep);
}

// One key at a time: the value as the file holds it and what it reads as.
struct KeyCase {
    const char* name;
    const char* line;  // in [PARAM] unless it starts with "[FICHIER]"
    // True when the loaded state shows the value the case's name claims; this predicate alone
    // decides the outcome.
    std::function<bool(const TableauState&)> holds;
};

// Named by its case in the test's name and in a failure.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class TableauSettingsKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TableauSettingsKeys, ReadsAsItsRuleSays)
{
    TableauFolders folders;
    const QByteArray line = GetParam().line;
    // A line opening with a section is written as the whole file; any other line is wrapped in a
    // [PARAM] section with CRLF line ends.
    folders.writeIni(line.startsWith("[") ? line : "[PARAM]\r\n" + line + "\r\n");
    TableauState state = folders.state();
    tableau::Charge_Parametres(state);
    EXPECT_TRUE(GetParam().holds(state)) << GetParam().line;
}

// Statistique is off only for exactly "Non" or "N", so "non" and an empty value leave it on.
// CouleurFond reads red only for ROUGE in capitals after trimming, blue otherwise. DOUBLE_REP is
// on only for 1. Langue outside the languages falls back to 0. Key names ignore case and values
// are trimmed.
const KeyCase kKeyCases[] = {
    {"StatistiqueNonInSmallLettersIsOn", "Statistique=non", [](auto& s) { return s.settings.gStatistique; }},
    {"StatistiqueEmptyIsOn", "Statistique=", [](auto& s) { return s.settings.gStatistique; }},
    {"StatistiqueNonIsOff", "Statistique=Non", [](auto& s) { return !s.settings.gStatistique; }},
    {"StatistiqueNIsOff", "Statistique=N", [](auto& s) { return !s.settings.gStatistique; }},
    {"ChronoYesIsOn", "Chrono=Yes", [](auto& s) { return s.settings.gChrono; }},
    {"ChronoZeroIsOn", "Chrono=0", [](auto& s) { return s.settings.gChrono; }},
    {"RougeInSmallLettersIsBlue", "CouleurFond=rouge", [](auto& s) { return s.settings.gCouleurFond == kBleu; }},
    {"RougeIsRed", "CouleurFond1= ROUGE ", [](auto& s) { return s.settings.gCouleurFond1 == kRouge; }},
    {"BleuIsBlue", "CouleurFond1=BLEU", [](auto& s) { return s.settings.gCouleurFond1 == kBleu; }},
    {"PouleOneWithBlanksIsThePoolSystem", "Poule= 1   ",
     [](auto& s) { return s.settings.gPoule == "1" && s.settings.poolSystem(); }},
    // The menus compare the text (bracket menus); the class opening takes
    // the number (pools), as the program always did.
    {"PouleZeroOneIsTheTextZeroOne", "Poule=01",
     [](auto& s) { return s.settings.gPoule == "01" && s.settings.poolSystem(); }},
    {"PouleZeroIsTheBracketSystem", "Poule=0", [](auto& s) { return !s.settings.poolSystem(); }},
    {"LangueFrIsFrench", "Langue=FR", [](auto& s) { return s.settings.gLangue == 0 && s.settings.gLangueListe == 0; }},
    {"LangueOneIsEnglish", "Langue=1", [](auto& s) { return s.settings.gLangue == 1 && s.settings.gLangueListe == 1; }},
    {"LangueMinusOneIsFrench", "Langue=-1", [](auto& s) { return s.settings.gLangue == 0; }},
    {"LangueSevenIsFrench", "Langue=7", [](auto& s) { return s.settings.gLangue == 0; }},
    {"SystematiqueZeroIsOff", "systematique=0", [](auto& s) { return !s.settings.gSystematique; }},
    {"SystematiqueAnythingElseIsOn", "systematique=NON", [](auto& s) { return s.settings.gSystematique; }},
    {"DoubleRepOnlyOneIsOn", "DOUBLE_REP=Yes", [](auto& s) { return !s.settings.gDoubleRep; }},
    {"EqDivisionTwoIsFive", "EqDivision=2", [](auto& s) { return !s.settings.gEqDivision7; }},
    {"EqDivisionFFiveIsFive", "EqDivisionF=5", [](auto& s) { return !s.settings.gEqDivisionF7; }},
    {"KeysIgnoreCase", "rchrono=  TAPIS-PC  ", [](auto& s) { return s.settings.gPosteChrono == "TAPIS-PC"; }},
    {"PasswordIsTrimmed", "Password=  oui ", [](auto& s) { return s.settings.gMotDePasse == "oui"; }},
    {"TapisKeepsTheText", "Tapis=12", [](auto& s) { return s.settings.gTapis == "12"; }},
    {"FolderKeysAreInFichier",
     "[FICHIER]\r\nSystem=D:\\JUDO\\SYS\r\nFICHIERSTAT=D:\\STAT\\\r\nFICHIERFLAGS=flags\r\n"
     "FichierEquipe=E\r\nFICHIERreport=R\r\nCodeAcces=x\r\n",
     [](auto& s) {
         // "D:\\JUDO\\SYS" becomes "/JUDO/SYS/": the drive is dropped, backslashes become slashes
         // and one trailing slash is added.
         return s.settings.gDossierSysteme == "D:\\JUDO\\SYS" && s.settings.systemFolderPath() == "/JUDO/SYS/"
                && s.settings.gDossierStat == "D:\\STAT\\" && s.settings.gDossierDrapeaux == "flags"
                && s.settings.gDossierEquipe == "E" && s.settings.gDossierEtats == "R" && s.settings.codeAcces == "x";
     }},
    {"FolderKeysInParamAreNotRead", "System=D:\\ELSEWHERE",
     [](auto& s) { return s.settings.gDossierSysteme == s.location.defaultSystemFolder; }},
};

// Each instance is named by its case, so a failure names the key rule broken.
INSTANTIATE_TEST_SUITE_P(Keys, TableauSettingsKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// clampLanguage trims and reads the stored number and keeps it only within 0 to count-1; "0.6"
// gives position 1. A value outside that range, a count of 0, a huge exponent or an overflow such
// as "1E400" gives 0.
TEST(TableauSettings, TheLanguagePositionCountsWithinTheLanguagesListed)
{
    const struct {
        const char* stored;
        int count;
        int position;
    } cases[] = {{"0", 2, 0},   {" 1", 2, 1},  {"2", 2, 0},   {"2", 3, 2},   {"-1", 2, 0},
                 {"10", 11, 10}, {"11", 11, 0}, {"1", 0, 0},   {"0.6", 2, 1}, {"9E9", 11, 0},
                 {"-9E9", 11, 0}, {"1E400", 11, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(tableau::clampLanguage(c.stored, c.count), c.position) << c.stored << " of " << c.count;
}

TEST(TableauSettings, TheLayoutUnitIsAPositiveNumberOrFourHundredAndFifty)
{
    TableauFolders folders;
    // Before any ini is written there is no Ecran key, so the unit is 450.
    EXPECT_EQ(tableau::uniteEcran(folders.iniPath()), 450);
    const struct {
        const char* value;
        double unit;
    } cases[] = {{"300", 300}, {" 300 ", 300}, {"300twips", 300}, {"abc", 450}, {"0", 450}, {"-5", 450}, {"", 450},
                   {"45000", 45000}, {"45001", 450}, {"1e999", 450}};
    for (const auto& c : cases) {
        // Each case rewrites the same file. A leading number is read even with text after it
        // ("300twips"), and 45000 is the largest value kept. Zero, negatives, text or an infinite
        // value give 450.
        folders.writeIni(QByteArray("[PARAM]\r\nEcran=") + c.value + "\r\n");
        EXPECT_EQ(tableau::uniteEcran(folders.iniPath()), c.unit) << c.value;
    }
}

}  // namespace
