#include "common/place_finder.h"

#include "common/fight_number.h"
#include "platform/vb_conversions.h"

#include <array>

namespace common {

namespace {

using platform::ErrorKind;
using platform::Result;
namespace pr = place_records;

// How the seventh of a side is told from its two fighters.
enum class SeventhRule {
    None,
    // The double ladder as the results always read it: the first fighter
    // gives way when it bears the fifth's or the third's name.
    AgainstPlaces,
    // The first fighter gives way when it bears the name first read for the
    // fifth, the winner of the fight the seventh lost.
    AgainstFifthRecord,
};

// One repechage side of a bracket: its third, and the two fighters of the
// fights its fifth and seventh lost.
struct Side {
    int third;
    int fifth;
    int fifthElse;
    int seventh;
    int seventhElse;
    SeventhRule rule;
};

struct Half {
    Side doubleLadder;
    Side simpleLadder;
    int simpleEntry;       // the losing semi-finalist's entry of the simple ladder
    int semiFinalists[2];
};

constexpr Half kHalves[] = {
    {{160, 159, 144, 136, 152, SeventhRule::AgainstPlaces}, {144, 136, 152, 0, 0, SeventhRule::None}, 152, {16, 48}},
    {{192, 190, 176, 168, 184, SeventhRule::AgainstPlaces}, {176, 168, 184, 0, 0, SeventhRule::None}, 184, {80, 112}},
};

constexpr Side kTwoSheetSides[] = {
    {148, 138, 149, 136, 146, SeventhRule::AgainstFifthRecord},
    {170, 160, 171, 158, 168, SeventhRule::AgainstFifthRecord},
};

// Reads records of one draw file, fight numbers read as blank.
class Reader {
public:
    explicit Reader(const DrawFile& draw) : draw_(draw) {}

    Result<Enreg_Tirage> operator()(int n) const
    {
        auto got = draw_.read(n);
        if (!got.ok())
            return got.error();
        if (isFightNumber(got.value().record))
            return Enreg_Tirage{};
        return got.value().record;
    }

private:
    const DrawFile& draw_;
};

// Whole-field name equality; blanks on the right are not stored in memory.
bool sameName(const Enreg_Tirage& a, const Enreg_Tirage& b)
{
    return a.Nom == b.Nom;
}

struct Finder {
    const Reader& read;
    PlaceFinder::Places& places;

    platform::Status add(char place, int n)
    {
        auto got = read(n);
        if (!got.ok())
            return got.error();
        places.placed.append({place, n, got.value()});
        return {};
    }

    // The loser of a fight whose winner is `winner`: `first`, or `second`
    // when first bears the winner's name.
    Result<int> loser(const Enreg_Tirage& winner, int first, int second) const
    {
        auto a = read(first);
        if (!a.ok())
            return a.error();
        return sameName(a.value(), winner) ? second : first;
    }
};

}  // namespace

Result<PlaceFinder::Places> PlaceFinder::read(const DrawFile& draw, bool masters)
{
    const Reader reader(draw);
    Places places;
    Finder finder{reader, places};

    auto count = draw.read(tirage_format::kTitle1Record);
    auto date = draw.read(tirage_format::kDrawTimeRecord);
    if (!count.ok())
        return count.error();
    if (!date.ok())
        return date.error();
    places.drawDate = date.value().record.Club.leftJustified(tirage_format::kClub.width, QLatin1Char(' '));
    const bool twoSheets = platform::vb::Val(count.value().record.Code) > pr::kOneSheetMaximum;

    // First and second.
    auto firstPlace = reader(twoSheets ? pr::kFinalOverTwoSheets : pr::kFirstSheetWinner);
    if (!firstPlace.ok())
        return firstPlace.error();
    const Enreg_Tirage first = firstPlace.value();
    places.placed.append({'1', twoSheets ? pr::kFinalOverTwoSheets : pr::kFirstSheetWinner, first});
    if (twoSheets) {
        if (first.isNamed()) {
            auto second = finder.loser(first, pr::kFirstSheetWinner, pr::kSecondSheetWinner);
            if (!second.ok())
                return second.error();
            if (platform::Status s = finder.add('2', second.value()); !s)
                return s.error();
        }
    } else {
        const int link = first.Liens[pr::kBeatenFinalistLink - 1];
        auto records = draw.recordCount();
        if (!records.ok())
            return records.error();
        if (link >= 1 && link <= records.value()) {
            if (platform::Status s = finder.add('2', link); !s)
                return s.error();
        }
    }

    if (masters) {
        if (platform::Status s = finder.add('3', twoSheets ? pr::kMastersThirdOverTwoSheets : pr::kMastersThird); !s)
            return s.error();
        return places;
    }

    // The layout of each side.
    std::array<Side, 2> sides{};
    for (int h = 0; h < 2; ++h) {
        if (twoSheets) {
            sides[h] = kTwoSheetSides[h];
            continue;
        }
        const Half& half = kHalves[h];
        auto entry = reader(half.simpleEntry);
        if (!entry.ok())
            return entry.error();
        bool simple = false;
        for (int semi : half.semiFinalists) {
            auto semiFinalist = reader(semi);
            if (!semiFinalist.ok())
                return semiFinalist.error();
            simple = simple || (entry.value().isNamed() && sameName(entry.value(), semiFinalist.value()));
        }
        sides[h] = simple ? half.simpleLadder : half.doubleLadder;
    }

    std::array<Enreg_Tirage, 2> thirds;
    for (int h = 0; h < 2; ++h) {
        if (platform::Status s = finder.add('3', sides[h].third); !s)
            return s.error();
        thirds[h] = places.placed.last().competitor;
    }

    if (!first.isNamed())
        return places;
    places.repechagePlaces = true;

    std::array<Enreg_Tirage, 2> fifths;
    for (int h = 0; h < 2; ++h) {
        auto fifth = finder.loser(thirds[h], sides[h].fifth, sides[h].fifthElse);
        if (!fifth.ok())
            return fifth.error();
        if (platform::Status s = finder.add('5', fifth.value()); !s)
            return s.error();
        fifths[h] = places.placed.last().competitor;
    }

    for (int h = 0; h < 2; ++h) {
        const Side& side = sides[h];
        int seventh = side.seventh;
        switch (side.rule) {
        case SeventhRule::None:
            continue;
        case SeventhRule::AgainstPlaces: {
            auto candidate = reader(side.seventh);
            if (!candidate.ok())
                return candidate.error();
            if (sameName(candidate.value(), fifths[h]) || sameName(candidate.value(), thirds[h]))
                seventh = side.seventhElse;
            break;
        }
        case SeventhRule::AgainstFifthRecord: {
            auto fifthWinner = reader(side.fifth);
            if (!fifthWinner.ok())
                return fifthWinner.error();
            auto chosen = finder.loser(fifthWinner.value(), side.seventh, side.seventhElse);
            if (!chosen.ok())
                return chosen.error();
            seventh = chosen.value();
            break;
        }
        }
        if (platform::Status s = finder.add('7', seventh); !s)
            return s.error();
    }
    return places;
}

Result<std::optional<PlaceFinder::Places>> PlaceFinder::readFile(const QString& path, bool masters)
{
    auto opened = DrawFile::open(path, DrawFile::Mode::ReadOnly);
    if (!opened.ok()) {
        if (opened.error().kind == ErrorKind::NotFound)
            return std::optional<Places>();
        return opened.error();
    }
    auto records = opened.value()->recordCount();
    if (!records.ok())
        return records.error();
    if (records.value() < 1)
        return std::optional<Places>();
    auto places = read(*opened.value(), masters);
    if (!places.ok())
        return places.error();
    return std::optional<Places>(std::move(places).value());
}

}  // namespace common
