// The import from another category file (or a selection export), the source
// being any bytes: refused with a message naming a file and the open
// category file left byte for byte as it was, or every new name added once,
// its texts and dates as the source holds them, and no name twice. What
// either file holds is read from its bytes on their own (a deleted record of
// the source brings nobody).

#include "common/fichier_categorie.h"
#include "enrolda/side_tools/category_import.h"
#include "fuzz/fuzz_support.h"
#include "platform/fixed_field.h"

#include <QDate>
#include <QDir>
#include <QSet>

namespace {

using enrolda::CategoryImport;
namespace fc = common::Fichier_Categorie;

QString nameKey(const QString& nom)
{
    return platform::withoutTrailingBlanks(nom).toCaseFolded();
}

// The live rows of the file at `path`, from its bytes.
QList<QStringList> liveRows(const QString& path)
{
    const std::optional<fuzz_support::RawTable> raw = fuzz_support::rawTable(fuzz_support::readFile(path));
    FUZZ_CHECK_MSG(raw.has_value(), path);
    return raw->liveRows();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz_support::freshFolder();
    const QString source = fuzz_support::writeInput(folder, QStringLiteral("FJ0175A0.DBF"), data, size);
    FUZZ_CHECK(fc::Creer_fichier_DBF(folder, QStringLiteral("MSEN"), QDate(2024, 3, 9)).ok());
    const QString target = QDir(folder).filePath(QStringLiteral("MSEN.DBF"));
    {
        auto table = fc::openTable(target, platform::DbfTable::OpenMode::ReadWrite);
        FUZZ_CHECK_MSG(table.ok(), table.error().message);
        QStringList row(fc::kNombreChamps);
        row[fc::NOM] = QStringLiteral("DUPONT Zoë");
        FUZZ_CHECK(table.value().append(row).ok());
    }
    const QByteArray before = fuzz_support::readFile(target);
    const QList<QStringList> rowsBefore = liveRows(target);

    const auto outcome = CategoryImport::Transfert(source, target);
    if (!outcome) {
        const QString& message = outcome.error().message;
        FUZZ_CHECK_MSG(message.contains(QLatin1String("FJ0175A0.DBF")) || message.contains(QLatin1String("MSEN.DBF")),
                       message);
        FUZZ_CHECK(fuzz_support::readFile(target) == before);
        return 0;
    }

    const QList<QStringList> sourceRows = liveRows(source);
    const QList<QStringList> after = liveRows(target);
    FUZZ_CHECK(after.mid(0, rowsBefore.size()) == rowsBefore);
    FUZZ_CHECK(after.size() == rowsBefore.size() + outcome.value().added);
    FUZZ_CHECK(outcome.value().added + outcome.value().alreadyThere <= sourceRows.size());

    QSet<QString> names;
    for (const QStringList& row : after) {
        FUZZ_CHECK_MSG(!names.contains(nameKey(row[fc::NOM])), row[fc::NOM]);
        names.insert(nameKey(row[fc::NOM]));
    }
    // Each added row is the first source row of its name, field by field for
    // texts and dates (numbers may be written in the target's own format; a
    // date field holding only white space, a line break say, holds no date
    // and is written blank).
    for (const QStringList& added : after.mid(rowsBefore.size())) {
        const auto from = std::find_if(sourceRows.begin(), sourceRows.end(), [&](const QStringList& row) {
            return nameKey(row[fc::NOM]) == nameKey(added[fc::NOM]);
        });
        FUZZ_CHECK(from != sourceRows.end());
        for (int field = 0; field < CategoryImport::kChampsCopies; ++field) {
            const char type = fc::kChamps[std::size_t(field)].type;
            if (type != 'C' && type != 'D')
                continue;
            const QString stored = type == 'D' ? (*from)[field].trimmed() : (*from)[field];
            FUZZ_CHECK_MSG(added[field] == stored,
                           QStringLiteral("field %1: \"%2\" / \"%3\"").arg(field).arg(added[field], stored));
        }
        for (int field = CategoryImport::kChampsCopies; field < fc::kNombreChamps; ++field)
            FUZZ_CHECK(added[field].isEmpty());
    }
    return 0;
}
