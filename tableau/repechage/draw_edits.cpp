/*
 * Caches draw records per pass and queues each record's changes, applying them at once to the
 * cached copy and replaying them at commit on the record as read under DrawFile::update. Records
 * are written in the order of their first edit.
 */
#include "tableau/repechage/draw_edits.h"

#include <optional>

namespace tableau {

using common::Enreg_Tirage;

platform::Result<Enreg_Tirage> DrawEdits::read(int n)
{
    // A cached record skips the file, so fileReads_ counts each record at most once per pass.
    const auto seen = records_.find(n);
    if (seen != records_.end())
        return seen->second;
    auto got = file_.read(n);
    if (!got.ok())
        return got.error();
    ++fileReads_;
    records_.emplace(n, got.value().record);
    return got.value().record;
}

platform::Status DrawEdits::edit(int n, const Change& change)
{
    auto got = read(n);
    if (!got.ok())
        return got.error();
    // records_[n] exists here, since the read above succeeded.
    change(records_[n]);
    if (changes_.find(n) == changes_.end())
        order_.push_back(n);
    changes_[n].push_back(change);
    return {};
}

platform::Result<int> DrawEdits::commit(bool allowed)
{
    int written = 0;
    if (!allowed)
        return written;
    for (const int n : order_) {
        const std::vector<Change>& changes = changes_[n];
        auto wrote = file_.update(n, [&](const common::DrawFile::Read& got) -> std::optional<Enreg_Tirage> {
            Enreg_Tirage record = got.record;
            for (const Change& change : changes)
                change(record);
            // Compared as the file would hold them: fields never written
            // (NUL bytes) and blanks are the same content.
            if (record.encode() == got.record.encode())
                return std::nullopt;
            return record;
        });
        if (!wrote.ok())
            return wrote.error();
        if (wrote.value())
            ++written;
    }
    return written;
}

}  // namespace tableau
