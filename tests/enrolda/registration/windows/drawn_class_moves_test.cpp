// A competitor whose class is drawn stays in it at the weigh-in: a code
// typed in pds, a double-click in the weight list, Ctrl+digit and the label
// typed in Poids are each refused as his deletion is, saying why and what to
// do, and the file keeps him where the draw holds him. A competitor of a
// class not drawn still moves. A class is taken by its code: a team row
// retyped "EQU" stays in its own team class, and a label several team
// classes share names none of them. A competitor the draw does not hold
// (registered or moved into the class after its draw) moves and goes as
// anyone: nothing holds him there.

#include "tests/common/hand_draw_record.h"
#include "tests/common/three_team_classes.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// The draw of -66 as Enrolda wrote it for the two present then: Bernard in
// slot 1, Dubois in slot 2, the count in header record 193.
QByteArray drawOfBernardAndDubois()
{
    QByteArray draw;
    for (int n = 1; n <= 195; ++n) {
        hand_draw::Fields fields;
        if (n == 1)
            fields = {.code = "ZET", .club = "ZETA", .nom = "BERNARD Luc"};
        else if (n == 3)
            fields = {.code = "OME", .club = "OMEGA", .nom = "DUBOIS Rene"};
        else if (n == 193)
            fields = {.code = "  2"};
        draw += hand_draw::handRecord(fields);
    }
    return draw;
}

class DrawnClassMovesTest : public ScannerSpeedLanguageTest {
protected:
    void SetUp() override
    {
        ScannerSpeedLanguageTest::SetUp();
        three_team_classes::writeWeightTable(folders_.system());
        // Bernard's class, -66 (code 2), is drawn: its draw file holds him.
        test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("MS2.TIV")), drawOfBernardAndDubois());
    }

    // What the weight cells' refusals say, for the case at hand.
    QString lastMessage() const { return dialogs_.messages().isEmpty() ? QString() : dialogs_.messages().last().text; }
};

TEST_P(DrawnClassMovesTest, ACompetitorOfADrawnClassStaysInItWhicheverWayHeIsMoved)
{
    QList<enrolda_test::CategoryRow> rows = kThree;
    rows << enrolda_test::CategoryRow{{"PDS", "10"}, {"NPOIDS", "EQU"}, {"NOM", "JC NICE"}, {"CLUB", "JC NICE"},
                                      {"DEP", "06"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"BONUS", "50"},
                                      {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}};
    enrolda_test::writeCategory(categoryFile(), rows);
    answerMessages();
    openMenSeniors(QStringLiteral("-60"));
    window_->resize(1366, 768);
    QList<Expected> expected;
    for (const enrolda_test::CategoryRow& row : rows)
        expected << expectedOf(row);

    const struct {
        const char* way;
        std::function<void()> move;
    } ways[] = {
        {"-73's code typed in pds",
         [this] {
             goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Pds);
             scan(QStringLiteral("3"));
         }},
        {"a double-click on -73 in the weight list",
         [this] {
             goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Nom);
             doubleClickWeight(QStringLiteral("-73"));
         }},
        {"Ctrl+3",
         [this] {
             goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Nom);
             pressKey(Qt::Key_3, Qt::ControlModifier);
         }},
        {"-73's label typed in Poids",
         [this] {
             goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Poids);
             scan(QStringLiteral("-73"));
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        const qsizetype before = dialogs_.messages().size();
        w.move();
        pressKey(Qt::Key_Escape);
        // Told once, with nothing to answer: no question to move him.
        ASSERT_EQ(dialogs_.messages().size(), before + 1);
        const MessageRequest& refusal = dialogs_.messages().last();
        EXPECT_EQ(refusal.buttons, platform::MessageButtons::Ok);
        for (const char* named : {"BERNARD Luc", "-66", "Tableau", "Imprevo", "R", "OK", "Ctrl+F1"})
            EXPECT_TRUE(refusal.text.contains(QLatin1String(named))) << named << ": " << refusal.text.toStdString();
        expectRecords(expected);
        if (QLatin1String(w.way).startsWith(QLatin1String("Ctrl")))
            keepMessagePicture(refusal, QStringLiteral("move_out_of_drawn_class_%1").arg(language()));
    }

    // Albert's class, -60, is not drawn: he moves to -73 by its code.
    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Pds);
    scan(QStringLiteral("3"));
    expected[1] = with(expected[1], {{Champ::PDS, "3"}, {Champ::NPOIDS, "-73"}});
    expectRecords(expected);

    // The team retyped "equ" stays in its own team class, the third.
    const qsizetype told = dialogs_.messages().size();
    goTo(rowOf(QStringLiteral("JC NICE")), eg::Poids);
    scan(QStringLiteral("equ"));
    expectRecords(expected);
    EXPECT_EQ(dialogs_.messages().size(), told);

    // "EQU" typed for Albert, or on the new line, names three classes: refused
    // with their codes, nothing stored.
    for (const bool newLine : {false, true}) {
        SCOPED_TRACE(newLine ? "the new line" : "Albert");
        const qsizetype before = dialogs_.messages().size();
        goTo(newLine ? window_->data2()->newLineRow() : rowOf(QStringLiteral("ALBERT Marc")), eg::Poids);
        scan(QStringLiteral("EQU"));
        pressKey(Qt::Key_Escape);
        ASSERT_EQ(dialogs_.messages().size(), before + 1);
        for (const char* named : {"EQU", "8 (EQU)", "9 (EQU)", "10 (EQU)", english() ? "\"Wt\"" : "« pds »"})
            EXPECT_TRUE(lastMessage().contains(QString::fromUtf8(named))) << named << ": " << lastMessage().toStdString();
        goTo(rowOf(QStringLiteral("JC NICE")), eg::Nom);
        expectRecords(expected);
    }

    // The team class's code goes there.
    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Pds);
    scan(QStringLiteral("9"));
    expected[1] = with(expected[1], {{Champ::PDS, "9"}, {Champ::NPOIDS, "EQU"}});
    expectRecords(expected);
}

TEST_P(DrawnClassMovesTest, ACompetitorTheDrawDoesNotHoldLeavesTheClass)
{
    QList<enrolda_test::CategoryRow> rows = kThree;
    // Registered into -66 after its draw.
    rows << enrolda_test::CategoryRow{{"PDS", "2"}, {"NPOIDS", "-66"}, {"NOM", "MOREL Yves"}, {"CLUB", "ALPHA"},
                                      {"DEP", "62"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"BONUS", "50"},
                                      {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}};
    enrolda_test::writeCategory(categoryFile(), rows);
    answerMessages();
    openMenSeniors(QStringLiteral("-60"));
    const auto classOf = [this](const char* nom) {
        for (const QStringList& row : test_support::dbfRows(categoryFile()))
            if (row.value(Champ::NOM).trimmed() == QLatin1String(nom))
                return row.value(Champ::PDS).trimmed() + QLatin1Char(' ') + row.value(Champ::NPOIDS).trimmed();
        return QStringLiteral("none");
    };

    // Bernard, whom the draw holds, stays.
    qsizetype told = dialogs_.messages().size();
    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Pds);
    scan(QStringLiteral("1"));
    pressKey(Qt::Key_Escape);
    ASSERT_EQ(dialogs_.messages().size(), told + 1);
    EXPECT_TRUE(lastMessage().contains(QLatin1String("BERNARD Luc"))) << lastMessage().toStdString();
    EXPECT_EQ(classOf("BERNARD Luc"), QStringLiteral("2 -66"));

    // Morel, whom it does not hold, goes to -60 by its code without a word,
    // and back.
    told = dialogs_.messages().size();
    goTo(rowOf(QStringLiteral("MOREL Yves")), eg::Pds);
    scan(QStringLiteral("1"));
    EXPECT_EQ(classOf("MOREL Yves"), QStringLiteral("1 -60"));
    goTo(rowOf(QStringLiteral("MOREL Yves")), eg::Pds);
    scan(QStringLiteral("2"));
    EXPECT_EQ(classOf("MOREL Yves"), QStringLiteral("2 -66"));
    for (const MessageRequest& said : dialogs_.messages().mid(told))
        EXPECT_FALSE(said.text.contains(QLatin1String("Ctrl+F1"))) << said.text.toStdString();

    // Nor is he kept from going: the question, answered Yes, deletes him.
    goTo(rowOf(QStringLiteral("MOREL Yves")), eg::Nom);
    pressKey(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(dialogs_.messages().last().buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(classOf("MOREL Yves"), QStringLiteral("none"));
    EXPECT_EQ(classOf("BERNARD Luc"), QStringLiteral("2 -66"));
}

INSTANTIATE_TEST_SUITE_P(Languages, DrawnClassMovesTest, kLanguageSettings, languageName);

}  // namespace
