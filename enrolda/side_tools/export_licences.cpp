/*
 * Reads and writes the lines of the licence export. champs splits a decoded line into its quoted
 * fields, and ligne joins fields back into a line. colonnesLues is run once on the heading's
 * fields to find the column of each of the fourteen headings. positions then uses that column list
 * to pick the kept fields of each data line.
 */
#include "enrolda/side_tools/export_licences.h"

#include "enrolda/frame/enrolda_messages.h"

namespace enrolda::Export_Licences {

namespace {

constexpr QChar kGuillemet = QLatin1Char('"');
constexpr QChar kPointVirgule = QLatin1Char(';');

}  // namespace

std::optional<QStringList> champs(const QString& line)
{
    QStringList fields;
    qsizetype start = 0;
    for (;;) {
        // No further semicolon ends the line: whatever follows the last one is dropped, and an
        // empty line gives an empty list.
        const qsizetype end = line.indexOf(kPointVirgule, start);
        if (end < 0)
            return fields;
        // The field runs from its opening quote to the quote before the semicolon.
        if (end - start < 2 || line[start] != kGuillemet || line[end - 1] != kGuillemet)
            return std::nullopt;
        // Only the enclosing quotes are stripped; a quote inside the text stays, so the field
        // "a"b" gives a"b.
        fields << line.mid(start + 1, end - start - 2);
        start = end + 1;
    }
}

std::optional<QString> ligne(const QStringList& fields)
{
    QString out;
    for (const QString& field : fields) {
        if (field.contains(kPointVirgule) || field.contains(QLatin1Char('\n')))
            return std::nullopt;
        out += kGuillemet + field + kGuillemet + kPointVirgule;
    }
    return out;
}

platform::Result<QList<int>> colonnesLues(const QStringList& heading, const QString& file)
{
    // Column 0 is kept unchecked, so a successful result holds fifteen columns: 0, then one per
    // heading in heading order.
    QList<int> colonnes{0};
    int next = 0;
    for (int column = 1; column < heading.size() && column < kColonnes; ++column) {
        for (int i = 0; i < kNombreEntetes; ++i) {
            if (heading[column] != QString::fromUtf8(kEntetes[i]))
                continue;
            // A heading found out of turn is refused, whether it comes before its predecessors or
            // a second time after all fourteen. In that second case next is 14, hence "no
            // heading".
            if (i != next) {
                return platform::makeError(
                    platform::ErrorKind::Malformed,
                    platform::wording(messages::kLicenceHeadingOrder)
                        .arg(file, heading[column])
                        .arg(column + 1)
                        .arg(next < kNombreEntetes ? QString::fromUtf8(kEntetes[next]) : QStringLiteral("no heading")));
            }
            colonnes << column;
            ++next;
        }
    }
    // next is the first heading never found; for example, 3 names Sexe when the scan found only
    // the first three headings.
    if (next < kNombreEntetes) {
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(messages::kLicenceHeadingMissing)
                                       .arg(file, QString::fromUtf8(kEntetes[next])));
    }
    return colonnes;
}

std::optional<QStringList> positions(const QStringList& fields, const QList<int>& colonnes)
{
    if (fields.size() > kColonnes)
        return std::nullopt;
    QStringList kept;
    for (int column : colonnes) {
        // A line without its trailing columns just contributes fewer fields; the count check below
        // refuses it when a kept column is absent.
        if (column < fields.size())
            kept << fields[column];
    }
    if (kept.size() < kPositionsLues)
        return std::nullopt;
    return kept;
}

}  // namespace enrolda::Export_Licences
