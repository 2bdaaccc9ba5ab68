#pragma once
// What the scoreboard hands to the other parts of Tableau, each behind one
// narrow interface: the datagrams to the mat's other computers, the rows of
// the statistics database, the end sound and the save of a pool bout.
//
// The program gives the board every one of them; tests use recording fakes.
// All calls come from the UI thread.

#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tableau {

// The board as the network messages carry it: the texts the board shows,
// taken at the moment of the change.
struct ScoreboardSnapshot {
    QString tapis;           // gTapis as set
    QString codeCategorie;   // gCodeCategorie
    QString nom1, nom2;      // coloured and white names as the board shows them
    QString code1, code2;    // coloured and white codes
    QString horloge;         // the three clock digits, as "345"
    QString scoreBlanc;      // white score text (cells 0..3 and its penalty)
    QString scoreCouleur;    // coloured score text (cells 4..7 and its penalty)
    bool osaekomiCouleur = false;  // the coloured competitor holds ("IRGE")
    bool osaekomiBlanc = false;    // the white competitor holds ("IBLC")
    QString secondesOsaekomi;      // hold-down seconds less one, "" outside a hold-down

    bool operator==(const ScoreboardSnapshot&) const = default;
};

// The datagrams to the chrono, display and combat computers of the mat. The
// board calls it only in network mode.
class ScoreboardSender {
public:
    virtual ~ScoreboardSender() = default;
    // The board opened: aim the links at the computers of the settings.
    virtual void setUpLinks() = 0;
    // Envoi_Affichage: the state after a change, a clock second or a
    // hold-down second.
    virtual void sendState(const ScoreboardSnapshot& snapshot) = 0;
    // A winner was validated and recorded: the last state sent goes to the
    // combat computer once.
    virtual void sendToCombat() = 0;
    // Messages that did not go since the links were set up (the board shows
    // a small mark then).
    virtual int problemsSinceOpening() const { return 0; }
};

// One row of the statistics table, as the board fills it.
struct StatisticsRow {
    QString nom;
    QString categ;        // first two characters of gCodeCategorie
    QString poids;        // weight caption (whole or its first four characters)
    QString npds;         // the class's weight number, whole (statisticsWeightCode)
    QString deleguation;  // the competitor's code
    QDate date;
    int elapsedSeconds = 0;  // fight time elapsed; 0 on a next-fight row
    int nmouvement = 0;
    QString point;
    QString res;
    bool blanc = false;
    bool vainqueur = false;
    std::optional<int> tour;  // no value: the row names no node
    QString tapis;

    bool operator==(const StatisticsRow&) const = default;
};

// The weight number a statistics row names for the class gCodeCategorie:
// its trailing digits read whole ("10" of MS10, "3" of MNE3), so that class
// 10 is never taken for class 1; a code without them gives its third
// character.
QString statisticsWeightCode(const QString& codeCategorie);

// The statistics database. The board calls it only when gStatistique is on.
class StatisticsWriter {
public:
    virtual ~StatisticsWriter() = default;
    // Appends one row; the value identifies the row for removeRow.
    virtual platform::Result<qint64> appendRow(const StatisticsRow& row) = 0;
    // Appends the rows of one action (a penalty step gives two): the
    // database keeps all of them or none.
    virtual platform::Status appendRows(const QList<StatisticsRow>& rows)
    {
        for (const StatisticsRow& row : rows) {
            if (const auto added = appendRow(row); !added)
                return added.error();
        }
        return {};
    }
    // Removes a row this board appended (a recording made again).
    virtual platform::Status removeRow(qint64 id) = 0;
};

// The sound that ends a fight or a hold-down.
class EndSound {
public:
    enum class Kind { FightEnd, HoldDownEnd };
    virtual ~EndSound() = default;
    virtual void play(Kind kind) = 0;
};

// The save of a pool bout from the board, for the bout the pool sheet
// opened it on (gPlace1 coloured, gPlace2 white): the coloured score goes into
// the pool sheet's box 10 x gPlace1 + gPlace2, the white one into box
// 10 x gPlace2 + gPlace1, then the bout is saved and the pool ranked again. A
// final or bronze bout of two pools takes its winner from colouredWon. A
// failure names what was not written; the board then stays open, but for a
// bout another PC saved since the sheet read it (ErrorKind::Changed): its
// result stands, the board has nothing left to record and closes. A bout
// saved and ranked whose category file could not be written is saved: the
// board closes, and the value names what was not written (empty when
// everything was).
class PoolBoutSave {
public:
    virtual ~PoolBoutSave() = default;
    virtual platform::Result<QStringList> savePoolBout(const QString& colouredScore, const QString& whiteScore,
                                                       bool colouredWon) = 0;
};

}  // namespace tableau
