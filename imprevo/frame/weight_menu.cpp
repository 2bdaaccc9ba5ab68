/*
 * Turns a category file path or a draw code into a sex letter, an age letter and a weight
 * position, then reads the weight classes of that sex and age from catpoids.dbf. CategoryKey::of
 * does the parsing. Charge_Categories rewrites a WeightMenu from the classes, and
 * libellesCategorie runs it on a throwaway menu and keeps the shown captions. WeightLabels keeps
 * the classes of each pair of letters once read, and its label and shownLabel differ only in the
 * naming function they hand to named.
 */
#include "imprevo/frame/weight_menu.h"

#include "common/catpoids.h"
#include "common/draw_code.h"
#include "imprevo/frame/imprevo_messages.h"

namespace imprevo {

namespace {

// The characters of a name that hold the letters: those of MSEN.DBF.
constexpr int kLongueurNomFichier = 8;

}  // namespace

CategoryKey CategoryKey::of(const QString& text)
{
    // A draw code holds its letters before its number (MS12x.txt); a path
    // holds them in its last eight characters (MSEN.DBF).
    const common::DrawCode code = common::DrawCode::atStart(text);
    // When atStart finds a weight above zero the letters open the text; otherwise they are taken
    // from its last eight characters (the whole text if shorter), so a path ending in MSEN.DBF
    // gives "MSEN.DBF", then M and S.
    const QString letters = code.weight > 0 ? text : text.right(kLongueurNomFichier);
    CategoryKey key;
    // On a text shorter than two characters mid gives an empty string, which the callers test
    // before reading the file.
    key.sexe = letters.mid(0, 1).toUpper();
    key.age = letters.mid(1, 1).toUpper();
    key.position = code.weight;
    return key;
}

platform::Status Charge_Categories(const QString& gFichierCategorie, const QString& systemFolder,
                                   WeightMenu& menu, QString& gCategorie)
{
    const CategoryKey key = CategoryKey::of(gFichierCategorie);
    // Without both letters the file is not read and the list is empty, which leads to the NotFound
    // error below.
    auto classes = key.sexe.isEmpty() || key.age.isEmpty()
                       ? platform::Result<QList<common::Catpoids::WeightClass>>(QList<common::Catpoids::WeightClass>{})
                       : common::Catpoids::weightClasses(systemFolder, key.sexe, key.age);
    // On a read error the list is empty, so the loops below still hide and empty every item before
    // the error is returned.
    const QList<common::Catpoids::WeightClass> lues = classes ? classes.value() : QList<common::Catpoids::WeightClass>{};

    // The menu only grows, so it never falls below its kItems entries.
    while (menu.items.size() < lues.size())
        menu.items.append(WeightMenu::Item{});
    qsizetype i = 0;
    for (; i < lues.size(); ++i) {
        menu.items[i] = WeightMenu::Item{common::Catpoids::shownLabel(lues, lues[i].code), true, true};
        // Positions count from 1: position 3 takes the label of lues[2]; position 0 matches no
        // class and leaves gCategorie as it was.
        if (key.position == i + 1)
            gCategorie = lues[i].label;
    }
    // Items after the last class are hidden and emptied but keep their enabled flag as the caller
    // set it.
    for (; i < menu.items.size(); ++i)
        menu.items[i] = WeightMenu::Item{QString(), false, menu.items[i].enabled};

    if (!classes)
        return classes.error();
    if (lues.isEmpty())
        return platform::makeError(platform::ErrorKind::NotFound,
                                   platform::wording(messages::kNoWeightClassOfSexAge)
                                       .arg(QString::fromLatin1(common::Catpoids::kNomFichier), key.sexe, key.age));
    return {};
}

platform::Result<QStringList> libellesCategorie(const QString& text, const QString& systemFolder)
{
    WeightMenu menu;
    QString unused;
    // The read error is passed on as is; on success the visible items are exactly the classes
    // read, in their order.
    if (platform::Status read = Charge_Categories(text, systemFolder, menu, unused); !read)
        return read.error();
    QStringList labels;
    for (const WeightMenu::Item& item : menu.items) {
        if (item.visible)
            labels << item.caption;
    }
    return labels;
}

platform::Result<std::optional<QString>> libellePoids(const QString& codeTirage, const QString& systemFolder)
{
    return WeightLabels(systemFolder).label(codeTirage);
}

WeightLabels::WeightLabels(QString systemFolder) : systemFolder_(std::move(systemFolder)) {}

platform::Result<std::optional<QString>> WeightLabels::named(const QString& codeTirage, const Naming& name)
{
    const CategoryKey key = CategoryKey::of(codeTirage);
    // No file is read for a code without a position or letters; the answer is simply nothing.
    if (key.position < 1 || key.sexe.isEmpty() || key.age.isEmpty())
        return std::optional<QString>();
    const QString letters = key.sexe + key.age;
    auto known = classes_.constFind(letters);
    if (known == classes_.constEnd()) {
        // A failed read is not stored, so the next code of the same letters tries the file again.
        auto classes = common::Catpoids::weightClasses(systemFolder_, key.sexe, key.age);
        if (!classes)
            return classes.error();
        known = classes_.insert(letters, classes.value());
    }
    // Position 2 names known->at(1); a position past the last class names nothing.
    if (key.position > known->size())
        return std::optional<QString>();
    return std::optional<QString>(name(*known, key.position - 1));
}

platform::Result<std::optional<QString>> WeightLabels::label(const QString& codeTirage)
{
    return named(codeTirage, [](const QList<common::Catpoids::WeightClass>& group, qsizetype position) {
        return group.at(position).label;
    });
}

platform::Result<std::optional<QString>> WeightLabels::shownLabel(const QString& codeTirage)
{
    return named(codeTirage, [](const QList<common::Catpoids::WeightClass>& group, qsizetype position) {
        return common::Catpoids::shownLabel(group, group.at(position).code);
    });
}

}  // namespace imprevo
