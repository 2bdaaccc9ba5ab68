// The licence base from any bytes (an SQLite file under its Access name):
// opening reads it or names the file and leaves every byte as it was; an
// opened base counts, searches and takes a new row it then finds again. For
// bytes that are no SQLite file, a base created beside keeps rows made of
// the input's text (its first kilobyte) and gives them back, field for
// field, once reopened; the club of a row with a code is known with codes.

#include "enrolda/registration/licence_base.h"
#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/fixed_field.h"
#include "platform/reading_order.h"

#include <QDir>

#include <functional>

namespace {

using enrolda::Licence;
using enrolda::LicenceBase;

const QString kFileName = QStringLiteral("fichcbt.mdb");

// The widths of the text fields, to cut a value as the base stores it.
constexpr int kCode = 16, kNom = 20, kClub = 15, kLigue = 10, kDep = 2, kIR = 3, kUn = 1, kNPoids = 4, kGrade = 2,
              kOperateur = 20;

// The rows a made base takes from one input: each is stored and found the
// same way, and a thousand of them would only slow the search for new ones.
constexpr qsizetype kMaxRows = 16;

// A date from two bytes, or none; between 1900 and 2079 as registrations hold.
QDate date(QByteArrayView bytes, qsizetype at)
{
    if (at + 1 >= bytes.size() || (bytes[at] == 0 && bytes[at + 1] == 0))
        return {};
    const int days = (std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1])) % (180 * 365);
    return QDate(1900, 1, 1).addDays(days);
}

// A licence made of the input: its text cut into the fields in turn.
Licence licenceFrom(QByteArrayView bytes)
{
    const QString text = platform::cp1252::decode(bytes);
    qsizetype at = 0;
    auto next = [&](int width) {
        const QString value = text.mid(at, width);
        at += width;
        return value;
    };
    Licence l;
    l.CodeOlympique = next(kCode);
    l.Nom = next(kNom);
    l.Club = next(kClub);
    l.Ligue = next(kLigue);
    l.Dep = next(kDep);
    l.IR = next(kIR);
    l.Sexe = next(kUn);
    l.Age = next(kUn);
    l.PDS = next(kUn);
    l.NPoids = next(kNPoids);
    l.Grade = next(kGrade);
    l.operateur = next(kOperateur);
    l.DATENAIS = date(bytes, 0);
    l.DATEFEM = date(bytes, 2);
    l.DATEcreation = date(bytes, 4);
    l.DATEMisejour = date(bytes, 6);
    return l;
}

void checkNamesTheFile(const platform::Error& error)
{
    FUZZ_CHECK_MSG(error.message.contains(kFileName), error.message);
}

// Whatever the file holds: an opened base answers, and takes a row it finds again.
void useGivenBase(const QString& folder, const QString& path, const QByteArray& bytes)
{
    auto opened = LicenceBase::open(folder);
    if (!opened.ok()) {
        checkNamesTheFile(opened.error());
        // Opening switches a file in write-ahead-log mode to a rollback
        // journal before the base is checked: its header may change, never
        // its pages.
        const bool writeAheadLog = bytes.startsWith("SQLite format 3") && bytes.size() >= 100 && bytes[18] == 2;
        const QByteArray now = fuzz_support::readFile(path);
        FUZZ_CHECK_MSG(writeAheadLog ? now.mid(100) == bytes.mid(100) : now == bytes,
                       QStringLiteral("a base that did not open was changed"));
        return;
    }
    LicenceBase& base = opened.value();
    const auto before = base.count();
    if (!before.ok())
        return checkNamesTheFile(before.error());
    const std::function<platform::Result<bool>()> searches[] = {
        [&base] { return base.findName(QStringLiteral("DUPONT Zoé")); },
        [&base] { return base.findLicenceNumber(QStringLiteral("FRA01")); },
        [&base] { return base.findNameAtOrAfter(QStringLiteral("M")); },
    };
    for (const auto& search : searches) {
        const platform::Result<bool> found = search();
        if (!found.ok())
            checkNamesTheFile(found.error());
        else
            FUZZ_CHECK(found.value() == base.current().has_value() && found.value() != base.noMatch());
    }
    Licence l;
    l.Nom = QStringLiteral("NOUVEAU Léa");
    l.CodeOlympique = QStringLiteral("FRA-NOUVEAU");
    const auto id = base.add(l);
    if (!id.ok())
        return checkNamesTheFile(id.error());
    const auto moved = base.moveTo(id.value());
    FUZZ_CHECK_MSG(moved.ok() && moved.value(), moved.ok() ? QString() : moved.error().message);
    const auto after = base.count();
    FUZZ_CHECK(after.ok() && after.value() == before.value() + 1);
}

// The bytes of an empty base, made once: making one (its table and indexes)
// an input would cost more than storing the input's rows.
const QByteArray& emptyBase()
{
    static const QByteArray bytes = [] {
        const QString folder = fuzz_support::freshFolder();
        {
            auto made = LicenceBase::open(folder);
            FUZZ_CHECK_MSG(made.ok(), made.error().message);
        }
        return fuzz_support::readFile(LicenceBase::basePath(folder));
    }();
    return bytes;
}

// A base made here keeps what it was given.
void storeAndReadBack(const QString& folder, const QByteArray& bytes)
{
    const QByteArray& empty = emptyBase();
    fuzz_support::writeInput(folder, kFileName, reinterpret_cast<const std::uint8_t*>(empty.constData()),
                             std::size_t(empty.size()));
    QList<Licence> stored;
    {
        auto created = LicenceBase::open(folder);
        FUZZ_CHECK_MSG(created.ok(), created.error().message);
        for (qsizetype from = 0; from <= bytes.size() && stored.size() < kMaxRows; from += 64) {
            Licence l = licenceFrom(QByteArrayView(bytes).sliced(from, qMin<qsizetype>(128, bytes.size() - from)));
            const auto id = created.value().add(l);
            FUZZ_CHECK_MSG(id.ok(), id.error().message);
            l.id = id.value();
            stored.append(l);
        }
    }
    auto reopened = LicenceBase::open(folder);
    FUZZ_CHECK_MSG(reopened.ok(), reopened.error().message);
    const auto count = reopened.value().count();
    FUZZ_CHECK(count.ok() && count.value() == stored.size());
    for (const Licence& l : stored) {
        const auto moved = reopened.value().moveTo(l.id);
        FUZZ_CHECK(moved.ok() && moved.value());
        FUZZ_CHECK_MSG(*reopened.value().current() == l, l.Nom);
        // A blank number is no key to search by; SQLite's comparison without
        // regard to case ends at a NUL, so such a key may find another row.
        const QString key = LicenceBase::licenceNumberKey(l.CodeOlympique);
        if (key.isEmpty() || key.contains(QChar(0)))
            continue;
        const auto byNumber = reopened.value().findLicenceNumber(l.CodeOlympique);
        FUZZ_CHECK_MSG(byNumber.ok() && byNumber.value(), key);
        FUZZ_CHECK(LicenceBase::licenceNumberKey(reopened.value().current()->CodeOlympique)
                       .compare(key, Qt::CaseInsensitive) == 0);
    }
    for (const Licence& l : stored) {
        const QString form = platform::readingForm(platform::withoutTrailingBlanks(l.Club));
        if (l.Club.contains(QChar(0)))
            continue;
        const auto club = reopened.value().clubCodes(l.Club);
        FUZZ_CHECK_MSG(club.ok(), club.ok() ? QString() : club.error().message);
        const bool coded = !platform::withoutTrailingBlanks(l.Dep).isEmpty()
                           || !platform::withoutTrailingBlanks(l.Ligue).isEmpty()
                           || !platform::withoutTrailingBlanks(l.IR).isEmpty();
        FUZZ_CHECK_MSG(club.value().has_value() || form.isEmpty() || !coded, l.Club);
        if (!club.value())
            continue;
        const common::ClubTable::Club& known = *club.value();
        FUZZ_CHECK_MSG(platform::readingForm(known.nom) == form, l.Club);
        FUZZ_CHECK(!(known.dep.isEmpty() && known.ligue.isEmpty() && known.ir.isEmpty()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    emptyBase();  // before the input's folder: it is made in the same scratch folder
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, kFileName, data, size);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    useGivenBase(folder, path, bytes);
    // One thing an input: bytes that are an SQLite file test the base they
    // are; others, which the opening refuses at once, become the rows of a
    // base made here.
    if (bytes.startsWith(QByteArrayView("SQLite format 3")))
        return 0;
    const QString made = folder + QStringLiteral("/made");
    FUZZ_CHECK(QDir().mkpath(made));
    storeAndReadBack(made, bytes);
    return 0;
}
