// A result entered on Tableau's bracket window from any draw file: the
// click on a label, the result dialog's form with its counter buttons, and
// the recording of the outcome into the winner node.
//
// Byte 0: the label clicked (bits 0-3, of the 14 that name a fight), the
// sheet (bit 4), the last-rounds view (bit 5) and a correction confirmed
// (bit 6: the later records the outcome undoes are read and emptied with
// it, on the double tables). Byte 1: the vertical
// offset of the first-rounds view (bits 0-2, 16 records a step), how the
// dialog closes (bits 3-4: validated, cleared, no dialog with the fight
// clock, validated after the counters were pressed), the systematic variant
// (bit 5) and the count of the class (bits 6-7). Bytes 2-5: four presses on
// the counter labels (bits 0-3 the label, bit 7 the left button). The rest
// is MS1.TIV.
//
// The form keeps each score to its counters, one digit each, and refuses a
// penalty code only when the score's fifth character is not one it takes.
// The recording writes the winner node as it says (the dialog's identity,
// scores and technique, blank once cleared, as stored without a dialog;
// links carried from the clicked record, the fight's link naming the
// opponent) and the systematic copy, and no other byte; or it fails naming
// the file and writes nothing. A correction reads only records that follow
// the node, empties those that hold a recorded winner, names among them
// only fights whose result it read, and then leaves the file as the node, the emptying
// and the bye advance make it.

#include "common/draw_file.h"
#include "common/enreg_tirage.h"
#include "common/fight_number.h"
#include "common/score_combat.h"
#include "fuzz/fuzz_support.h"
#include "tableau/bracket/avance_exempts.h"
#include "tableau/bracket/class_fights.h"
#include "tableau/bracket/later_fights.h"
#include "tableau/bracket/result_entry.h"
#include "tableau/bracket/result_form.h"

#include <QDir>

namespace {

namespace tf = common::tirage_format;
using common::Enreg_Tirage;
using tableau::DialogOutcome;
using tableau::ResultForm;

constexpr std::array<int, 14> kLabels = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
constexpr std::array<int, 4> kCounts = {16, 40, 64, 100};

// A record as the draw file gives it: one the file holds only in part (cut
// at its end) reads as zeros, as one past its end.
QByteArray recordBytes(const QByteArray& file, qint64 n)
{
    const QByteArray bytes = file.mid((n - 1) * tf::kRecordLength, tf::kRecordLength);
    return bytes.size() == tf::kRecordLength ? bytes : QByteArray(tf::kRecordLength, '\0');
}

// A text as a field of `width` gives it back: cut, without its padding.
QString fieldText(const QString& text, int width)
{
    Enreg_Tirage record;
    record.Nom = text.left(width);
    return Enreg_Tirage::decode(record.encode()).Nom;
}

void checkForm(ResultForm& form, const std::uint8_t* presses)
{
    FUZZ_CHECK(form.nom.size() == tf::kNom.width);
    FUZZ_CHECK(form.texte1.size() >= tf::kScore1.width && form.texte2.size() >= tf::kScore2.width);
    std::array<bool, ResultForm::kLabels> pressed{};
    for (int p = 0; p < 4; ++p) {
        const int label = presses[p] & 15;
        if (label >= ResultForm::kLabels)
            continue;
        form.pressLabel(label, (presses[p] & 0x80) != 0);
        pressed[std::size_t(label)] = true;
    }
    QString joined1, joined2;
    for (int k = 0; k < ResultForm::kBoxes; ++k) {
        joined1 += form.text2[std::size_t(k)];
        joined2 += form.text5[std::size_t(k)];
    }
    if (std::find(pressed.begin(), pressed.end(), true) != pressed.end())
        FUZZ_CHECK(form.texte1 == joined1 && form.texte2 == joined2);
    // A counter pressed, or credited by the other side's penalty, holds one digit.
    for (int k = 0; k < ResultForm::kPenaltyBox; ++k) {
        for (const auto* boxes : {&form.text2, &form.text5}) {
            const QString& box = (*boxes)[std::size_t(k)];
            const bool own = boxes == &form.text2 ? pressed[std::size_t(k)] : pressed[std::size_t(k + ResultForm::kBoxes)];
            if (own)
                FUZZ_CHECK_MSG(box.size() == 1 && box.at(0).isDigit(), box);
        }
    }
    const ResultForm::Refusal refusal = form.check();
    const auto fifth = [](const QString& score) {
        return score.size() > common::Score_Combat::kCodePosition ? QString(score.at(common::Score_Combat::kCodePosition))
                                                                  : QStringLiteral(" ");
    };
    const bool winnerTaken = QStringLiteral(" 1234ABFHMW").contains(fifth(form.texte1));
    const bool loserTaken = QStringLiteral(" 1234ABFHMWX").contains(fifth(form.texte2));
    FUZZ_CHECK(refusal == (!winnerTaken ? ResultForm::Refusal::WinnerPenalty
                                        : !loserTaken ? ResultForm::Refusal::LoserPenalty : ResultForm::Refusal::None));
}

// The outcome recorded as a confirmed correction of the stored result.
int checkCorrection(common::DrawFile& file, const QString& path, const QByteArray& input,
                    const tableau::EntryTarget& target, const tableau::EntryStart& start, const DialogOutcome& outcome,
                    int count)
{
    const QString named = QDir::toNativeSeparators(path);
    const tableau::ClassFights fights =
        tableau::classFights({count, common::Zone_Repechage::Tables::Double, false, false});
    auto later = tableau::readLaterFights(file, fights, target.winnerNode);
    if (!later) {
        FUZZ_CHECK_MSG(later.error().message.contains(named), later.error().message);
        return 0;
    }
    const std::vector<int> following = tableau::followingRecords(fights, target.winnerNode);
    for (const int n : later.value().toEmpty) {
        FUZZ_CHECK(std::find(following.begin(), following.end(), n) != following.end());
        FUZZ_CHECK(common::holdsRecordedWinner(Enreg_Tirage::decode(recordBytes(input, n))));
    }
    for (const tableau::LaterFight& f : later.value().fought) {
        FUZZ_CHECK(std::find(later.value().toEmpty.begin(), later.value().toEmpty.end(), f.fight.winner)
                   != later.value().toEmpty.end());
        FUZZ_CHECK(f.winner == Enreg_Tirage::decode(recordBytes(input, f.fight.winner)));
    }
    FUZZ_CHECK(later.value().stored == Enreg_Tirage::decode(recordBytes(input, target.winnerNode)));

    const auto recorded = tableau::recordEntry(file, target, start, outcome, false, count, &later.value());
    const QByteArray after = fuzz_support::readFile(path);
    if (!recorded) {
        FUZZ_CHECK_MSG(recorded.error().message.contains(named), recorded.error().message);
        return 0;
    }
    FUZZ_CHECK(recorded.value().written);
    // What the file must hold: the node as recorded, the later records
    // blank, then the byes advanced.
    const QString expectedPath =
        fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS2.TIV"),
                                 reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
    auto expected = common::DrawFile::open(expectedPath, common::DrawFile::Mode::ReadWrite);
    FUZZ_CHECK(expected.ok());
    FUZZ_CHECK(expected.value()->write(target.winnerNode, recorded.value().winnerNode).ok());
    for (const int n : later.value().toEmpty)
        FUZZ_CHECK(expected.value()->write(n, Enreg_Tirage{}).ok());
    if (!later.value().toEmpty.empty())
        FUZZ_CHECK(tableau::Avance_Exempts(*expected.value(), count).ok());
    const QByteArray wanted = fuzz_support::readFile(expectedPath);
    qsizetype differs = 0;
    while (differs < std::min(after.size(), wanted.size()) && after[differs] == wanted[differs])
        ++differs;
    FUZZ_CHECK_MSG(after == wanted, QStringLiteral("first difference at byte %1 (record %2) of %3 and %4 bytes")
                                        .arg(differs)
                                        .arg(differs / tf::kRecordLength + 1)
                                        .arg(after.size())
                                        .arg(wanted.size()));
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kHeader = 6;
    if (size < kHeader)
        return 0;
    tableau::LabelWindow window;
    const int label = kLabels[std::size_t(data[0] & 15) % kLabels.size()];
    window.baseFeuille = (data[0] & 16) != 0 ? 300 : 0;
    window.vueDerniersTours = (data[0] & 32) != 0 ? 32 : 0;
    window.decalageVertical = window.vueDerniersTours > 0 ? 0 : 16 * (data[1] & 7);
    const int closing = (data[1] >> 3) & 3;
    const bool systematique = (data[1] & 32) != 0;
    const int count = kCounts[std::size_t(data[1] >> 6)];

    const QByteArray input(reinterpret_cast<const char*>(data + kHeader), qsizetype(size - kHeader));
    const QString path = fuzz_support::writeInput(fuzz_support::freshFolder(), QStringLiteral("MS1.TIV"), data + kHeader,
                                                  size - kHeader);
    const QString named = QDir::toNativeSeparators(path);
    auto opened = common::DrawFile::open(path, common::DrawFile::Mode::ReadWrite);
    FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
    common::DrawFile& file = *opened.value();

    const auto target = tableau::locateEntry(window, label);
    if (!target)
        return 0;
    FUZZ_CHECK(target->level >= 1 && target->level <= 7 && target->winnerNode >= 1 && target->opponent >= 1);
    // The record clicked is the one the label shows.
    FUZZ_CHECK_MSG(tableau::labelRecord(window, label) == target->record, QString::number(target->record));
    auto start = tableau::beginEntry(file, *target);
    if (!start) {
        FUZZ_CHECK_MSG(start.error().message.contains(named), start.error().message);
        return 0;
    }
    const Enreg_Tirage stored = Enreg_Tirage::decode(recordBytes(input, target->winnerNode));
    FUZZ_CHECK(start.value().clicked == Enreg_Tirage::decode(recordBytes(input, target->record)));
    FUZZ_CHECK(start.value().winner == stored);

    ResultForm form = ResultForm::forEntry(start.value().clicked, start.value().winner);
    if (closing == 3)
        checkForm(form, data + 2);
    DialogOutcome outcome;
    outcome.kind = closing == 1 ? DialogOutcome::Kind::Cleared
                   : closing == 2 ? DialogOutcome::Kind::Stored
                                  : DialogOutcome::Kind::Validated;
    if (outcome.kind == DialogOutcome::Kind::Validated)
        outcome.result = form.validated();

    if ((data[0] & 64) != 0)
        return checkCorrection(file, path, input, *target, start.value(), outcome, count);

    const auto recorded = tableau::recordEntry(file, *target, start.value(), outcome, systematique, count);
    const QByteArray after = fuzz_support::readFile(path);
    if (!recorded) {
        FUZZ_CHECK_MSG(recorded.error().message.contains(named), recorded.error().message);
        FUZZ_CHECK(after == input);
        return 0;
    }

    // The winner node as written.
    const Enreg_Tirage node = Enreg_Tirage::decode(recordBytes(after, target->winnerNode));
    FUZZ_CHECK(recordBytes(after, target->winnerNode) == recorded.value().winnerNode.encode());
    const auto same = [](const QString& written, const QString& wanted, int width) {
        return written == fieldText(wanted, width);
    };
    switch (outcome.kind) {
    case DialogOutcome::Kind::Validated:
        FUZZ_CHECK(same(node.Nom, form.nom, tf::kNom.width) && same(node.Club, form.club, tf::kClub.width)
                   && same(node.Ligue, form.ligue, tf::kLigue.width) && same(node.Code, form.code, tf::kCode.width));
        FUZZ_CHECK(same(node.Score1, form.texte1, tf::kScore1.width) && same(node.Score2, form.texte2, tf::kScore2.width));
        FUZZ_CHECK(same(node.Texte, form.texte3.toLower(), tf::kTexte.width));
        break;
    case DialogOutcome::Kind::Cleared:
        FUZZ_CHECK(node.Nom.isEmpty() && node.Code.isEmpty() && node.Club.isEmpty() && node.Score1.isEmpty()
                   && node.Score2.isEmpty() && node.Texte.isEmpty());
        break;
    case DialogOutcome::Kind::Stored:
        FUZZ_CHECK(node.Nom == stored.Nom && node.Code == stored.Code && node.Club == stored.Club
                   && node.Score1 == stored.Score1 && node.Score2 == stored.Score2 && node.Texte == stored.Texte);
        break;
    }
    if (outcome.kind != DialogOutcome::Kind::Stored) {
        const Enreg_Tirage& clicked = start.value().clicked;
        for (int k = 0; k < std::min(target->level - 1, 5); ++k)
            FUZZ_CHECK(node.Liens[std::size_t(k)] == (k == 4 && clicked.Nom.trimmed().isEmpty() ? 0 : clicked.Liens[std::size_t(k)]));
    }
    if (!common::Score_Combat::fromField(node.Score2).withholdsLink()) {
        FUZZ_CHECK(node.Liens[std::size_t(target->level - 1)] == (node.Nom.trimmed().isEmpty() ? 0 : target->opponent));
        for (int k = target->level; k < tf::kLienCount - 1; ++k)
            FUZZ_CHECK(node.Liens[std::size_t(k)] == 0);
    }

    // The systematic copy: the beaten opponent, or the blank node.
    const std::optional<int> copy = recorded.value().systematicCopy;
    FUZZ_CHECK(copy == (systematique ? tableau::systematicTarget(*target, count) : std::nullopt));
    if (copy) {
        const QByteArray expected = node.Nom.trimmed().isEmpty()
                                        ? recordBytes(after, target->winnerNode)
                                        : Enreg_Tirage::decode(recordBytes(input, target->opponent)).encode();
        FUZZ_CHECK(recordBytes(after, *copy) == expected);
    }

    // No other byte.
    FUZZ_CHECK(after.size() >= input.size());
    const qint64 whole = input.size() / tf::kRecordLength;
    for (qint64 n = 1; n <= whole; ++n) {
        const auto bytes = [n](const QByteArray& file) {
            return QByteArrayView(file).sliced((n - 1) * tf::kRecordLength, tf::kRecordLength);
        };
        if (n != target->winnerNode && (!copy || n != *copy))
            FUZZ_CHECK_MSG(bytes(after) == bytes(input), QString::number(n));
    }
    return 0;
}
