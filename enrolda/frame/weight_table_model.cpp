/*
 * Checks and stores the weight classes. setData refuses a cell as typed through cellProblem.
 * prepareStore puts sex and age in capitals and gives a new row with an empty code the next code
 * of its group. checkStore requires the needed fields and checks every cell again; through
 * checkCodes it refuses a change that breaks a 1-to-n run in the row's group, or in the group it
 * leaves. checkDelete applies the same rule to deletion. A group is the sex and the age letter
 * joined by a bar, and codes are compared among stored rows only.
 */
#include "enrolda/frame/weight_table_model.h"

#include "common/catpoids.h"
#include "platform/vb_conversions.h"

#include <algorithm>

namespace enrolda {

namespace {

// The order matches the Column enum; numbers 41 to 46 translate the headings.
const QList<ReferenceTableModel::Column> kWeightTableColumns = {
    {common::Catpoids::kSexe, "SEXE", 41},          {common::Catpoids::kAge, "AGE", 42},
    {common::Catpoids::kPds, "PDS", 43},            {common::Catpoids::kPoids, "POIDS", 44},
    {common::Catpoids::kTempsMinutes, "TEMPSMINUT", 45}, {common::Catpoids::kTempsSecondes, "TEMPSSECON", 46},
};

constexpr int kTexteNombre = 7001;
// %1 is the heading, %2 the value as typed, %3 the minimum and %4 the largest number the readers
// take.
constexpr char kNombre[] = "%1 : « %2 » n'est pas un nombre de %3 à %4.";
constexpr int kTexteSexe = 7002;
constexpr char kSexeRefuse[] = "%1 : « %2 » n'est ni M ni F.";
constexpr int kTexteAge = 7003;
constexpr char kAgeRefuse[] = "%1 : « %2 » n'est pas une lettre d'âge (une lettre de A à Z).";
constexpr int kTexteIncomplete = 7004;
constexpr char kIncomplete[] =
    "Une catégorie de poids demande son sexe, sa lettre d'âge, son libellé et sa durée (minutes et secondes).";
constexpr int kTexteTrou = 7005;
// %1 is the sex, %2 the age letter and %3 the codes the change would give, sorted, with ? for an
// unreadable one.
constexpr char kTrou[] = "Les codes de poids de %1 %2 vont de 1 à n sans trou : ce changement donnerait %3.";
constexpr int kTexteSuppression = 7006;
// %3 is the number of classes in the group, which is its last code when the codes run 1 to n.
constexpr char kSuppression[] =
    "Seule la dernière catégorie de poids de %1 %2 (code %3) peut être supprimée : les codes vont de 1 à n sans "
    "trou. Changez plutôt son libellé et sa durée.";

// Joins sex and age letter into one group key; section() splits it back for the messages.
constexpr QChar kSeparateurGroupe = QLatin1Char('|');

// A code of the table as the readers take it; -1 for one they refuse.
int codeOf(const QString& field)
{
    // An unreadable code stays in the list as -1, so runsOneToN fails on it.
    return common::Catpoids::nombre(field).value_or(-1);
}

bool runsOneToN(QList<int> codes)
{
    // Sorting a copy makes order irrelevant: {3,1,2} passes, {1,3} fails at the second place (3 is
    // not 2), and an empty list passes.
    std::sort(codes.begin(), codes.end());
    for (int i = 0; i < codes.size(); ++i) {
        if (codes[i] != i + 1)
            return false;
    }
    return true;
}

bool onlyDigits(const QString& text)
{
    // Digits only, so a sign, a point or a space inside the value is refused before nombre is
    // asked.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

WeightTableModel::WeightTableModel(platform::DbfTable table, QList<int> fields, TextLookup texts)
    : ReferenceTableModel(std::move(table), std::move(fields), kWeightTableColumns, std::move(texts))
{
    const int sexe = fieldOfColumn(Sexe);
    const int age = fieldOfColumn(Age);
    const int pds = fieldOfColumn(Pds);
    // Sex, then age letter, each trimmed and compared without case, then the code by numeric
    // value, so "2" comes before "10".
    setRowOrder([sexe, age, pds](const QStringList& a, const QStringList& b) {
        for (int field : {sexe, age}) {
            const int order = QString::compare(a[field].trimmed(), b[field].trimmed(), Qt::CaseInsensitive);
            if (order != 0)
                return order < 0;
        }
        return platform::vb::Val(a[pds]) < platform::vb::Val(b[pds]);
    });
}

platform::Result<std::unique_ptr<WeightTableModel>> WeightTableModel::open(const QString& systemFolder,
                                                                          TextLookup texts)
{
    return openModel<WeightTableModel>(systemFolder, common::Catpoids::kNomFichier, kWeightTableColumns,
                                       std::move(texts));
}

platform::Result<int> WeightTableModel::addClass(const QString& sexe, const QString& age, const QString& label,
                                                 const QString& minutes, const QString& seconds)
{
    // PDS is left empty, so prepareStore gives the row the next code of its group.
    auto row = addRow({sexe, age, QString(), label, minutes, seconds});
    if (!row)
        return row.error();
    // The code is read back from the stored row, as prepareStore set it.
    return codeOf(storedValues(row.value()).at(fieldOfColumn(Pds)));
}

bool WeightTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && role == Qt::EditRole) {
        // Only edits are checked; other roles go straight to the base class.
        if (const std::optional<QString> problem = cellProblem(index.column(), value.toString()))
            return refuse(*problem);
    }
    return ReferenceTableModel::setData(index, value, role);
}

std::optional<QString> WeightTableModel::cellProblem(int column, const QString& typed) const
{
    const QString value = typed.trimmed();
    // Empty cells pass while the row is being typed; checkStore requires the fields it needs.
    if (value.isEmpty())
        return std::nullopt;
    auto number = [&](int minimum) -> std::optional<QString> {
        // "0" passes for minutes or seconds but not as a code, whose minimum is 1.
        const std::optional<int> n = onlyDigits(value) ? common::Catpoids::nombre(value) : std::nullopt;
        if (n && *n >= minimum)
            return std::nullopt;
        return text(kTexteNombre, kNombre)
            .arg(heading(column), typed)
            .arg(minimum)
            .arg(common::Catpoids::kPlusGrandNombre);
    };
    switch (column) {
    case Sexe:
        if (value.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0
            || value.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        return text(kTexteSexe, kSexeRefuse).arg(heading(column), typed);
    case Age:
        // One letter in either case: "b" passes, and prepareStore stores it as "B".
        if (value.size() == 1 && value[0].toUpper() >= u'A' && value[0].toUpper() <= u'Z')
            return std::nullopt;
        return text(kTexteAge, kAgeRefuse).arg(heading(column), typed);
    case Pds:
        return number(1);
    case Minutes:
    case Secondes:
        return number(0);
    // The label (POIDS) takes any text here.
    default:
        return std::nullopt;
    }
}

QString WeightTableModel::groupOf(const QStringList& values) const
{
    // Example: sex " m " and age "b" give "M|B".
    return cell(values, Sexe).trimmed().toUpper() + kSeparateurGroupe + cell(values, Age).trimmed().toUpper();
}

QList<int> WeightTableModel::codesOf(const QString& group, int skipped) const
{
    QList<int> codes;
    for (int row = 0; row < rowCount(); ++row) {
        const QStringList stored = storedValues(row);
        // The new line (no stored values) and the skipped row are left out.
        if (row != skipped && !stored.isEmpty() && groupOf(stored) == group)
            codes.append(codeOf(cell(stored, Pds)));
    }
    return codes;
}

void WeightTableModel::prepareStore(int row, QStringList& values)
{
    cell(values, Sexe) = cell(values, Sexe).trimmed().toUpper();
    cell(values, Age) = cell(values, Age).trimmed().toUpper();
    // A new class goes after the last of its sex and age letter.
    if (storedValues(row).isEmpty() && cell(values, Pds).trimmed().isEmpty()) {
        // The row itself is skipped. Example: a group holding codes 1, 2 and 3 gives the new class
        // 4; an empty group gives 1.
        const QList<int> codes = codesOf(groupOf(values), row);
        cell(values, Pds) = QString::number(codes.isEmpty() ? 1 : *std::max_element(codes.begin(), codes.end()) + 1);
    }
}

platform::Status WeightTableModel::checkStore(int row, const QStringList& values) const
{
    // PDS is not required here. prepareStore fills it for a new row, and a code emptied on a
    // stored row counts as -1 in checkCodes.
    for (int column : {Sexe, Age, Poids, Minutes, Secondes}) {
        if (cell(values, column).trimmed().isEmpty())
            return platform::makeError(platform::ErrorKind::Invalid, text(kTexteIncomplete, kIncomplete));
    }
    for (int column = 0; column < ColumnCount; ++column) {
        if (const std::optional<QString> problem = cellProblem(column, cell(values, column)))
            return platform::makeError(platform::ErrorKind::Invalid, *problem);
    }
    const QString group = groupOf(values);
    // The group's codes after the change are the other rows' stored codes plus this row's.
    // Example: codes 1, 2, 3 with 3 changed to 5 give {1, 2, 5}, which is refused.
    QList<int> after = codesOf(group, row);
    after.append(codeOf(cell(values, Pds)));
    if (platform::Status s = checkCodes(group, after); !s)
        return s;
    // A class moved to another sex or age letter leaves its former one.
    const QStringList stored = storedValues(row);
    // Example: moving code 2 out of a group with codes 1, 2, 3 leaves {1, 3} there, which is
    // refused.
    if (!stored.isEmpty() && groupOf(stored) != group)
        return checkCodes(groupOf(stored), codesOf(groupOf(stored), row));
    return {};
}

platform::Status WeightTableModel::checkCodes(const QString& group, QList<int> after) const
{
    // Accepted when the group already had a gap (so it can be mended) or when the new codes still
    // run 1 to n.
    if (!runsOneToN(codesOf(group, -1)) || runsOneToN(after))
        return {};
    std::sort(after.begin(), after.end());
    QStringList shown;
    for (int code : std::as_const(after))
        shown << (code < 0 ? QStringLiteral("?") : QString::number(code));
    return platform::makeError(platform::ErrorKind::Invalid,
                               text(kTexteTrou, kTrou)
                                   .arg(group.section(kSeparateurGroupe, 0, 0), group.section(kSeparateurGroupe, 1, 1),
                                        shown.join(QStringLiteral(", "))));
}

platform::Status WeightTableModel::checkDelete(int row) const
{
    const QStringList stored = storedValues(row);
    const QString group = groupOf(stored);
    const QList<int> before = codesOf(group, -1);
    // Example: with codes 1, 2, 3, deleting 3 leaves {1, 2} and is accepted; deleting 2 leaves {1,
    // 3} and is refused.
    if (!runsOneToN(before) || runsOneToN(codesOf(group, row)))
        return {};
    return platform::makeError(platform::ErrorKind::Invalid,
                               text(kTexteSuppression, kSuppression)
                                   .arg(group.section(kSeparateurGroupe, 0, 0), group.section(kSeparateurGroupe, 1, 1))
                                   .arg(before.size()));
}

}  // namespace enrolda
