#pragma once
// Draw files for the bracket tests, written byte by byte from hand records
// (tests/common/hand_draw_record.h).

#include "tests/common/hand_draw_record.h"
#include "tests/support/test_files.h"

#include <QByteArray>
#include <QString>

#include <map>

namespace bracket_files {

using hand_draw::Fields;
using hand_draw::handRecord;

// A competitor named `nom` of club `club`.
inline Fields person(const char* nom, const char* club = "CLUB")
{
    Fields f;
    f.code = "IDF";
    f.ligue = "PARI";
    f.club = club;
    f.nom = nom;
    f.grade = "NO";
    return f;
}

// The header record 193 with its count and a title spread over Nom, Ligue and Club.
inline Fields header(const char* count)
{
    Fields f;
    f.code = count;
    f.nom = "CHAMPIONNAT DEPARTEM";
    f.ligue = "ENTAL 2024";
    return f;
}

// `records` records, blank but for those given.
inline QByteArray drawBytes(const std::map<int, Fields>& given, int records = 195)
{
    QByteArray bytes;
    for (int n = 1; n <= records; ++n) {
        const auto found = given.find(n);
        bytes += found == given.end() ? hand_draw::kBlankRecord : handRecord(found->second);
    }
    return bytes;
}

// A bracket of eight in the first-round slots 1, 3 ... 15, nothing fought:
// DURAND LUC against PETIT MARC in the first fight.
inline QByteArray bracketOfEight()
{
    std::map<int, Fields> given;
    const char* names[] = {"DURAND LUC", "PETIT MARC", "MARTIN PAUL", "BERNARD LEO",
                           "ROUX JEAN",  "FAURE MAX",  "GIRARD TOM",  "MOREL NOE"};
    for (int s = 0; s < 8; ++s)
        given[2 * s + 1] = person(names[s]);
    given[193] = header("  8");
    return drawBytes(given, 197);
}

inline QByteArray recordOf(const QByteArray& file, int n)
{
    return file.mid((n - 1) * 91, 91);
}

}  // namespace bracket_files
