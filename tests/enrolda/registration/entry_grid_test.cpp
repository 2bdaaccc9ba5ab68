// The entry grid typed into with QTest, offscreen, checked against the rows
// stored in the category file.

#include "common/club_table.h"
#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/grid_shortcuts.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "platform/dbf_table.h"
#include "platform/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>
#include <map>
#include <memory>

using common::Fichier_Categorie::Champ;
using enrolda::EntryGrid;
using enrolda::EntryGridModel;
using platform::DbfField;
using platform::DbfTable;
using platform::MessageAnswer;
namespace eg = enrolda::entry_grid;
namespace Fc = common::Fichier_Categorie;

namespace {

// There are three weight classes, and the first number of each is the code that PDS stores.
// storeCompetitor indexes this list with pds.toInt() - 1, so its pds must be "1" to "3": for
// example "3" gives NPOIDS "-73".
const QList<common::Catpoids::WeightClass> kWeights = {{1, "-60", 4, 0}, {2, "-66", 4, 0}, {3, "-73", 4, 0}};

using Row = std::map<Champ, QString>;

// The fields follow Fc::kChamps in order with no decimals, so field i of the file is Champ(i),
// which store relies on.
QList<DbfField> categoryFields()
{
    QList<DbfField> fields;
    for (const Fc::ChampDef& c : Fc::kChamps)
        fields.append({QString::fromLatin1(c.nom), c.type, c.largeur, 0});
    return fields;
}

// Every test starts from an empty MSEN.DBF in its own temporary folder. Rows are written straight
// into the file before open() builds the model over it. Checks read back through a fresh table()
// handle, so they see what reached the file, not what the model shows.
class EntryGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("MSEN.DBF");
        ASSERT_TRUE(DbfTable::create(path, categoryFields(), QDate(2024, 1, 1)).ok());
    }

    // A new read-write handle is opened on every call. EXPECT is used here because an ASSERT
    // cannot appear in a function that returns a value.
    DbfTable table() const
    {
        auto opened = DbfTable::open(path, DbfTable::OpenMode::ReadWrite);
        EXPECT_TRUE(opened.ok());
        return std::move(opened).value();
    }

    // One record with a value for every field in Champ order, and a blank for each field the map
    // lacks.
    void store(const Row& row)
    {
        QStringList values;
        for (int i = 0; i < Fc::kNombreChamps; ++i)
            values.append(row.count(Champ(i)) ? row.at(Champ(i)) : QString());
        ASSERT_TRUE(table().append(values).ok());
    }

    // A competitor as the grid stores one.
    void storeCompetitor(const QString& nom, const QString& pds, const QString& ir, const QString& xtype,
                         const QString& club = QStringLiteral("CLUB"))
    {
        // PI "1", PN "2" and BONUS "50" are the marks the reset tests compare against. NPOIDS is
        // taken from kWeights by the code, so label and code always agree here.
        store({{Champ::NOM, nom}, {Champ::PDS, pds}, {Champ::IR, ir}, {Champ::XTYPE, xtype}, {Champ::CLUB, club},
               {Champ::PI, "1"}, {Champ::PN, "2"}, {Champ::BONUS, "50"}, {Champ::QUOTA, "0"},
               {Champ::SEXE, "M"}, {Champ::AGE, "S"}, {Champ::NPOIDS, kWeights[pds.toInt() - 1].label}});
    }

    // A failed read gives "?" and recordCount gives -1, so an unreadable file shows up as a
    // mismatch instead of a crash.
    QString stored(int record, Champ champ) const { return table().value(record, champ).valueOr("?"); }
    int recordCount() const { return table().recordCount().valueOr(-1); }

    // pesee is the third part of the context. In kRuleCases, "1" and "2" lock some columns and "0"
    // leaves them free.
    void open(const QString& pesee = QStringLiteral("0"))
    {
        // The grid is unbound before the old model is replaced, because the assignment below
        // destroys that model while the grid could still point at it. This matters when a test
        // calls open() once per case.
        grid.bind(nullptr);
        model = std::make_unique<EntryGridModel>(table());
        model->setContext({"M", "SEN", pesee});
        ASSERT_TRUE(model->refresh().ok());
        weights.setWeightClasses(kWeights);
        weightList.setModel(&weights);
        grid.bind(model.get());
        grid.setWeightList(&weightList);
        // New rows take the class selected in this list, so a new line gets PDS "2", NPOIDS "-66".
        weightList.setCurrentIndex(weights.index(1));  // "-66"
        grid.resize(900, 300);
        grid.show();
        // QTest key clicks go to the focused widget of the active window, so the test waits until
        // the grid window is really active, including offscreen.
        QApplication::setActiveWindow(&grid);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    }

    // This only moves the current cell and opens no editor.
    void go(int row, int column) { grid.setCurrentIndex(grid.model()->index(row, column)); }

    // Keys go where the operator's would: into the cell's editor once one is open.
    QWidget* target() { return QApplication::focusWidget() ? QApplication::focusWidget() : &grid; }

    // Each character is sent as its Latin-1 key, so this helper cannot type letters outside
    // Latin-1.
    void type(const QString& text)
    {
        // A blank on a cell not being edited selects; F2 opens the editor first.
        if (text.startsWith(QLatin1Char(' ')) && QApplication::focusWidget() == &grid)
            QTest::keyClick(&grid, Qt::Key_F2);
        for (QChar c : text)
            QTest::keyClick(target(), c.toLatin1());
    }

    // The grid itself gets focus first, so the first key opens the cell's editor and the rest go
    // into it. Return then commits the edit unless enter is false.
    void typeAt(int row, int column, const QString& text, bool enter = true)
    {
        go(row, column);
        grid.setFocus();
        type(text);
        if (enter)
            QTest::keyClick(target(), Qt::Key_Return);
    }

    // A new line below the last row, the cursor in its Nom cell.
    void newLine()
    {
        // The model's last row is the blank new line (the empty-category test shows it alone,
        // headed "*"). Down is pressed from its Nom cell, and the tests then type straight into
        // Nom.
        go(grid.model()->rowCount() - 1, eg::Nom);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Down);
    }

    QTemporaryDir dir;
    QString path;
    // Messages the grid shows are recorded here, and each answer is queued before the action that
    // asks for it.
    platform::ScriptedDialogs dialogs;
    enrolda::WeightClassModel weights;
    QListView weightList;
    std::unique_ptr<EntryGridModel> model;
    // The grid is declared last, so it is destroyed first, before the model and lists it points
    // at.
    EntryGrid grid;
};

// The leading blanks go through the F2 path of type() and are trimmed on storing. Every other
// field comes from the row defaults: PI "3", PN "0", XTYPE "Q", and class -66 from the weight
// list.
TEST_F(EntryGridTest, ANameAloneIsStoredWithTheRowDefaults)
{
    open();
    newLine();
    type("  MARTIN Paul  ");
    QTest::keyClick(target(), Qt::Key_Return);

    ASSERT_EQ(recordCount(), 1);
    const std::pair<Champ, QString> expected[] = {
        {Champ::NOM, "MARTIN Paul"}, {Champ::XTYPE, "Q"}, {Champ::PN, "0"},   {Champ::PI, "3"},
        {Champ::BONUS, "50"},        {Champ::QUOTA, "0"}, {Champ::SEXE, "M"}, {Champ::AGE, "S"},
        {Champ::PDS, "2"},           {Champ::NPOIDS, "-66"}, {Champ::GROUPE, ""},
    };
    for (const auto& [champ, value] : expected)
        EXPECT_EQ(stored(0, champ), value) << Fc::kChamps[champ].nom;
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// After Down onto the blank line, Up leaves it untouched, and Return on ANNE stores no new record.
// The new line stays at row 1.
TEST_F(EntryGridTest, AnUntouchedNewLineStoresNothing)
{
    storeCompetitor("ANNE", "1", "ARA", "Q");
    open();
    newLine();
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(recordCount(), 1);
    // The competitor and the blank new line.
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->newLineRow(), 1);
}

// told is a fragment the refusal message must contain. When it is null, no message may appear;
// otherwise exactly one must.
struct RuleCase {
    const char* name;
    const char* pesee;
    int column;
    const char* typed;
    const char* expected;  // the field as stored afterwards
    const char* told = nullptr;  // in the message, when the edit is refused
};

// The stored row has Select blank, Pl. "1", TS "2", OK "H", pds "1".
const RuleCase kRuleCases[] = {
    {"select_s_lower", "0", eg::Select, "s", "S"},
    {"select_c_without_control", "0", eg::Select, "c", ""},
    {"select_c_with_control_1", "1", eg::Select, "c", "C"},
    {"select_c_with_control_2", "2", eg::Select, "C", ""},
    {"select_other_letter", "0", eg::Select, "x", ""},
    {"pl_4_becomes_3", "0", eg::Pl, "4", "3"},
    {"pl_2_stays", "0", eg::Pl, "2", "2"},
    {"pl_locked_by_control_1", "1", eg::Pl, "2", "1", "« 1 »"},
    {"pl_locked_by_control_2", "2", eg::Pl, "3", "1", "contrôle de la pesée"},
    {"pl_same_value_under_control", "1", eg::Pl, "1", "1"},
    {"ts_9_becomes_0", "0", eg::Ts, "9", "0"},
    {"ts_8_stays", "0", eg::Ts, "8", "8"},
    {"ts_locked_by_control", "1", eg::Ts, "5", "2", "« 2 »"},
    // The presence column takes the format's marks in either case and refuses
    // anything else with the marks it takes.
    {"ok_lower_r_is_absent", "0", eg::Ok, "r", "R"},
    {"ok_lower_q_is_present", "0", eg::Ok, "q", "Q"},
    {"ok_b_stays", "0", eg::Ok, "B", "B"},
    {"ok_other_letter_refused", "0", eg::Ok, "X", "H", "Q (présent), R (absent), H ou B"},
    {"ok_digit_refused", "0", eg::Ok, "1", "H", "« 1 »"},
    {"ok_locked_by_control", "1", eg::Ok, "R", "H", "contrôle de la pesée"},
    // A value longer than its column is refused whole, never stored cut.
    {"dep_too_long_refused", "0", eg::Dep, "ABC", "", "« ABC »"},
    {"dep_date_refused", "0", eg::Dep, "01/02/2003", "", "2"},
    {"dep_that_fits", "0", eg::Dep, "59", "59"},
    {"ir_trimmed", "0", eg::Ir, " FR", "FR"},
};

// The file is rebuilt for each case so that no earlier edit carries over. The row holds PI "1", PN
// "2", XTYPE "H". For example, pl_4_becomes_3 types 4 into Pl and finds "3" stored. Under pesee
// "1", typing 2 leaves "1" and the message contains « 1 ».
TEST_F(EntryGridTest, ColumnRulesAndTheWeighInControl)
{
    for (const RuleCase& c : kRuleCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(DbfTable::create(path, categoryFields(), QDate(2024, 1, 1)).ok());
        store({{Champ::NOM, "ANNE"}, {Champ::PDS, "1"}, {Champ::NPOIDS, "-60"}, {Champ::PI, "1"},
               {Champ::PN, "2"}, {Champ::XTYPE, "H"}, {Champ::SEXE, "M"}, {Champ::AGE, "S"}});
        open(c.pesee);
        const qsizetype before = dialogs.messages().size();
        if (c.told)
            dialogs.answerMessage(MessageAnswer::Ok);
        typeAt(0, c.column, c.typed);
        ASSERT_EQ(dialogs.messages().size(), before + (c.told ? 1 : 0));
        if (c.told) {
            const QString told = dialogs.messages().last().text;
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
            // An editor left open by the refusal is left with Escape.
            if (target() != &grid)
                QTest::keyClick(target(), Qt::Key_Escape);
        }
        // The stored field is found through the column's kColonnes entry. NOM is checked too, so
        // that no edit landed in another field.
        EXPECT_EQ(stored(0, eg::kColonnes[c.column].champ), QString(c.expected));
        EXPECT_EQ(stored(0, Champ::NOM), QString("ANNE"));
    }
}

// One date rule: the grid takes every form the licence import takes, and a
// refusal names them.
TEST_F(EntryGridTest, TheBirthDateTakesTheFormsOfTheLicenceImport)
{
    // Each typed form is paired with DATENAIS as stored, yyyyMMdd. The cell shows it again as
    // dd/MM/yyyy: "2001-2-3" gives "20010203", shown as "03/02/2001".
    const std::pair<const char*, const char*> taken[] = {
        {"30/11/1996", "19961130"}, {"3/2/2001", "20010203"}, {"30.11.1996", "19961130"},
        {"1996-11-30", "19961130"}, {"2001-2-3", "20010203"},
    };
    // The last accepted form leaves "20010203", which each refusal below must leave in place.
    storeCompetitor("ANNE", "1", "ARA", "Q");
    open();
    for (const auto& [typed, file] : taken) {
        SCOPED_TRACE(typed);
        typeAt(0, eg::NeLe, QString::fromLatin1(typed));
        EXPECT_EQ(stored(0, Champ::DATENAIS), QString::fromLatin1(file));
        EXPECT_EQ(model->cell(0, eg::NeLe), QDate::fromString(QString::fromLatin1(file), "yyyyMMdd").toString("dd/MM/yyyy"));
    }
    EXPECT_TRUE(dialogs.messages().isEmpty());
    // These are the wrong separator order, an impossible day, and the year first with slashes.
    // Each message must name the typed text and the three accepted forms.
    for (const char* typed : {"30-11-1996", "31/02/2001", "1996/11/30"}) {
        SCOPED_TRACE(typed);
        dialogs.answerMessage(MessageAnswer::Ok);
        typeAt(0, eg::NeLe, QString::fromLatin1(typed));
        const QString told = dialogs.messages().last().text;
        EXPECT_TRUE(told.contains(QString::fromLatin1(typed))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("JJ/MM/AAAA, JJ.MM.AAAA ou AAAA-MM-JJ"))) << told.toStdString();
        if (target() != &grid)
            QTest::keyClick(target(), Qt::Key_Escape);
        EXPECT_EQ(stored(0, Champ::DATENAIS), QStringLiteral("20010203"));
    }
}

// A weight code typed is the class the row takes, whatever the weight list
// shows (-66 here); the presence, seed and placing that go with the old
// class are reset, and told; a code the category lacks changes nothing.
TEST_F(EntryGridTest, ATypedWeightCodeIsTheClassTakenAndTheMarksResetAreTold)
{
    // The row starts in class 1 with XTYPE "H", PN "2", PI "1". Typing code 3 moves it to -73 and
    // resets those to the new-row defaults "Q", "0", "3", in one message that names each old
    // value.
    storeCompetitor("ANNE", "1", "ARA", "H");
    open();
    dialogs.answerMessage(MessageAnswer::Ok);
    typeAt(0, eg::Pds, "3");
    EXPECT_EQ(stored(0, Champ::PDS), QString("3"));
    EXPECT_EQ(stored(0, Champ::NPOIDS), QString("-73"));
    EXPECT_EQ(stored(0, Champ::XTYPE), QString("Q"));
    EXPECT_EQ(stored(0, Champ::PN), QString("0"));
    EXPECT_EQ(stored(0, Champ::PI), QString("3"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0).text,
              QStringLiteral("ANNE passe dans la catégorie -73 ; avec ce changement : OK Q au lieu de H, TS 0 au lieu "
                             "de 2, Pl. 3 au lieu de 1."));

    // Nothing left to reset: nothing said.
    typeAt(0, eg::Pds, "1");
    // Moving back to code 1, the marks already hold the defaults, so the message count stays at 1.
    EXPECT_EQ(stored(0, Champ::PDS), QString("1"));
    EXPECT_EQ(stored(0, Champ::NPOIDS), QString("-60"));
    EXPECT_EQ(dialogs.messages().size(), 1);

    // These are a code with no class, zero, a letter, and a partial label. Each is refused with
    // one message listing every code with its label, and the row stays in -60.
    for (const char* typed : {"9", "0", "a", "-6"}) {
        SCOPED_TRACE(typed);
        dialogs.answerMessage(MessageAnswer::Ok);
        const qsizetype before = dialogs.messages().size();
        typeAt(0, eg::Pds, typed);
        // The refusal leaves the editor open, so it is closed before the next case.
        QTest::keyClick(target(), Qt::Key_Escape);
        ASSERT_EQ(dialogs.messages().size(), before + 1);
        EXPECT_TRUE(dialogs.messages().last().text.contains(QStringLiteral("1 (-60), 2 (-66), 3 (-73)")))
            << dialogs.messages().last().text.toStdString();
        EXPECT_EQ(stored(0, Champ::PDS), QString("1"));
        EXPECT_EQ(stored(0, Champ::NPOIDS), QString("-60"));
    }
}

TEST_F(EntryGridTest, TheWeightCellTakesAWeightClassOfTheCategoryAndNothingElse)
{
    // The weight column takes only labels of the category. Raw weights, "+100", the unknown "-81"
    // and the partial "-6" are refused. " -66 " is accepted after trimming.
    struct Case {
        const char* typed;
        const char* npoids;  // stored afterwards; the row starts in "-60", code 1
        const char* pds;
    };
    const Case refused[] = {{"72.4", "-60", "1"}, {"74.5", "-60", "1"}, {"abc", "-60", "1"},
                            {"+100", "-60", "1"}, {"-81", "-60", "1"},  {"-6", "-60", "1"}};
    const Case taken[] = {{"-73", "-73", "3"}, {" -66 ", "-66", "2"}};
    storeCompetitor("ANNE", "1", "ARA", "Q");
    open();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        const qsizetype before = dialogs.messages().size();
        dialogs.answerMessage(MessageAnswer::Ok);
        typeAt(0, eg::Poids, c.typed);
        ASSERT_EQ(dialogs.messages().size(), before + 1);
        // The message names what was typed and what the cell takes.
        const QString told = dialogs.messages().last().text;
        // The typed text appears trimmed in the message, so the comparison trims it as well.
        EXPECT_TRUE(told.contains(QString::fromLatin1(c.typed).trimmed())) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("-60, -66, -73"))) << told.toStdString();
        EXPECT_EQ(stored(0, Champ::NPOIDS), QString(c.npoids));
        EXPECT_EQ(stored(0, Champ::PDS), QString(c.pds));
        QTest::keyClick(target(), Qt::Key_Escape);
    }
    // The accepted labels must add no message at all.
    const qsizetype told = dialogs.messages().size();
    for (const Case& c : taken) {
        SCOPED_TRACE(c.typed);
        typeAt(0, eg::Poids, c.typed);
        EXPECT_EQ(stored(0, Champ::NPOIDS), QString(c.npoids));
        // Label and code name one class.
        EXPECT_EQ(stored(0, Champ::PDS), QString(c.pds));
    }
    EXPECT_EQ(dialogs.messages().size(), told);
}

// The row starts in -60 with XTYPE "H", PI "1", PN "2", and -73 is selected in the weight list. A
// double-click there asks first: No leaves PDS "1". Yes moves the row and, unlike a typed code,
// keeps all three marks.
TEST_F(EntryGridTest, WeightChangeKeepsPlacingSeedAndPresence)
{
    storeCompetitor("ANNE", "1", "ARA", "H");
    open();
    go(0, eg::Nom);
    weightList.setCurrentIndex(weights.index(2));  // "-73"

    dialogs.answerMessage(MessageAnswer::No);
    grid.DBList1_DblClick();
    EXPECT_EQ(stored(0, Champ::PDS), QString("1"));

    dialogs.answerMessage(MessageAnswer::Yes);
    grid.DBList1_DblClick();
    ASSERT_EQ(dialogs.messages().size(), 2);
    // The question names whom it moves, from which class and to which.
    EXPECT_EQ(dialogs.messages()[1].text,
              QString("Changer un Poids\n\nANNE (CLUB, -60) : de la catégorie -60 à la catégorie -73 ?"));
    EXPECT_EQ(stored(0, Champ::PDS), QString("3"));
    EXPECT_EQ(stored(0, Champ::NPOIDS), QString("-73"));
    EXPECT_EQ(stored(0, Champ::PI), QString("1"));
    EXPECT_EQ(stored(0, Champ::PN), QString("2"));
    EXPECT_EQ(stored(0, Champ::XTYPE), QString("H"));
}

// The modifiers sent with the key, and the class expected afterwards.
struct DigitCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* pds;  // stored afterwards
    const char* npoids;
};

// The row starts in class 2, -66. Only Control alone with the digit of an existing class moves it.
// The missing code 9, zero, Shift, Alt and the keypad digit all leave "2" and "-66".
const DigitCase kDigitCases[] = {
    {"ctrl_1", Qt::Key_1, Qt::ControlModifier, "1", "-60"},
    {"ctrl_3", Qt::Key_3, Qt::ControlModifier, "3", "-73"},
    {"ctrl_9_no_such_class", Qt::Key_9, Qt::ControlModifier, "2", "-66"},
    {"ctrl_0", Qt::Key_0, Qt::ControlModifier, "2", "-66"},
    {"ctrl_shift_1", Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, "2", "-66"},
    {"alt_1", Qt::Key_1, Qt::AltModifier, "2", "-66"},
    {"keypad_ctrl_1", Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, "2", "-66"},
};

TEST_F(EntryGridTest, CtrlDigitWritesTheWeightClassAtOnce)
{
    for (const DigitCase& c : kDigitCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(DbfTable::create(path, categoryFields(), QDate(2024, 1, 1)).ok());
        storeCompetitor("ANNE", "2", "ARA", "H");
        open();
        go(0, eg::Club);
        // The key goes to the grid with no editor open. A key that is not taken as a shortcut may
        // open one, which the Escape below closes.
        QTest::keyClick(&grid, c.key, c.modifiers);
        if (QApplication::focusWidget() != &grid)
            QTest::keyClick(target(), Qt::Key_Escape);
        EXPECT_EQ(stored(0, Champ::PDS), QString(c.pds));
        EXPECT_EQ(stored(0, Champ::NPOIDS), QString(c.npoids));
        // The presence mark "H" must survive the class change made by the shortcut.
        EXPECT_EQ(stored(0, Champ::XTYPE), QString("H"));
    }
}

// Ctrl+F1 sets presence "R" in the cell only. After Ctrl+F2 and another Ctrl+F1, the file still
// holds "Q". The cell's value reaches the file only when the cursor moves to row 1.
TEST_F(EntryGridTest, CtrlF1AndCtrlF2ChangeOnlyTheCellUntilTheRowIsStored)
{
    storeCompetitor("ANNE", "2", "ARA", "Q");
    storeCompetitor("BRUNO", "2", "ARA", "Q");
    open();
    go(0, eg::Nom);
    QTest::keyClick(&grid, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(model->cell(0, eg::Ok), QString("R"));
    EXPECT_EQ(stored(0, Champ::XTYPE), QString("Q"));
    QTest::keyClick(&grid, Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(stored(0, Champ::XTYPE), QString("Q"));
    go(1, eg::Nom);
    EXPECT_EQ(stored(0, Champ::XTYPE), QString("R"));
}

// The spy is made after open(), so it records only the emissions from the moves below. With the
// cursor on ANNE, class 1 holds ANNE and CLAIRE marked "Q" and BRUNO marked "R", which gives the
// "nb/pds: 2" expected.
TEST_F(EntryGridTest, CountersSkipAbsentCompetitors)
{
    storeCompetitor("ANNE", "1", "ARA", "Q", "JC LYON");
    storeCompetitor("BRUNO", "1", "ARA", "R", "JC NICE");
    storeCompetitor("CLAIRE", "1", "IDF", "Q", "JC PARIS");
    storeCompetitor("DAVID", "2", "ARA", "Q", "JC LYON");
    open();
    QSignalSpy panels(&grid, &EntryGrid::statusPanelsChanged);
    go(0, eg::Club);
    ASSERT_FALSE(panels.isEmpty());
    EXPECT_EQ(panels.last()[0].toStringList(),
              QStringList({"nb/pds: 2", "Nb Par. 2", " 2", " 3"}));

    // Ctrl+F1 marks ANNE "R". Leaving her row stores it, and coming back shows class 1 down to one
    // counted competitor.
    QTest::keyClick(&grid, Qt::Key_F1, Qt::ControlModifier);
    go(2, eg::Club);
    go(0, eg::Club);
    EXPECT_EQ(panels.last()[0].toStringList(),
              QStringList({"nb/pds: 1", "Nb Par. 1", " 2", " 2"}));
}

// A click on the Nom header sorts by name. The club sort puts "b club" before "B CLUB", an order
// that a case-sensitive byte comparison would reverse.
TEST_F(EntryGridTest, HeaderClicksSortByTheColumnsOwnFields)
{
    storeCompetitor("ZOE", "2", "ARA", "Q", "B CLUB");
    storeCompetitor("ANNE", "1", "ARA", "Q", "b club");
    storeCompetitor("MARC", "1", "IDF", "Q", "A CLUB");
    open();
    auto names = [this]() {
        QStringList out;
        // The rows before newLineRow() are the competitors; the blank new line is left out.
        for (int r = 0; r < model->newLineRow(); ++r)
            out << model->cell(r, eg::Nom);
        return out;
    };
    QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(grid.horizontalHeader()->sectionViewportPosition(eg::Nom) + 5, 5));
    EXPECT_EQ(names(), QStringList({"ANNE", "MARC", "ZOE"}));
    ASSERT_TRUE(model->sortByColumn(eg::Club).ok());
    EXPECT_EQ(names(), QStringList({"MARC", "ANNE", "ZOE"}));
}

// Adds a club file holding one club, shown through four of its columns, and a licence base in the
// same temporary folder.
class EntryGridLicenceTest : public EntryGridTest {
protected:
    void SetUp() override
    {
        EntryGridTest::SetUp();
        clubPath = dir.filePath("club.dbf");
        ASSERT_TRUE(DbfTable::create(clubPath, common::ClubTable::fields(), QDate(2024, 1, 1)).ok());
        auto clubTable = DbfTable::open(clubPath, DbfTable::OpenMode::ReadWrite);
        ASSERT_TRUE(clubTable.ok());
        // The club's six fields, appended in the file's field order.
        ASSERT_TRUE(clubTable.value().append({"JUDO CLUB DE SAINT-ETIENNE", "42", "AURA", "ARA", "", ""}).ok());
        QList<int> columns;
        for (const char* f : {common::ClubTable::kNom, common::ClubTable::kDep, common::ClubTable::kLigue,
                              common::ClubTable::kIr})
            columns << clubTable.value().fieldIndex(f);
        clubs = std::make_unique<platform::DbfTableModel>(clubTable.value(), columns);
        ASSERT_TRUE(clubs->refresh().ok());
        clubView.setModel(clubs.get());

        auto opened = enrolda::LicenceBase::open(dir.path());
        ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString();
        base = std::make_unique<enrolda::LicenceBase>(std::move(opened).value());
    }

    // The club list, the licence base and the loaded flag are set after open(), over the model
    // that open() built.
    void openWithLicences()
    {
        open();
        grid.setClubList(&clubView, clubs.get());
        grid.setLicenceBase(base.get());
        grid.setLoaded(true);
    }

    // Every licence shares the same club, league, department, grade and the birth date 2001-05-17;
    // only name, sex and code differ.
    void addLicence(const QString& nom, const QString& sexe, const QString& code)
    {
        enrolda::Licence l;
        l.Nom = nom;
        l.Sexe = sexe;
        l.CodeOlympique = code;
        l.Club = "JC ANNECY";
        l.Ligue = "AURA";
        l.Dep = "74";
        l.IR = "ARA";
        l.Grade = "1D";
        l.DATENAIS = QDate(2001, 5, 17);
        ASSERT_TRUE(base->add(l).ok());
    }

    // Opens a fresh read-only handle, so the count includes clubs the grid appended.
    int clubCount() const
    {
        return DbfTable::open(clubPath, DbfTable::OpenMode::ReadOnly).value().recordCount().valueOr(-1);
    }

    QString clubPath;
    std::unique_ptr<platform::DbfTableModel> clubs;
    QTableView clubView;
    std::unique_ptr<enrolda::LicenceBase> base;
};

// "DUP" matches the male licence and fills club, league, licence code, grade, birth date and
// department. "DUR" matches only a female licence in this male category, so the name is stored as
// typed and the club stays blank.
TEST_F(EntryGridLicenceTest, EnterInNomFillsFromTheLicenceOfTheCategorysSex)
{
    addLicence("DUPONT Jean", "M", "M1");
    addLicence("DURAND Marie", "F", "F1");
    openWithLicences();

    newLine();
    type("DUP");
    QTest::keyClick(target(), Qt::Key_Return);
    ASSERT_EQ(recordCount(), 1);
    const std::pair<Champ, QString> expected[] = {
        {Champ::NOM, "DUPONT Jean"}, {Champ::CLUB, "JC ANNECY"}, {Champ::LIGUE, "AURA"}, {Champ::IR, "ARA"},
        {Champ::NLICENCE, "M1"},     {Champ::GRADE, "1D"},       {Champ::DATENAIS, "20010517"},
        {Champ::DEP, "74"},          {Champ::XTYPE, "Q"},
    };
    for (const auto& [champ, value] : expected)
        EXPECT_EQ(stored(0, champ), value) << Fc::kChamps[champ].nom;

    newLine();
    type("DUR");
    QTest::keyClick(target(), Qt::Key_Return);
    ASSERT_EQ(recordCount(), 2);
    EXPECT_EQ(stored(1, Champ::NOM), QString("DUR"));
    EXPECT_EQ(stored(1, Champ::CLUB), QString(""));
}

// Enter on a licence whose name holds letters the category file lacks: the
// row is stored in the nearest form, and the operator is told the change.
TEST_F(EntryGridLicenceTest, EnterInNomRegistersANameBeyondWindows1252InItsNearestForm)
{
    // Ü and Ç exist in Windows-1252 and are kept, while Ş and ğ do not and become S and g. The
    // message shows the name both ways.
    addLicence(QStringLiteral("GÜLŞEN Çağan"), "M", "T1");
    openWithLicences();
    newLine();
    type("GUL");
    dialogs.answerMessage(MessageAnswer::Ok);
    QTest::keyClick(target(), Qt::Key_Return);
    ASSERT_EQ(recordCount(), 1);
    EXPECT_EQ(stored(0, Champ::NOM), QStringLiteral("GÜLSEN Çagan"));
    EXPECT_EQ(stored(0, Champ::NLICENCE), QStringLiteral("T1"));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("« GÜLŞEN Çağan » enregistré comme « GÜLSEN Çagan »")))
        << dialogs.messages()[0].text.toStdString();
}

// The stored row has no matching licence. Ctrl+Insert adds one licence and the new club "JC
// D'ANNECY" (1 to 2 clubs), and gives the row the birth date 1901-01-01. A second press adds
// neither. The apostrophe and the quotes survive into both files.
TEST_F(EntryGridLicenceTest, CtrlInsertTwiceLeavesOneLicenceAndOneNewClub)
{
    store({{Champ::NOM, "D'ANNECY \"Jo\""}, {Champ::CLUB, "JC D'ANNECY"}, {Champ::IR, "ARA"},
           {Champ::LIGUE, "AURA"}, {Champ::DEP, "74"}, {Champ::GRADE, "2D"}, {Champ::NLICENCE, "L42"},
           {Champ::XTYPE, "Q"}, {Champ::PDS, "1"}});
    openWithLicences();
    go(0, eg::Nom);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(base->count().valueOr(-1), 1);
    EXPECT_EQ(clubCount(), 2);
    EXPECT_EQ(model->cell(0, eg::NeLe), QString("01/01/1901"));
    EXPECT_EQ(stored(0, Champ::DATENAIS), QString("19010101"));

    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(base->count().valueOr(-1), 1);
    EXPECT_EQ(clubCount(), 2);
    ASSERT_TRUE(base->findName("D'ANNECY \"Jo\"").valueOr(false));
    EXPECT_EQ(base->current()->CodeOlympique.trimmed(), QString("L42"));
    EXPECT_EQ(base->current()->Sexe, QString("M"));
    EXPECT_EQ(base->current()->Age, QString("S"));
    EXPECT_EQ(base->current()->DATENAIS, QDate(1901, 1, 1));
    auto added = DbfTable::open(clubPath, DbfTable::OpenMode::ReadOnly).value().row(1);
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(added.value().mid(0, 4), QStringList({"JC D'ANNECY", "74", "AURA", "ARA"}));
}

// For a licence already known, Ctrl+Insert adds none. The row's blank date does not overwrite the
// licence's 2001-05-17, but the row's grade "2D" reaches the licence.
TEST_F(EntryGridLicenceTest, CtrlInsertOfAKnownCompetitorWithoutBirthDateKeepsTheStoredDate)
{
    addLicence("DUPONT Jean", "M", "M1");
    store({{Champ::NOM, "DUPONT Jean"}, {Champ::CLUB, "JC ANNECY"}, {Champ::IR, "ARA"}, {Champ::LIGUE, "AURA"},
           {Champ::GRADE, "2D"}, {Champ::XTYPE, "Q"}, {Champ::PDS, "1"}});
    openWithLicences();
    go(0, eg::Nom);
    QTest::keyClick(&grid, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(base->count().valueOr(-1), 1);
    EXPECT_EQ(model->cell(0, eg::NeLe), QString(""));
    EXPECT_EQ(stored(0, Champ::DATENAIS), QString(""));
    ASSERT_TRUE(base->findName("DUPONT Jean").valueOr(false));
    EXPECT_EQ(base->current()->DATENAIS, QDate(2001, 5, 17));
    EXPECT_EQ(base->current()->Grade.trimmed(), QString("2D"));
}

// The copied club name is 15 characters, "JUDO CLUB DE SA". The other three columns copy whole
// once Yes is answered and Return stores the row.
TEST_F(EntryGridLicenceTest, ClubCopyTakesTheListsRowCut)
{
    storeCompetitor("ANNE", "1", "", "Q", "");
    openWithLicences();
    go(0, eg::Nom);
    clubView.setCurrentIndex(clubs->index(0, 0));
    dialogs.answerMessage(MessageAnswer::Yes);
    grid.DBGrid2_DblClick();
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(stored(0, Champ::CLUB), QString("JUDO CLUB DE SA"));
    EXPECT_EQ(stored(0, Champ::DEP), QString("42"));
    EXPECT_EQ(stored(0, Champ::LIGUE), QString("AURA"));
    EXPECT_EQ(stored(0, Champ::IR), QString("ARA"));
}

// The input answer "D'A" is the search text. The found row is then left and re-entered, which must
// make the licence of the same name current without any message.
TEST_F(EntryGridLicenceTest, ApostrophesAndQuotesInSearches)
{
    storeCompetitor("ZOE", "1", "ARA", "Q", "X");
    storeCompetitor("D'ANNECY \"Jo\"", "1", "ARA", "Q", "JC D'ANNECY");
    addLicence("D'ANNECY \"Jo\"", "M", "M7");
    openWithLicences();

    dialogs.answerInput(QString("D'A"));
    grid.Command5_Click();
    EXPECT_EQ(model->cell(grid.currentIndex().row(), eg::Nom), QString("D'ANNECY \"Jo\""));

    go(grid.currentIndex().row(), eg::Club);
    go(grid.currentIndex().row(), eg::Nom);
    ASSERT_TRUE(base->current().has_value());
    EXPECT_EQ(base->current()->CodeOlympique.trimmed(), QString("M7"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// Only "FRA" maps to a file, and the file name is lower-cased. "BEL" has no file, and the other
// values hold characters outside letters and digits or are empty.
TEST(FlagPicture, OnlyLettersAndDigitsInsideTheFlagsFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("FLAGS"));
    QFile gif(dir.filePath("FLAGS/fra.gif"));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.close();
    QFile outside(dir.filePath("X.GIF"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();

    EXPECT_EQ(enrolda::grid_shortcuts::flagPicturePath(dir.path(), "FRA").value_or(""), dir.filePath("FLAGS/fra.gif"));
    for (const char* ir : {"", "BEL", "../X", "..", "F A", "FR/", "C:X"})
        EXPECT_FALSE(enrolda::grid_shortcuts::flagPicturePath(dir.path(), ir).has_value()) << ir;
}

}  // namespace

// Down in a typed Nom cell stores the row and moves to the next new line, row 1. Up from a typed
// line stores it too and moves to row 0.
TEST_F(EntryGridTest, DownInATypedCellStoresTheRowAndOpensTheNextLine)
{
    open();
    newLine();
    type("MARTIN Paul");
    QTest::keyClick(target(), Qt::Key_Down);
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(stored(0, Champ::NOM), "MARTIN Paul");
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 1);

    type("DURAND Luc");
    QTest::keyClick(target(), Qt::Key_Up);
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(stored(1, Champ::NOM), "DURAND Luc");
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(EntryGridTest, AClickBelowTheRowsGoesToTheNewLine)
{
    storeCompetitor("ANNE", "1", "ARA", "Q");
    open();
    ASSERT_EQ(model->rowCount(), 2);
    // This is 20 pixels below the bottom of row 1, the last row, so the click lands on empty
    // viewport.
    const int below = grid.rowViewportPosition(1) + grid.rowHeight(1) + 20;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(30, below));
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_EQ(grid.currentIndex().column(), int(eg::Nom));
    type("MARTIN Paul");
    QTest::keyClick(target(), Qt::Key_Return);
    EXPECT_EQ(recordCount(), 2);
    EXPECT_EQ(model->rowCount(), 3);

    // A click on a row only moves to it.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(30, grid.rowViewportPosition(0) + 2));
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(recordCount(), 2);
}

// An empty category shows only the new line, headed "*". Once a competitor is stored, the header
// numbers him "1" and the new line moves below. Ctrl+F1, Ctrl+1 and Up on the blank line store
// nothing.
TEST_F(EntryGridTest, AnEmptyCategoryShowsALineToTypeTheFirstCompetitorInto)
{
    open();
    ASSERT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("*"));
    EXPECT_TRUE(grid.isRowHidden(0) == false && grid.rowHeight(0) > 0);
    const QRect cell = grid.visualRect(grid.model()->index(0, eg::Nom));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    type("MARTIN Paul");
    QTest::keyClick(target(), Qt::Key_Return);
    EXPECT_EQ(recordCount(), 1);
    EXPECT_EQ(stored(0, Champ::NOM), "MARTIN Paul");
    ASSERT_EQ(grid.model()->rowCount(), 2);
    EXPECT_EQ(grid.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("*"));
    // Shortcuts on the blank line store no competitor without a name.
    grid.setCurrentIndex(grid.model()->index(1, eg::Nom));
    QTest::keyClick(&grid, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(recordCount(), 1);
}

// This runs with no competitors and with two. After each Escape or Down from a half-typed line, no
// record is stored, every row stays visible in the viewport, and the cursor stays on the still
// empty new line.
TEST_F(EntryGridTest, EscapeThenDownNeverEmptiesTheGridsView)
{
    for (const int competitors : {0, 2}) {
        SCOPED_TRACE(competitors);
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(DbfTable::create(path, categoryFields(), QDate(2024, 1, 1)).ok());
        for (int i = 0; i < competitors; ++i)
            storeCompetitor(QStringLiteral("COMPETITOR %1").arg(i), "1", "ARA", "Q");
        open();
        newLine();
        type("MAR");
        // After each key the competitors and the line to type into show,
        // the cursor on that line.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Down, Qt::Key_Escape, Qt::Key_Down}) {
            SCOPED_TRACE(int(key));
            QTest::keyClick(target(), key);
            QApplication::processEvents();
            EXPECT_EQ(recordCount(), competitors);
            ASSERT_EQ(grid.model()->rowCount(), competitors + 1);
            for (int r = 0; r <= competitors; ++r) {
                EXPECT_FALSE(grid.isRowHidden(r)) << r;
                // The Nom cell's rect must meet the viewport, so a row scrolled out of view fails
                // too, not only a hidden one.
                EXPECT_TRUE(grid.viewport()->rect().intersects(grid.visualRect(grid.model()->index(r, eg::Nom)))) << r;
            }
            EXPECT_EQ(grid.currentIndex().row(), competitors);
            EXPECT_TRUE(grid.model()->index(competitors, eg::Nom).data().toString().isEmpty());
        }
        // And the line still takes a competitor.
        type("MARTIN Paul");
        QTest::keyClick(target(), Qt::Key_Return);
        EXPECT_EQ(recordCount(), competitors + 1);
    }
}
