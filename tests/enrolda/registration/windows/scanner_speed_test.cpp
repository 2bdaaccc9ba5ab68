// Registration at the speed a licence scanner and a practised volunteer type,
// through the real entry window, on the shipped settings and texts: keys go
// to the widget that has the focus, with no wait between keys and a few
// milliseconds of the event loop between entries. Afterwards the category
// file is read back record by record.

#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/windows/entry_window.h"
#include "platform/dbf_table.h"
#include "platform/dbf_table_model.h"
#include "platform/ui/qt_dialog_handler.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/entry_tab_rows.h"
#include "tests/enrolda/licence_rows.h"
#include "tests/enrolda/scanner_keys.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/dbf_rows.h"
#include "tests/support/test_files.h"
#include "tests/support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

using common::Fichier_Categorie::Champ;
using enrolda_test::CategoryRow;
using enrolda_test::pressKey;
using enrolda_test::scan;
using platform::MessageAnswer;
using platform::MessageRequest;
namespace eg = enrolda::entry_grid;
namespace Fc = common::Fichier_Categorie;

// A record of the category file as expected: field -> text, the fields not
// named empty.
using Expected = std::map<Champ, QString>;

// What every row the window stores carries besides what was typed.
Expected defaults(const QString& pds, const QString& npoids)
{
    return {{Champ::PDS, pds},    {Champ::NPOIDS, npoids}, {Champ::XTYPE, "Q"}, {Champ::PN, "0"},
            {Champ::PI, "3"},     {Champ::BONUS, "50"},    {Champ::QUOTA, "0"}, {Champ::SEXE, "M"},
            {Champ::AGE, "S"}};
}

Expected with(Expected row, const Expected& fields)
{
    for (const auto& [champ, value] : fields)
        row[champ] = value;
    return row;
}

// Three competitors as a grid stores them: Bernard of -66 seeded 2 and
// placed 1, Albert of -60, Caron of -73 absent, seeded 1 and placed 2; each
// with a département, so that Enter in the Club column copies no club.
const QList<CategoryRow> kThree = {
    {{"PDS", "2"}, {"NPOIDS", "-66"}, {"NOM", "BERNARD Luc"}, {"CLUB", "ZETA"}, {"DEP", "59"}, {"PI", "1"},
     {"PN", "2"}, {"XTYPE", "Q"}, {"BONUS", "50"}, {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}},
    {{"PDS", "1"}, {"NPOIDS", "-60"}, {"NOM", "ALBERT Marc"}, {"CLUB", "ALPHA"}, {"DEP", "62"}, {"PI", "3"},
     {"PN", "0"}, {"XTYPE", "Q"}, {"BONUS", "50"}, {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}},
    {{"PDS", "3"}, {"NPOIDS", "-73"}, {"NOM", "CARON Noel"}, {"CLUB", "MU"}, {"DEP", "75"}, {"PI", "2"},
     {"PN", "1"}, {"XTYPE", "R"}, {"BONUS", "50"}, {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}},
};

Expected expectedOf(const CategoryRow& row)
{
    Expected out;
    for (int champ = 0; champ < Fc::kNombreChamps; ++champ) {
        const QByteArray value = row.value(Fc::kChamps[champ].nom);
        if (!value.isEmpty())
            out[Champ(champ)] = QString::fromLatin1(value);
    }
    return out;
}

class ScannerSpeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        state_.location = folders_.location();
    }

    template <class T>
    T* child(const char* name)
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    enrolda::EntryGrid* grid() { return child<enrolda::EntryGrid>("DBGrid1"); }
    QString categoryFile() const { return QDir(folders_.competition()).filePath(QStringLiteral("MSEN.DBF")); }

    // Every message box answered as the operator would, Yes to a question,
    // and recorded: a box asked while keys are being sent would take them.
    void answerMessages(int count = 30)
    {
        for (int i = 0; i < count; ++i)
            dialogs_.answerMessage([](const MessageRequest& request) {
                return request.buttons == platform::MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
            });
    }

    // The men's seniors on the entry tab, the window active so that keys
    // reach it, `weight` chosen in the weight list.
    void openMenSeniors(const QString& weight)
    {
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
        child<QRadioButton>("Option1_1")->click();
        child<QRadioButton>("Option2_0")->click();
        child<QTabWidget>("SSTab1")->setCurrentIndex(1);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        chooseWeight(weight);
    }

    void chooseWeight(const QString& label) { enrolda_test::chooseWeight(child<QListView>("DBList1"), label); }

    // The three competitors of kThree in the category file, the window open
    // on `weight`, every message answered; what the file holds, record by
    // record.
    QList<Expected> openOnThree(const QString& weight)
    {
        enrolda_test::writeCategory(categoryFile(), kThree);
        answerMessages();
        openMenSeniors(weight);
        QList<Expected> expected;
        for (const CategoryRow& row : kThree)
            expected << expectedOf(row);
        return expected;
    }

    // The grid's row of the competitor named `nom`; -1 when none.
    int rowOf(const QString& nom) { return enrolda_test::rowOfName(grid(), nom); }

    // The cursor on a cell, the focus in the grid, as a click leaves them.
    void goTo(int row, int column)
    {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(row, column));
    }

    QString currentName() { return grid()->model()->index(grid()->currentIndex().row(), eg::Nom).data().toString(); }

    // A picture of the box that told `request` (JUDO_WINDOW_SHOTS).
    // The window has the keys again afterwards, as when the box is answered.
    void keepMessagePicture(const MessageRequest& request, const QString& name)
    {
        if (qEnvironmentVariableIsEmpty("JUDO_WINDOW_SHOTS"))
            return;
        QWidget* focus = QApplication::focusWidget();
        {
            const std::unique_ptr<QMessageBox> box = platform::QtDialogHandler::makeMessageBox(request);
            window_check::showAtOpeningSize(*box);
            window_check::keepPicture(*box, name);
        }
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        if (focus)
            focus->setFocus();
    }

    // The category file, record by record and field by field.
    void expectRecords(const QList<Expected>& expected)
    {
        const QList<QStringList> rows = test_support::dbfRows(categoryFile());
        EXPECT_EQ(rows.size(), expected.size());
        for (int r = 0; r < std::min(rows.size(), expected.size()); ++r) {
            for (int champ = 0; champ < Fc::kNombreChamps; ++champ) {
                const auto wanted = expected[r].find(Champ(champ));
                EXPECT_EQ(rows[r].value(champ).toStdString(),
                          (wanted == expected[r].end() ? QString() : wanted->second).toStdString())
                    << "record " << r << ", field " << Fc::kChamps[champ].nom;
            }
        }
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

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
// on a competitor whose row number in file order is another's: the category
// file replaced on disk, the grid reads it again in the same order, the
// cursor on the same competitor, found by his record; the club typed next
// is stored in his record and in nobody else's.
TEST_F(ScannerSpeedTest, AFileReplacedWhileSortedKeepsTheOrderAndTheCompetitor)
{
    struct Case {
        const char* name;
        std::function<void()> sort;
        QStringList shown;  // the names in the grid's order, before and after
    };
    const Case cases[] = {
        {"club heading", [this] { enrolda_test::clickHeading(grid(), eg::Club); },
         {"ALBERT Marc", "CARON Noel", "BERNARD Luc"}},
        {"Trier on the club", [this] {
             goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Club);
             window_->findChild<QAction*>(QStringLiteral("key_trier"))->trigger();
         },
         {"ALBERT Marc"}},
        {"Tete Serie", [this] {
             dialogs_.answerInput(QStringLiteral("C"));
             child<QPushButton>("Command5")->click();
         },
         {"ALBERT Marc", "BERNARD Luc", "CARON Noel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window_.reset();
        QList<Expected> expected = openOnThree(QStringLiteral("-66"));
        goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Nom);
        c.sort();
        goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Club);
        ASSERT_NE(grid()->currentIndex().row(), 1);  // Albert's record

        // Another PC's copy takes the file's place: the next write is refused
        // and told, and the grid reads the file again.
        const QString aside = QDir(folders_.competition()).filePath(QStringLiteral("copy.DBF"));
        ASSERT_TRUE(QFile::copy(categoryFile(), aside));
        ASSERT_EQ(std::rename(QFile::encodeName(aside).constData(), QFile::encodeName(categoryFile()).constData()), 0);
        const qsizetype told = dialogs_.messages().size();
        scan(QStringLiteral("LOST"));
        QTest::qWait(enrolda_test::kBetweenEntriesMs);
        ASSERT_EQ(dialogs_.messages().size(), told + 1);

        QStringList shown;
        for (int row = 0; row < window_->data2()->newLineRow(); ++row)
            shown << grid()->model()->index(row, eg::Nom).data().toString();
        EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), c.shown.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(currentName(), QStringLiteral("ALBERT Marc"));
        EXPECT_EQ(grid()->currentIndex().column(), int(eg::Club));
        scan(QStringLiteral("KEPT"));
        expected[1][Champ::CLUB] = QStringLiteral("KEPT");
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
    QList<CategoryRow> sixty;
    for (int i = 1; i <= 60; ++i)
        sixty << CategoryRow{{"PDS", "1"}, {"NPOIDS", "-60"}, {"NOM", QByteArray("NAME") + QByteArray::number(100 + i)},
                             {"XTYPE", "Q"}, {"PN", "0"}, {"PI", "3"}, {"SEXE", "M"}, {"AGE", "S"}};
    enrolda_test::writeCategory(categoryFile(), sixty);
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    QApplication::processEvents();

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
