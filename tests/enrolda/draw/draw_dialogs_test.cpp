/*
 * Tests each draw window on its own and the DrawController chain that links them: separation
 * level, weight class, roll-call, present count and seeds. Most tests build a DrawDialogsSetting,
 * which writes MSEN.DBF and opens it as the category. A test then either builds one dialog and
 * clicks it directly, or queues scripts on ScriptedDialogs that controller.start() uses in the
 * order the windows open. Messages are answered from the same queue and recorded in messages(), so
 * a test checks both their text and how many appeared. A drawn handler stands in for the bracket
 * screens, and its AfterDraw answer decides what follows a draw.
 */
#include "enrolda/draw/windows/draw_controller.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/draw/drawn_weight_classes.h"
#include "enrolda/draw/weight_list.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/seed_list.h"
#include "platform/dbf_table.h"
#include "platform/seeded_random_source.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/draw/draw_dialogs_fixture.h"
#include "tests/support/test_files.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using enrolda::DrawController;
using enrolda::RollCallDialog;
using enrolda::PresentCountDialog;
using enrolda::WeightClassDialog;
using enrolda::SeparationLevelDialog;
using enrolda::SeedsDialog;
using enrolda_test::CategoryRow;
using enrolda_test::competitor;
using enrolda_test::DrawDialogsSetting;
using platform::MessageAnswer;
using platform::MessageRequest;

// Gives names such as "NORD 3", so the members of a generated club stay distinct and each can be
// found by its index.
QByteArray nameOf(const char* stem, int i)
{
    return QByteArray(stem) + ' ' + QByteArray::number(i);
}

// Reads from the file on disk, not from the draw tables, so it checks what the roll-call wrote. An
// unreadable value gives "?", which fails any comparison rather than matching.
QString xtypeInFile(const QString& path, int row)
{
    auto table = platform::DbfTable::open(path, platform::DbfTable::OpenMode::ReadOnly);
    EXPECT_TRUE(table.ok());
    return table.value().value(row, table.value().fieldIndex(QStringLiteral("XTYPE"))).valueOr(QStringLiteral("?"));
}

// A real mouse click through QTest. ASSERT_NE in a void helper only returns from the helper, so a
// null button skips this click and the calling test goes on.
void click(QPushButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// SeparationLevelDialog then WeightClassDialog, choosing level `level`
// (0-based) and weight item `weight`.
void chooseLevelAndWeight(platform::ScriptedDialogs& dialogs, int level, int weight)
{
    // Two scripts are queued and nothing runs yet: they run only when a later start() opens the
    // level window and then the weight window.
    dialogs.driveWindow([level](QDialog& shown) {
        auto& levelDialog = dynamic_cast<SeparationLevelDialog&>(shown);
        levelDialog.Liste1()->setCurrentRow(level);
        click(levelDialog.Commande1());
    });
    dialogs.driveWindow([weight](QDialog& shown) {
        auto& weightClassDialog = dynamic_cast<WeightClassDialog&>(shown);
        weightClassDialog.Liste1()->setCurrentRow(weight);
        click(weightClassDialog.Commande1());
    });
}

// Each test gets a fresh script queue; the fixed seed makes every draw repeat from run to run.
class DrawDialogsTest : public ::testing::Test {
protected:
    platform::ScriptedDialogs dialogs_;
    platform::SeededRandomSource random_{20240309};
};

TEST_F(DrawDialogsTest, LevelListFollowsTheCompetitionLevelAndOkNeedsAChoice)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    enrolda::EnroldaTexts texts(s.state.settings);

    // At national level the list has four rows, and "Par club" is the fourth; "INT" gives a single
    // row, and false (no category open) gives none.
    SeparationLevelDialog national(texts, QStringLiteral("NAT"), true);
    ASSERT_EQ(national.Liste1()->count(), 4);
    EXPECT_EQ(national.Liste1()->item(3)->text(), QStringLiteral("Par club"));
    // The answer is queued before the click, since Ok with no row chosen raises the "choose a
    // level first" message and leaves the dialog open.
    dialogs_.answerMessage(MessageAnswer::Ok);
    click(national.Commande1());
    EXPECT_NE(national.result(), QDialog::Accepted);
    EXPECT_TRUE(national.niveauSeparation().isEmpty());
    national.Liste1()->setCurrentRow(2);
    click(national.Commande1());
    EXPECT_EQ(national.result(), QDialog::Accepted);
    // The level code is the chosen row plus one, as text: row 2 gives "3", and row 0 at
    // international level gives "1".
    EXPECT_EQ(national.niveauSeparation(), QStringLiteral("3"));

    SeparationLevelDialog international(texts, QStringLiteral("INT"), true);
    ASSERT_EQ(international.Liste1()->count(), 1);
    international.Liste1()->setCurrentRow(0);
    click(international.Commande1());
    EXPECT_EQ(international.niveauSeparation(), QStringLiteral("1"));

    // With no category, Ok refuses with its own message, which is the second of the two messages
    // recorded.
    SeparationLevelDialog noCategory(texts, QStringLiteral("NAT"), false);
    EXPECT_EQ(noCategory.Liste1()->count(), 0);
    dialogs_.answerMessage(MessageAnswer::Ok);
    click(noCategory.Commande1());
    EXPECT_NE(noCategory.result(), QDialog::Accepted);
    // Ok without a level says why it does nothing.
    ASSERT_EQ(dialogs_.messages().size(), 2);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Choisissez d'abord un niveau de séparation dans la liste."));
    EXPECT_EQ(dialogs_.messages()[1].text,
              QStringLiteral("Aucune catégorie n'est ouverte : choisissez d'abord le sexe et l'âge."));
}

TEST_F(DrawDialogsTest, WeightCodeIsThePositionWithABlankBeforeOneDigit)
{
    // The code is the list position plus one, in two characters: index 0 gives " 1", 8 gives " 9",
    // 9 gives "10", 19 gives "20".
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
    WeightClassDialog weightClassDialog(texts);
    weightClassDialog.setWeights({QStringLiteral("-60"), QStringLiteral("-66"), QStringLiteral("-73")});

    // Ok with no row chosen is refused with a message, and chosenIndex() stays -1.
    dialogs_.answerMessage(MessageAnswer::Ok);
    click(weightClassDialog.Commande1());
    EXPECT_NE(weightClassDialog.result(), QDialog::Accepted);
    EXPECT_EQ(weightClassDialog.chosenIndex(), -1);
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Choisissez d'abord une catégorie de poids dans la liste."));

    weightClassDialog.Liste1()->setCurrentRow(1);
    // Etiquette1 follows the current row at once, before any Ok.
    EXPECT_EQ(weightClassDialog.Etiquette1()->text(), QStringLiteral("-66"));
    QListWidgetItem* item = weightClassDialog.Liste1()->item(2);
    weightClassDialog.Liste1()->setCurrentItem(item);
    // The signal is emitted directly rather than through a mouse double-click; the dialog treats
    // it as Ok and takes the current item, row 2.
    Q_EMIT weightClassDialog.Liste1()->itemDoubleClicked(item);
    EXPECT_EQ(weightClassDialog.result(), QDialog::Accepted);
    EXPECT_EQ(weightClassDialog.chosenIndex(), 2);
    EXPECT_EQ(weightClassDialog.chosenLabel(), QStringLiteral("-73"));
    EXPECT_EQ(weightClassDialog.Etiquette1()->text(), QStringLiteral("-73"));
}

// The weight window, opened again for each class drawn, shows all ten
// classes of the category without scrolling, before and after some bear the
// drawn mark and its legend, each label in one column.
TEST_F(DrawDialogsTest, TheWeightWindowShowsEveryClassWholeOnceSomeAreDrawn)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    enrolda::EnroldaTexts texts(s.state.settings);
    WeightClassDialog weightClassDialog(texts);
    // Ten labels, and each markDrawn list below is shorter than the ten rows.
    const QStringList labels{"-60", "-66", "-73", "-81", "-90", "-100", "+100", "EQU", "-50", "-55"};
    weightClassDialog.setWeights(labels);
    const struct {
        const char* name;
        QList<bool> drawn;
    } openings[] = {
        {"nothing drawn yet", {}},
        {"three drawn", {true, true, true}},
        {"the last one drawn too", {true, true, true, false, false, false, false, false, true}},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(opening.name);
        weightClassDialog.markDrawn(opening.drawn);
        // The script is queued before Dialogs::exec, so its checks run while the window is shown
        // and laid out; reject() ends exec.
        dialogs_.driveWindow([&labels](QDialog& shown) {
            QListWidget* list = dynamic_cast<WeightClassDialog&>(shown).Liste1();
            ASSERT_EQ(list->count(), labels.size());
            const int height = list->visualItemRect(list->item(0)).height();
            for (int row = 0; row < list->count(); ++row) {
                const QRect rect = list->visualItemRect(list->item(row));
                // Every row lies inside the viewport, so the operator sees all ten classes without
                // scrolling.
                EXPECT_TRUE(list->viewport()->rect().contains(rect)) << labels.at(row).toStdString();
                // A marked row is no taller than the others: the labels
                // stand in one column.
                EXPECT_EQ(rect.height(), height) << labels.at(row).toStdString();
                const QIcon icon = list->item(row)->icon();
                if (!icon.isNull()) {
                    // A mark's icon is drawn at the list's full icon size.
                    EXPECT_EQ(icon.actualSize(list->iconSize()), list->iconSize()) << labels.at(row).toStdString();
                }
            }
            shown.reject();
        });
        platform::Dialogs::exec(weightClassDialog);
    }
    // Three openings and three scripts; none may be left over.
    EXPECT_EQ(dialogs_.pending(), 0);
}

// The weight window the operator moved aside opens where he left it, even
// after "Annuler" unloaded it and a later draw start loads a new one.
TEST_F(DrawDialogsTest, TheWeightWindowOpensWhereTheOperatorLeftIt)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    const auto byClub = [](QDialog& shown) {
        auto& levelDialog = dynamic_cast<SeparationLevelDialog&>(shown);
        levelDialog.Liste1()->setCurrentRow(3);
        click(levelDialog.Commande1());
    };
    // The position the operator drags the weight window to, before pressing "Annuler".
    const QPoint aside(40, 30);
    dialogs_.driveWindow(byClub);
    dialogs_.driveWindow([aside](QDialog& shown) {
        shown.move(aside);
        click(dynamic_cast<WeightClassDialog&>(shown).Commande2());  // "Annuler"
    });
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));
    // After "Annuler" the controller holds no weight dialog, so the next start builds a new one,
    // and that one must still open at the spot left.
    ASSERT_EQ(controller.weightClassDialog(), nullptr);

    QPoint opened;
    dialogs_.driveWindow(byClub);
    dialogs_.driveWindow([&opened](QDialog& shown) {
        opened = shown.pos();
        shown.reject();
    });
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));
    // The new window opened at the point the first one was moved to.
    EXPECT_EQ(opened, aside);
    EXPECT_EQ(dialogs_.pending(), 0);
}

TEST_F(DrawDialogsTest, EveryDrawStartRefillsTheWeightListOfTheOpenCategory)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    // Rejecting the level window ends start(), yet the weight dialog already exists with the
    // category's ten classes: the list is filled when the draw starts.
    dialogs_.driveWindow([](QDialog& shown) { shown.reject(); });
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));
    ASSERT_NE(controller.weightClassDialog(), nullptr);
    EXPECT_EQ(controller.weightClassDialog()->Liste1()->count(), 10);
    EXPECT_EQ(controller.weightClassDialog()->Liste1()->item(9)->text(), QStringLiteral("+100"));

    // An empty women's category file opens with a single class, "-48", replacing the ten men's
    // classes of the first start.
    enrolda_test::writeCategory(QDir(s.folders.competition()).filePath(QStringLiteral("FSEN.DBF")), {});
    s.state.category.setSexe(QStringLiteral("F"));
    ASSERT_TRUE(
        s.state.category.OuvreFichierDBF(s.folders.competition(), 0, QStringLiteral("Espoir"), QDate(2024, 3, 9)).ok());
    dialogs_.driveWindow([](QDialog& shown) { shown.reject(); });
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));
    ASSERT_EQ(controller.weightClassDialog()->Liste1()->count(), 1);
    EXPECT_EQ(controller.weightClassDialog()->Liste1()->item(0)->text(), QStringLiteral("-48"));
    // Both starts stop at the level window; the weight list was still refilled for the new
    // category.
    EXPECT_EQ(dialogs_.windows(), QList<QString>({QStringLiteral("enrolda::SeparationLevelDialog"),
                                                  QStringLiteral("enrolda::SeparationLevelDialog")}));
}

// A club of 16 members and a club of 2, in weight class 1; two of them
// seeded 1 and 2, which the seeds step refuses until they become 1 and 1.
QList<CategoryRow> largeClubRows()
{
    // 18 rows in weight class 1. NORD 1 has PN "1" and SUD 1 has PN "2", the pair that the seeds
    // step refuses.
    QList<CategoryRow> rows;
    for (int i = 1; i <= 16; ++i)
        rows.append(competitor("1", "JC NORD", nameOf("NORD", i), "3", i == 1 ? "1" : "0"));
    rows.append(competitor("1", "ZEN SUD", "SUD 1", "3", "2"));
    rows.append(competitor("1", "ZEN SUD", "SUD 2"));
    return rows;
}

TEST_F(DrawDialogsTest, WalksRollCallOfALargeGroupSeedsCorrectionAndDraw)
{
    DrawDialogsSetting s(largeClubRows());
    // Adds the window's title row to the language table; the roll-call's Etiquette1 then reads
    // "Catégorie -60".
    s.folders.writeLangue({{"SAISIE", "FORM2", 2002, "Catégorie", "Weight class"}});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    int drawnCompetitors = -1;
    // Returning Finished ends the chain with no bracket screen; the handler only records how many
    // were drawn.
    controller.setDrawnHandler([&](enrolda::WeightClassDraw& tirage) {
        drawnCompetitors = tirage.gNbCombattants;
        return DrawController::AfterDraw::Finished;
    });
    int refreshes = 0;
    controller.setCategoryChanged([&] { ++refreshes; });

    // Level row 3 (by club) and the first weight class.
    chooseLevelAndWeight(dialogs_, 3, 0);
    dialogs_.driveWindow([&](QDialog& shown) {
        auto& rollCallDialog = dynamic_cast<RollCallDialog&>(shown);
        ASSERT_EQ(rollCallDialog.Liste1()->count(), 2);
        EXPECT_EQ(rollCallDialog.Etiquette1()->text(), QStringLiteral("Catégorie -60"));
        EXPECT_EQ(rollCallDialog.windowTitle(), QStringLiteral("Kagami"));
        rollCallDialog.Liste1()->setCurrentRow(0);
        // Row 0 of the group list is JC NORD, with 16 members; rows beyond the group's size are
        // hidden.
        EXPECT_EQ(rollCallDialog.Etiquette3()->text(), QStringLiteral("Judokas   16"));
        // Members 15 and 16 have rows of their own.
        for (int r = 0; r < RollCallDialog::kRangees; ++r)
            EXPECT_EQ(rollCallDialog.label1(r)->isVisibleTo(&rollCallDialog), r < 16) << r;
        EXPECT_EQ(rollCallDialog.label1(15)->text().trimmed(), QStringLiteral("NORD 16"));
        // A double-click on NORD 16's name marks him absent: the count drops from 16 to 15, and
        // his record's XTYPE becomes "R" (checked below).
        QTest::mouseDClick(rollCallDialog.label1(15), Qt::LeftButton);
        EXPECT_EQ(rollCallDialog.Etiquette3()->text(), QStringLiteral("Judokas   15"));
        EXPECT_TRUE(rollCallDialog.Commande1()->isVisibleTo(&rollCallDialog));
        click(rollCallDialog.Commande1());
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& countDialog = dynamic_cast<PresentCountDialog&>(shown);
        // 15 present NORD members plus the 2 ZEN SUD members make 17.
        EXPECT_EQ(countDialog.Etiquette1()->text(), QStringLiteral("Nb de judoka présents :  17"));
        click(countDialog.Commande1());
    });
    dialogs_.driveWindow([this](QDialog& shown) {
        auto& seedsDialog = dynamic_cast<SeedsDialog&>(shown);
        ASSERT_EQ(seedsDialog.Liste1()->count(), 2);
        // Only the two seeded competitors are listed, each with its seed number; SUD 1 carries N°
        // 2.
        EXPECT_EQ(seedsDialog.Liste1()->item(1)->text(), QStringLiteral("SUD 1           NORD  N°  2"));
        EXPECT_EQ(seedsDialog.seeds().methode(), enrolda::WeightClassDraw::MethodeRefusee);
        // Seeds 1 and 2 are refused, and the operator is told why: the window stays.
        dialogs_.answerMessage(MessageAnswer::Ok);
        // Commande2 with seeds 1 and 2 is refused: a message, and the window stays open.
        click(seedsDialog.Commande2());
        ASSERT_EQ(dialogs_.messages().size(), 1);
        EXPECT_TRUE(dialogs_.messages()[0].text.startsWith(
            QStringLiteral("Les numéros de têtes de série 1, 2 ne correspondent à aucune méthode de tirage")))
            << dialogs_.messages()[0].text.toStdString();
        // Two seeds are taken only as 1, 1, and the message says so.
        EXPECT_TRUE(dialogs_.messages()[0].text.contains(QStringLiteral("le tirage prend : 1, 1.")))
            << dialogs_.messages()[0].text.toStdString();
        EXPECT_TRUE(seedsDialog.isVisible());
        // Liste2 stays disabled until a seeded competitor is chosen in Liste1; it then offers
        // eight seed numbers, starting with " 1".
        EXPECT_FALSE(seedsDialog.Liste2()->isEnabled());
        seedsDialog.Liste1()->setCurrentRow(1);
        ASSERT_TRUE(seedsDialog.Liste2()->isEnabled());
        ASSERT_EQ(seedsDialog.Liste2()->count(), 8);
        EXPECT_EQ(seedsDialog.Liste2()->item(0)->text(), QStringLiteral(" 1"));
        seedsDialog.Liste2()->setCurrentRow(0);
        // Commande1 applies the chosen number to SUD 1, making the set 1, 1, which the code
        // accepts as MethodeAleatoire.
        click(seedsDialog.Commande1());
        EXPECT_EQ(seedsDialog.Liste1()->item(1)->text(), QStringLiteral("SUD 1           NORD  N°  1"));
        EXPECT_EQ(seedsDialog.seeds().methode(), enrolda::WeightClassDraw::MethodeAleatoire);
        EXPECT_TRUE(seedsDialog.isVisible());
        // This second Commande2 is accepted, the window closes and the draw runs.
        click(seedsDialog.Commande2());
    });

    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));

    EXPECT_EQ(dialogs_.pending(), 0);
    // Only the refusal was shown; the accepted draw adds no message.
    EXPECT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(drawnCompetitors, 17);
    // Record 15 is NORD 16, marked absent; record 14, NORD 15, stays present.
    EXPECT_EQ(xtypeInFile(s.categoryPath(), 15), QStringLiteral("R"));
    EXPECT_EQ(xtypeInFile(s.categoryPath(), 14), QStringLiteral("Q"));
    // The seed changed on the seeds window stays out of the category file.
    auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadOnly);
    // Record 16 is SUD 1: the seed changed to 1 on the seeds window never reaches the file, which
    // keeps "2".
    EXPECT_EQ(table.value().value(16, table.value().fieldIndex(QStringLiteral("PN"))).valueOr({}), QStringLiteral("2"));
    EXPECT_GE(refreshes, 1);
}

TEST_F(DrawDialogsTest, MoreThanEightSeedsAreRefusedWithAMessageAndTheRollCallComesBackAsLeft)
{
    QList<CategoryRow> rows;
    // Nine clubs with one member each, every member seeded 1.
    for (int i = 1; i <= 9; ++i)
        rows.append(competitor("1", QByteArray("CLUB ") + char('A' + i), nameOf("TETE", i), "3", "1"));
    DrawDialogsSetting s(rows);
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    bool drawn = false;
    controller.setDrawnHandler([&](enrolda::WeightClassDraw&) {
        drawn = true;
        return DrawController::AfterDraw::Finished;
    });

    chooseLevelAndWeight(dialogs_, 3, 0);
    dialogs_.driveWindow([](QDialog& shown) {
        auto& rollCallDialog = dynamic_cast<RollCallDialog&>(shown);
        // Row 4 of the list is group 5, since groupe() counts from 1.
        rollCallDialog.Liste1()->setCurrentRow(4);
        click(rollCallDialog.Commande1());
    });
    dialogs_.driveWindow([](QDialog& shown) { click(dynamic_cast<PresentCountDialog&>(shown).Commande1()); });
    QString refusal;
    // The answer is queued before the scripts so that it catches the refusal raised by Commande2;
    // the text must give both 9 and 8.
    dialogs_.answerMessage([&](const MessageRequest& request) {
        refusal = request.text;
        return MessageAnswer::Ok;
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& seedsDialog = dynamic_cast<SeedsDialog&>(shown);
        EXPECT_EQ(seedsDialog.Liste1()->count(), 9);
        click(seedsDialog.Commande2());
        EXPECT_TRUE(seedsDialog.isVisible());
        // Commande3 goes back, and the roll-call opens again on the group left, 5.
        click(seedsDialog.Commande3());
    });
    dialogs_.driveWindow([](QDialog& shown) {
        auto& rollCallDialog = dynamic_cast<RollCallDialog&>(shown);
        EXPECT_EQ(rollCallDialog.groupe(), 5);
        // Commande3 on the roll-call ends start() and clears the loaded data, as the two checks
        // below show.
        click(rollCallDialog.Commande3());
    });

    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));

    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(refusal.contains(QLatin1String("9")) && refusal.contains(QLatin1String("8"))) << refusal.toStdString();
    // Annuler on the roll-call erases the working data.
    EXPECT_EQ(s.tirage->gEffectifGroupe[5], 0);
    EXPECT_TRUE(s.tirage->gNomMembre[5][1].isEmpty());
}

TEST_F(DrawDialogsTest, AGroupOfTwentyOneStopsBeforeTheRollCall)
{
    QList<CategoryRow> rows;
    // Twenty-one members of one club in a single group.
    for (int i = 1; i <= 21; ++i)
        rows.append(competitor("1", "JC NORD", nameOf("NORD", i)));
    DrawDialogsSetting s(rows);
    DrawController controller(s.state, *s.tirage, random_, nullptr);

    chooseLevelAndWeight(dialogs_, 3, 0);
    // The warning comes after the weight window and before any roll-call, so only one answer is
    // needed.
    dialogs_.answerMessage(MessageAnswer::Ok);
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));

    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Choisir un autre tri"));
    EXPECT_EQ(dialogs_.windows(), QList<QString>({QStringLiteral("enrolda::SeparationLevelDialog"),
                                                  QStringLiteral("enrolda::WeightClassDialog")}));
    // The weight dialog is released, so the next start builds it again.
    EXPECT_EQ(controller.weightClassDialog(), nullptr);
}

TEST_F(DrawDialogsTest, ModifierWarnsOfASecondFirstPlaceAndPlacingBoxesKeepTheirNumber)
{
    // The namesake in weight class 2 has the same club and name; Modifier must leave its record
    // (record 2) untouched.
    DrawDialogsSetting s({
        competitor("1", "JC NORD", "NORD 1", "1"),
        competitor("1", "JC NORD", "NORD 2", "3"),
        competitor("2", "JC NORD", "NORD 2", "3"),  // a namesake in weight class 2
    });
    s.load(QStringLiteral(" 1"));
    const QByteArray namesake = s.record(2);
    enrolda::EnroldaTexts texts(s.state.settings);
    RollCallDialog rollCallDialog(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase,
                                  s.categoryPath(), QStringLiteral("-60"));
    rollCallDialog.Liste1()->setCurrentRow(0);
    EXPECT_FALSE(rollCallDialog.Commande2()->isVisibleTo(&rollCallDialog));

    // Text1(1) is row 1's placing box, NORD 2; typing "1x" keeps only "1".
    QLineEdit* pi = rollCallDialog.Text1(1);
    pi->selectAll();
    QTest::keyClicks(pi, QStringLiteral("1x"));
    EXPECT_EQ(pi->text(), QStringLiteral("1"));
    // An edit shows Commande2 and hides Commande1 until the change is written.
    EXPECT_TRUE(rollCallDialog.Commande2()->isVisibleTo(&rollCallDialog));
    EXPECT_FALSE(rollCallDialog.Commande1()->isVisibleTo(&rollCallDialog));

    dialogs_.answerMessage(MessageAnswer::Ok);
    // Two 1st places draw the warning, but the value is still stored in gPIMembre[1][2] (group 1,
    // member 2, counting from 1) and in record 1's PI.
    click(rollCallDialog.Commande2());
    ASSERT_EQ(dialogs_.messages().size(), 1);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("Il y a trop de 1er"));
    EXPECT_TRUE(rollCallDialog.Commande1()->isVisibleTo(&rollCallDialog));
    EXPECT_FALSE(rollCallDialog.Commande2()->isVisibleTo(&rollCallDialog));
    EXPECT_EQ(s.tirage->gPIMembre[1][2], 1);
    auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadOnly);
    EXPECT_EQ(table.value().value(1, table.value().fieldIndex(QStringLiteral("PI"))).valueOr({}), QStringLiteral("1"));
    EXPECT_EQ(s.record(2), namesake);

    pi->selectAll();
    // Deleting the whole box leaves "0", never an empty box.
    QTest::keyClick(pi, Qt::Key_Backspace);
    EXPECT_EQ(pi->text(), QStringLiteral("0"));
}

TEST_F(DrawDialogsTest, ModifierWritesEveryMemberItCanAndNamesTheOneItCouldNot)
{
    DrawDialogsSetting s({
        competitor("1", "JC", "ANDRE Paul"),
        competitor("1", "JC", "BERNARD Luc"),
        competitor("1", "JC", "CLEMENT Max"),
    });
    s.load(QStringLiteral(" 1"));
    const QByteArray unwritable = s.record(1);
    enrolda::EnroldaTexts texts(s.state.settings);
    RollCallDialog rollCallDialog(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase,
                                  s.categoryPath(), QStringLiteral("-60"));
    rollCallDialog.Liste1()->setCurrentRow(0);
    // ANDRE gets placing 2 and CLEMENT placing 1; BERNARD's name is given a character that the
    // file cannot store.
    for (const auto& [r, placing] : {std::pair{0, "2"}, std::pair{2, "1"}}) {
        rollCallDialog.Text1(r)->selectAll();
        QTest::keyClicks(rollCallDialog.Text1(r), QString::fromLatin1(placing));
    }
    rollCallDialog.label1(1)->setText(QStringLiteral("BERNARD \u4E2D"));

    dialogs_.answerMessage(MessageAnswer::Ok);
    // One Modifier covers all three rows: the unwritable row is named in the message, and the
    // other rows are still written.
    click(rollCallDialog.Commande2());

    ASSERT_EQ(dialogs_.messages().size(), 1);
    const QString told = dialogs_.messages()[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Ces judokas n'ont pas été modifiés :"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("BERNARD Luc : le nom tapé contient un caractère"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("ANDRE"))) << told.toStdString();
    // BERNARD's record is byte for byte as before, and his row shows the stored name again.
    EXPECT_EQ(s.record(1), unwritable);
    // The row shows again what is stored; the members around it are written.
    EXPECT_EQ(rollCallDialog.label1(1)->text().trimmed(), QStringLiteral("BERNARD Luc"));
    auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadOnly);
    const int pi = table.value().fieldIndex(QStringLiteral("PI"));
    EXPECT_EQ(table.value().value(0, pi).valueOr({}), QStringLiteral("2"));
    EXPECT_EQ(table.value().value(2, pi).valueOr({}), QStringLiteral("1"));
}

TEST_F(DrawDialogsTest, SeedsTypedForOneClubAreKeptWhenTheOperatorMovesToAnotherBeforeModifier)
{
    DrawDialogsSetting s({
        competitor("1", "JC NORD", "NORD 1"),
        competitor("1", "JC NORD", "NORD 2"),
        competitor("1", "DOJO SUD", "SUD 1"),
    });
    s.load(QStringLiteral(" 1"));
    enrolda::EnroldaTexts texts(s.state.settings);
    RollCallDialog rollCallDialog(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase,
                                  s.categoryPath(), QStringLiteral("-60"));
    const auto typeSeed = [&](int r, const char* seed) {
        rollCallDialog.Text2(r)->selectAll();
        QTest::keyClicks(rollCallDialog.Text2(r), QString::fromLatin1(seed));
    };
    ASSERT_EQ(s.tirage->gNbGroupes, 2);
    // Group order follows the load, so NORD's row is found from the first group's first member.
    const int nord = s.tirage->gNomMembre[1][1].trimmed() == QStringLiteral("NORD 1") ? 0 : 1;
    const int sud = 1 - nord;
    rollCallDialog.Liste1()->setCurrentRow(nord);
    // Seed 1 goes to NORD 2, in row 1 of NORD; the operator then switches clubs without Modifier.
    typeSeed(1, "1");
    // To the other club without Modifier, a seed there, and back.
    rollCallDialog.Liste1()->setCurrentRow(sud);
    typeSeed(0, "1");
    // A single Modifier on SUD writes both clubs' typed seeds, to the tables and to the file,
    // without a message.
    click(rollCallDialog.Commande2());
    rollCallDialog.Liste1()->setCurrentRow(nord);

    EXPECT_TRUE(dialogs_.messages().isEmpty());
    EXPECT_EQ(rollCallDialog.Text2(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(s.tirage->gPNMembre[nord + 1][2], 1);
    EXPECT_EQ(s.tirage->gPNMembre[sud + 1][1], 1);
    auto table = platform::DbfTable::open(s.categoryPath(), platform::DbfTable::OpenMode::ReadOnly);
    const int pn = table.value().fieldIndex(QStringLiteral("PN"));
    // Records 0, 1, 2 are NORD 1, NORD 2, SUD 1: only the two typed seeds are "1".
    EXPECT_EQ(table.value().value(0, pn).valueOr({}), QStringLiteral("0"));
    EXPECT_EQ(table.value().value(1, pn).valueOr({}), QStringLiteral("1"));
    EXPECT_EQ(table.value().value(2, pn).valueOr({}), QStringLiteral("1"));
    // The seeds window then takes them as one set: 1, 1.
    EXPECT_EQ(enrolda::SeedList::Liste_Tetes_Serie(*s.tirage).methode(), enrolda::WeightClassDraw::MethodeAleatoire);
}

TEST_F(DrawDialogsTest, InternationalRollCallHidesPlacingAndSeedBoxes)
{
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1", "1", "1")});
    s.load(QStringLiteral(" 1"));
    enrolda::EnroldaTexts texts(s.state.settings);
    RollCallDialog rollCallDialog(*s.tirage, texts, QStringLiteral("INT"), s.state.settings.gDossierBase,
                                  s.categoryPath(), QStringLiteral("-60"));
    // At international level the name row stays visible, but the placing and seed boxes are
    // hidden.
    EXPECT_EQ(rollCallDialog.Liste1()->item(0)->text().trimmed(), QStringLiteral("JC NORD"));
    rollCallDialog.Liste1()->setCurrentRow(0);
    EXPECT_TRUE(rollCallDialog.label1(0)->isVisibleTo(&rollCallDialog));
    EXPECT_FALSE(rollCallDialog.Text1(0)->isVisibleTo(&rollCallDialog));
    EXPECT_FALSE(rollCallDialog.Text2(0)->isVisibleTo(&rollCallDialog));
    // A hidden box still holds the member's placing.
    EXPECT_EQ(rollCallDialog.Text1(0)->text(), QStringLiteral("1"));
    // The name is blank-padded to 20; its start must be what the box shows.
    EXPECT_EQ(rollCallDialog.label1(0)->cursorPosition(), 0);
    EXPECT_GE(rollCallDialog.label1(0)->minimumWidth(),
              rollCallDialog.label1(0)->fontMetrics().horizontalAdvance(QStringLiteral("NORD 1")));
}

// The roll-call says how an absence is marked, under the rows and on each name.
TEST_F(DrawDialogsTest, RollCallSaysThatADoubleClickOnANameMarksAbsent)
{
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1")});
    s.load(QStringLiteral(" 1"));
    enrolda::EnroldaTexts texts(s.state.settings);
    RollCallDialog rollCallDialog(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase,
                                  s.categoryPath(), QStringLiteral("-60"));
    rollCallDialog.Liste1()->setCurrentRow(0);
    ASSERT_NE(rollCallDialog.Aide(), nullptr);
    EXPECT_TRUE(rollCallDialog.Aide()->isVisibleTo(&rollCallDialog));
    // The help line under the rows and each name's tool tip carry the same text.
    EXPECT_TRUE(rollCallDialog.Aide()->text().startsWith(QStringLiteral("Double-clic sur un nom : absent(e)")));
    EXPECT_EQ(rollCallDialog.label1(0)->toolTip(), rollCallDialog.Aide()->text());
}

// A flag picture is taken from the folder FLAGS only, named by a plain code.
TEST_F(DrawDialogsTest, RollCallShowsTheGroupFlagAndNoFileOutsideTheFlagsFolder)
{
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1"), competitor("1", "ZEN SUD", "SUD 1")});
    s.load(QStringLiteral(" 1"));
    // Group 1's code "FRA" has a picture in FLAGS; group 2's code "../" would lead from FLAGS to
    // base/.GIF, which is written too.
    s.tirage->gIRMembre[1][1] = QStringLiteral("FRA");
    s.tirage->gIRMembre[2][1] = QStringLiteral("../");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString base = s.folders.path("base");
    ASSERT_TRUE(QDir(base).mkpath(QStringLiteral("FLAGS")));
    ASSERT_TRUE(picture.save(base + QStringLiteral("/FLAGS/FRA.GIF"), "PNG"));
    ASSERT_TRUE(picture.save(base + QStringLiteral("/.GIF"), "PNG"));

    enrolda::EnroldaTexts texts(s.state.settings);
    RollCallDialog rollCallDialog(*s.tirage, texts, QStringLiteral("NAT"), s.state.settings.gDossierBase,
                                  s.categoryPath(), QStringLiteral("-60"));
    rollCallDialog.Liste1()->setCurrentRow(0);
    // The FRA picture is shown at its own size, 4 by 3.
    EXPECT_EQ(rollCallDialog.Image1()->pixmap().size(), QSize(4, 3));
    rollCallDialog.Liste1()->setCurrentRow(1);
    // base/.GIF exists, yet no picture is shown, so the code "../" did not lead outside FLAGS.
    EXPECT_TRUE(rollCallDialog.Image1()->pixmap().isNull());
}

// Rolls through the roll-call, the count and the seeds of a class without seeds.
void drawFromRollCall(platform::ScriptedDialogs& dialogs)
{
    // Commande2 on the seeds window draws at once only when no seed is set, as in every class this
    // is used for.
    dialogs.driveWindow([](QDialog& shown) { click(dynamic_cast<RollCallDialog&>(shown).Commande1()); });
    dialogs.driveWindow([](QDialog& shown) { click(dynamic_cast<PresentCountDialog&>(shown).Commande1()); });
    dialogs.driveWindow([](QDialog& shown) { click(dynamic_cast<SeedsDialog&>(shown).Commande2()); });
}

TEST_F(DrawDialogsTest, TheBracketScreensNextDrawGoesBackToTheWeightWindowAndAFailureErases)
{
    // Class 1 has one member and class 2 has two, so the drawn counts tell the two draws apart.
    DrawDialogsSetting s({competitor("1", "JC NORD", "NORD 1"), competitor("2", "JC NORD", "NORD 2"),
                          competitor("2", "ZEN SUD", "SUD 2")});
    DrawController controller(s.state, *s.tirage, random_, nullptr);
    QList<int> drawn;
    controller.setDrawnHandler([&](enrolda::WeightClassDraw& tirage) {
        drawn.append(tirage.gNbCombattants);
        // DrawAnother after the first draw reopens the weight window; Failed after the second
        // makes the controller erase the loaded data.
        return drawn.size() == 1 ? DrawController::AfterDraw::DrawAnother : DrawController::AfterDraw::Failed;
    });

    chooseLevelAndWeight(dialogs_, 3, 0);
    drawFromRollCall(dialogs_);
    dialogs_.driveWindow([](QDialog& shown) {
        auto& weightClassDialog = dynamic_cast<WeightClassDialog&>(shown);
        EXPECT_EQ(weightClassDialog.Etiquette1()->text(), QStringLiteral("-60"));  // the last choice stays
        weightClassDialog.Liste1()->setCurrentRow(1);
        click(weightClassDialog.Commande1());
    });
    drawFromRollCall(dialogs_);
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));

    EXPECT_EQ(dialogs_.pending(), 0);
    // One member in class 1, then two in class 2.
    EXPECT_EQ(drawn, QList<int>({1, 2}));
    EXPECT_EQ(s.tirage->gEffectifGroupe[1], 0);
    EXPECT_TRUE(s.tirage->gLignesCombattants[1].isEmpty());
    // After a failure the weight dialog is kept, unlike after "Annuler".
    EXPECT_NE(controller.weightClassDialog(), nullptr);
}

// The large label names a class of the list shown, never the one of the
// category or sex chosen before; the classes with a draw file or a pool
// database in the folder are marked, and the mark is explained.
TEST_F(DrawDialogsTest, TheWeightLabelFollowsTheListAndDrawnClassesAreMarked)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    // A draw file for class 2 and a pool database for class 5, in lower case, both mark their
    // class.
    test_files::write(QDir(s.folders.competition()).filePath(QStringLiteral("MS2.TIV")), QByteArray(91 * 195, ' '));
    test_files::write(QDir(s.folders.competition()).filePath(QStringLiteral("ms5.mdb")), QByteArray("pools"));
    // Another sex's and another age's files are no class of this list.
    test_files::write(QDir(s.folders.competition()).filePath(QStringLiteral("FS3.TIV")), QByteArray("x"));
    test_files::write(QDir(s.folders.competition()).filePath(QStringLiteral("MJ4.TIV")), QByteArray("x"));
    // The file's sex and age letters must match "M" and "S"; the digit gives the class, so MS2
    // marks row 1 and ms5 marks row 4 of a six-row list.
    EXPECT_EQ(enrolda::drawnWeightClasses(s.folders.competition(), QStringLiteral("M"), QStringLiteral("S"), 6),
              QList<bool>({false, true, false, false, true, false}));

    DrawController controller(s.state, *s.tirage, random_, nullptr);
    const auto byClub = [](QDialog& shown) {
        auto& levelDialog = dynamic_cast<SeparationLevelDialog&>(shown);
        levelDialog.Liste1()->setCurrentRow(3);
        click(levelDialog.Commande1());
    };
    dialogs_.driveWindow(byClub);
    dialogs_.driveWindow([](QDialog& shown) {
        auto& weights = dynamic_cast<WeightClassDialog&>(shown);
        for (int row = 0; row < weights.Liste1()->count(); ++row)
            EXPECT_EQ(weights.isMarkedDrawn(row), row == 1 || row == 4) << row;
        EXPECT_FALSE(weights.Liste1()->item(1)->toolTip().isEmpty());
        EXPECT_TRUE(weights.findChild<QLabel*>(QStringLiteral("LegendeTiree"))->isVisibleTo(&weights));
        weights.Liste1()->setCurrentRow(9);
        EXPECT_EQ(weights.Etiquette1()->text(), QStringLiteral("+100"));
        weights.reject();
    });
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));

    // The women's category: the label left by the men's list goes with it.
    enrolda_test::writeCategory(QDir(s.folders.competition()).filePath(QStringLiteral("FSEN.DBF")), {});
    s.state.category.setSexe(QStringLiteral("F"));
    ASSERT_TRUE(
        s.state.category.OuvreFichierDBF(s.folders.competition(), 0, QStringLiteral("Espoir"), QDate(2024, 3, 9)).ok());
    dialogs_.driveWindow(byClub);
    dialogs_.driveWindow([](QDialog& shown) {
        auto& weights = dynamic_cast<WeightClassDialog&>(shown);
        EXPECT_EQ(weights.Etiquette1()->text(), QString());
        EXPECT_EQ(weights.Liste1()->item(0)->text(), QStringLiteral("-48"));
        EXPECT_FALSE(weights.isMarkedDrawn(0));
        EXPECT_FALSE(weights.findChild<QLabel*>(QStringLiteral("LegendeTiree"))->isVisibleTo(&weights));
        weights.reject();
    });
    controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));
    EXPECT_EQ(dialogs_.pending(), 0);
}

// Before the draw, the count window says whether the class goes to a
// bracket or to pools, and why.
TEST_F(DrawDialogsTest, TheCountWindowAnnouncesPoolsAndTheirReasonBeforeTheDraw)
{
    struct Case {
        const char* name;
        int competitors;
        bool modePoule;
        bool tableauFinal;
        const char* niveau;
        QStringList said;
    };
    // Each case gives fragments the announcement must contain, not the whole text.
    const Case cases[] = {
        {"four at national level", 4, false, false, "NAT",
         {"-60 : 4 judoka(s), tirage en poules et non en tableau : moins de 8 judokas", "« Tableau Final »"}},
        {"four at international level", 4, false, false, "INT",
         {"tirage en poules et non en tableau : au plus 5 judokas", "« Nb CBT minimum »", "« Tableau Final »"}},
        {"four in final-bracket mode", 4, false, true, "NAT", {"-60 : 4 judoka(s), tirage en tableau."}},
        {"nine", 9, false, false, "NAT", {"-60 : 9 judoka(s), tirage en tableau."}},
        {"nine in the pool system", 9, true, false, "NAT", {"tirage en poules (méthode de tirage « Poule »)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<CategoryRow> rows;
        for (int i = 1; i <= c.competitors; ++i)
            rows << competitor("1", "JC " + QByteArray::number(i), nameOf("NAME", i));
        DrawDialogsSetting s(rows);
        s.state.settings.gNiveau = QString::fromLatin1(c.niveau);
        // 5 is the minimum that the international case quotes as "au plus 5".
        s.state.settings.gMiniCbt = 5;
        s.state.settings.gModePoule = c.modePoule;
        s.state.gModeTableauFinal = c.tableauFinal;
        DrawController controller(s.state, *s.tirage, random_, nullptr);
        chooseLevelAndWeight(dialogs_, 0, 0);
        dialogs_.driveWindow([](QDialog& shown) { click(dynamic_cast<RollCallDialog&>(shown).Commande1()); });
        dialogs_.driveWindow([&c](QDialog& shown) {
            auto& count = dynamic_cast<PresentCountDialog&>(shown);
            ASSERT_TRUE(count.announcement()->isVisibleTo(&count));
            for (const QString& said : c.said)
                EXPECT_TRUE(count.announcement()->text().contains(said)) << count.announcement()->text().toStdString();
            click(count.Commande1());
        });
        // kRetour returns from the seeds window without a draw, to the roll-call, whose Commande3
        // ends that case's start.
        dialogs_.driveWindow([](QDialog& shown) { shown.done(SeedsDialog::kRetour); });  // back, no draw
        dialogs_.driveWindow([](QDialog& shown) { click(dynamic_cast<RollCallDialog&>(shown).Commande3()); });
        controller.start(QStringLiteral("Kagami"), QStringLiteral("Paris"));
        // The script queue is shared by all cases, so each case must use up its own scripts.
        EXPECT_EQ(dialogs_.pending(), 0);
    }
}

TEST_F(DrawDialogsTest, CountWindowOffersThePrinterOnlyWhenThereIsOne)
{
    DrawDialogsSetting s({competitor("1", "JC", "A")});
    enrolda::EnroldaTexts texts(s.state.settings);
    // Built with a count of 0 and nullptr, Command1 stays disabled and the label shows 0.
    PresentCountDialog withoutPrinter(texts, 0, nullptr);
    EXPECT_FALSE(withoutPrinter.Command1()->isEnabled());
    EXPECT_EQ(withoutPrinter.Etiquette1()->text(), QStringLiteral("Nb de judoka présents :  0"));
    // Escape does not leave the count: "Suite" is the way on.
    withoutPrinter.show();
    QTest::keyClick(&withoutPrinter, Qt::Key_Escape);
    // Escape does not close the window, so the count is left only through its buttons.
    EXPECT_TRUE(withoutPrinter.isVisible());
}

}  // namespace
