#pragma once
// STAT.mdb, the technique statistics of a competition, shared by the
// scoreboard PC of a mat (which appends a row of DONNEES for every scoring
// action, penalty step and result) and its technique-entry PC (which reads
// one fight's rows and attaches a technique and a side to them), through the
// folder of the setting FICHIERSTAT. The file comes with the competition's
// data: nothing here creates it or its tables.
//
// Values as stored: texts for names, codes and words, the date "YYYY-MM-DD",
// the elapsed time "H:MM:SS", integers for nmouvement and tour, 0 and 1 for
// blanc, vainqueur and GAUCHE. Every value travels as a bound parameter.
// Each append or update is one statement, so one short transaction: the
// file sits on a shared disk.
//
// Owns its connection; one UI thread.

#include "platform/database.h"
#include "platform/result.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/scoreboard_services.h"

#include <QList>
#include <QString>

#include <optional>

namespace tableau {

// Table and column names of the file.
namespace stat_format {
inline constexpr char kFileName[] = "STAT.mdb";
inline constexpr char kDonnees[] = "DONNEES";
inline constexpr char kMouvements[] = "MOUVEMENTS";
inline constexpr char kClasse[] = "CLASSE";
inline constexpr int kCodeResultat = 103;  // winner row
}  // namespace stat_format

// Chemin_Stat: the folder of FICHIERSTAT, a "\" when it does not end with
// one, then STAT.mdb, as a Windows path. Resets gTourMemo to 100 and
// gBlancMemo to true.
QString Chemin_Stat(TableauState& state);

// The elapsed time as stored: "H:MM:SS".
QString statisticsTime(int elapsedSeconds);

// One row of a fight's view, as the technique window shows it.
struct TechniqueViewRow {
    qint64 id = 0;
    QString time;
    QString point;
    QString mouvement;  // empty when no technique of that number
    QString res;
    int nmouvement = 0;
    bool gauche = false;
    bool operator==(const TechniqueViewRow&) const = default;
};

// A technique of MOUVEMENTS.
struct Technique {
    int numero = 0;
    QString mouvement;
    bool operator==(const Technique&) const = default;
};

class StatisticsDatabase final : public StatisticsWriter {
public:
    explicit StatisticsDatabase(TableauState& state);

    // Ouvre_Base_Stat: opens the file of Chemin_Stat again (any earlier
    // connection is dropped first). A file that is missing, not a database
    // or without its tables clears gStatistique; an empty FICHIERSTAT clears
    // gStatistique and gStatTechnique. Why it failed is kept (failure()) for
    // the window to say.
    void Ouvre_Base_Stat();
    // Why the last Ouvre_Base_Stat could not open the file; none when it did.
    const std::optional<platform::Error>& failure() const { return failure_; }

    // Opens the file for the technique window (its own connection, as the
    // window's data controls had). Error: the file or one of its tables
    // cannot be used.
    static platform::Result<StatisticsDatabase> openForTechniques(TableauState& state);

    bool isOpen() const { return db_.has_value(); }

    platform::Result<qint64> appendRow(const StatisticsRow& row) override;
    // One transaction for the rows, so a process stopped in the middle
    // leaves all of them or none.
    platform::Status appendRows(const QList<StatisticsRow>& rows) override;
    platform::Status removeRow(qint64 id) override;

    // The rows of one competitor in one fight, by time: categ the first two
    // letters of the category, poids matched on its first four characters
    // trimmed, nom the 20-character name, tour the fight's node.
    platform::Result<QList<TechniqueViewRow>> fightRows(const QString& categ, const QString& poids,
                                                        const QString& nom, int tour);

    // The class names of CLASSE in table order (empty for a null name).
    platform::Result<QStringList> classes();
    // The techniques of class number classe (NCLASSE), in table order.
    platform::Result<QList<Technique>> techniques(int classe);

    // The current nmouvement of a row; none when the row is gone.
    platform::Result<std::optional<int>> nmouvement(qint64 id);
    // Attaches a technique and its side to a row.
    platform::Status setTechnique(qint64 id, int numero, bool gauche);

private:
    StatisticsDatabase(TableauState& state, platform::Database db);
    static platform::Result<platform::Database> openFile(TableauState& state);

    TableauState* state_;
    std::optional<platform::Database> db_;
    std::optional<platform::Error> failure_;
};

}  // namespace tableau
