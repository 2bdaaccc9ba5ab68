/*
 * Copies into a category file the source rows whose names it lacks. Both files are opened, and
 * each must have at least kChampsCopies fields. The target's names are gathered as keys. The
 * source is then read in full, collecting padded copies of its new rows and checking every copied
 * value against the target's field. Only after the whole source has passed are the rows appended,
 * so a refused value writes nothing.
 */
#include "enrolda/side_tools/category_import.h"

#include "common/fichier_categorie.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/dbf_format.h"
#include "platform/dbf_table.h"
#include "platform/fixed_field.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

namespace enrolda {

namespace {

namespace fc = common::Fichier_Categorie;
using platform::makeError;

// Trailing blanks are dropped and case is folded, so "abc  " and "ABC" give the same key.
QString nameKey(const QString& nom)
{
    return platform::withoutTrailingBlanks(nom).toCaseFolded();
}

// Empty when the target's field `index` takes `value` as it stands.
QString refusal(const platform::DbfTable& target, int index, const QString& value)
{
    const platform::DbfField& field = target.fields()[index];
    // A character field gets its own message with the value and the field's length; every other
    // check is left to checkValue.
    if (field.type == platform::dbf::kCharacter && value.size() > field.length)
        return platform::wording(messages::kImportValueTooLong).arg(value).arg(field.length);
    if (platform::Status fits = target.checkValue(index, value); !fits)
        return fits.error().message;
    return {};
}

}  // namespace

platform::Result<CategoryImport::Outcome> CategoryImport::Transfert(const QString& sourcePath,
                                                                    const QString& targetPath)
{
    auto source = platform::DbfTable::open(sourcePath, platform::DbfTable::OpenMode::ReadOnly);
    if (!source)
        return source.error();
    auto target = platform::DbfTable::open(targetPath, platform::DbfTable::OpenMode::ReadWrite);
    if (!target)
        return target.error();
    // The target is checked too, because both tables are indexed by field up to kChampsCopies.
    for (const platform::DbfTable* table : {&source.value(), &target.value()}) {
        if (table->fieldCount() < kChampsCopies) {
            return makeError(platform::ErrorKind::Malformed,
                             platform::wording(messages::kImportFieldCount)
                                 .arg(table->path())
                                 .arg(table->fieldCount())
                                 .arg(kChampsCopies));
        }
    }

    QSet<QString> names;
    platform::Status read = target.value().forEachRow([&names](int, const QStringList& values) {
        // Returning true keeps the walk going over every target row.
        names.insert(nameKey(values[fc::NOM]));
        return true;
    });
    if (!read)
        return read.error();

    Outcome outcome;
    QList<QStringList> rows;
    std::optional<platform::Error> refused;
    // Each copy is padded with empty strings up to the target's width, which leaves controle and
    // PLACE blank.
    const int width = target.value().fieldCount();
    read = source.value().forEachRow([&](int row, const QStringList& values) {
        const QString key = nameKey(values[fc::NOM]);
        // This also catches a name met earlier in the source, because each new key is inserted
        // below.
        if (names.contains(key)) {
            ++outcome.alreadyThere;
            return true;
        }
        QStringList copy = values.mid(0, kChampsCopies);
        for (int field = 0; field < kChampsCopies; ++field) {
            const QString why = refusal(target.value(), field, copy[field]);
            if (!why.isEmpty()) {
                refused = makeError(platform::ErrorKind::Invalid,
                                    platform::wording(messages::kImportRowField)
                                        .arg(source.value().path())
                                        .arg(row + 1)
                                        .arg(source.value().fields()[field].name, why));
                // Returning false stops the walk; refused carries the reason, checked once the
                // read status has passed.
                return false;
            }
        }
        while (copy.size() < width)
            copy << QString();
        // With "abc" twice in the source and not in the target, the first copy is added (added 1)
        // and the second counts as already there (alreadyThere 1).
        names.insert(key);
        rows << copy;
        return true;
    });
    if (!read)
        return read.error();
    if (refused)
        return *refused;

    // Rows are appended one by one; when an append fails, the rows before it stay in the target
    // and the error is returned without the counts.
    for (const QStringList& row : rows) {
        if (auto added = target.value().append(row); !added)
            return added.error();
        ++outcome.added;
    }
    return outcome;
}

}  // namespace enrolda
