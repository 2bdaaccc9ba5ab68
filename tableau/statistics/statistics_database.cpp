#include "tableau/statistics/statistics_database.h"

#include "platform/folder_lookup.h"
#include "platform/platform_texts.h"
#include "tableau/frame/tableau_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace tableau {

namespace {

QVariant boolValue(bool value)
{
    return value ? 1 : 0;
}

// A text as stored: empty, never NULL. The technique PC finds a fight's
// rows by comparing texts, and NULL equals nothing, not even NULL: a row of
// a class without a weight caption would never be found.
QVariant textValue(const QString& text)
{
    return text.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(text);
}

platform::Error noFile()
{
    return platform::makeError(platform::ErrorKind::NotFound,
                               platform::wording(messages::kStatisticsNoFolder).arg(QLatin1String(stat_format::kFileName)));
}

}  // namespace

QString Chemin_Stat(TableauState& state)
{
    state.scoreboard.gTourMemo = 100;
    state.scoreboard.gBlancMemo = true;
    return platform::withTrailingSeparator(state.settings.gDossierStat) + QLatin1String(stat_format::kFileName);
}

QString statisticsTime(int elapsedSeconds)
{
    const int s = qMax(0, elapsedSeconds);
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

StatisticsDatabase::StatisticsDatabase(TableauState& state) : state_(&state) {}

StatisticsDatabase::StatisticsDatabase(TableauState& state, platform::Database db)
    : state_(&state), db_(std::move(db))
{
}

platform::Result<platform::Database> StatisticsDatabase::openFile(TableauState& state)
{
    const QString windowsPath = Chemin_Stat(state);
    // An empty folder would name the root of the disk: no statistics then.
    if (state.settings.gDossierStat.trimmed().isEmpty())
        return noFile();
    const QFileInfo wanted(platform::fromWindowsPath(windowsPath));
    // Windows ignored the case of the name: stat.mdb is the same file.
    const QString path = QDir(wanted.path()).filePath(
        platform::findInFolder(wanted.path(), wanted.fileName()).value_or(wanted.fileName()));
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    for (const char* table : {stat_format::kDonnees, stat_format::kMouvements, stat_format::kClasse}) {
        if (!db.value().hasTable(QLatin1String(table))) {
            return platform::makeError(platform::ErrorKind::Malformed,
                                       platform::wording(platform::texts::kDatabaseNoTable).arg(path, QLatin1String(table)));
        }
    }
    // The rows the board writes and the techniques they join: a column that
    // would store a score "0100 " as the number 100 refuses the file.
    using Affinity = platform::Database::Affinity;
    QList<platform::Database::Column> donnees;
    for (const char* text : {"Nom", "categ", "poids", "npds", "deleguation", "date", "time", "point", "res", "TAPiS"})
        donnees.append({QLatin1String(text), Affinity::Text});
    for (const char* number : {"nmouvement", "blanc", "vainqueur", "tour", "GAUCHE"})
        donnees.append({QLatin1String(number), Affinity::Number});
    if (platform::Status s = db.value().checkColumns(QLatin1String(stat_format::kDonnees), donnees); !s)
        return s.error();
    if (platform::Status s = db.value().checkColumns(
            QLatin1String(stat_format::kMouvements),
            {{QStringLiteral("N°"), Affinity::Number}, {QStringLiteral("mouvement"), Affinity::Text}});
        !s)
        return s.error();
    if (platform::Status sound = db.value().quickCheck(); !sound)
        return sound.error();
    return db;
}

void StatisticsDatabase::Ouvre_Base_Stat()
{
    db_.reset();
    failure_.reset();
    auto db = openFile(*state_);
    if (!db) {
        failure_ = db.error();
        state_->settings.gStatistique = false;
        if (state_->settings.gDossierStat.trimmed().isEmpty())
            state_->settings.gStatTechnique = false;
        return;
    }
    db_ = std::move(db).value();
}

platform::Result<StatisticsDatabase> StatisticsDatabase::openForTechniques(TableauState& state)
{
    auto db = openFile(state);
    if (!db)
        return db.error();
    // The window re-reads one competitor's rows of one fight every second
    // from a table that grows all day: without an index each reading scans
    // every row. A file the window cannot change is still read, unindexed.
    (void)db.value().exec(QStringLiteral("CREATE INDEX IF NOT EXISTS DONNEES_Nom_tour ON DONNEES (Nom, tour)"));
    return StatisticsDatabase(state, std::move(db).value());
}

platform::Result<qint64> StatisticsDatabase::appendRow(const StatisticsRow& row)
{
    if (!db_)
        return noFile();
    const QString time = statisticsTime(row.elapsedSeconds);
    auto q = db_->query(
        QStringLiteral("INSERT INTO DONNEES (Nom, categ, poids, npds, deleguation, date, time, nmouvement, "
                       "point, res, blanc, vainqueur, tour, TAPiS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {textValue(row.nom), textValue(row.categ), textValue(row.poids), textValue(row.npds),
         textValue(row.deleguation), row.date.toString(Qt::ISODate), time, row.nmouvement, textValue(row.point),
         textValue(row.res), boolValue(row.blanc), boolValue(row.vainqueur),
         row.tour ? QVariant(*row.tour) : QVariant(), textValue(row.tapis)});
    if (!q)
        return q.error();
    return q.value().lastInsertId().toLongLong();
}

platform::Status StatisticsDatabase::appendRows(const QList<StatisticsRow>& rows)
{
    if (!db_)
        return noFile();
    return db_->transaction([&]() -> platform::Status {
        for (const StatisticsRow& row : rows) {
            if (const auto added = appendRow(row); !added)
                return added.error();
        }
        return {};
    });
}

platform::Status StatisticsDatabase::removeRow(qint64 id)
{
    if (!db_)
        return noFile();
    return db_->execChanging(QStringLiteral("DELETE FROM DONNEES WHERE rowid = ?"), {id});
}

platform::Result<QList<TechniqueViewRow>> StatisticsDatabase::fightRows(const QString& categ, const QString& poids,
                                                                       const QString& nom, int tour)
{
    if (!db_)
        return noFile();
    // Score and result rows hold the weight's first four characters, penalty
    // rows the whole caption: both match on the first four. A row an earlier
    // version stored with NULL in place of an empty text matches as empty.
    // A number the technique table lists twice (a list edited by hand) must
    // not show the fight's row twice: the row takes the first name listed.
    auto q = db_->query(
        QStringLiteral("SELECT d.rowid, d.time, d.point, "
                       "(SELECT m.mouvement FROM MOUVEMENTS m WHERE m.\"N°\" = d.nmouvement LIMIT 1), "
                       "d.res, d.nmouvement, d.GAUCHE FROM DONNEES d "
                       "WHERE coalesce(d.categ, '') = ? AND trim(substr(coalesce(d.poids, ''), 1, 4)) = ? "
                       "AND d.Nom = ? AND d.tour = ? "
                       "ORDER BY d.time, d.rowid"),
        {textValue(categ), textValue(poids.left(4).trimmed()), textValue(nom), tour});
    if (!q)
        return q.error();
    QList<TechniqueViewRow> rows;
    while (q.value().next()) {
        const QSqlQuery& r = q.value();
        rows.append({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                     r.value(4).toString(), r.value(5).toInt(), r.value(6).toInt() != 0});
    }
    return rows;
}

platform::Result<QStringList> StatisticsDatabase::classes()
{
    if (!db_)
        return noFile();
    auto q = db_->query(QStringLiteral("SELECT Classe FROM CLASSE ORDER BY rowid"));
    if (!q)
        return q.error();
    QStringList names;
    while (q.value().next())
        names.append(q.value().value(0).toString());
    return names;
}

platform::Result<QList<Technique>> StatisticsDatabase::techniques(int classe)
{
    if (!db_)
        return noFile();
    auto q = db_->query(
        QStringLiteral("SELECT \"N°\", mouvement FROM MOUVEMENTS WHERE NCLASSE = ? ORDER BY rowid"), {classe});
    if (!q)
        return q.error();
    QList<Technique> list;
    while (q.value().next())
        list.append({q.value().value(0).toInt(), q.value().value(1).toString()});
    return list;
}

platform::Result<std::optional<int>> StatisticsDatabase::nmouvement(qint64 id)
{
    if (!db_)
        return noFile();
    auto q = db_->query(QStringLiteral("SELECT nmouvement FROM DONNEES WHERE rowid = ?"), {id});
    if (!q)
        return q.error();
    if (!q.value().next())
        return std::optional<int>();
    return std::optional<int>(q.value().value(0).toInt());
}

platform::Status StatisticsDatabase::setTechnique(qint64 id, int numero, bool gauche)
{
    if (!db_)
        return noFile();
    return db_->execChanging(QStringLiteral("UPDATE DONNEES SET nmouvement = ?, GAUCHE = ? WHERE rowid = ?"),
                     {numero, boolValue(gauche), id});
}

}  // namespace tableau
