// The scoreboard's datagrams byte by byte, written by hand from the layout.
#include "tableau/scoreboard/scoreboard_messages.h"

#include <gtest/gtest.h>

namespace {

namespace msg = tableau::scoreboard_messages;
using tableau::ScoreboardSnapshot;

// Pads the expected bytes: every text field in these datagrams has a fixed width, so a value
// shorter than its field is filled out with spaces.
QByteArray blanks(int n)
{
    return QByteArray(n, ' ');
}

// Mat 2, category MS3, DURAND LUC (NOR) against PETIT MARC (SUD), 3:45 on the
// clock, white 0 1 0 2 without penalty, coloured 0 0 1 0 with penalty 1.
ScoreboardSnapshot example()
{
    ScoreboardSnapshot s;
    s.tapis = QStringLiteral("2");
    s.codeCategorie = QStringLiteral("MS3");
    // The names are already 20 characters, the width of a name field, so the state message copies
    // them as they are.
    s.nom1 = QStringLiteral("DURAND LUC          ");
    s.nom2 = QStringLiteral("PETIT MARC          ");
    s.code1 = QStringLiteral("NOR");
    s.code2 = QStringLiteral("SUD");
    // The clock goes out as three digits with no separator: 3:45 is "345".
    s.horloge = QStringLiteral("345");
    // Four score digits, then a fifth penalty character: the blank means no penalty, while the
    // coloured "00101" below carries penalty 1.
    s.scoreBlanc = QStringLiteral("0102 ");
    s.scoreCouleur = QStringLiteral("00101");
    return s;
}

TEST(ScoreboardMessages, WorkedExample)
{
    // State layout: mat 1 + two names of 20 + two codes of 3 + clock 3 + two scores of 5 = 60
    // bytes, with the white score before the coloured one.
    const QByteArray etat = "2" "DURAND LUC" + blanks(10) + "PETIT MARC" + blanks(10) + "NORSUD345" "0102 " "00101";
    // The display puts the category before the mat and gives each name in its 20-byte short form:
    // 3 + 1 + 20 + 20 + 19 = 63.
    const QByteArray affichage =
        "MS32" "L. DURAND" + blanks(11) + "M. PETIT" + blanks(12) + "NORSUD345" "0102 " "00101";
    ASSERT_EQ(etat.size(), 60);
    ASSERT_EQ(affichage.size(), 63);
    EXPECT_EQ(msg::datagram(msg::messageEtat(example())), etat);
    EXPECT_EQ(msg::datagram(msg::messageAffichage(example())), affichage);
}

TEST(ScoreboardMessages, HoldDownMarkers)
{
    ScoreboardSnapshot white = example();
    white.osaekomiBlanc = true;
    white.secondesOsaekomi = QStringLiteral("12");
    // A running hold-down appends a four-letter side marker and then the seconds to both messages:
    // 60 + 4 + 2 = 66 bytes.
    EXPECT_TRUE(msg::datagram(msg::messageEtat(white)).endsWith("00101IBLC12"));
    EXPECT_TRUE(msg::datagram(msg::messageAffichage(white)).endsWith("00101IBLC12"));
    EXPECT_EQ(msg::messageEtat(white).size(), 66);

    ScoreboardSnapshot coloured = example();
    coloured.osaekomiCouleur = true;
    coloured.secondesOsaekomi = QStringLiteral("3");
    // The seconds are not padded: one digit gives 60 + 4 + 1 = 65 bytes, with "IRGE" marking the
    // coloured side.
    EXPECT_EQ(msg::datagram(msg::messageEtat(coloured)).mid(60), QByteArray("IRGE3"));
    // The hold-down window closed: neither marker nor seconds.
    ScoreboardSnapshot after = coloured;
    after.osaekomiCouleur = false;
    after.secondesOsaekomi.clear();
    // With no marker and no seconds, the message is back to the bare 60 bytes.
    EXPECT_EQ(msg::messageEtat(after).size(), 60);
}

TEST(ScoreboardMessages, ShortNames)
{
    const struct {
        const char* what;
        QString name;
        QByteArray shortName;
    } cases[] = {
        {"surname and first name", QStringLiteral("DURAND LUC          "), "L. DURAND" + blanks(11)},
        {"no blank in 20", QStringLiteral("ABCDEFGHIJKLMNOPQRST"), "A. " + blanks(17)},
        {"blank name", QString(20, QLatin1Char(' ')), " ." + blanks(18)},
        {"empty label", QString(), " ." + blanks(18)},
        {"first blank at 20", QStringLiteral("ABCDEFGHIJKLMNOPQRS "), ". ABCDEFGHIJKLMNOPQR"},
        {"short label of a pool bout", QStringLiteral("MARTIN ANNE"), "A. MARTIN" + blanks(11)},
    };
    // Each expected short name is exactly 20 bytes: an initial, then ". ", then the surname,
    // padded or cut. This holds even for a blank label, an empty one, or one with no blank before
    // its twentieth character.
    for (const auto& c : cases)
        EXPECT_EQ(msg::datagram(msg::shortName(c.name)), c.shortName) << c.what;
}

TEST(ScoreboardMessages, MatFieldAndPorts)
{
    const struct {
        QString tapis;
        QByteArray field;
        int chrono, combat, affichage;
    } cases[] = {
        {QStringLiteral("1"), "1", 3001, 201, 1001},
        {QStringLiteral("A"), "A", 3000, 200, 1000},
        {QStringLiteral(" "), " ", 3000, 200, 1000},
        {QString(), " ", 3000, 200, 1000},
        {QStringLiteral(" 12 "), "1", 3012, 212, 1012},
    };
    // The default bases, read off the cases, are 3000 for the clock computer, 200 for the combat
    // computer and 1000 for the display; a numbered mat adds its number to each.
    const msg::PortBase base;
    for (const auto& c : cases) {
        ScoreboardSnapshot s = example();
        // " 12 " shows both rules at once: the mat field keeps one character, "1", while the port
        // adds the whole number 12, giving 3012. A letter, a blank or an empty setting adds
        // nothing.
        s.tapis = c.tapis;
        const QByteArray etat = msg::datagram(msg::messageEtat(s));
        EXPECT_EQ(etat.left(1), c.field) << c.tapis.toStdString();
        // One character whatever the setting: the names stay in place.
        EXPECT_EQ(etat.mid(1, 10), QByteArray("DURAND LUC")) << c.tapis.toStdString();
        EXPECT_EQ(msg::datagram(msg::messageAffichage(s)).mid(3, 1), c.field);
        EXPECT_EQ(msg::port(base.chrono, c.tapis), c.chrono);
        EXPECT_EQ(msg::port(base.combat, c.tapis), c.combat);
        EXPECT_EQ(msg::port(base.affichage, c.tapis), c.affichage);
    }
    // The sums would be 102999 and -300, and neither yields a port.
    EXPECT_FALSE(msg::port(base.chrono, QStringLiteral("99999")).has_value());
    EXPECT_FALSE(msg::port(base.combat, QStringLiteral("-500")).has_value());
}

TEST(ScoreboardMessages, OddLabelsKeepTheirWidthAndTextIsWindows1252)
{
    ScoreboardSnapshot s = example();
    s.nom1 = QStringLiteral("LÉGER ÉLODIE");
    s.nom2 = QStringLiteral("A NAME LONGER THAN TWENTY");
    s.code1 = QStringLiteral("N");
    const QByteArray etat = msg::datagram(msg::messageEtat(s));
    ASSERT_EQ(etat.size(), 60);
    // Text goes out as Windows-1252, one byte per character. So É becomes the single byte 0xC9,
    // and the 12-character name still fills its 20-byte field with 8 spaces.
    EXPECT_EQ(etat.mid(1, 20), "L\xC9GER \xC9LODIE" + blanks(8));
    EXPECT_EQ(etat.mid(21, 20), QByteArray("A NAME LONGER THAN T"));
    // A one-letter code is padded to its 3-byte field, so the second code stays at byte 44.
    EXPECT_EQ(etat.mid(41, 6), QByteArray("N  SUD"));
}

TEST(ScoreboardMessages, StateReadBack)
{
    ScoreboardSnapshot s = example();
    s.osaekomiBlanc = true;
    s.secondesOsaekomi = QStringLiteral("17");
    const QByteArray bytes = msg::datagram(msg::messageEtat(s));
    const auto read = msg::readMessageEtat(bytes);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->nom2, s.nom2);
    EXPECT_EQ(read->scoreBlanc, s.scoreBlanc);
    EXPECT_EQ(read->marker, QStringLiteral("IBLC"));
    EXPECT_EQ(read->secondes, QStringLiteral("17"));
    // Reading a state and writing it back gives the same bytes, marker and seconds included.
    EXPECT_EQ(msg::writeMessageEtat(*read), bytes);

    // All three are rejected: one byte short of the 60-byte body, a marker cut to three letters,
    // and one extra byte after the seconds.
    EXPECT_FALSE(msg::readMessageEtat(bytes.left(59)).has_value());
    EXPECT_FALSE(msg::readMessageEtat(bytes.left(60) + "IBL").has_value());
    EXPECT_FALSE(msg::readMessageEtat(bytes + "x").has_value());
}

}  // namespace
