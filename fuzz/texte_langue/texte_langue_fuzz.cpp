// The UI-text database from any bytes (an SQLite file under its Access
// name): languages are listed, a text is looked up; a text the table lacks
// is added with its default, and the next lookup finds the same text.

#include "common/texte_langue.h"
#include "fuzz/fuzz_support.h"
#include "platform/database.h"

namespace {

// Whether table langue has the columns the lookup reads by position first:
// PROGRAMME, FORME, ID, then the French text. Another order reads another
// column, as the engine read the field by its number.
bool standardColumns(const QString& path)
{
    auto db = platform::Database::open(path, platform::Database::Mode::OpenExisting);
    if (!db)
        return false;
    auto columns = db.value().query(QStringLiteral("SELECT name FROM pragma_table_info('langue') ORDER BY cid"));
    if (!columns)
        return false;
    const QStringList expected = {QStringLiteral("PROGRAMME"), QStringLiteral("FORME"), QStringLiteral("ID"),
                                  QStringLiteral("FRA")};
    for (const QString& name : expected) {
        if (!columns.value().next() || columns.value().value(0).toString().compare(name, Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QString::fromLatin1(common::langue_format::kNomBase), data, size);

    common::Texte_Langue lookup(common::kTextesEnrolda, folder);
    const auto languages = lookup.languages();
    const platform::Status selected = lookup.selectLanguage(1);
    // A damaged database need not fail the same way twice; each failure
    // names it, and a failed choice stays in French.
    if (!languages)
        FUZZ_CHECK_MSG(languages.error().message.contains(QLatin1String("BASEMUL.mdb")), languages.error().message);
    if (!selected)
        FUZZ_CHECK_MSG(selected.error().message.contains(QLatin1String("BASEMUL.mdb")), selected.error().message);
    FUZZ_CHECK(lookup.languagePosition() == 0 || lookup.languagePosition() == 1);
    if (!selected)
        FUZZ_CHECK(lookup.languagePosition() == 0);
    if (selected && languages)
        FUZZ_CHECK(lookup.languagePosition() == (languages.value().size() > 1 ? 1 : 0));

    const QString byDefault = QStringLiteral("Fichier réparé « %1 »");
    for (const QString& form : {QStringLiteral("SAISIE"), QStringLiteral("saisieparam")}) {
        const auto first = lookup.text(form, 610, byDefault);
        if (!first) {
            FUZZ_CHECK_MSG(first.error().message.contains(QLatin1String("BASEMUL.mdb")), first.error().message);
            continue;
        }
        // A damaged database may take the row and fail at the next read:
        // then the error names it as well.
        const auto again = lookup.text(form, 610, QStringLiteral("another default"));
        if (!again) {
            FUZZ_CHECK_MSG(again.error().message.contains(QLatin1String("BASEMUL.mdb")), again.error().message);
            continue;
        }
        if (standardColumns(path))
            FUZZ_CHECK_MSG(again.value() == first.value(), again.value() + QStringLiteral(" / ") + first.value());
    }
    return 0;
}
