#pragma once
// The seeds step of a draw: the present competitors of the loaded weight
// class that carry a seed number, one line each in group and member order,
// and the seeding method that those numbers give. The draw starts only from
// an accepted method; seed numbers changed here live in the draw's member
// tables only (the category file keeps what the roll-call wrote).
//
// Holds a copy of the list built by the last Liste_Tetes_Serie; the member
// tables belong to WeightClassDraw, which must outlive nothing here (every call
// takes it by reference). One UI thread.

#include "enrolda/draw/weight_class_draw.h"

#include <QList>
#include <QString>

namespace enrolda {

class SeedList {
public:
    // Numbers the seeds form offers for a seed: 1 to 8.
    static constexpr int kPremierNumero = 1;
    static constexpr int kDernierNumero = 8;

    struct Line {
        int groupe = 0;  // separation group g
        int membre = 0;  // member m within the group
        int numero = 0;  // seed number PN
        QString texte;   // the line as the seeds list shows it
    };

    // Rebuilds the list from the member tables and decides the method: every
    // member that takes part (XTYPE not "R") and has a seed number. Writes
    // gNbTetes, gTetesGroupe, gTetesMembre and gTetesNumero (as far as the
    // tables reach: the first kMaxTetes lines) and gMethodeTetes.
    static SeedList Liste_Tetes_Serie(WeightClassDraw& tirage);

    // The seeding method of a set of seed numbers, order aside: one of the
    // accepted patterns, 5 (MethodeSansTetes) for none, or 0
    // (MethodeRefusee). A number outside 1 to 8 and more seeds than the
    // placement keeps apart (WeightClassDraw::kMaxTetesPlacees) are refused.
    static int methodeTetes(QList<int> numeros);

    // The sets of `n` seed numbers that methodeTetes accepts, each in
    // ascending order; none for a count it refuses whatever the numbers.
    static QList<QList<int>> patterns(int n);

    // A line of the list: 15 characters of the name, a blank, 5 of the league,
    // " N° " and the seed number with its sign position (" 3").
    static QString ligne(const QString& nom, const QString& ligue, int numero);

    // Gives the seed of `line` the number `numero` in the member tables.
    // Preconditions: line was built from `tirage` since its last loading;
    // kPremierNumero <= numero <= kDernierNumero.
    static void Modifie_Tete_Serie(WeightClassDraw& tirage, const Line& line, int numero);

    const QList<Line>& lines() const { return lines_; }
    int methode() const { return methode_; }

private:
    QList<Line> lines_;
    int methode_ = WeightClassDraw::MethodeRefusee;
};

}  // namespace enrolda
