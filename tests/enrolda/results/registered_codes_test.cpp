/*
 * Checks, case by case, which code `RegisteredCodes::codeOf` gives a medallist of MS3: the
 * département or inter-region from his own row in the category file, matched by name, club and
 * sex. A pool mark in the row's code is looked up as his club's département in the club list.
 * Disagreeing rows, an unknown or doubled club, or a blank code give no code. Each case builds a
 * fresh `RegisteredCodes` from its rows and the shared club list.
 */
#include "enrolda/results/registered_codes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using enrolda::RegisteredCodes;
using Code = RegisteredCodes::Code;

// Only the code is set, so `codeOf` has nothing but "MS3" to tell the category by.
common::ResultsCategory category(const char* code)
{
    common::ResultsCategory c;
    c.code = QLatin1String(code);
    return c;
}

common::Enreg_Tirage competitor(const char* nom, const char* club)
{
    common::Enreg_Tirage r;
    r.Nom = QLatin1String(nom);
    r.Club = QLatin1String(club);
    r.Code = QStringLiteral("XYZ");  // the draw's separation code, never the answer
    return r;
}

// Where a medallist of MS3 counts, by what his category file and the club
// list hold.
TEST(RegisteredCodes, AMedallistCountsUnderHisOwnRowsCodeOrUnderNone)
{
    // DOJO TWICE appears twice with départements 13 and 83, so a pool mark for that club cannot
    // settle on one département. The first club's full name is longer than the cut "JUDO CLUB DE
    // LA" a row keeps, yet it still resolves to 59.
    const QList<common::ClubTable::Club> clubs = {{"JUDO CLUB DE LA VALLEE DU NORD", "59", "NORD", "01", "", ""},
                                                  {"DOJO TWICE", "13", "SUD", "09", "", ""},
                                                  {"DOJO TWICE", "83", "SUD", "09", "", ""}};
    // `club` defaults to JC ARRAS. Only the pool-mark cases override it, so the draw's club
    // matches their row's club.
    struct Case {
        const char* name;
        QList<RegisteredCodes::Row> rows;
        Code code;
        std::optional<QString> wanted;
        const char* club = "JC ARRAS";  // his club in the draw
    };
    const Case cases[] = {
        {"his row's département", {{"M", "3", "DUPONT Jean", "JC ARRAS", "62", "01"}}, Code::Departement, "62"},
        {"his row's inter-region", {{"M", "3", "DUPONT Jean", "JC ARRAS", "62", "01"}}, Code::IR, "01"},
        {"a pool mark: his club's département, the club's name cut as the row keeps it",
         {{"M", "3", "DUPONT Jean", "JUDO CLUB DE LA", "P1", "01"}}, Code::Departement, "59", "JUDO CLUB DE LA"},
        {"a pool mark, his club twice in the list with two départements",
         {{"M", "3", "DUPONT Jean", "DOJO TWICE", "PB", "09"}}, Code::Departement, std::nullopt, "DOJO TWICE"},
        {"a pool mark, his club not in the list", {{"M", "3", "DUPONT Jean", "JC ARRAS", "P2", "01"}},
         Code::Departement, std::nullopt},
        {"no row of his name", {{"M", "3", "DUPOND Jean", "JC ARRAS", "62", "01"}}, Code::Departement, std::nullopt},
        {"a namesake of another club only", {{"M", "3", "DUPONT Jean", "JC LENS", "62", "01"}}, Code::Departement,
         std::nullopt},
        {"a namesake of the other sex only", {{"F", "3", "DUPONT Jean", "JC ARRAS", "62", "01"}}, Code::Departement,
         std::nullopt},
        {"a blank code", {{"M", "3", "DUPONT Jean", "JC ARRAS", "", "01"}}, Code::Departement, std::nullopt},
        {"two rows of his class that disagree",
         {{"M", "3", "DUPONT Jean", "JC ARRAS", "62", "01"}, {"M", "3", "DUPONT Jean", "JC ARRAS", "59", "01"}},
         Code::Departement, std::nullopt},
        {"two rows that agree on the code asked",
         {{"M", "3", "DUPONT Jean", "JC ARRAS", "62", "01"}, {"M", "3", "DUPONT Jean", "JC ARRAS", "59", "01"}},
         Code::IR, "01"},
        {"his row in his class over one in another",
         {{"M", "5", "DUPONT Jean", "JC ARRAS", "59", "01"}, {"M", "3", "DUPONT Jean", "JC ARRAS", "62", "01"}},
         Code::Departement, "62"},
        {"his only row, in another class", {{"M", "5", "DUPONT Jean", "JC ARRAS", "59", "01"}}, Code::Departement,
         "59"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const RegisteredCodes registered(k.rows, clubs);
        // Both sides fall back to "(none)", so an expected absence compares equal and a mismatch
        // prints readable text instead of an empty optional.
        EXPECT_EQ(registered.codeOf(category("MS3"), competitor("DUPONT Jean", k.club), k.code)
                      .value_or(QStringLiteral("(none)")),
                  k.wanted.value_or(QStringLiteral("(none)")));
    }
}

}  // namespace
