#pragma once
// Where each placed competitor of an age group is registered: his
// département and inter-region as his row of the category file holds them,
// so that the medals grouped by Département or by IR count under his own
// code, whatever the draw separated by (the draw record's Code is the club's
// when the draw separated by club). A qualified pool fighter's row holds his
// pool mark ("P1") in place of his département: the département his row of
// the class's pool database keeps (Dep, written when the mark took its place)
// stands for it then, failing that his club's in the club table.
//
// A competitor is his category file's row of the sex of his class bearing
// his name and his club (trailing blanks not counting), of his weight class
// when several do. He cannot be found when no row bears them, when the rows
// that do disagree, or when the code is blank (or, for a pool mark, neither
// his pool rows nor the club table give one département): his medals then
// count under no code, and the results name him under the tables.
//
// A plain value read once per results run; one UI thread.

#include "common/club_table.h"
#include "common/enreg_tirage.h"
#include "common/results_pass.h"
#include "platform/result.h"

#include <QList>
#include <QString>

#include <optional>

namespace enrolda {

class RegisteredCodes {
public:
    enum class Code { Departement, IR };

    // The category files of both sexes of age group `ageCode` ("SEN": FSEN
    // and MSEN, any case) in `folder`, the pool databases of `classes` that
    // stand, and the club table of `systemFolder`. A file that cannot be read
    // goes into `problems`, naming it; its competitors are then not found. A
    // missing club table is no problem: only a pool mark needs it.
    static RegisteredCodes read(const QString& folder, const QString& systemFolder, const QString& ageCode,
                                const QList<common::DrawCategory>& classes, QList<platform::Error>& problems);

    // The registered code (département or IR, as stored) of `competitor`,
    // placed in `category`; none when he cannot be found.
    std::optional<QString> codeOf(const common::ResultsCategory& category, const common::Enreg_Tirage& competitor,
                                  Code code) const;

    struct Row {
        QString sexe;
        QString pds;
        QString nom;
        QString club;
        QString dep;
        QString ir;
    };

    // A fighter's row of a class's pool database with the département it
    // keeps (Dep: blank until a pool mark takes its place in his category
    // file's row).
    struct PoolRow {
        QString code;  // the class's draw code ("MS3")
        QString nom;
        QString club;
        QString dep;
    };

    RegisteredCodes() = default;
    RegisteredCodes(QList<Row> rows, QList<common::ClubTable::Club> clubs, QList<PoolRow> poolRows = {})
        : rows_(std::move(rows)), clubs_(std::move(clubs)), poolRows_(std::move(poolRows))
    {
    }

private:
    std::optional<QString> clubDepartement(const QString& club) const;
    // The département the pool rows of class `code` keep for the fighter.
    std::optional<QString> poolDepartement(const QString& code, const QString& nom, const QString& club) const;
    // A pool mark's département: his pool rows' in the class of his row
    // (`code`), else his club's.
    std::optional<QString> markedDepartement(const QString& code, const Row& row) const;

    QList<Row> rows_;
    QList<common::ClubTable::Club> clubs_;
    QList<PoolRow> poolRows_;
};

}  // namespace enrolda
