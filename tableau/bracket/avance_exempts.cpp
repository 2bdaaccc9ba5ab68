#include "tableau/bracket/avance_exempts.h"

#include "common/arbre_tableau.h"

#include <optional>

namespace tableau {

namespace {

using common::DrawFile;
using common::Enreg_Tirage;

// Levels whose parent records the empty side in a link.
constexpr int kLastLinkedLevel = 4;

bool isBlank(const Enreg_Tirage& record)
{
    return !record.isNamed();
}

// Reads record n; nothing when it lies past the end of the file.
platform::Result<std::optional<Enreg_Tirage>> readWithin(const DrawFile& file, int n)
{
    auto got = file.read(n);
    if (!got)
        return got.error();
    if (got.value().pastEnd)
        return std::optional<Enreg_Tirage>{};
    return std::optional<Enreg_Tirage>{got.value().record};
}

// The parent as the advance makes it from the stored one.
std::optional<Enreg_Tirage> advanced(const Enreg_Tirage& stored, const Enreg_Tirage& child, int level,
                                     int emptySide)
{
    const bool linked = level <= kLastLinkedLevel;
    const auto link = static_cast<std::size_t>(level - 1);
    if (sameCompetitor(stored, child)) {
        if (!linked || stored.Liens[link] != 0)
            return std::nullopt;
        Enreg_Tirage withLink = stored;
        withLink.Liens[link] = static_cast<qint16>(emptySide);
        return withLink;
    }
    Enreg_Tirage parent = child;
    parent.Score1.clear();
    parent.Score2.clear();
    parent.Texte.clear();
    if (linked)
        parent.Liens[link] = static_cast<qint16>(emptySide);
    return parent;
}

// Whether every record of the subtree under node `side` (level h - 1) is
// blank: nobody can ever come from there, the empty side is a bye. A side
// emptied by a correction still has its competitors below it: its fight is
// to be fought again, and nobody goes on alone through it.
platform::Result<bool> emptyForGood(const DrawFile& file, int side, int h)
{
    const int reach = (1 << (h - 1)) - 1;
    for (int n = side - reach; n <= side + reach; ++n) {
        auto record = readWithin(file, n);
        if (!record)
            return record.error();
        if (record.value() && !isBlank(*record.value()))
            return false;
    }
    return true;
}

// Walks level h of the sheet with base b. Returns false when a read passed
// the end of the file.
platform::Status walkLevel(DrawFile& file, int b, int h, int& written)
{
    const int w = 1 << h;
    for (int r = b + w / 2; r < b + common::Arbre_Tableau::kFirstRepechageOffset; r += 2 * w) {
        const int p = r;
        const int q = r + w;
        const int parent = r + w / 2;
        auto left = readWithin(file, p);
        if (!left)
            return left.error();
        if (!left.value())
            return {};
        auto right = readWithin(file, q);
        if (!right)
            return right.error();
        if (!right.value())
            return {};
        const bool caseA = !isBlank(*left.value()) && isBlank(*right.value());
        const bool caseB = isBlank(*left.value()) && !isBlank(*right.value());
        if (!caseA && !caseB)
            continue;
        const int emptySide = caseA ? q : p;
        if (h > 1) {
            const int outer = caseA ? q + w / 4 : p - w / 4;
            auto outerChild = readWithin(file, outer);
            if (!outerChild)
                return outerChild.error();
            if (!outerChild.value())
                return {};
            if (!isBlank(*outerChild.value()))
                continue;
            auto bye = emptyForGood(file, emptySide, h);
            if (!bye)
                return bye.error();
            if (!bye.value())
                continue;
        }
        const int child = caseA ? p : q;
        auto changed = file.update(parent, [&](const DrawFile::Read& stored) -> std::optional<Enreg_Tirage> {
            // The child is read again under the parent's lock: another PC may
            // have recorded a fight there meanwhile.
            auto fresh = file.read(child);
            if (!fresh || fresh.value().pastEnd || isBlank(fresh.value().record))
                return std::nullopt;
            return advanced(stored.record, fresh.value().record, h, emptySide);
        });
        if (!changed)
            return changed.error();
        written += changed.value() ? 1 : 0;
    }
    return {};
}

}  // namespace

bool sameCompetitor(const Enreg_Tirage& a, const Enreg_Tirage& b)
{
    return a.Code == b.Code && a.Ligue == b.Ligue && a.Club == b.Club && a.Nom == b.Nom && a.Grade == b.Grade;
}

platform::Result<int> Avance_Exempts(DrawFile& file, int nbCombattants)
{
    namespace arbre = common::Arbre_Tableau;
    int written = 0;
    for (int sheet = 1; sheet <= arbre::sheetCount(nbCombattants); ++sheet) {
        for (int h = 1; h <= arbre::kTopLevel; ++h) {
            if (platform::Status s = walkLevel(file, arbre::base(sheet), h, written); !s)
                return s.error();
        }
    }
    return written;
}

}  // namespace tableau
