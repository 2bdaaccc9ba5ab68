#pragma once
// One pass of the repechage over the open draw file: the records it reads and
// the changes it makes, kept in memory until the pass ends. A record is then
// written only when its bytes change, each read again and changed under one
// record lock (DrawFile::update), and only when the caller holds the right to
// write results; without it the pass shows what the file would hold and
// leaves the file as it is. A display PC refreshing every few seconds thus
// never writes the file shared with the mat's own PC.
//
// Reads within one pass come from the file once per record; the next pass
// reads again, so another PC's results are followed.
//
// Ownership: holds the DrawFile by reference; one pass at a time, UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"

#include <functional>
#include <map>
#include <vector>

namespace tableau {

class DrawEdits {
public:
    using Change = std::function<void(common::Enreg_Tirage&)>;

    explicit DrawEdits(common::DrawFile& file) : file_(file) {}

    // Record n as this pass leaves it (the file's copy with the pass's changes).
    platform::Result<common::Enreg_Tirage> read(int n);

    // read() as the fill's reckoning takes it (common::RepechageFill::Read);
    // valid while the pass lives.
    std::function<platform::Result<common::Enreg_Tirage>(int n)> reader()
    {
        return [this](int n) { return read(n); };
    }

    // Applies change to record n for the rest of the pass and keeps it for the
    // write.
    platform::Status edit(int n, const Change& change);

    // With the right to write: writes every record whose bytes the pass's
    // changes alter, re-applying the changes to the record as read under its
    // lock. Returns the number of records written (0 without the right).
    platform::Result<int> commit(bool allowed);

    // Records read from the file during this pass.
    int fileReads() const { return fileReads_; }

private:
    common::DrawFile& file_;
    std::map<int, common::Enreg_Tirage> records_;
    std::map<int, std::vector<Change>> changes_;
    std::vector<int> order_;
    int fileReads_ = 0;
};

}  // namespace tableau
