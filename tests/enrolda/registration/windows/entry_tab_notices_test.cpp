// What the entry tab tells the operator, where he looks: the grid filtered
// by the toolbar's "Trier" says so and how to show every row again; the
// licence list shows the birth date beside the names; the list of refused
// numbers and remarks is the open category's; the red line under the grid
// goes once a licence number is taken; and the documentation says each of
// these.

#include "enrolda/registration/licence_list_model.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/support/documentation.h"
#include "tests/support/wait_until.h"

#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

class EntryTabNoticesTest : public ScannerSpeedLanguageTest {
protected:
    QLabel* filterLine() { return child<QLabel>("DBGrid1Filter"); }
    QStringList namesShown()
    {
        QStringList names;
        for (int row = 0; row < window_->data2()->newLineRow(); ++row)
            names << grid()->model()->index(row, eg::Nom).data().toString();
        return names;
    }
};

TEST_P(EntryTabNoticesTest, TheFilteredGridSaysSoAndHowToShowEveryRow)
{
    const QString said = documentation::text().simplified();
    ASSERT_FALSE(said.isEmpty()) << "README.md cannot be read";
    for (const char* words : {"The toolbar's \"Trier\"", "the yellow line over the grid says so while it lasts",
                              "a click on any column heading shows every row again",
                              "Reaching the Compétition tab closes the open category",
                              "its \"Date\" column, next to the names, gives the birth date"})
        EXPECT_TRUE(said.contains(QString::fromUtf8(words))) << "the documentation no longer says: " << words;

    QList<enrolda_test::CategoryRow> rows = kThree;
    rows << enrolda_test::CategoryRow{{"PDS", "1"}, {"NPOIDS", "-60"}, {"NOM", "DENIS Paul"}, {"CLUB", "ZETA"},
                                      {"DEP", "59"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"SEXE", "M"}, {"AGE", "S"}};
    enrolda_test::writeCategory(categoryFile(), rows);
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    ASSERT_NE(filterLine(), nullptr);
    EXPECT_FALSE(filterLine()->isVisible());

    goTo(rowOf(QStringLiteral("BERNARD Luc")), eg::Club);
    child<QAction>("key_trier")->trigger();
    EXPECT_EQ(namesShown(), (QStringList{"DENIS Paul", "BERNARD Luc"}));
    ASSERT_TRUE(filterLine()->isVisible());
    const QString line = filterLine()->text();
    for (const char* words : {english() ? "\"Filter by the chosen cell\"" : "« Trier »", english() ? "\"Club\"" : "« Club »",
                              "ZETA", english() ? "Click a column heading" : "Cliquez le titre d'une colonne"})
        EXPECT_TRUE(line.contains(QString::fromUtf8(words))) << words << ": " << line.toStdString();
    EXPECT_GE(filterLine()->height(), filterLine()->heightForWidth(filterLine()->width()));
    window_check::keepPicture(*window_, QStringLiteral("grid_filtered_by_trier_%1").arg(language()));

    // Read again (the file replaced by another PC's copy, which holds one
    // more of the club), the filter and its line stay; a click on a
    // heading ends both.
    rows << enrolda_test::CategoryRow{{"PDS", "3"}, {"NPOIDS", "-73"}, {"NOM", "EVRARD Guy"}, {"CLUB", "ZETA"},
                                      {"DEP", "59"}, {"PI", "3"}, {"PN", "0"}, {"XTYPE", "Q"}, {"SEXE", "M"}, {"AGE", "S"}};
    QFile::remove(categoryFile());
    enrolda_test::writeCategory(categoryFile(), rows);
    ASSERT_TRUE(wait_until::equals([this] { return namesShown().size(); }, qsizetype(3)));
    EXPECT_TRUE(filterLine()->isVisible());
    enrolda_test::clickHeading(grid(), eg::Nom);
    EXPECT_EQ(namesShown().size(), 5);
    EXPECT_FALSE(filterLine()->isVisible());
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

// The birth date, which tells homonyms apart, stands next to the names, in
// view without scrolling the list.
TEST_P(EntryTabNoticesTest, TheLicenceListShowsTheBirthDateBesideTheNames)
{
    enrolda_test::seedLicences(folders_, {{"J501", "DUPONT Jean", "JC LENS", "HDF", "M", "2006-01-10"},
                                          {"C502", "DUPONT Jean", "JC ARRAS", "HDF", "M", "2010-03-04"}});
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    toNewLine(window_.get());
    enrolda_test::typeKeys(QStringLiteral("dupont"));
    auto* list = child<QTableView>("DBGrid3");
    ASSERT_TRUE(list->isVisible());
    QApplication::processEvents();
    QHeaderView* headings = list->horizontalHeader();
    EXPECT_EQ(headings->visualIndex(enrolda::LicenceListModel::Date), headings->visualIndex(enrolda::LicenceListModel::Nom) + 1);
    const int right = headings->sectionViewportPosition(enrolda::LicenceListModel::Date)
                      + headings->sectionSize(enrolda::LicenceListModel::Date);
    EXPECT_LE(right, list->viewport()->width());
    EXPECT_GE(headings->sectionSize(enrolda::LicenceListModel::Date),
              list->fontMetrics().horizontalAdvance(QStringLiteral("10/01/2006")));
    EXPECT_EQ(list->model()->index(list->currentIndex().row(), enrolda::LicenceListModel::Date).data().toString(),
              QStringLiteral("10/01/2006"));
    window_check::keepPicture(*window_, QStringLiteral("licence_list_dates_%1").arg(language()));
    pressKey(Qt::Key_Escape);
}

// A remark belongs to its category: the men's refused number is not shown
// over the women's grid, and comes back with the men's.
TEST_P(EntryTabNoticesTest, TheRefusedNumbersAreThoseOfTheOpenCategory)
{
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    child<QLineEdit>("Text4")->setFocus();
    enrolda_test::scan(QStringLiteral("X999"));
    ASSERT_EQ(refusedLines(window_.get()).size(), 1);
    const QString men = refusedLines(window_.get()).first();
    EXPECT_TRUE(men.contains(QStringLiteral("X999"))) << men.toStdString();

    openCategory(0, 0);
    EXPECT_TRUE(refusedLines(window_.get()).isEmpty()) << refusedLines(window_.get()).join('\n').toStdString();
    child<QLineEdit>("Text4")->setFocus();
    enrolda_test::scan(QStringLiteral("F888"));
    ASSERT_EQ(refusedLines(window_.get()).size(), 1);
    EXPECT_TRUE(refusedLines(window_.get()).first().contains(QStringLiteral("F888")));

    openCategory(1, 0);
    EXPECT_EQ(refusedLines(window_.get()), QStringList{men});
}

// The red line under the grid, said of a name that took no licence, goes
// once a licence number typed takes one.
TEST_P(EntryTabNoticesTest, TheRedLineGoesWhenALicenceNumberIsTaken)
{
    enrolda_test::seedLicences(folders_, {{"M101", "MARTIN Paul", "JC LILLE", "NOR", "M", "1999-04-01"}});
    answerMessages();
    openMenSeniors(QStringLiteral("-66"));
    window_->resize(1366, 768);
    auto* notice = child<QLabel>("DBGrid1Notice");
    toNewLine(window_.get());
    enrolda_test::scan(QStringLiteral("zidane z"));
    ASSERT_TRUE(notice->isVisible());
    child<QLineEdit>("Text4")->setFocus();
    enrolda_test::scan(QStringLiteral("M101"));
    EXPECT_EQ(window_->data2()->newLineRow(), 2);
    EXPECT_FALSE(notice->isVisible()) << notice->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, EntryTabNoticesTest, kLanguageSettings, languageName);

}  // namespace
