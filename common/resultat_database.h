#pragma once
// The results database "resultat.mdb" in the competition folder: table
// `medaille`, one row per placed competitor, and the medal tables made from
// it. Enrolda and Imprevo each build it with a `medaille` of their own
// columns; it is derived data, rebuilt whole at every run, and whichever
// program ran last holds it; neither reads the other's.
//
// Medals are counted per `code` over the rows of places "1", "2" and "3"
// whose code is not blank (a bracket's fifths and sevenths and a pool's
// fourth to sixth places win none): views `sortie1` (per sex and code:
// SEXE, code, Total, "1", "2", "3") and `sortie2` (per code: code,
// Total, "1", "2", "3"), where a place without a medal is NULL, not 0, and the
// three place columns are there even when no row has that place. Tables
// `sortieM` and `sortieF` (code, Total, 1, 2, 3, SEXE: the men's and the
// women's rows of sortie1) and `sortieT` (code, Total, 1, 2, 3: sortie2) hold
// the codes by gold, then silver, then bronze, most first, NULL after every
// number, then by code.
//
// The database is built beside its place and swapped in, so a failed build,
// or a database another program holds open ("file in use"), leaves the
// previous one whole; what a run killed meanwhile left beside it is removed
// by the next build. Values always travel as bound parameters.
//
// Plain functions; no file stays open after a call (medalTables() keeps a
// database of its own in memory, see there). One UI thread.

#include "platform/result.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace common {

class ResultatDatabase {
public:
    static constexpr char kFileName[] = "resultat.mdb";

    static constexpr char kMedaille[] = "medaille";
    static constexpr char kSortie1[] = "sortie1";
    static constexpr char kSortie2[] = "sortie2";
    static constexpr char kSortieM[] = "sortieM";
    static constexpr char kSortieF[] = "sortieF";
    static constexpr char kSortieT[] = "sortieT";

    // The width of `medaille`'s poids in both programs' tables: a weight
    // label (at most 4 characters), a blank and a class code of two digits,
    // as team classes sharing their label are filed ("EQU 10").
    static constexpr int kPoidsWidth = 7;

    // A text column of `medaille`: its name and width.
    struct Column {
        const char* name;
        int width;
    };

    // One row of a medal table.
    struct MedalRow {
        QString code;
        int total = 0;
        std::optional<int> gold;    // column 1
        std::optional<int> silver;  // column 2
        std::optional<int> bronze;  // column 3
        QString sexe;               // sortieM and sortieF only

        bool operator==(const MedalRow&) const = default;
    };

    // The database in folder: an existing file of that name whatever its
    // case, else the name as spelled.
    static platform::Result<QString> pathIn(const QString& folder);

    // Builds the database in folder with table `medaille` of `columns`, which
    // must hold "place", "nom", "code" and "sexe" (any case), the rows (each
    // one value per column, in order; a null value is stored as NULL), and
    // the medal tables, then puts it in place of the previous one.
    // Errors: InUse ("<path>: file in use") when another program holds the
    // database open; Invalid for a row of the wrong length or columns lacking
    // one of the four; Io.
    static platform::Status build(const QString& folder, const QList<Column>& columns,
                                  const QList<QVariantList>& rows);

    // The rows of medal table `table` (sortieM, sortieF or sortieT) of the
    // database at path, in their stored order; none when the table is
    // missing. Errors: the database's (NotFound for a missing file).
    static platform::Result<QList<MedalRow>> medalTable(const QString& path, const QString& table);

    // The three medal tables build() would store for `columns` and `rows`,
    // worked out in memory: no file is read or written, so what another
    // program wrote into resultat.mdb meanwhile plays no part. The database
    // in memory and its statements are made at the first count and kept for
    // the later ones.
    struct MedalTables {
        QList<MedalRow> sortieT;
        QList<MedalRow> sortieF;
        QList<MedalRow> sortieM;
    };
    static platform::Result<MedalTables> medalTables(const QList<Column>& columns, const QList<QVariantList>& rows);
};

}  // namespace common
