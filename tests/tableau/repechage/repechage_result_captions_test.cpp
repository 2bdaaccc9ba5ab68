// The repechage result dialog opened from the ladder window on the mat
// table's shipped settings, in French and in English: each of its boxes is
// captioned with what it takes and whose it is, a line says what a score is
// made of, and README names its two buttons as the dialog does; whom the
// ladder takes, as README says.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of the dialog there
// (run under Xvfb with QT_QPA_PLATFORM=xcb and a screen of 1366 x 768).

#include "tableau/frame/tableau_texts.h"
#include "tableau/repechage/windows/repechage_ladder_window.h"
#include "tableau/repechage/windows/repechage_result_dialog.h"
#include "tests/tableau/repechage/repechage_draws.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/shipped_mat.h"
#include "tests/support/documentation.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using repechage_draws::HandDraw;
using tableau::RepechageResultDialog;

// The documentation's paragraph on the repechage screen.
QString readmeOnTheRepechage()
{
    const QString text = documentation::text();
    EXPECT_FALSE(text.isEmpty()) << "README.md cannot be read";
    const qsizetype from = text.indexOf(QStringLiteral("**The repechage screen.**"));
    EXPECT_GE(from, 0);
    return text.mid(from, text.indexOf(QStringLiteral("\n- **"), from + 1) - from).simplified();
}

class RepechageResultCaptionsTest : public tableau_test::ShippedMatTest, public ::testing::WithParamInterface<int> {
};

TEST_P(RepechageResultCaptionsTest, EachBoxSaysWhatItTakesAndWhoseItIs)
{
    const int language = GetParam();
    // Eight competitors fought to the final; in half 1 of the ladder
    // COMBATTANT 2 and COMBATTANT 4 have come past the empty boxes and meet
    // in the repechage final.
    const HandDraw draw = repechage_draws::eightAtTheirRepechageFinal();
    const QString path = competition(QStringLiteral("MS3.TIV"));
    draw.writeTo(path, 197);
    start(language);
    chooseClass(3, false);

    tableau::TableauTexts texts(state);
    const auto row = [&](int number) { return texts.text(RepechageResultDialog::kForme, number, QString()); };
    const QString readme = readmeOnTheRepechage();
    dialogs.driveWindow([&](QDialog& shown) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(shown);
        dialogs.driveWindow([&](QDialog& opened) {
            auto& dialog = dynamic_cast<RepechageResultDialog&>(opened);
            EXPECT_EQ(dialog.Etiquette1()->text().trimmed(), QStringLiteral("COMBATTANT 4"));
            const struct {
                QWidget* box;
                int caption;
            } boxes[] = {{dialog.Text1(), 8910},      {dialog.Text3(), 8911},   {dialog.Text4(), 8912},
                         {dialog.Etiquette1(), 8913}, {dialog.Texte1(), 8914},  {dialog.Texte2(), 8915},
                         {dialog.Texte3(), 8916}};
            for (const auto& b : boxes) {
                const QLabel* caption = nullptr;
                for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                    if (label->buddy() == b.box)
                        caption = label;
                }
                ASSERT_NE(caption, nullptr) << b.box->objectName().toStdString();
                EXPECT_TRUE(caption->isVisible()) << b.box->objectName().toStdString();
                EXPECT_FALSE(row(b.caption).isEmpty()) << b.caption;
                EXPECT_EQ(caption->text(), row(b.caption)) << b.box->objectName().toStdString();
            }
            EXPECT_TRUE(dialog.scoreHint()->isVisible());
            EXPECT_EQ(dialog.scoreHint()->text(), row(8917));

            // README names the buttons the operator reads.
            for (const QPushButton* button : {dialog.Commande1(), dialog.Command1()}) {
                const QString quoted = QLatin1Char('"') + button->text() + QLatin1Char('"');
                EXPECT_TRUE(readme.contains(quoted)) << quoted.toStdString() << " in: " << readme.toStdString();
            }
            screen_picture::keep(dialog, QStringLiteral("repechage-result-dialog"), language);
            QTest::mouseClick(dialog.Command1(), Qt::LeftButton);
        });
        QTest::mouseClick(ladder.Label1(13), Qt::LeftButton);  // COMBATTANT 4, record 152
        ladder.Command4()->click();
    });
    choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, RepechageResultCaptionsTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "French" : "English");
                         });

// Whom the repechage ladder takes on the shipped settings (the double
// repechage), and what README says it takes. A bracket of sixteen fought to
// its final, each fight won by its upper competitor: in half 1 the finalist
// COMBATTANT 1 beat 2 and 3 on his way to the semi-final, the other
// semi-finalist COMBATTANT 5 beat 6 and 7. The ladder of half 1 holds all
// four: the semi-finalists' beaten, not the finalist's alone.
class RepechageReadmeTest : public tableau_test::ShippedMatTest {};

TEST_F(RepechageReadmeTest, TheLadderTakesWhomTheSemiFinalistsBeatAsReadmeSays)
{
    HandDraw draw = repechage_draws::drawOf(16);
    draw.play(0, 5);
    draw.at(193).code = " 16";
    draw.writeTo(competition(QStringLiteral("MS3.TIV")), 197);
    start(0);
    chooseClass(3, false);

    QStringList shown;
    dialogs.driveWindow([&](QDialog& window) {
        auto& ladder = dynamic_cast<tableau::RepechageLadderWindow&>(window);
        for (const QLabel* label : ladder.findChildren<QLabel*>()) {
            if (label->text().startsWith(QStringLiteral("COMBATTANT ")))
                shown << label->text().trimmed();
        }
        window.reject();
    });
    choose(tableau::Menu::rep);
    EXPECT_EQ(dialogs.pending(), 0);
    shown.removeDuplicates();
    shown.sort();
    // The finalist's beaten (2 and 3) and the other semi-finalist's (6 and 7).
    for (const char* beaten : {"COMBATTANT 2", "COMBATTANT 3", "COMBATTANT 6", "COMBATTANT 7"})
        EXPECT_TRUE(shown.contains(QLatin1String(beaten))) << beaten << " in: " << shown.join(u',').toStdString();

    const QString readme = readmeOnTheRepechage();
    EXPECT_TRUE(readme.contains(QStringLiteral("with the competitors the semi-finalists beat"))) << readme.toStdString();
    EXPECT_FALSE(readme.contains(QStringLiteral("with the competitors the finalists beat"))) << readme.toStdString();
}

}  // namespace
