// A pool of five run through the result entry (no fight clock), as an
// operator at the mat table does it: a click on each bout, each
// competitor's score typed into his cell, ENREGISTRER. The points column
// the pool's rule gives, on the screen and on the printed sheet; a cell
// that holds no score (the points typed instead) refused at once and
// saying what it takes, in the window's language.

#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/pools/windows/pool_sheet_service.h"
#include "tableau/pools/windows/pool_sheet_view.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/sheets/windows/print_menu.h"
#include "tests/common/category_bytes.h"
#include "tests/support/poppler.h"
#include "tests/support/test_files.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tableau;
using platform::MessageAnswer;

// A bout of the pool of five, as the operator types it: the fight-order
// label, the winner's and the loser's place and what goes into each cell.
struct TypedBout {
    int label;
    int winner, loser;
    const char* winnerCell;
    const char* loserCell;
};

// The fight order of five: 4x5 1x2 3x4 1x5 2x3 1x4 3x5 2x4 1x3 2x5 (labels
// 50 to 59). Every way to win: ippon, two waza-ari, waza-ari, yuko, koka,
// a loser's cell left empty or typed 0000, a decision letter in lower case.
const TypedBout kBouts[] = {
    {50, 4, 5, "1000", ""},       // 10
    {51, 1, 2, "0100", "0000"},   // 7
    {52, 3, 4, "0010", ""},       // 5
    {53, 1, 5, "0001", "0000h"},  // 10: a decision
    {54, 2, 3, "1000", "0000"},   // 10
    {55, 1, 4, " 0200 ", ""},     // 10
    {56, 3, 5, "0100", "0010"},   // 7
    {57, 4, 2, "0011", "0010"},   // 3
    {58, 1, 3, "1000", "00001"},  // 10
    {59, 5, 2, "0110", "0101"},   // 5
};

// Victories and points of places 1 to 5.
const char* const kTotals[] = {"4/37", "1/10", "2/12", "2/13", "1/5"};

class PoolTypedEntryTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        tableau_test::useShippedTexts(folders);
        folders.writeIni(QByteArrayLiteral("[PARAM]\r\nChrono=Non\r\nLangue=") + QByteArray::number(GetParam())
                         + "\r\n");
        test_category::writeCategory(folders.competition() + QStringLiteral("/MSEN.DBF"), {});
        QList<pool_test::Fighter> five = pool_test::pool(QStringLiteral("1"), 5, QStringLiteral("JUDOKA "));
        pool_test::writePoolDatabase(folders.competition() + QStringLiteral("/MS3.mdb"), five);
        test_files::write(folders.competition() + QStringLiteral("/MSen.par"), "Kagami Lyon\r\n12/05/2024\r\n");
        state = folders.state();
        feuille = std::make_unique<MainWindow>(state);
        auto owned = std::make_unique<PoolSheetService>(state, *feuille);
        service = owned.get();
        feuille->services().pools = std::move(owned);
        feuille->services().print = std::make_unique<PrintMenu>(*feuille, state, [] { return false; });
        parts.installIn(*feuille);
        feuille->Form_Initialize();
        feuille->show();
        state.run.gModifAutorisee = true;
        state.classe.gCodeCategorie = QStringLiteral("MS3");
        state.classe.gPoidsCategorie = QStringLiteral("-73");
        state.classe.gDossierCategorie = folders.competition() + QLatin1Char('/');
        service->Ouvre_Fichier_Poule();
        ASSERT_FALSE(state.settings.gChrono);
        ASSERT_EQ(service->sheet().poolSize(), 5);
    }

    PoolSheetView& view() { return *service->view(); }
    bool english() const { return GetParam() == 1; }

    // Types `text` into cell (i, j) as the keyboard does, then Enter.
    void type(int i, int j, const QString& text)
    {
        pool_test::typeScore(view().Text3(10 * i + j), text);
    }

    tableau_test::TableauFolders folders;
    TableauState state;
    platform::ScriptedDialogs dialogs;
    tableau_test::OtherParts parts;
    std::unique_ptr<MainWindow> feuille;
    PoolSheetService* service = nullptr;
};

TEST_P(PoolTypedEntryTest, AWholePoolOfFiveGivesThePointsOfItsRuleOnScreenAndOnTheSheet)
{
    // What a cell takes, before anything is typed: its tooltip and, once a
    // bout is chosen, the hint line over the fight orders.
    const QString hint = english() ? QStringLiteral("Type each competitor's score, four digits")
                                   : QStringLiteral("Tapez le score de chaque combattant, quatre chiffres");
    EXPECT_TRUE(view().Text3(12)->toolTip().startsWith(hint)) << view().Text3(12)->toolTip().toStdString();

    for (const TypedBout& bout : kBouts) {
        SCOPED_TRACE(bout.label);
        QTest::mouseClick(view().Label3(bout.label), Qt::LeftButton);
        ASSERT_TRUE(service->sheet().typedEntryPending());
        EXPECT_TRUE(view().scoreHint()->isVisible());
        EXPECT_TRUE(view().scoreHint()->text().startsWith(hint));
        type(bout.winner, bout.loser, QString::fromLatin1(bout.winnerCell));
        type(bout.loser, bout.winner, QString::fromLatin1(bout.loserCell));
        feuille->Command9()->click();
        ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
        EXPECT_FALSE(service->sheet().typedEntryPending());
    }
    for (int k = 0; k < 5; ++k) {
        const QStringList total = QString::fromLatin1(kTotals[k]).split(QLatin1Char('/'));
        EXPECT_EQ(view().Label4(k)->text().trimmed(), total[0]) << "victories of place " << k + 1;
        EXPECT_EQ(view().Label4(6 + k)->text().trimmed(), total[1]) << "points of place " << k + 1;
    }
    // The cells keep the scores as the rule read them.
    EXPECT_EQ(view().Text3(14)->text(), QStringLiteral("0200"));
    EXPECT_EQ(view().Text3(51)->text(), QStringLiteral("0000H"));

    // The printed sheet shows the same columns.
    dialogs.answerMessage(MessageAnswer::Ok);
    feuille->services().print->sort_Click();
    const QString pdf = QDir(folders.competition()).filePath(QStringLiteral("MS3.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    if (!test_poppler::installed())
        return;
    QTemporaryDir kept;
    test_poppler::keepSheetsWhenAsked(kept);
    QFile::copy(pdf, kept.filePath(english() ? QStringLiteral("pool-of-five-en.pdf") : QStringLiteral("pool-of-five-fr.pdf")));
    const QString text = QString::fromUtf8(
        test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
    for (const char* total : kTotals)
        EXPECT_TRUE(text.contains(QLatin1String(total))) << total << "\n" << text.toStdString();
}

TEST_P(PoolTypedEntryTest, PointsTypedInPlaceOfAScoreAreRefusedAtOnceAndNothingIsSaved)
{
    const QString what = english() ? QStringLiteral("A score cell takes four digits")
                                   : QStringLiteral("Une case de score prend quatre chiffres");
    QTest::mouseClick(view().Label3(51), Qt::LeftButton);  // 1x2
    for (const char* points : {"10", "7", "5", "3"}) {
        SCOPED_TRACE(points);
        const qsizetype told = dialogs.messages().size();
        dialogs.answerMessage(MessageAnswer::Ok);
        type(1, 2, QString::fromLatin1(points));
        // Refused as it is typed, naming the competitor and what was typed.
        ASSERT_EQ(dialogs.messages().size(), told + 1);
        const QString said = dialogs.messages().last().text;
        EXPECT_TRUE(said.startsWith(what)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("JUDOKA A - \"%1\"").arg(QLatin1String(points)))) << said.toStdString();
        EXPECT_EQ(feuille->focusWidget(), view().Text3(12)) << "the cell keeps the operator";
    }
    // ENREGISTRER refuses it too: the bout stays open, nothing is written.
    dialogs.answerMessage(MessageAnswer::Ok);
    feuille->Command9()->click();
    EXPECT_TRUE(dialogs.messages().last().text.startsWith(what));
    EXPECT_TRUE(service->sheet().typedEntryPending());
    EXPECT_EQ(pool_test::value(folders.competition() + QStringLiteral("/MS3.mdb"),
                               QStringLiteral("SELECT count(*) FROM Combat WHERE score IS NOT NULL"))
                  .toInt(),
              0);
    EXPECT_EQ(view().Label4(6)->text().trimmed(), QStringLiteral("0"));
    // The same bout typed as a score is saved with its points.
    type(1, 2, QStringLiteral("0100"));
    feuille->Command9()->click();
    EXPECT_FALSE(service->sheet().typedEntryPending());
    EXPECT_EQ(view().Label4(6)->text().trimmed(), QStringLiteral("7"));
    // Every message was of the window's language.
    const auto texts = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), GetParam());
    QList<QPair<QString, QString>> said;
    for (const platform::MessageRequest& request : dialogs.messages())
        said.append({QString(), request.text});
    EXPECT_TRUE(texts.messagesOfLanguage(said, {QStringLiteral("JUDOKA A - \"10\""), QStringLiteral("JUDOKA A - \"7\""),
                                                QStringLiteral("JUDOKA A - \"5\""), QStringLiteral("JUDOKA A - \"3\"")}));
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolTypedEntryTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace
