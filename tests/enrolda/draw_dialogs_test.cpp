/*
 * Tests the draw's chain of dialogs, driven through DrawController and also window by window. The
 * chain runs from the level window (Form7) to the weight window (Form6), the roll-call (Form2),
 * the count (Form3) and the seeds (Form8). Each test queues one driver per window on
 * ScriptedDialogs, in the order the controller shows them, and then calls start. pending() being
 * zero afterwards shows every queued driver was used. Results are checked in the tirage arrays,
 * the recorded messages and window names, and the category DBF file read back read-only.
 */
#include "enrolda/windows/draw_controller.h"

#include "enrolda/logic/enrolda_texts.h"
#include "enrolda/logic/weight_list.h"
#include "enrolda/windows/form2.h"
#include "enrolda/windows/form3.h"
#include "enrolda/windows/form6.h"
#include "enrolda/windows/form7.h"
#include "enrolda/windows/form8.h"
#include "platform/dbf_table.h"
#include "platform/seeded_random_source.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/draw_dialogs_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using enrolda::DrawController;
using enrolda::Form2;
using enrolda::Form3;
using enrolda::Form6;
using enrolda::Form7;
using enrolda::Form8;
using enrolda_test::CategoryRow;
using enrolda_test::competitor;
using enrolda_test::DrawDialogsSetting;
using platform::MessageAnswer;
using platform::MessageRequest;

// Joins stem and number with one blank: nameOf("NORD", 16) gives "NORD 16", the name the
// large-club test expects on roll-call row 15.
QByteArray nameOf(const char* stem, int i)
{
    return QByteArray(stem) + ' ' + QByteArray::number(i);
}

// Returns "?" when the XTYPE value is absent, so a missing value fails the comparison instead of
// matching an empty string.
QString xtypeInFile(const QString& path, int row)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    EXPECT_TRUE(table.ok());
    return table.value().value(row, table.value().fieldIndex(QStringLiteral("XTYPE"))).valueOr(QStringLiteral("?"));
}

// ASSERT_NE returns from this helper only, not from the calling test, but it keeps mouseClick from
// getting a null widget.
void click(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Form7 then Form6, choosing level `level` (0-based) and weight item `weight`.
void chooseLevelAndWeight(platform::ScriptedDialogs& dialogs, int level, int weight)
{
    // Each driver handles the next window shown, so Form7's must be queued before Form6's. level
    // and weight are captured by value because the lambdas run later, inside start, after this
    // function has returned.
    dialogs.driveWindow([level](QDialog& shown) {
        auto& form7 = dynamic_cast<Form7&>(shown);
        form7.Liste1()->setCurrentRow(level);
        click(form7.Commande1());
    });
    dialogs.driveWindow([weight](QDialog& shown) {
        auto& form6 = dynamic_cast<Form6&>(shown);
        form6.Liste1()->setCurrentRow(weight);
        click(form6.Commande1());
    });
}

// Gives each test fresh scripted dialogs, which record messages and window names, and a random
// source with a fixed seed, so a draw picks the same order on every run.
class DrawDialogsTest : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialogs_;
    platform::SeededRandomSource random_{20240309};
};

TEST_F(DrawDialogsTest, LevelListFollowsTheCompetitionLevelAndOkNeedsAChoice)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    enrolda::EnroldaTexts texts(s.state.settings);

    Form7 national(texts, QStringLiteral("NAT"), true);
    // With NAT and a category, four levels are offered and the fourth reads "Par club".
    ASSERT_EQ(national.Liste1()->count(), 4);
    EXPECT_EQ(national.Liste1()->item(3)->text(), QStringLiteral("Par club"));
    // With no row chosen, OK neither accepts nor sets a level.
    click(national.Commande1());
    EXPECT_NE(national.result(), QDialog::Accepted);
    EXPECT_TRUE(national.niveauSeparation().isEmpty());
    national.Liste1()->setCurrentRow(2);
    click(national.Commande1());
    EXPECT_EQ(national.result(), QDialog::Accepted);
    // The level string is the 1-based position of the chosen row: row 2 gives "3".
    EXPECT_EQ(national.niveauSeparation(), QStringLiteral("3"));

    Form7 international(texts, QStringLiteral("INT"), true);
    // An INT competition offers a single level, which gives "1".
    ASSERT_EQ(international.Liste1()->count(), 1);
    international.Liste1()->setCurrentRow(0);
    click(international.Commande1());
    EXPECT_EQ(international.niveauSeparation(), QStringLiteral("1"));

    // With false as third argument the list is empty, so OK can never accept.
    Form7 noCategory(texts, QStringLiteral("NAT"), false);
    EXPECT_EQ(noCategory.Liste1()->count(), 0);
    click(noCategory.Commande1());
    EXPECT_NE(noCategory.result(), QDialog::Accepted);
    // None of these refusals raised a message box.
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_F(DrawDialogsTest, WeightCodeIsThePositionWithABlankBeforeOneDigit)
{
    const struct {
        int index;
        const char* code;
    } cases[] = {{0, " 1"}, {8, " 9"}, {9, "10"}, {19, "20"}};
    for (const auto& c : cases)
        EXPECT_EQ(enrolda::WeightList::codePoids(c.index), QString::fromLatin1(c.code)) << c.index;
}

TEST_F(DrawDialogsTest, WeightWindowShowsTheChoiceAndTakesADoubleClickAsOk)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    enrolda::EnroldaTexts texts(s.state.settings);
    Form6 form6(texts);
    form6.setWeights({QStringLiteral("-60"), QStringLiteral("-66"), QStringLiteral("-73")});

    // OK with nothing selected is refused, and chosenIndex stays -1.
    click(form6.Commande1());
    EXPECT_NE(form6.result(), QDialog::Accepted);
    EXPECT_EQ(form6.chosenIndex(), -1);

    form6.Liste1()->setCurrentRow(1);
    // The label follows the current row at once, before any confirmation.
    EXPECT_EQ(form6.Etiquette1()->text(), QStringLiteral("-66"));
    QListWidgetItem* item = form6.Liste1()->item(2);
    form6.Liste1()->setCurrentItem(item);
    // The double-click signal is emitted directly; it accepts as OK would, taking item 2 as the
    // choice.
    Q_EMIT form6.Liste1()->itemDoubleClicked(item);
    EXPECT_EQ(form6.result(), QDialog::Accepted);
    EXPECT_EQ(form6.chosenIndex(), 2);
    EXPECT_EQ(form6.chosenLabel(), QStringLiteral("-73"));
    EXPECT_EQ(form6.Etiquette1()->text(), QStringLiteral("-73"));
}

TEST_F(DrawDialogsTest, EveryDrawStartRefillsTheWeightListOfTheOpenCategory)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    // Rejecting the first window, Form7, ends start; Form6 is still created and filled with the
    // ten weights of the open category.
    dialogs_.driveWindow([](QDialog& shown) { shown.reject(); });
    controller.start(QStringLiteral("Open"), QStringLiteral("Paris"));
    ASSERT_NE(controller.form6(), nullptr);
    EXPECT_EQ(controller.form6()->Liste1()->count(), 10);
    EXPECT_EQ(controller.form6()->Liste1()->item(9)->text(), QStringLiteral("+100"));

    // Writes an empty female category file and reopens the category as F, Espoir. The next start
    // must rebuild the list from it: one weight, "-48".
    enrolda_test::writeCategory(QDir(s.folders.competition()).filePath(QStringLiteral("FSEN.DBF")), {});
    s.state.category.setSexe(QStringLiteral("F"));
    ASSERT_TRUE(s.state.category.OuvreFichierDBF(s.folders.competition(), 0, QStringLiteral("Espoir"), QDate(2024, 3, 9)).ok());
    dialogs_.driveWindow([](QDialog& shown) { shown.reject(); });
    controller.start(QStringLiteral("Open"), QStringLiteral("Paris"));
    ASSERT_EQ(controller.form6()->Liste1()->count(), 1);
    EXPECT_EQ(controller.form6()->Liste1()->item(0)->text(), QStringLiteral("-48"));
    // Only Form7 was shown on each start, since rejecting it stops the chain before the weight
    // window.
    EXPECT_EQ(dialogs_.windows(), QList<QString>({QStringLiteral("enrolda::Form7"), QStringLiteral("enrolda::Form7")}));
}

// A club of 16 members and a club of 2, in weight class 1; two of them
// seeded 1 and 2, which the seeds step refuses until they become 1 and 1.
QList<CategoryRow> largeClubRows()
{
    QList<CategoryRow> rows;
    for (int i = 1; i <= 16; ++i)
        rows.append(competitor("1", "JC NORD", nameOf("NORD", i), "3", i == 1 ? "1" : "0"));
    // SUD 1 carries the seed "2" that the seeds window lists and later changes; SUD 2 takes the
    // helper's defaults.
    rows.append(competitor("1", "ZEN SUD", "SUD 1", "3", "2"));
    rows.append(competitor("1", "ZEN SUD", "SUD 2"));
    return rows;
}

TEST_F(DrawDialogsTest, WalksRollCallOfALargeGroupSeedsCorrectionAndDraw)
{
    DrawDialogsSetting s(largeClubRows());
    // Adds a language entry for text 2002 of FORM2; the roll-call label below is built from it and
    // the chosen weight.
    s.folders.writeLangue({{"SAISIE", "FORM2", 2002, "Catégorie", "Weight class"}});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    int drawnCompetitors = -1;
    // Records how many competitors reached the draw and returns Finished, so start ends after one
    // draw.
    controller.setDrawnHandler([&](enrolda::TIRNT1281& tirage) {
        drawnCompetitors = tirage.gNbCombattants;
        return DrawController::AfterDraw::Finished;
    });
    int refreshes = 0;
    controller.setCategoryChanged([&] { ++refreshes; });

    chooseLevelAndWeight(dialogs_, 3, 0);
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& form2 = dynamic_cast<Form2&>(shown);
        // Two clubs give two groups in the roll-call list.
        ASSERT_EQ(form2.Liste1()->count(), 2);
        EXPECT_EQ(form2.Etiquette1()->text(), QStringLiteral("Catégorie -60"));
        EXPECT_EQ(form2.windowTitle(), QStringLiteral("Open"));
        form2.Liste1()->setCurrentRow(0);
        // Group 0 is JC NORD, with 16 present before anyone is removed.
        EXPECT_EQ(form2.Etiquette3()->text(), QStringLiteral("Judokas   16"));
        // Members 15 and 16 have rows of their own.
        for (int r = 0; r < Form2::kRangees; ++r)
            EXPECT_EQ(form2.label1(r)->isVisibleTo(&form2), r < 16) << r;
        EXPECT_EQ(form2.label1(15)->text().trimmed(), QStringLiteral("NORD 16"));
        // Double-clicking NORD 16's name marks him absent, so the count drops from 16 to 15.
        QTest::mouseDClick(form2.label1(15), Qt::LeftButton);
        EXPECT_EQ(form2.Etiquette3()->text(), QStringLiteral("Judokas   15"));
        EXPECT_TRUE(form2.Commande1()->isVisibleTo(&form2));
        click(form2.Commande1());
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& form3 = dynamic_cast<Form3&>(shown);
        // The 15 NORD members left plus the 2 SUD members give 17 present.
        EXPECT_EQ(form3.Etiquette1()->text(), QStringLiteral("Nb de judoka présents :  17"));
        click(form3.Commande1());
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& form8 = dynamic_cast<Form8&>(shown);
        ASSERT_EQ(form8.Liste1()->count(), 2);
        EXPECT_EQ(form8.Liste1()->item(1)->text(), QStringLiteral("SUD 1           NORD  N°  2"));
        // With seeds 1 and 2 in the list, the method starts as refused.
        EXPECT_EQ(form8.seeds().methode(), enrolda::TIRNT1281::MethodeRefusee);
        // Seeds 1 and 2 are refused, silently: the window stays.
        click(form8.Commande2());
        EXPECT_TRUE(form8.isVisible());
        // The seed list stays disabled until a seeded competitor is chosen; then eight numbers, "
        // 1" upward, are offered.
        EXPECT_FALSE(form8.Liste2()->isEnabled());
        form8.Liste1()->setCurrentRow(1);
        ASSERT_TRUE(form8.Liste2()->isEnabled());
        ASSERT_EQ(form8.Liste2()->count(), 8);
        EXPECT_EQ(form8.Liste2()->item(0)->text(), QStringLiteral(" 1"));
        form8.Liste2()->setCurrentRow(0);
        // Commande1 applies seed 1 to SUD 1, which turns the method to random; the window stays
        // open until Commande2 accepts.
        click(form8.Commande1());
        EXPECT_EQ(form8.Liste1()->item(1)->text(), QStringLiteral("SUD 1           NORD  N°  1"));
        EXPECT_EQ(form8.seeds().methode(), enrolda::TIRNT1281::MethodeAleatoire);
        EXPECT_TRUE(form8.isVisible());
        click(form8.Commande2());
    });

    controller.start(QStringLiteral("Open"), QStringLiteral("Paris"));

    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    // All 17 present competitors went into the draw.
    EXPECT_EQ(drawnCompetitors, 17);
    // Row 15 (NORD 16, marked absent) is written "R", while row 14 (NORD 15, present) is written
    // "Q".
    EXPECT_EQ(xtypeInFile(s.categoryPath(), 15), QStringLiteral("R"));
    EXPECT_EQ(xtypeInFile(s.categoryPath(), 14), QStringLiteral("Q"));
    // The seed changed on the seeds window stays out of the category file.
    auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadOnly);
    // Row 16 is SUD 1, whose PN is still "2" in the file.
    EXPECT_EQ(table.value().value(16, table.value().fieldIndex(QStringLiteral("PN"))).valueOr({}), QStringLiteral("2"));
    // The category-changed callback ran at least once during the walk.
    EXPECT_GE(refreshes, 1);
}

TEST_F(DrawDialogsTest, MoreThanEightSeedsAreRefusedWithAMessageAndTheRollCallComesBackAsLeft)
{
    QList<CategoryRow> rows;
    for (int i = 1; i <= 9; ++i)
        rows.append(competitor("1", QByteArray("CLUB ") + char('A' + i), nameOf("TETE", i), "3", "1"));
    DrawDialogsSetting s(rows);
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    bool drawn = false;
    controller.setDrawnHandler([&](enrolda::TIRNT1281&) {
        drawn = true;
        return DrawController::AfterDraw::Finished;
    });

    chooseLevelAndWeight(dialogs_, 3, 0);
    dialogs_.driveWindow([](QDialog& shown) {
        auto& form2 = dynamic_cast<Form2&>(shown);
        // Row 4 is the fifth group; the roll-call reports it as groupe() 5.
        form2.Liste1()->setCurrentRow(4);
        click(form2.Commande1());
    });
    dialogs_.driveWindow([](QDialog& shown) { click(dynamic_cast<Form3&>(shown).Commande1()); });
    QString refusal;
    // Keeps the refusal text and answers OK so the seeds window can go on.
    dialogs_.answerMessage([&](const MessageRequest& request) {
        refusal = request.text;
        return MessageAnswer::Ok;
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& form8 = dynamic_cast<Form8&>(shown);
        EXPECT_EQ(form8.Liste1()->count(), 9);
        // With nine seeds, Commande2 shows the refusal and the window stays; Commande3 then leaves
        // it and goes back to the roll-call.
        click(form8.Commande2());
        EXPECT_TRUE(form8.isVisible());
        click(form8.Commande3());
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& form2 = dynamic_cast<Form2&>(shown);
        // The roll-call comes back on the same group it was left on.
        EXPECT_EQ(form2.groupe(), 5);
        click(form2.Commande3());
    });

    controller.start(QStringLiteral("Open"), QStringLiteral("Paris"));

    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_FALSE(drawn);
    // The refusal names both the count found, 9, and the limit, 8.
    EXPECT_TRUE(refusal.contains(QLatin1String("9")) && refusal.contains(QLatin1String("8"))) << refusal.toStdString();
    // Annuler on the roll-call erases the working data.
    EXPECT_EQ(s.tirage->gEffectifGroupe[5], 0);
    EXPECT_TRUE(s.tirage->gNomMembre[5][1].isEmpty());
}

TEST_F(DrawDialogsTest, AGroupOfTwentyOneStopsBeforeTheRollCall)
{
    QList<CategoryRow> rows;
    for (int i = 1; i <= 21; ++i)
        rows.append(competitor("1", "JC NORD", nameOf("NORD", i)));
    DrawDialogsSetting s(rows);
    DrawController controller(s.state, *s.tirage, random_, nullptr);

    chooseLevelAndWeight(dialogs_, 3, 0);
    // Answers the one message expected after the weight is chosen.
    dialogs_.answerMessage(MessageAnswer::Ok);
    controller.start(QStringLiteral("Open"), QStringLiteral("Paris"));

    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Choisir un autre tri"));
    // After the weight window comes only the message "Choisir un autre tri"; no roll-call is shown
    // for a group of 21, and no weight window is kept.
    EXPECT_EQ(dialogs_.windows(), QList<QString>({QStringLiteral("enrolda::Form7"), QStringLiteral("enrolda::Form6")}));
    EXPECT_EQ(controller.form6(), nullptr);
}

TEST_F(DrawDialogsTest, ModifierWarnsOfASecondFirstPlaceAndPlacingBoxesKeepTheirNumber)
{
    DrawDialogsSetting s({
        competitor("1", "JC NORD", "NORD 1", "1"),
        competitor("1", "JC NORD", "NORD 2", "3"),
        competitor("2", "JC NORD", "NORD 2", "3"),  // a namesake in weight class 2
    });
    // Loads weight class " 1"; the namesake's record in class 2 is kept to check it is left
    // unchanged.
    s.load(QStringLiteral(" 1"));
    const QByteArray namesake = s.record(2);
    enrolda::EnroldaTexts texts(s.state.settings);
    Form2 form2(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase, s.categoryPath(),
                QStringLiteral("-60"));
    form2.Liste1()->setCurrentRow(0);
    // Commande2 stays hidden until a placing box is edited.
    EXPECT_FALSE(form2.Commande2()->isVisibleTo(&form2));

    QLineEdit* pi = form2.Text1(1);
    pi->selectAll();
    // Only digits are kept: typing "1x" over the selection leaves "1".
    QTest::keyClicks(pi, QStringLiteral("1x"));
    EXPECT_EQ(pi->text(), QStringLiteral("1"));
    // An edit swaps the buttons: Commande2 shows and Commande1 hides until the change is saved.
    EXPECT_TRUE(form2.Commande2()->isVisibleTo(&form2));
    EXPECT_FALSE(form2.Commande1()->isVisibleTo(&form2));

    dialogs_.answerMessage(MessageAnswer::Ok);
    click(form2.Commande2());
    ASSERT_EQ(dialogs_.messages().size(), 1);
    // NORD 1 already has placing "1", so saving a second "1" warns.
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Il y a trop de 1er"));
    EXPECT_TRUE(form2.Commande1()->isVisibleTo(&form2));
    EXPECT_FALSE(form2.Commande2()->isVisibleTo(&form2));
    // The warning does not block the save: the placing is stored in gPIMembre and in file row 1,
    // and the buttons swap back.
    EXPECT_EQ(s.tirage->gPIMembre[1][2], 1);
    auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadOnly);
    EXPECT_EQ(table.value().value(1, table.value().fieldIndex(QStringLiteral("PI"))).valueOr({}), QStringLiteral("1"));
    // Only the record in the loaded class is written, even though a namesake exists in class 2.
    EXPECT_EQ(s.record(2), namesake);

    pi->selectAll();
    QTest::keyClick(pi, Qt::Key_Backspace);
    // Clearing the box leaves "0", not an empty string.
    EXPECT_EQ(pi->text(), QStringLiteral("0"));
}

TEST_F(DrawDialogsTest, InternationalRollCallHidesPlacingAndSeedBoxes)
{
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1", "1", "1")});
    s.load(QStringLiteral(" 1"));
    enrolda::EnroldaTexts texts(s.state.settings);
    Form2 form2(*s.tirage, texts, QStringLiteral("INT"), s.state.settings.gDossierBase, s.categoryPath(),
                QStringLiteral("-60"));
    EXPECT_EQ(form2.Liste1()->item(0)->text().trimmed(), QStringLiteral("JC NORD"));
    form2.Liste1()->setCurrentRow(0);
    EXPECT_TRUE(form2.label1(0)->isVisibleTo(&form2));
    // INT hides the placing and seed boxes, though the placing box still holds the loaded "1".
    EXPECT_FALSE(form2.Text1(0)->isVisibleTo(&form2));
    EXPECT_FALSE(form2.Text2(0)->isVisibleTo(&form2));
    EXPECT_EQ(form2.Text1(0)->text(), QStringLiteral("1"));
    // The name is blank-padded to 20; its start must be what the box shows.
    EXPECT_EQ(form2.label1(0)->cursorPosition(), 0);
    // The name box must be wide enough to show the whole name.
    EXPECT_GE(form2.label1(0)->minimumWidth(), form2.label1(0)->fontMetrics().horizontalAdvance(QStringLiteral("NORD 1")));
}

// A flag picture is taken from the folder FLAGS only, named by a plain code.
TEST_F(DrawDialogsTest, RollCallShowsTheGroupFlagAndNoFileOutsideTheFlagsFolder)
{
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1"), competitor("1", "ZEN SUD", "SUD 1")});
    s.load(QStringLiteral(" 1"));
    s.tirage->gIRMembre[1][1] = QStringLiteral("FRA");
    // Group 2's code "../" would reach the base folder if used in a path.
    s.tirage->gIRMembre[2][1] = QStringLiteral("../");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString base = s.folders.path("base");
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("FLAGS")));
    // A PNG saved under a .GIF name; the form loads it by content.
    ASSERT_TRUE(picture.save(base + QStringLiteral("/FLAGS/FRA.GIF"), "PNG"));
    // A picture sits where FLAGS plus "../" plus ".GIF" would lead, so a null pixmap for group 2
    // shows it was not read.
    ASSERT_TRUE(picture.save(base + QStringLiteral("/.GIF"), "PNG"));

    enrolda::EnroldaTexts texts(s.state.settings);
    Form2 form2(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase, s.categoryPath(),
                QStringLiteral("-60"));
    form2.Liste1()->setCurrentRow(0);
    EXPECT_EQ(form2.Image1()->pixmap().size(), QSize(4, 3));
    form2.Liste1()->setCurrentRow(1);
    EXPECT_TRUE(form2.Image1()->pixmap().isNull());
}

// Rolls through the roll-call, the count and the seeds of a class without seeds.
void drawFromRollCall(platform::ScriptedDialogs& dialogs)
{
    // Accepts the roll-call, continues past the count and accepts the seeds, in that order.
    dialogs.driveWindow([](QDialog& shown) { click(dynamic_cast<Form2&>(shown).Commande1()); });
    dialogs.driveWindow([](QDialog& shown) { click(dynamic_cast<Form3&>(shown).Commande1()); });
    dialogs.driveWindow([](QDialog& shown) { click(dynamic_cast<Form8&>(shown).Commande2()); });
}

TEST_F(DrawDialogsTest, TheBracketScreensNextDrawGoesBackToTheWeightWindowAndAFailureErases)
{
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1"), competitor("2", "JC NORD", "NORD 2"),
                          competitor("2", "ZEN SUD", "SUD 2")});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    QList<int> drawn;
    controller.setDrawnHandler([&](enrolda::TIRNT1281& tirage) {
        drawn.append(tirage.gNbCombattants);
        // The first draw asks for another; the second reports failure.
        return drawn.size() == 1 ? DrawController::AfterDraw::DrawAnother : DrawController::AfterDraw::Failed;
    });

    chooseLevelAndWeight(dialogs_, 3, 0);
    drawFromRollCall(dialogs_);
    dialogs_.driveWindow([](QDialog& shown) {
        auto& form6 = dynamic_cast<Form6&>(shown);
        // When the weight window comes back, its label still shows the previous choice until
        // another is made.
        EXPECT_EQ(form6.Etiquette1()->text(), QStringLiteral("-60"));  // the last choice stays
        form6.Liste1()->setCurrentRow(1);
        click(form6.Commande1());
    });
    drawFromRollCall(dialogs_);
    controller.start(QStringLiteral("Open"), QStringLiteral("Paris"));

    EXPECT_EQ(dialogs_.pending(), 0);
    // Class 1 had one competitor and class 2 had two.
    EXPECT_EQ(drawn, QList<int>({1, 2}));
    // After the failed draw, group 1's count and fight lines are erased.
    EXPECT_EQ(s.tirage->gEffectifGroupe[1], 0);
    EXPECT_TRUE(s.tirage->gLignesCombattants[1].isEmpty());
    // The weight window is kept after the failure.
    EXPECT_NE(controller.form6(), nullptr);
}

TEST_F(DrawDialogsTest, CountWindowOffersThePrinterOnlyWhenThereIsOne)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    enrolda::EnroldaTexts texts(s.state.settings);
    // A count of 0 and no printer: the print button is disabled, and the count is shown after the
    // padded label.
    Form3 withoutPrinter(texts, 0, nullptr);
    EXPECT_FALSE(withoutPrinter.Command1()->isEnabled());
    EXPECT_EQ(withoutPrinter.Etiquette1()->text(), QStringLiteral("Nb de judoka présents :  0"));
    // Escape does not leave the count: "Suite" is the way on.
    withoutPrinter.show();
    QTest::keyClick(&withoutPrinter, Qt::Key_Escape);
    // Escape leaves the count window open.
    EXPECT_TRUE(withoutPrinter.isVisible());
}

}  // namespace
