// A value typed into a column too narrow for it, at scanner speed (a birth
// date typed where the Tab landed, in Dép.): refused with a message that
// names the column, the value and its width, the rest of the row stored as
// typed; never stored cut to its first characters without a word.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

struct TooLongCase {
    const char* name;
    int column;           // where the Tabs land
    const char* value;    // typed there
    const char* stored;   // the field afterwards; nullptr: refused, left empty
};

const TooLongCase kTooLongCases[] = {
    {"date in Dep", eg::Dep, "01/02/2003", nullptr},
    {"three letters in Dep", eg::Dep, "593", nullptr},
    {"country name in IR", eg::Ir, "FRANCE", nullptr},
    {"league too long", eg::Ligue, "AUVERGNE RHONE", nullptr},
    {"Dep that fits", eg::Dep, "59", "59"},
    {"IR that fits", eg::Ir, "FRA", "FRA"},
};

class ColumnWidthTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ColumnWidthTest, AValueLongerThanItsColumnIsRefusedWithAMessage)
{
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    QList<Expected> expected;
    qsizetype told = 0;
    for (const TooLongCase& t : kTooLongCases) {
        SCOPED_TRACE(t.name);
        const QString nom = QStringLiteral("LEROY %1").arg(expected.size() + 1);
        goTo(window_->data2()->newLineRow(), eg::Nom);
        enrolda_test::typeKeys(nom);
        for (int column = eg::Nom; column < t.column; ++column)
            pressKey(Qt::Key_Tab);
        ASSERT_EQ(grid()->currentIndex().column(), t.column);
        scan(QString::fromLatin1(t.value));
        Expected row = with(defaults("2", "-66"), {{Champ::NOM, nom}});
        if (t.stored)
            row[eg::kColonnes[t.column].champ] = QString::fromLatin1(t.stored);
        expected << row;
        expectRecords(expected);
        const QList<MessageRequest> messages = dialogs_.messages();
        if (t.stored) {
            EXPECT_EQ(messages.size(), told);
            continue;
        }
        ASSERT_EQ(messages.size(), told + 1);
        const QString said = messages.last().text;
        told = messages.size();
        const QString heading = grid()->model()->headerData(t.column, Qt::Horizontal).toString();
        EXPECT_TRUE(said.contains(heading)) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromLatin1(t.value))) << said.toStdString();
        EXPECT_TRUE(said.contains(QString::number(eg::kColonnes[t.column].longueur))) << said.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ColumnWidthTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
