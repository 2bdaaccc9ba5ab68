#pragma once
// WeightClassDraw: the draw of one weight class. It owns every table the draw's
// steps share: the separation groups and their members loaded from the
// category file, the numbered competitors with their lines, the seeds, the
// section tables and the placement's counts, and the bracket itself
// (gTableauPlaces). The roll-call, the seeds step, the bracket screens, the
// draw-file writer and the draw sheets read and edit these tables in place,
// under their names.
//
// Tables keep the index ranges the draw was designed with: index 0 is unused
// unless said otherwise, and every table is sized one past its highest index.
// Erasing sets strings to empty and numbers to 0.
//
// Randomness: the caller passes one platform::RandomSource for a draw
// (SystemRandomSource in the program, seeded once from the operating system;
// tests pass a seeded or scripted one). The draw never re-seeds it. Each
// random choice takes exactly one value, in a fixed order, so a scripted
// source replays a draw exactly.
//
// Lifetime: one instance for the whole run of the program, owned by the
// program's state; the windows hold it by reference. It is large (about
// 400 kB of tables): keep one, pass it by reference. One UI thread.

#include "platform/random_source.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

class QFont;
class QImage;

#include <array>
#include <functional>

namespace enrolda {

class WeightClassDraw {
public:
    // Limits of the fixed tables.
    static constexpr int kMaxGroupes = 100;
    static constexpr int kMaxMembres = 20;
    static constexpr int kMaxCombattants = 128;
    static constexpr int kMaxRangs = 32;
    static constexpr int kMaxTetes = 32;
    // The placement keeps at most this many seeds apart (two per quarter).
    static constexpr int kMaxTetesPlacees = 8;
    // Eighths hold at most this many competitors in one attempt.
    static constexpr int kMaxParHuitieme = 32;
    // A draw gives up after this many refused attempts.
    static constexpr int kMaxTentatives = 2000;
    // gIndexMembre after a loading that stopped: the roll-call must not open.
    static constexpr int kChargementArrete = kMaxMembres + 1;

    // Above this many competitors the bracket takes a second sheet.
    static constexpr int kPlacesParFeuille = 64;

    template <class T, int Highest>
    using Table = std::array<T, Highest + 1>;
    template <class T, int Rows, int Columns>
    using Table2 = std::array<std::array<T, Columns + 1>, Rows + 1>;

    // Seeding methods (gMethodeTetes).
    enum Methode : int {
        MethodeRefusee = 0,
        MethodeParNumero = 1,
        MethodeAleatoire = 2,
        MethodePaires = 3,
        MethodePairesEtendues = 4,
        MethodeSansTetes = 5,
    };

    // ---- Context set by the draw dialogs before the loading -------------
    QString gNiveauSeparation;  // "1" IR, "2" LIGUE, "3" DEP, "4" CLUB
    QString gCodePoids;         // " 1" .. "20"
    QString gLibellePoids;
    // The class as the weight list named it: its label, or, for an age
    // group's team classes, which share theirs, the label and the code
    // ("EQU 9"). Only shown: the files keep the label.
    QString gPoidsAffiche;
    // The class as the windows and messages name it: gPoidsAffiche, the
    // label when none was given.
    QString shownWeight() const { return gPoidsAffiche.isEmpty() ? gLibellePoids.trimmed() : gPoidsAffiche; }

    // ---- Set by the loading --------------------------------------------
    QString gTitre1;
    QString gTitre2;
    // Age part of the draw file's name: the AGE letter of the class's rows.
    QString gAgeFichier;

    // Groups g = 1..100.
    Table<QString, kMaxGroupes> gCleGroupe{};
    Table<int, kMaxGroupes> gEffectifGroupe{};
    Table<double, kMaxGroupes> gQuotaGroupe{};
    Table<double, kMaxGroupes> gBonusGroupe{};
    Table<QString, kMaxCombattants> gCodeGroupe{};

    // Members [g][m], m = 1..20.
    Table2<QString, kMaxGroupes, kMaxMembres> gNomMembre{};
    Table2<QString, kMaxGroupes, kMaxMembres> gLigueMembre{};
    Table2<QString, kMaxGroupes, kMaxMembres> gClubMembre{};
    Table2<QString, kMaxGroupes, kMaxMembres> gGradeMembre{};
    Table2<QString, kMaxGroupes, kMaxMembres> gIRMembre{};
    Table2<int, kMaxGroupes, kMaxMembres> gPIMembre{};
    Table2<int, kMaxGroupes, kMaxMembres> gPNMembre{};
    Table2<QString, kMaxGroupes, kMaxMembres> gXTypeMembre{};
    // Row of the category file (DbfTable numbering, from 0) each member was
    // loaded from, so the roll-call writes back into that row and no other;
    // -1 for none.
    Table2<int, kMaxGroupes, kMaxMembres> gMemberRow{};

    int gNbGroupes = 0;
    int gIndexMembre = 0;
    int gNbCombattants = 0;
    int gNbTetes = 0;
    int gMethodeTetes = MethodeRefusee;
    int gNbGroupesTirage = 0;
    int gTaillePermutation = 0;

    // ---- Draw order ------------------------------------------------------
    Table<int, kMaxGroupes> gOrdreGroupes{};
    Table<int, kMaxCombattants> gNbActifsGroupe{};
    Table<int, kMaxCombattants> gRangMaxGroupe{};
    Table2<int, kMaxRangs, kMaxCombattants> gMembreRang{};
    Table<int, kMaxCombattants> gRangsAleatoires{};

    // Competitors n = 1..128; element 0 of gLignesCombattants stays empty and
    // stands for an empty slot.
    Table<QString, kMaxCombattants> gLignesCombattants{};
    Table<int, kMaxCombattants> gGroupeCombattant{};
    Table<int, kMaxCombattants> gPICombattant{};
    Table<int, kMaxCombattants> gPNCombattant{};
    Table<int, kMaxCombattants> gRangCombattant{};

    // Seeds i = 1..32.
    Table<int, kMaxTetes> gTetesNumero{};
    Table<int, kMaxTetes> gTetesCombattant{};
    Table<int, kMaxTetes> gTetesGroupe{};
    Table<int, kMaxTetes> gTetesMembre{};

    // ---- Bracket -----------------------------------------------------------
    Table<int, kMaxCombattants> gTableSections{};
    Table<int, 8> gDebutNiveau{};
    Table<int, 8> gLongueurNiveau{};
    // Slot s = 1..128 -> competitor number, 0 = empty.
    Table<int, kMaxCombattants + 1> gTableauPlaces{};
    Table<int, kMaxCombattants> gPermutation{};

    // ---- Placement working state -------------------------------------------
    Table<int, kMaxCombattants> gNbPlacesGroupe{};
    Table2<int, kMaxRangs, kMaxCombattants> gQuartRang{};
    Table<int, 2> gNbMoitie{};
    Table2<int, 2, kMaxCombattants> gNbMoitieGroupe{};
    Table<int, 4> gNbQuart{};
    Table2<int, 8, kMaxCombattants> gNbQuartGroupe{};
    Table<int, 8> gNbHuitieme{};
    Table2<int, 8, kMaxParHuitieme> gListeHuitieme{};
    Table2<int, 8, kMaxCombattants> gNbHuitiemeGroupe{};
    Table<int, 8> gOrdreQuarts{};
    Table<int, 8> gListeTetes{};
    Table<int, kMaxCombattants> gValeursHuitieme{};
    Table<int, 2> gPositionCote{};
    Table<int, 2> gNbTetesCote{};
    Table<int, 2> gNbClassesCote{};
    Table<int, 2> gNbCote{};
    Table2<int, 8, kMaxCombattants> gNbCoteGroupe{};
    Table<int, kMaxCombattants> gGenreMembre{};
    Table<int, kMaxCombattants> gPartenaire{};
    Table2<int, kMaxRangs, kMaxRangs> gListeGenre{};
    Table<int, 16> gNbGenre{};
    Table<int, kMaxCombattants> gOrdreMembre{};
    Table<int, kMaxCombattants> gSequence{};

    // What the window needs to know after a loading.
    struct Chargement {
        enum class Arret {
            Aucun,
            GroupePlein,   // a 21st member: the window shows text 402
            TropDeGroupes  // a 101st separation value
        };
        Arret arret = Arret::Aucun;
        QString message;  // for a stop: what was refused, naming the value
        // No loaded row had an AGE letter: gAgeFichier fell back to the first
        // letter of the age code, so the draw file still gets a name that
        // Tableau looks for; the window warns the operator.
        bool ageDeRepli = false;
    };

    // Inputs of a loading read from the open category and the main window.
    struct SourceChargement {
        QString cheminFichier;  // gCheminFichier: the open category file
        QString codeAge;        // gCodeAge
        QString titre1;         // the main window's two title boxes
        QString titre2;
    };

    WeightClassDraw();

    // Loads weight class gCodePoids of the category file, separated by
    // gNiveauSeparation. Precondition: Efface_Combattants() ran since the
    // last loading. A stop (full group, too many groups) leaves gIndexMembre
    // at kChargementArrete and the tables with what was loaded. Errors: the
    // file does not open or a row does not read (the message names it), or
    // gNiveauSeparation is not "1" to "4".
    platform::Result<Chargement> Charge_Categorie(const SourceChargement& source);

    // The roll-call's group list after a loading: each group's separation
    // value, or at level "INT" the club of its first member.
    QStringList Liste_Groupes(const QString& niveau) const;

    // Erase the group and member tables and gOrdreGroupes, then the draw.
    void Efface_Combattants();
    // Erase the competitor, draw-order, bracket and placement tables; the
    // member tables, gTetesNumero, gCodeGroupe and the counters stay.
    void Efface_Tirage();

    // Texte_Langue for the draw's messages: form key, text number and French
    // default give the text in the operator's language. Without one set, the
    // French default.
    using TexteLangue = std::function<QString(const char* forme, int numero, const QString& defaut)>;
    void setTexteLangue(TexteLangue lookup) { texteLangue_ = std::move(lookup); }
    QString Texte_Langue(const char* forme, int numero, const QString& defaut) const;

    // Whether the present members can be drawn at all: at least one present
    // competitor, at most 128, at most 8 seeds, seed numbers that fit
    // gMethodeTetes, and the group limits. The seeds step calls it to refuse
    // early; the draw calls it again. Messages in the operator's language.
    platform::Status Controle_Tirage() const;

    // The refusal of seed numbers that fit no seeding method, as Controle_Tirage
    // and the seeds step give it: the numbers of the present seeds, in list order.
    QString refusSeeds(const QList<int>& numeros) const;

    // The draw: draw order, placement and slots, repeated while an attempt
    // is refused (unbalanced, or a slot that would hold two competitors),
    // at most maxAttempts times. Gives the number of attempts made. When no
    // attempt is accepted, or Controle_Tirage refuses, the draw tables are
    // erased, gNbCombattants is 0 and the member tables stay as loaded.
    platform::Result<int> Tirage_Au_Sort(platform::RandomSource& random,
                                         int maxAttempts = kMaxTentatives);

    // Leaves in gPermutation(1..gTaillePermutation) a uniformly random
    // arrangement of 1..gTaillePermutation, taking one random value per
    // number placed.
    void Permutation_Aleatoire(platform::RandomSource& random);

    // One attempt, for callers that prepared the draw order themselves:
    // seeds list, seeds' phase, passes, slots, balance and slot checks.
    // Returns whether the attempt is accepted.
    bool Placement_Tableau(platform::RandomSource& random);

    // The slot phase of eighth e (1..8) alone. Precondition: gListeHuitieme,
    // gNbHuitieme and gNbHuitiemeGroupe of e are filled. Returns false when
    // a member found no free slot of the eighth (it is then left out).
    bool Place_Huitieme(int e, platform::RandomSource& random);
    // Within each side of eighth e, moves an unranked member that meets a
    // member of its own group in the first round to a slot of the same side
    // where it meets none, when one is free or held by an unranked member who
    // meets no member of its own group there either.
    void Separe_Premier_Tour(int e);

    // The 51-character competitor line from the member's fields.
    static QString Ligne_Combattant(const QString& codeGroupe, const QString& ligue,
                                    const QString& club, const QString& nom, const QString& grade);

    // Slots of the bracket: 64, or 128 from 65 competitors.
    int nombrePlaces() const;

    // The percentage bar of a long task (the licence import) drawn on `box`,
    // which stands for the whole bar: a white ground with the percentage of
    // `fraction` (0 nothing done, 1 all done) centred in dark blue in `font`,
    // then the done part inverted, so that the ground turns dark blue and the
    // text over it white. Without `exact`, 0% shows as 1% and 100% as 99%.
    static void Barre_Progression(QImage& box, const QFont& font, float fraction, bool exact = false);
    // The text the bar shows.
    static QString texteProgression(float fraction, bool exact);

private:
    // 1 or 2 for the one holding strictly fewer, 0 when equal.
    static int fewer(int one, int two);
    void Lit_Combattant(int g, int m, int row, const QStringList& values, const QList<int>& fields,
                        int separationField, int separationWidth);
    void drawOrder(platform::RandomSource& random);
    void numberMember(int g, int m, int k, int pi, int rank);
    void setSectionTables();
    bool buildSeedList(platform::RandomSource& random);
    void placeSeeds(platform::RandomSource& random);
    void placeMember(int r, int k, platform::RandomSource& random);
    void book(int n, int r, int k, int h, int q, int e);
    bool isBalanced() const;
    bool slotsAreSound() const;

    bool attemptFault_ = false;
    TexteLangue texteLangue_;
};

}  // namespace enrolda
