/*
 * Presents the club table as an editable reference grid sorted by club name. open builds the model
 * from the system folder through openModel. addClub appends one row of six fields. checkStore
 * refuses any row whose name is blank.
 */
#include "enrolda/frame/club_table_model.h"

#include "platform/reading_order.h"

namespace enrolda {

namespace {

// The six entries follow the Column enum's order, from Nom to Nligue. The constructor, addClub and
// checkStore rely on that order when they turn a column into a field or a value.
const QList<ReferenceTableModel::Column> kClubTableColumns = {
    {common::ClubTable::kNom, "NOM", 21},     {common::ClubTable::kDep, "DEP", 22},
    {common::ClubTable::kLigue, "Ligue", 23}, {common::ClubTable::kIr, "IR", 24},
    {common::ClubTable::kNclub, " Club", 25}, {common::ClubTable::kNligue, " Ligue", 26},
};

constexpr int kTexteClubSansNom = 7010;
constexpr char kClubSansNom[] = "Un club demande son nom.";

}  // namespace

ClubTableModel::ClubTableModel(platform::DbfTable table, QList<int> fields, TextLookup texts)
    : ReferenceTableModel(std::move(table), std::move(fields), kClubTableColumns, std::move(texts))
{
    const int nom = fieldOfColumn(Nom);
    // The comparator captures the field index rather than the column. Rows therefore compare by
    // the name field wherever the table stores it.
    setRowOrder([nom](const QStringList& a, const QStringList& b) {
        return platform::compareAsRead(a[nom], b[nom]) < 0;
    });
}

platform::Result<std::unique_ptr<ClubTableModel>> ClubTableModel::open(const QString& systemFolder, TextLookup texts)
{
    return openModel<ClubTableModel>(systemFolder, common::ClubTable::kNomFichier, kClubTableColumns, std::move(texts));
}

platform::Result<int> ClubTableModel::addClub(const common::ClubTable::Club& club)
{
    return addRow({club.nom, club.dep, club.ligue, club.ir, club.nclub, club.nligue});
}

platform::Status ClubTableModel::checkStore(int, const QStringList& values) const
{
    // A name of blanks only counts as missing.
    if (cell(values, Nom).trimmed().isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, text(kTexteClubSansNom, kClubSansNom));
    return {};
}

}  // namespace enrolda
