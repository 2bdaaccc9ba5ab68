// What Tableau's bracket window reads of single records, from any draw file:
// the first byte chooses a record (1 to 200) and "Changer Tous", the rest is
// MS1.TIV. The labels show their fields at full width and a name cut only to
// fit; the competitor details change the five identity fields of the record
// (and, for all, of the records bearing its name) and no other byte, or are
// refused naming the file; the final between the sheets takes the names of
// the records its boxes name, or is refused naming the file.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "fuzz/fuzz_support.h"
#include "tableau/bracket/bracket_labels.h"
#include "tableau/bracket/competitor_details.h"
#include "tableau/bracket/sheets_final.h"
#include "tableau/frame/label_geometry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

namespace tf = common::tirage_format;
using common::Enreg_Tirage;

constexpr int kHeaderFirst = 193;
constexpr int kHeaderLast = 197;

Enreg_Tirage stored(const QByteArray& file, qint64 n)
{
    return Enreg_Tirage::decode(file.mid((n - 1) * tf::kRecordLength, tf::kRecordLength));
}

double widthMm(const QString& text)
{
    double width = 0;
    for (const QChar c : text)
        width += 1.0 + c.unicode() % 3;
    return width;
}

void checkLabels(const Enreg_Tirage& record)
{
    // The five fields at full width, four separators between them.
    FUZZ_CHECK(tableau::tooltipOf(record).size()
               == tf::kNom.width + tf::kCode.width + tf::kClub.width + tf::kScore1.width + tf::kScore2.width + 4);
    FUZZ_CHECK(tableau::openingCaption(record).size() == tf::kNom.width + tf::kClub.width);
    const QString nom = record.Nom.leftJustified(tf::kNom.width, QLatin1Char(' '), true);
    // A label's room, in the units of widthMm.
    constexpr double kRoom = 30;
    const QString fitted = tableau::fittedName(nom, widthMm, kRoom);
    if (widthMm(nom) <= kRoom)
        FUZZ_CHECK(fitted == nom);
    else
        FUZZ_CHECK(nom.startsWith(fitted) && widthMm(fitted) <= kRoom);

    // Widths grow with the size, not in proportion (a label's margins);
    // trailing blanks draw nothing.
    const auto widthAt = [](const QString& caption, double points) {
        FUZZ_CHECK(!caption.endsWith(QLatin1Char(' ')));
        return widthMm(caption) * points / 10 + 6;
    };
    const QStringList captions{nom, record.Club};
    constexpr double kLayout = 12;
    const double points = tableau::fittingPoints(kLayout, kRoom, captions, widthAt);
    double widest = 0;
    for (const QString& caption : captions) {
        QString drawn = caption;
        while (drawn.endsWith(QLatin1Char(' ')))
            drawn.chop(1);
        if (!drawn.isEmpty())
            widest = std::max(widest, widthAt(drawn, points));
    }
    FUZZ_CHECK(points >= 1 && points <= kLayout);
    FUZZ_CHECK_MSG(widest <= kRoom || points == 1, QString::number(points));
    FUZZ_CHECK(points == kLayout || widest > 0);
}

// A click on the first block competitor at or after box `from`, entered in
// a copy of the draw file `bytes`, made in `folder` (the draw's own stays
// open and as it was).
void blockResult(const QString& folder, const QByteArray& bytes, int count, bool playOff, int from)
{
    QDir(folder).mkpath(QStringLiteral("copy"));
    const QString path = fuzz_support::writeInput(QDir(folder).filePath(QStringLiteral("copy")), QStringLiteral("MS1.TIV"),
                                                  reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                                  std::size_t(bytes.size()));
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    common::DrawFile& file = *opened.value();
    const auto boxes = tableau::loadSheetsFinal(file, count, playOff);
    if (!boxes)
        return;
    std::optional<tableau::BlockClick> click;
    for (int k = from; k < from + tableau::kBoitesBarrage && !click; ++k)
        click = tableau::blockOf(boxes.value(), k % tableau::kBoitesBarrage);
    if (!click)
        return;
    const auto competitor = file.read(click->competitor);
    FUZZ_CHECK_MSG(competitor.ok(), competitor.error().message);
    const auto was = file.read(click->result);
    FUZZ_CHECK_MSG(was.ok(), was.error().message);
    tableau::DialogOutcome outcome;
    outcome.result = competitor.value().record;
    outcome.result.Score1 = QStringLiteral("10");
    outcome.result.Texte = QStringLiteral("IPPON");
    const auto written = tableau::recordBlockResult(file, *click, competitor.value().record, outcome);
    if (!written) {
        FUZZ_CHECK_MSG(written.error().message.contains(QDir::toNativeSeparators(path)), written.error().message);
        return;
    }
    const QByteArray after = fuzz_support::readFile(path);
    const Enreg_Tirage back = stored(after, click->result);
    FUZZ_CHECK(written.value().has_value() && back.encode() == written.value()->encode());
    FUZZ_CHECK(back.Nom == Enreg_Tirage::decode(competitor.value().record.encode()).Nom);
    FUZZ_CHECK(back.Texte == QStringLiteral("ippon") && back.Score1.trimmed() == QStringLiteral("10"));
    const auto carried = tableau::carriedLinksOf(competitor.value().record);
    for (std::size_t k = 0; k < carried.size(); ++k)
        FUZZ_CHECK(back.Liens[k] == carried[k]);
    FUZZ_CHECK(back.Liens[5] == (click->final ? click->opponent : was.value().record.Liens[5]));
    FUZZ_CHECK(back.Liens[6] == was.value().record.Liens[6] && back.Liens[7] == was.value().record.Liens[7]);
    for (qint64 n = 1; n <= bytes.size() / tf::kRecordLength; ++n) {
        if (n != click->result)
            FUZZ_CHECK_MSG(after.mid((n - 1) * tf::kRecordLength, tf::kRecordLength)
                               == bytes.mid((n - 1) * tf::kRecordLength, tf::kRecordLength),
                           QString::number(n));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int chosen = 1 + data[0] % 200;
    const bool changerTous = data[0] >= 200;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const qint64 whole = input.size() / tf::kRecordLength;
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data + 1, size - 1);
    const QString named = QDir::toNativeSeparators(path);
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    common::DrawFile& file = *opened.value();

    for (qint64 n = 1; n <= std::min<qint64>(whole, 4); ++n)
        checkLabels(stored(input, n));

    // The final between the sheets, for a draw of either size.
    // A block that is no fight offers no click: its places are decided.
    for (const int count : {16, 100}) {
        const auto boxes = tableau::loadSheetsFinal(file, count, (data[0] & 1) != 0);
        if (!boxes) {
            FUZZ_CHECK_MSG(boxes.error().message.contains(named), boxes.error().message);
            continue;
        }
        for (int k = 0; k < tableau::kBoitesBarrage; ++k) {
            const int record = boxes.value().records[std::size_t(k)];
            const bool fight = boxes.value().kinds[std::size_t(k / 3)] == tableau::BlockKind::Fight;
            FUZZ_CHECK(record >= (fight ? 1 : 0));
            const auto click = tableau::blockOf(boxes.value(), k);
            FUZZ_CHECK(click.has_value() == (fight && k % 3 != 2));
            if (click)
                FUZZ_CHECK(click->competitor == record && click->result == boxes.value().records[std::size_t(k / 3 * 3 + 2)]);
        }
    }

    blockResult(QFileInfo(path).path(), input, (data[0] & 2) != 0 ? 100 : 16, (data[0] & 1) != 0, data[0] % tableau::kBoitesBarrage);

    // The competitor details of the chosen record, renamed.
    if (chosen > whole)
        return 0;
    const Enreg_Tirage before = stored(input, chosen);
    checkLabels(before);
    tableau::CompetitorIdentity identity = tableau::CompetitorIdentity::of(before);
    FUZZ_CHECK(identity.appliedTo(before) == before);
    // The boxes take no more than their fields hold.
    const tf::Field fields[] = {tf::kNom, tf::kClub, tf::kCode, tf::kLigue, tf::kGrade};
    for (int k = 0; k < 5; ++k)
        FUZZ_CHECK(tableau::CompetitorIdentity::width(k) == fields[k].width);
    identity.nom = QStringLiteral("NOUVEAU Zoé");
    identity.club = QStringLiteral("JUDO CLUB DE SAINT-ÉTIENNE").left(tableau::CompetitorIdentity::width(1));
    const QString nomCharge = before.Nom.leftJustified(tf::kNom.width, QLatin1Char(' '), true);
    const auto saved = tableau::saveIdentity(file, chosen, identity, changerTous, nomCharge);
    const QByteArray after = fuzz_support::readFile(path);
    if (!saved) {
        FUZZ_CHECK_MSG(saved.error().message.contains(named), saved.error().message);
        return 0;
    }
    FUZZ_CHECK(after.size() == input.size());
    for (qint64 n = 1; n <= whole; ++n) {
        const Enreg_Tirage was = stored(input, n);
        const bool renamed = n == chosen
                             || (changerTous && !nomCharge.trimmed().isEmpty() && (n < kHeaderFirst || n > kHeaderLast)
                                 && was.Nom.leftJustified(tf::kNom.width, QLatin1Char(' '), true) == nomCharge);
        const QByteArray expected = renamed ? identity.appliedTo(was).encode() : input.mid((n - 1) * tf::kRecordLength, tf::kRecordLength);
        FUZZ_CHECK_MSG(after.mid((n - 1) * tf::kRecordLength, tf::kRecordLength) == expected, QString::number(n));
    }
    FUZZ_CHECK(after.mid(whole * tf::kRecordLength) == input.mid(whole * tf::kRecordLength));
    return 0;
}
