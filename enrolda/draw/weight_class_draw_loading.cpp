// The loading of a weight class from the category file: its rows read into
// the separation groups and their members.
#include "enrolda/draw/weight_class_draw.h"

#include "common/fichier_categorie.h"
#include "common/format_texts.h"
#include "enrolda/draw/weight_class_draw_steps.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/dbf_table.h"
#include "platform/reading_order.h"
#include "platform/vb_conversions.h"

#include <QDir>

#include <algorithm>

namespace enrolda {

namespace {

namespace fc = common::Fichier_Categorie;
using platform::ErrorKind;
using platform::makeError;
using draw_steps::kPiAucun;
using draw_steps::padded;

// Texts of the loading's refusals (form of the weight-class window, from
// which the loading runs).
constexpr char kFormePoids[] = "FORM6";
// Text numbers looked up under kFormePoids, each with the French default given at its use.
constexpr int kTexteTropDeValeurs = 610;
constexpr int kTexteGroupeComplet = 611;

// The fields the loading reads, in the order of FieldIndexes.
enum LoadedField { fPDS, fQUOTA, fBONUS, fIR, fLIGUE, fCLUB, fDEP, fNOM, fGRADE, fPI, fPN, fXTYPE, fAGE,
                   // The count of loaded fields; it sizes kLoadedChamps and the field index list.
                   kLoadedFields };
// Entry f is the file field of LoadedField f, so this order must follow the enum.
constexpr fc::Champ kLoadedChamps[kLoadedFields] = {
    fc::PDS, fc::QUOTA, fc::BONUS, fc::IR, fc::LIGUE, fc::CLUB, fc::DEP,
    fc::NOM, fc::GRADE, fc::PI, fc::PN, fc::XTYPE, fc::AGE,
};

int champWidth(fc::Champ champ)
{
    return fc::kChamps[champ].largeur;
}

// The separation field of each level "1" to "4".
struct Separation {
    LoadedField field;
    fc::Champ champ;
};
// Indexed by level minus 1: "1" IR, "2" LIGUE, "3" DEP, "4" CLUB.
constexpr Separation kSeparations[] = {
    {fIR, fc::IR}, {fLIGUE, fc::LIGUE}, {fDEP, fc::DEP}, {fCLUB, fc::CLUB}};

constexpr int kSeparationsCount = int(std::size(kSeparations));

}  // namespace

// Flow: reset and check the level, open the file, resolve every field, keep the rows of the class,
// sort them by the separation value, then fill groups and members. After the last row comes the
// age fallback, and after a full loading the clean-up of duplicate placings.
platform::Result<WeightClassDraw::Chargement> WeightClassDraw::Charge_Categorie(const SourceChargement& source)
{
    // Reset before any early return, so an error leaves no groups counted.
    gIndexMembre = 0;
    gNbGroupes = 0;
    gTitre1 = source.titre1;
    gTitre2 = source.titre2;

    bool levelOk = false;
    // Trimmed first, so " 2" is read as 2. Text, 0 or 5 is refused.
    const int level = gNiveauSeparation.trimmed().toInt(&levelOk);
    if (!levelOk || level < 1 || level > kSeparationsCount)
        return makeError(ErrorKind::Invalid,
                         platform::wording(messages::kSeparationLevel).arg(gNiveauSeparation));
    const Separation separation = kSeparations[level - 1];
    const int separationWidth = champWidth(separation.champ);

    auto opened = fc::openTable(source.cheminFichier, platform::DbfTable::OpenMode::ReadOnly);
    if (!opened)
        return opened.error();
    const platform::DbfTable& table = opened.value();

    // A field missing from the file stops the loading before any row is read.
    QList<int> fields(kLoadedFields);
    for (int f = 0; f < kLoadedFields; ++f) {
        fields[f] = table.fieldIndex(QLatin1String(fc::kChamps[kLoadedChamps[f]].nom));
        if (fields[f] < 0)
            return makeError(ErrorKind::Malformed,
                             platform::wording(common::texts::kReferenceFieldMissing)
                                 .arg(QDir::toNativeSeparators(source.cheminFichier),
                                      QLatin1String(fc::kChamps[kLoadedChamps[f]].nom)));
    }

    struct Row {
        int number;
        QStringList values;
    };
    QList<Row> rows;
    const QString code = gCodePoids.trimmed();
    // Returning true goes on to the next row. The class's rows are those whose trimmed PDS equals
    // the trimmed code, so " 1" and "1" match.
    const platform::Status read = table.forEachRow([&](int number, const QStringList& values) {
        if (values.value(fields[fPDS]).trimmed() == code)
            rows.append(Row{number, values});
        return true;
    });
    if (!read)
        return read.error();

    // The category query orders the rows by the separation field alone; rows
    // with equal values keep the file's order.
    const int key = fields[separation.field];
    // A stable sort, so members of one group keep the file's order. That order decides which
    // member keeps a placing below.
    std::stable_sort(rows.begin(), rows.end(), [key](const Row& a, const Row& b) {
        return platform::compareAsRead(a.values.value(key), b.values.value(key)) < 0;
    });

    const QString field = QLatin1String(fc::kChamps[separation.champ].nom);
    Chargement outcome;
    bool ageSeen = false;
    for (const Row& row : rows) {
        const QString trimmed = row.values.value(key).trimmed();
        // Keys are stored padded, so both sides are compared trimmed. A row either joins the group
        // with its value or becomes the group after the last one.
        int g = 1;
        while (g <= gNbGroupes && gCleGroupe[g].trimmed() != trimmed)
            ++g;
        const bool newGroup = g > gNbGroupes;
        const int m = newGroup ? 1 : gEffectifGroupe[g] + 1;
        // Only a new value can overflow: g reaches 101 when 100 groups already exist.
        if (newGroup && g > kMaxGroupes) {
            outcome.arret = Chargement::Arret::TropDeGroupes;
            outcome.message = Texte_Langue(kFormePoids, kTexteTropDeValeurs,
                                           QStringLiteral("La catégorie %1 compte plus de %2 valeurs de %3 : "
                                                          "choisissez une autre séparation."))
                                  .arg(shownWeight())
                                  .arg(kMaxGroupes)
                                  .arg(field);
        } else if (m > kMaxMembres) {
            outcome.arret = Chargement::Arret::GroupePlein;
            outcome.message = Texte_Langue(kFormePoids, kTexteGroupeComplet,
                                           QStringLiteral("La catégorie %1 compte plus de %2 judokas de %3 « %4 » : "
                                                          "choisissez une autre séparation."))
                                  .arg(shownWeight())
                                  .arg(kMaxMembres)
                                  .arg(field, trimmed);
        }
        // Stops before anything is stored, so the tables hold exactly the rows read before the
        // refused one.
        if (outcome.arret != Chargement::Arret::Aucun) {
            gIndexMembre = kChargementArrete;
            break;
        }
        // The counters are written only after both limits passed.
        gEffectifGroupe[g] = m;
        gIndexMembre = m;
        if (newGroup)
            gNbGroupes = g;
        Lit_Combattant(g, m, row.number, row.values, fields, key, separationWidth);
        // The AGE letter of the last loaded row that has one becomes gAgeFichier.
        const QString age = row.values.value(fields[fAGE]).trimmed();
        if (!age.isEmpty()) {
            gAgeFichier = age;
            ageSeen = true;
        }
    }

    // Runs even after a stop. The warning is raised only when at least one group was loaded.
    if (!ageSeen) {
        gAgeFichier = source.codeAge.left(1);
        outcome.ageDeRepli = gNbGroupes > 0;
    }
    // A stopped loading returns here, so duplicate placings stay as read.
    if (outcome.arret != Chargement::Arret::Aucun)
        return outcome;

    // A group keeps one member with each of the placings 1 and 2: later ones
    // count as not placed for the draw (the file keeps what it holds).
    for (int g = 1; g <= gNbGroupes; ++g) {
        // Within each group, the first member in sorted order with PI 1 keeps it, and the same for
        // PI 2. For example, PI 1, 1, 2 becomes 1, kPiAucun, 2.
        bool first = false;
        bool second = false;
        for (int m = 1; m <= gEffectifGroupe[g]; ++m) {
            int& pi = gPIMembre[g][m];
            if (pi == 1) {
                if (first)
                    pi = kPiAucun;
                first = true;
            } else if (pi == 2) {
                if (second)
                    pi = kPiAucun;
                second = true;
            }
        }
    }
    return outcome;
}

// Fills member m of group g from one row. Group-wide values are overwritten by each member's row,
// so the last member loaded sets them.
void WeightClassDraw::Lit_Combattant(int g, int m, int row, const QStringList& values, const QList<int>& fields,
                               int separationField, int separationWidth)
{
    const auto text = [&](LoadedField f) { return values.value(fields[f]); };
    // Quota and bonus are group values, so the last row of the group wins.
    gQuotaGroupe[g] = platform::vb::Val(text(fQUOTA));
    gBonusGroupe[g] = platform::vb::Val(text(fBONUS));
    gLigueMembre[g][m] = padded(text(fLIGUE), champWidth(fc::LIGUE));
    gClubMembre[g][m] = padded(text(fCLUB), champWidth(fc::CLUB));
    // The group key is padded to the separation field's width. gCodeGroupe takes the same text
    // under the group number.
    gCleGroupe[g] = padded(values.value(separationField), separationWidth);
    gCodeGroupe[g] = gCleGroupe[g];
    gNomMembre[g][m] = padded(text(fNOM), champWidth(fc::NOM));
    gGradeMembre[g][m] = padded(text(fGRADE), champWidth(fc::GRADE));
    const QString pi = text(fPI).trimmed();
    // The category file's structure holds PI and PN to two characters.
    gPIMembre[g][m] = pi.isEmpty() ? kPiAucun : platform::vb::ValInRange(pi, -9, 99).value_or(kPiAucun);
    // A PN that does not read as a number within -9..99 becomes 0, not a seed.
    gPNMembre[g][m] = platform::vb::ValInRange(text(fPN), -9, 99).value_or(0);
    const QString xtype = text(fXTYPE);
    // An empty XTYPE counts as absent.
    gXTypeMembre[g][m] = xtype.isEmpty() ? QString::fromLatin1(fc::kAbsent) : xtype;
    const QString ir = text(fIR);
    // An empty IR is kept as spaces of the IR width.
    gIRMembre[g][m] = ir.isEmpty() ? QString(champWidth(fc::IR), QLatin1Char(' ')) : ir;
    gMemberRow[g][m] = row;
}

// Gives one line per group, in group order. At "INT" the line is the first member's club;
// otherwise it is the padded separation key.
QStringList WeightClassDraw::Liste_Groupes(const QString& niveau) const
{
    QStringList lines;
    for (int g = 1; g <= gNbGroupes; ++g)
        lines.append(niveau == QLatin1String("INT") ? gClubMembre[g][1] : gCleGroupe[g]);
    return lines;
}

}  // namespace enrolda
