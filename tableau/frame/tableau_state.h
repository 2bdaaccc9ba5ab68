#pragma once
// Tableau's module state: the one set of values through which all its windows
// exchange settings, language, the open weight class, the bracket window's
// position and the fight being entered or fought. It is split by group; each
// group names the parts that set and read it.
//
// Every value starts empty (false, 0 or the empty text) except the few whose
// start value the program gives (noted). Values that the original held as a
// number or a text depending on their setter have one type here: gPoule keeps
// the text ("1" or "0") that both the settings file and the System menu
// give; the pool system is its numeric value 1 (poolSystem()).
//
// There is no shared record buffer: every reader of the draw file keeps its
// own copy of the records it reads, and the open draw file belongs to the
// bracket's own code.
//
// One instance lives for the whole run (main.cpp); the windows hold it by
// reference. One UI thread; nothing is saved.

#include "platform/settings_location.h"
#include "tableau/frame/parameters_model.h"
#include "tableau/frame/tableau_ini_format.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tableau {

// Language and UI texts (start-up, parameters window, text lookup).
struct LanguageState {
    static constexpr int kMaxLangues = 11;   // gListeLangues holds at most this many names
    static constexpr int kColonneFrancais = 3;

    QString gProgramme;      // "TABLEAU" after the first load step
    QString gForme;          // form key of the window looking up its texts
    QString gNomLangue;      // "FRA" for language 0, otherwise "GBR"
    int gColLangue = 0;      // 3 + language position; 0 until the language is loaded
    QStringList gListeLangues;  // names of the languages, in column order
    bool gLangueChargee = false;  // the main window's texts are translated
};

// The values read from Tableau.ini (Charge_Parametres). The Judogi and
// System menus change gCouleurFond, gCouleurFond1 and gPoule for the rest of
// the run without writing the file.
struct TableauSettings {
    bool gDoubleRep = false;
    bool gSimpleRep = false;
    bool gMaster = false;
    bool gGrandPrix = false;
    bool gSystematique = false;
    bool gPenalite = false;
    bool gAfficheRepechage = false;
    QString gPosteChrono;
    QString gPosteCombat;
    QString gPosteAffichage;
    QString gPoule;           // "1": pool system, as read (trimmed)
    QString gTapis;           // mat number
    QString gDossierSysteme;  // system folder as the settings hold it (a Windows path)
    int gLangue = 0;          // language position, 0 French (clamped to the languages listed)
    int gLangueListe = 0;     // the same, as the parameters window's list selects it
    QString gMotDePasse;      // the Password setting, trimmed
    unsigned gCouleurFond = 0;   // first competitor's colour: 255 red or 16776960 blue
    unsigned gCouleurFond1 = 0;  // bracket boxes of the upper competitor
    bool gStatistique = false;
    bool gStatTechnique = false;
    // The two statistics boxes as the settings file holds them: an opening
    // of STAT.mdb that fails clears gStatistique (and gStatTechnique with no
    // folder named) for the run, never what the operator ticked, which the
    // parameters window shows and writes back.
    bool statisticsTicked = false;
    bool techniqueEntryTicked = false;
    bool gRafraichir = false;
    bool gModeEquipe = false;
    bool gChrono = false;
    bool gEqDivision7 = false;
    bool gEqDivisionF7 = false;
    // Folders as the settings hold them; empty FICHIERSTAT means no
    // statistics, empty FICHIERFLAGS no flags.
    QString gDossierStat;
    QString gDossierEquipe;
    QString gDossierEtats;
    QString gDossierDrapeaux;
    // The stored hash of the access code (AccessCode's line format).
    QString codeAcces;

    // The system folder as a path of this system, with its final separator.
    QString systemFolderPath() const;
    // Whether the settings hold the pool system: gPoule reads as the number 1.
    bool poolSystem() const;
};

// Run mode and rights (start-up, access-code lock).
struct RunMode {
    QString commandLine;           // the arguments as one text, shown by the access dialog
    bool gModeReseau = false;      // started with the network keyword; fixed for the run
    bool gModifAutorisee = false;  // results may be written
};

// The weight class chosen in the menus or the directory chooser.
struct OpenClass {
    QString gCodeCategorie;     // as MS3, or a picked file's name less its extension
    QString gDossierCategorie;  // folder of the class's files, ending with "/"; empty: the current folder
    QString gPoidsCategorie;    // caption of the chosen weight item
    QString gLibelleEquipe;     // "TEAM" or "EQU", upper-cased, once a team item was chosen (never reset)
    // The item's caption where it is not the label: an age group's team
    // classes share their label and are told apart by their codes ("EQU 9").
    // Titles and printed sheets show it; files and the scoreboard keep the label.
    QString gPoidsAffiche;
    bool gSystemeTableau = false;  // true: bracket (draw file); false: pools
    int gTempsMinutes = 0;      // fight duration of the chosen class
    int gTempsSecondes = 0;
    int gNbCombattants = 0;     // competitors of the open bracket; above 64, two sheets
    QString gTitre1;            // the title file's two lines
    QString gTitre2;
    QString gTableCategorie;    // registration table of the category prefix
    int gTailleEquipe = 0;      // team size plus 1

    // A team class: a team marker is known and the trimmed weight caption
    // equals it without regard to letter case, as the marker is kept
    // upper-cased whatever the caption's letters ("Team" and "Equ" are team
    // classes). An empty marker never matches, so a class without caption is
    // an individual class. Recording, routing, printing, the pool points and
    // the sheets' headers all ask this, and only this.
    QString shownWeight() const { return gPoidsAffiche.isEmpty() ? gPoidsCategorie : gPoidsAffiche; }

    bool isTeamClass() const
    {
        return !gLibelleEquipe.isEmpty()
               && QString::compare(gPoidsCategorie.trimmed(), gLibelleEquipe, Qt::CaseInsensitive) == 0;
    }
};

// The bracket window's position and refresh.
struct BracketView {
    int gBaseFeuille = 0;        // record base of the sheet shown: 0 or 300
    int gDecalageVertical = 0;   // record offset of the 15-label window
    int gVueDerniersTours = 0;   // 0 first rounds, 32 last rounds
    int gIndexEtiquette = 0;     // last clicked label, 0 to 14
    int gRecEtiquette = 0;       // record of the clicked or pointed label
    bool gRafraichirAutorise = false;  // the first-round view may refresh and scroll
    bool gRafraichirFeuille = false;   // the bracket window's timer refreshes now
    bool gRafraichirRep = false;       // the repechage window's timer refreshes now
    int gBoutonSouris = 0;       // mouse button of the last press on a label
    int gDecalageFiche = 0;      // record offset of the competitor details
};

// The fight being entered or fought.
struct FightEntry {
    int gRecVainqueur = 0;
    int gRecAdversaire = 0;
    int gEtiquetteCombat = 0;
    QString gGradeResultat;
    int gTourTableau = 0;
    int gTourRepechage = 0;
    int gResultatHorsFeuille = 0;
    int gRec1 = 0;  // first (upper, coloured) competitor
    int gRec2 = 0;  // second (lower, white) competitor
    int gRecCombat = 0;
    QString gNom1;
    QString gNom2;
    QString gCode1;
    QString gCode2;
    QString gScore1;
    QString gScore2;
    QString gEquipe1;
    QString gEquipe2;
    int gPlace1 = 0;
    int gPlace2 = 0;
    bool gCombatRepechage = false;
    int gDecalageImpression = 0;
    // The last result recorded emptied later fights that depended on the
    // one it changed, or was refused because another PC saved its fight
    // since the entry opened: the bracket's labels (the repechage window's
    // boxes) are read again from the file.
    bool laterFightsEmptied = false;
};

// The pool sheet (pool classes).
struct PoolState {
    int gPouleCourante = 0;  // number of the pool shown, from 1
};

// The scoreboard, its network messages and the statistics rows.
struct ScoreboardState {
    QString gMessageEtat;
    QString gSecondesOsaekomi;
    bool gOsaekomiBlanc = false;
    bool gOsaekomiCouleur = false;
    static constexpr int kNoTourMemo = 100;
    int gTourMemo = kNoTourMemo;  // next node of a repechage fight; 100: none (start value)
    bool gBlancMemo = true;  // start value
    bool gAvantageDecisif = false;
    QString gLibelleTour;
    QString gTitreAffiche;
    bool gBasculeEquipe = false;
    int gRencontreCombat = 0;
    bool gOsaekomiEnCours = false;
    int gCaseWazaTenant = 0;
    int gCoteTenant = 0;
    int gDureeOsaekomi1 = 0;
    int gDureeOsaekomi2 = 0;

    // No hold-down running or counted: where every board starts, whatever
    // the board before it left (one closed while a hold-down ran, say).
    void clearHoldDown()
    {
        gSecondesOsaekomi.clear();
        gOsaekomiBlanc = false;
        gOsaekomiCouleur = false;
        gOsaekomiEnCours = false;
        gCaseWazaTenant = 0;
        gCoteTenant = 0;
        gDureeOsaekomi1 = 0;
        gDureeOsaekomi2 = 0;
    }
};

// The repechage windows: the ladder of a bracket up to 64, the two-sheet
// repechage over 64 and the systematic view.
struct RepechageState {
    int gBaseRep = 0;     // half of the ladder shown: 0 (half 1) or 32 (half 2)
    int gRecSource = 0;   // record of the box clicked or pointed at
    int gRecCible = 0;    // fight record that receives the winner of its next fight
    int gLabelCible = 0;  // box showing gRecCible
    bool gCopieAutorisee = false;  // false after a result dialog was cancelled
    int gFeuilleRep2 = 1;          // sheet shown over 64: 1 or 2
    // Identity last copied into a repechage record, and the links of the
    // last competitor copied into its fight record.
    QString gCopieNom;
    QString gCopieClub;
    QString gCopieCode;
    QString gCopieLigue;
    std::array<int, 5> gCopieLiens{};
};

struct TableauState {
    platform::SettingsLocation location;
    LanguageState langue;
    TableauSettings settings;
    RunMode run;
    OpenClass classe;
    BracketView bracket;
    FightEntry fight;
    ScoreboardState scoreboard;
    RepechageState repechage;
    PoolState poule;
    // The parameters window's boxes; they outlive the window, whose box 1 the
    // pool sheet reads while it is closed.
    ParametersModel parametres;

    // The class's fights are team encounters: the team setting is on and the
    // open class is the team class. An individual class is fought on the
    // board whatever the setting.
    bool teamEncounters() const { return settings.gModeEquipe && classe.isTeamClass(); }

    // The rounds of the fight being entered and the next fight a repechage
    // window noted, back to none. Every window that opens a fight sets them
    // first; a board or window that closes clears them, so that the next
    // fight never takes a round, link or statistics node left by another.
    void clearFightRounds()
    {
        fight.gTourTableau = 0;
        fight.gTourRepechage = 0;
        scoreboard.gTourMemo = ScoreboardState::kNoTourMemo;
        scoreboard.gBlancMemo = true;
    }
};

}  // namespace tableau
