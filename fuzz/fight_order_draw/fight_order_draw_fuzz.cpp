// A draw file as Imprevo's fight orders read it, from any bytes: it opens,
// or is refused naming the file (empty, larger than a draw, or whole and yet
// no draw: bytes no draw writer writes, a count no draw holds, neither count
// nor competitor; a file cut short is named so by its callers); every record
// reads as its bytes decode, blank past the end; a fight number planned into
// a winner record that holds no recorded winner is written by the commit and
// reads back, and no other byte of the file changes; a file that can be no
// draw (bytes no draw writer writes, a count no draw holds, neither count nor
// competitor) takes none: the commit is refused naming it, and the file
// keeps every byte. Its competitor count is the header's, or refused naming
// the file when no draw holds it.

#include "common/enreg_tirage.h"
#include "common/fight_number.h"
#include "fuzz/draw_header.h"
#include "fuzz/fuzz_support.h"
#include "imprevo/fight_orders/fight_order_draw.h"

#include <QDir>

namespace {

namespace format = common::tirage_format;
using common::Enreg_Tirage;

// The winner records of the first round that the elimination writer numbers.
constexpr int kWinners[] = {2, 6, 10, 64, 194, 302};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data, size);
    auto opened = imprevo::FightOrderDraw::open(path);
    const qint64 whole = input.size() / format::kRecordLength;
    const bool notADraw = !fuzz_support::cutShort(input) && fuzz_support::recordsAreNoDraw(input);
    if (!opened) {
        FUZZ_CHECK_MSG(opened.error().message.contains(path), opened.error().message);
        FUZZ_CHECK(whole == 0 || whole > format::kLastRecord || notADraw);
        FUZZ_CHECK(fuzz_support::readFile(path) == input);
        return 0;
    }
    FUZZ_CHECK(whole >= 1 && whole <= format::kLastRecord);
    FUZZ_CHECK(!notADraw);
    imprevo::FightOrderDraw& draw = opened.value();
    // The records the file holds, and one past its end: any further one
    // reads as blank the same way.
    for (int n = 1; n <= whole + 1; ++n) {
        const auto read = draw.read(n);
        FUZZ_CHECK(read.ok());
        const QByteArray stored = n <= whole ? input.mid(qsizetype(n - 1) * format::kRecordLength, format::kRecordLength)
                                             : QByteArray(format::kRecordLength, '\0');
        FUZZ_CHECK(read.value() == Enreg_Tirage::decode(stored));
    }

    const auto count = draw.competitorCount();
    if (fuzz_support::countReadable(input)) {
        FUZZ_CHECK_MSG(count.ok(), count.error().message);
        FUZZ_CHECK(count.value() == platform::vb::ValInRange(draw.read(format::kTitle1Record).value().Code, 0, 128));
    } else {
        FUZZ_CHECK(!count.ok() && count.error().message.contains(QDir::toNativeSeparators(path)));
    }

    QByteArray expected = input;
    bool anyWanted = false;
    int number = 100;
    for (const int n : kWinners) {
        const Enreg_Tirage before = draw.read(n).value();
        const Enreg_Tirage numbered = imprevo::numberedWinner(before, ++number, false);
        const auto planned = draw.writeFightNumber(n, numbered);
        FUZZ_CHECK(planned.ok());
        const bool wanted = n <= whole && !common::holdsRecordedWinner(before) && before.encode() != numbered.encode();
        FUZZ_CHECK(planned.value() == wanted);
        anyWanted = anyWanted || wanted;
        if (wanted)
            expected.replace(qsizetype(n - 1) * format::kRecordLength, format::kRecordLength, numbered.encode());
    }
    const auto committed = draw.commit();
    if (anyWanted && fuzz_support::noDraw(input)) {
        // Refused before any write, naming the file.
        FUZZ_CHECK(!committed.ok() && committed.error().kind == platform::ErrorKind::Malformed);
        FUZZ_CHECK_MSG(committed.error().message.contains(QDir::toNativeSeparators(path)), committed.error().message);
        FUZZ_CHECK(fuzz_support::readFile(path) == input);
        return 0;
    }
    FUZZ_CHECK_MSG(committed.ok(), committed.error().message);
    FUZZ_CHECK(fuzz_support::readFile(path) == expected);
    return 0;
}
