#pragma once
// Fichier_Resultats: the three result text files of a competition, written
// into its folder by Enrolda's and Imprevo's results. Each is named by a
// letter, the month (1 to 12, no leading zero) and the four-digit year of the
// day they are written, then ".txt" (R92025.txt in September 2025), so a new
// month starts new files and a second run in the month replaces them. No
// program of the suite reads them back.
//
// - R: one line per placed competitor: the weight digit, the place, Nom (20),
//   Club (15), Ligue (10), Code (3), " 0", the weight label, sex and age.
// - F: one line per placed competitor: "T", the day of the class as year,
//   month and day (8, "20251216"), sex and age, the weight digit, the place,
//   the same day with "/" (10, "2025/12/16"), the label, 22 blanks, the
//   place, Nom, Club, "T", the first three characters of the draw code, Club,
//   2 blanks, Ligue, 3 blanks, the digit.
// - I: the readable list, by sex: the heading "Résultats Féminins" and a
//   blank line, the women's classes, then the same for the men; per class
//   "/" + label + " Kg" (the label as the results name the class: an age
//   group's team classes with their codes, "/EQU 9 Kg"), one line per place
//   ("- 1-" + Nom + " - " + Club) and a line " " once its fifths and
//   sevenths were read, or after the places of a pool class
//   (ResultsCategory::closesWithRule).
//
// The weight digit is the third character of the draw code: classes 1 and
// 10 to 19 share the digit "1", and the F line's three characters of the
// code with it ("FC1" for FC1, FC10 and FC11). Every other field keeps its
// width, so a reader finds them from either end of the line; the label, the
// one field as long as its text, tells the classes apart: it is the weight
// label, which differs between the weights of a sex and age group, and
// where team classes share theirs, the label with the class's code
// (ResultsCategory::shownLabel, "EQU 10").
//
// The draw record's fields keep their full widths, blanks included. Lines are
// Windows-1252 and end with CR LF.
//
// Plain functions; one UI thread.

#include "common/results_pass.h"
#include "platform/result.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace common {

namespace resultats_format {

inline constexpr char kLineEnd[] = "\r\n";
inline constexpr char kLetters[] = {'R', 'F', 'I'};
inline constexpr char kExtension[] = ".txt";
inline constexpr char kFixedZero[] = " 0";  // R: a field that carries no data
inline constexpr int kBlanksBeforePlace = 22;  // F: between the label and the place
inline constexpr char kDate8[] = "yyyyMMdd";     // F: the day of the class, twice
inline constexpr char kDate10[] = "yyyy/MM/dd";

}  // namespace resultats_format

class Fichier_Resultats {
public:
    struct Contents {
        QByteArray r;
        QByteArray f;
        QByteArray i;
    };

    // "R92025.txt" for letter 'R' on a day of September 2025.
    static QString fileName(char letter, QDate today);

    // The lines of one placed competitor, without their line end.
    static QString lineR(const ResultsCategory& category, const PlaceFinder::Placed& placed);
    static QString lineF(const ResultsCategory& category, const PlaceFinder::Placed& placed);
    static QString lineI(const PlaceFinder::Placed& placed);

    // The three files' bytes for the passes: R and F in the order of the
    // passes, I by sex.
    static Contents build(const QList<ResultsPass>& passes);

    // Writes the three files into folder (an existing file of the name is
    // replaced whatever the case of its name), each whole or not at all.
    // Returns one error per file that could not be written, naming it; the
    // others are written all the same.
    static QList<platform::Error> write(const QString& folder, const QList<ResultsPass>& passes, QDate today);
};

}  // namespace common
