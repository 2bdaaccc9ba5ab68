/*
 * Resolves Windows face names to installed families through one static table, and builds unhinted
 * Qt fonts from page fonts with it. Every lookup goes through findEntry, which trims the wanted
 * name and compares whole names ignoring case. family, knows and qtFont share that lookup, and
 * family and qtFont fall back to the Liberation Sans substitute when no entry matches.
 */
#include "platform/print/font_table.h"

namespace platform {

namespace {

const QString kLiberationSans = QStringLiteral("Liberation Sans");
const QString kLiberationSansNarrow = QStringLiteral("Liberation Sans Narrow");
const QString kLiberationSerif = QStringLiteral("Liberation Serif");
const QString kLiberationMono = QStringLiteral("Liberation Mono");
const QString kDejaVuSans = QStringLiteral("DejaVu Sans");

const FontTable::Entry* findEntry(const QString& windowsName)
{
    // Trimming lets " Arial " match; the table's own names carry no blanks.
    const QString wanted = windowsName.trimmed();
    for (const FontTable::Entry& entry : FontTable::entries()) {
        // Whole names are compared, not prefixes, so "Courier" does not match "Courier New".
        if (entry.windowsName.compare(wanted, Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

}  // namespace

const QList<FontTable::Entry>& FontTable::entries()
{
    // Tahoma is wide and open like DejaVu Sans (both descend from Verdana's
    // design brief); the bitmap faces of Windows (MS Sans Serif, Small Fonts,
    // System, Modern) become the sans or serif family closest in look.
    static const QList<Entry> table = {
        {QStringLiteral("Arial"), kLiberationSans, false},
        {QStringLiteral("Arial Black"), kLiberationSans, true},
        {QStringLiteral("Arial Narrow"), kLiberationSansNarrow, false},
        {QStringLiteral("Times New Roman"), kLiberationSerif, false},
        {QStringLiteral("Courier New"), kLiberationMono, false},
        {QStringLiteral("Courier"), kLiberationMono, false},
        {QStringLiteral("MS Sans Serif"), kLiberationSans, false},
        {QStringLiteral("MS Serif"), kLiberationSerif, false},
        {QStringLiteral("Small Fonts"), kLiberationSans, false},
        {QStringLiteral("System"), kLiberationSans, false},
        {QStringLiteral("Modern"), kLiberationSans, false},
        {QStringLiteral("Tahoma"), kDejaVuSans, false},
    };
    // The function-local static is built once on the first call and lives for the whole program,
    // so the reference returned here and the pointers findEntry hands out stay valid.
    return table;
}

QString FontTable::substituteFamily()
{
    return kLiberationSans;
}

QString FontTable::family(const QString& windowsName)
{
    const Entry* entry = findEntry(windowsName);
    return entry ? entry->family : substituteFamily();
}

bool FontTable::knows(const QString& windowsName)
{
    return findEntry(windowsName) != nullptr;
}

QFont FontTable::qtFont(const PageFont& font)
{
    const Entry* entry = findEntry(font.name);
    QFont result(entry ? entry->family : substituteFamily());
    // The size is set as a double, so fractional sizes such as 6.5 keep their fraction.
    result.setPointSizeF(font.size);
    // A heavy face ignores the bold flag and is always drawn at Black weight; every other face
    // takes bold as given.
    if (entry && entry->heavy)
        result.setWeight(QFont::Black);
    else
        result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

}  // namespace platform
