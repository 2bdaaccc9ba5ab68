/*
 * Checks how the settings file is read into EnroldaSettings and the parameters window's controls,
 * and how those controls are written back. Reading is driven by a table: each ReadCase writes an
 * optional ini into fresh folders, runs ChargeInit, then runs its own checks on the folders,
 * settings and controls. The writing tests compare the produced file byte for byte, both for a new
 * file and for one whose other keys and key spellings must stay. A last test writes controls and
 * reads them back, so that both directions are shown to agree.
 */
#include "enrolda/frame/enrolda_settings.h"

#include "tests/enrolda/enrolda_fixture.h"

#include <functional>

namespace {

using enrolda::EnroldaSettings;
using enrolda::ParameterControls;
using enrolda_test::EnroldaFolders;

// One row of the read table: a name for the trace, the ini text to write, and a check run against
// the folders, the settings and the controls once ChargeInit has run.
struct ReadCase {
    const char* name;
    const char* ini;  // nullptr: no settings file
    std::function<void(const EnroldaFolders&, const EnroldaSettings&, const ParameterControls&)> check;
};

const ReadCase kReadCases[] = {
    {"no settings file gives every default", nullptr,
     [](const EnroldaFolders& f, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_EQ(s.gDossierSysteme, f.system());
         // Base and report default to folders the fixture names, each with a trailing slash, while
         // the system folder is kept exactly as the fixture gives it.
         EXPECT_EQ(s.gDossierBase, f.path("base") + "/");
         EXPECT_EQ(s.gDossierReport, f.path("program") + "/");
         EXPECT_EQ(c.languages, QStringList({QStringLiteral("Français"), QStringLiteral("English")}));
         // French, as in Tableau and Imprevo: the first start asks in it.
         EXPECT_EQ(c.languageIndex, 0);
         EXPECT_EQ(s.gColLangue, 3);
         EXPECT_EQ(s.gNomLangue, "FRA");
         EXPECT_EQ(s.gLangue, 0);
         EXPECT_EQ(s.gNiveau, "NAT");
         EXPECT_EQ(c.levelIndex, 0);
         EXPECT_TRUE(s.gMaster);
         EXPECT_TRUE(c.masterTicked);
         EXPECT_FALSE(s.gRepechage);
         // The box shows REPECHAGE as stored: the Master box decides alone.
         EXPECT_TRUE(c.repechageTicked);
         EXPECT_TRUE(s.gDoubleRepechage);
         EXPECT_TRUE(c.doubleSelected);
         EXPECT_FALSE(s.gInfos);
         EXPECT_EQ(s.gImage, "FRANCE");
         EXPECT_EQ(s.gMiniCbt, 5);
         EXPECT_EQ(c.miniCbtText, "5");
         EXPECT_EQ(s.gEqDivision, 1);
         EXPECT_EQ(s.gEqDivisionF, 5);
         EXPECT_EQ(s.gControlePesee, "0");
         EXPECT_EQ(s.gLieuPesee, "");
         // The suite's third age group, the one Tableau's menus offer.
         EXPECT_EQ(s.ageCaption, "Cadets");
         EXPECT_FALSE(s.gModePoule);
     }},
    {"keys as the parameters window spells them",
     "[PARAM]\r\nLangue= 0\r\nNiveau=INT\r\nPOULE=NON\r\nREPECHAGE=OUI\r\nDOUBLE=NON\r\nMASTER=NON\r\n"
     "MiniCBT=7\r\n[FICHIER]\r\nSYSTEM=/srv/judo/system\r\nREPORT=/srv/judo/report/\r\nBASE=/srv/judo/base/\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_EQ(s.gDossierSysteme, "/srv/judo/system");
         EXPECT_EQ(c.systemBox, "/srv/judo/system");
         EXPECT_EQ(s.gDossierReport, "/srv/judo/report/");
         EXPECT_EQ(s.gDossierBase, "/srv/judo/base/");
         // MiniCBT=7 reaches gMiniCbt as the number 7.
         EXPECT_EQ(s.gMiniCbt, 7);
         EXPECT_EQ(s.gNiveau, "INT");
         // Level INT selects the second entry of the level list, index 1.
         EXPECT_EQ(c.levelIndex, 1);
         EXPECT_TRUE(s.gRepechage);
         EXPECT_FALSE(s.gDoubleRepechage);
         EXPECT_FALSE(c.doubleSelected);
     }},
    {"numbers no int holds read as their defaults",
     "[PARAM]\r\nLangue=9E9\r\nMiniCBT=9E9\r\n[FICHIER]\r\nEqDivision=9E9\r\nEqDivisionF=-9E9\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         // 9E9 is nine billion, beyond any int, so each key falls back to the value it has when
         // absent: language index 0 and column 3, MiniCBT 5, team divisions 1 and 5.
         EXPECT_EQ(c.languageIndex, 0);
         EXPECT_EQ(s.gColLangue, 3);
         EXPECT_EQ(s.gMiniCbt, 5);
         EXPECT_EQ(c.miniCbtText, "5");
         EXPECT_EQ(s.gEqDivision, 1);
         EXPECT_EQ(s.gEqDivisionF, 5);
     }},
    {"Langue \" 0\" is French texts and French reports", "[PARAM]\r\nLangue= 0\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_EQ(c.languageIndex, 0);
         // The text column is 3 plus the language index, so French, index 0, reads column 3.
         EXPECT_EQ(s.gColLangue, 3);
         EXPECT_EQ(s.gNomLangue, "FRA");
         EXPECT_EQ(s.gLangue, 0);
     }},
    {"Langue \" 1\" is English texts and English reports", "[PARAM]\r\nLangue= 1\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_EQ(c.languageIndex, 1);
         // English, index 1, reads column 4, and gLangue becomes 10000 where French gives 0.
         EXPECT_EQ(s.gColLangue, 4);
         EXPECT_EQ(s.gLangue, 10000);
     }},
    {"Langue \"FR\" reads as the first language", "[param]\r\nlangue=FR\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         // Section and key names match regardless of case, and "FR", which is not a number, reads
         // as language 0.
         EXPECT_EQ(c.languageIndex, 0);
         EXPECT_EQ(s.gColLangue, 3);
         EXPECT_EQ(s.gLangue, 0);
     }},
    {"a language the list lacks falls back to French", "[PARAM]\r\nLangue= 5\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         // Index 5 lies beyond the two-entry language list, so both the index and the column fall
         // back to French.
         EXPECT_EQ(c.languageIndex, 0);
         EXPECT_EQ(s.gColLangue, 3);
     }},
    {"MASTER NON leaves REPECHAGE OUI", "[PARAM]\r\nMASTER=NON\r\nREPECHAGE=OUI\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_FALSE(s.gMaster);
         EXPECT_TRUE(s.gRepechage);
         EXPECT_TRUE(c.repechageTicked);
     }},
    {"MASTER OUI wins over REPECHAGE OUI, which the box keeps", "[PARAM]\r\nMASTER=OUI\r\nREPECHAGE=OUI\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         // With MASTER OUI, gRepechage is false whatever REPECHAGE holds, while the box keeps
         // showing the stored value.
         EXPECT_TRUE(s.gMaster);
         EXPECT_FALSE(s.gRepechage);
         EXPECT_TRUE(c.repechageTicked);
     }},
    {"MASTER OUI with REPECHAGE NON", "[PARAM]\r\nMASTER=OUI\r\nREPECHAGE=NON\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_TRUE(s.gMaster);
         EXPECT_FALSE(s.gRepechage);
         EXPECT_FALSE(c.repechageTicked);
     }},
    {"oui in any case and blanks counts, level case kept",
     "[Param]\r\nINFOS= oui \r\nmaster=non\r\nrepechage=Oui\r\nNiveau=nat\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         EXPECT_TRUE(s.gInfos);
         EXPECT_TRUE(s.gRepechage);
         EXPECT_EQ(s.gNiveau, "nat");
         // Lower-case "nat" is stored as read and does not select the NAT entry at index 0; the
         // list shows index 1, as it does for INT.
         EXPECT_EQ(c.levelIndex, 1);
     }},
    {"Poule OUI still leaves the pool mode off", "[PARAM]\r\nPoule=OUI\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         // POULE=OUI is read, but neither the pool mode nor its box is turned on.
         EXPECT_FALSE(s.gModePoule);
         EXPECT_FALSE(c.pouleTicked);
     }},
    {"edition, weigh-in texts, age group and team divisions",
     "[FICHIER]\r\nImage=lzo\r\nEqDivision=2\r\nEqDivisionF=7\r\n[CONTROLE]\r\npesee= 1 \r\n"
     "[IPESEE]\r\nlieu=Dojo de Lille\r\nUNOFHEURE=8h\r\nOFHEURE=9h\r\n[Categorie]\r\nAge= Cadets \r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls&) {
         // Image is upper-cased, so "lzo" becomes "LZO"; the blanks around pesee " 1 " and Age "
         // Cadets " are trimmed.
         EXPECT_EQ(s.gImage, "LZO");
         EXPECT_EQ(s.gEqDivision, 2);
         EXPECT_EQ(s.gEqDivisionF, 7);
         EXPECT_EQ(s.gControlePesee, "1");
         EXPECT_EQ(s.gLieuPesee, "Dojo de Lille");
         EXPECT_EQ(s.gHeureNonOfficielle, "8h");
         EXPECT_EQ(s.gHeureOfficielle, "9h");
         EXPECT_EQ(s.ageCaption, "Cadets");
     }},
    {"MiniCbt goes back to the window as its number", "[PARAM]\r\nMiniCbt=05\r\n",
     [](const EnroldaFolders&, const EnroldaSettings& s, const ParameterControls& c) {
         // "05" is read as the number 5 and goes back to the control as "5", not as the stored
         // text.
         EXPECT_EQ(s.gMiniCbt, 5);
         EXPECT_EQ(c.miniCbtText, "5");
     }},
};

TEST(EnroldaSettings, ChargeInitReadsTheTable)
{
    // Each row gets its own folders, settings and controls, so no row sees another row's file.
    for (const ReadCase& row : kReadCases) {
        SCOPED_TRACE(row.name);
        EnroldaFolders folders;
        if (row.ini)
            folders.writeIni(row.ini);
        EnroldaSettings settings;
        ParameterControls controls;
        // Rows naming a system folder elsewhere have no text database there.
        const platform::Status lu = enrolda::ChargeInit(folders.location(), settings, controls);
        // Success is expected only where the system folder stays the fixture's, which holds the
        // text database; the row naming /srv/judo/system expects a failure, and the message is
        // printed if the outcome differs.
        EXPECT_EQ(lu.ok(), settings.gDossierSysteme == folders.system()) << lu.error().message.toStdString();
        row.check(folders, settings, controls);
    }
}

// The settings shipped beside the program run the competition system that
// Tableau's shipped settings and Imprevo's default run: repechage, double
// repechage, not the Master system. They hold no language, so the first
// start still asks for it.
TEST(EnroldaSettings, TheShippedSettingsRunTheDoubleRepechage)
{
    EnroldaFolders folders;
    folders.writeShippedIni();
    EnroldaSettings settings;
    ParameterControls controls;
    ASSERT_TRUE(enrolda::ChargeInit(folders.location(), settings, controls).ok());
    // Master is off here, so the stored REPECHAGE reaches gRepechage and agrees with the box.
    EXPECT_FALSE(settings.gMaster);
    EXPECT_FALSE(controls.masterTicked);
    EXPECT_TRUE(settings.gRepechage);
    EXPECT_TRUE(controls.repechageTicked);
    EXPECT_TRUE(settings.gDoubleRepechage);
    EXPECT_TRUE(controls.doubleSelected);
    EXPECT_FALSE(enrolda::languageStored(folders.location()));
}

TEST(EnroldaSettings, SystemFolderGetsItsSeparatorOnlyFromTheParametersReader)
{
    EnroldaFolders folders;
    const QString sansSeparateur = folders.path("system");
    folders.writeIni("[FICHIER]\r\nsystem=" + sansSeparateur.toUtf8() + "\r\n");
    EnroldaSettings settings;
    ParameterControls controls;
    // Charge_Parametres reads first and ChargeInit second, both into the same settings, so the
    // second read overwrites gDossierSysteme.
    ASSERT_TRUE(enrolda::Charge_Parametres(folders.location(), settings, controls).ok());
    // Charge_Parametres adds a backslash to a folder given without one; systemFolderPath() still
    // gives the forward-slash form, and the box shows the folder as written.
    EXPECT_EQ(settings.gDossierSysteme, sansSeparateur + "\\");
    EXPECT_EQ(settings.systemFolderPath(), sansSeparateur + "/");
    EXPECT_EQ(controls.systemBox, sansSeparateur);
    ASSERT_TRUE(enrolda::ChargeInit(folders.location(), settings, controls).ok());
    // ChargeInit keeps the folder as written, with no separator, yet systemFolderPath() gives the
    // same path as after the first read.
    EXPECT_EQ(settings.gDossierSysteme, sansSeparateur);
    EXPECT_EQ(settings.systemFolderPath(), sansSeparateur + "/");
}

TEST(EnroldaSettings, MissingTextDatabaseIsReportedAndTheOtherKeysStillRead)
{
    EnroldaFolders folders;
    folders.writeIni("[FICHIER]\r\nsystem=/nowhere/system/\r\n[PARAM]\r\nNiveau=INT\r\nMASTER=NON\r\n");
    EnroldaSettings settings;
    ParameterControls controls;
    // /nowhere/system/ holds no BASEMUL.mdb, so the read fails, but the keys after the system
    // folder are still applied.
    const platform::Status lu = enrolda::ChargeInit(folders.location(), settings, controls);
    ASSERT_FALSE(lu.ok());
    EXPECT_TRUE(lu.error().message.contains("BASEMUL.mdb")) << lu.error().message.toStdString();
    EXPECT_EQ(settings.gNiveau, "INT");
    EXPECT_FALSE(settings.gMaster);
    // With MASTER NON, gRepechage follows the REPECHAGE default, which the defaults row shows
    // ticked, and the language column keeps its French default, 3.
    EXPECT_TRUE(settings.gRepechage);
    EXPECT_EQ(settings.gColLangue, 3);
}

// The parameters window's keys, in its order and value forms, into a new file.
TEST(EnroldaSettings, EnregistreParametresWritesTheKeysInOrder)
{
    EnroldaFolders folders;
    ParameterControls c;
    c.languageIndex = 1;
    // A level index of -1 is still written as Niveau=INT, as the expected file shows.
    c.levelIndex = -1;
    c.pouleTicked = true;
    c.repechageTicked = false;
    c.doubleSelected = false;
    c.masterTicked = true;
    c.miniCbtText = "5";
    c.systemBox = "D:\\JUDO\\SYSTEM";
    c.reportBox = " rapports";
    c.baseBox = "C:\\base\\";
    ASSERT_TRUE(enrolda::EnregistreParametres(folders.iniPath(), c).ok());
    // PARAM comes first, then FICHIER, with each value written as the control holds it: Langue
    // with a blank before its digit, ticks as OUI or NON, and the boxes unchanged, down to the
    // leading blank of " rapports" and the missing separator after SYSTEM.
    EXPECT_TRUE(test_files::sameBytes("[PARAM]\r\n"
                                      "Langue= 1\r\n"
                                      "Niveau=INT\r\n"
                                      "POULE=OUI\r\n"
                                      "REPECHAGE=NON\r\n"
                                      "DOUBLE=NON\r\n"
                                      "MASTER=OUI\r\n"
                                      "MiniCBT=5\r\n"
                                      "[FICHIER]\r\n"
                                      "SYSTEM=D:\\JUDO\\SYSTEM\r\n"
                                      "REPORT= rapports\r\n"
                                      "BASE=C:\\base\\\r\n",
                                      folders.ini()));
}

// An existing file keeps its other keys and the spelling of the keys it has.
TEST(EnroldaSettings, EnregistreParametresKeepsWhatItDoesNotWrite)
{
    EnroldaFolders folders;
    folders.writeIni("[FICHIER]\r\n"
                     "system=old\r\n"
                     "Image=KAV\r\n"
                     "[PARAM]\r\n"
                     "langue=FR\r\n"
                     "Poule=NON\r\n"
                     "INFOS=OUI\r\n"
                     "[Categorie]\r\n"
                     "Age=Cadets\r\n");
    ParameterControls c;
    c.languageIndex = 0;
    c.levelIndex = 0;
    c.systemBox = "new";
    c.reportBox = "rep/";
    c.baseBox = "base/";
    ASSERT_TRUE(enrolda::EnregistreParametres(folders.iniPath(), c).ok());
    // Keys already present are rewritten in place, under their own spelling (system, langue); keys
    // the file lacks are appended at the end of their section in the fixed order; Image, INFOS and
    // the Categorie section stay as they were. The controls left unset give REPECHAGE=OUI,
    // DOUBLE=OUI, MASTER=NON and MiniCBT=5.
    EXPECT_TRUE(test_files::sameBytes("[FICHIER]\r\n"
                                      "system=new\r\n"
                                      "Image=KAV\r\n"
                                      "REPORT=rep/\r\n"
                                      "BASE=base/\r\n"
                                      "[PARAM]\r\n"
                                      "langue= 0\r\n"
                                      "Poule=NON\r\n"
                                      "INFOS=OUI\r\n"
                                      "Niveau=NAT\r\n"
                                      "REPECHAGE=OUI\r\n"
                                      "DOUBLE=OUI\r\n"
                                      "MASTER=NON\r\n"
                                      "MiniCBT=5\r\n"
                                      "[Categorie]\r\n"
                                      "Age=Cadets\r\n",
                                      folders.ini()));
}

TEST(EnroldaSettings, AFailedWriteIsReportedWithTheFileAndKey)
{
    EnroldaFolders folders;
    ParameterControls c;
    // The "missing" folder is never created, so the write fails, and the message must name both
    // the file and Langue, the first key written.
    const QString inMissingFolder = folders.path("missing") + "/Enrolda.ini";
    const platform::Status ecrit = enrolda::EnregistreParametres(inMissingFolder, c);
    ASSERT_FALSE(ecrit.ok());
    EXPECT_TRUE(ecrit.error().message.contains(inMissingFolder)) << ecrit.error().message.toStdString();
    EXPECT_TRUE(ecrit.error().message.contains("Langue")) << ecrit.error().message.toStdString();
}

TEST(EnroldaSettings, WrittenSettingsReadBack)
{
    EnroldaFolders folders;
    ParameterControls written;
    written.languageIndex = 1;
    written.levelIndex = 1;
    written.pouleTicked = true;
    written.masterTicked = false;
    written.repechageTicked = true;
    // The system box points at the fixture's folder so that ChargeInit finds its text database and
    // the read back succeeds.
    written.systemBox = folders.system();
    written.baseBox = "/b/";
    written.reportBox = "/r/";
    ASSERT_TRUE(enrolda::EnregistreParametres(folders.iniPath(), written).ok());

    EnroldaSettings s;
    ParameterControls c;
    ASSERT_TRUE(enrolda::ChargeInit(folders.location(), s, c).ok());
    EXPECT_EQ(c.languageIndex, 1);
    // Language index 1 reads back as gLangue 10000.
    EXPECT_EQ(s.gLangue, 10000);
    EXPECT_EQ(s.gNiveau, "INT");
    // POULE=OUI was written, but it reads back with the box and the mode off, as in the read
    // table.
    EXPECT_FALSE(c.pouleTicked);
    EXPECT_FALSE(s.gModePoule);
    // An unticked Master lets the written REPECHAGE=OUI through to gRepechage.
    EXPECT_FALSE(s.gMaster);
    EXPECT_TRUE(s.gRepechage);
    EXPECT_EQ(s.gDossierBase, "/b/");
    EXPECT_EQ(s.gDossierReport, "/r/");
}

}  // namespace
