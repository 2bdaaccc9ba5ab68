#pragma once
// The headings of a licence export as the federation writes them: "Saison",
// then the fourteen the import reads, in order.

#include "enrolda/side_tools/export_licences.h"

#include <QString>
#include <QStringList>

namespace export_headings {

// The headings, without the one at `skipAt` and with `extra` before the one
// at `extraAt` (indexes of the fourteen).
inline QStringList headings(int skipAt = -1, const QString& extra = {}, int extraAt = -1)
{
    namespace el = enrolda::Export_Licences;
    QStringList h{QStringLiteral("Saison")};
    for (int i = 0; i < el::kNombreEntetes; ++i) {
        if (i == extraAt)
            h << extra;
        if (i != skipAt)
            h << QString::fromUtf8(el::kEntetes[i]);
    }
    return h;
}

}  // namespace export_headings
