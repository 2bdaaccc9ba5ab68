/*
 * Wraps a read-only DrawFile reader, plus a writer opened on first need. open() reads record 1 so
 * that an empty file is refused as NotFound. writeFightNumber() and rewrite() both go through
 * update(), which checks the record without writing and only then opens the writer and applies the
 * change through its update callback. numberedWinner() and drawStem() are free helpers for
 * renumbering and for draw paths chosen in a dialog.
 */
#include "imprevo/logic/fight_order_draw.h"

#include "common/fight_number.h"
#include "imprevo/logic/fight_order_text.h"
#include "platform/vb_conversions.h"

#include <QDir>
#include <QFileInfo>

namespace imprevo {

using common::DrawFile;
using common::Enreg_Tirage;
using platform::ErrorKind;

platform::Result<FightOrderDraw> FightOrderDraw::open(const QString& path)
{
    auto reader = DrawFile::open(path, DrawFile::Mode::ReadOnly);
    if (!reader)
        return reader.error();
    auto first = reader.value()->read(1);
    if (!first)
        return first.error();
    // An empty file reads record 1 as past its end, and is reported as NotFound, the same as a
    // missing file.
    if (first.value().pastEnd)
        return platform::makeError(ErrorKind::NotFound, QStringLiteral("%1: the draw file is empty").arg(path));
    return FightOrderDraw(path, std::move(reader).value());
}

platform::Result<Enreg_Tirage> FightOrderDraw::read(int n) const
{
    auto got = reader_->read(n);
    if (!got)
        return got.error();
    return got.value().record;
}

platform::Result<int> FightOrderDraw::competitorCount() const
{
    auto header = read(common::tirage_format::kTitle1Record);
    if (!header)
        return header.error();
    // For example, a Code of "12" gives 12; any fractional part is dropped by the int conversion.
    return int(platform::vb::Val(header.value().Code));
}

platform::Status FightOrderDraw::openForWriting()
{
    // Once open, the writer is reused for every later write.
    if (writer_)
        return {};
    auto writer = DrawFile::open(path_, DrawFile::Mode::ReadWriteExisting);
    if (!writer)
        return writer.error();
    writer_ = std::move(writer).value();
    return {};
}

platform::Result<bool> FightOrderDraw::update(int n, bool spareRecordedWinner, const Enreg_Tirage& record)
{
    // A first look without writing: most runs find the record as they leave it.
    auto now = reader_->read(n);
    if (!now)
        return now.error();
    // A write is wanted only when the record lies inside the file, is not spared as a recorded
    // winner, and differs from `record` in its encoded form.
    const auto wanted = [&](const DrawFile::Read& r) {
        return !r.pastEnd && !(spareRecordedWinner && common::holdsRecordedWinner(r.record))
               && r.record.encode() != record.encode();
    };
    if (!wanted(now.value()))
        return false;
    if (platform::Status opened = openForWriting(); !opened)
        return opened.error();
    // The same test runs again on the record as the writer reads it, so a winner recorded since
    // the first look is still spared; returning nullopt means nothing is written.
    return writer_->update(n, [&](const DrawFile::Read& r) -> std::optional<Enreg_Tirage> {
        if (!wanted(r))
            return std::nullopt;
        return record;
    });
}

platform::Result<bool> FightOrderDraw::writeFightNumber(int n, const Enreg_Tirage& record)
{
    return update(n, true, record);
}

platform::Result<bool> FightOrderDraw::rewrite(int n, const Enreg_Tirage& record)
{
    return update(n, false, record);
}

Enreg_Tirage numberedWinner(const Enreg_Tirage& from, double n, bool keepScores)
{
    Enreg_Tirage r;
    // Fields not set here keep their default values.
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
    // Splits at the first dot of the file name only, so a dot in the folder is untouched:
    // "C:/data.v2/ABC001.DBF" gives "C:/data.v2/ABC001".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return QDir(file.path()).filePath(dot < 0 ? name : name.left(dot));
}

}  // namespace imprevo
