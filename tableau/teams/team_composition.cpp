/*
 * Reads and changes one club's line-up for one encounter slot of Combattants1, and checks each
 * write against what was last read. rows() reads the fighters through current() and keeps them in
 * read_. setCat, select and setName each pass their change to writeOverRead. It refuses a replaced
 * file, then in one transaction compares the current rows with read_ (stillAsRead), runs the
 * optional write check and only then applies the change. After a successful write read_ is read
 * again, so the next change is checked against what this PC left.
 */
#include "tableau/teams/team_composition.h"

#include "tableau/frame/tableau_messages.h"
#include "tableau/teams/team_database.h"

#include <QDir>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace tableau {

using Base_Equipe::SlotField;
using Base_Equipe::slotColumn;

namespace {

// The stored form of "no bout": one blank. writeCat puts it in place of an empty or "0" entry, and
// selectedFor's strict comparison rejects it.
const QString kNoBout = QStringLiteral(" ");

// Width in characters of a slot field, taken from the layout table at the enum's position. For Cat
// it is 4, the longest bout text writeCat accepts.
int fieldWidth(SlotField field)
{
    return Base_Equipe::kSlotColumns[std::size_t(field)].width;
}

// Width of Nom, the third leading column of Combattants1 (20 characters). setName refuses any name
// longer than this.
int nomWidth()
{
    return Base_Equipe::kFighterColumns[2].width;
}

}  // namespace

// The database is held by reference and must outlive this object. slot_ picks the cat column that
// every query reads and writes; bouts_ caps boutOfWeight and linedUp.
TeamComposition::TeamComposition(platform::Database& db, QString sexe, QString club, int slot, int bouts)
    : db_(db), sexe_(std::move(sexe)), club_(std::move(club)), slot_(slot), bouts_(bouts)
{
}

namespace {

// Sél. for a bout number, as the grid marks it.
bool selectedFor(const QString& cat)
{
    // The values are compared as text. "3" sorts after the blank and before "8", so it is
    // selected. The blank fails the strict >, and a NULL column read as an empty string sorts
    // below it.
    return cat > kNoBout && cat < QStringLiteral("8");
}

// The result columns must come in this order: rowid, Nom, NPoids, the slot's Cat, PDS. Sél. is
// derived from Cat here and never read from Selectionne.
TeamComposition::Row rowOf(const QSqlQuery& q)
{
    const QString cat = q.value(3).toString();
    return TeamComposition::Row{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), cat,
                                selectedFor(cat), q.value(4).toString().trimmed()};
}

}  // namespace

// read_ is replaced only by a successful read. On error the line-up read before stays the one
// changes are checked against.
platform::Result<QList<TeamComposition::Row>> TeamComposition::rows()
{
    platform::Result<QList<Row>> now = current();
    if (now)
        read_ = now.value();
    return now;
}

platform::Status TeamComposition::stillAsRead()
{
    // Before any rows() there is nothing to compare with, so the change goes ahead.
    if (!read_)
        return {};
    platform::Result<QList<Row>> now = current();
    if (!now)
        return now.error();
    // Rows match on id, name and trimmed Cat only. Differences in NPoids or PDS do not count as a
    // change.
    const auto same = [](const Row& a, const Row& b) {
        return a.id == b.id && a.nom == b.nom && a.cat.trimmed() == b.cat.trimmed();
    };
    // The two-range std::equal also fails when the counts differ, so a fighter added or removed
    // elsewhere counts as a change.
    if (std::equal(now.value().begin(), now.value().end(), read_->begin(), read_->end(), same))
        return {};
    // The rows as they now stand become the baseline, so a retry is checked against them.
    read_ = now.value();
    return platform::makeError(platform::ErrorKind::Changed, platform::wording(messages::kLineUpChangedSince).arg(club_));
}

platform::Status TeamComposition::writeOverRead(const std::function<platform::Status()>& change)
{
    // A file put in the team database's place (even a copy of it) is not
    // the one the grid was read from, and SQLite would only call it
    // read-only: the operator is told what happened and what to do.
    if (!readFromFileAtPath()) {
        return platform::makeError(platform::ErrorKind::Changed,
                                   platform::wording(messages::kLineUpDatabaseReplaced)
                                       .arg(QDir::toNativeSeparators(db_.path())));
    }
    // stillAsRead runs first, so a stale line-up is reported as Changed before the write check is
    // consulted. An error from either returns before change() is called.
    platform::Status written = db_.transaction([&]() -> platform::Status {
        if (platform::Status s = stillAsRead(); !s)
            return s;
        if (writeCheck_) {
            if (platform::Status s = writeCheck_(); !s)
                return s;
        }
        return change();
    });
    // On failure read_ stays as stillAsRead left it; it may already hold the rows now stored.
    if (!written)
        return written;
    // What this PC wrote is the line-up the next change goes over.
    platform::Result<QList<Row>> now = current();
    if (now)
        read_ = now.value();
    // Once the write has succeeded, a failed reread is not reported; read_ just keeps its earlier
    // value.
    return {};
}

platform::Result<QList<TeamComposition::Row>> TeamComposition::current()
{
    // The query keeps this sex's rows whose trimmed Club matches without regard to case, and
    // fighterRows() drops rows whose PDS is not a fighter class. They are ordered by PDS as a
    // number, then by rowid (import order). The column name comes from slotColumn, and all values
    // are bound.
    platform::Result<QSqlQuery> q =
        db_.query(QStringLiteral("SELECT rowid, Nom, NPoids, %1, PDS FROM Combattants1 "
                                 "WHERE Sexe = ? AND trim(Club) = ? COLLATE NOCASE AND %2 "
                                 "ORDER BY CAST(trim(PDS) AS INTEGER), rowid")
                      .arg(slotColumn(SlotField::Cat, slot_), Base_Equipe::fighterRows()),
                  {sexe_, club_});
    if (!q)
        return q.error();
    QList<Row> result;
    while (q.value().next())
        result.append(rowOf(q.value()));
    return result;
}

platform::Result<TeamComposition::Row> TeamComposition::row(qint64 id)
{
    // Reads one row by id with no club, sex or weight filter, so it can return a row that
    // current() leaves out.
    platform::Result<QSqlQuery> q =
        db_.query(QStringLiteral("SELECT rowid, Nom, NPoids, %1, PDS FROM Combattants1 WHERE rowid = ?")
                      .arg(slotColumn(SlotField::Cat, slot_)),
                  {id});
    if (!q)
        return q.error();
    if (!q.value().next())
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kTeamNoRow).arg(QStringLiteral("Combattants1")).arg(id));
    return rowOf(q.value());
}

// Example with bouts_ 5: " 4" gives 4, "7" gives 5 (the last bout covers every heavier class), and
// "x" or "0" gives 0.
int TeamComposition::boutOfWeight(const QString& pds) const
{
    bool number = false;
    const int code = pds.trimmed().toInt(&number);
    if (!number || code < 1)
        return 0;
    return std::min(code, bouts_);
}

platform::Result<int> TeamComposition::linedUp()
{
    auto all = current();
    if (!all)
        return all.error();
    int count = 0;
    for (const Row& r : all.value()) {
        bool number = false;
        // Only a trimmed Cat that reads as a whole number from 1 to bouts_ is counted; a blank or
        // non-numeric Cat adds nothing.
        const int bout = r.cat.trimmed().toInt(&number);
        if (number && bout >= 1 && bout <= bouts_)
            ++count;
    }
    return count;
}

platform::Result<TeamComposition::Row> TeamComposition::setCat(qint64 id, const QString& typed)
{
    // stored carries the row out of the lambda. It is read only after writeOverRead succeeded,
    // which needs change() to have run and set it.
    std::optional<platform::Result<Row>> stored;
    platform::Status written = writeOverRead([&]() -> platform::Status {
        stored = writeCat(id, typed);
        // A failed writeCat becomes a failed Status, so writeOverRead returns it and skips the
        // reread.
        return stored->ok() ? platform::Status() : platform::Status(stored->error());
    });
    if (!written)
        return written.error();
    return *stored;
}

platform::Result<TeamComposition::Row> TeamComposition::writeCat(qint64 id, const QString& typed)
{
    QString cat = typed;
    // An empty entry and "0" both mean no bout and are stored as the single blank.
    if (cat.isEmpty() || cat == QStringLiteral("0"))
        cat = kNoBout;
    // Length is checked after that substitution, against Cat's width. "12345" is refused, and the
    // message shows the text as typed.
    if (cat.size() > fieldWidth(SlotField::Cat)) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kBoutNumberTooLong)
                                       .arg(typed)
                                       .arg(fieldWidth(SlotField::Cat)));
    }
    const bool selected = selectedFor(cat);
    // Selectionne is kept in step with this slot's Cat: 1 when the stored text counts as selected,
    // 0 otherwise.
    platform::Status s = db_.execChanging(QStringLiteral("UPDATE Combattants1 SET %1 = ?, Selectionne = ? WHERE rowid = ?")
                                      .arg(slotColumn(SlotField::Cat, slot_)),
                                  {cat, selected ? 1 : 0, id});
    if (!s)
        return s.error();
    // Returns the row as read back from the database after the update.
    return row(id);
}

platform::Result<TeamComposition::Row> TeamComposition::select(qint64 id, bool selected, Refusal* refusal)
{
    std::optional<platform::Result<Row>> stored;
    platform::Status written = writeOverRead([&]() -> platform::Status {
        stored = choose(id, selected, refusal);
        return stored->ok() ? platform::Status() : platform::Status(stored->error());
    });
    if (!written)
        return written.error();
    return *stored;
}

platform::Result<TeamComposition::Row> TeamComposition::choose(qint64 id, bool selected, Refusal* refusal)
{
    // Unticking is the same as typing an empty bout: Cat becomes the blank and Selectionne 0.
    if (!selected)
        return writeCat(id, QString());
    auto all = current();
    if (!all)
        return all.error();
    const Row* own = nullptr;
    for (const Row& r : all.value()) {
        if (r.id == id)
            own = &r;
    }
    // A row outside this line-up (another club or sex, or a non-fighter weight) is returned as it
    // stands and gets no bout.
    if (own == nullptr)
        return row(id);
    if (own->selectionne)
        return *own;  // lined up already: his bout stays
    // Example with bouts_ 5: PDS "6" gives bout 5. The tick is refused if a teammate's trimmed Cat
    // is already "5".
    const int bout = boutOfWeight(own->pds);
    // Fills the optional Refusal and returns Invalid. The message names the fighter being ticked;
    // the holder goes only into Refusal.
    const auto refuse = [&](Refusal::Why why, const QString& holder) -> platform::Result<Row> {
        if (refusal != nullptr)
            *refusal = Refusal{why, bout, holder};
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kBoutOfWeightHeld).arg(own->nom.trimmed()));
    };
    if (bout == 0)
        return refuse(Refusal::Why::NoWeight, QString());
    for (const Row& r : all.value()) {
        // Trimmed Cat text is compared with the bout's text, so a Cat of " 5" holds bout 5.
        if (r.id != id && r.cat.trimmed() == QString::number(bout))
            return refuse(Refusal::Why::BoutHeld, r.nom.trimmed());
    }
    // Written through writeCat, so the width check and Selectionne apply as they do for a typed
    // number.
    return writeCat(id, QString::number(bout));
}

platform::Status TeamComposition::setName(qint64 id, const QString& nom)
{
    // Checked before any transaction, so a blank or over-long name never touches the database. A
    // valid name is stored as typed, without trimming.
    if (nom.trimmed().isEmpty() || nom.size() > nomWidth()) {
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kTeamNameLength).arg(nom).arg(nomWidth()));
    }
    return writeOverRead([&]() {
        return db_.execChanging(QStringLiteral("UPDATE Combattants1 SET Nom = ? WHERE rowid = ?"), {nom, id});
    });
}

}  // namespace tableau
