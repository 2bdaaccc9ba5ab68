// A draw file cut short (an interrupted copy: 40 records and 37 bytes of the
// 41st) opened from the weight menu, as the operator meets it: he is told at
// once that the file, named, is cut short; the bracket shows what it holds,
// its count from the names it holds; nothing is written to it, and a result
// that would go past its end is refused with the reason.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/bracket/windows/bracket_window.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/tableau/bracket/bracket_draw_files.h"
#include "tests/tableau/bracket/bracket_main_window.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>

namespace {

using bracket_files::Fields;
using bracket_files::handRecord;
using bracket_files::person;
using platform::MessageAnswer;
using platform::MessageRequest;

// Slots 1 to 20 named (records 1 to 39), the even records blank, then 37
// bytes of record 41: the header records 193 to 195 are lost.
QByteArray cutShortDraw()
{
    QByteArray bytes;
    for (int n = 1; n <= 40; ++n)
        bytes += n % 2 == 1 ? handRecord(person(QByteArray("JUDOKA ").append(QByteArray::number((n + 1) / 2)).constData()))
                            : hand_draw::kBlankRecord;
    return bytes + handRecord(person("JUDOKA 21")).left(37);
}

class CutDrawFileTest : public tableau_test::BracketMainWindowTest {
protected:
    void SetUp() override
    {
        startOnBracketClass();
        state.classe.gCodeCategorie = "MS3";
    }

    QString drawPath() const { return folders.competition() + "/MS3.TIV"; }
};

TEST_F(CutDrawFileTest, ItIsSaidAtOpeningShownAsItStandsAndNothingIsWrittenPastItsEnd)
{
    const QByteArray bytes = cutShortDraw();
    ASSERT_EQ(bytes.size(), 40 * 91 + 37);
    test_files::write(drawPath(), bytes);
    QString told;
    dialogs.answerMessage([&](const MessageRequest& request) {
        told = request.text;
        return MessageAnswer::Ok;
    });
    ASSERT_TRUE(bracket->Ouvre_Tableau());
    bracket->Tableau_Click();
    EXPECT_EQ(dialogs.pending(), 0) << "told at the opening";
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(drawPath()))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("40")) && told.contains(QStringLiteral("37")) && told.contains(QStringLiteral("195")))
        << told.toStdString();

    // What it holds: its twenty names.
    EXPECT_EQ(state.classe.gNbCombattants, 20);
    EXPECT_TRUE(feuille->Cadre1()->title().contains(QStringLiteral(" 20 "))) << feuille->Cadre1()->title().toStdString();
    EXPECT_EQ(feuille->Etiquette1(0)->text().trimmed(), QStringLiteral("JUDOKA 1"));
    EXPECT_EQ(feuille->Etiquette1(14)->text().trimmed(), QStringLiteral("JUDOKA 8"));
    EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(drawPath()))) << "the opening writes nothing";

    // A record past its end is not written, and the operator is told why.
    auto refused = bracket->drawFile()->write(64, common::Enreg_Tirage{});
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("64")));
    EXPECT_TRUE(test_files::sameBytes(bytes, test_files::read(drawPath())));
}

}  // namespace
