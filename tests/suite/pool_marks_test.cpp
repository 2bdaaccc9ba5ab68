// The marks a class run in pools leaves in its category file, as a mat
// table writes them in Tableau on the settings the program ships (bouts
// typed into the pool sheet, ENREGISTRER), read after every save with a
// dBASE reader of the test's own, and what Enrolda's present count and
// Imprevo's weigh-in list make of them.
//
// The class of -73 holds a pool of three and a pool of five. Until every
// bout of a pool has a result its fighters' rows stay as registration left
// them: all present, each with his département. Once the last bout is
// saved the first two are qualified with the pool's mark ("P1", "P2") in
// DEP and the others are not retained (XTYPE "R"), keeping their
// département. A bout of the pool of five corrected afterwards puts its
// second out of the first two: his département comes back. Rows of other
// classes and of competitors in no pool are never touched.

#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_model.h"
#include "imprevo/frame/imprevo_texts.h"
#include "imprevo/weigh_in/weigh_in_list.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/pools/pool_sheet.h"
#include "tests/common/category_bytes.h"
#include "tests/common/catpoids_fields.h"
#include "tests/suite/team_day.h"
#include "tests/tableau/pools/pool_fixture.h"
#include "tests/tableau/shipped_tableau.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

// A namespace of its own: the suite's tests are compiled together.
namespace pool_marks {

namespace fc = common::Fichier_Categorie;

constexpr int kClass = 3;  // -73

// A competitor as registration left him.
struct Registered {
    const char* nom;
    const char* dep;
    int pool;   // 0: in no pool
    int place;  // in his pool
    const char* xtype = "Q";
    int pds = kClass;
};

const Registered kRegistered[] = {
    {"ARNAUD Leo", "08", 1, 1},
    {"BLANC Yves", "51", 1, 2},
    {"CARON Noel", "", 1, 3},
    {"DUMAS Eric", "69", 2, 1},
    {"ESNAULT Jo", "01", 2, 2},
    {"FABRE Luc", "2A", 2, 3},
    {"GAUTIER Max", "", 2, 4},
    {"HUBERT Tom", "73", 2, 5},
    // Absent at the weigh-in: drawn in no pool.
    {"IMBERT Max", "38", 0, 0, "R"},
    // The name of a fighter of pool 1 in the class of -81.
    {"BLANC Yves", "51", 0, 0, "Q", 4},
};

test_category::CategoryRow rowOf(const Registered& r)
{
    return {{"PDS", QByteArray::number(r.pds)}, {"NOM", r.nom},   {"IR", "IDF"},     {"DEP", r.dep},
            {"PI", "3"},                        {"PN", "0"},      {"XTYPE", r.xtype}, {"SEXE", "M"},
            {"AGE", "S"},                       {"NPOIDS", r.pds == kClass ? "-73" : "-81"}};
}

// A bout typed in: its fight-order position in the pool, the winner's and
// the loser's place.
struct TypedBout {
    int position;
    int winner, loser;
};

// Fight order of three: 1x2 2x3 1x3; the smaller place wins each bout.
const TypedBout kPoolOfThree[] = {{0, 1, 2}, {1, 2, 3}, {2, 1, 3}};
// Fight order of five: 4x5 1x2 3x4 1x5 2x3 1x4 3x5 2x4 1x3 2x5; the smaller
// place wins each bout: DUMAS, ESNAULT, FABRE, GAUTIER, HUBERT.
const TypedBout kPoolOfFive[] = {{0, 4, 5}, {1, 1, 2}, {2, 3, 4}, {3, 1, 5}, {4, 2, 3},
                                 {5, 1, 4}, {6, 3, 5}, {7, 2, 4}, {8, 1, 3}, {9, 2, 5}};
// The correction: FABRE won 2x3. DUMAS 4 victories, FABRE 3, ESNAULT 2.
const TypedBout kCorrection = {4, 3, 2};

class PoolMarksTest : public ::testing::TestWithParam<int>, protected tableau_test::ShippedTableau {
protected:
    void SetUp() override
    {
        test_files::write(folders.system() + QStringLiteral("catpoids.dbf"),
                          test_dbf::table(test_dbf::kCatpoidsFields, team_day::shippedWeightRows()));
        QList<test_category::CategoryRow> rows;
        QList<pool_test::Fighter> fighters;
        for (const Registered& r : kRegistered) {
            rows << rowOf(r);
            if (r.pool > 0) {
                pool_test::Fighter f;
                f.poule = QString::number(r.pool);
                f.place = QString::number(r.place);
                f.nom = QString::fromLatin1(r.nom);
                f.pds = QString::number(kClass);
                fighters << f;
            }
        }
        test_category::writeCategory(competition("MSEN.DBF"), rows);
        test_files::write(competition("MSen.par"), "OPEN DE LYON\r\n15/06/2025 LYON\r\n");
        pool_test::writePoolDatabase(competition("MS3.mdb"), fighters);
    }

    // Types `text` into cell (i, j) of the pool shown as the keyboard does, then Enter.
    void type(int i, int j, const QString& text)
    {
        pool_test::typeScore(sheet().Text3(10 * i + j), text);
    }

    // A bout chosen on the sheet, won by ippon, ENREGISTRER.
    void typeBout(int size, const TypedBout& bout)
    {
        QTest::mouseClick(sheet().Label3(tableau::PoolSheet::labelIndex(size, bout.position)), Qt::LeftButton);
        ASSERT_TRUE(pools().sheet().typedEntryPending());
        type(bout.winner, bout.loser, QStringLiteral("1000"));
        type(bout.loser, bout.winner, QStringLiteral("0000"));
        mainWindow().Command9()->click();
        ASSERT_FALSE(pools().sheet().typedEntryPending());
        ASSERT_TRUE(dialogs.messages().isEmpty()) << dialogs.messages().value(0).text.toStdString();
    }

    // The category file as registration left it, with the ranks of the
    // pools whose every bout has a result: nom -> rank (0: not in the first
    // two).
    static QList<test_dbf::ReadRow> expected(const std::map<QByteArray, int>& ranked)
    {
        QList<test_dbf::ReadRow> rows;
        for (const Registered& r : kRegistered) {
            test_dbf::ReadRow row;
            for (const test_dbf::Field& field : test_category::kCategoryFields)
                row.insert(field.name, rowOf(r).value(field.name));
            const auto rank = ranked.find(r.nom);
            if (r.pds == kClass && rank != ranked.end()) {
                const bool qualified = rank->second == 1 || rank->second == 2;
                row.insert("GROUPE", qualified ? "S" : "");
                if (qualified)
                    row.insert("DEP", fc::poolMark(r.pool).toLatin1());
                row.insert("PI", qualified ? QByteArray::number(rank->second) : "3");
                row.insert("PN", "0");
                row.insert("XTYPE", qualified ? "Q" : "R");
            }
            rows << row;
        }
        return rows;
    }

    QList<test_dbf::ReadRow> stored() const
    {
        return test_dbf::readRecords(test_files::read(competition("MSEN.DBF")));
    }

    static std::string shown(const QList<test_dbf::ReadRow>& rows)
    {
        std::string text;
        for (const test_dbf::ReadRow& row : rows) {
            for (const char* field : {"PDS", "NOM", "DEP", "GROUPE", "PI", "PN", "XTYPE"})
                text += std::string(field) + "=" + row.value(field).toStdString() + " ";
            text += "\n";
        }
        return text;
    }

    // Enrolda's count of the class's present competitors, on the status bar
    // of its entry grid.
    int enroldaPresent() const
    {
        auto table = platform::DbfTable::open(competition("MSEN.DBF"), platform::DbfTable::OpenMode::ReadOnly);
        EXPECT_TRUE(table.ok());
        if (!table.ok())
            return -1;
        enrolda::EntryGridModel grid(std::move(table.value()));
        EXPECT_TRUE(grid.refresh().ok());
        for (int row = 0; row < grid.rowCount(); ++row) {
            if (grid.storedField(row, fc::PDS).trimmed() == QString::number(kClass))
                return grid.counters(row, -1).parPoids.value_or(-1);
        }
        return -1;
    }

    // The names Imprevo's weigh-in list of the class prints.
    QStringList imprevoWeighIn() const
    {
        imprevo::ImprevoTexts texts(folders.system(), imprevo::ImprevoTexts::kColonneFrancais + language);
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        imprevo::WeighInRequest request;
        request.categoryFile = competition("MSEN.DBF");
        request.kind = imprevo::WeighInKind::All;
        request.numPoids = QString::number(kClass);
        request.weightCaptions = {QStringLiteral("-60"), QStringLiteral("-66"), QStringLiteral("-73")};
        request.datePrinted = QStringLiteral("15/06/2025");
        imprevo::WeighInList list(texts, request);
        EXPECT_TRUE(list.print(canvas).ok());
        QStringList names;
        for (const platform::PageOperation& op : backend.operations()) {
            for (const Registered& r : kRegistered) {
                const QString nom = QString::fromLatin1(r.nom);
                // The list prints the surname and the first name apart.
                if (op.kind == platform::PageOperation::Kind::Text && op.text == nom.section(QLatin1Char(' '), 0, 0)
                    && !names.contains(nom))
                    names << nom;
            }
        }
        names.sort();
        return names;
    }

    // What the three readings make of the file now: the rows, the present
    // count and the names on the weigh-in list.
    void check(const std::map<QByteArray, int>& ranked, const char* step)
    {
        SCOPED_TRACE(step);
        const QList<test_dbf::ReadRow> want = expected(ranked);
        const QList<test_dbf::ReadRow> now = stored();
        EXPECT_EQ(now, want) << "stored:\n" << shown(now) << "expected:\n" << shown(want);
        QStringList present;
        for (const test_dbf::ReadRow& row : want) {
            if (row.value("PDS") == QByteArray::number(kClass) && row.value("XTYPE") != "R")
                present << QString::fromLatin1(row.value("NOM"));
        }
        present.sort();
        EXPECT_EQ(enroldaPresent(), present.size());
        EXPECT_EQ(imprevoWeighIn(), present);
    }

    int language = 0;
};

TEST_P(PoolMarksTest, APoolIsMarkedOnceFoughtAndNoDepartementIsLost)
{
    language = GetParam();
    start(language);
    chooseClass(kClass);
    ASSERT_EQ(state.poule.gPouleCourante, 1);
    check({}, "as registered");

    std::map<QByteArray, int> ranked;
    for (const TypedBout& bout : kPoolOfThree) {
        typeBout(3, bout);
        if (&bout == &std::end(kPoolOfThree)[-1])
            ranked.insert({{"ARNAUD Leo", 1}, {"BLANC Yves", 2}, {"CARON Noel", 0}});
        check(ranked, qPrintable(QStringLiteral("pool of three, bout %1").arg(bout.position + 1)));
    }

    mainWindow().Command7()->click();
    ASSERT_EQ(state.poule.gPouleCourante, 2);
    for (const TypedBout& bout : kPoolOfFive) {
        typeBout(5, bout);
        if (&bout == &std::end(kPoolOfFive)[-1]) {
            ranked.insert({{"DUMAS Eric", 1}, {"ESNAULT Jo", 2}, {"FABRE Luc", 0}, {"GAUTIER Max", 0},
                           {"HUBERT Tom", 0}});
        }
        check(ranked, qPrintable(QStringLiteral("pool of five, bout %1").arg(bout.position + 1)));
    }

    typeBout(5, kCorrection);
    ranked["ESNAULT Jo"] = 0;
    ranked["FABRE Luc"] = 2;
    check(ranked, "2x3 corrected");
}

INSTANTIATE_TEST_SUITE_P(Languages, PoolMarksTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("French") : std::string("English");
                         });

}  // namespace pool_marks
