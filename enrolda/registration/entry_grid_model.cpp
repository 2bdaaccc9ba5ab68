// The entry grid's model: what an operator's edit of a cell does to the row
// (the checks, the row defaults and the column's rule), and the program's
// own writes of a field.

#include "enrolda/registration/entry_grid_model.h"

#include "enrolda/frame/storable_text.h"
#include "enrolda/registration/birth_date.h"
#include "enrolda/registration/entry_grid_compare.h"
#include "platform/fixed_field.h"

namespace enrolda {

using common::Fichier_Categorie::Champ;
namespace Fc = common::Fichier_Categorie;
namespace eg = entry_grid;
using entry_grid::sameStoredText;
using entry_grid::sameText;

namespace {

constexpr char kFormatDateFichierGrille[] = "yyyyMMdd";
constexpr char kFormatDateCelluleGrille[] = "dd/MM/yyyy";
// The weigh-in control setting that also allows the selection mark "C".
constexpr char kPeseeAvecC[] = "1";
constexpr char kSelectionC[] = "C";

QList<QString> placesAdmises() { return {QStringLiteral("1"), QStringLiteral("2")}; }
QList<QString> teteDeSerieAdmises()
{
    QList<QString> values;
    for (int i = 1; i <= 8; ++i)
        values.append(QString::number(i));
    return values;
}
QList<QString> presencesAdmises()
{
    return {QStringLiteral("Q"), QStringLiteral("R"), QStringLiteral("B"), QStringLiteral("H")};
}

QList<int> shownFields()
{
    QList<int> fields;
    for (const eg::ColonneDef& column : eg::kColonnes)
        fields.append(column.champ);
    return fields;
}

// Texts of the grid's refusals.
constexpr int kTexteDateSansDate = 8503;
constexpr int kTexteDateGardee = 8504;
constexpr int kTextePoids = 921;
constexpr int kTexteLicence = 922;
constexpr int kTexteTropLong = 924;
constexpr int kTexteTropLongColonne = 10800;
constexpr int kTextePresence = 7100;
constexpr int kTexteVerrouPesee = 7101;
constexpr int kTexteCodePoids = 7118;
constexpr int kTextePoidsPartage = 7151;

}  // namespace


EntryGridModel::EntryGridModel(platform::DbfTable table, QObject* parent)
    : DbfTableModel(std::move(table), shownFields(), parent)
{
}

QVariant EntryGridModel::data(const QModelIndex& index, int role) const
{
    QVariant value = DbfTableModel::data(index, role);
    if (index.column() == eg::NeLe && value.isValid()) {
        const QDate date = QDate::fromString(value.toString(), QLatin1String(kFormatDateFichierGrille));
        if (date.isValid())
            return date.toString(QLatin1String(kFormatDateCelluleGrille));
    }
    return value;
}

QVariant EntryGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < eg::kNombreColonnes)
        return QString::fromUtf8(eg::kColonnes[section].entete);
    return DbfTableModel::headerData(section, orientation, role);
}

QString EntryGridModel::cell(int row, int column) const
{
    return data(index(row, column)).toString();
}

std::optional<QString> EntryGridModel::dateFromCell(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QDate date = birth_date::read(trimmed);
    if (!date.isValid())
        return std::nullopt;
    return date.toString(QLatin1String(kFormatDateFichierGrille));
}

bool EntryGridModel::refuse(const QString& message)
{
    Q_EMIT editRefused(message);
    return false;
}

bool EntryGridModel::setField(int row, Champ champ, const QString& value)
{
    const int column = eg::colonneDuChamp(champ);
    if (column < 0 || row < 0 || row >= rowCount())
        return false;
    if (rowValues(row).at(champ) == value)
        return true;
    return DbfTableModel::setData(index(row, column), value, Qt::EditRole);
}


QString EntryGridModel::heading(int column) const
{
    const eg::ColonneDef& def = eg::kColonnes[column];
    return text(def.texte, QString::fromUtf8(def.entete));
}

bool EntryGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount())
        return false;
    const int row = index.row();
    const int column = index.column();
    const eg::ColonneDef& def = eg::kColonnes[column];
    const QString shownHeading = heading(column);
    QString text = value.toString();
    // An empty cell of the blank new line left empty changes nothing: a
    // cell passed through (Tab after a refused name) must not make a
    // competitor without a name of the line.
    if (text.trimmed().isEmpty() && storedValues(row).isEmpty() && rowValues(row).at(def.champ).trimmed().isEmpty())
        return true;
    switch (column) {
    case eg::Pds: {
        // A code of the category's table is the class the row takes; the
        // code the row holds already changes nothing (its marks stay), and a
        // class is never emptied: only a row that has none yet takes the
        // weight list's with nothing typed.
        text = text.trimmed();
        const QString held = rowValues(row).at(Champ::PDS).trimmed();
        if (text.isEmpty() && hasWeightClass(row))
            return refuseEmptiedWeight(row, column);
        if (!text.isEmpty() && weightByCode(text) && weightByCode(text) == weightByCode(held))
            return true;
        if (!text.isEmpty() && !weightByCode(text)) {
            QStringList codes;
            for (const common::Catpoids::WeightClass& w : weights_)
                codes << QStringLiteral("%1 (%2)").arg(w.code).arg(w.label);
            return refuse(this->text(kTexteCodePoids, QStringLiteral("%1 : « %2 » n'est pas un code de catégorie de "
                                                                     "poids de ce sexe et de cet âge ; tapez l'un "
                                                                     "de ceux-ci : %3"))
                              .arg(shownHeading, text, codes.join(QStringLiteral(", "))));
        }
        // With nothing typed the row takes the selected class.
        const common::Catpoids::WeightClass* to = text.isEmpty() ? selectedClass() : weightByCode(text);
        if (to) {
            if (const std::optional<QString> why = moveRefused(row, to->code))
                return refuse(*why);
        }
        break;
    }
    case eg::NeLe: {
        // A date refused leaves the cell as it was, and the row is stored so
        // (Enter or a move stores it): the message says with which date.
        const std::optional<QString> date = dateFromCell(text);
        if (!date) {
            const QString kept = cell(row, column);
            if (kept.isEmpty())
                return refuse(this->text(kTexteDateSansDate,
                                         QStringLiteral("%1 : « %2 » n'est pas une date (une année seule non plus) ; "
                                                        "la case reste vide et le (la) combattant(e) est "
                                                        "enregistré(e) sans date de naissance. Tapez-la entière : "
                                                        "JJ/MM/AAAA, JJ.MM.AAAA ou AAAA-MM-JJ (30/11/1996)."))
                                  .arg(shownHeading, text));
            return refuse(this->text(kTexteDateGardee,
                                     QStringLiteral("%1 : « %2 » n'est pas une date (une année seule non plus) ; le "
                                                    "(la) combattant(e) garde sa date %3. Tapez-la entière : "
                                                    "JJ/MM/AAAA, JJ.MM.AAAA ou AAAA-MM-JJ (30/11/1996)."))
                              .arg(shownHeading, text, kept));
        }
        text = *date;
        break;
    }
    case eg::Poids: {
        // The cell holds a weight class of the category's table, never a
        // weight measured at the weigh-in: the label heads printed lists and
        // team sheets as the class of every competitor carrying it.
        text = text.trimmed();
        if (text.isEmpty() && hasWeightClass(row))
            return refuseEmptiedWeight(row, column);
        if (text.isEmpty())
            break;
        const QList<const common::Catpoids::WeightClass*> carrying = weightsOfLabel(text);
        if (carrying.isEmpty()) {
            QStringList labels;
            for (const common::Catpoids::WeightClass& w : weights_)
                labels << w.label;
            return refuse(this->text(kTextePoids, QStringLiteral("%1 : « %2 » n'est pas une catégorie de poids de ce "
                                                                 "sexe et de cet âge ; tapez l'une de celles-ci : %3"))
                              .arg(shownHeading, text, labels.join(QStringLiteral(", "))));
        }
        // A class is taken by its code: a label the row's own class does not
        // carry, shared by several classes, names none of them.
        const common::Catpoids::WeightClass* weight = weightOfLabel(row, text);
        if (!weight) {
            QStringList codes;
            for (const common::Catpoids::WeightClass* w : carrying)
                codes << QStringLiteral("%1 (%2)").arg(w->code).arg(w->label);
            return refuse(this->text(kTextePoidsPartage, QStringLiteral("%1 : « %2 » est le libellé de plusieurs "
                                                                        "catégories ; tapez le code de celle voulue "
                                                                        "dans « %3 » : %4"))
                              .arg(shownHeading, text, heading(eg::Pds), codes.join(QStringLiteral(", "))));
        }
        if (const std::optional<QString> why = moveRefused(row, weight->code))
            return refuse(*why);
        text = weight->label;
        break;
    }
    case eg::Ok: {
        // A mark of the format in either case; anything else is refused with
        // the marks, not put back silently. Under the weigh-in control the
        // column rule keeps the stored mark and says so.
        const QString mark = text.trimmed().toUpper();
        if (!weighInControl() && !presencesAdmises().contains(mark))
            return refuse(this->text(kTextePresence, QStringLiteral("%1 : « %2 » n'est pas une marque de présence ; "
                                                                    "tapez Q (présent), R (absent), H ou B."))
                              .arg(shownHeading, text));
        if (!weighInControl())
            text = mark;
        break;
    }
    case eg::Clef: {
        text = text.trimmed();
        const int width = Fc::kChamps[Champ::NLICENCE].largeur;
        if (text.size() > width)
            return refuse(this->text(kTexteLicence,
                                     QStringLiteral("%1 : le numéro de licence « %2 » a plus de %3 caractères."))
                              .arg(shownHeading, text)
                              .arg(width));
        break;
    }
    default:
        // A value the column cannot hold is refused whole: cut, it would be
        // stored as something else (a date typed where the Tab landed, in
        // Dép., would become its day).
        if (text.size() > def.longueur)
            return refuse(this->text(kTexteTropLongColonne,
                                     QStringLiteral("%1 : « %2 » ne tient pas dans cette colonne de %3 caractères ; "
                                                    "rien n'y est écrit. Vérifiez que vous tapez dans la bonne "
                                                    "colonne."))
                              .arg(shownHeading, text)
                              .arg(def.longueur));
        break;
    }
    if (const std::optional<QString> why = whyUnstorable(texts_, shownHeading, text))
        return refuse(*why);
    if (platform::Status s = table().checkValue(def.champ, text); !s)
        return refuse(this->text(kTexteTropLong, QStringLiteral("%1 : « %2 » ne tient pas dans ce champ de %3 "
                                                                "caractères."))
                          .arg(shownHeading, text)
                          .arg(Fc::kChamps[def.champ].largeur));

    const QString kept = storedField(row, def.champ);
    const QString before = rowValues(row).at(def.champ);
    if (!DbfTableModel::setData(index, text, Qt::EditRole))
        return refuse(lastError().message);
    afterColUpdate(row, column, kept);
    if (column == eg::Club)
        takeClubCodes(row, before);
    return true;
}

void EntryGridModel::takeClubCodes(int row, const QString& before)
{
    if (!clubs_)
        return;
    auto codesOf = [this](const QString& club) {
        const QString name = club.trimmed();
        return name.isEmpty() ? std::nullopt : clubs_(name);
    };
    const std::optional<common::ClubTable::Club> now = codesOf(rowValues(row).at(Champ::CLUB));
    const std::optional<common::ClubTable::Club> was = codesOf(before);
    const struct {
        Champ champ;
        int column;
        QString common::ClubTable::Club::*code;
    } codes[] = {{Champ::DEP, eg::Dep, &common::ClubTable::Club::dep},
                 {Champ::LIGUE, eg::Ligue, &common::ClubTable::Club::ligue},
                 {Champ::IR, eg::Ir, &common::ClubTable::Club::ir}};
    for (const auto& c : codes) {
        const QString held = rowValues(row).at(c.champ).trimmed();
        // A code of the club the row had goes with it; one typed by hand stays.
        if (!held.isEmpty() && !(was && sameStoredText(held, (*was).*(c.code))))
            continue;
        setField(row, c.champ, now ? ((*now).*(c.code)).trimmed().left(eg::kColonnes[c.column].longueur) : QString());
    }
}

QString EntryGridModel::storedField(int row, Champ champ) const
{
    const QStringList stored = storedValues(row);
    if (!stored.isEmpty())
        return stored.at(champ);
    QStringList defaults;
    for (int i = 0; i < Fc::kNombreChamps; ++i)
        defaults.append(QString());
    applyRowDefaults(defaults);
    return defaults.at(champ);
}


void EntryGridModel::applyRowDefaults(QStringList& values) const
{
    auto fill = [&values](Champ champ, const QString& value) {
        if (values[champ].isEmpty())
            values[champ] = value;
    };
    fill(Champ::XTYPE, QString::fromLatin1(Fc::kPresent));
    fill(Champ::PN, QString::fromLatin1(Fc::kPnNouveau));
    fill(Champ::PI, QString::fromLatin1(Fc::kPiNouveau));
    fill(Champ::BONUS, QString::fromLatin1(Fc::kBonusNouveau));
    fill(Champ::QUOTA, QString::fromLatin1(Fc::kQuotaNouveau));
    // Sex and age are rewritten at every store; a model without a category
    // context leaves them rather than blanking them.
    if (!context_.gSexe.isEmpty())
        values[Champ::SEXE] = context_.gSexe;
    if (!context_.gCodeAge.isEmpty())
        values[Champ::AGE] = context_.gCodeAge.left(1);
    if (const common::Catpoids::WeightClass* weight = selectedClass()) {
        fill(Champ::PDS, QString::number(weight->code));
        fill(Champ::NPOIDS, weight->label);
    }
}

void EntryGridModel::prepareStore(int, QStringList& values)
{
    applyRowDefaults(values);
}

void EntryGridModel::afterColUpdate(int row, int column, const QString& kept)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= eg::kNombreColonnes)
        return;
    QStringList values = rowValues(row);
    applyRowDefaults(values);
    for (int field = 0; field < values.size(); ++field) {
        if (values[field] != rowValues(row).at(field) && !setField(row, Champ(field), values[field]))
            return;
    }

    const eg::ColonneDef& def = eg::kColonnes[column];
    const QString text = rowValues(row).at(def.champ);
    const QString trimmed = text.trimmed();
    switch (column) {
    case eg::Pds:
        takeWeightCode(row, kept);
        break;
    case eg::Select: {
        QString mark = QStringLiteral(" ");
        if (sameText(trimmed, QString::fromLatin1(Fc::kSelectionne)))
            mark = QString::fromLatin1(Fc::kSelectionne);
        else if (sameText(trimmed, QString::fromLatin1(kSelectionC)) && context_.controlePesee == QLatin1String(kPeseeAvecC))
            mark = QString::fromLatin1(kSelectionC);
        setField(row, Champ::GROUPE, mark);
        break;
    }
    case eg::Nom:
    case eg::Club:
    case eg::Dep:
    case eg::Ligue:
    case eg::Ir:
        setField(row, def.champ, trimmed.left(def.longueur));
        break;
    case eg::Pl:
        if (weighInControl())
            keepUnderWeighInControl(row, column, kept);
        else
            setField(row, def.champ, placesAdmises().contains(trimmed) ? trimmed : QString::fromLatin1(Fc::kPiNouveau));
        break;
    case eg::Ts:
        if (weighInControl())
            keepUnderWeighInControl(row, column, kept);
        else
            setField(row, def.champ, teteDeSerieAdmises().contains(trimmed) ? trimmed : QString::fromLatin1(Fc::kPnNouveau));
        break;
    case eg::Ok:
        if (weighInControl())
            keepUnderWeighInControl(row, column, kept);
        else if (!presencesAdmises().contains(text))
            setField(row, def.champ, QString::fromLatin1(Fc::kPresent));
        break;
    case eg::Poids:
        // The code follows the label typed, so that both name one class, as
        // the weight change writes them.
        if (const common::Catpoids::WeightClass* weight = weightOfLabel(row, text))
            setField(row, Champ::PDS, QString::number(weight->code));
        break;
    default:
        break;
    }
}

void EntryGridModel::keepUnderWeighInControl(int row, int column, const QString& kept)
{
    const int champ = eg::kColonnes[column].champ;
    if (rowValues(row).at(champ) != kept)
        Q_EMIT editRefused(text(kTexteVerrouPesee, QStringLiteral("%1 : verrouillé par le contrôle de la pesée "
                                                                  "(réglage pesee d'Enrolda.ini) ; la valeur "
                                                                  "enregistrée « %2 » reste."))
                               .arg(heading(column), kept));
    setField(row, Champ(champ), kept);
}

bool EntryGridModel::copyClub(int row, const common::ClubTable::Club& club)
{
    return setField(row, Champ::CLUB, club.nom.left(eg::kColonnes[eg::Club].longueur))
           && setField(row, Champ::DEP, club.dep.left(eg::kColonnes[eg::Dep].longueur))
           && setField(row, Champ::LIGUE, club.ligue.left(eg::kColonnes[eg::Ligue].longueur))
           && setField(row, Champ::IR, club.ir.left(eg::kColonnes[eg::Ir].longueur));
}

}  // namespace enrolda
