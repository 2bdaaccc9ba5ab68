// Two registration PCs on one category file, each registering while the
// other types: a name half typed on one waits in its cell while the other
// stores competitors, marks, selections and moves; clicks on rows, a row's
// menu and the weight list store on each what its operator confirmed, and
// only that. In the end the file, read back record by record, holds one row
// per competitor with every field as confirmed, and both grids and status
// lines show it.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/support/wait_until.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// CodeOlympique, Nom, Club, IR, Sexe, DATENAIS.
const QList<QStringList> kTwoPcHolders = {
    {"M601", "COEUR Nathan", "JC BREST", "BRE", "M", "2001-03-04"},
    {"M602", "PERRIN Lucas", "JC CAEN", "NOR", "M", "2000-06-07"},
    {"M603", "ROUX Charles", "JC NIMES", "OCC", "M", "1998-09-10"},
    {"M604", "AUBERT Paul", "JC TOURS", "CVL", "M", "2002-01-02"},
};

Expected holderOf(int index, const char* pds, const char* npoids)
{
    return with(registeredHolder(kTwoPcHolders.at(index)), {{Champ::PDS, pds}, {Champ::NPOIDS, npoids}});
}

class TwoPcsConfirmedRowsTest : public ScannerSpeedLanguageTest {
protected:
    static QString panelOf(QWidget* window, int number)
    {
        return window->findChild<QLabel*>(QStringLiteral("Panel%1").arg(number))->text().section(QLatin1Char(' '), -1);
    }
    static int rowIn(QWidget* window, const QString& nom) { return enrolda_test::rowOfName(gridOf(window), nom); }
    static void clickCellIn(QWidget* window, const QString& nom, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        const QRect cell = grid->visualRect(grid->model()->index(rowIn(window, nom), column));
        QTest::mouseClick(grid->viewport(), button, {}, cell.center());
    }
    static void goToIn(QWidget* window, const QString& nom, int column)
    {
        activateIfNone(window);
        enrolda::EntryGrid* grid = gridOf(window);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(rowIn(window, nom), column));
    }
    static void clickWeightIn(QWidget* window, const QString& label)
    {
        auto* weights = window->findChild<QListView*>(QStringLiteral("DBList1"));
        const QModelIndexList found =
            weights->model()->match(weights->model()->index(0, 0), Qt::DisplayRole, label, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(weights->viewport(), Qt::LeftButton, {}, weights->visualRect(found.first()).center());
    }
    // The competitors a grid shows, in the order of their names.
    static QString namesShown(QWidget* window)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        QStringList names;
        for (int row = 0; row < grid->entryModel()->newLineRow(); ++row)
            names << grid->model()->index(row, eg::Nom).data().toString();
        names.sort();
        return names.join(QStringLiteral(", "));
    }
    int presentInFile()
    {
        int present = 0;
        for (const QStringList& row : test_support::dbfRows(categoryFile()))
            present += row.at(Champ::XTYPE) != QLatin1String("R") ? 1 : 0;
        return present;
    }
};

TEST_P(TwoPcsConfirmedRowsTest, EachPcStoresWhatItsOperatorConfirmedWhileTheOtherTypes)
{
    enrolda_test::seedLicences(folders_, kTwoPcHolders);
    QList<Expected> expected = openOnThree(QStringLiteral("-66"));
    enrolda::EnroldaState stateB;
    std::unique_ptr<enrolda::EntryWindow> pcB = openMenSeniorsOn(stateB, QStringLiteral("-60"));
    QWidget* a = window_.get();
    QWidget* b = pcB.get();
    for (QWidget* pc : {a, b})
        pc->resize(1366, 768);

    // PC A: a name half typed, then the operator turns to PC B's work.
    activate(a);
    toNewLine(a);
    enrolda_test::typeKeys(QStringLiteral("coeur n"));

    // PC B: a name typed, then a click on another row, stores him as Enter
    // does; a selection and a presence mark with Enter are stored at once;
    // Ctrl+3 moves Albert to -73, and the status line counts him there.
    activate(b);
    toNewLine(b);
    enrolda_test::typeKeys(QStringLiteral("perrin lu"));
    clickCellIn(b, QStringLiteral("BERNARD Luc"), eg::Select);
    expected << holderOf(1, "1", "-60");
    enrolda_test::scan(QStringLiteral("S"));
    expected[0][Champ::GROUPE] = QStringLiteral("S");
    goToIn(b, QStringLiteral("CARON Noel"), eg::Ok);
    enrolda_test::scan(QStringLiteral("H"));
    expected[2][Champ::XTYPE] = QStringLiteral("H");
    expectRecords(expected);
    goToIn(b, QStringLiteral("ALBERT Marc"), eg::Nom);
    pressKey(Qt::Key_3, Qt::ControlModifier);
    expected[1][Champ::PDS] = QStringLiteral("3");
    expected[1][Champ::NPOIDS] = QStringLiteral("-73");
    expectRecords(expected);
    EXPECT_EQ(panelOf(b, 1).toStdString(), "2");  // Albert and Caron in -73

    // PC B: a name typed, a click on -73 in the weight list, the rest typed
    // there: he is registered in -73, the class picked.
    toNewLine(b);
    enrolda_test::typeKeys(QStringLiteral("roux ch"));
    clickWeightIn(b, QStringLiteral("-73"));
    expectRecords(expected);
    enrolda_test::scan(QStringLiteral("arles"));
    expected << holderOf(2, "3", "-73");
    expectRecords(expected);

    // PC B: another name half typed while PC A goes on.
    toNewLine(b);
    enrolda_test::typeKeys(QStringLiteral("aubert p"));

    // PC A: its name waited, unstored, through all that; a row's menu and
    // Escape leave the cursor on it, and the keys go on into it.
    activate(a);
    EXPECT_EQ(typing(a).value_or(QStringLiteral("<no cell typed>")), QStringLiteral("coeur n"));
    {
        enrolda::EntryGrid* grid = gridOf(a);
        const QPoint at = grid->visualRect(grid->model()->index(rowIn(a, QStringLiteral("BERNARD Luc")), eg::Nom)).center();
        clickCellIn(a, QStringLiteral("BERNARD Luc"), eg::Nom, Qt::RightButton);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(grid->viewport(), &menu);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
        pressKey(Qt::Key_Escape);
    }
    enrolda_test::scan(QStringLiteral("athan"));
    expected << holderOf(0, "2", "-66");
    expectRecords(expected);
    // PC A marks Caron absent: R and Enter, stored and counted at once.
    goToIn(a, QStringLiteral("CARON Noel"), eg::Ok);
    enrolda_test::scan(QStringLiteral("R"));
    expected[2][Champ::XTYPE] = QStringLiteral("R");
    expectRecords(expected);
    EXPECT_EQ(panelOf(a, 4).toStdString(), std::to_string(presentInFile()));
    // The holder PC B registered is refused on PC A: one row per competitor.
    toNewLine(a);
    enrolda_test::scan(QStringLiteral("perrin"));
    expectRecords(expected);
    QTest::keyClick(a->focusWidget(), Qt::Key_Escape);

    // PC B: its name waited too; Enter registers him.
    activate(b);
    EXPECT_EQ(typing(b).value_or(QStringLiteral("<no cell typed>")), QStringLiteral("aubert p"));
    enrolda_test::scan(QStringLiteral("aul"));
    expected << holderOf(3, "3", "-73");
    expectRecords(expected);

    // Both grids come to show every competitor, and count the file.
    QStringList all;
    for (const Expected& row : expected)
        all << row.at(Champ::NOM);
    all.sort();
    ASSERT_TRUE(wait_until::equals([&] { return namesShown(a); }, all.join(QStringLiteral(", ")), 6000));
    ASSERT_TRUE(wait_until::equals([&] { return namesShown(b); }, all.join(QStringLiteral(", ")), 6000));
    for (QWidget* pc : {a, b}) {
        goToIn(pc, QStringLiteral("AUBERT Paul"), eg::Nom);
        EXPECT_EQ(panelOf(pc, 4).toStdString(), std::to_string(presentInFile()));
    }
    expectRecords(expected);
    QStringList told;
    for (const MessageRequest& request : dialogs_.messages())
        told << request.text;
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n---\n")).toStdString();
    window_check::keepPicture(*a, QStringLiteral("two_pcs_confirmed_A_%1").arg(language()));
    window_check::keepPicture(*b, QStringLiteral("two_pcs_confirmed_B_%1").arg(language()));
}

INSTANTIATE_TEST_SUITE_P(Languages, TwoPcsConfirmedRowsTest, kLanguageSettings, languageName);

}  // namespace
