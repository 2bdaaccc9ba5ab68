// README's sentence on the number of bouts of a team encounter, held against
// what Tableau gives each age group: each claim of the sentence is a row of
// the table below, found word for word in README's section on pools and
// teams and checked on every prefix it speaks of, under the four settings
// of "Equipe Masculine 7 Cbt" and "Equipe Féminine 7 Cbt".

#include "tableau/frame/category_table.h"
#include "tests/support/readme_paragraph.h"

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include "tests/support/documentation.h"
#include <gtest/gtest.h>

#include <functional>

namespace {

const QStringList kTeamClassPrefixes = {QStringLiteral("MS"), QStringLiteral("FS"), QStringLiteral("MJ"), QStringLiteral("MC"),
                               QStringLiteral("MM"), QStringLiteral("FM"), QStringLiteral("FJ"), QStringLiteral("FC"),
                               QStringLiteral("MB"), QStringLiteral("FB"), QStringLiteral("MP"), QStringLiteral("FP")};

// The documentation's section on pools and teams, its lines joined by single
// blanks.
QString poolsAndTeamsSection()
{
    return readme_paragraph::opening(QStringLiteral("**Pools and teams in Tableau.**"));
}

struct Claim {
    const char* words;         // as README says it
    QStringList prefixes;      // the age groups it speaks of; empty: every one no claim before named
    std::function<int(bool men7, bool women7)> bouts;
};

TEST(TeamBoutsReadme, TheSentenceOnSevenBoutsSaysWhatEachAgeGroupFights)
{
    const QList<Claim> claims = {
        {"\"Equipe Masculine 7 Cbt\" gives seven bouts to the men's senior team classes",
         {QStringLiteral("MS")}, [](bool men7, bool) { return men7 ? 7 : 5; }},
        {"and \"Equipe Féminine 7 Cbt\" to the women's, five when unticked",
         {QStringLiteral("FS")}, [](bool, bool women7) { return women7 ? 7 : 5; }},
        {"junior men's team classes fight four bouts", {QStringLiteral("MJ")}, [](bool, bool) { return 4; }},
        {"and every other age group five, whatever the boxes", {}, [](bool, bool) { return 5; }},
    };
    const QString section = poolsAndTeamsSection();
    QSet<QString> named;
    for (const Claim& claim : claims) {
        EXPECT_TRUE(section.contains(QString::fromUtf8(claim.words)))
            << "README no longer says: " << claim.words << "\n" << section.toStdString();
        QStringList prefixes = claim.prefixes;
        if (prefixes.isEmpty()) {
            for (const QString& p : kTeamClassPrefixes) {
                if (!named.contains(p))
                    prefixes << p;
            }
        }
        for (const QString& prefix : prefixes) {
            named.insert(prefix);
            for (const bool men7 : {false, true}) {
                for (const bool women7 : {false, true}) {
                    const auto table = tableau::categoryTableOf(prefix + QStringLiteral("8"), men7, women7);
                    ASSERT_TRUE(table) << prefix.toStdString();
                    EXPECT_EQ(table->gTailleEquipe - 1, claim.bouts(men7, women7))
                        << claim.words << ": " << prefix.toStdString() << ", men 7: " << men7 << ", women 7: " << women7;
                }
            }
        }
    }
    EXPECT_EQ(named.size(), kTeamClassPrefixes.size());
}

}  // namespace
