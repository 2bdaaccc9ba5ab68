#pragma once
// What the composition window (TeamLineUpWindow) does to Combattants1: the
// team's fighters of the class's sex in weight order, each with his bout
// number for this encounter (the slot's Cat column) and the Sél. mark.
//
// A bout number "0" or an empty one is stored as a single blank (no bout);
// Sél. is true for a number that sorts between " " and "8" as text ("1" to
// "7"). A value longer than its field is refused, as the name when it is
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

    // Preconditions: db holds Combattants1 and outlives this; 1 <= slot <= 9.
    TeamComposition(platform::Database& db, QString sexe, QString club, int slot);

    // The team's fighters ordered by weight code (then as imported).
    platform::Result<QList<Row>> rows();

    // Stores a typed bout number; returns the row as stored.
    platform::Result<Row> setCat(qint64 id, const QString& typed);

    // Corrects a fighter's name (1 to 20 characters).
    platform::Status setName(qint64 id, const QString& nom);

    const QString& club() const { return club_; }

private:
    platform::Result<Row> row(qint64 id);

    platform::Database& db_;
    QString sexe_;
    QString club_;
    int slot_;
};

}  // namespace tableau
