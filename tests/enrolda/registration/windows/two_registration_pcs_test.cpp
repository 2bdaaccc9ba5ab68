// Two registration PCs on one category: two Enrolda main windows on one
// competition folder, each typing at scanner speed while the other adds and
// changes rows. Each grid follows the category file within a few seconds,
// never while a cell is being typed there, in its own sort and on its own
// competitor; the status line counts the file; and the file, read back
// record by record, holds every row once, where it was written, as typed.

#include "platform/file_watch.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/support/wait_until.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;
using enrolda_test::scanInto;
using enrolda_test::typeKeysInto;

class TwoRegistrationPcsTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool english() const { return *GetParam() != '\0'; }

    static enrolda::EntryGrid* gridOf(QWidget* window)
    {
        return window->findChild<enrolda::EntryGrid*>(QStringLiteral("DBGrid1"));
    }
    static QStringList namesShown(QWidget* window)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        QStringList names;
        for (int row = 0; row < grid->entryModel()->newLineRow(); ++row)
            names << grid->model()->index(row, eg::Nom).data().toString();
        return names;
    }
    static QString cellOf(QWidget* window, const QString& nom, int column)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        const int row = enrolda_test::rowOfName(grid, nom);
        return row < 0 ? QString() : grid->model()->index(row, column).data().toString();
    }
    // The cursor on a cell of `window`'s grid, the grid that window's focus
    // (the other PC's window is not the active one here, so a cell typed
    // into and left does not give the focus back to its grid by itself).
    static void goToIn(QWidget* window, int row, int column)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
    }
    static QString panel(QWidget* window, int number)
    {
        return window->findChild<QLabel*>(QStringLiteral("Panel%1").arg(number))->text().trimmed();
    }
};

TEST_P(TwoRegistrationPcsTest, EachGridFollowsTheFileTheOtherPcWrites)
{
    folders_.writeIni(folders_.ini() + GetParam());
    QList<Expected> expected = openOnThree(QStringLiteral("-66"));
    enrolda::EnroldaState stateB;
    std::unique_ptr<enrolda::EntryWindow> pcB = openMenSeniorsOn(stateB, QStringLiteral("-73"));
    QWidget* a = window_.get();
    QWidget* b = pcB.get();
    QApplication::setActiveWindow(a);
    ASSERT_TRUE(QTest::qWaitForWindowActive(a));

    // PC A sorts by club; PC B registers four competitors of -73.
    enrolda_test::clickHeading(gridOf(a), eg::Club);
    goToIn(a, gridOf(a)->entryModel()->newLineRow(), eg::Nom);
    for (const char* nom : {"DURAND Luc", "PETIT Jean", "ROUX Eric"}) {
        goToIn(b, gridOf(b)->entryModel()->newLineRow(), eg::Nom);
        scanInto(b, QString::fromLatin1(nom));
        expected << with(defaults("3", "-73"), {{Champ::NOM, QString::fromLatin1(nom)}});
    }

    // A move of PC A's cursor counts the file, whatever its grid shows yet:
    // five present (CARON Noel is absent).
    gridOf(a)->setCurrentIndex(gridOf(a)->model()->index(0, eg::Nom));
    EXPECT_EQ(panel(a, 4).toStdString(), "5");

    // PC A types a name while PC B stores another: A's grid does not move
    // while the cell is typed, however long the operator takes, and the name
    // goes to the new line.
    goToIn(a, gridOf(a)->entryModel()->newLineRow(), eg::Nom);
    typeKeysInto(a, QStringLiteral("MOREAU"));
    const qsizetype shownWhileTyping = namesShown(a).size();
    goToIn(b, gridOf(b)->entryModel()->newLineRow(), eg::Nom);
    scanInto(b, QStringLiteral("BLANC Guy"));
    expected << with(defaults("3", "-73"), {{Champ::NOM, "BLANC Guy"}});
    QTest::qWait(platform::kRereadPeriodMs + 700);
    auto* editor = qobject_cast<QLineEdit*>(gridOf(a)->indexWidget(gridOf(a)->currentIndex()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("MOREAU"));
    EXPECT_EQ(namesShown(a).size(), shownWhileTyping);
    scanInto(a, QStringLiteral(" Jean"));
    expected << with(defaults("2", "-66"), {{Champ::NOM, "MOREAU Jean"}});

    // Within a few seconds each grid shows every competitor; PC A's stays
    // in club order, with its cursor on its new line.
    ASSERT_TRUE(wait_until::equals([&] { return namesShown(a).size(); }, 8, 6000));
    ASSERT_TRUE(wait_until::equals([&] { return namesShown(b).size(); }, 8, 6000));
    QStringList clubs;
    for (int row = 0; row < 8; ++row)
        clubs << gridOf(a)->model()->index(row, eg::Club).data().toString();
    QStringList sorted = clubs;
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(clubs, sorted);
    EXPECT_EQ(gridOf(a)->currentIndex().row(), gridOf(a)->entryModel()->newLineRow());
    EXPECT_EQ(panel(a, 4).toStdString(), "7");

    // Each PC corrects a row the other one shows: PC B the département of
    // PC A's competitor, PC A Bernard's club, while PC B goes on typing.
    goToIn(b, enrolda_test::rowOfName(gridOf(b), QStringLiteral("MOREAU Jean")), eg::Dep);
    scanInto(b, QStringLiteral("62"));
    expected[7][Champ::DEP] = QStringLiteral("62");
    goToIn(a, enrolda_test::rowOfName(gridOf(a), QStringLiteral("BERNARD Luc")), eg::Club);
    scanInto(a, QStringLiteral("DOJO"));
    expected[0][Champ::CLUB] = QStringLiteral("DOJO");
    goToIn(b, gridOf(b)->entryModel()->newLineRow(), eg::Nom);
    scanInto(b, QStringLiteral("AUBRY Marc"));
    expected << with(defaults("3", "-73"), {{Champ::NOM, "AUBRY Marc"}});

    // PC A's cursor stays on ALBERT Marc while rows come before him in its
    // club order: the club typed next is his.
    goToIn(a, enrolda_test::rowOfName(gridOf(a), QStringLiteral("ALBERT Marc")), eg::Club);
    ASSERT_TRUE(wait_until::equals([&] { return namesShown(a).size(); }, 9, 6000));
    ASSERT_TRUE(wait_until::equals([&] { return cellOf(a, QStringLiteral("MOREAU Jean"), eg::Dep); }, QStringLiteral("62"), 6000));
    ASSERT_TRUE(wait_until::equals([&] { return cellOf(b, QStringLiteral("BERNARD Luc"), eg::Club); }, QStringLiteral("DOJO"), 6000));
    EXPECT_EQ(gridOf(a)->model()->index(gridOf(a)->currentIndex().row(), eg::Nom).data().toString(),
              QStringLiteral("ALBERT Marc"));
    EXPECT_EQ(gridOf(a)->currentIndex().column(), int(eg::Club));
    scanInto(a, QStringLiteral("KEPT"));
    expected[1][Champ::CLUB] = QStringLiteral("KEPT");

    ASSERT_TRUE(wait_until::equals([&] { return cellOf(b, QStringLiteral("ALBERT Marc"), eg::Club); }, QStringLiteral("KEPT"), 6000));
    goToIn(b, enrolda_test::rowOfName(gridOf(b), QStringLiteral("AUBRY Marc")), eg::Nom);
    EXPECT_EQ(panel(b, 4).toStdString(), "8");
    expectRecords(expected);
    QStringList told;
    for (const MessageRequest& request : dialogs_.messages())
        told << request.text;
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n---\n")).toStdString();

    const QString language = english() ? QStringLiteral("GBR") : QStringLiteral("FRA");
    window_->resize(1366, 768);
    pcB->resize(1366, 768);
    QApplication::processEvents();
    window_check::keepPicture(*window_, QStringLiteral("two_pcs_grid_A_%1").arg(language));
    window_check::keepPicture(*pcB, QStringLiteral("two_pcs_grid_B_%1").arg(language));
}

INSTANTIATE_TEST_SUITE_P(Languages, TwoRegistrationPcsTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
