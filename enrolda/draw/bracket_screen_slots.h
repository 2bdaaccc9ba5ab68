#pragma once
// What the two bracket screens show of an accepted draw: 64 slot labels each,
// 4 columns of 16 (label k in column k / 16, row k % 16), the first screen
// slots 1 to 64, the second slots 65 to 128. A slot shows the competitor's
// code and, after two blanks, the whole name (characters 1-3 and 26-47 of the
// competitor line, the name's padding left out), red for a seed: a name cut
// to its first letters tells two brothers apart no better than their club.
// An empty slot shows blanks and is never made visible.
//
// Every filled slot is shown, the even slots of a small draw included, so
// the screen never hides a competitor who is printed on the sheet.
//
// A plain value, computed from the draw's tables. One UI thread.

#include <QList>
#include <QString>

#include <array>

namespace enrolda {

class WeightClassDraw;

class BracketScreenSlots {
public:
    static constexpr int kLabels = 64;
    static constexpr int kRows = 16;
    static constexpr int kColumns = 4;
    // Characters of the longest slot text: code, two blanks, a name of 20.
    static constexpr int kTextLength = 25;

    struct Slot {
        QString text = QString(kTextLength, QLatin1Char(' '));
        bool seeded = false;  // shown in red
        bool filled() const { return !text.trimmed().isEmpty(); }
    };

    // Screen 1 (slots 1..64) or 2 (65..128) of the draw. The second screen
    // carries names only above 64 competitors.
    static BracketScreenSlots forScreen(const WeightClassDraw& tirage, int screen);

    // Whether the first screen offers the second ("Vers Tabl. 2"): from 64
    // competitors.
    static bool offersSecondScreen(int competitors);

    // The text of a competitor line on a screen.
    static QString slotText(const QString& ligne);

    const Slot& label(int k) const { return labels_.at(k); }
    int filledCount() const;

private:
    std::array<Slot, kLabels> labels_{};
};

}  // namespace enrolda
