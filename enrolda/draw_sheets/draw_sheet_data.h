#pragma once
// What the draw sheets read of an accepted draw and of the settings, passed
// in whole so that the sheets can be printed from any draw, a test's
// hand-made one included. The draw fills one from its working tables; the
// sheets never change it.
//
// A plain value; copyable. One UI thread.

#include "common/base_categorie.h"
#include "enrolda/draw_sheets/pool_decision.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace enrolda {

struct DrawSheetData {
    // Up to this many competitors a bracket sheet is portrait, above it
    // landscape.
    static constexpr int kPortraitLimit = 32;

    // The weight class drawn: competition folder, sex, AGE letter, weight code
    // and label ("EQU" for a team event), age code. Names the draw file and
    // the pool database.
    common::WeightClassDraw::PoolClass classe;
    // The class as the weight list names it where that is not its label:
    // an age group's team classes share "EQU" and go by "EQU 9". The
    // screens and the sheets' headers show it; the files keep the label.
    QString weightShown;

    int nbCombattants = 0;          // competitors (or teams) drawn, 0 to 128
    QList<int> tableauPlaces;       // [s - 1]: competitor number in slot s (1..128); 0 = empty
    QStringList lignesCombattants;  // [c]: Ligne_Combattant of competitor c; [0] stays empty

    QString titre1;  // competition title
    QString titre2;  // its date and place

    QString niveau = QStringLiteral("NAT");  // "NAT" or "INT"
    int miniCbt = 0;                // at "INT", a class of at most this many is fought in pools
    bool modeTableauFinal = false;  // small classes are printed as a bracket too
    bool modePoule = false;         // the pool system: the bracket is cut into pools
    bool repechage = true;
    bool doubleRepechage = false;
    bool master = false;
    bool infos = false;             // print the information lines
    QStringList infoLines;          // the lines of InfoTirage.par (DrawSheetLegend::readInfoLines)

    QString lieuPesee;              // weigh-in place and times, already trimmed
    QString heureNonOfficielle;
    QString heureOfficielle;

    int eqDivision = 1;             // men seniors' team classes: 1 (seven) or 2 (five)
    int eqDivisionF = 5;            // women seniors' team classes: 5 or 7

    // UI texts SAISIE/SAISIE 400 and 401, looked up by the caller.
    QString textePoule = QStringLiteral("Poule");
    QString texteOrdreCombats = QStringLiteral("Ordre des Combats");
    // The page header's words (SAISIE/SAISIE 7400 to 7403), looked up by the
    // caller: "Cat. -66            N° 2", "Nb. Judokas :  65",
    // "Nombre d'Equipes: 4"; the number sign also titles each pool.
    QString texteCategorie = QStringLiteral("Cat. ");
    QString texteJudokas = QStringLiteral("Nb. Judokas : ");
    QString texteEquipes = QStringLiteral("Nombre d'Equipes:");
    QString texteNumero = QStringLiteral("N°");
    // The order of fighters of a team event (SAISIE/SAISIE 7404 to 7409):
    // its heading and the labels of its five stages.
    QString texteOrdreCombattants = QStringLiteral("Ordre des Combattants");
    QStringList texteTours = {QStringLiteral("Tour 1"), QStringLiteral("Tour 2"), QStringLiteral("Tour 3"),
                              QStringLiteral("1/2 Finale"), QStringLiteral("Finale")};
    // UI text SAISIE/SAISIE 405: the notice of a team event whose opening
    // classes cannot be drawn (%1 event, %2 sex and age, %3 and %4 the
    // division settings).
    QString texteSansClassesEquipe =
        QStringLiteral("Compétition par équipes %1 : aucune catégorie de poids d'équipe pour le sexe et l'âge "
                       "« %2 » avec les réglages de division %3 et %4 ; les catégories d'ouverture ne sont pas tirées.");

    // The competitor line in slot s (1..128); empty for an empty slot, a slot
    // beyond the table or a number without a line.
    QString ligneOfSlot(int s) const;
    // Whether slot s names a competitor number that has no line.
    bool slotLacksLine(int s) const;

    // The weight label, trimmed and upper-cased, is "EQU".
    bool isTeamEvent() const;
    static bool isTeamLabel(const QString& weightLabel);
    // weightShown, or the label trimmed when none is given.
    QString shownWeight() const;
    // A team event at a level other than "INT" (trimmed, any case): the
    // sheets then draw and print the opening weight classes of the stages.
    bool drawsTeamClasses() const;
    // The settings that decide between pools and a bracket.
    PoolDecision poolDecision() const;
    // A small class, fought in pools outside the pool system (PoolDecision):
    // not in final-bracket mode and fewer than 8 competitors (fewer than
    // miniCbt + 1 at level "INT", compared exactly).
    bool isSmallClass() const;
};

}  // namespace enrolda
