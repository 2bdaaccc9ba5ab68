#pragma once
// A draw file as the fight orders read it, and the one way they write into
// it: a fight number into a winner record.
//
// The draw is opened read-only and all its records are read at once, under
// one read lock; the lists read that picture, which shows the fight numbers
// the run is going to write as written. The file stays open (and guarded as
// in use) until the object goes. A missing draw file is reported as
// NotFound; one that holds no record, or what no draw writes (see
// common::DrawFile::drawCheck), as Malformed, naming it and why: nothing is
// listed from it and nothing touched.
//
// The fight numbers are written by commit(), all at once: the draw is opened
// for writing only then, and only when a number differs from what the file
// held. Under one write lock over the records concerned, they are read again
// and each is written only where it still differs and, for a fight number,
// does not hold a recorded winner (see common::holdsRecordedWinner): a winner
// another PC recorded meanwhile is never written over.
//
// Owns its open files; they close when it is destroyed. Movable, not
// copyable. One UI thread.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "platform/result.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace imprevo {

class FightOrderDraw {
public:
    // Opens the draw at `path` read-only and reads its records. NotFound
    // when the file is missing; Malformed when it is empty, cut inside its
    // first record or cannot be a draw; Invalid when it holds more records
    // than a draw file can; other errors as DrawFile::open.
    static platform::Result<FightOrderDraw> open(const QString& path);

    FightOrderDraw(FightOrderDraw&&) noexcept = default;
    FightOrderDraw& operator=(FightOrderDraw&&) noexcept = default;

    // Record n (blank past the end of the file).
    platform::Result<common::Enreg_Tirage> read(int n) const;

    // The number of competitors: the numeric value of record 193's Code, 0
    // when it holds no number.
    platform::Result<int> competitorCount() const;

    // Whether the file ends before the last record the draw writes (195, or
    // 492 for a draw on two sheets): a file cut short, whose winner records
    // past its end would lose the fight numbers written there.
    bool cut() const;

    // For a file cut short: the error that names it, what it holds and what
    // its draw holds, for the operator; nothing for a whole file.
    std::optional<platform::Error> cutShort() const;

    // Record n is to become `record` unless it holds a recorded winner or
    // already holds exactly `record`. Returns whether it is to be written;
    // read() shows it at once, commit() writes it.
    platform::Result<bool> writeFightNumber(int n, const common::Enreg_Tirage& record);

    // Record n is to become `record` when it differs from what record n
    // holds and lies inside the file. Returns whether it is to be written.
    platform::Result<bool> rewrite(int n, const common::Enreg_Tirage& record);

    // Writes the records still to be written, as the header says. Returns
    // how many it wrote; nothing is opened when none is to be written. A
    // file that cannot be a draw (common::DrawFile::drawCheck) is refused,
    // naming it and why, and nothing is written.
    platform::Result<int> commit();

    const QString& path() const { return path_; }

private:
    struct Pending {
        QByteArray bytes;  // the record to write, encoded
        bool spareRecordedWinner = false;
        // What the file held when the record was first to be written, and
        // whether it is to be written over that: the commit finds the same
        // bytes unless another PC wrote meanwhile.
        QByteArray fileBytes;
        bool wantedOverFileBytes = true;
    };

    FightOrderDraw(QString path, std::unique_ptr<common::DrawFile> reader, QByteArray records);

    qint64 count() const;
    platform::Result<bool> update(int n, bool spareRecordedWinner, const common::Enreg_Tirage& record);

    QString path_;
    std::unique_ptr<common::DrawFile> reader_;
    std::unique_ptr<common::DrawFile> writer_;
    // The records as read, with the pending writes already in; each decoded
    // when first read. A run reads a few records of each draw: a slot per
    // record, the record itself only once decoded.
    QByteArray records_;
    mutable std::vector<std::unique_ptr<common::Enreg_Tirage>> decoded_;
    std::map<int, Pending> pending_;
};

// The winner record that renumbering writes for fight n: a copy of `from`
// whose Nom is the fight number and whose Code, Grade, Club, Ligue and Texte
// are blank; Liens are kept. `keepScores`: Score1 and Score2 are kept too
// (the fixed-table writers), else blanked (the elimination writer).
common::Enreg_Tirage numberedWinner(const common::Enreg_Tirage& from, double n, bool keepScores);

// The stem of a draw chosen in a file dialog: its folder and its name up to
// the first "." (a dotted folder stays a folder). Its draw code is the
// number at the stem's end with the two characters before it (MS10).
QString drawStem(const QString& path);

}  // namespace imprevo
