#pragma once
// A competition running three team classes in the men's seniors (codes 8, 9
// and 10, each labelled EQU, after the seven weights) and a women's class:
// the weight table written byte by byte into a system folder, and each team
// class's bracket fought, its final won by a club named after its code
// ("CLUB 9"). Header-only test support.

#include "tests/common/catpoids_fields.h"
#include "tests/common/result_draws.h"
#include "tests/support/test_files.h"

#include <QDir>

#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace three_team_classes {

inline const QList<QList<QByteArray>> kCatpoidsRows = {
    {"M", "S", "1", "-60", "4", "00"},  {"M", "S", "2", "-66", "4", "00"},  {"M", "S", "3", "-73", "4", "00"},
    {"M", "S", "4", "-81", "4", "00"},  {"M", "S", "5", "-90", "4", "00"},  {"M", "S", "6", "-100", "4", "00"},
    {"M", "S", "7", "+100", "4", "00"}, {"M", "S", "8", "EQU", "4", "00"},  {"M", "S", "9", "EQU", "4", "00"},
    {"M", "S", "10", "EQU", "4", "00"}, {"F", "S", "1", "-48", "4", "00"},
};

// The team classes' codes, and the names each list gives them.
inline const QStringList kCodes = {QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
inline const QStringList kShownWeights = {"-60", "-66", "-73", "-81", "-90", "-100", "+100", "EQU 8", "EQU 9", "EQU 10"};

// The languages the results are checked in, and the men seniors' name there.
struct Language {
    const char* name;
    int position;     // 0 French, 1 English
    const char* men;  // the group's name in the results
};
inline void PrintTo(const Language& language, std::ostream* os)
{
    *os << language.name;
}
inline constexpr Language kLanguages[] = {
    {"French", 0, "Seniors masculins"},
    {"English", 1, "Men seniors"},
};

inline std::string languageName(const ::testing::TestParamInfo<Language>& info)
{
    return info.param.name;
}

inline void writeWeightTable(const QString& systemFolder)
{
    test_files::write(QDir(systemFolder).filePath(QStringLiteral("catpoids.dbf")),
                      test_dbf::table(test_dbf::kCatpoidsFields, kCatpoidsRows));
}

// MS8.TIV, MS9.TIV and MS10.TIV in `folder`, each fought to its end.
inline void writeFoughtDraws(const QString& folder)
{
    for (const QString& code : kCodes) {
        const QString winner = QStringLiteral("CLUB %1").arg(code);
        std::array<common::Enreg_Tirage, 8> teams;
        for (int k = 0; k < 8; ++k)
            teams[std::size_t(k)] = result_draws::person(k == 0 ? winner : QStringLiteral("TEAM %1-%2").arg(code).arg(k),
                                                         QStringLiteral("IDF"),
                                                         k == 0 ? winner : QStringLiteral("JC %1").arg(k));
        result_draws::doubleLadder(teams).writeTo(QDir(folder).filePath(QStringLiteral("MS%1.TIV").arg(code)));
    }
}

}  // namespace three_team_classes
