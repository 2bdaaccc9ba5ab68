#include "common/program_language.h"

#include "common/french_messages.h"

#include "platform/database.h"
#include "platform/message_texts.h"
#include "platform/qt_translations.h"
#include "platform/system_folder.h"

#include <QHash>
#include <QLocale>
#include <QSqlRecord>

#include <algorithm>

namespace common {

namespace {

// The position of French in the language list.
constexpr int kFrench = 0;

// Every row of the messages of the program and of the shared layers; the
// first row of a number wins, as in every lookup of the table.
const QString kMessages = QStringLiteral(
    "SELECT * FROM langue WHERE upper(FORME) = ? AND upper(PROGRAMME) IN (?, ?) ORDER BY rowid");

platform::Result<QHash<int, QString>> readMessages(const TexteLanguePolicy& policy, const QString& databasePath,
                                                   int position)
{
    auto db = platform::Database::open(databasePath, platform::Database::Mode::OpenExisting);
    if (!db)
        return db.error();
    auto rows = db.value().query(kMessages, {QString::fromLatin1(langue_format::kFormeMessages),
                                             QString::fromLatin1(langue_format::kProgrammeSysteme),
                                             QString::fromLatin1(policy.programKey)});
    if (!rows)
        return rows.error();
    QHash<int, QString> texts;
    QSqlQuery& q = rows.value();
    const int id = q.record().indexOf(QStringLiteral("ID"));
    const int column = langue_format::kColonneFrancais + position;
    while (q.next()) {
        const int number = q.value(id).toInt();
        if (texts.contains(number))
            continue;
        QVariant text = column < q.record().count() ? q.value(column) : QVariant();
        if (text.isNull())
            text = q.value(langue_format::kColonneFrancais);
        if (!text.isNull())
            texts.insert(number, text.toString());
    }
    return texts;
}

}  // namespace

QLocale languageLocale(int position, const QStringList& names)
{
    if (position == kFrench)
        return QLocale(QLocale::French);
    if (position == 1 || position < 0 || position >= names.size())
        return QLocale(QLocale::English);
    const QString name = names.at(position).trimmed();
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const QLocale locale(static_cast<QLocale::Language>(l));
        if (locale.language() != l)
            continue;
        if (name.compare(locale.nativeLanguageName(), Qt::CaseInsensitive) == 0
            || name.compare(QLocale::languageToString(locale.language()), Qt::CaseInsensitive) == 0)
            return locale;
    }
    return QLocale(QLocale::English);
}

platform::Status useLanguage(const TexteLanguePolicy& policy, const QString& systemFolder, int position)
{
    // A column before the first language's (Imprevo's store may hold one)
    // stands for no choice yet: the first language.
    position = std::max(position, 0);
    const Texte_Langue table(policy, systemFolder);
    const platform::Result<QStringList> names = table.languages();
    platform::Result<QHash<int, QString>> messages = readMessages(policy, table.databasePath(), position);
    if (messages) {
        platform::setMessageTexts(messages.value(), position);
    } else {
        // Without its table every window shows its French design captions:
        // the messages (a reason such as "the name is too long" inside them
        // included) and Qt's own texts speak French with them, in the words
        // of the table shipped beside the program, or of the sources
        // compiled into it when that one cannot be read either (a program
        // copied alone, or the shipped folder itself the one unreadable).
        position = kFrench;
        const Texte_Langue shipped(policy, platform::shippedSystemFolder());
        auto french = readMessages(policy, shipped.databasePath(), position);
        platform::setMessageTexts(french ? french.value() : frenchMessages(policy.programKey), position);
    }
    const platform::Status qt = platform::useQtTranslations(languageLocale(position, names.valueOr({})));
    if (!messages)
        return messages.error();
    return qt;
}

void applyLanguage(const TexteLanguePolicy& policy, const QString& systemFolder, int position)
{
    if (const platform::Status used = useLanguage(policy, systemFolder, position); !used)
        qWarning("%s", qPrintable(used.error().message));
}

}  // namespace common
