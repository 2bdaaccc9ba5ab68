/*
 * Tests the three results files, R, F and I, by the month they cover. The helpers below build
 * placed competitors and classes, fixed on one day. The tests check each file's name and the fixed
 * column widths of its lines. They check how build() turns a list of reading passes into the three
 * contents. They also check how write() puts those contents on disk beside the files already
 * there.
 */
#include "common/fichier_resultats.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using common::Fichier_Resultats;
using common::PlaceFinder;
using common::ResultsCategory;
using common::ResultsPass;

namespace {

// Sets only the place and the competitor's name, club, league and code, so every other field of
// Placed keeps its default.
PlaceFinder::Placed placed(char place, const QString& nom, const QString& club, const QString& ligue,
                           const QString& code)
{
    PlaceFinder::Placed p;
    p.place = place;
    p.competitor.Nom = nom;
    p.competitor.Club = club;
    p.competitor.Ligue = ligue;
    p.competitor.Code = code;
    return p;
}

// Every class made here carries the same draw date and day, 24 September 2025, so every line built
// from it holds that day; repechage places default to read.
ResultsCategory category(const QString& code, const QString& label, QList<PlaceFinder::Placed> places,
                         bool repechage = true)
{
    ResultsCategory c;
    c.code = code;
    c.label = label;
    c.places.drawDate = QStringLiteral("09-24-2025     ");
    c.date = QDate(2025, 9, 24);
    c.places.placed = std::move(places);
    c.places.repechagePlaces = repechage;
    return c;
}

// A class whose one place is a first: `nom` of `club`.
ResultsCategory won(const char* code, const char* label, const char* nom, const char* club, bool repechage = false)
{
    return category(QLatin1String(code), QLatin1String(label),
                    {placed('1', QLatin1String(nom), QLatin1String(club), {}, {})}, repechage);
}

TEST(FichierResultats, NamesTakeTheMonthWithoutZeroAndTheYear)
{
    struct Case {
        QDate day;
        char letter;
        const char* name;
    };
    // The day of the month never appears. For example, 24 September 2025 with letter R gives "R",
    // then "9" with no leading zero, then "2025", then ".txt".
    const Case cases[] = {{QDate(2025, 9, 24), 'R', "R92025.txt"},
                          {QDate(2025, 12, 1), 'F', "F122025.txt"},
                          {QDate(2031, 1, 31), 'I', "I12031.txt"}};
    for (const Case& c : cases)
        EXPECT_EQ(Fichier_Resultats::fileName(c.letter, c.day), QLatin1String(c.name));
}

TEST(FichierResultats, LinesKeepTheFieldWidthsAroundTheLabel)
{
    // The class has no places of its own; only its code, label and day feed the lines built from
    // `p`.
    const ResultsCategory c = category(QStringLiteral("MS10"), QStringLiteral("+100"), {});
    const PlaceFinder::Placed p = placed('3', QStringLiteral("NOM"), QStringLiteral("CLUB"), QStringLiteral("LIG"),
                                         QStringLiteral("IR"));
    const QString r = Fichier_Resultats::lineR(c, p);
    // Worked from the expected line: 2 leading characters, name padded to 20, club to 15, league
    // to 10, code to 4, then 1 more character: 2+20+15+10+4+1 = 52.
    EXPECT_EQ(r.indexOf(QStringLiteral("+100")), 52);
    EXPECT_EQ(r, QStringLiteral("13NOM                 CLUB           LIG       IR  0+100MS"));
    const QString f = Fichier_Resultats::lineF(c, p);
    EXPECT_EQ(f.indexOf(QStringLiteral("+100")), 23);
    // The whole F line is the 23 characters before the label, the 4 of the label and 93 after it.
    EXPECT_EQ(f.size() - 23 - 4, 93);
    // The day of the class, year, month and day, in both its forms.
    EXPECT_EQ(f.left(23), QStringLiteral("T20250924MS132025/09/24"));
    // Starts 22 characters after the label ends at 27, and takes place 1, name 20, club 15 and 4
    // more characters, 40 in all.
    EXPECT_EQ(f.mid(27 + 22, 1 + 20 + 15 + 1 + 3), QStringLiteral("3NOM                 CLUB           TMS1"));
    EXPECT_TRUE(f.endsWith(QStringLiteral("CLUB             LIG          1")));
    EXPECT_EQ(Fichier_Resultats::lineI(p), QStringLiteral("- 3-NOM                  - CLUB           "));
}

TEST(ResultsPass, WindowLineHasThePlaceTheCodeAndTheName)
{
    // Place, " - ", code padded to 3, a blank, then the name padded to 20. With everything empty,
    // that gives "1 - " followed by 4 blanks, then 20 blanks.
    EXPECT_EQ(common::placeLine(placed('5', QStringLiteral("DUPONT Jean"), {}, {}, QStringLiteral("IDF"))),
              QStringLiteral("5 - IDF DUPONT Jean         "));
    EXPECT_EQ(common::placeLine(placed('1', {}, {}, {}, {})), QStringLiteral("1 -     ") + QString(20, QLatin1Char(' ')));
}

TEST(FichierResultats, AClassWithoutADayKeepsTheWidths)
{
    ResultsCategory c = category(QStringLiteral("FS2"), QStringLiteral("-52"), {});
    // An invalid QDate stands for a class without a day.
    c.date = QDate();
    const QString f = Fichier_Resultats::lineF(c, placed('1', {}, {}, {}, {}));
    // Both date forms become blanks of their own width (8 and 10), so the code still starts at
    // column 9 and the label at 23.
    EXPECT_EQ(f.left(23), QStringLiteral("T        FS21          "));
}

// A day of men first: the I file files each class under the heading of its
// own sex, whichever pass read it; R and F keep the order read.
TEST(FichierResultats, TheListFilesEachClassUnderItsOwnSexWhateverPassReadIt)
{
    const ResultsPass saturday{ResultsPass::Heading::Feminins,
                               {won("MS1", "-60", "B", "D"), won("fs1", "-48", "A", "C")}, {}};
    const ResultsPass sunday{ResultsPass::Heading::Masculins, {won("MJ2", "-66", "E", "F")}, {}};
    const Fichier_Resultats::Contents contents = Fichier_Resultats::build({saturday, sunday});
    EXPECT_TRUE(test_files::sameBytes("//R\xE9sultats F\xE9minins\r\n \r\n/-48 Kg\r\n- 1-A" + QByteArray(20, ' ')
                                          + "- C              \r\n//R\xE9sultats Masculins\r\n \r\n/-60 Kg\r\n- 1-B"
                                          + QByteArray(20, ' ') + "- D              \r\n/-66 Kg\r\n- 1-E"
                                          + QByteArray(20, ' ') + "- F              \r\n",
                                      contents.i));
    // Three CRLF-ended lines split on '\n' into four parts, the last one empty; R follows the
    // passes' order: MS1, fs1, MJ2.
    const QList<QByteArray> r = contents.r.split('\n');
    ASSERT_EQ(r.size(), 4);
    EXPECT_TRUE(r[0].startsWith("11B ") && r[1].startsWith("11A ") && r[2].startsWith("21E "));
}

TEST(FichierResultats, ListHasPassHeadingsClassLinesAndTheClosingBlankWhenRepechagesWereRead)
{
    const ResultsPass women{ResultsPass::Heading::Feminins, {won("FS1", "-48", "A", "C")}, {}};
    // Only this class has repechage places read, so only it adds the closing " " line at the end
    // of I.
    const ResultsPass men{ResultsPass::Heading::Masculins, {won("MS1", "-60", "B", "D", true)}, {}};
    const Fichier_Resultats::Contents contents = Fichier_Resultats::build({women, men});
    const QByteArray expected = "//R\xE9sultats F\xE9minins\r\n"
                                " \r\n"
                                "/-48 Kg\r\n"
                                "- 1-A                    - C              \r\n"
                                "//R\xE9sultats Masculins\r\n"
                                " \r\n"
                                "/-60 Kg\r\n"
                                "- 1-B                    - D              \r\n"
                                " \r\n";
    EXPECT_TRUE(test_files::sameBytes(expected, contents.i));
    // R and F get one line per place and no heading or blank lines.
    EXPECT_EQ(contents.r.count("\r\n"), 2);
    EXPECT_EQ(contents.f.count("\r\n"), 2);

    const Fichier_Resultats::Contents none =
        Fichier_Resultats::build({{ResultsPass::Heading::Feminins, {}, {}}, {ResultsPass::Heading::Masculins, {}, {}}});
    EXPECT_EQ(none.i, QByteArray("//R\xE9sultats F\xE9minins\r\n \r\n//R\xE9sultats Masculins\r\n \r\n"));
    EXPECT_TRUE(none.r.isEmpty());
}

// A class placed from its pools closes with the line " " as a bracket
// class does once its repechage places are read; a pool class without
// places yet is not listed.
TEST(FichierResultats, APoolClassClosesWithTheBlankLineAsABracketClassDoes)
{
    ResultsCategory pool = won("MS4", "-81", "POOL A", "JC PARIS");
    pool.places.placed.append(placed('2', QStringLiteral("POOL B"), QStringLiteral("JC LILLE"), {}, {}));
    // `won` leaves repechage off, yet the pools flag alone makes the class close with " ".
    pool.pools = true;
    const ResultsPass men{ResultsPass::Heading::Masculins, {won("MS1", "-60", "B", "D", true), pool}, {}};
    const QByteArray expected = "//R\xE9sultats Masculins\r\n"
                                " \r\n"
                                "/-60 Kg\r\n"
                                "- 1-B                    - D              \r\n"
                                " \r\n"
                                "/-81 Kg\r\n"
                                "- 1-POOL A               - JC PARIS       \r\n"
                                "- 2-POOL B               - JC LILLE       \r\n"
                                " \r\n";
    EXPECT_TRUE(test_files::sameBytes(expected, Fichier_Resultats::build({men}).i));
}

TEST(FichierResultats, WriteReplacesTheFilesOfTheMonthWhateverTheirCase)
{
    QTemporaryDir dir;
    // A file of the same month in another case, and one of the month before; the date below, 2
    // September 2025, gives month 9.
    test_files::write(QDir(dir.path()).filePath(QStringLiteral("r92025.TXT")), "old");
    test_files::write(QDir(dir.path()).filePath(QStringLiteral("R82025.txt")), "last month");
    const QList<platform::Error> problems =
        Fichier_Resultats::write(dir.path(), {{ResultsPass::Heading::Feminins, {}, {}}}, QDate(2025, 9, 2));
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"F92025.txt", "I92025.txt", "R82025.txt", "r92025.TXT"}));
    // Emptied, because the only pass has no classes, so R has no lines.
    EXPECT_TRUE(test_files::read(QDir(dir.path()).filePath(QStringLiteral("r92025.TXT"))).isEmpty());
    EXPECT_EQ(test_files::read(QDir(dir.path()).filePath(QStringLiteral("R82025.txt"))), "last month");
}

TEST(FichierResultats, AFileThatCannotBeWrittenIsNamedAndTheOthersAreWritten)
{
    QTemporaryDir dir;
    // A directory under F's name makes that one file impossible to write.
    QDir(dir.path()).mkdir(QStringLiteral("F92025.txt"));
    const QList<platform::Error> problems =
        Fichier_Resultats::write(dir.path(), {{ResultsPass::Heading::Feminins, {}, {}}}, QDate(2025, 9, 2));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].message.contains(QStringLiteral("F92025.txt")));
    EXPECT_TRUE(QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("R92025.txt"))));
    EXPECT_FALSE(test_files::read(QDir(dir.path()).filePath(QStringLiteral("I92025.txt"))).isEmpty());
}

TEST(FichierResultats, ALineBreakOrTabInADrawFieldKeepsEachPlaceOnItsLine)
{
    // A CR LF in the name and a tab in the club stand in for control characters read from a draw.
    ResultsPass men{ResultsPass::Heading::Masculins,
                    {category(QStringLiteral("MS1"), QStringLiteral("-60"),
                              {placed('1', QStringLiteral("MEUNIER\r\nLouis"), QStringLiteral("JC\tEVREUX"), {}, {})})},
                    {}};
    const Fichier_Resultats::Contents contents = Fichier_Resultats::build({men});
    const QByteArray expected = "//R\xE9sultats Masculins\r\n"
                                " \r\n"
                                "/-60 Kg\r\n"
                                "- 1-MEUNIER  Louis       - JC EVREUX      \r\n"
                                " \r\n";
    // Each control character becomes one blank: "MEUNIER\r\nLouis" becomes "MEUNIER  Louis", and
    // the tab becomes a single blank.
    EXPECT_TRUE(test_files::sameBytes(expected, contents.i));
    // R and F each hold their single line: one CRLF, no stray LF and no tab.
    for (const QByteArray* file : {&contents.r, &contents.f}) {
        EXPECT_EQ(file->count("\r\n"), 1);
        EXPECT_EQ(file->count('\n'), 1);
        EXPECT_EQ(file->count('\t'), 0);
    }
}

}  // namespace
