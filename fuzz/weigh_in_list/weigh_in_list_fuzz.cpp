// A weigh-in list from any category file: it prints, or says why not, and
// what it prints are the present competitors of the class that the table
// holds, by club and within a club by name, numbered from 1, each name's
// surname and first name under their headings; the rows whose name or club
// holds a control character are named.

#include "common/caption_texts.h"
#include "fuzz/fuzz_support.h"
#include "imprevo/weigh_in/weigh_in_list.h"
#include "platform/print/recording_backend.h"
#include "platform/reading_order.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kMmPerTwip = 25.4 / 1440.0;
const QString kClass = QStringLiteral("1");

struct Row {
    QString club;
    QString nom;
};

// The rows of the class that should print, by club and within a club by name
// as people read them, from the file's bytes on their own: the list's reader
// and what is expected of it share no fault (a deleted record prints nobody).
std::optional<QStringList> expectedNames(const QString& path)
{
    const std::optional<fuzz_support::RawTable> table = fuzz_support::rawTable(fuzz_support::readFile(path));
    if (!table)
        return std::nullopt;
    const int pds = table->field(QStringLiteral("PDS"));
    const int nom = table->field(QStringLiteral("NOM"));
    const int club = table->field(QStringLiteral("CLUB"));
    const int xtype = table->field(QStringLiteral("XTYPE"));
    if (pds < 0 || nom < 0 || club < 0 || xtype < 0)
        return std::nullopt;
    QList<Row> rows;
    for (const QStringList& values : table->liveRows()) {
        if (values[pds].trimmed().compare(kClass, Qt::CaseInsensitive) == 0
            && values[xtype].trimmed().compare(QStringLiteral("R"), Qt::CaseInsensitive) != 0)
            rows.append({values[club], values[nom]});
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        const int club = platform::compareAsRead(a.club, b.club);
        return club != 0 ? club < 0 : platform::compareAsRead(a.nom, b.nom) < 0;
    });
    QStringList names;
    for (const Row& r : rows)
        names.append(r.nom);
    return names;
}

// The rows of the class that should print whose name or club holds a
// control character, from the file's bytes on their own.
qsizetype expectedControlRows(const QString& path)
{
    const std::optional<fuzz_support::RawTable> table = fuzz_support::rawTable(fuzz_support::readFile(path));
    if (!table)
        return 0;
    const int pds = table->field(QStringLiteral("PDS"));
    const int nom = table->field(QStringLiteral("NOM"));
    const int club = table->field(QStringLiteral("CLUB"));
    const int xtype = table->field(QStringLiteral("XTYPE"));
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    qsizetype found = 0;
    for (const QStringList& values : table->liveRows()) {
        if (values[pds].trimmed().compare(kClass, Qt::CaseInsensitive) == 0
            && values[xtype].trimmed().compare(QStringLiteral("R"), Qt::CaseInsensitive) != 0
            && (std::any_of(values[nom].begin(), values[nom].end(), control)
                || std::any_of(values[club].begin(), values[club].end(), control)))
            ++found;
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MSEN.DBF"), data, size);
    const QByteArray title = "Open\r\nLyon\r\n";
    fuzz_support::writeInput(folder, QStringLiteral("MSEN.par"), reinterpret_cast<const std::uint8_t*>(title.constData()),
                             std::size_t(title.size()));

    imprevo::WeighInRequest request;
    request.categoryFile = path;
    request.numPoids = kClass;
    // No text table: every heading is its design text.
    common::CaptionTexts texts(common::kTextesImprevo, QDir(folder).filePath(QStringLiteral("none")),
                               common::langue_format::kColonneFrancais);
    platform::RecordingBackend backend;
    qsizetype controlRows = 0;
    platform::Result<int> pages = [&] {
        platform::PageCanvas canvas(backend);
        imprevo::WeighInList list(texts, request);
        platform::Result<int> printed = list.print(canvas);
        controlRows = list.controlRows().size();
        return printed;
    }();

    const std::optional<QStringList> expected = expectedNames(path);
    if (!pages) {
        FUZZ_CHECK_MSG(!pages.error().message.isEmpty(), QStringLiteral("a failure without a message"));
        return 0;
    }
    FUZZ_CHECK_MSG(expected.has_value(), QStringLiteral("printed a file its table cannot read"));
    // Every row of other bytes than a competitor's is named to the operator.
    FUZZ_CHECK_MSG(controlRows == expectedControlRows(path),
                   QStringLiteral("named %1 rows holding control characters").arg(controlRows));
    // Each row's surname at x 21 and first name at x 45, by page and height.
    std::map<std::pair<int, int>, std::pair<QString, QString>> printed;
    QStringList numbers;
    for (const platform::PageOperation& op : backend.operations()) {
        if (op.kind != platform::PageOperation::Kind::Text || op.from.y() * kMmPerTwip < 86)
            continue;
        const double x = op.from.x() * kMmPerTwip;
        const std::pair<int, int> at{op.page, int(std::lround(op.from.y() * kMmPerTwip * 100))};
        if (std::abs(x - 21) < 0.01)
            printed[at].first = op.text;
        else if (std::abs(x - 45) < 0.01)
            printed[at].second = op.text;
        else if (std::abs(x - 6) < 0.01)
            numbers.append(op.text);
    }
    // A blank name prints nothing of its own; its number and club still print.
    QList<imprevo::SplitName> nonBlank;
    for (const QString& nom : *expected) {
        if (!nom.trimmed().isEmpty())
            nonBlank.append(imprevo::SplitName::of(nom));
    }
    QList<std::pair<QString, QString>> names;
    for (const auto& [at, parts] : printed) {
        if (!parts.first.isEmpty() || !parts.second.isEmpty())
            names.append(parts);
    }
    FUZZ_CHECK_MSG(names.size() == nonBlank.size(),
                   QStringLiteral("printed %1 names, the table holds %2").arg(names.size()).arg(nonBlank.size()));
    // Each part under its heading, whole or cut to its column, never empty.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const auto shows = [](const QString& printedPart, const QString& part) {
            return part.isEmpty() ? printedPart.isEmpty() : !printedPart.isEmpty() && part.startsWith(printedPart);
        };
        FUZZ_CHECK_MSG(shows(names[i].first, nonBlank[i].surname) && shows(names[i].second, nonBlank[i].firstName),
                       QStringLiteral("printed \"%1\" \"%2\" for \"%3\" \"%4\"")
                           .arg(names[i].first, names[i].second, nonBlank[i].surname, nonBlank[i].firstName));
    }
    FUZZ_CHECK(numbers.size() == expected->size());
    for (qsizetype i = 0; i < numbers.size(); ++i)
        FUZZ_CHECK(numbers[i] == QStringLiteral(" %1").arg(i + 1));
    FUZZ_CHECK(pages.value() >= (expected->size() + 15) / 16);
    return 0;
}
