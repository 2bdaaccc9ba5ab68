// A licence export from any bytes: every line's fields, written back as a
// line, read as the same fields, and the import's reading of the line
// agreeing with them; an accepted export is imported with every
// data line counted once, the base holding one row per licence added, and a
// second import of the same export adds nothing and updates what the first
// one stored. A line named for an unread birth date is a stored line whose
// date is no date in any of the forms read. Every line counted as malformed
// or skipped by its club code is named once, in line order, and no stored
// line is.

#include "enrolda/registration/birth_date.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/side_tools/export_licences.h"
#include "enrolda/side_tools/licence_import.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"

#include <QDir>

namespace {

using enrolda::LicenceImport;
namespace el = enrolda::Export_Licences;

void checkLineRoundTrip(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    const QString text = platform::cp1252::decode(line);
    const std::optional<QStringList> fields = el::champs(text);

    // The import reads a line's positions in place: a line whose fields do
    // not reach them is malformed, and an accepted one keeps its number.
    static const QList<int> everyColumn = [] {
        QList<int> columns;
        for (int c = 0; c < el::kPositionsLues; ++c)
            columns << c;
        return columns;
    }();
    const std::optional<QStringList> kept = fields ? el::positions(*fields, everyColumn) : std::nullopt;
    const LicenceImport::Lecture lecture = LicenceImport::litLigne(text, everyColumn);
    if (!kept)
        FUZZ_CHECK_MSG(lecture.sorte == LicenceImport::Lecture::Sorte::Malformee, text);
    else if (lecture.sorte == LicenceImport::Lecture::Sorte::Acceptee)
        FUZZ_CHECK_MSG(lecture.licence.CodeOlympique == (*kept)[el::CodeIdentifiant].trimmed(), text);

    // Read as UTF-8, a line may hold any letter: what an accepted line stores
    // is always text the category files can hold.
    const LicenceImport::Lecture utf8 = LicenceImport::litLigne(QString::fromUtf8(line), everyColumn);
    if (utf8.sorte == LicenceImport::Lecture::Sorte::Acceptee) {
        FUZZ_CHECK_MSG(!platform::cp1252::firstUnencodable(utf8.licence.Nom), utf8.licence.Nom);
        FUZZ_CHECK_MSG(!platform::cp1252::firstUnencodable(utf8.licence.Club), utf8.licence.Club);
    }

    if (!fields)
        return;
    const std::optional<QString> written = el::ligne(*fields);
    if (!written)
        return;
    FUZZ_CHECK_MSG(el::champs(*written) == fields, *written);
}

qint64 baseRows(const QString& folder)
{
    auto base = enrolda::LicenceBase::open(folder);
    FUZZ_CHECK_MSG(base.ok(), base.error().message);
    const auto count = base.value().count();
    FUZZ_CHECK_MSG(count.ok(), count.error().message);
    return count.value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : input.split('\n'))
        checkLineRoundTrip(line);

    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("licences.csv"), data, size);
    const auto opened = LicenceImport::ouvre(path);
    if (!opened) {
        FUZZ_CHECK_MSG(opened.error().message.contains(QLatin1String("licences.csv")), opened.error().message);
        return 0;
    }
    const qint64 dataLines = opened.value().total() - 1;

    const auto first = opened.value().importe(folder, false, {});
    FUZZ_CHECK_MSG(first.ok(), first.error().message);
    const LicenceImport::Counts counts = first.value();
    FUZZ_CHECK(counts.added + counts.updated + counts.skippedClubCode + counts.malformed == dataLines);
    FUZZ_CHECK(baseRows(folder) == counts.added);
    // Each line named for its birth date is a stored data line, named once.
    FUZZ_CHECK(counts.unreadDates.size() <= counts.added + counts.updated);
    qint64 previous = 1;
    for (const LicenceImport::UnreadDate& d : counts.unreadDates) {
        FUZZ_CHECK(d.line > previous && d.line <= opened.value().total());
        FUZZ_CHECK(!d.text.isEmpty() && !enrolda::birth_date::read(d.text).isValid());
        previous = d.line;
    }
    FUZZ_CHECK(counts.skippedLines.size() == counts.malformed + counts.skippedClubCode);
    int clubCodes = 0;
    previous = 1;
    for (const LicenceImport::SkippedLine& s : counts.skippedLines) {
        FUZZ_CHECK(s.line > previous && s.line <= opened.value().total());
        previous = s.line;
        clubCodes += s.why == LicenceImport::SkippedLine::Why::ClubCode ? 1 : 0;
        for (const LicenceImport::UnreadDate& d : counts.unreadDates)
            FUZZ_CHECK(d.line != s.line);
    }
    FUZZ_CHECK(clubCodes == counts.skippedClubCode);

    const auto second = opened.value().importe(folder, false, {});
    FUZZ_CHECK_MSG(second.ok(), second.error().message);
    FUZZ_CHECK(second.value().added == 0);
    FUZZ_CHECK(second.value().updated == counts.added + counts.updated);
    FUZZ_CHECK(second.value().skippedClubCode == counts.skippedClubCode);
    FUZZ_CHECK(second.value().malformed == counts.malformed);
    FUZZ_CHECK(second.value().unreadDates == counts.unreadDates);
    FUZZ_CHECK(second.value().skippedLines == counts.skippedLines);
    FUZZ_CHECK(baseRows(folder) == counts.added);
    return 0;
}
