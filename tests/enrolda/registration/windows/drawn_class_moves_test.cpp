// A competitor whose class is drawn stays in it at the weigh-in: a code
// typed in pds, a double-click in the weight list, Ctrl+digit and the label
// typed in Poids are each refused as his deletion is, saying why and what to
// do, and the file keeps him where the draw holds him. A competitor of a
// class not drawn still moves. A class is taken by its code: a team row
// retyped "EQU" stays in its own team class, and a label several team
// classes share names none of them.

#include "tests/common/three_team_classes.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

class DrawnClassMovesTest : public ScannerSpeedLanguageTest {
protected:
    void SetUp() override
    {
        ScannerSpeedLanguageTest::SetUp();
        three_team_classes::writeWeightTable(folders_.system());
        // Bernard's class, -66 (code 2), is drawn: its draw file is there.
        test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("MS2.TIV")), QByteArray(195 * 91, ' '));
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

INSTANTIATE_TEST_SUITE_P(Languages, DrawnClassMovesTest, kLanguageSettings, languageName);

}  // namespace
