#pragma once
// A draw file as the fight orders read it, and the one way they write into
// it: a fight number into a winner record.
//
// The draw is opened read-only; it is opened for writing only when a fight
// number is to be written, and never created: the mat program may hold the
// same file open meanwhile (both opens share it). A draw file that is
// missing, or holds no record, is not a draw: open() reports it as NotFound
// and touches nothing.
//
// Each fight number is written under the winner record's lock, after reading
// that record again: a record that holds a recorded winner (see
// common::holdsRecordedWinner) is never written over, whatever the lists
// read earlier.
//
// Owns its open files; they close when it is destroyed. Movable, not
// copyable. One UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"

#include <QString>

#include <memory>

namespace imprevo {

class FightOrderDraw {
public:
    // Opens the draw at `path` read-only and reads its record 1. NotFound
    // when the file is missing or empty; other errors as DrawFile::open.
    static platform::Result<FightOrderDraw> open(const QString& path);

    FightOrderDraw(FightOrderDraw&&) noexcept = default;
    FightOrderDraw& operator=(FightOrderDraw&&) noexcept = default;

    // Record n (blank past the end of the file).
    platform::Result<common::Enreg_Tirage> read(int n) const;

    // The number of competitors: the numeric value of record 193's Code, 0
    // when it holds no number.
    platform::Result<int> competitorCount() const;

    // Writes `record` as record n unless record n now holds a recorded
    // winner, or already holds exactly `record` (then nothing is opened for
    // writing). Returns whether it wrote.
    platform::Result<bool> writeFightNumber(int n, const common::Enreg_Tirage& record);

    // Writes `record` as record n when it differs from what record n now
    // holds and record n lies inside the file. Returns whether it wrote.
    platform::Result<bool> rewrite(int n, const common::Enreg_Tirage& record);

    const QString& path() const { return path_; }

private:
    FightOrderDraw(QString path, std::unique_ptr<common::DrawFile> reader)
        : path_(std::move(path)), reader_(std::move(reader)) {}

    platform::Status openForWriting();
    platform::Result<bool> update(int n, bool spareRecordedWinner, const common::Enreg_Tirage& record);

    QString path_;
    std::unique_ptr<common::DrawFile> reader_;
    std::unique_ptr<common::DrawFile> writer_;
};

// The winner record that renumbering writes for fight n: a copy of `from`
// whose Nom is the fight number and whose Code, Grade, Club, Ligue and Texte
// are blank; Liens are kept. `keepScores`: Score1 and Score2 are kept too
// (the fixed-table writers), else blanked (the elimination writer).
common::Enreg_Tirage numberedWinner(const common::Enreg_Tirage& from, double n, bool keepScores);

// The stem of a draw chosen in a file dialog: its folder and its name up to
// the first "." (a dotted folder stays a folder). Its draw code is the
// stem's last three characters.
QString drawStem(const QString& path);

}  // namespace imprevo
