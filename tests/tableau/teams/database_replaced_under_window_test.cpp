// Tableau on its shipped settings: while a window holds a class's database
// open, another file is put in its place under its name, as a copy brought
// from another PC or a tool that knows nothing of the file in use does: a
// byte-identical copy, or random bytes of the same length. The pool sheet's
// ENREGISTRER and a change in a line-up window then write nothing, into
// either file, and say that the file was replaced and what to do, rather
// than that the database is read-only. In French and in English.

#include "tests/tableau/message_picture.h"
#include "tests/tableau/pools/second_pc.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace replaced_under_window_test {

using platform::MessageAnswer;

// Texts of form "poule" and of the messages ("ERREURS").
constexpr int kBoutNotSaved = 4;
constexpr int kPoolSheetReplaced = 8880;
constexpr int kLineUpReplaced = 8881;
constexpr int kReadOnly = 321;

struct Replacement {
    const char* name;
    bool sameBytes;  // a copy of the file; else random bytes of its length
};
constexpr Replacement kReplacements[] = {{"an identical copy", true}, {"random bytes", false}};

// The file at `path` replaced by a rename over it; returns what it now holds.
QByteArray replace(const QString& path, const Replacement& replacement)
{
    QByteArray bytes = test_files::read(path);
    if (!replacement.sameBytes) {
        QRandomGenerator noise(88);
        for (char& c : bytes)
            c = char(noise.bounded(256));
    }
    const QString other = path + QStringLiteral(".other");
    test_files::write(other, bytes);
    EXPECT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    return bytes;
}

class ReplacedUnderWindowTest : public ::testing::TestWithParam<int> {
protected:
    QString said(const char* form, int number, const QStringList& args = {}) const
    {
        return team_day::shippedText(form, number, GetParam(), args);
    }
    // What the database layer says of a database it cannot write.
    QString readOnly() const { return team_day::shippedText("SYSTEME", "ERREURS", kReadOnly, GetParam()); }
};

// The pool of four, bout 1x2 chosen and both its cells typed; its pool
// database replaced before ENREGISTRER.
TEST_P(ReplacedUnderWindowTest, ThePoolSheetSaysItsDatabaseWasReplacedAndToChooseTheClassAgain)
{
    for (const Replacement& replacement : kReplacements) {
        SCOPED_TRACE(replacement.name);
        tableau_test::ShippedTableau table;
        second_pc::writeShippedWeights(table.folders);
        second_pc::writeCompetition(table);
        table.start(GetParam());
        table.chooseClass(second_pc::kFour);
        const QString path = table.competition("MS2.mdb");
        second_pc::chooseBout(table, 40);
        ASSERT_TRUE(table.pools().sheet().typedEntryPending());
        second_pc::type(table, 1, 2, QStringLiteral("1000"));
        second_pc::type(table, 2, 1, QStringLiteral("0000"));
        const QByteArray now = replace(path, replacement);

        table.dialogs.answerMessage(MessageAnswer::Ok);
        table.mainWindow().Command9()->click();

        ASSERT_EQ(table.dialogs.messages().size(), 1);
        const QString told = table.dialogs.messages().back().text;
        EXPECT_EQ(told.toStdString(),
                  (said("poule", kBoutNotSaved) + QLatin1Char('\n')
                   + said("ERREURS", kPoolSheetReplaced, {QDir::toNativeSeparators(path)}))
                      .toStdString());
        EXPECT_FALSE(told.contains(readOnly())) << told.toStdString();
        EXPECT_EQ(test_files::read(path), now) << "nothing written into it";
        EXPECT_EQ(table.dialogs.pending(), 0);
        if (replacement.sameBytes)
            tableau_test::keepMessagePicture(table.mainWindow(), table.dialogs.messages().back(),
                                             QStringLiteral("pool-database-replaced"), GetParam());
    }
}

// The team bracket's first encounter opened: the first club's line-up
// window is up when its team database is replaced; a bout number typed in
// its grid is refused, saying so.
TEST_P(ReplacedUnderWindowTest, ALineUpWindowSaysItsDatabaseWasReplacedAndToChooseTheEncounterAgain)
{
    for (const Replacement& replacement : kReplacements) {
        SCOPED_TRACE(replacement.name);
        tableau_test::ShippedTableau table;
        second_pc::writeTeamBracket(table);
        table.start(GetParam(), true);
        table.chooseClass(second_pc::kTeams, false);
        ASSERT_TRUE(table.state.teamEncounters());
        table.choose(tableau::Menu::finale);
        const QString path = table.competition("MS8EQ.mdb");
        QStringList told;
        std::optional<platform::MessageRequest> first;
        QByteArray now;
        const auto keepTold = [&told, &first](const platform::MessageRequest& request) {
            told << request.text;
            if (!first)
                first = request;
            return MessageAnswer::Ok;
        };
        table.dialogs.driveWindow([&](QDialog& shown) {
            auto& window = dynamic_cast<tableau::TeamLineUpWindow&>(shown);
            ASSERT_GT(window.DBGrid1()->rowCount(), 0);
            now = replace(path, replacement);
            table.dialogs.answerMessage(keepTold);
            window.DBGrid1()->item(0, 2)->setText(QStringLiteral("1"));
            // Closed with nobody lined up: the encounter is not opened.
            table.dialogs.answerMessage(keepTold);
            shown.reject();
        });
        QTest::mouseClick(table.mainWindow().Etiquette1(0), Qt::LeftButton);

        ASSERT_FALSE(told.isEmpty());
        EXPECT_EQ(told[0].toStdString(),
                  said("ERREURS", kLineUpReplaced, {QDir::toNativeSeparators(path)}).toStdString());
        for (const QString& text : told)
            EXPECT_FALSE(text.contains(readOnly())) << text.toStdString();
        EXPECT_EQ(test_files::read(path), now) << "nothing written into it";
        if (replacement.sameBytes && first)
            tableau_test::keepMessagePicture(table.mainWindow(), *first, QStringLiteral("line-up-database-replaced"),
                                             GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReplacedUnderWindowTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace replaced_under_window_test
