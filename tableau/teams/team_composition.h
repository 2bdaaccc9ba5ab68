#pragma once
// What the composition window (TeamLineUpWindow) does to Combattants1: the
// team's fighters of the class's sex in weight order, each with his bout
// number for this encounter (the slot's Cat column) and the Sél. mark.
//
// A bout number "0" or an empty one is stored as a single blank (no bout);
// Sél. is true for a number that sorts between " " and "8" as text ("1" to
// "7"). The Sél. shown is this encounter's: it follows the slot's Cat
// column, never a mark another encounter of the club left in Selectionne.
//
// The class's bout order: bout r is fought at weight class r, the last bout
// at the last class and every heavier one. Ticking Sél. gives the fighter
// the bout of his weight class; a teammate holding it already is named and
// the tick refused (another bout is typed in Cat.). Unticking takes his bout
// number away. A value longer than its field is refused, as the name when
// it is corrected. Each change is written at once by row id, only over the
// line-up as rows() last read it: when another PC changed the team's rows
// since (a bout number, a name, a fighter added), nothing is written, the
// error is Changed and says so, and the next rows() shows them as they
// stand. A team database replaced or deleted under the window takes no
// change: the error is Changed and says the file was replaced and what to
// do. A write check (setWriteCheck) is run in the same transaction
// after that: what it refuses, nothing is written, its error returned.
// One UI thread.

#include "platform/database.h"
#include "platform/result.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tableau {

class TeamComposition {
public:
    struct Row {
        qint64 id = 0;
        QString nom;
        QString npoids;
        QString cat;
        bool selectionne = false;  // this encounter's: Cat holds a bout number
        QString pds;               // the weight code, trimmed
    };

    // Why a tick was refused.
    struct Refusal {
        enum class Why { BoutHeld, NoWeight } why = Why::BoutHeld;
        int bout = 0;     // the bout of his weight
        QString holder;   // the teammate holding it
    };

    // Preconditions: db holds Combattants1 and outlives this; 1 <= slot <= 9;
    // 1 <= bouts <= 7, the bouts of the encounter.
    TeamComposition(platform::Database& db, QString sexe, QString club, int slot, int bouts = 7);

    // The team's fighters ordered by weight code (then as imported): the
    // line-up the next change goes over.
    platform::Result<QList<Row>> rows();

    // Stores a typed bout number; returns the row as stored.
    platform::Result<Row> setCat(qint64 id, const QString& typed);

    // Sél. ticked or unticked; returns the row as stored. A refused tick
    // changes nothing and says why in `refusal` (the error is Invalid).
    platform::Result<Row> select(qint64 id, bool selected, Refusal* refusal = nullptr);

    // The bout of the class's bout order for weight code `pds`; 0 when the
    // code is no number from 1 up.
    int boutOfWeight(const QString& pds) const;

    // The fighters holding a bout of this encounter (1 to its bout count).
    platform::Result<int> linedUp();

    // Corrects a fighter's name (1 to 20 characters).
    platform::Status setName(qint64 id, const QString& nom);

    // Whether the team database's path still names the file this line-up
    // reads; once another file was put there or it was deleted, every
    // change is refused (Changed), saying so and what to do.
    bool readFromFileAtPath() const { return db_.checkStillAtPath().ok(); }

    // A check each change must pass as well, inside its transaction: the
    // line-up of an encounter not saved yet is changed only while another
    // PC has not saved it. Its error is returned as it stands.
    void setWriteCheck(std::function<platform::Status()> check) { writeCheck_ = std::move(check); }

    const QString& club() const { return club_; }
    int bouts() const { return bouts_; }

private:
    platform::Result<Row> row(qint64 id);
    platform::Result<QList<Row>> current();
    // Ok while the rows are those read last; Changed otherwise, keeping them
    // as they now stand for the next rows().
    platform::Status stillAsRead();
    // `change` inside one transaction with the check before it; the rows
    // then read again as this PC left them.
    platform::Status writeOverRead(const std::function<platform::Status()>& change);
    platform::Result<Row> writeCat(qint64 id, const QString& typed);
    platform::Result<Row> choose(qint64 id, bool selected, Refusal* refusal);

    platform::Database& db_;
    QString sexe_;
    QString club_;
    int slot_;
    int bouts_;
    std::optional<QList<Row>> read_;
    std::function<platform::Status()> writeCheck_;
};

}  // namespace tableau
