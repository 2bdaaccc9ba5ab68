// The export of the selected competitors, the category file being any bytes:
// refused with a message naming the file and no export left behind, or one
// export row per row marked "S", in order, with its seed and mark cleared and
// its other texts as the category file holds them; imported into an empty
// category file, the export brings every name it holds.

#include "common/fichier_categorie.h"
#include "enrolda/side_tools/category_import.h"
#include "enrolda/side_tools/selection_export.h"
#include "fuzz/fuzz_support.h"
#include "platform/fixed_field.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>

namespace {

using enrolda::SelectionExport;
namespace fc = common::Fichier_Categorie;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString folder = fuzz_support::freshFolder();
    const QString category = fuzz_support::writeInput(folder, QStringLiteral("MSEN.DBF"), data, size);
    const QString exportPath = SelectionExport::cheminExport(folder, QStringLiteral("MS0175A0"));

    const auto exported = SelectionExport::exporte(category, exportPath, QDate(2024, 3, 9));
    FUZZ_CHECK(fuzz_support::readFile(category) == input);
    if (!exported) {
        FUZZ_CHECK_MSG(exported.error().message.contains(QLatin1String("MSEN.DBF"))
                           || exported.error().message.contains(QLatin1String("MS0175A0")),
                       exported.error().message);
        FUZZ_CHECK(!QFile::exists(exportPath));
        return 0;
    }

    auto table = platform::DbfTable::open(exportPath, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    FUZZ_CHECK(table.value().fields() == SelectionExport::champs());
    QList<QStringList> selected;
    // The rows expected, from the category file's bytes on their own: the
    // export reads it through the table reader, and a fault of that reader
    // (a deleted row read as live) must show as a difference.
    const std::optional<fuzz_support::RawTable> raw = fuzz_support::rawTable(input);
    FUZZ_CHECK(raw.has_value());
    for (const QStringList& row : raw->liveRows()) {
        if (row[fc::GROUPE].toUpper() == QLatin1String(fc::kSelectionne))
            selected << row;
    }
    const QList<QStringList> rows = fuzz_support::dbfRows(exportPath);
    FUZZ_CHECK(rows.size() == exported.value());
    FUZZ_CHECK(rows.size() == selected.size());
    QSet<QString> names;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        FUZZ_CHECK(rows[i][fc::PN] == QLatin1String("0"));
        FUZZ_CHECK(rows[i][fc::GROUPE].isEmpty());
        for (int field = 0; field < SelectionExport::kNombreChamps - 1; ++field) {
            if (field != fc::PN && field != fc::GROUPE && fc::kChamps[std::size_t(field)].type == 'C')
                FUZZ_CHECK_MSG(rows[i][field] == selected[i][field], rows[i][field] + QStringLiteral(" / ") + selected[i][field]);
        }
        names.insert(platform::withoutTrailingBlanks(rows[i][fc::NOM]).toCaseFolded());
    }

    // The export reaches another competition: an empty category file takes
    // one row per name, or the value it refuses is named.
    const QString other = QDir(folder).filePath(QStringLiteral("other"));
    FUZZ_CHECK(QDir().mkpath(other));
    FUZZ_CHECK(fc::Creer_fichier_DBF(other, QStringLiteral("MSEN"), QDate(2024, 3, 9)).ok());
    const auto imported = enrolda::CategoryImport::Transfert(exportPath, QDir(other).filePath(QStringLiteral("MSEN.DBF")));
    if (imported)
        FUZZ_CHECK(imported.value().added == names.size());
    else
        FUZZ_CHECK_MSG(imported.error().message.contains(QLatin1String("MS0175A0")), imported.error().message);
    return 0;
}
