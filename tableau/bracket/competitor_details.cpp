/*
 * Writes corrected identity fields into draw records. saveIdentity updates the clicked record,
 * then with Changer Tous scans every record for the loaded name. It writes each match through
 * writeAt, which checks the name again under the record's lock.
 */
#include "tableau/bracket/competitor_details.h"

#include "tableau/frame/tableau_messages.h"

namespace tableau {

namespace {

namespace tf = common::tirage_format;
using common::DrawFile;
using common::Enreg_Tirage;

constexpr int kDecalageParEtiquette = 7;

QString fullField(const QString& text, tf::Field field)
{
    // Pads with blanks or cuts to the field's width, so stored and typed names compare in all
    // their characters.
    return text.leftJustified(field.width, QLatin1Char(' '), true);
}

platform::Status writeAt(DrawFile& file, int n, const CompetitorIdentity& identity, const QString* onlyNamed)
{
    auto written = file.update(n, [&](const DrawFile::Read& got) -> std::optional<Enreg_Tirage> {
        // A record past the file's end is left unwritten rather than extended.
        if (got.pastEnd)
            return std::nullopt;
        // The name is checked again under the lock: a record renamed by another PC since the scan
        // stays as it is.
        if (onlyNamed && fullField(got.record.Nom, tf::kNom) != *onlyNamed)
            return std::nullopt;
        return identity.appliedTo(got.record);
    });
    if (!written)
        return platform::makeError(written.error().kind,
                                   platform::wording(messages::kRecordProblem).arg(n).arg(written.error().message));
    return {};
}

}  // namespace

CompetitorIdentity CompetitorIdentity::of(const Enreg_Tirage& r)
{
    return {r.Nom, r.Club, r.Code, r.Ligue, r.Grade};
}

int CompetitorIdentity::width(int k)
{
    constexpr tf::Field kFields[] = {tf::kNom, tf::kClub, tf::kCode, tf::kLigue, tf::kGrade};
    return k >= 0 && k < 5 ? kFields[k].width : 0;
}

Enreg_Tirage CompetitorIdentity::appliedTo(Enreg_Tirage r) const
{
    r.Nom = nom;
    r.Club = club;
    r.Code = code;
    r.Ligue = ligue;
    r.Grade = grade;
    return r;
}

int decalageFiche(int vueDerniersTours, int label)
{
    // Example: label 2 in the last-rounds view gives 7 · 3 = 21.
    return vueDerniersTours > 0 ? kDecalageParEtiquette * (label + 1) : 0;
}

platform::Result<int> saveIdentity(DrawFile& file, int record, const CompetitorIdentity& identity, bool changerTous,
                                   const QString& nomCharge)
{
    // The clicked record is written first; if that fails, nothing else is tried.
    if (platform::Status s = writeAt(file, record, identity, nullptr); !s)
        return s.error();
    int written = 1;
    const QString loaded = fullField(nomCharge, tf::kNom);
    if (!changerTous || loaded.trimmed().isEmpty())
        return written;
    auto count = file.recordCount();
    if (!count)
        return count.error();
    for (int n = 1; n <= count.value(); ++n) {
        // Records 193 to 197 hold the headers, not competitors, so they are never renamed.
        if (n == record || (n >= tf::kTitle1Record && n <= tf::kMatRecord))
            continue;
        // This unlocked read only filters; writeAt reads the record again under the lock.
        auto got = file.read(n);
        if (!got)
            return got.error();
        if (fullField(got.value().record.Nom, tf::kNom) != loaded)
            continue;
        if (platform::Status s = writeAt(file, n, identity, &loaded); !s)
            return s.error();
        ++written;
    }
    return written;
}

}  // namespace tableau
