#include "tableau/teams/team_composition.h"

#include "tableau/frame/tableau_messages.h"
#include "tableau/teams/team_database.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace tableau {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

namespace {

const QString kNoBout = QStringLiteral(" ");

int fieldWidth(SlotField field)
{
    return Base_Equipe::kSlotColumns[std::size_t(field)].width;
}

int nomWidth()
{
    return Base_Equipe::kFighterColumns[2].width;
}

}  // namespace

TeamComposition::TeamComposition(platform::Database& db, QString sexe, QString club, int slot, int bouts)
    : db_(db), sexe_(std::move(sexe)), club_(std::move(club)), slot_(slot), bouts_(bouts)
{
}

platform::Result<QList<TeamComposition::Row>> TeamComposition::rows()
{
    platform::Result<QSqlQuery> q =
        db_.query(QStringLiteral("SELECT rowid, Nom, NPoids, %1, Selectionne FROM Combattants1 "
                                 "WHERE Sexe = ? AND trim(Club) = ? COLLATE NOCASE "
                                 "ORDER BY CAST(trim(PDS) AS INTEGER), rowid")
                      .arg(slotColumn(SlotField::Cat, slot_)),
                  {sexe_, club_});
    if (!q)
        return q.error();
    QList<Row> result;
    while (q.value().next()) {
        result.append(Row{q.value().value(0).toLongLong(), q.value().value(1).toString(),
                          q.value().value(2).toString(), q.value().value(3).toString(),
                          q.value().value(4).toInt() != 0});
    }
    return result;
}

platform::Result<TeamComposition::Row> TeamComposition::row(qint64 id)
{
    platform::Result<QSqlQuery> q =
        db_.query(QStringLiteral("SELECT rowid, Nom, NPoids, %1, Selectionne FROM Combattants1 WHERE rowid = ?")
                      .arg(slotColumn(SlotField::Cat, slot_)),
                  {id});
    if (!q)
        return q.error();
    if (!q.value().next())
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kTeamNoRow).arg(QStringLiteral("Combattants1")).arg(id));
    return Row{q.value().value(0).toLongLong(), q.value().value(1).toString(), q.value().value(2).toString(),
               q.value().value(3).toString(), q.value().value(4).toInt() != 0};
}

platform::Result<TeamComposition::Row> TeamComposition::setCat(qint64 id, const QString& typed)
{
    QString cat = typed;
    if (cat.isEmpty() || cat == QStringLiteral("0"))
        cat = kNoBout;
    if (cat.size() > fieldWidth(SlotField::Cat)) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kBoutNumberTooLong)
                                       .arg(typed)
                                       .arg(fieldWidth(SlotField::Cat)));
    }
    const bool selected = cat > kNoBout && cat < QStringLiteral("8");
    platform::Status s = db_.execChanging(QStringLiteral("UPDATE Combattants1 SET %1 = ?, Selectionne = ? WHERE rowid = ?")
                                      .arg(slotColumn(SlotField::Cat, slot_)),
                                  {cat, selected ? 1 : 0, id});
    if (!s)
        return s.error();
    return row(id);
}

platform::Result<TeamComposition::Row> TeamComposition::select(qint64 id, bool selected)
{
    if (!selected)
        return setCat(id, QString());
    auto all = rows();
    if (!all)
        return all.error();
    QSet<int> taken;
    for (const Row& r : all.value()) {
        if (r.id == id && r.selectionne)
            return r;  // lined up already: his bout stays
        if (r.id != id)
            taken.insert(r.cat.trimmed().toInt());
    }
    for (int bout = 1; bout <= bouts_; ++bout) {
        if (!taken.contains(bout))
            return setCat(id, QString::number(bout));
    }
    return platform::makeError(platform::ErrorKind::Invalid,
                               platform::wording(messages::kEveryBoutHasItsFighter).arg(club_));
}

platform::Status TeamComposition::setName(qint64 id, const QString& nom)
{
    if (nom.trimmed().isEmpty() || nom.size() > nomWidth()) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kTeamNameLength).arg(nom).arg(nomWidth()));
    }
    return db_.execChanging(QStringLiteral("UPDATE Combattants1 SET Nom = ? WHERE rowid = ?"), {nom, id});
}

}  // namespace tableau
