#pragma once
// What the composition window (TeamLineUpWindow) does to Combattants1: the
// team's fighters of the class's sex in weight order, each with his bout
// number for this encounter (the slot's Cat column) and the Sél. mark.
//
// A bout number "0" or an empty one is stored as a single blank (no bout);
// Sél. is true for a number that sorts between " " and "8" as text ("1" to
// "7"). Ticking Sél. gives the fighter the first bout of the encounter that
// no fighter of his team holds; unticking it takes his bout number away. A
// value longer than its field is refused, as the name when it is
// corrected. Each change is written at once by row id. One UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QList>
#include <QString>

namespace tableau {

class TeamComposition {
public:
    struct Row {
        qint64 id = 0;
        QString nom;
        QString npoids;
        QString cat;
        bool selectionne = false;
    };

    // Preconditions: db holds Combattants1 and outlives this; 1 <= slot <= 9;
    // 1 <= bouts <= 7, the bouts of the encounter.
    TeamComposition(platform::Database& db, QString sexe, QString club, int slot, int bouts = 7);

    // The team's fighters ordered by weight code (then as imported).
    platform::Result<QList<Row>> rows();

    // Stores a typed bout number; returns the row as stored.
    platform::Result<Row> setCat(qint64 id, const QString& typed);

    // Sél. ticked or unticked; returns the row as stored. Ticking a fighter
    // who holds no bout yet while every bout has its fighter is refused
    // (ErrorKind::Invalid) and changes nothing.
    platform::Result<Row> select(qint64 id, bool selected);

    // Corrects a fighter's name (1 to 20 characters).
    platform::Status setName(qint64 id, const QString& nom);

    const QString& club() const { return club_; }

private:
    platform::Result<Row> row(qint64 id);

    platform::Database& db_;
    QString sexe_;
    QString club_;
    int slot_;
    int bouts_;
};

}  // namespace tableau
