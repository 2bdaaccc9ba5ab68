#pragma once
// The roll-call of a loaded weight class: presence, names, previous placings
// (PI) and seed numbers (PN) of each separation group's members, written into
// the draw's member tables and into the category file, and the count of the
// present competitors.
//
// Every write goes to the row the member was loaded from (gMemberRow), never
// to "the first row with that name": namesakes in other weight classes stay
// untouched. Only the fields the window changes are written, under the lock a
// correction of the row takes, and under that lock the row must still hold
// the member's weight class and name: a row that another PC deleted or
// changed meanwhile is reported and left alone, with the member tables
// unchanged, and a field another PC corrected meanwhile (a weight, a licence)
// is kept as it wrote it.
//
// Holds the category file's path only: the file is opened and closed within
// each call. The member tables belong to WeightClassDraw, which must outlive the
// object. One UI thread.

#include "enrolda/draw/weight_class_draw.h"
#include "platform/result.h"

#include <QList>
#include <QString>

namespace enrolda {

class RollCall {
public:
    // Rows of a group on the roll-call window; members past it are counted
    // but get no row in the original window, so this one shows every member.
    static constexpr int kRangees = WeightClassDraw::kMaxMembres;

    struct Counts {
        int presents = 0;  // marks "Q", "B", "H"
        int premiers = 0;  // PI 1, absent members included
        int seconds = 0;   // PI 2, absent members included
    };

    // What the operator typed in one row of the window.
    struct RowEdit {
        QString nom;
        QString pi;
        QString pn;
    };

    // `cheminFichier`: the open category file (gCheminFichier).
    RollCall(WeightClassDraw& tirage, QString cheminFichier);

    // Whether a presence mark counts as present on the roll-call.
    static bool estPresent(const QString& xtype);

    // The text of a PI or PN box: the number it starts with, so "2x" reads
    // "2" and "" or "x" read "0".
    static QString normaliseNombre(const QString& text);

    // Counts of group g. Precondition: 1 <= g <= gNbGroupes.
    Counts Compte_Controle(int g) const;

    // Switches member m of group g between present ("Q") and absent ("R"); a
    // "B" or "H" becomes "Q". The new mark is written into the member's row
    // at once. On an error the member keeps its mark. Preconditions: g and m
    // name a loaded member.
    platform::Status Label1_DblClick(int g, int m);

    // A member that "Modifier" could not write, as the group showed it.
    struct Unwritten {
        int m = 0;
        QString nom;  // the name loaded, without its trailing blanks
        platform::Error error;
    };

    // Writes the rows of group g as typed: name (20 characters), PI and PN (2
    // characters each, as typed) into the file, and the same values into the
    // member tables (the name blank-padded to 20, PI and PN as numbers).
    // edits[i] belongs to member i + 1; members past the list are left as
    // they are. A member that cannot be written keeps its row and its tables
    // unchanged and the others are written all the same; the result names
    // each one left unwritten, in member order (empty: all written).
    QList<Unwritten> Commande2_Click(int g, const QList<RowEdit>& edits);

    // The present competitors of the whole weight class, after erasing any
    // earlier draw (Efface_Tirage); the members stay.
    int Compte_Presents();

private:
    platform::Status writeRow(int g, int m, const QList<std::pair<int, QString>>& values);

    WeightClassDraw& tirage_;
    QString cheminFichier_;
};

}  // namespace enrolda
