// The weight classes as the parameters window edits them, without a window:
// what a cell takes, the next code of a new class, the codes that stay 1 to n
// within a sex and age letter, and which class can be deleted; each refusal
// says why in the operator's language and leaves the file as it was.

#include "enrolda/frame/weight_table_model.h"

#include "common/catpoids.h"
#include "enrolda/frame/enrolda_texts.h"
#include "tests/enrolda/shipped_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using enrolda::WeightTableModel;
using enrolda_test::EnroldaFolders;

// F J has a gap, as a table typed by hand may have.
const QList<QList<QByteArray>> kRows = {
    {"M", "S", "2", "-66", "4", "00"}, {"M", "S", "1", "-60", "4", "00"}, {"M", "S", "3", "-73", "4", "00"},
    {"F", "S", "1", "-48", "4", "00"}, {"F", "J", "1", "-44", "4", "00"}, {"F", "J", "3", "-52", "4", "00"},
};

// One record of catpoids.dbf as the format lays it out: the deletion flag,
// then each field blank-padded to its width.
QByteArray record(const QList<QByteArray>& values, char flag = ' ')
{
    // Expected bytes are built with the same field layout as the table, so one record's size is
    // the size of every row in the file, and the deletion test counts back from the end of the
    // file with it.
    return test_dbf::record(test_dbf::kCatpoidsFields, values, flag);
}

// Each test starts from the shipped texts and a fresh catpoids.dbf holding the six rows of kRows
// in the system folder, so no case sees another's writes.
class WeightTableModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts come first because open() looks up headings and refusals in them.
        enrolda_test::useShippedTexts(folders);
        writeTable();
    }

    // Rewrites the whole file from kRows; the store test calls it before each case because an
    // accepted case changes the file.
    void writeTable() const
    {
        test_files::write(path(), test_dbf::table(test_dbf::kCatpoidsFields, kRows));
    }
    QString path() const { return folders.system() + QStringLiteral("catpoids.dbf"); }
    // The whole file as bytes; comparing it before and after is how a test shows that a refusal
    // wrote nothing.
    QByteArray file() const { return test_files::read(path()); }

    // The table in language `language` (0 French, 1 English).
    std::unique_ptr<WeightTableModel> open(int language = 0)
    {
        settings.gDossierSysteme = folders.system();
        // The texts table has one column per language: 3 for French, 4 for English, so open(1)
        // reads column 4.
        settings.gColLangue = 3 + language;
        // The lambda reads the fixture's settings each time it is called, not when the model
        // opens, so a later open() in another language also changes the words of any model still
        // open; settings must outlive every model.
        auto model = WeightTableModel::open(folders.system(), [this](int number, const QString& design) {
            return enrolda::EnroldaTexts(settings).text(enrolda::EnroldaTexts::kFormeParametres, number, design);
        });
        // EXPECT rather than ASSERT because the helper returns a value; a nullptr result lets the
        // caller stop with ASSERT_NE.
        EXPECT_TRUE(model.ok()) << model.error().message.toStdString();
        return model.ok() ? std::move(model).value() : nullptr;
    }

    // The model row of the class of that sex, age letter and code.
    static int rowOf(const WeightTableModel& model, const char* sexe, const char* age, const char* code)
    {
        // A linear scan comparing the displayed text of the sex, age and code cells, so the code
        // must match exactly as shown, e.g. "2" and not "02".
        for (int row = 0; row < model.rowCount(); ++row) {
            auto cell = [&](int column) { return model.index(row, column).data().toString(); };
            if (cell(WeightTableModel::Sexe) == QLatin1String(sexe) && cell(WeightTableModel::Age) == QLatin1String(age)
                && cell(WeightTableModel::Pds) == QLatin1String(code))
                return row;
        }
        // A plain failure and -1 instead of ASSERT, which cannot return an int; a later use of row
        // -1 then fails in its own way.
        ADD_FAILURE() << "no class " << sexe << age << code;
        return -1;
    }

    static bool set(WeightTableModel& model, int row, int column, const char* value)
    {
        // Returns whether the cell took the value; a refused value leaves the reason in
        // lastError().
        return model.setData(model.index(row, column), QString::fromUtf8(value));
    }

    EnroldaFolders folders;
    enrolda::EnroldaSettings settings;
};

TEST_F(WeightTableModelTest, RowsComeBySexAgeAndCodeValueWithTheNewLineLast)
{
    auto model = open();
    ASSERT_NE(model, nullptr);
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < WeightTableModel::ColumnCount; ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char(' ')).trimmed();
    }
    // The file order M S 2, 1, 3 comes back as M S 1, 2, 3, and F comes before M and J before S; F
    // J keeps its gap (1 then 3). The empty last line is the new line where a class is typed.
    EXPECT_EQ(rows, (QStringList{"F J 1 -44 4 00", "F J 3 -52 4 00", "F S 1 -48 4 00", "M S 1 -60 4 00",
                                 "M S 2 -66 4 00", "M S 3 -73 4 00", ""}));
    EXPECT_EQ(model->heading(WeightTableModel::Pds), QStringLiteral("PDS"));
    // Heading words come from the texts, so the same column reads PDS in French and Code in
    // English.
    EXPECT_EQ(open(1)->heading(WeightTableModel::Pds), QStringLiteral("Code"));
}

struct CellCase {
    const char* name;
    int column;
    const char* typed;
    // When it is nullptr, so is english.
    const char* french;   // the refusal, or nullptr when the cell takes it
    const char* english;
};

TEST_F(WeightTableModelTest, ACellTakesOnlyWhatTheReadersTake)
{
    const CellCase cases[] = {
        {"sex in small letters", WeightTableModel::Sexe, "f", nullptr, nullptr},
        {"another sex letter", WeightTableModel::Sexe, "H", "SEXE : « H » n'est ni M ni F.",
         "Sex: \"H\" is neither M nor F."},
        {"an age letter", WeightTableModel::Age, "c", nullptr, nullptr},
        {"a digit for an age", WeightTableModel::Age, "1",
         "AGE : « 1 » n'est pas une lettre d'âge (une lettre de A à Z).",
         "Age: \"1\" is not an age letter (one letter from A to Z)."},
        {"a code", WeightTableModel::Pds, "7", nullptr, nullptr},
        {"code 0", WeightTableModel::Pds, "0", "PDS : « 0 » n'est pas un nombre de 1 à 99.",
         "Code: \"0\" is not a number from 1 to 99."},
        {"a code in letters", WeightTableModel::Pds, "x", "PDS : « x » n'est pas un nombre de 1 à 99.",
         "Code: \"x\" is not a number from 1 to 99."},
        {"minutes", WeightTableModel::Minutes, "12", nullptr, nullptr},
        {"negative minutes", WeightTableModel::Minutes, "-1", "Minutes : « -1 » n'est pas un nombre de 0 à 99.",
         "Minutes: \"-1\" is not a number from 0 to 99."},
        {"seconds with a letter", WeightTableModel::Secondes, "4a",
         "Secondes : « 4a » n'est pas un nombre de 0 à 99.", "Seconds: \"4a\" is not a number from 0 to 99."},
        {"any label", WeightTableModel::Poids, "+100", nullptr, nullptr},
    };
    const QByteArray before = file();
    for (int language : {0, 1}) {
        // A model per language, so that the refusal is read in the words that language gives it.
        auto model = open(language);
        ASSERT_NE(model, nullptr);
        for (const CellCase& row : cases) {
            SCOPED_TRACE(std::string(row.name) + (language ? " (English)" : " (French)"));
            // Each value goes into the new line, where no other cell is filled yet, so only that
            // cell's own rule can refuse it.
            const bool taken = set(*model, model->newLineRow(), row.column, row.typed);
            EXPECT_EQ(taken, row.french == nullptr);
            if (row.french) {
                EXPECT_EQ(model->lastError().message, QString::fromUtf8(language ? row.english : row.french));
            }
            // Drops the typed cell so that the next case starts from an empty new line.
            model->revertRow();
        }
    }
    // Even the accepted cells never reach the file: typing alone stores nothing.
    EXPECT_EQ(file(), before);
}

TEST_F(WeightTableModelTest, ANewClassTakesTheNextCodeOfItsSexAndAge)
{
    auto model = open();
    ASSERT_NE(model, nullptr);
    const QByteArray before = file();
    auto code = model->addClass("M", "S", "-81", "4", "00");
    ASSERT_TRUE(code.ok()) << code.error().message.toStdString();
    // M S already holds codes 1 to 3, so the next code is 4.
    EXPECT_EQ(code.value(), 4);
    // Appended after the last record, the end mark after it, the header's
    // count one more.
    QByteArray expected = before.left(before.size() - 1) + record({"M", "S", "4", "-81", "4", "00"}) + '\x1a';
    // Byte 4 is the low byte of the header's record count: 6 rows plus 1 gives 7, small enough
    // that the other count bytes stay zero.
    expected[4] = char(kRows.size() + 1);
    // The first four header bytes, which the dBase format gives to its version and last-update
    // date, are left out because a write changes the date.
    EXPECT_EQ(file().mid(4), expected.mid(4));
    // A sex and age letter without classes starts at 1, in capitals.
    code = model->addClass("f", "c", "-40", "3", "00");
    ASSERT_TRUE(code.ok()) << code.error().message.toStdString();
    EXPECT_EQ(code.value(), 1);
    EXPECT_TRUE(file().endsWith(record({"F", "C", "1", "-40", "3", "00"}) + '\x1a'));

    // Read back through common::Catpoids, a reader separate from the model, so the record must be
    // laid out as the readers expect; "00" seconds come back as 0.
    auto classes = common::Catpoids::weightClasses(folders.system(), QStringLiteral("M"), QStringLiteral("S"));
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    ASSERT_EQ(classes.value().size(), 4);
    EXPECT_EQ(classes.value().last(), (common::Catpoids::WeightClass{4, QStringLiteral("-81"), 4, 0}));
    // addClass writes at once and leaves nothing waiting in the new line.
    EXPECT_FALSE(model->hasPendingRow());
}

struct StoreCase {
    const char* name;
    // The change is applied with setData only, and submitRow() then stores the row or refuses it.
    std::function<void(WeightTableModel&)> change;  // the row changed is left pending
    const char* refusal;                            // nullptr: stored
};

TEST_F(WeightTableModelTest, TheCodesStayOneToNWithinASexAndAgeLetter)
{
    // Fills the new line with an M S class; an empty code or duration is still taken by the cells,
    // and the refusal comes only at submitRow().
    auto newClass = [](const char* code, const char* label, const char* minutes) {
        return [=](WeightTableModel& m) {
            const int row = m.newLineRow();
            for (const auto& [column, value] :
                 {std::pair{int(WeightTableModel::Sexe), "M"}, {int(WeightTableModel::Age), "S"},
                  {int(WeightTableModel::Pds), code}, {int(WeightTableModel::Poids), label},
                  {int(WeightTableModel::Minutes), minutes}, {int(WeightTableModel::Secondes), "00"}})
                ASSERT_TRUE(set(m, row, column, value));
        };
    };
    auto change = [](const char* sexe, const char* age, const char* code, int column, const char* value) {
        // Changes one cell of an existing class, found by its sex, age letter and code.
        return [=](WeightTableModel& m) { ASSERT_TRUE(set(m, rowOf(m, sexe, age, code), column, value)); };
    };
    // With M S at 1, 2, 3: a new 2 gives 1, 2, 2, 3 and a new 5 gives 1, 2, 3, 5. Moving 2 to F
    // leaves M S at 1, 3, and moving 3 to J gives M J a lone 3. The last case shows that a change
    // that leaves F J's codes as they were is stored despite its old gap.
    const StoreCase cases[] = {
        {"a code already taken", newClass("2", "-90", "4"),
         "Les codes de poids de M S vont de 1 à n sans trou : ce changement donnerait 1, 2, 2, 3."},
        {"a code past the next", newClass("5", "-90", "4"),
         "Les codes de poids de M S vont de 1 à n sans trou : ce changement donnerait 1, 2, 3, 5."},
        {"the next code typed", newClass("4", "-90", "4"), nullptr},
        {"a class without its duration", newClass("", "-90", ""),
         "Une catégorie de poids demande son sexe, sa lettre d'âge, son libellé et sa durée (minutes et "
         "secondes)."},
        {"a class renumbered", change("M", "S", "2", WeightTableModel::Pds, "4"),
         "Les codes de poids de M S vont de 1 à n sans trou : ce changement donnerait 1, 3, 4."},
        {"the last class moved to another age letter", change("M", "S", "3", WeightTableModel::Age, "J"),
         "Les codes de poids de M J vont de 1 à n sans trou : ce changement donnerait 3."},
        {"a class moved out of the middle", change("M", "S", "2", WeightTableModel::Sexe, "F"),
         "Les codes de poids de M S vont de 1 à n sans trou : ce changement donnerait 1, 3."},
        {"a label changed", change("M", "S", "2", WeightTableModel::Poids, "-67"), nullptr},
        {"a gap mended", change("F", "J", "3", WeightTableModel::Pds, "2"), nullptr},
        {"another change where a gap was", change("F", "J", "3", WeightTableModel::Minutes, "3"), nullptr},
    };
    for (const StoreCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Accepted cases write the file, so each case rewrites it and opens a new model.
        writeTable();
        const QByteArray before = file();
        auto model = open();
        ASSERT_NE(model, nullptr);
        row.change(*model);
        const platform::Status stored = model->submitRow();
        EXPECT_EQ(stored.ok(), row.refusal == nullptr);
        if (row.refusal) {
            EXPECT_EQ(stored.error().message, QString::fromUtf8(row.refusal));
            EXPECT_EQ(file(), before);
            // A refused row stays pending, so the operator can correct it rather than retype it.
            EXPECT_TRUE(model->hasPendingChanges());
        } else {
            EXPECT_NE(file(), before);
            EXPECT_FALSE(model->hasPendingRow());
        }
    }
}

TEST_F(WeightTableModelTest, OnlyTheLastClassOfASexAndAgeLetterIsDeleted)
{
    // Opened in English, so the refusal below is English.
    auto model = open(1);
    ASSERT_NE(model, nullptr);
    const QByteArray before = file();
    // Deleting code 2 of 3 would leave M S at 1, 3, so it is refused and the message names code 3
    // as the one that can go.
    const platform::Status refused = model->deleteRow(rowOf(*model, "M", "S", "2"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message,
              QStringLiteral("Only the last weight class of M S (code 3) can be deleted: the codes run from 1 to n "
                             "without a gap. Change its label and duration instead."));
    EXPECT_EQ(file(), before);

    ASSERT_TRUE(model->deleteRow(rowOf(*model, "M", "S", "3")).ok());
    // Its record is marked deleted where it stands, the third of the file.
    QByteArray expected = before;
    // M S 3 is the third record in the file and four records follow it, so its start (the deletion
    // flag) lies at size − 1 (end mark) − 4 × record size.
    const int third = before.size() - 1 - 4 * int(record(kRows[0]).size());
    expected[third] = '*';
    // Bytes 4 to 7 hold the record count, which stays the same: the record is marked, not removed.
    EXPECT_EQ(file().mid(4, 4), before.mid(4, 4));
    // From byte 8 on, the only changed byte is the flag set to '*'.
    EXPECT_EQ(file().mid(8), expected.mid(8));
    // Now the second is the last.
    ASSERT_TRUE(model->deleteRow(rowOf(*model, "M", "S", "2")).ok());
    auto classes = common::Catpoids::weightClasses(folders.system(), QStringLiteral("M"), QStringLiteral("S"));
    ASSERT_TRUE(classes.ok()) << classes.error().message.toStdString();
    // The reader skips records flagged '*', so only class 1 is left in M S.
    EXPECT_EQ(classes.value(), (QList<common::Catpoids::WeightClass>{{1, QStringLiteral("-60"), 4, 0}}));
}

// Enter in a cell of a new class stores nothing: the class is stored once
// the operator leaves its row, whole.
TEST_F(WeightTableModelTest, AViewsSubmitStoresNothing)
{
    auto model = open();
    ASSERT_NE(model, nullptr);
    const QByteArray before = file();
    ASSERT_TRUE(set(*model, model->newLineRow(), WeightTableModel::Sexe, "M"));
    // submit() is what a view calls on Enter; it returns true but leaves the half-typed class
    // waiting, with the file untouched.
    EXPECT_TRUE(model->submit());
    EXPECT_TRUE(model->hasPendingChanges());
    EXPECT_EQ(file(), before);
}

}  // namespace
