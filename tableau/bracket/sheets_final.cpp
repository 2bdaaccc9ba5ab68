#include "tableau/bracket/sheets_final.h"

#include "common/arbre_tableau.h"

namespace tableau {

namespace {

namespace tf = common::tirage_format;
using common::DrawFile;
using common::Enreg_Tirage;

constexpr std::array<int, kBoitesBarrage> kOneSheet{160, 192, tf::kSelection1Record, 144, 190,
                                                    tf::kSelection2Record, 32, 96, 64};
constexpr std::array<int, kBoitesBarrage> kTwoSheets{138, 149, 148, 160, 171, 170, 64, 364, tf::kFinalRecord};
// The other record a fifth-place box shows when its own holds the bronze winner.
constexpr int kFifthFirstAlternative = 159;
constexpr int kFifthSecondAlternative = 176;
constexpr int kFinalLink = 5;  // index of link 6

QString full(const QString& nom)
{
    return nom.leftJustified(tf::kNom.width, QLatin1Char(' '), true);
}

}  // namespace

platform::Result<SheetsFinal> loadSheetsFinal(const DrawFile& file, int nbCombattants)
{
    SheetsFinal boxes;
    const bool oneSheet = common::Arbre_Tableau::sheetCount(nbCombattants) == 1;
    boxes.records = oneSheet ? kOneSheet : kTwoSheets;
    auto nameOf = [&](int n) -> platform::Result<QString> {
        auto got = file.read(n);
        if (!got)
            return got.error();
        return full(got.value().record.Nom);
    };
    for (int k = 0; k < kBoitesBarrage; ++k) {
        auto name = nameOf(boxes.records[std::size_t(k)]);
        if (!name)
            return name.error();
        boxes.names[std::size_t(k)] = name.value();
    }
    if (oneSheet) {
        // Each fifth-place box shows the loser of its bronze fight.
        const std::pair<int, int> swaps[] = {{3, kFifthFirstAlternative}, {4, kFifthSecondAlternative}};
        for (const auto& [box, alternative] : swaps) {
            if (boxes.names[std::size_t(box)] != boxes.names[std::size_t(box - 3)])
                continue;
            auto name = nameOf(alternative);
            if (!name)
                return name.error();
            boxes.records[std::size_t(box)] = alternative;
            boxes.names[std::size_t(box)] = name.value();
        }
    }
    return boxes;
}

std::optional<BlockClick> blockOf(const SheetsFinal& boxes, int k)
{
    if (k < 0 || k >= kBoitesBarrage || k % 3 == 2)
        return std::nullopt;
    const int first = k - k % 3;
    BlockClick click;
    click.competitor = boxes.records[std::size_t(k)];
    click.opponent = boxes.records[std::size_t(k % 3 == 0 ? first + 1 : first)];
    click.result = boxes.records[std::size_t(first + 2)];
    click.resultBox = first + 2;
    click.final = first == 6;
    return click;
}

Enreg_Tirage blockResultAfter(const Enreg_Tirage& stored, const Enreg_Tirage& competitor, const BlockClick& click,
                              const DialogOutcome& outcome)
{
    Enreg_Tirage r = withOutcome(stored, outcome);
    const auto carried = carriedLinksOf(competitor);
    for (std::size_t k = 0; k < carried.size(); ++k)
        r.Liens[k] = carried[k];
    if (click.final)
        r.Liens[kFinalLink] = static_cast<qint16>(click.opponent);
    return r;
}

platform::Result<Enreg_Tirage> recordBlockResult(DrawFile& file, const BlockClick& click,
                                                 const Enreg_Tirage& competitor, const DialogOutcome& outcome)
{
    Enreg_Tirage written;
    auto done = file.update(click.result, [&](const DrawFile::Read& stored) -> std::optional<Enreg_Tirage> {
        written = blockResultAfter(stored.record, competitor, click, outcome);
        return written;
    });
    if (!done)
        return platform::makeError(done.error().kind,
                                   QStringLiteral("record %1: %2").arg(click.result).arg(done.error().message));
    return written;
}

}  // namespace tableau
