#pragma once
// The lines of one fight-order text file being written, built in memory and
// handed over as the file's bytes (see fight_order_format.h).
//
// A plain value; one UI thread.

#include "platform/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace imprevo {

class FightOrderText {
public:
    // `line` followed by blanks up to the next zone start (at least one).
    static QString zoneMove(const QString& line);
    // A fight number as written in a line: sign position, digits, blank.
    static QString number(double n);
    // A fight number as written into a winner record: the digits alone.
    static QString numberText(double n);
    // The first fight number an operator typed in a box: a whole number from
    // 0 up, blanks around it aside. Nothing for anything else ("2.5", "-1",
    // "abc", an empty box): numbers written into the draws must read back as
    // fight numbers.
    static std::optional<int> firstNumber(const QString& box);
    // Code (blank shown as `blankCode`, else as stored, 3 wide), a blank and
    // the 20 characters of Nom: the start of a fighter line.
    static QString fighterText(const QString& code, const QString& nom, const QString& blankCode);

    // The heading of a mat's file: a zone move, the first 7 characters of stem.
    void heading(const QString& stem);
    void line(const QString& text);
    // n, a zone move, the label.
    void numberLine(double n, const QString& label);
    // A fighter of a mat's file: text, colour, record number, draw file name.
    void fighterLine(const QString& text, const QString& colour, int record, const QString& drawFile);
    // A fighter of a repechage or final-block file: text and colour only.
    void fighterLine(const QString& text, const QString& colour);

    bool isEmpty() const { return bytes_.isEmpty(); }
    // Windows-1252, every line ended by CR LF.
    const QByteArray& bytes() const { return bytes_; }

    // Writes the lines as the file at `path`, replacing it whole (never left
    // half-written); with `append`, after what the file holds now (a missing
    // file is created). Error: the file cannot be read or written, or the
    // file to append to is larger than a fight-order file can be (Invalid).
    platform::Status save(const QString& path, bool append = false) const;

private:
    QByteArray bytes_;
};

}  // namespace imprevo
