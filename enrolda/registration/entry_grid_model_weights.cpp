// The entry grid's model: the weight classes a row takes (by code, by label,
// from the weight list) and the moves of a competitor between them, which a
// drawn class refuses.

#include "enrolda/registration/entry_grid_model.h"

#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/registration/entry_grid_compare.h"

namespace enrolda {

using common::Fichier_Categorie::Champ;
namespace Fc = common::Fichier_Categorie;
namespace eg = entry_grid;
using entry_grid::sameStoredText;
using entry_grid::sameText;

namespace {

// Texts of the moves and their refusals.
constexpr int kTextePoidsVide = 8502;
// Numbers of the grid's texts. At each use, the French string passed with the number is the text
// when no lookup is set.
constexpr int kTexteMarquesRemises = 7116;
constexpr int kTexteMarqueRemise = 7117;
constexpr int kTexteCategorieTiree = 7115;
constexpr int kTexteChangementRefuse = 7150;
constexpr int kTexteSuppressionDouteuse = 7160;
constexpr int kTexteChangementDouteux = 7161;

}  // namespace

// A code alone or a label alone counts as a class. Blank padding counts as empty.
bool EntryGridModel::hasWeightClass(int row) const
{
    const QStringList& values = rowValues(row);
    return !values.at(Champ::PDS).trimmed().isEmpty() || !values.at(Champ::NPOIDS).trimmed().isEmpty();
}

// The class is named from the list by the row's code. When the list lacks that code, the row's own
// label is used, so the message always shows what the row keeps.
bool EntryGridModel::refuseEmptiedWeight(int row, int column)
{
    const QStringList& values = rowValues(row);
    const common::Catpoids::WeightClass* weight = weightByCode(values.at(Champ::PDS).trimmed());
    const QString label = weight ? weight->label : values.at(Champ::NPOIDS).trimmed();
    return refuse(text(kTextePoidsVide, QStringLiteral("%1 : une catégorie de poids ne se vide pas ; la ligne garde la "
                                                       "sienne, %2. Pour en changer, tapez un autre code dans « %3 » "
                                                       "ou double-cliquez une catégorie de la liste des poids."))
                      .arg(heading(column), label, heading(eg::Pds)));
}

// An empty label matches no class. The pointers point into weights_ and stay valid until
// setWeightClasses replaces the list. The result is in the list's order.
QList<const common::Catpoids::WeightClass*> EntryGridModel::weightsOfLabel(const QString& label) const
{
    QList<const common::Catpoids::WeightClass*> carrying;
    if (label.isEmpty())
        return carrying;
    for (const common::Catpoids::WeightClass& weight : weights_) {
        if (sameText(weight.label, label))
            carrying << &weight;
    }
    return carrying;
}
const common::Catpoids::WeightClass* EntryGridModel::weightByCode(const QString& text) const
{
    // Only a non-empty, all-digit text is a code, so a sign or an inner blank gives null. Callers
    // trim the text first.
    bool digits = !text.isEmpty();
    for (const QChar c : text)
        digits = digits && c.isDigit();
    if (!digits)
        return nullptr;
    for (const common::Catpoids::WeightClass& weight : weights_) {
        if (weight.code == text.toInt())
            return &weight;
    }
    return nullptr;
}

void EntryGridModel::setSelectedWeight(int code)
{
    // The new line follows the list only while it is pending and its PDS equals the code of the
    // class selected before. For example, with 3 selected and the line holding "3", selecting 5
    // writes 5 and its label. A line where the operator typed 7 keeps 7. Selecting a code the list
    // lacks empties both fields.
    const int row = newLineRow();
    const common::Catpoids::WeightClass* before = selectedClass();
    const bool follows = row >= 0 && pendingRow() == row && before
                         && rowValues(row).at(Champ::PDS).trimmed() == QString::number(before->code);
    selectedWeight_ = code;
    if (!follows)
        return;
    // selectedWeight_ has changed, so this is the newly selected class.
    const common::Catpoids::WeightClass* now = selectedClass();
    setField(row, Champ::PDS, now ? QString::number(now->code) : QString());
    setField(row, Champ::NPOIDS, now ? now->label : QString());
}

const common::Catpoids::WeightClass* EntryGridModel::selectedClass() const
{
    for (const common::Catpoids::WeightClass& weight : weights_) {
        if (weight.code == selectedWeight_)
            return &weight;
    }
    return nullptr;
}

const common::Catpoids::WeightClass* EntryGridModel::weightOfLabel(int row, const QString& label) const
{
    // The row's own class comes first. If team classes 4 and 5 share "-60 kg" and the row holds 5,
    // typing "-60 kg" gives 5 instead of a refusal. A row holding class 2 gets null.
    const common::Catpoids::WeightClass* own = weightByCode(rowValues(row).at(Champ::PDS).trimmed());
    if (own && sameText(own->label, label))
        return own;
    const QList<const common::Catpoids::WeightClass*> carrying = weightsOfLabel(label);
    // Exactly one carrier names the class. None, or several sharing the label, give null.
    return carrying.size() == 1 ? carrying.first() : nullptr;
}

void EntryGridModel::takeWeightCode(int row, const QString& kept)
{
    // A copy taken before any setField, so the marks compared below are those the row had before
    // this rule.
    const QStringList before = rowValues(row);
    // The code in the row when it names a class, else the list's selected class. With neither, PDS
    // goes back to `kept` and NPOIDS is left as it is.
    const common::Catpoids::WeightClass* weight = weightByCode(before.at(Champ::PDS).trimmed());
    if (!weight)
        weight = selectedClass();
    if (weight) {
        setField(row, Champ::PDS, QString::number(weight->code));
        setField(row, Champ::NPOIDS, weight->label);
    } else {
        setField(row, Champ::PDS, kept);
    }
    // Presence, seed and placing belong to the class the competitor was in.
    const struct {
        Champ champ;
        int column;
        const char* value;
    } marks[] = {{Champ::XTYPE, eg::Ok, Fc::kPresent}, {Champ::PN, eg::Ts, Fc::kPnNouveau}, {Champ::PI, eg::Pl, Fc::kPiNouveau}};
    QStringList reset;
    // Every mark is set to its new-class value. Only the marks whose value differed are listed,
    // each as heading, new value and old value.
    for (const auto& mark : marks) {
        const QString now = QString::fromLatin1(mark.value);
        setField(row, mark.champ, now);
        if (before.at(mark.champ) != now)
            reset << text(kTexteMarqueRemise, QStringLiteral("%1 %2 au lieu de %3"))
                         .arg(heading(mark.column), now, before.at(mark.champ));
    }
    // With no class found (PDS put back), the marks are still set, but no message is sent.
    if (weight && !reset.isEmpty())
        Q_EMIT marksReset(text(kTexteMarquesRemises, QStringLiteral("%1 passe dans la catégorie %2 ; avec ce "
                                                                    "changement : %3."))
                              .arg(before.at(Champ::NOM).trimmed(), weight->label, reset.join(QStringLiteral(", "))));
}

QString EntryGridModel::competitorOf(int row) const
{
    // Stored values name him as the file and the draw hold him. A row not stored yet uses what is
    // typed. The result looks like "NAME (CLUB, -60 kg)", or just "NAME" when the club and the
    // label are blank.
    const QStringList stored = storedValues(row);
    const QStringList& values = stored.isEmpty() ? rowValues(row) : stored;
    QStringList parts{values.at(Champ::NOM).trimmed()};
    for (const Champ champ : {Champ::CLUB, Champ::NPOIDS}) {
        if (!values.at(champ).trimmed().isEmpty())
            parts << values.at(champ).trimmed();
    }
    return parts.first() + (parts.size() > 1 ? QStringLiteral(" (%1)").arg(parts.mid(1).join(QStringLiteral(", ")))
                                             : QString());
}

// This is the stored class, not the pending one, so a move under edit is checked against the class
// the draw knew. A row not stored, no draw check, or a PDS that is no number all give nothing.
std::optional<EntryGridModel::DrawnClass> EntryGridModel::drawnClassOf(int row) const
{
    const QStringList stored = row >= 0 && row < rowCount() ? storedValues(row) : QStringList();
    if (stored.isEmpty() || !drawn_)
        return std::nullopt;
    bool number = false;
    const int code = stored.at(Champ::PDS).trimmed().toInt(&number);
    if (!number)
        return std::nullopt;
    const QString& nom = stored.at(Champ::NOM);
    const QString& club = stored.at(Champ::CLUB);
    const std::optional<int> drawn = drawn_(code, nom, club);
    // A readable draw without him: he may be moved or deleted.
    if (drawn && *drawn == 0)
        return std::nullopt;
    // A draw that cannot be read holds him surely; one that holds as many of
    // his name and club as the class has holds each of them.
    return DrawnClass{code, stored.at(Champ::NPOIDS).trimmed(), !drawn || *drawn >= namesakesOf(code, nom, club)};
}

int EntryGridModel::namesakesOf(int code, const QString& nom, const QString& club) const
{
    int count = 0;
    // The file, not the rows shown: a filter may hide some of them.
    const platform::Status read = table().forEachRow([&](int, const QStringList& values) {
        bool number = false;
        const int own = values.at(Champ::PDS).trimmed().toInt(&number);
        // The code is compared as a number, so " 5" and "5" are the same class.
        if (number && own == code && sameStoredText(values.at(Champ::NOM), nom) && sameStoredText(values.at(Champ::CLUB), club))
            ++count;
        return true;
    });
    // Unread, the class is taken to hold him alone: the draw holds him surely.
    return read ? count : 1;
}

std::optional<QString> EntryGridModel::deletionRefused(int row) const
{
    const std::optional<DrawnClass> drawn = drawnClassOf(row);
    // Only a sure hold refuses the deletion; a doubtful one is the question of deletionDoubt
    // instead.
    if (!drawn || !drawn->surely)
        return std::nullopt;
    return text(kTexteCategorieTiree,
                QStringLiteral("%1 ne peut pas être supprimé(e) : la catégorie %2 est déjà tirée, et son tirage, "
                               "que Tableau et Imprevo lisent, le (la) compte. Marquez-le (la) absent(e) à la place : "
                               "R dans la colonne « %3 », ou Ctrl+F1."))
        .arg(competitorOf(row), drawn->label, heading(eg::Ok));
}

std::optional<QString> EntryGridModel::deletionDoubt(int row) const
{
    const std::optional<DrawnClass> drawn = drawnClassOf(row);
    // Only the doubtful case asks; a sure hold is refused by deletionRefused.
    if (!drawn || drawn->surely)
        return std::nullopt;
    return text(kTexteSuppressionDouteuse,
                QStringLiteral("%1 : la catégorie %2 est déjà tirée, et son tirage compte un(e) combattant(e) de ce "
                               "nom et de ce club ; c'est peut-être lui (elle) et non son homonyme. S'il (elle) y est, "
                               "Tableau et Imprevo l'y liront encore. Le (la) supprimer quand même ?"))
        .arg(competitorOf(row), drawn->label);
}

std::optional<QString> EntryGridModel::moveRefused(int row, int code) const
{
    const std::optional<DrawnClass> drawn = drawnClassOf(row);
    // Staying in the class he already holds is never refused.
    if (!drawn || !drawn->surely || drawn->code == code)
        return std::nullopt;
    return text(kTexteChangementRefuse,
                QStringLiteral("%1 reste dans la catégorie %2 : elle est déjà tirée, et son tirage, que lisent "
                               "Tableau et Imprevo, le (la) compte. S'il (elle) ne combat pas en %2, marquez-le "
                               "(la) absent(e) : R dans la colonne « %3 », ou Ctrl+F1."))
        .arg(competitorOf(row), drawn->label, heading(eg::Ok));
}

platform::Status EntryGridModel::checkMove(int row, int code)
{
    // A sure hold is refused first, with no question. drawnClassOf is then read again to find the
    // doubtful case.
    if (const std::optional<QString> why = moveRefused(row, code))
        return platform::makeError(platform::ErrorKind::Invalid, *why);
    const std::optional<DrawnClass> drawn = drawnClassOf(row);
    if (!drawn || drawn->surely || drawn->code == code)
        return {};
    // The question names the target class by its label when the list has that code, else by the
    // code itself.
    const common::Catpoids::WeightClass* to = weightByCode(QString::number(code));
    const QString question =
        text(kTexteChangementDouteux,
             QStringLiteral("%1 : la catégorie %2 est déjà tirée, et son tirage compte un(e) combattant(e) de ce nom "
                            "et de ce club ; c'est peut-être lui (elle) et non son homonyme. S'il (elle) y est, il "
                            "(elle) y restera pour Tableau et Imprevo. Le (la) passer en %3 quand même ?"))
            .arg(competitorOf(row), drawn->label, to ? to->label : QString::number(code));
    // With no question callback, the answer counts as No: the move is Cancelled, with the question
    // as its message.
    if (!ask_ || !ask_(question))
        return platform::makeError(platform::ErrorKind::Cancelled, question);
    return {};
}

// The delete hook refuses only the sure case. The doubt is asked separately, through
// deletionDoubt.
platform::Status EntryGridModel::checkDelete(int row) const
{
    if (const std::optional<QString> why = deletionRefused(row))
        return platform::makeError(platform::ErrorKind::Invalid, *why);
    return {};
}

platform::Status EntryGridModel::writeWeight(int row, const common::Catpoids::WeightClass& weight)
{
    if (row < 0 || row >= rowCount())
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kNoCurrentCompetitor).arg(table().path()));
    // A refused or declined move writes nothing: PDS and NPOIDS keep their values.
    if (platform::Status allowed = checkMove(row, weight.code); !allowed)
        return allowed;
    // Only PDS and NPOIDS change. Unlike takeWeightCode, presence, seed and placing keep their
    // values. The row is then committed at once.
    if (!setField(row, Champ::PDS, QString::number(weight.code)) || !setField(row, Champ::NPOIDS, weight.label))
        return lastError();
    return submitRow();
}

platform::Status EntryGridModel::Change_Poids(int row)
{
    const common::Catpoids::WeightClass* weight = selectedClass();
    if (!weight)
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoWeightSelected));
    return writeWeight(row, *weight);
}

platform::Status EntryGridModel::setWeightByCode(int row, int code)
{
    // The first class of the list with that code is the one written.
    for (const common::Catpoids::WeightClass& weight : weights_) {
        if (weight.code == code)
            return writeWeight(row, weight);
    }
    return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kNoWeightOfCode).arg(code));
}

}  // namespace enrolda
