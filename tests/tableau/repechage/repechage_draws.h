#pragma once
// Draw files of brackets played up to the semi-finals or the finals, written
// byte by byte from the format (tests/common/hand_draw_record.h) as the
// draw and the bracket's result entry leave them: each fight won by its upper
// competitor unless the upper place is empty or the test names an upset;
// the winner's copy in the node with "1000 " and the loser's "0000 " score
// (blank scores past a bye); link L of the node names the loser's node (the
// empty place past a bye, none after an X or W), the winner's lower links
// come along with its copy.

#include "tests/common/hand_draw_record.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <set>

namespace repechage_draws {

using hand_draw::Fields;
using hand_draw::handRecord;

// A competitor's fields: name, code and club derived from its number.
inline Fields competitor(int i, const QByteArray& name = {})
{
    Fields f;
    f.nom = name.isEmpty() ? "COMBATTANT " + QByteArray::number(i) : name;
    f.code = "C" + QByteArray::number(i % 100).rightJustified(2, '0');
    f.ligue = "LIG" + QByteArray::number(i % 7);
    f.club = "CLUB " + QByteArray::number(i);
    f.grade = "1D";
    return f;
}

class HandDraw {
public:
    // Record n as fields (blank when never set).
    Fields& at(int n) { return records_[n]; }
    bool has(int n) const { return records_.count(n) != 0; }

    // Places competitors in the first-round records of the sheet with base b.
    void place(int record, const Fields& f) { records_[record] = f; }

    // Plays the sheet with base b up to level `upTo` (4: semi-finals, 5:
    // finals, 6: the sheet's winner). Fights whose node is in `upsets` go to
    // the lower competitor. Decision codes of the loser by node in `codes`.
    void play(int b, int upTo, const std::set<int>& upsets = {}, const std::map<int, char>& codes = {})
    {
        for (int L = 1; L <= upTo; ++L) {
            for (int o = 1 << L; o < 128; o += 1 << (L + 1)) {
                const int step = 1 << (L - 1);
                const Fields upper = get(b + o - step);
                const Fields lower = get(b + o + step);
                const bool upperNamed = !upper.nom.trimmed().isEmpty();
                const bool lowerNamed = !lower.nom.trimmed().isEmpty();
                if (!upperNamed && !lowerNamed)
                    continue;
                const bool lowerWins = !upperNamed || (lowerNamed && upsets.count(b + o));
                Fields node = lowerWins ? lower : upper;
                for (int k = L; k < 7; ++k)
                    node.links[k] = 0;
                node.score1.clear();
                node.score2.clear();
                node.texte.clear();
                if (upperNamed && lowerNamed) {
                    node.score1 = "1000 ";
                    const auto code = codes.find(b + o);
                    node.score2 = QByteArray("0000") + (code == codes.end() ? ' ' : code->second);
                    node.texte = "ippon";
                }
                // Link L names the loser's node, a bye's empty place too;
                // none after an X or W.
                const int loserNode = lowerWins ? b + o - step : b + o + step;
                const char code = node.score2.size() == 5 ? node.score2.at(4) : ' ';
                node.links[L - 1] = (code == 'X' || code == 'x' || code == 'W' || code == 'w') ? 0 : loserNode;
                records_[b + o] = node;
            }
        }
    }

    // The file's bytes: records 1 to `last`, blank where none was set.
    QByteArray bytes(int last) const
    {
        QByteArray out;
        for (int n = 1; n <= last; ++n)
            out += handRecord(get(n));
        return out;
    }

    // In place, as a mat PC writes the records of a draw file another holds
    // open: a program that has it open reads the new records.
    void writeTo(const QString& path, int last) const { test_files::writeInPlace(path, bytes(last)); }

    Fields get(int n) const
    {
        const auto found = records_.find(n);
        return found == records_.end() ? Fields{} : found->second;
    }

private:
    std::map<int, Fields> records_;
};

// The record's bytes inside a file's bytes.
inline QByteArray recordOf(const QByteArray& file, int n)
{
    return file.mid((n - 1) * 91, 91);
}

// The first-round records of a sheet of 64 holding `count` competitors one
// every 64/count slots from slot 1 (count a power of two), or in slots 1 to
// count (other counts).
inline HandDraw drawOf(int count, int b = 0, int firstNumber = 1)
{
    HandDraw d;
    const bool spread = (count & (count - 1)) == 0;
    for (int i = 0; i < count; ++i) {
        const int slot = spread ? i * (64 / count) + 1 : i + 1;
        d.place(b + 2 * slot - 1, competitor(firstNumber + i));
    }
    return d;
}

// Eight competitors fought to the final, each fight to the upper one; in
// half 1 of the double repechage COMBATTANT 2 and COMBATTANT 4 have come
// past the empty boxes and meet in the repechage final (136 against 152,
// its winner into 144), whose winner meets the other half's beaten
// semi-finalist (159) in the bronze fight (160).
inline HandDraw eightAtTheirRepechageFinal()
{
    HandDraw draw = drawOf(8);
    draw.play(0, 6);
    draw.at(140) = competitor(2);
    draw.at(136) = competitor(2);
    draw.at(156) = competitor(4);
    draw.at(152) = competitor(4);
    draw.at(193).code = "  8";
    return draw;
}

// Seventy competitors, 1 to 35 in slots 1 to 35 of sheet 1 and 36 to 70 in
// slots 1 to 35 of sheet 2; the first `sheetsFought` sheets fought to their
// winner (each fight to the upper competitor: COMBATTANT 1 and 36).
inline HandDraw seventy(int sheetsFought)
{
    HandDraw draw;
    for (int s = 1; s <= 35; ++s) {
        draw.place(2 * s - 1, competitor(s));
        draw.place(300 + 2 * s - 1, competitor(35 + s));
    }
    for (int sheet = 0; sheet < sheetsFought; ++sheet)
        draw.play(300 * sheet, 6);
    draw.at(193).code = " 70";
    return draw;
}

// 100 competitors: 1 to 64 in the slots of sheet 1, 65 to 100 in slots 1 to
// 36 of sheet 2, both sheets played to their winner (upper wins).
inline HandDraw hundred()
{
    HandDraw d = drawOf(64);
    const HandDraw second = drawOf(36, 300, 65);
    for (int n = 301; n <= 427; n += 2) {
        if (second.has(n))
            d.place(n, second.get(n));
    }
    d.play(0, 6);
    d.play(300, 6);
    return d;
}

}  // namespace repechage_draws
