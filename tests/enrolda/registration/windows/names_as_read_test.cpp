// Names and clubs with accented capitals, sorted in the entry grid by a
// click on a heading and found by "Tête Série": each stands among the
// names of its letter, where the operator reads it.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

QList<CategoryRow> accentedRows()
{
    const char* const rows[][2] = {
        {"VINCENT Paul", "VILLE JUDO"}, {"\xC9MERY Luc", "\xC9TOILE JUDO"}, {"ADAM Jean", "AMIS DU JUDO"},
        {"\xC9TIENNE Marc", "ZEN CLUB"}, {"EVRARD Guy", "ECOLE JUDO"},
    };
    QList<CategoryRow> out;
    for (const auto& r : rows)
        out << CategoryRow{{"PDS", "2"}, {"NPOIDS", "-66"}, {"NOM", r[0]}, {"CLUB", r[1]}, {"DEP", "59"},
                           {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"BONUS", "50"}, {"QUOTA", "0"},
                           {"SEXE", "M"}, {"AGE", "S"}};
    return out;
}

TEST_F(ScannerSpeedTest, NamesAndClubsSortAndAreFoundAsPeopleReadThem)
{
    enrolda_test::writeCategory(categoryFile(), accentedRows());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    auto shown = [this](int column) {
        QStringList texts;
        for (int row = 0; row < window_->data2()->newLineRow(); ++row)
            texts << grid()->model()->index(row, column).data().toString();
        return texts.join(QLatin1Char('|')).toStdString();
    };

    enrolda_test::clickHeading(grid(), eg::Nom);
    EXPECT_EQ(shown(eg::Nom), "ADAM Jean|ÉMERY Luc|ÉTIENNE Marc|EVRARD Guy|VINCENT Paul");
    enrolda_test::clickHeading(grid(), eg::Club);
    EXPECT_EQ(shown(eg::Club), "AMIS DU JUDO|ECOLE JUDO|ÉTOILE JUDO|VILLE JUDO|ZEN CLUB");

    // "Tête Série" goes to the first name at or after the letters typed.
    dialogs_.answerInput(QStringLiteral("ET"));
    child<QPushButton>("Command5")->click();
    EXPECT_EQ(currentName(), QStringLiteral("ÉTIENNE Marc"));
    dialogs_.answerInput(QStringLiteral("emery"));
    child<QPushButton>("Command5")->click();
    EXPECT_EQ(currentName(), QStringLiteral("ÉMERY Luc"));
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

}  // namespace
