// Registration at the speed a licence scanner and a practised volunteer type,
// through the real entry window, on the shipped settings and texts: keys go
// to the widget that has the focus, with no wait between keys and a few
// milliseconds of the event loop between entries. Afterwards the category
// file is read back record by record.

#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// Sixteen numbers and three that cannot be registered, scanned one after
// the other: one already in the file, one the base lacks, a woman's in a
// men's category. Each of the sixteen is stored, each of the three listed
// by the box with the reason, and no message box opens to take the keys of
// the numbers that follow.
TEST_F(ScannerSpeedTest, ScannedLicenceNumbersAreEachStoredOrListedAsRefused)
{
    QList<QStringList> licences;
    for (int i = 1; i <= 16; ++i)
        licences << QStringList{QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("ATHLETE%1 Paul").arg(i, 2, 10, QLatin1Char('0')),
                                QStringLiteral("JC LILLE"), QStringLiteral("NOR"), QStringLiteral("M"),
                                QStringLiteral("1999-04-%1").arg(i, 2, 10, QLatin1Char('0'))};
    licences << QStringList{"F01", "PETIT Anne", "JC LILLE", "NOR", "F", "2001-02-03"};
    enrolda_test::seedLicences(folders_, licences);
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    child<QLineEdit>("Text4")->setFocus();

    QStringList scanned;
    for (int i = 1; i <= 5; ++i)
        scanned << licences[i - 1][0];
    scanned << QStringLiteral("M03");
    for (int i = 6; i <= 10; ++i)
        scanned << licences[i - 1][0];
    scanned << QStringLiteral("X99") << QStringLiteral("F01");
    for (int i = 11; i <= 16; ++i)
        scanned << licences[i - 1][0];
    for (const QString& number : scanned)
        scan(number);

    QList<Expected> expected;
    for (int i = 1; i <= 16; ++i) {
        const QStringList& l = licences[i - 1];
        expected << with(defaults("2", "-66"), {{Champ::NLICENCE, l[0]},
                                                {Champ::NOM, l[1]},
                                                {Champ::CLUB, l[2]},
                                                {Champ::IR, l[3]},
                                                {Champ::DATENAIS, QStringLiteral("199904%1").arg(i, 2, 10, QLatin1Char('0'))}});
    }
    expectRecords(expected);
    QStringList told;
    for (const MessageRequest& request : dialogs_.messages())
        told << request.text;
    EXPECT_TRUE(told.isEmpty()) << told.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_EQ(child<QLineEdit>("Text4")->text(), QString());

    // The refusals stay in view beside the box, each naming the number and
    // why, even while the grid shows its club list.
    auto* refused = child<QListWidget>("Text4Refused");
    ASSERT_NE(refused, nullptr);
    ASSERT_EQ(refused->count(), 3);
    const struct {
        const char* number;
        const char* named;
    } reasons[] = {{"M03", "ATHLETE03 Paul"}, {"X99", "X99"}, {"F01", "PETIT Anne"}};
    for (int i = 0; i < 3; ++i) {
        const QString line = refused->item(i)->text();
        EXPECT_TRUE(line.contains(QLatin1String(reasons[i].number)) && line.contains(QLatin1String(reasons[i].named)))
            << line.toStdString();
    }
    goTo(0, eg::Club);
    EXPECT_TRUE(refused->isVisible());
    EXPECT_FALSE(refused->visibleRegion().isEmpty());
}

// Five names typed into the new line, each followed by Enter at once: every
// Enter stores the line and moves to a fresh one, in the Nom column, so the
// next name starts the next competitor. The same from whatever column the
// line was typed in: a département, a licence number, a birth date.
TEST_F(ScannerSpeedTest, EnterOnTheNewLineMovesToAFreshLineInEveryColumn)
{
    answerMessages();
    openMenSeniors(QStringLiteral("-73"));
    QList<Expected> expected;
    goTo(window_->data2()->newLineRow(), eg::Nom);
    for (const char* nom : {"MARTIN Paul", "DURAND Luc", "PETIT Jean", "ROUX Eric", "BLANC Guy"}) {
        scan(QString::fromLatin1(nom));
        expected << with(defaults("3", "-73"), {{Champ::NOM, QString::fromLatin1(nom)}});
    }
    expectRecords(expected);

    const struct {
        eg::Colonne column;
        Champ champ;
        const char* typed;
        const char* stored;
    } cases[] = {
        {eg::Dep, Champ::DEP, "59", "59"},
        {eg::Clef, Champ::NLICENCE, "A1", "A1"},
        {eg::NeLe, Champ::DATENAIS, "03.04.1999", "19990403"},
        {eg::Gde, Champ::GRADE, "1D", "1D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(grid()->currentIndex().row(), window_->data2()->newLineRow());
        EXPECT_EQ(grid()->currentIndex().column(), int(eg::Nom));
        goTo(grid()->currentIndex().row(), c.column);
        scan(QString::fromLatin1(c.typed));
        expected << with(defaults("3", "-73"), {{c.champ, QString::fromLatin1(c.stored)}});
    }
    EXPECT_EQ(grid()->currentIndex().row(), window_->data2()->newLineRow());
    expectRecords(expected);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// A click on a heading sorts the grid, "Tête Série" that finds no name
// sorts it by name, a category file replaced on disk is read again: each
// time the cursor stays on the competitor and column it was on, so the
// next Tab and name typed land on him, and on no one else's row.
TEST_F(ScannerSpeedTest, TheGridKeepsItsCellWhenItReadsItsFileAgain)
{
    QList<Expected> expected = openOnThree(QStringLiteral("-73"));

    // A heading click: the club order puts Caron second.
    goTo(rowOf(QStringLiteral("CARON Noel")), eg::Nom);
    enrolda_test::clickHeading(grid(), eg::Club);
    EXPECT_EQ(rowOf(QStringLiteral("CARON Noel")), 1);
    EXPECT_EQ(currentName(), QStringLiteral("CARON Noel"));
    EXPECT_EQ(grid()->currentIndex().column(), int(eg::Nom));
    pressKey(Qt::Key_Tab);
    scan(QStringLiteral("NEWCLUB"));
    expected[2][Champ::CLUB] = QStringLiteral("NEWCLUB");
    expectRecords(expected);

    // "Tête Série" with a name no one has.
    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Nom);
    dialogs_.answerInput(QStringLiteral("ZZZ"));
    child<QPushButton>("Command5")->click();
    EXPECT_EQ(currentName(), QStringLiteral("BERNARD Luc"));
    EXPECT_EQ(grid()->currentIndex().column(), int(eg::Nom));
    grid()->setFocus();
    pressKey(Qt::Key_Tab);
    scan(QStringLiteral("DOJO"));
    expected[0][Champ::CLUB] = QStringLiteral("DOJO");
    expectRecords(expected);

    // The file replaced by a copy in which Albert is renamed Dupont: the
    // write is refused and told, the grid shows the file now at the path,
    // at the cell the cursor was on.
    const QString aside = QDir(folders_.competition()).filePath(QStringLiteral("copy.DBF"));
    ASSERT_TRUE(QFile::copy(categoryFile(), aside));
    {
        auto copy = platform::DbfTable::open(aside, platform::DbfTable::OpenMode::ReadWrite);
        ASSERT_TRUE(copy.ok());
        ASSERT_TRUE(copy.value().setValue(1, Champ::NOM, QStringLiteral("DUPONT Jean")).ok());
    }
    ASSERT_EQ(std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(categoryFile()).constData()), 0);
    expected[1][Champ::NOM] = QStringLiteral("DUPONT Jean");
    const int at = grid()->currentIndex().row();
    const qsizetype told = dialogs_.messages().size();
    goTo(at, eg::Club);
    scan(QStringLiteral("LOST"));
    QTest::qWait(enrolda_test::kBetweenEntriesMs);
    ASSERT_EQ(dialogs_.messages().size(), told + 1);
    EXPECT_EQ(currentName(), QStringLiteral("BERNARD Luc"));
    EXPECT_EQ(grid()->currentIndex().column(), int(eg::Club));
    expectRecords(expected);
}

// The grid sorted (by a heading, by "Trier", by "Tête Série") and the cursor
// on a competitor: the category file replaced on disk by another PC's copy
// that holds one competitor more, first in the file and first in each
// order, so that every row number and every record number now names
// someone else. The grid reads the new file in the same order, the cursor
// on the same competitor; the club typed next is stored in his record and
// in nobody else's.
TEST_F(ScannerSpeedTest, AFileReplacedWhileSortedKeepsTheOrderAndTheCompetitor)
{
    struct Case {
        const char* name;
        std::function<void()> sort;
        QStringList shown;  // the names in the grid's order, after the replacement
    };
    const Case cases[] = {
        {"club heading", [this] { enrolda_test::clickHeading(grid(), eg::Club); },
         {"AARON Abel", "ALBERT Marc", "CARON Noel", "BERNARD Luc"}},
        {"Trier on the club", [this] {
             goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Club);
             window_->findChild<QAction*>(QStringLiteral("key_trier"))->trigger();
         },
         {"AARON Abel", "ALBERT Marc"}},
        {"Tete Serie", [this] {
             dialogs_.answerInput(QStringLiteral("C"));
             child<QPushButton>("Command5")->click();
         },
         {"AARON Abel", "ALBERT Marc", "BERNARD Luc", "CARON Noel"}},
    };
    // Of Albert's club and weight class, placed 1: before him in each order.
    const CategoryRow aaron = {{"PDS", "1"}, {"NPOIDS", "-60"}, {"NOM", "AARON Abel"}, {"CLUB", "ALPHA"},
                               {"DEP", "62"}, {"PI", "1"}, {"PN", "0"}, {"XTYPE", "Q"}, {"BONUS", "50"},
                               {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_.reset();
        QList<Expected> expected = openOnThree(QStringLiteral("-66"));
        goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Nom);
        c.sort();
        goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Club);
        const int rowBefore = grid()->currentIndex().row();

        // Another PC's copy takes the file's place: the next write is refused
        // and told, and the grid reads the file again.
        const QString aside = QDir(folders_.competition()).filePath(QStringLiteral("copy.DBF"));
        enrolda_test::writeCategory(aside, QList<CategoryRow>{aaron} + kThree);
        ASSERT_EQ(std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(categoryFile()).constData()), 0);
        expected.prepend(expectedOf(aaron));
        const qsizetype told = dialogs_.messages().size();
        scan(QStringLiteral("LOST"));
        QTest::qWait(enrolda_test::kBetweenEntriesMs);
        ASSERT_EQ(dialogs_.messages().size(), told + 1);

        QStringList shown;
        for (int row = 0; row < window_->data2()->newLineRow(); ++row)
            shown << grid()->model()->index(row, eg::Nom).data().toString();
        EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), c.shown.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(currentName(), QStringLiteral("ALBERT Marc"));
        EXPECT_NE(grid()->currentIndex().row(), rowBefore);
        EXPECT_EQ(grid()->currentIndex().column(), int(eg::Club));
        scan(QStringLiteral("KEPT"));
        expected[2][Champ::CLUB] = QStringLiteral("KEPT");
        expectRecords(expected);
        EXPECT_EQ(dialogs_.messages().size(), told + 1);
    }
}

// A weight code typed into a competitor's weight cell is the class he
// takes, whatever the weight list shows; a code the category lacks is
// refused; his seed, placing and presence, reset with the class, are said.
TEST_F(ScannerSpeedTest, AWeightCodeTypedIsTheClassTakenAndTheMarksResetAreSaid)
{
    QList<Expected> expected = openOnThree(QStringLiteral("-73"));

    // Albert (-60, no mark to reset) to class 2: nothing to say.
    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Pds);
    scan(QStringLiteral("2"));
    expected[1][Champ::PDS] = QStringLiteral("2");
    expected[1][Champ::NPOIDS] = QStringLiteral("-66");
    expectRecords(expected);
    EXPECT_TRUE(dialogs_.messages().isEmpty());

    // Caron (-73, absent, seeded 1, placed 2) to class 1: said.
    goTo(rowOf(QStringLiteral("CARON Noel")), eg::Pds);
    scan(QStringLiteral("1"));
    expected[2] = with(expected[2], {{Champ::PDS, "1"}, {Champ::NPOIDS, "-60"}, {Champ::XTYPE, "Q"},
                                     {Champ::PN, "0"}, {Champ::PI, "3"}});
    expectRecords(expected);
    ASSERT_EQ(dialogs_.messages().size(), 1);
    const QString said = dialogs_.messages().at(0).text;
    for (const char* named : {"CARON Noel", "-60", "TS", "Pl.", "OK"})
        EXPECT_TRUE(said.contains(QLatin1String(named))) << named << ": " << said.toStdString();

    // Codes the category lacks: refused with the codes it has.
    for (const char* typed : {"12", "x"}) {
        SCOPED_TRACE(typed);
        const qsizetype before = dialogs_.messages().size();
        goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Pds);
        scan(QString::fromLatin1(typed));
        pressKey(Qt::Key_Escape);
        ASSERT_EQ(dialogs_.messages().size(), before + 1);
        const QString refusal = dialogs_.messages().last().text;
        EXPECT_TRUE(refusal.contains(QLatin1String(typed)) && refusal.contains(QStringLiteral("3 (-73)")))
            << refusal.toStdString();
        expectRecords(expected);
    }
}

// A competitor's weight cell emptied, by a blank typed or by F2, Ctrl+A,
// Backspace and Enter, in the code or in the label: refused and told, the
// competitor keeps his class and marks whatever the weight list shows. The
// code he holds typed again changes nothing and says nothing.
TEST_F(ScannerSpeedTest, AWeightCellEmptiedOrRetypedLeavesTheClassAndTheMarks)
{
    const auto emptied = [] {
        pressKey(Qt::Key_F2);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Backspace);
        pressKey(Qt::Key_Return);
        QTest::qWait(enrolda_test::kBetweenEntriesMs);
    };
    const struct {
        const char* name;
        eg::Colonne column;
        std::function<void()> keys;
        bool refused;
    } cases[] = {
        {"a blank typed as the code", eg::Pds, [] { scan(QStringLiteral(" ")); }, true},
        {"the code emptied", eg::Pds, emptied, true},
        {"the label emptied", eg::Poids, emptied, true},
        {"the code he holds typed again", eg::Pds, [] { scan(QStringLiteral("3")); }, false},
        {"the code he holds with a zero", eg::Pds, [] { scan(QStringLiteral("03")); }, false},
    };
    // The weight list on -60: Caron (-73, absent, seeded 1, placed 2) is not in it.
    const QList<Expected> expected = openOnThree(QStringLiteral("-60"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = dialogs_.messages().size();
        goTo(rowOf(QStringLiteral("CARON Noel")), c.column);
        c.keys();
        pressKey(Qt::Key_Escape);
        ASSERT_EQ(dialogs_.messages().size(), before + (c.refused ? 1 : 0));
        if (c.refused) {
            const QString told = dialogs_.messages().last().text;
            EXPECT_TRUE(told.contains(QStringLiteral("ne se vide pas")) && told.contains(QStringLiteral("-73")))
                << told.toStdString();
            keepMessagePicture(dialogs_.messages().last(), QStringLiteral("weight_cell_emptied_FRA"));
        }
        expectRecords(expected);
    }
}

// A birth year alone is refused, and the message says what happens: a row
// without a date is stored without one, a row with a date keeps it.
TEST_F(ScannerSpeedTest, ABirthYearAloneIsToldAsWhatHappensToTheRow)
{
    QList<Expected> expected = openOnThree(QStringLiteral("-66"));

    // A new competitor: his name, then the year in Ne Le, then Enter.
    const qsizetype before = dialogs_.messages().size();
    goTo(window_->data2()->newLineRow(), eg::Nom);
    enrolda_test::typeKeys(QStringLiteral("DURAND Luc"));
    pressKey(Qt::Key_Tab);
    goTo(window_->data2()->newLineRow(), eg::NeLe);
    scan(QStringLiteral("1999"));
    ASSERT_EQ(dialogs_.messages().size(), before + 1);
    const QString withoutDate = dialogs_.messages().last().text;
    EXPECT_TRUE(withoutDate.contains(QStringLiteral("« 1999 »"))
                && withoutDate.contains(QStringLiteral("enregistré(e) sans date de naissance")))
        << withoutDate.toStdString();
    keepMessagePicture(dialogs_.messages().last(), QStringLiteral("birth_year_alone_FRA"));
    expected << with(defaults("2", "-66"), {{Champ::NOM, "DURAND Luc"}});
    expectRecords(expected);

    // A competitor with a date keeps it, and is told so.
    expected[0][Champ::DATENAIS] = QStringLiteral("19990412");
    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::NeLe);
    scan(QStringLiteral("12/04/1999"));
    expectRecords(expected);
    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::NeLe);
    scan(QStringLiteral("1999"));
    pressKey(Qt::Key_Escape);
    ASSERT_EQ(dialogs_.messages().size(), before + 2);
    const QString kept = dialogs_.messages().last().text;
    EXPECT_TRUE(kept.contains(QStringLiteral("« 1999 »")) && kept.contains(QStringLiteral("garde sa date 12/04/1999")))
        << kept.toStdString();
    expectRecords(expected);
}

// A row entered by mistake goes after a question naming the competitor,
// from Ctrl+Delete or from the menu of a right click on the row or its
// number; a competitor of a class already drawn stays, and the operator is
// told to mark him absent instead.
TEST_F(ScannerSpeedTest, AMistakenRowIsDeletedUntilItsClassIsDrawn)
{
    // -73 is drawn: its draw file is in the folder.
    test_files::write(QDir(folders_.competition()).filePath(QStringLiteral("MS3.TIV")),
                      QByteArray(195 * 91, ' '));
    dialogs_.answerMessage(MessageAnswer::No);
    QList<Expected> expected = openOnThree(QStringLiteral("-66"));

    // Ctrl+Delete on Bernard: No keeps him, Yes deletes him.
    for (const bool yes : {false, true}) {
        goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Club);
        pressKey(Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_FALSE(dialogs_.messages().isEmpty());
        EXPECT_EQ(dialogs_.messages().last().buttons, platform::MessageButtons::YesNo);
        EXPECT_TRUE(dialogs_.messages().last().text.contains(QStringLiteral("BERNARD Luc")))
            << dialogs_.messages().last().text.toStdString();
        if (yes)
            expected.removeFirst();
        expectRecords(expected);
    }
    EXPECT_EQ(rowOf(QStringLiteral("BERNARD Luc")), -1);

    // The menu of a right click on Albert's row.
    const QRect albert = grid()->visualRect(grid()->model()->index(rowOf(QStringLiteral("ALBERT Marc")), eg::Club));
    QContextMenuEvent onRow(QContextMenuEvent::Mouse, albert.center(), grid()->viewport()->mapToGlobal(albert.center()));
    QApplication::sendEvent(grid()->viewport(), &onRow);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* deletion = menu->findChild<QAction*>(QStringLiteral("DeleteCompetitor"));
    if (!deletion) {
        for (QAction* action : menu->actions())
            if (action->objectName() == QLatin1String("DeleteCompetitor"))
                deletion = action;
    }
    ASSERT_NE(deletion, nullptr);
    EXPECT_FALSE(deletion->shortcut().isEmpty());
    EXPECT_TRUE(deletion->text().contains(QStringLiteral("(Ctrl+Suppr)"))) << deletion->text().toStdString();
    menu->close();
    deletion->trigger();
    EXPECT_TRUE(dialogs_.messages().last().text.contains(QStringLiteral("ALBERT Marc")));
    expected.removeFirst();
    expectRecords(expected);

    // Caron's class is drawn: the menu of his row number refuses, and says
    // to mark him absent, and why.
    const qsizetype told = dialogs_.messages().size();
    QHeaderView* numbers = grid()->verticalHeader();
    const int caron = rowOf(QStringLiteral("CARON Noel"));
    const QPoint at(numbers->width() / 2, numbers->sectionViewportPosition(caron) + numbers->sectionSize(caron) / 2);
    QContextMenuEvent onNumber(QContextMenuEvent::Mouse, at, numbers->viewport()->mapToGlobal(at));
    QApplication::sendEvent(numbers->viewport(), &onNumber);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(currentName(), QStringLiteral("CARON Noel"));
    menu->close();
    deletion->trigger();
    ASSERT_EQ(dialogs_.messages().size(), told + 1);
    const MessageRequest& refusal = dialogs_.messages().last();
    EXPECT_EQ(refusal.buttons, platform::MessageButtons::Ok);
    for (const char* named : {"CARON Noel", "-73", "OK", "R", "Ctrl+F1"})
        EXPECT_TRUE(refusal.text.contains(QLatin1String(named))) << named << ": " << refusal.text.toStdString();
    expectRecords(expected);
}

// Sixty competitors, the grid scrolled in every way an operator scrolls it,
// and while scrolled sorted, typed into at its end and a row deleted: each
// row number stands on the row it numbers, the same height, and reads the
// row's position (the new line a star).
TEST_F(ScannerSpeedTest, RowNumbersStandOnTheirRowsAfterScrolling)
{
    openOnSixty(QStringLiteral("-66"));

    auto numbersStand = [this](const char* after) {
        SCOPED_TRACE(after);
        QApplication::processEvents();
        QHeaderView* numbers = grid()->verticalHeader();
        const QAbstractItemModel* shown = grid()->model();
        int checked = 0;
        for (int row = 0; row < shown->rowCount(); ++row) {
            const int y = grid()->rowViewportPosition(row);
            if (y + grid()->rowHeight(row) <= 0 || y >= grid()->viewport()->height())
                continue;
            ++checked;
            EXPECT_EQ(numbers->viewport()->mapToGlobal(QPoint(0, numbers->sectionViewportPosition(row))).y(),
                      grid()->viewport()->mapToGlobal(QPoint(0, y)).y())
                << "row " << row;
            EXPECT_EQ(numbers->sectionSize(row), grid()->rowHeight(row)) << "row " << row;
            EXPECT_EQ(numbers->logicalIndexAt(y + grid()->rowHeight(row) / 2), row);
            const QString label = shown->headerData(row, Qt::Vertical).toString();
            EXPECT_EQ(label, row == window_->data2()->newLineRow() ? QStringLiteral("*") : QString::number(row + 1));
        }
        EXPECT_GT(checked, 10);
    };

    QScrollBar* bar = grid()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    numbersStand("the bar dragged half way");
    for (int i = 0; i < 3; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    numbersStand("three clicks on the bar's arrow");
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    numbersStand("a page down on the bar");
    goTo(0, eg::Nom);
    for (int i = 0; i < 45; ++i)
        pressKey(Qt::Key_Down);
    numbersStand("45 rows down by the arrow key");
    QWheelEvent wheel(QPointF(40, 40), grid()->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid()->viewport(), &wheel);
    numbersStand("the wheel turned up");
    goTo(window_->data2()->newLineRow(), eg::Nom);
    for (const char* nom : {"ZORRO Un", "ZORRO Deux", "ZORRO Trois"})
        scan(QString::fromLatin1(nom));
    numbersStand("three names typed at the end");
    enrolda_test::clickHeading(grid(), eg::Nom);
    numbersStand("a sort by name, scrolled");
    goTo(rowOf(QStringLiteral("NAME150")), eg::Nom);
    pressKey(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(rowOf(QStringLiteral("NAME150")), -1);
    numbersStand("a row deleted, scrolled");
}

// A click on a weight class leaves the grid's new line highlighted, and the
// volunteer types the next competitor at once: the keys the weight list gets
// go to the new line, each competitor is stored in the class clicked, and a
// name's first letter never moves the class chosen (E would find "EQU").
class WeightListKeysTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(WeightListKeysTest, KeysTypedAfterAClickOnAClassRegisterTheCompetitorInIt)
{
    // The language chosen at the first start, added to the shipped settings.
    folders_.writeIni(folders_.ini() + GetParam());
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    auto* weights = child<QListView>("DBList1");
    const struct {
        const char* weight;
        const char* pds;
        const char* nom;
    } typed[] = {
        {"EQU", "8", "DOJO ALPIN"}, {"EQU", "8", "JC LILLE"},   {"-73", "3", "EMERY Paul"},
        {"EQU", "8", "JC NICE"},    {"-60", "1", "EVRARD Luc"}, {"EQU", "8", "ES MASSY"},
    };
    goTo(window_->data2()->newLineRow(), eg::Nom);
    QList<Expected> expected;
    for (const auto& t : typed) {
        SCOPED_TRACE(t.nom);
        const QModelIndexList found = weights->model()->match(weights->model()->index(0, 0), Qt::DisplayRole,
                                                              QString::fromLatin1(t.weight), 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QModelIndex item = found.first();
        QTest::mouseClick(weights->viewport(), Qt::LeftButton, {}, weights->visualRect(item).center());
        scan(QString::fromLatin1(t.nom));
        EXPECT_EQ(weights->currentIndex().data().toString(), QString::fromLatin1(t.weight));
        expected << with(defaults(t.pds, t.weight), {{Champ::NOM, t.nom}});
    }
    expectRecords(expected);
    EXPECT_TRUE(dialogs_.messages().isEmpty());
    EXPECT_EQ(grid()->currentIndex().row(), window_->data2()->newLineRow());
    window_check::keepPicture(*window_, QStringLiteral("entry_grid_after_weight_list_keys_%1")
                                            .arg(*GetParam() ? QStringLiteral("GBR") : QStringLiteral("FRA")));
}

INSTANTIATE_TEST_SUITE_P(Languages, WeightListKeysTest, ::testing::Values("", "Langue= 1\r\n"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? "English" : "French");
                         });

}  // namespace
