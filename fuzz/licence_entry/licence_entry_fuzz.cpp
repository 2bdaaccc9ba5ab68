// The licence list and the licence-number box from any licence base (an
// SQLite file under its Access name): the list shows at most its window of
// rows around the current licence, each row selectable; a licence number
// typed from the list is entered into the open category file once, with the
// licence's name and number when the category is of the licence's sex, and
// a second Enter finds it already there. A
// base or a step refused names the file.

#include "common/fichier_categorie.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_list_model.h"
#include "enrolda/registration/licence_number_entry.h"
#include "fuzz/fuzz_support.h"

#include <QDate>
#include <QDir>

namespace {

namespace fc = common::Fichier_Categorie;
using enrolda::LicenceNumberEntry;

bool namesAFile(const platform::Error& error)
{
    return error.message.contains(QLatin1String("fichcbt.mdb")) || error.message.contains(QLatin1String("MSEN.DBF"));
}

qsizetype rowsOf(const QString& path)
{
    auto table = fc::openTable(path, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK_MSG(table.ok(), table.error().message);
    auto count = table.value().recordCount();
    FUZZ_CHECK(count.ok());
    return count.value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    fuzz_support::writeInput(folder, QStringLiteral("fichcbt.mdb"), data, size);
    auto opened = enrolda::LicenceBase::open(folder);
    if (!opened) {
        FUZZ_CHECK_MSG(namesAFile(opened.error()), opened.error().message);
        return 0;
    }
    enrolda::LicenceBase& base = opened.value();

    enrolda::LicenceListModel list;
    const platform::Status shown = list.setBase(&base);
    if (!shown) {
        FUZZ_CHECK_MSG(namesAFile(shown.error()), shown.error().message);
        return 0;
    }
    FUZZ_CHECK(list.rowCount() <= enrolda::LicenceListModel::kBefore + 1 + enrolda::LicenceListModel::kAfter);
    FUZZ_CHECK(list.currentRow() >= -1 && list.currentRow() < list.rowCount());
    if (list.rowCount() == 0)
        return 0;

    const int row = list.rowCount() / 2;
    const QString number = list.data(list.index(row, enrolda::LicenceListModel::OlymCode)).toString();
    const platform::Status selected = list.select(row);
    if (!selected) {
        FUZZ_CHECK_MSG(namesAFile(selected.error()), selected.error().message);
        return 0;
    }
    FUZZ_CHECK(base.current().has_value());

    // The category of the licence's sex, the one the operator has open when
    // he types a number of that base.
    const auto found = base.findLicenceNumber(number);
    if (!found) {
        FUZZ_CHECK_MSG(namesAFile(found.error()), found.error().message);
        return 0;
    }
    const QString sexe = found.value() && base.current()->Sexe == QStringLiteral("F") ? QStringLiteral("F")
                                                                                      : QStringLiteral("M");
    FUZZ_CHECK(fc::Creer_fichier_DBF(folder, QStringLiteral("MSEN"), QDate(2024, 3, 9)).ok());
    const QString category = QDir(folder).filePath(QStringLiteral("MSEN.DBF"));
    const LicenceNumberEntry::Context context{category, sexe, QStringLiteral("S"),
                                              enrolda::SelectedWeight{QStringLiteral(" 1"), QStringLiteral("-60")}};
    const auto entered = LicenceNumberEntry::Text4_Enter(base, number, context);
    if (!entered) {
        FUZZ_CHECK_MSG(namesAFile(entered.error()), entered.error().message);
        FUZZ_CHECK(rowsOf(category) == 0);
        return 0;
    }
    const QString key = enrolda::LicenceBase::licenceNumberKey(number);
    if (entered.value() != LicenceNumberEntry::Outcome::Added) {
        FUZZ_CHECK(rowsOf(category) == 0);
        return 0;
    }
    FUZZ_CHECK(rowsOf(category) == 1);
    // A blank number is no key; SQLite's comparison without regard to case
    // ends at a NUL, so such a key may find another row.
    if (key.trimmed().isEmpty() || key.contains(QChar(0)))
        return 0;
    auto table = fc::openTable(category, platform::DbfTable::OpenMode::ReadOnly);
    FUZZ_CHECK(table.ok());
    const auto stored = table.value().row(0);
    FUZZ_CHECK(stored.ok());
    FUZZ_CHECK_MSG(stored.value().at(fc::NLICENCE).trimmed().compare(key.trimmed(), Qt::CaseInsensitive) == 0,
                   stored.value().at(fc::NLICENCE) + QStringLiteral(" / ") + key);
    FUZZ_CHECK(stored.value().at(fc::SEXE) == sexe);

    const auto again = LicenceNumberEntry::Text4_Enter(base, number, context);
    FUZZ_CHECK_MSG(again.ok(), again.error().message);
    FUZZ_CHECK(again.value() == LicenceNumberEntry::Outcome::AlreadyInFile);
    FUZZ_CHECK(rowsOf(category) == 1);
    return 0;
}
