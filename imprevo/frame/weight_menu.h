#pragma once
// The weight menu of the main window (XPDS(1) .. XPDS(10)) and the one place
// where Imprevo turns a sex letter, an age letter and a weight position into
// a weight label, read from catpoids.dbf of the system folder.
//
// The letters and the position come from one text (gFichierCategorie): the
// weight position is the number that starts at its third character, read
// whole, so that a draw code MS1, alone or as MS1x.txt, names the first
// weight class of M and S, and MS10 the tenth; the sex and age letters are
// then the text's first two, and otherwise the first two of its last eight
// characters (of the whole text when shorter), so that a category file path
// ending in MSEN.DBF gives M and S.
//
// Plain values and functions; catpoids.dbf is opened and closed within each
// call. One UI thread.

#include "common/catpoids.h"
#include "platform/result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace imprevo {

struct WeightMenu {
    // Items before any category file is chosen; a sex and age with more
    // weight classes adds the items it needs.
    static constexpr int kItems = 10;
    // Caption of the items before any category file is chosen. They stay
    // hidden until one is: a menu of "X" entries says nothing to the operator.
    static constexpr char kDesignCaption[] = "X";

    struct Item {
        QString caption = QString::fromLatin1(kDesignCaption);
        bool visible = false;
        bool enabled = true;

        bool operator==(const Item&) const = default;
    };

    // items[i] is XPDS(i + 1); never fewer than kItems.
    QList<Item> items = QList<Item>(kItems);
};

struct CategoryKey {
    QString sexe;  // upper-cased; empty when the text is too short
    QString age;
    int position = 0;  // the number at the third character of the whole text; 0 when none

    // The key `text` (a category file path, or a draw code) names.
    static CategoryKey of(const QString& text);
};

// Charge_Categories: rewrites `menu` with the weight classes of the sex and
// age that `gFichierCategorie` names, in code order: item i gets the name of
// class i (common::Catpoids::shownLabel), enabled and shown, items being added for every class; the items
// after the last class are hidden and their captions emptied. Sets
// `gCategorie` to the label of the class whose position the text names, and
// leaves it as it was when that names none. Error, after filling what it
// could: catpoids.dbf missing or unreadable (no item filled), or no class for
// the two letters.
platform::Status Charge_Categories(const QString& gFichierCategorie, const QString& systemFolder,
                                   WeightMenu& menu, QString& gCategorie);

// The labels of every weight class of the sex and age that `text` (a
// category file path) names, in weight order. Error: catpoids.dbf missing or
// unreadable, or no class for the two letters.
platform::Result<QStringList> libellesCategorie(const QString& text, const QString& systemFolder);

// The label of the weight class a draw code such as MS1 (or MS1x.txt) names,
// without touching any menu; nothing when its position names no class.
// Error: catpoids.dbf missing or unreadable.
platform::Result<std::optional<QString>> libellePoids(const QString& codeTirage, const QString& systemFolder);

// libellePoids for the many draw codes of one run: catpoids.dbf is read once
// for each sex and age (again after an error). One UI thread.
class WeightLabels {
public:
    explicit WeightLabels(QString systemFolder);
    platform::Result<std::optional<QString>> label(const QString& codeTirage);
    // The class's name as the results show it: common::Catpoids::shownLabel.
    platform::Result<std::optional<QString>> shownLabel(const QString& codeTirage);

private:
    // What `name` gives of the class the draw code names among the classes
    // of its sex and age (at its position); nothing when it names none.
    using Naming = std::function<QString(const QList<common::Catpoids::WeightClass>& group, qsizetype position)>;
    platform::Result<std::optional<QString>> named(const QString& codeTirage, const Naming& name);

    QString systemFolder_;
    QHash<QString, QList<common::Catpoids::WeightClass>> classes_;  // by sex and age letters
};

}  // namespace imprevo
