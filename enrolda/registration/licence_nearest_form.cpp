/*
 * Each of six text fields of a licence is replaced by its Windows-1252 nearest form, and every
 * field that changed is reported, old and new, in field order.
 */
#include "enrolda/registration/licence_nearest_form.h"

#include "platform/cp1252.h"
#include "platform/fixed_field.h"

namespace enrolda {

QList<NearestFormChange> takeNearestForms(Licence& licence)
{
    QList<NearestFormChange> changes;
    for (QString* text : {&licence.Nom, &licence.Club, &licence.Ligue, &licence.Dep, &licence.IR, &licence.Grade}) {
        const QString nearest = platform::cp1252::nearest(*text);
        // The full texts are compared, so only text the code page alters is listed.
        if (nearest == *text)
            continue;
        changes.append({platform::withoutTrailingBlanks(*text), platform::withoutTrailingBlanks(nearest)});
        *text = nearest;
    }
    return changes;
}

}  // namespace enrolda
