#pragma once
// A draw code: the sex letter, the age letter and the weight number of one
// weight class, the number written whole ("MS1", "MS10"). It names the draw
// file (MS10.TIV) and the pool database of the class, and is what the mat and
// day boxes of Imprevo hold, optionally followed by a half letter ("MS10A").
//
// The weight codes of a sex and age run from 1 to n, and n may pass 9: a code
// is never cut after its third character, or class 10 would read as class 1.
//
// A plain value; usable from any thread.

#include <QString>

namespace common {

struct DrawCode {
    QString text;    // the code as it stands: "MS10"
    int weight = 0;  // the weight number; 0 when the code holds none

    // The code at the start of `text`: its first two characters and every
    // digit that follows them. Without a digit there, its first three
    // characters, with no weight number. What follows the code (a half
    // letter) is text.mid(code.text.size()).
    static DrawCode atStart(const QString& text);

    // The code at the end of a file-name stem (MS10 of "MS10", EN1 of
    // "MSEN1"): its trailing digits and the two characters before them.
    // Without a trailing digit, its last three characters, with no weight number.
    static DrawCode atEnd(const QString& stem);
};

}  // namespace common
