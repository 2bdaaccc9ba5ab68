#include "common/texte_langue.h"

#include "platform/file_lock.h"
#include "platform/database.h"
#include "platform/folder_lookup.h"
#include "platform/message_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>
#include <QVariant>
#include <QtEndian>

namespace common {

namespace {

using platform::Database;

// The first row of a text number wins: two PCs that add the same missing text
// at once leave two equal rows, and every lookup then reads the older one.
const QString kTrouveTexte = QStringLiteral(
    "SELECT * FROM langue WHERE upper(PROGRAMME) = ? AND upper(FORME) = upper(?) AND ID = ? "
    "ORDER BY rowid LIMIT 1");
const QString kAjouteTexte =
    QStringLiteral("INSERT INTO langue (PROGRAMME, FORME, ID, fra) VALUES (?, ?, ?, ?)");
const QString kTextesProgramme = QStringLiteral("SELECT * FROM langue WHERE upper(PROGRAMME) = ? ORDER BY rowid");
const QString kListeLangues =
    QStringLiteral("SELECT fra FROM langue WHERE upper(PROGRAMME) = ? ORDER BY ID, rowid");

// What shows that the database file is still as it was read: its size, its
// time of change and the change counter SQLite raises at every write it
// commits (bytes 24 to 27 of its header, big-endian).
struct FileStamp {
    qint64 size = 0;
    qint64 changedMs = 0;
    quint32 changeCounter = 0;
    bool operator==(const FileStamp&) const = default;
};

constexpr qint64 kChangeCounterOffset = 24;

std::optional<FileStamp> stampOf(const QString& path)
{
    if (!platform::checkRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(kChangeCounterOffset))
        return std::nullopt;
    const QByteArray counter = file.read(sizeof(quint32));
    if (counter.size() != qsizetype(sizeof(quint32)))
        return std::nullopt;
    const QFileInfo info(path);
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch(),
                     qFromBigEndian<quint32>(counter.constData())};
}

// The last read of each program's texts, by database and program: each window
// builds its own lookup, and a start builds several within moments, each of
// which would read the whole table again. A read serves another lookup only
// while the file is unchanged.
struct SharedRead {
    FileStamp stamp;
    QHash<QString, QVariantList> texts;
};

QHash<QString, SharedRead>& sharedReads()
{
    static QHash<QString, SharedRead> reads;
    return reads;
}

}  // namespace

Texte_Langue::Texte_Langue(const TexteLanguePolicy& policy, QString systemFolder)
    : policy_(policy), systemFolder_(std::move(systemFolder))
{
}

QString Texte_Langue::databasePath() const
{
    const QString nom = QString::fromLatin1(langue_format::kNomBase);
    return QDir(systemFolder_).filePath(platform::findInFolder(systemFolder_, nom).value_or(nom));
}

platform::Result<QStringList> Texte_Langue::languages() const
{
    auto db = Database::open(databasePath(), Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    QStringList noms;
    {
        auto rows = db.value().query(kListeLangues,
                                     {QString::fromLatin1(langue_format::kProgrammeLangue)});
        if (!rows)
            return rows.error();
        while (rows.value().next()) {
            if (policy_.maxLanguages > 0 && noms.size() == policy_.maxLanguages)
                break;
            // A language row without a name still holds its column's place.
            noms.append(rows.value().value(0).toString());
        }
    }
    return noms;
}

platform::Status Texte_Langue::selectLanguage(int storedSetting)
{
    position_ = 0;
    texts_.reset();
    auto noms = languages();
    if (!noms)
        return noms.error();
    const int position = storedSetting - policy_.firstLanguageSetting;
    if (position >= 0 && position < noms.value().size())
        position_ = position;
    return {};
}

QString Texte_Langue::key(const QString& formKey, int number)
{
    // As the database's upper() takes them: ASCII letters only.
    QString upper = formKey;
    for (QChar& c : upper) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return upper + QLatin1Char('\x1f') + QString::number(number);
}

platform::Result<Texte_Langue::Texts> Texte_Langue::readTexts() const
{
    const QString path = databasePath();
    const QString readKey = path + QLatin1Char('\n') + QString::fromLatin1(policy_.programKey);
    const std::optional<FileStamp> before = stampOf(path);
    if (before) {
        const auto shared = sharedReads().constFind(readKey);
        if (shared != sharedReads().cend() && shared->stamp == *before)
            return shared->texts;
    }
    Texts texts;
    {
        auto read = readTextsFrom(path);
        if (!read)
            return read.error();
        texts = std::move(read).value();
    }
    // A write during the read leaves nothing to share.
    if (before && stampOf(path) == before)
        sharedReads().insert(readKey, SharedRead{*before, texts});
    return texts;
}

platform::Result<Texte_Langue::Texts> Texte_Langue::readTextsFrom(const QString& path) const
{
    auto db = Database::open(path, Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    auto rows = db.value().query(kTextesProgramme, {QString::fromLatin1(policy_.programKey)});
    if (!rows)
        return rows.error();
    Texts texts;
    QSqlQuery& q = rows.value();
    while (q.next()) {
        const QString k = key(q.value(1).toString(), q.value(2).toInt());
        if (texts.contains(k))
            continue;
        QVariantList columns;
        for (int c = langue_format::kColonneFrancais; c < q.record().count(); ++c)
            columns.append(q.value(c));
        texts.insert(k, columns);
    }
    return texts;
}

QString Texte_Langue::chosen(const QVariantList& columns, const QString& defaultText,
                            const QString& designInLanguage) const
{
    QVariant texte = position_ < columns.size() ? columns.at(position_) : QVariant();
    if (texte.isNull() && !designInLanguage.isEmpty())
        return designInLanguage;
    if (texte.isNull() && !columns.isEmpty())
        texte = columns.first();
    return texte.isNull() ? defaultText : texte.toString();
}

platform::Result<QString> Texte_Langue::text(const QString& formKey, int number,
                                             const QString& defaultText) const
{
    return text(formKey, number, defaultText, QString());
}

platform::Result<QString> Texte_Langue::text(const QString& formKey, int number, const QString& defaultText,
                                             const QString& designInLanguage) const
{
    if (platform::shownLanguageObserver)
        platform::shownLanguageObserver(position_);
    if (!texts_) {
        auto texts = readTexts();
        if (!texts)
            return texts.error();
        texts_ = std::move(texts).value();
    }
    const QString k = key(formKey, number);
    if (const auto found = texts_->constFind(k); found != texts_->cend())
        return chosen(found.value(), defaultText, designInLanguage);

    // Not read at the start: another PC may have added it since.
    auto db = Database::open(databasePath(), Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    const QString programme = QString::fromLatin1(policy_.programKey);
    {
        auto rows = db.value().query(kTrouveTexte, {programme, formKey, number});
        if (!rows)
            return rows.error();
        QSqlQuery& q = rows.value();
        if (q.next()) {
            QVariantList columns;
            for (int c = langue_format::kColonneFrancais; c < q.record().count(); ++c)
                columns.append(q.value(c));
            texts_->insert(k, columns);
            return chosen(columns, defaultText, designInLanguage);
        }
    }
    if (platform::Status ajoute = db.value().exec(kAjouteTexte, {programme, formKey, number, defaultText});
        !ajoute)
        return ajoute.error();
    texts_->insert(k, {defaultText});
    return chosen({defaultText}, defaultText, designInLanguage);
}

}  // namespace common
