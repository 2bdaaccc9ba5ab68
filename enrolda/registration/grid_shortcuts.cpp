/*
 * Carries out what the entry grid's shortcuts do beyond editing, over the grid model, the licence
 * base and the club table model the caller passes; no state is kept between calls. fillFromLicence
 * copies one base row into the grid row's identity cells after takeNearestForms has brought its
 * texts to the forms the category file holds. clubCodes looks a typed club up in the club list
 * first and then in the base's per-club tally. storeCompetitor commits the grid row, adds or
 * updates the licence, re-reads the base and puts it back on that name, then calls ensureClub,
 * which appends the club to the club table when it is missing.
 */
#include "enrolda/registration/grid_shortcuts.h"

#include "common/format_texts.h"
#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/licence_base_format.h"
#include "platform/fixed_field.h"
#include "platform/folder_lookup.h"
#include "platform/reading_order.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using platform::withoutTrailingBlanks;

namespace enrolda::grid_shortcuts {

using common::Fichier_Categorie::Champ;
namespace lf = licence_format;

namespace {

// The date text of the grid's DATENAIS cell: 2 March 2005 is written and read as "20050302".
constexpr char kFormatDateFichier[] = "yyyyMMdd";
// Flag pictures are looked up as FLAGS/<code>.GIF under the base folder.
constexpr char kDossierDrapeaux[] = "FLAGS";
constexpr char kExtensionDrapeau[] = ".GIF";
// A club added by the store shortcut takes this much of the grid's club name.
constexpr int kLargeurNomClubAjoute = 20;

// A cell taken as text of width w: the cell followed by one blank, cut there.
QString asWidth(const QString& text, int width)
{
    // Text shorter than the width ends in one blank and text too long is cut: asWidth("AB", 3)
    // gives "AB ", asWidth("ABCD", 3) gives "ABC", and asWidth("", 2) gives " ".
    return (text + QLatin1Char(' ')).left(width);
}

// The club table's own field index, not the model's column; -1 when the table lacks the field,
// which every caller checks.
int clubField(const platform::DbfTableModel& clubs, const char* name)
{
    return clubs.table().fieldIndex(QString::fromLatin1(name));
}

}  // namespace

// `changes` is cleared first, so a refused fill leaves it empty rather than holding an earlier
// call's list.
bool fillFromLicence(EntryGridModel& grid, int row, const Licence& fromBase, const QString& gSexe,
                     QList<NearestFormChange>* changes)
{
    if (changes)
        changes->clear();
    // Nothing is written when the row is out of range or the base row is of the other sex; the
    // stored Sexe is compared without its trailing blanks, `gSexe` as given.
    if (row < 0 || row >= grid.rowCount() || withoutTrailingBlanks(fromBase.Sexe) != gSexe)
        return false;
    // A copy, because takeNearestForms rewrites its texts in place; the caller's licence stays as
    // read.
    Licence licence = fromBase;
    const QList<NearestFormChange> nearest = takeNearestForms(licence);
    if (changes)
        *changes = nearest;
    // A licence without a birth date clears the cell rather than writing an invalid date text.
    const QString date = licence.DATENAIS.isValid() ? licence.DATENAIS.toString(QLatin1String(kFormatDateFichier)) : QString();
    // Grade is trimmed on both sides; the other texts only lose their trailing blanks in the loop
    // below.
    const std::pair<Champ, QString> cells[] = {
        {Champ::NOM, licence.Nom},     {Champ::CLUB, licence.Club},
        {Champ::LIGUE, licence.Ligue}, {Champ::IR, licence.IR},
        {Champ::NLICENCE, licence.CodeOlympique}, {Champ::GRADE, licence.Grade.trimmed()},
        {Champ::DATENAIS, date},       {Champ::DEP, licence.Dep},
    };
    // The call comes before `&& all`, so every cell is still tried after one fails; the result is
    // false if any setField failed.
    bool all = true;
    // A nearest form may spell a letter as two: each text is cut to its field.
    for (const auto& [champ, value] : cells)
        all = grid.setField(row, champ,
                            withoutTrailingBlanks(value).left(common::Fichier_Categorie::kChamps[champ].largeur))
              && all;
    return all;
}

bool namesHolder(const QString& typed, const Licence& licence)
{
    // Leading and trailing blanks of the typed text are ignored; blanks alone give an empty start,
    // which names nobody.
    const QString start = typed.trimmed();
    return !start.isEmpty() && platform::startsAsRead(withoutTrailingBlanks(licence.Nom), start);
}

common::ClubTable::Club clubOfRow(const platform::DbfTableModel& clubs, int clubRow)
{
    // The values are taken at the table's field index, not at the model's column, so all four
    // fields are read even though the model shows only some columns.
    const QStringList& values = clubs.rowValues(clubRow);
    auto field = [&](const char* name) {
        const int index = clubField(clubs, name);
        // A field the table lacks gives an empty text instead of failing.
        return index >= 0 ? values.at(index) : QString();
    };
    common::ClubTable::Club club;
    club.nom = field(common::ClubTable::kNom);
    club.dep = field(common::ClubTable::kDep);
    club.ligue = field(common::ClubTable::kLigue);
    club.ir = field(common::ClubTable::kIr);
    return club;
}

std::optional<common::ClubTable::Club> clubCodes(const QString& name, const platform::DbfTableModel* clubs,
                                                 LicenceBase* base)
{
    // A name of blanks has an empty reading form and finds nothing; neither the list nor the base
    // is searched.
    const QString form = platform::readingForm(withoutTrailingBlanks(name));
    if (form.isEmpty())
        return std::nullopt;
    // Without a club list, or with one lacking NOM, `nom` is -1 and the loop below never runs, so
    // `clubs` is only dereferenced when it is not null.
    const int nom = clubs ? clubField(*clubs, common::ClubTable::kNom) : -1;
    // Scanned in model row order; the first row whose name reads the same wins.
    for (int row = 0; nom >= 0 && row < clubs->rowCount(); ++row) {
        const QStringList stored = clubs->storedValues(row);
        // A row with no stored values is skipped, as it has no name to compare.
        if (!stored.isEmpty() && platform::readingForm(withoutTrailingBlanks(stored.at(nom))) == form)
            return clubOfRow(*clubs, row);
    }
    if (!base)
        return std::nullopt;
    // A base error gives nothing, so a base that cannot be read acts as one that knows no club.
    platform::Result<std::optional<common::ClubTable::Club>> held = base->clubCodes(name);
    return held ? held.value() : std::nullopt;
}

int findAtOrAfter(const QAbstractItemModel& model, int column, const QString& text)
{
    // A linear scan in the model's own (possibly proxied) order; with rows ANGERS, BREST, CAEN,
    // the text "C" gives 2 and "Z" gives -1.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (platform::compareAsRead(model.index(row, column).data().toString(), text) >= 0)
            return row;
    }
    return -1;
}

platform::Result<int> ensureClub(platform::DbfTableModel& clubs, const common::ClubTable::Club& club, bool* added)
{
    // Reset first so that every error return leaves `added` false.
    if (added)
        *added = false;
    const QString name = withoutTrailingBlanks(club.nom);
    // A name of blanks alone is refused before any row is touched.
    if (name.trimmed().isEmpty())
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kNoClubName).arg(clubs.table().path()));
    const int nom = clubField(clubs, common::ClubTable::kNom);
    if (nom < 0)
        return platform::makeError(platform::ErrorKind::Malformed,
                                   platform::wording(common::texts::kReferenceFieldMissing).arg(clubs.table().path(), QLatin1String(common::ClubTable::kNom)));
    // An existing club, compared without trailing blanks and letter case, is returned as is:
    // nothing is written and `added` stays false.
    for (int row = 0; row < clubs.rowCount(); ++row) {
        if (QString::compare(withoutTrailingBlanks(clubs.rowValues(row).at(nom)), name, Qt::CaseInsensitive) == 0)
            return row;
    }

    // The new row's texts are made to their widths before any row is inserted, so a failure below
    // leaves nothing half-built.
    const std::pair<const char*, QString> values[] = {
        {common::ClubTable::kNom, asWidth(club.nom, kLargeurNomClubAjoute)},
        {common::ClubTable::kIr, asWidth(club.ir, common::ClubTable::kLargeurIr)},
        {common::ClubTable::kLigue, asWidth(club.ligue, common::ClubTable::kLargeurLigue)},
        {common::ClubTable::kDep, asWidth(club.dep, common::ClubTable::kLargeurDep)},
    };
    // Any row still being edited in the model is written before the new one is inserted; if that
    // fails, no row is added.
    if (platform::Status s = clubs.submitRow(); !s)
        return s.error();
    // The new row goes at the end, so its index is the count before insertion.
    const int row = clubs.rowCount();
    if (!clubs.insertRows(row, 1))
        return clubs.lastError();
    for (const auto& [name, value] : values) {
        const int field = clubField(clubs, name);
        int column = -1;
        // The model shows only some table fields; each field is mapped to the column showing it,
        // -1 when none does.
        for (int c = 0; c < clubs.columnCount(); ++c) {
            if (clubs.fieldOfColumn(c) == field)
                column = c;
        }
        // A field missing from the table or not shown, or a value the model refuses, undoes the
        // whole new row and returns why.
        if (field < 0 || column < 0 || !clubs.setData(clubs.index(row, column), value)) {
            const platform::Error error = field < 0 || column < 0
                ? platform::makeError(platform::ErrorKind::Malformed,
                                      platform::wording(common::texts::kReferenceFieldMissing).arg(clubs.table().path(), QLatin1String(name)))
                : clubs.lastError();
            // Drops the inserted, unsaved row so the model holds no partly filled club.
            clubs.revertRow();
            return error;
        }
    }
    // This second submit writes the new row to the table; a failure undoes the row as above.
    if (platform::Status s = clubs.submitRow(); !s) {
        clubs.revertRow();
        return s.error();
    }
    if (added)
        *added = true;
    return row;
}

platform::Result<StoreOutcome> storeCompetitor(EntryGridModel& grid, int row, LicenceBase& base,
                                               platform::DbfTableModel* clubs, QDate today)
{
    // A row out of range is refused before anything is written, naming the grid's file.
    if (row < 0 || row >= grid.rowCount())
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kNoCurrentCompetitor).arg(grid.table().path()));
    const QStringList& cells = grid.rowValues(row);
    // The name as typed, read before the commit; it is used for both base look-ups.
    const QString nom = cells.at(Champ::NOM);
    // A found name puts the base on that row (findName sets its current row), which base.current()
    // reads below.
    platform::Result<bool> found = base.findName(nom);
    if (!found)
        return found.error();

    // Only a competitor new to the base gets the placeholder birth date; a
    // known one keeps the date the base already holds.
    if (!found.value() && cells.at(Champ::DATENAIS).isEmpty()
        && !grid.setField(row, Champ::DATENAIS, QString::fromLatin1(kDateNaissanceInconnue)))
        return grid.lastError();
    // Written to the category file before the values are read back, so what goes into the base is
    // what the file holds, placeholder date included.
    if (platform::Status s = grid.submitRow(); !s)
        return s.error();

    const QStringList values = grid.rowValues(row);
    // An empty or unreadable date text gives an invalid date.
    const QDate birth = QDate::fromString(values.at(Champ::DATENAIS), QLatin1String(kFormatDateFichier));
    auto width = [](int champ) { return lf::kChamps[champ].largeur; };
    StoreOutcome outcome;
    // A known competitor starts from the stored row, so fields not set here (PDS, NPoids, DATEFEM,
    // DATEcreation, Nom, Sexe, Age, CodeOlympique) keep their stored values.
    Licence licence = found.value() ? *base.current() : Licence{};
    // Each text is brought to the base field's width, padded with one blank when shorter, as
    // asWidth does.
    licence.IR = asWidth(values.at(Champ::IR), width(lf::IR));
    licence.Ligue = asWidth(values.at(Champ::LIGUE), width(lf::Ligue));
    licence.Club = asWidth(values.at(Champ::CLUB), width(lf::Club));
    licence.Grade = asWidth(values.at(Champ::GRADE), width(lf::Grade));
    licence.DATEMisejour = today;
    licence.operateur = QStringLiteral(" ");
    // A known competitor whose date cannot be read keeps the stored date; a new one takes whatever
    // was read, invalid included.
    if (birth.isValid() || !found.value())
        licence.DATENAIS = birth;
    if (found.value()) {
        if (platform::Status s = base.update(licence); !s)
            return s.error();
    } else {
        licence.Nom = asWidth(nom, width(lf::Nom));
        // Sex and one-character age code come from the category the grid is over, not from the
        // row.
        licence.Sexe = grid.context().gSexe;
        licence.Age = grid.context().gCodeAge.left(1);
        licence.DATEcreation = today;
        licence.CodeOlympique = asWidth(values.at(Champ::NLICENCE), width(lf::CodeOlympique));
        platform::Result<qint64> id = base.add(licence);
        if (!id)
            return id.error();
        outcome.licenceAdded = true;
    }
    // The re-read puts the base back on its first name in reading order, so the name is looked up
    // again to stand on the stored competitor.
    if (platform::Status s = base.reread(); !s)
        return s.error();
    if (platform::Result<bool> again = base.findName(nom); !again)
        return again.error();

    // Without a club list or with a blank club cell the club step is skipped and clubRow stays -1;
    // the base stays written even when this step fails.
    if (clubs && !values.at(Champ::CLUB).trimmed().isEmpty()) {
        common::ClubTable::Club club;
        club.nom = values.at(Champ::CLUB);
        club.ir = values.at(Champ::IR);
        club.ligue = values.at(Champ::LIGUE);
        club.dep = values.at(Champ::DEP);
        platform::Result<int> clubRow = ensureClub(*clubs, club, &outcome.clubAdded);
        if (!clubRow)
            return clubRow.error();
        outcome.clubRow = clubRow.value();
    }
    return outcome;
}

std::optional<QString> flagPicturePath(const QString& baseFolder, const QString& ir)
{
    // Letters and digits only, so the code cannot bring a separator or a dot into the path it
    // builds.
    static const QRegularExpression code(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!code.match(ir).hasMatch())
        return std::nullopt;
    platform::Result<QString> path =
        platform::pathInFolder(baseFolder, QLatin1String(kDossierDrapeaux) + QLatin1Char('/') + ir + QLatin1String(kExtensionDrapeau));
    // A failed lookup or a path that is not a regular file gives nothing rather than an error.
    if (!path || !QFileInfo(path.value()).isFile())
        return std::nullopt;
    return path.value();
}

}  // namespace enrolda::grid_shortcuts
