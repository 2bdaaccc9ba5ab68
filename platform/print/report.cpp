/*
 * Applies a run's record selection, group-then-field sort and group selection to report records,
 * comparing values with compareAsRead.
 */
#include "platform/print/report.h"

#include "platform/reading_order.h"

#include <algorithm>

namespace platform {

QList<ReportRecord> Report::select(const QList<ReportRecord>& records, const ReportSettings& settings)
{
    QList<ReportRecord> kept;
    for (const ReportRecord& record : records) {
        // An empty predicate keeps every record.
        if (!settings.recordSelection || settings.recordSelection(record))
            kept.append(record);
    }

    QList<SortField> order = settings.sortFields;
    // The group field goes first, always ascending, so each group's records lie together and the
    // sort fields order them within it.
    if (!settings.groupField.isEmpty())
        order.prepend(SortField{settings.groupField, true});
    // A field missing from a record reads as an empty string; records equal on all fields keep
    // their input order.
    std::stable_sort(kept.begin(), kept.end(), [&order](const ReportRecord& a, const ReportRecord& b) {
        for (const SortField& sort : order) {
            const int compared = compareAsRead(a.value(sort.field), b.value(sort.field));
            if (compared != 0)
                return sort.ascending ? compared < 0 : compared > 0;
        }
        return false;
    });

    if (settings.groupField.isEmpty() || !settings.groupSelection)
        return kept;
    QList<ReportRecord> shown;
    bool groupKept = false;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // A group starts wherever the group field's text differs from the previous record's; the
        // verdict on that first record holds until the next start.
        const bool groupStarts = i == 0 || kept[i].value(settings.groupField) != kept[i - 1].value(settings.groupField);
        if (groupStarts)
            groupKept = settings.groupSelection(kept[i]);
        if (groupKept)
            shown.append(kept[i]);
    }
    return shown;
}

}  // namespace platform
