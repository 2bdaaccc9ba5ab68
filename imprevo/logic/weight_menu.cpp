/*
 * Reads weight classes from the weight table for a sex and age pair. It fills a menu for a
 * category file name and gives the label of a draw code. CategoryKey::of takes the sex and age
 * letters from the last eight characters and the weight position from the third character.
 * WeightLabels keeps each pair's class list after its first successful read.
 */
#include "imprevo/logic/weight_menu.h"

#include "common/catpoids.h"

namespace imprevo {

namespace {

// The characters of a name that hold the letters: those of MSEN.DBF.
constexpr int kLongueurNomFichier = 8;
// The position character is taken from the whole text, not from its last eight characters.
constexpr int kIndexPosition = 2;

// The class whose position (1 to 9) the character names.
std::optional<int> positionOf(QChar c)
{
    // '0' and any non-digit give no position; '3' gives 3.
    if (c < QLatin1Char('1') || c > QLatin1Char('9'))
        return std::nullopt;
    return c.unicode() - '0';
}

}  // namespace

CategoryKey CategoryKey::of(const QString& text)
{
    // A text shorter than eight characters is taken whole, so "ms3" gives sex "M", age "S" and
    // position '3'. An empty text leaves every field empty, and its null position is no digit.
    const QString fin = text.right(kLongueurNomFichier);
    CategoryKey key;
    key.sexe = fin.mid(0, 1).toUpper();
    key.age = fin.mid(1, 1).toUpper();
    if (text.size() > kIndexPosition)
        key.position = text.at(kIndexPosition);
    return key;
}

platform::Status Charge_Categories(const QString& gFichierCategorie, const QString& systemFolder,
                                   WeightMenu& menu, QString& gCategorie)
{
    const CategoryKey key = CategoryKey::of(gFichierCategorie);
    // With a letter missing, the table is not read; the empty list then ends in the NotFound error
    // below.
    auto classes = key.sexe.isEmpty() || key.age.isEmpty()
                       ? platform::Result<QList<common::Catpoids::WeightClass>>(QList<common::Catpoids::WeightClass>{})
                       : common::Catpoids::weightClasses(systemFolder, key.sexe, key.age);
    // A failed read is treated as an empty list, so the menu is still cleared before the error is
    // returned.
    const QList<common::Catpoids::WeightClass> lues = classes ? classes.value() : QList<common::Catpoids::WeightClass>{};

    const std::optional<int> position = positionOf(key.position);
    int i = 0;
    for (; i < lues.size() && i < WeightMenu::kItems; ++i) {
        menu.items[i] = WeightMenu::Item{lues[i].label, true, true};
        // gCategorie changes only when the position matches a listed class; otherwise it keeps its
        // earlier value.
        if (position == i + 1)
            gCategorie = lues[i].label;
    }
    for (; i < WeightMenu::kItems; ++i)
        menu.items[i] = WeightMenu::Item{QString(), false, menu.items[i].enabled};

    // The menu is filled whatever the outcome. The errors are then ranked: read failure first,
    // then no class, then more classes than items.
    if (!classes)
        return classes.error();
    if (lues.isEmpty())
        return platform::makeError(platform::ErrorKind::NotFound,
                                   QStringLiteral("%1: no weight class of sex \"%2\" and age \"%3\"")
                                       .arg(QString::fromLatin1(common::Catpoids::kNomFichier), key.sexe, key.age));
    if (lues.size() > WeightMenu::kItems)
        return platform::makeError(
            platform::ErrorKind::Invalid,
            QStringLiteral("%1: sex \"%2\" and age \"%3\" have %4 weight classes; the menu shows the first %5")
                .arg(QString::fromLatin1(common::Catpoids::kNomFichier), key.sexe, key.age)
                .arg(lues.size())
                .arg(WeightMenu::kItems));
    return {};
}

platform::Result<std::optional<QString>> libellePoids(const QString& codeTirage, const QString& systemFolder)
{
    return WeightLabels(systemFolder).label(codeTirage);
}

WeightLabels::WeightLabels(QString systemFolder) : systemFolder_(std::move(systemFolder)) {}

platform::Result<std::optional<QString>> WeightLabels::label(const QString& codeTirage)
{
    const CategoryKey key = CategoryKey::of(codeTirage);
    const std::optional<int> position = positionOf(key.position);
    // A code without a digit position or letters is no error, and no table is read for it.
    if (!position || key.sexe.isEmpty() || key.age.isEmpty())
        return std::optional<QString>();
    const QString letters = key.sexe + key.age;
    auto known = classes_.constFind(letters);
    // Only a successful read is cached, so a failed table is read again on the next call.
    if (known == classes_.constEnd()) {
        auto classes = common::Catpoids::weightClasses(systemFolder_, key.sexe, key.age);
        if (!classes)
            return classes.error();
        known = classes_.insert(letters, classes.value());
    }
    // Positions are 1-based: with two classes, position 2 gives the second label and position 3
    // gives none.
    if (*position > known->size())
        return std::optional<QString>();
    return std::optional<QString>(known->at(*position - 1).label);
}

}  // namespace imprevo
