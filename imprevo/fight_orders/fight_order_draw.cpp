/*
 * Gives the fight orders a draw file held in memory. open() reads every record into records_
 * through a read-only reader, and read() decodes a record the first time it is asked for.
 * writeFightNumber() and rewrite() both go through update(), which changes records_ at once and
 * keeps a Pending per record with the bytes the file held. commit() opens a writer the first time
 * it has something to write, has each pending record read again under updateBytes, writes it only
 * where still wanted, and then clears pending_.
 */
#include "imprevo/fight_orders/fight_order_draw.h"

#include "common/competitor_count.h"
#include "common/fight_number.h"
#include "common/format_texts.h"
#include "imprevo/fight_orders/fight_order_text.h"
#include "imprevo/frame/imprevo_messages.h"
#include "platform/platform_texts.h"
#include "platform/vb_conversions.h"

#include <QDir>
#include <QFileInfo>

namespace imprevo {

using common::DrawFile;
using common::Enreg_Tirage;
using platform::ErrorKind;

namespace {
constexpr int kLength = common::tirage_format::kRecordLength;
}

// decoded_ is declared after records_, so it is built after it, and count() already sees the
// bytes.
FightOrderDraw::FightOrderDraw(QString path, std::unique_ptr<DrawFile> reader, QByteArray records)
    : path_(std::move(path)), reader_(std::move(reader)), records_(std::move(records)), decoded_(count())
{
}

platform::Result<FightOrderDraw> FightOrderDraw::open(const QString& path)
{
    auto reader = DrawFile::open(path, DrawFile::Mode::ReadOnly);
    if (!reader)
        return reader.error();
    auto held = reader.value()->recordCount();
    if (!held)
        return held.error();
    // The record count is checked before anything is read.
    if (held.value() > common::tirage_format::kLastRecord) {
        return platform::makeError(ErrorKind::Invalid,
                                   platform::wording(messages::kDrawTooManyRecords)
                                       .arg(path)
                                       .arg(held.value())
                                       .arg(common::tirage_format::kLastRecord));
    }
    auto records = reader.value()->readAll();
    if (!records)
        return records.error();
    // An empty file is no missing draw: it is named, as Tableau names it.
    if (records.value().isEmpty())
        return reader.value()->withoutRecord(ErrorKind::Malformed);
    FightOrderDraw draw(path, std::move(reader).value(), std::move(records).value());
    // What no draw writes (a re-save in UTF-16, other bytes under the draw's
    // name) would list fights of garbage: nothing is read from it. A draw
    // cut short is named as such by the callers, who list nothing from it.
    if (!draw.cut()) {
        // Only a whole draw is checked; a cut draw is returned as it is, and the callers test
        // cut() themselves.
        if (platform::Status check = DrawFile::drawCheck(path, draw.records_.size(), draw.records_); !check)
            return check.error();
    }
    return draw;
}

qint64 FightOrderDraw::count() const
{
    // A trailing partial record is not counted.
    return records_.size() / kLength;
}

platform::Result<Enreg_Tirage> FightOrderDraw::read(int n) const
{
    // Records are numbered from 1.
    if (n < 1)
        return platform::makeError(ErrorKind::Invalid, platform::wording(platform::texts::kRecordOutOfRange).arg(path_).arg(n));
    // A record past the end is a blank record, not an error.
    if (n > count())
        return Enreg_Tirage();
    // Each slot is decoded once and kept until update() resets it.
    std::unique_ptr<Enreg_Tirage>& decoded = decoded_[n - 1];
    if (!decoded)
        decoded = std::make_unique<Enreg_Tirage>(
            Enreg_Tirage::decode(QByteArrayView(records_).sliced(qsizetype(n - 1) * kLength, kLength)));
    return *decoded;
}

platform::Result<int> FightOrderDraw::competitorCount() const
{
    auto header = read(common::tirage_format::kTitle1Record);
    if (!header)
        return header.error();
    return common::competitorCount(path_, header.value().Code);
}

bool FightOrderDraw::cut() const
{
    auto count = competitorCount();
    // When the competitor count cannot be read, 0 competitors is assumed.
    return this->count() < DrawFile::drawnRecords(count ? count.value() : 0);
}

std::optional<platform::Error> FightOrderDraw::cutShort() const
{
    if (!cut())
        return std::nullopt;
    // The file as it stands now, torn bytes included; the picture read at
    // opening when its size cannot be read again.
    auto count = competitorCount();
    // This is the fallback: the records held in memory, no torn bytes, and the records the draw
    // should hold.
    DrawFile::Extent extent{this->count(), 0, DrawFile::drawnRecords(count ? count.value() : 0)};
    if (auto now = reader_->extent())
        extent = now.value();
    return platform::Error{ErrorKind::Malformed, platform::wording(common::texts::kDrawFileCutShortNotRead)
                                                     .arg(path_)
                                                     .arg(extent.records)
                                                     .arg(extent.tornBytes)
                                                     .arg(extent.drawn)};
}

namespace {

// Whether record `now` is to become `record`.
bool wanted(const DrawFile::Read& now, bool spareRecordedWinner, const QByteArray& record)
{
    // A record is not wanted past the end of the file, when it holds a recorded winner that is to
    // be spared, or when it already encodes to exactly these bytes.
    return !now.pastEnd && !(spareRecordedWinner && common::holdsRecordedWinner(now.record))
           && now.record.encode() != record;
}

}  // namespace

platform::Result<bool> FightOrderDraw::update(int n, bool spareRecordedWinner, const Enreg_Tirage& record)
{
    auto now = read(n);
    if (!now)
        return now.error();
    QByteArray bytes = record.encode();
    // n > count() is passed as pastEnd, so a record beyond the file is never pending, and the
    // replace below stays inside records_.
    if (!wanted({now.value(), n > count()}, spareRecordedWinner, bytes))
        return false;
    const qsizetype offset = qsizetype(n - 1) * kLength;
    const auto [entry, first] = pending_.try_emplace(n);
    Pending& pending = entry->second;
    if (first) {
        // The picture shows what the file held: the check just made holds.
        pending.fileBytes = records_.mid(offset, kLength);
        pending.spareRecordedWinner = spareRecordedWinner;
    } else {
        // A record spared once stays spared: the winner check is what matters.
        pending.spareRecordedWinner = pending.spareRecordedWinner || spareRecordedWinner;
        // Later updates compare against the file's bytes, because records_ already holds the
        // earlier pending ones. For example, if number 5 is written and then the original record
        // is written back, this becomes false, and a commit that finds the file unchanged writes
        // nothing.
        pending.wantedOverFileBytes =
            wanted({Enreg_Tirage::decode(pending.fileBytes), false}, pending.spareRecordedWinner, bytes);
    }
    records_.replace(offset, kLength, bytes);
    // The decoded copy is dropped so that read() shows the new bytes.
    decoded_[n - 1].reset();
    pending.bytes = std::move(bytes);
    return true;
}

platform::Result<bool> FightOrderDraw::writeFightNumber(int n, const Enreg_Tirage& record)
{
    // A fight number never overwrites a recorded winner.
    return update(n, true, record);
}

platform::Result<bool> FightOrderDraw::rewrite(int n, const Enreg_Tirage& record)
{
    return update(n, false, record);
}

platform::Result<int> FightOrderDraw::commit()
{
    // No writer is opened when nothing is pending.
    if (pending_.empty())
        return 0;
    // The writer stays open after the first commit and is reused.
    if (!writer_) {
        auto writer = DrawFile::open(path_, DrawFile::Mode::ReadWriteExisting);
        if (!writer)
            return writer.error();
        // A file that holds what no draw writes takes no fight number.
        if (platform::Status check = writer.value()->drawCheck(); !check) {
            // The pending writes are dropped, so a later commit will not try them again.
            pending_.clear();
            return check.error();
        }
        writer_ = std::move(writer).value();
    }
    // The numbers come out of the map in ascending order.
    QList<qint64> numbers;
    for (const auto& [n, pending] : pending_)
        numbers.append(n);
    auto written = writer_->updateBytes(numbers, [&](qint64 n, const platform::RecordFile::RecordRead& now)
                                            -> std::optional<QByteArray> {
        const Pending& pending = pending_.at(int(n));
        // If the file still holds the bytes seen when the record first became pending, the
        // decision already worked out in update() stands.
        const bool unchanged = !now.pastEnd && now.bytes == pending.fileBytes;
        if (unchanged ? pending.wantedOverFileBytes
                      : wanted({Enreg_Tirage::decode(now.bytes), now.pastEnd}, pending.spareRecordedWinner,
                               pending.bytes))
            return pending.bytes;
        // Written meanwhile by another PC: read it as it now stands.
        if (!now.pastEnd && n <= count()) {
            records_.replace(qsizetype(n - 1) * kLength, kLength, now.bytes);
            decoded_[n - 1].reset();
        }
        return std::nullopt;
    });
    // pending_ is cleared whether or not the write succeeded.
    pending_.clear();
    if (!written)
        return written.error();
    return written.value();
}

Enreg_Tirage numberedWinner(const Enreg_Tirage& from, double n, bool keepScores)
{
    // Every field not copied below stays blank, as the record is default-built.
    Enreg_Tirage r;
    r.Nom = FightOrderText::numberText(n);
    r.Liens = from.Liens;
    if (keepScores) {
        r.Score1 = from.Score1;
        r.Score2 = from.Score2;
    }
    return r;
}

QString drawStem(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    // The first dot of the file name is used, not of the path. For example, "C:/x/MS10.TIV" gives
    // "C:/x/MS10", while "a.b/MS1.TIV" keeps its folder "a.b".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return QDir(file.path()).filePath(dot < 0 ? name : name.left(dot));
}

}  // namespace imprevo
