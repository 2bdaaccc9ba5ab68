// Tableau's repechage windows from any draw file, as a click or a pointer
// on a box drives them. Byte 0: the window (bits 0-1: the ladder of a
// bracket up to 64 clicked, its tooltip, the two-sheet repechage over 64),
// DOUBLE_REP (bit 2), SIMPLE_REP (bit 3), the second half or sheet (bit 4),
// the right to write results (bit 5, two-sheet window; the ladder's click
// needs it) and how the result dialog closes (bits 6-7). Byte 1: the box.
// The rest is MS1.TIV.
//
// Ladder: the click fills the ladder, then either advances a competitor
// alone in its fight (the fight record takes its identity with empty
// scores) or opens the result dialog, which writes nothing before
// Validation: Validation fills the fight record with the dialog's texts and
// the fight's link, over the fight as read at the click; Annuler and a
// refused score write nothing. Tooltip: the record's fields at their full widths.
// Two sheets: the boxes show the records as filled, a second fill writes
// nothing, and the dialog's outcome changes the fight record's identity,
// scores and technique only; a competitor facing nobody advances as a bye
// (identity only) or, while an opponent may still come, writes nothing. Any click writes the fight record alone, or
// fails naming the file.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/zone_repechage.h"
#include "fuzz/fuzz_support.h"
#include "tableau/frame/fight_sides.h"
#include "tableau/repechage/position_rep.h"
#include "tableau/repechage/repechage_bye.h"
#include "tableau/repechage/repechage_ladder.h"
#include "tableau/repechage/repechage_result.h"
#include "tableau/repechage/two_sheet_repechage.h"
#include "tableau/repechage/two_sheet_repechage_bye.h"

#include <QDir>

#include <bit>
#include <cstdlib>

namespace {

namespace tf = common::tirage_format;
namespace zone = common::Zone_Repechage;
using common::DrawFile;
using common::Enreg_Tirage;

QString named;

// A record as the draw file gives it: one the file holds only in part (cut
// at its end) reads as zeros, as one past its end.
QByteArray recordBytes(const QByteArray& file, qint64 n)
{
    const QByteArray bytes = file.mid((n - 1) * tf::kRecordLength, tf::kRecordLength);
    return bytes.size() == tf::kRecordLength ? bytes : QByteArray(tf::kRecordLength, '\0');
}

Enreg_Tirage recordOf(const QByteArray& file, qint64 n)
{
    return Enreg_Tirage::decode(recordBytes(file, n));
}

void checkNamed(const platform::Error& error)
{
    FUZZ_CHECK_MSG(error.message.contains(named), error.message);
}

// Every whole record of `before` but `changed` is in `after` as it was.
void onlyChanged(const QByteArray& before, const QByteArray& after, qint64 changed)
{
    FUZZ_CHECK(after.size() >= before.size());
    for (qint64 n = 1; n <= before.size() / tf::kRecordLength; ++n) {
        const auto bytes = [n](const QByteArray& file) {
            return QByteArrayView(file).sliced((n - 1) * tf::kRecordLength, tf::kRecordLength);
        };
        if (n != changed)
            FUZZ_CHECK_MSG(bytes(after) == bytes(before), QString::number(n));
    }
}

Enreg_Tirage roundTrip(const Enreg_Tirage& record)
{
    return Enreg_Tirage::decode(record.encode());
}

// Whether the result dialog takes a score: a decision or penalty code it
// knows, or none, in the fifth place.
bool codeTaken(const QString& score)
{
    return score.size() < 5 || QStringLiteral(" 1234ABFHMW").contains(score.at(4));
}

// The fight's link names the opponent: the fifth in a bronze fight (the
// other of its two boxes), else the one counting the distance between the
// boxes (1, 2, 4 or 8 records), the opponent lying as far beyond. Every other
// link is the competitor's own.
void checkFightLink(const Enreg_Tirage& result, const Enreg_Tirage& source, int target, int from)
{
    std::optional<std::pair<int, int>> link;
    for (const zone::Fight& bronze : zone::kBronzeFights) {
        if (target == bronze.winner && (from == bronze.first || from == bronze.second))
            link = {5, from == bronze.first ? bronze.second : bronze.first};
    }
    const int distance = std::abs(target - from);
    if (!link && (distance == 1 || distance == 2 || distance == 4 || distance == 8))
        link = {1 + std::countr_zero(unsigned(distance)), 2 * target - from};
    for (int k = 0; k < tf::kLienCount; ++k) {
        const bool named = link && k == link->first - 1;
        FUZZ_CHECK_MSG(result.Liens[std::size_t(k)] == (named ? link->second : roundTrip(source).Liens[std::size_t(k)]),
                       QStringLiteral("link %1: %2").arg(k + 1).arg(result.Liens[std::size_t(k)]));
    }
}

void ladderClick(DrawFile& file, const QString& path, tableau::TableauState& state, int half, int box, int closing)
{
    state.run.gModifAutorisee = true;
    state.repechage.gBaseRep = zone::halfBase(half);
    if (!tableau::Position_Rep(box, state))
        return;
    tableau::RepechageState& rep = state.repechage;
    FUZZ_CHECK(rep.gRecSource > 0 && rep.gRecCible > 0 && rep.gRecSource != rep.gRecCible);
    const auto filled = tableau::AFREP(file, half, state);
    if (!filled) {
        checkNamed(filled.error());
        return;
    }
    const QByteArray afterFill = fuzz_support::readFile(path);
    const Enreg_Tirage source = recordOf(afterFill, rep.gRecSource);
    const Enreg_Tirage fight = recordOf(afterFill, rep.gRecCible);

    const zone::Tables tables = zone::tablesInForce(state.settings.gDoubleRep, state.settings.gSimpleRep);
    const auto bye = tableau::advanceRepechageBye(file, rep.gRecSource, rep.gRecCible, tables, true);
    if (!bye) {
        checkNamed(bye.error());
        FUZZ_CHECK(fuzz_support::readFile(path) == afterFill);
        return;
    }
    if (bye.value()) {
        const QByteArray after = fuzz_support::readFile(path);
        onlyChanged(afterFill, after, rep.gRecCible);
        const Enreg_Tirage advanced = recordOf(after, rep.gRecCible);
        FUZZ_CHECK(source.isNamed() && *bye.value() == source.Nom);
        FUZZ_CHECK(advanced.Nom == source.Nom && advanced.Club == source.Club && advanced.Code == source.Code);
        FUZZ_CHECK(advanced.Score1.isEmpty() && advanced.Score2.isEmpty() && advanced.Texte.isEmpty());
        return;
    }
    FUZZ_CHECK(fuzz_support::readFile(path) == afterFill);

    const auto texts = tableau::Affiche_Resultat_Tableau(file, rep.gRecSource, rep.gRecCible);
    FUZZ_CHECK_MSG(texts.ok(), texts.error().message);
    FUZZ_CHECK(texts.value().nom == source.Nom && texts.value().club == source.Club);
    FUZZ_CHECK(texts.value().score1 == fight.Score1 && texts.value().score2 == fight.Score2
               && texts.value().texte == fight.Texte);
    auto opened = tableau::readFightAsRead(file, {rep.gRecSource, tableau::linkedOpponent(rep.gRecCible, rep.gRecSource),
                                                  rep.gRecCible});
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    rep.gCopieAutorisee = true;
    const auto before = tableau::Copie_Combattant(file, state);
    if (!before) {
        checkNamed(before.error());
        return;
    }
    FUZZ_CHECK(before.value() == fight);
    const QByteArray copied = fuzz_support::readFile(path);
    FUZZ_CHECK(copied == afterFill);

    if (closing == 3) {
        const auto name = tableau::Annuler(file, state);
        if (!name) {
            checkNamed(name.error());
            return;
        }
        FUZZ_CHECK(fuzz_support::readFile(path) == afterFill);
        FUZZ_CHECK(name.value() == fight.Nom);
        FUZZ_CHECK(!rep.gCopieAutorisee);
        return;
    }
    tableau::RepechageResultTexts typed = texts.value();
    typed.texte = QStringLiteral("Seoi NAGE");
    if (closing == 1)
        typed.score1 = QStringLiteral("0100Z");
    else if (closing == 2)
        typed.score2 = QStringLiteral("0000x");
    else
        typed.score1 = QStringLiteral("1000H");
    const auto validated = tableau::Validation(file, typed, state, nullptr, &opened.value());
    if (!validated) {
        checkNamed(validated.error());
        return;
    }
    const QByteArray after = fuzz_support::readFile(path);
    onlyChanged(afterFill, after, rep.gRecCible);
    // The score typed is refused; the other, as the fight record holds it,
    // may be refused first.
    const tableau::ValidationOutcome expected = !codeTaken(typed.score1)   ? tableau::ValidationOutcome::FirstRefused
                                                : !codeTaken(typed.score2) ? tableau::ValidationOutcome::SecondRefused
                                                                           : tableau::ValidationOutcome::Written;
    FUZZ_CHECK(closing != 1 || expected == tableau::ValidationOutcome::FirstRefused);
    FUZZ_CHECK(closing != 2 || expected != tableau::ValidationOutcome::Written);
    FUZZ_CHECK(validated.value() == expected);
    if (expected != tableau::ValidationOutcome::Written || !source.isNamed()) {
        FUZZ_CHECK(after == copied);
        return;
    }
    const Enreg_Tirage result = recordOf(after, rep.gRecCible);
    FUZZ_CHECK(result.Nom == source.Nom && result.Club == source.Club && result.Grade == source.Grade);
    FUZZ_CHECK(result.Score1 == QStringLiteral("1000H") && result.Score2 == roundTrip(fight).Score2);
    FUZZ_CHECK(result.Texte == QStringLiteral("seoi nage"));
    checkFightLink(result, source, rep.gRecCible, rep.gRecSource);
}

void tooltip(DrawFile& file, tableau::TableauState& state, int half, int box)
{
    state.repechage.gBaseRep = zone::halfBase(half);
    const int before = state.repechage.gRecSource;
    const int record = tableau::Info_Label_Rep_Record(box, state);
    FUZZ_CHECK((box > 16) == (record == before));
    const auto got = file.read(record);
    if (!got) {
        checkNamed(got.error());
        return;
    }
    const Enreg_Tirage& r = got.value().record;
    const QString text = tableau::infoLabelRepText(r);
    FUZZ_CHECK(text.size() == tf::kNom.width + tf::kCode.width + tf::kClub.width + tf::kScore1.width + tf::kScore2.width + 4);
    FUZZ_CHECK(text.startsWith(r.Nom) && text.mid(tf::kNom.width + 1).startsWith(r.Code));
    FUZZ_CHECK(text.at(tf::kNom.width + tf::kCode.width + tf::kClub.width + tf::kScore1.width + 3)
               == (r.Score1.trimmed().isEmpty() ? QLatin1Char(' ') : QLatin1Char('/')));
}

void twoSheets(DrawFile& file, const QString& path, tableau::TableauState& state, int sheet, int box, int closing)
{
    namespace deux = zone::DeuxFeuilles;
    state.repechage.gFeuilleRep2 = sheet;
    const QByteArray input = fuzz_support::readFile(path);
    const auto filled = tableau::Affiche_Rep2(file, state);
    if (!filled) {
        checkNamed(filled.error());
        return;
    }
    const QByteArray afterFill = fuzz_support::readFile(path);
    const int b = deux::kSheetOffset[sheet - 1];
    if (!state.run.gModifAutorisee) {
        FUZZ_CHECK(afterFill == input && filled.value().written == 0);
    } else {
        for (int i = 0; i < tableau::kRep2Boxes; ++i)
            FUZZ_CHECK(filled.value().boxes[std::size_t(i)] == recordOf(afterFill, b + tableau::rep2BoxRow(i)).Nom);
        const auto again = tableau::Affiche_Rep2(file, state);
        FUZZ_CHECK_MSG(again.ok(), again.error().message);
        FUZZ_CHECK(again.value().written == 0 && again.value().boxes == filled.value().boxes);
        FUZZ_CHECK(fuzz_support::readFile(path) == afterFill);
    }

    const std::optional<tableau::Rep2Fight> fight = tableau::rep2Fight(box);
    FUZZ_CHECK(fight.has_value() == (box < tableau::kRep2Boxes && box != 20));
    if (!fight)
        return;
    const int target = b + fight->target;
    const Enreg_Tirage source = recordOf(afterFill, b + fight->source);
    const Enreg_Tirage was = recordOf(afterFill, target);
    // A side nobody stands on: the window opens no dialog; a competitor
    // alone for good advances as a bye, with empty scores and technique.
    if (!tableau::bothSidesNamed(source.Nom, recordOf(afterFill, b + fight->opponent).Nom)) {
        const auto bye = tableau::advanceRep2Bye(file, sheet, fight->source, fight->opponent, fight->target,
                                                 state.run.gModifAutorisee);
        if (!bye) {
            checkNamed(bye.error());
            return;
        }
        const QByteArray after = fuzz_support::readFile(path);
        onlyChanged(afterFill, after, target);
        FUZZ_CHECK(!bye.value() || source.isNamed());
        if (!bye.value() || !state.run.gModifAutorisee) {
            FUZZ_CHECK(after == afterFill);
            return;
        }
        const Enreg_Tirage result = recordOf(after, target);
        FUZZ_CHECK(*bye.value() == result.Nom && result.Liens == was.Liens);
        FUZZ_CHECK(result.Nom == source.Nom && result.Club == source.Club && result.Code == source.Code
                   && result.Grade == source.Grade);
        FUZZ_CHECK(result.Score1.trimmed().isEmpty() && result.Score2.trimmed().isEmpty() && result.Texte.trimmed().isEmpty());
        return;
    }
    const auto button = closing == 0   ? tableau::ResultDialogButton::Validation
                        : closing == 1 ? tableau::ResultDialogButton::Effacer
                                       : tableau::ResultDialogButton::Annuler;
    const tableau::ResultDialogValues values{source.Nom, source.Club, source.Ligue, source.Code, source.Grade,
                                             QStringLiteral("0100 "), QStringLiteral("0010H"), QStringLiteral("Uchi MATA")};
    auto opened = tableau::readFightAsRead(file, {b + fight->source, b + fight->opponent, target});
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    const auto written = tableau::Rep2WriteResult(file, target, button, values, state.run.gModifAutorisee, nullptr,
                                                  &opened.value());
    if (!written) {
        checkNamed(written.error());
        return;
    }
    FUZZ_CHECK(written.value().refused == tableau::CorrectionWrite::Written);
    const auto name = std::optional<QString>(written.value().name);
    const QByteArray after = fuzz_support::readFile(path);
    onlyChanged(afterFill, after, target);
    if (button == tableau::ResultDialogButton::Annuler || !state.run.gModifAutorisee) {
        FUZZ_CHECK(after == afterFill);
        if (button == tableau::ResultDialogButton::Annuler)
            FUZZ_CHECK(name.value() == was.Nom);
        return;
    }
    const Enreg_Tirage result = recordOf(after, target);
    FUZZ_CHECK(result.Liens == was.Liens && name.value() == result.Nom);
    if (button == tableau::ResultDialogButton::Validation) {
        FUZZ_CHECK(result.Nom == source.Nom && result.Club == source.Club && result.Code == source.Code
                   && result.Grade == source.Grade);
        FUZZ_CHECK(result.Score1 == QStringLiteral("0100") && result.Score2 == QStringLiteral("0010H")
                   && result.Texte == QStringLiteral("uchi mata"));
    } else {
        Enreg_Tirage blank;
        blank.Liens = was.Liens;
        FUZZ_CHECK(result == blank);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int window = data[0] & 3;
    tableau::TableauState state;
    state.settings.gDoubleRep = (data[0] & 4) != 0;
    state.settings.gSimpleRep = (data[0] & 8) != 0;
    const int half = (data[0] & 16) != 0 ? 2 : 1;
    state.run.gModifAutorisee = (data[0] & 32) != 0;
    const int closing = data[0] >> 6;
    const int box = data[1];
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data + 2, size - 2);
    named = QDir::toNativeSeparators(path);
    auto opened = DrawFile::open(path, DrawFile::Mode::ReadWriteExisting);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    if (window == 0)
        ladderClick(*opened.value(), path, state, half, box % 17, closing);
    else if (window == 1)
        tooltip(*opened.value(), state, half, box % 18);
    else
        twoSheets(*opened.value(), path, state, half, box % 22, closing);
    return 0;
}
