// The actions a secretary at a busy registration table reaches for, where
// README says they are, through the real main window on the shipped
// settings and texts, in French and in English: the licence import from the
// Compétition tab once a category is chosen, the deletion of a competitor
// that leaves the grid where it stands, and the weight class counter that
// follows a competitor moved to another class at once; the selection for
// the export, and the printed weigh-in list without the competitors marked R.

#include "enrolda/side_tools/windows/competitor_lists.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/licence_import_dialog.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "platform/print/recording_backend.h"
#include "tests/support/fake_launcher.h"
#include "platform/file_watch.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/support/poppler.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

class RegistrationTableActionsTest : public ScannerSpeedLanguageTest {
protected:

    // The text of the status line's panel `number` (1: the weight class's count).
    QString panel(int number)
    {
        auto* label = window_->findChild<QLabel*>(QStringLiteral("Panel%1").arg(number));
        EXPECT_NE(label, nullptr);
        return label ? label->text() : QString();
    }
};

// Men seniors chosen on the Compétition tab, which stays shown: the licence
// import's toolbar button is usable at once, and a click on it opens the
// import, as README says ("reached once a sex and age group is chosen").
TEST_P(RegistrationTableActionsTest, TheLicenceImportIsReachedFromTheCompetitionTabOnceACategoryIsChosen)
{
    window_ = std::make_unique<enrolda::EntryWindow>(state_);
    ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
    window_->resize(1366, 768);
    window_->show();
    QApplication::setActiveWindow(window_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto* tabs = child<QTabWidget>("SSTab1");
    auto* import = child<QAction>("key_base");
    auto* toolbar = child<QToolBar>("Toolbar1");
    EXPECT_FALSE(import->isEnabled());

    for (const char* option : {"Option1_1", "Option2_0"}) {
        QRadioButton* button = child<QRadioButton>(option);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    ASSERT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(import->isEnabled());
    window_check::keepPicture(*window_, QStringLiteral("licence_import_on_competition_tab_%1").arg(language()));

    bool opened = false;
    dialogs_.driveWindow([&opened](QDialog& dialog) {
        opened = dynamic_cast<enrolda::LicenceImportDialog*>(&dialog) != nullptr;
        dialog.reject();
    });
    QWidget* button = toolbar->widgetForAction(import);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(opened);
    EXPECT_EQ(dialogs_.pending(), 0);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    EXPECT_EQ(tabs->currentIndex(), 0);
}

// Sixty competitors, the grid scrolled half way, one in the middle of the
// view deleted with Ctrl+Suppr: the grid does not move, the competitor who
// followed him stands where he stood, under the cursor, and stays there
// once the grid has read its file again. The last competitor deleted leaves
// the cursor on the one above him.
TEST_P(RegistrationTableActionsTest, ADeletionLeavesTheCursorOnTheNextCompetitorWhereTheGridStood)
{
    openOnSixty(QStringLiteral("-60"));

    QScrollBar* bar = grid()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    const int scrolled = bar->value();
    const int top = grid()->rowAt(0);
    const int bottom = grid()->rowAt(grid()->viewport()->height() - 1);
    ASSERT_GT(bottom - top, 6);
    const int row = (top + bottom) / 2;
    const QString deleted = grid()->model()->index(row, eg::Nom).data().toString();
    const QString next = grid()->model()->index(row + 1, eg::Nom).data().toString();
    const QRect cell = grid()->visualRect(grid()->model()->index(row, eg::Club));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(currentName(), deleted);

    pressKey(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(rowOf(deleted), -1);
    window_check::keepPicture(*window_, QStringLiteral("deletion_keeps_the_grid_%1").arg(language()));
    const auto standsStill = [&](const char* when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        EXPECT_EQ(bar->value(), scrolled);
        EXPECT_EQ(currentName(), next);
        EXPECT_EQ(grid()->currentIndex().column(), int(eg::Club));
        const QModelIndex underMouse = grid()->indexAt(cell.center());
        EXPECT_EQ(underMouse.siblingAtColumn(eg::Nom).data().toString(), next);
        EXPECT_TRUE(grid()->viewport()->rect().contains(grid()->visualRect(grid()->currentIndex())));
    };
    standsStill("at once");
    QTest::qWait(platform::kRereadPeriodMs + 700);
    standsStill("after the grid read its file again");

    // The next click lands on the competitor it shows.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(currentName(), next);

    // The last competitor: the cursor goes to the one above.
    const int last = window_->data2()->newLineRow() - 1;
    const QString above = grid()->model()->index(last - 1, eg::Nom).data().toString();
    goTo(last, eg::Nom);
    pressKey(Qt::Key_Delete, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(currentName().toStdString(), above.toStdString());
    EXPECT_EQ(test_support::dbfRows(categoryFile()).size(), 58);
}

// A competitor moved to another class by his weight code, wherever Enter
// leaves the cursor: the status line counts the class of the competitor
// under the cursor at once, as the file holds it.
TEST_P(RegistrationTableActionsTest, TheWeightCounterFollowsAClassChangeAtOnce)
{
    openOnThree(QStringLiteral("-60"));
    // Bernard is of -66 (class 2), Albert of -60 (class 1), Caron absent.
    const auto countedRight = [this](const char* when) {
        SCOPED_TRACE(when);
        const QString pds = grid()->model()->index(grid()->currentIndex().row(), eg::Pds).data().toString();
        int count = 0;
        for (const QStringList& row : test_support::dbfRows(categoryFile()))
            count += row.at(Champ::PDS) == pds && row.at(Champ::XTYPE) != QLatin1String("R") ? 1 : 0;
        EXPECT_EQ(panel(1).section(QLatin1Char(' '), -1).toInt(), count)
            << panel(1).toStdString() << " for class " << pds.toStdString();
    };
    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Pds);
    countedRight("before");
    scan(QStringLiteral("2"));
    countedRight("Albert moved to -66");
    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Pds);
    countedRight("back on Albert");
    scan(QStringLiteral("1"));
    countedRight("Albert moved back to -60");
    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Pds);
    countedRight("on Bernard");
}

// A competitor is selected for the export by an "S" typed in his Sél.
// cell; an "X" selects no one. The export with no one selected writes
// nothing and says so; with Bernard selected it writes him alone.
TEST_P(RegistrationTableActionsTest, TheExportWritesTheCompetitorsMarkedSAndSaysWhenThereIsNone)
{
    openOnThree(QStringLiteral("-60"));
    window_->resize(1366, 768);
    const qsizetype before = dialogs_.messages().size();
    const QString exported = QDir(folders_.competition()).filePath(QStringLiteral("MS0175A0.DBF"));
    test_support::FakeLauncher launcher;
    const auto exportWith = [&] {
        bool driven = false;
        dialogs_.driveWindow([&](QDialog& dialog) {
            driven = true;
            auto* w = dynamic_cast<enrolda::ExportSelectionDialog*>(&dialog);
            ASSERT_NE(w, nullptr);
            w->setPrinterCheck([] { return false; });
            w->setLauncher(&launcher);
            ASSERT_TRUE(w->Dir1->setFolder(folders_.competition()));
            QTest::keyClicks(w->Text1, QStringLiteral("0175A03"));
            QTest::mouseClick(w->Command1, Qt::LeftButton);
            if (dialog.isVisible())
                dialog.reject();
        });
        auto* toolbar = child<QToolBar>("Toolbar1");
        QTest::mouseClick(toolbar->widgetForAction(child<QAction>("key_sauve")), Qt::LeftButton);
        EXPECT_TRUE(driven);
    };

    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Select);
    scan(QStringLiteral("X"));
    exportWith();
    ASSERT_EQ(dialogs_.messages().size(), before + 1);
    const QString said = dialogs_.messages().last().text;
    EXPECT_TRUE(said.contains(english() ? QStringLiteral("No competitor is selected")
                                        : QStringLiteral("Aucun combattant n'est sélectionné")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("S"))) << said.toStdString();
    keepMessagePicture(dialogs_.messages().last(), QStringLiteral("export_nothing_selected_%1").arg(language()));
    EXPECT_FALSE(QFileInfo::exists(exported));

    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Select);
    scan(QStringLiteral("s"));
    window_check::keepPicture(*window_, QStringLiteral("export_selected_S_%1").arg(language()));
    exportWith();
    const QList<QStringList> rows = test_support::dbfRows(exported);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(Champ::NOM), QStringLiteral("BERNARD Luc"));
}

// Thirteen competitors of -66, one of them marked R: Enrolda's weigh-in
// list, printed from its toolbar, lists and counts the twelve present.
TEST_P(RegistrationTableActionsTest, ThePrintedWeighInListLeavesOutTheCompetitorsMarkedR)
{
    QList<CategoryRow> thirteen;
    for (int i = 1; i <= 13; ++i)
        thirteen << CategoryRow{{"PDS", "2"}, {"NPOIDS", "-66"}, {"NOM", QByteArray("PRESENT") + QByteArray::number(100 + i)},
                                {"CLUB", "JC LILLE"}, {"IR", "NOR"}, {"XTYPE", i == 7 ? "R" : "Q"}, {"PN", "0"},
                                {"PI", "3"}, {"SEXE", "M"}, {"AGE", "S"}};
    thirteen[6]["NOM"] = "ABSENT Remi";
    enrolda_test::writeCategory(categoryFile(), thirteen);
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));

    // The list the toolbar prints, drawn on the recording back-end.
    enrolda::CompetitorLists::Context context{categoryFile(), QString(), QString(), english() ? 1.0 : 0.0};
    platform::ReportRegistry registry;
    enrolda::CompetitorLists::addReports(registry);
    platform::RecordingBackend backend;
    platform::PageCanvas canvas(backend);
    ASSERT_TRUE(enrolda::CompetitorLists::run(registry, enrolda::CompetitorLists::Liste::Pesee,
                                              enrolda::CompetitorLists::Tri::Poids, context, canvas)
                    .ok());
    QStringList drawn;
    for (const platform::PageOperation& op : backend.operations())
        if (op.kind == platform::PageOperation::Kind::Text)
            drawn << op.text;
    EXPECT_FALSE(drawn.join(QLatin1Char('|')).contains(QStringLiteral("ABSENT"))) << drawn.join('|').toStdString();
    EXPECT_EQ(drawn.filter(QStringLiteral("PRESENT1")).size(), 12);
    EXPECT_EQ(drawn.filter(QStringLiteral("-66 (12)")).size(), 1) << drawn.join('|').toStdString();

    // The same list from the toolbar's "Imprimer", as a PDF without a printer.
    if (!test_poppler::installed())
        return;
    bool driven = false;
    dialogs_.driveWindow([&driven](QDialog& dialog) {
        driven = true;
        auto* w = dynamic_cast<enrolda::PrintedListsDialog*>(&dialog);
        ASSERT_NE(w, nullptr);
        w->setPrinterCheck([] { return false; });
        w->List1->setCurrentRow(int(enrolda::CompetitorLists::Liste::Pesee));
        w->button(QLatin1String(enrolda::PrintedListsDialog::kKeyImprime))->trigger();
        if (dialog.isVisible())
            dialog.reject();
    });
    auto* toolbar = child<QToolBar>("Toolbar1");
    QTest::mouseClick(toolbar->widgetForAction(child<QAction>("key_imprime")), Qt::LeftButton);
    EXPECT_TRUE(driven);
    const QStringList pdfs = QDir(folders_.competition()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QDir(folders_.competition()).filePath(pdfs.first()), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_FALSE(text.contains(QStringLiteral("ABSENT"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("PRESENT1")), 12) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("-66 (12)"))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, RegistrationTableActionsTest, kLanguageSettings, languageName);

}  // namespace
