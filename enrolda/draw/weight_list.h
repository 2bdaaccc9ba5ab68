#pragma once
// The weight classes offered when a draw starts: the labels of the open
// category's sex and age letter from catpoids.dbf, in code order, and the
// weight code gCodePoids of a chosen position.
//
// Plain functions; catpoids.dbf is opened and closed within the call. One
// UI thread.

#include "enrolda/frame/category_session.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace enrolda {

class WeightList {
public:
    struct Labels {
        QStringList labels;  // POIDS, as the files keep them
        QStringList shown;   // as the list shows them: team classes told apart
    };

    // Charge_Liste_Poids: the labels (POIDS) of the weight classes of the
    // open category, from catpoids.dbf in `systemFolder` (a path of this
    // system), and their names shown (common::Catpoids::shownLabels).
    // Precondition: category.isOpen(). Errors: catpoids.dbf's.
    static platform::Result<Labels> Charge_Liste_Poids(const CategorySession& category, const QString& systemFolder);

    // gCodePoids of the item at 0-based `index`: the number index + 1 as two
    // characters, a blank before one digit (" 1" to " 9", then "10").
    // Precondition: 0 <= index < 99 (the code has two characters).
    static QString codePoids(int index);
};

}  // namespace enrolda
