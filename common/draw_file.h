#pragma once
// A draw file opened for reading and writing `Enreg_Tirage` records by number.
//
// Name rule: the sex letter, the AGE letter of the weight class's competitors,
// the weight code without its surrounding blanks, and ".TIV" (men, AGE S,
// weight 1: MS1.TIV), in the competition folder. An existing file is found
// without regard to case (Tableau deletes it as ".tiv"); a new one is created
// as spelled here.
//
// Ownership: a DrawFile owns its open RecordFile, and with it the "file in
// use" lock that keeps a new draw from replacing the file meanwhile; both go
// when it is destroyed. Not copyable. Threading: one UI thread.

#include "common/enreg_tirage.h"
#include "platform/record_file.h"
#include "platform/result.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace common {

class DrawFile {
public:
    using Mode = platform::RecordFile::Mode;

    struct Read {
        Enreg_Tirage record;  // blank when pastEnd
        bool pastEnd = false;
    };

    // What a draw file holds against what its draw writes.
    struct Extent {
        qint64 records = 0;    // whole records
        qint64 tornBytes = 0;  // after them, the bytes of a record cut in the middle
        qint64 drawn = 0;      // the records its draw writes (drawnRecords)
        // Ends before the last record its draw writes: a copy or a write
        // interrupted, whose missing records hold results and places.
        bool cutShort() const { return records < drawn; }
    };

    // The records a draw of `nbCombattants` competitors writes: 1 to 195 on
    // one sheet, 1 to 492 on two.
    static qint64 drawnRecords(int nbCombattants);

    // "MS1.TIV" for sex "M", AGE letter "S" and weight code " 1".
    static QString fileName(const QString& sex, const QString& ageLetter, const QString& weightCode);

    // The path of that draw file in folder: the existing file whatever the
    // case of its name, else the name as spelled. An empty folder gives the
    // bare name (the current folder). Invalid when the parts would lead out of
    // the folder (a separator or ".." in them).
    static platform::Result<QString> pathIn(const QString& folder, const QString& sex,
                                            const QString& ageLetter, const QString& weightCode);

    // Errors as RecordFile::open: NotFound (ReadOnly or ReadWriteExisting,
    // missing), InUse, Io.
    static platform::Result<std::unique_ptr<DrawFile>> open(const QString& path, Mode mode);

    DrawFile(const DrawFile&) = delete;
    DrawFile& operator=(const DrawFile&) = delete;

    // Record n (n >= 1). Past the end of the file it reads as a blank record
    // with pastEnd set.
    platform::Result<Read> read(qint64 n) const;

    // Writes record n (n >= 1) in place; the file must be open ReadWrite.
    platform::Status write(qint64 n, const Enreg_Tirage& record);

    // Writes `records` as records first, first + 1, ... at once (see
    // RecordFile::writeRecords): a whole draw, say.
    platform::Status writeRecords(qint64 first, const QList<Enreg_Tirage>& records);

    // Reads record n and writes what `change` makes of it under one record
    // lock (see RecordFile::update); `change` returns nothing to leave the
    // record alone. Returns whether it wrote. The file must be open for writing.
    platform::Result<bool> update(qint64 n, const std::function<std::optional<Enreg_Tirage>(const Read&)>& change);

    // Every whole record the file holds now up to tirage_format::kLastRecord,
    // as its bytes, read at once (see RecordFile::readAll); decode record n
    // from kRecordLength bytes at (n - 1) x kRecordLength.
    platform::Result<QByteArray> readAll() const;

    // update() for several records under one write lock and from one read
    // (see RecordFile::update). Returns the number of records written.
    platform::Result<int> update(const QList<qint64>& numbers,
                                 const std::function<std::optional<Enreg_Tirage>(qint64 n, const Read&)>& change);

    // The same with the records as their bytes, as readAll() gives them: for
    // a caller that compares bytes and need not decode every record.
    platform::Result<int> updateBytes(
        const QList<qint64>& numbers,
        const std::function<std::optional<QByteArray>(qint64 n, const platform::RecordFile::RecordRead&)>& change);

    // Whole records the file holds now.
    platform::Result<qint64> recordCount() const;

    // The file's extent now, its draw's count read from header record 193
    // (a file that ends before it is cut short whatever it holds).
    platform::Result<Extent> extent() const;

    // Why a file without one whole record is not read: `emptyKind` and
    // "the draw file is empty" when it holds no byte; Malformed and cut
    // short, with its size, when it ends inside its first record (a copy
    // interrupted, or a line of text saved under the draw's name).
    platform::Error withoutRecord(platform::ErrorKind emptyKind) const;

    // From now on a record past `last` is not written: write and update
    // refuse it (Invalid, naming the file and the record; an update of
    // several records writes none of them) rather than extend a file cut
    // short with records made up of blanks.
    void keepWithin(qint64 last) { writableUpTo_ = last; }

    // Why the file cannot be a draw file, when it cannot: it holds more
    // records than any draw file (tirage_format::kLastRecord), its header
    // holds in place of its count what no draw writes there (anything but
    // digits between blanks) or counts competitors no draw holds (0 to
    // Arbre_Tableau::kMaxCompetitors), a name (Nom, Ligue or Club) of a
    // record outside the header holds a control character or a zero byte
    // among others (a field never written holds zero bytes throughout), or
    // its header holds no count and no slot of either sheet a competitor.
    // Malformed, naming the file and the reason; Ok for a file that can be a
    // draw, cut short or not. Reads every record the file holds. Every
    // program checks a draw file so before it first writes into it.
    platform::Status drawCheck() const;

    // The same check on a picture of the file at `path` already read (its
    // whole records, as readAll() gives them) and the file's size in bytes:
    // a reader that has read the file once checks what it read.
    static platform::Status drawCheck(const QString& path, qint64 byteCount, QByteArrayView picture);

    // Ok while the path names the file opened; Changed once another file was
    // put in its place (it then takes no write) or it was deleted.
    platform::Status checkStillAtPath() const { return file_->checkStillAtPath(); }

    // Pushes written records to the disk itself.
    platform::Status flush();

    const QString& path() const { return file_->path(); }

private:
    explicit DrawFile(std::unique_ptr<platform::RecordFile> file) : file_(std::move(file)) {}

    // Invalid naming the record when `n` lies past the records kept within.
    platform::Status checkWithin(qint64 n) const;

    std::unique_ptr<platform::RecordFile> file_;
    std::optional<qint64> writableUpTo_;
};

}  // namespace common
