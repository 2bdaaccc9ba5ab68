/*
 * Keeps the roll-call window's changes in a WeightClassDraw's member tables and in the category
 * file. Every write goes through writeRow. It opens the file for that one call, turns the Champ
 * fields into column indexes, and changes only those columns of the member's loaded row. Before
 * writing, and under the write's lock, it checks that the row still holds this class's weight code
 * and the member's name. The member tables are changed only after the file write succeeds, so both
 * stay in step on an error. The counts read the member tables alone.
 */
#include "enrolda/draw/roll_call.h"

#include "common/fichier_categorie.h"
#include "common/format_texts.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/dbf_table.h"
#include "platform/fixed_field.h"
#include "platform/vb_conversions.h"

#include <QDir>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <utility>

using platform::withoutTrailingBlanks;

namespace enrolda {

namespace {

namespace fc = common::Fichier_Categorie;
using platform::ErrorKind;
using platform::makeError;

// Beside the present mark of the category file, these two marks also count as present at the
// roll-call.
constexpr char kPresentB[] = "B";
constexpr char kPresentH[] = "H";

// The width of a category-file field, taken from the shared field table, so typed text is cut to
// what the column holds.
int width(fc::Champ champ)
{
    return fc::kChamps[champ].largeur;
}

// A text that does not start with a number, or one outside -9 to 99, counts as 0.
int numberOf(const QString& text)
{
    // The fields hold two characters: -9 to 99.
    return platform::vb::ValInRange(text, -9, 99).value_or(0);
}

}  // namespace

RollCall::RollCall(WeightClassDraw& tirage, QString cheminFichier)
    : tirage_(tirage), cheminFichier_(std::move(cheminFichier))
{
}

bool RollCall::estPresent(const QString& xtype)
{
    // Exactly these three marks count as present; the absent mark, an empty mark and any other
    // mark do not.
    return xtype == QLatin1String(fc::kPresent) || xtype == QLatin1String(kPresentB)
           || xtype == QLatin1String(kPresentH);
}

QString RollCall::normaliseNombre(const QString& text)
{
    return QString::number(numberOf(text));
}

RollCall::Counts RollCall::Compte_Controle(int g) const
{
    Counts counts;
    // The member count is clamped to the table's size, so the loop never reads past the member
    // tables whatever gEffectifGroupe holds.
    const int effectif = std::clamp(tirage_.gEffectifGroupe[g], 0, WeightClassDraw::kMaxMembres);
    for (int m = 1; m <= effectif; ++m) {
        if (estPresent(tirage_.gXTypeMembre[g][m]))
            ++counts.presents;
        // Placings are counted for every member, present or not.
        if (tirage_.gPIMembre[g][m] == 1)
            ++counts.premiers;
        else if (tirage_.gPIMembre[g][m] == 2)
            ++counts.seconds;
    }
    return counts;
}

platform::Status RollCall::writeRow(int g, int m, const QList<std::pair<int, QString>>& values)
{
    const QString fileName = QDir::toNativeSeparators(cheminFichier_);
    // -1 is the value the draw gives a member slot with no loaded row, so such a member is refused
    // rather than written to the first row.
    const int row = tirage_.gMemberRow[g][m];
    const QString name = withoutTrailingBlanks(tirage_.gNomMembre[g][m]);
    if (row < 0)
        return makeError(ErrorKind::NotFound,
                         platform::wording(messages::kRollCallNotLoaded).arg(fileName, name));
    auto table = fc::openTable(cheminFichier_, platform::DbfTable::OpenMode::ReadWrite);
    if (!table)
        return table.error();
    auto fieldOf = [&table](fc::Champ champ) {
        return table.value().fieldIndex(QLatin1String(fc::kChamps[champ].nom));
    };
    const int pds = fieldOf(fc::PDS);
    const int nom = fieldOf(fc::NOM);
    // PDS and NOM are needed even when not written: the check under the lock compares them.
    if (pds < 0 || nom < 0)
        return makeError(ErrorKind::Malformed,
                         platform::wording(messages::kRollCallNotCategoryFile).arg(fileName));
    // Only the fields changed here are written: a weight or a licence that
    // another PC's grid corrects meanwhile stays as that PC wrote it.
    QMap<int, QString> changed;
    // An unknown field stops the whole write before any column is changed, so a row is never half
    // written.
    for (const auto& [champ, value] : values) {
        const int field = fieldOf(fc::Champ(champ));
        if (field < 0)
            return makeError(ErrorKind::Malformed,
                             platform::wording(common::texts::kReferenceFieldMissing).arg(fileName, QLatin1String(fc::kChamps[champ].nom)));
        changed.insert(field, value);
    }
    // Another PC may have deleted or changed the row since the loading; then
    // it is no longer this member's, and writing would harm someone else's.
    // The row is looked at under the lock the write holds, so that nobody
    // moves him between the look and the write.
    const QString codePoids = tirage_.gCodePoids.trimmed();
    // The stored weight code is compared trimmed and the name without trailing blanks, the same
    // form used for codePoids and name. An error returned here reports the row as changed, per the
    // rule in the header.
    return table.value().setValues(row, changed, [&](bool deleted, const QStringList& stored) -> platform::Status {
        if (deleted || stored.at(pds).trimmed() != codePoids || withoutTrailingBlanks(stored.at(nom)) != name)
            return makeError(ErrorKind::NotFound, platform::wording(messages::kRollCallRowChanged)
                                                      .arg(fileName)
                                                      .arg(row + 1)
                                                      .arg(name, codePoids));
        return {};
    });
}

platform::Status RollCall::Label1_DblClick(int g, int m)
{
    // Only "Q" becomes absent. "R", "B", "H" or any other mark becomes present, so a double click
    // on "B" gives "Q", not "R".
    const QString mark = tirage_.gXTypeMembre[g][m] == QLatin1String(fc::kPresent) ? QString::fromLatin1(fc::kAbsent)
                                                                                    : QString::fromLatin1(fc::kPresent);
    if (platform::Status written = writeRow(g, m, {{fc::XTYPE, mark}}); !written)
        return written;
    // Set only after the file took the mark, so an error leaves the window and the tables on the
    // old mark.
    tirage_.gXTypeMembre[g][m] = mark;
    return {};
}

QList<RollCall::Unwritten> RollCall::Commande2_Click(int g, const QList<RowEdit>& edits)
{
    const int effectif = std::clamp(tirage_.gEffectifGroupe[g], 0, WeightClassDraw::kMaxMembres);
    // Members with no edited row are not touched, and edits past the group's size are ignored.
    const int shown = std::min(effectif, int(edits.size()));
    QList<Unwritten> unwritten;
    for (int m = 1; m <= shown; ++m) {
        const RowEdit& edit = edits.at(m - 1);
        // Cut to the field widths; the file gets the text as typed, without padding.
        const QString nom = edit.nom.left(width(fc::NOM));
        const QString pi = edit.pi.left(width(fc::PI));
        const QString pn = edit.pn.left(width(fc::PN));
        if (platform::Status written = writeRow(g, m, {{fc::NOM, nom}, {fc::PI, pi}, {fc::PN, pn}}); !written) {
            // The report names the member as loaded, not as typed, so the operator can find the
            // row that failed.
            unwritten.append({m, withoutTrailingBlanks(tirage_.gNomMembre[g][m]), written.error()});
            continue;
        }
        // With truncation on, the stored name is always exactly the field's width: "DUPONT"
        // becomes DUPONT followed by 14 blanks.
        tirage_.gNomMembre[g][m] = nom.leftJustified(width(fc::NOM), QLatin1Char(' '), true);
        // "2x" becomes 2 and "" becomes 0, as numberOf reads it.
        tirage_.gPIMembre[g][m] = numberOf(pi);
        tirage_.gPNMembre[g][m] = numberOf(pn);
    }
    return unwritten;
}

int RollCall::Compte_Presents()
{
    // Erasing the draw first means a count always starts a fresh draw; the member tables, and so
    // the presence marks, are kept.
    tirage_.Efface_Tirage();
    int total = 0;
    // The group count is clamped to the table's size, as in Compte_Controle.
    for (int g = 1; g <= std::min(tirage_.gNbGroupes, WeightClassDraw::kMaxGroupes); ++g)
        total += Compte_Controle(g).presents;
    return total;
}

}  // namespace enrolda
