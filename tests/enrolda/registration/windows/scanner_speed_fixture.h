#pragma once
// The entry window driven as the day goes, for the tests of registration at
// the speed a licence scanner and a practised volunteer type: the shipped
// settings and texts, keys to the widget that has the focus, every message
// recorded, and the category file read back record by record.

#include "common/fichier_categorie.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/licence_list_model.h"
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
#include <QTableView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace enrolda_test::scanner {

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
inline Expected defaults(const QString& pds, const QString& npoids)
{
    return {{Champ::PDS, pds},    {Champ::NPOIDS, npoids}, {Champ::XTYPE, "Q"}, {Champ::PN, "0"},
            {Champ::PI, "3"},     {Champ::BONUS, "50"},    {Champ::QUOTA, "0"}, {Champ::SEXE, "M"},
            {Champ::AGE, "S"}};
}

inline Expected with(Expected row, const Expected& fields)
{
    for (const auto& [champ, value] : fields)
        row[champ] = value;
    return row;
}

// A licence holder (a row of seedLicences: CodeOlympique, Nom, Club, IR,
// Sexe, DATENAIS as YYYY-MM-DD) as the grid registers him in class -66.
inline Expected registeredHolder(const QStringList& licence)
{
    return with(defaults("2", "-66"), {{Champ::NLICENCE, licence[0]},
                                       {Champ::NOM, licence[1]},
                                       {Champ::CLUB, licence[2]},
                                       {Champ::IR, licence[3]},
                                       {Champ::DATENAIS, QString(licence[5]).remove(QLatin1Char('-'))}});
}

// Three competitors as a grid stores them: Bernard of -66 seeded 2 and
// placed 1, Albert of -60, Caron of -73 absent, seeded 1 and placed 2; each
// with a département, so that Enter in the Club column copies no club.
inline const QList<CategoryRow> kThree = {
    {{"PDS", "2"}, {"NPOIDS", "-66"}, {"NOM", "BERNARD Luc"}, {"CLUB", "ZETA"}, {"DEP", "59"}, {"PI", "1"},
     {"PN", "2"}, {"XTYPE", "Q"}, {"BONUS", "50"}, {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}},
    {{"PDS", "1"}, {"NPOIDS", "-60"}, {"NOM", "ALBERT Marc"}, {"CLUB", "ALPHA"}, {"DEP", "62"}, {"PI", "3"},
     {"PN", "0"}, {"XTYPE", "Q"}, {"BONUS", "50"}, {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}},
    {{"PDS", "3"}, {"NPOIDS", "-73"}, {"NOM", "CARON Noel"}, {"CLUB", "MU"}, {"DEP", "75"}, {"PI", "2"},
     {"PN", "1"}, {"XTYPE", "R"}, {"BONUS", "50"}, {"QUOTA", "0"}, {"SEXE", "M"}, {"AGE", "S"}},
};

inline Expected expectedOf(const CategoryRow& row)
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
    void openMenSeniors(const QString& weight) { window_ = openMenSeniorsOn(state_, weight); }

    // Another PC's window on the same competition folder, with its own
    // state, opened as the operator opens it; `weight` chosen.
    std::unique_ptr<enrolda::EntryWindow> openMenSeniorsOn(enrolda::EnroldaState& state, const QString& weight)
    {
        return openSeniorsOn(state, weight, 1);
    }
    // The same for the seniors of `sex` (0 women, 1 men).
    std::unique_ptr<enrolda::EntryWindow> openSeniorsOn(enrolda::EnroldaState& state, const QString& weight, int sex)
    {
        state.location = folders_.location();
        auto window = std::make_unique<enrolda::EntryWindow>(state);
        EXPECT_TRUE(window->folderList()->setFolder(folders_.competition()));
        window->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(sex))->click();
        window->findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
        window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        window->show();
        QApplication::setActiveWindow(window.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        enrolda_test::chooseWeight(window->findChild<QListView*>(QStringLiteral("DBList1")), weight);
        return window;
    }

    // Another category opened as the operator does it: the competition tab,
    // a sex (0 women, 1 men) and an age option, then back to the entry tab.
    void openCategory(int sex, int age)
    {
        auto* tabs = child<QTabWidget>("SSTab1");
        tabs->setCurrentIndex(0);
        window_->findChild<QRadioButton*>(QStringLiteral("Option1_%1").arg(sex))->click();
        window_->findChild<QRadioButton*>(QStringLiteral("Option2_%1").arg(age))->click();
        tabs->setCurrentIndex(1);
        QApplication::processEvents();
    }

    // A click on the weight list's class `label`, where the operator sees it.
    void clickWeight(const QString& label)
    {
        auto* weights = child<QListView>("DBList1");
        const QModelIndexList found =
            weights->model()->match(weights->model()->index(0, 0), Qt::DisplayRole, label, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        weights->scrollTo(found.first());
        QTest::mouseClick(weights->viewport(), Qt::LeftButton, {}, weights->visualRect(found.first()).center());
    }

    void chooseWeight(const QString& label) { enrolda_test::chooseWeight(child<QListView>("DBList1"), label); }

    // A double click on the weight list's class shown as `shown`, where the
    // operator sees it, after the click that selects it.
    void doubleClickWeight(const QString& shown)
    {
        auto* weights = child<QListView>("DBList1");
        const QModelIndexList found =
            weights->model()->match(weights->model()->index(0, 0), Qt::DisplayRole, shown, 1, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << shown.toStdString();
        const QPoint centre = weights->visualRect(found.first()).center();
        QTest::mouseClick(weights->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(weights->viewport(), Qt::LeftButton, {}, centre);
    }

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

    // Sixty competitors of -60, NAME101 to NAME160, the window open on
    // `weight` at 1366 x 768, every message answered.
    void openOnSixty(const QString& weight)
    {
        QList<CategoryRow> sixty;
        for (int i = 1; i <= 60; ++i)
            sixty << CategoryRow{{"PDS", "1"}, {"NPOIDS", "-60"}, {"NOM", QByteArray("NAME") + QByteArray::number(100 + i)},
                                 {"XTYPE", "Q"}, {"PN", "0"}, {"PI", "3"}, {"SEXE", "M"}, {"AGE", "S"}};
        enrolda_test::writeCategory(categoryFile(), sixty);
        answerMessages();
        openMenSeniors(weight);
        window_->resize(1366, 768);
        QApplication::processEvents();
    }

    // The grid's row of the competitor named `nom`; -1 when none.
    int rowOf(const QString& nom) { return enrolda_test::rowOfName(grid(), nom); }

    // The offscreen platform leaves no window active, or the popup gone, once
    // a popup (the value list under a cell, a menu) has closed, where a
    // desktop gives the activation back to the window under it: given back
    // here.
    static void activateIfNone(QWidget* window)
    {
        const QWidget* active = QApplication::activeWindow();
        if (!active || !active->isVisible())
            QApplication::setActiveWindow(window);
    }

    // The cursor on a cell, the focus in the grid, as a click leaves them.
    void goTo(int row, int column)
    {
        activateIfNone(window_.get());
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
    void expectRecords(const QList<Expected>& expected, const QString& file = {})
    {
        const QList<QStringList> rows = test_support::dbfRows(file.isEmpty() ? categoryFile() : file);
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

// The same in each language the program ships: the parameter is what the
// shipped settings get appended ("" French, "Langue= 1" English).
class ScannerSpeedLanguageTest : public ScannerSpeedTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ScannerSpeedTest::SetUp();
        folders_.writeIni(folders_.ini() + GetParam());
    }
    bool english() const { return *GetParam() != '\0'; }
    // The language's code in picture names.
    QString language() const { return english() ? QStringLiteral("GBR") : QStringLiteral("FRA"); }

    static enrolda::EntryGrid* gridOf(QWidget* window)
    {
        return window->findChild<enrolda::EntryGrid*>(QStringLiteral("DBGrid1"));
    }
    // The cursor on the new line's Nom cell of `window`, the focus in its grid.
    static void toNewLine(QWidget* window)
    {
        activateIfNone(window);
        enrolda::EntryGrid* grid = gridOf(window);
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(grid->entryModel()->newLineRow(), eg::Nom));
    }
    // The text of the cell being typed in `window`'s grid; nothing when no
    // cell is being typed.
    static std::optional<QString> typing(QWidget* window)
    {
        enrolda::EntryGrid* grid = gridOf(window);
        auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        return editor ? std::optional<QString>(editor->text()) : std::nullopt;
    }
    // The lines of `window`'s list of refused numbers and remarks.
    static QStringList refusedLines(QWidget* window)
    {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("Text4Refused"));
        QStringList lines;
        for (int i = 0; list && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // A click on the line of licence `number` in `window`'s licence list.
    static void clickLicence(QWidget* window, const QString& number)
    {
        auto* list = window->findChild<QTableView*>(QStringLiteral("DBGrid3"));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            if (list->model()->index(r, enrolda::LicenceListModel::OlymCode).data().toString() == number) {
                const QModelIndex line = list->model()->index(r, enrolda::LicenceListModel::Nom);
                list->scrollTo(line);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(line).center());
                return;
            }
        }
        ADD_FAILURE() << "no licence " << number.toStdString() << " in the list";
    }
    // `window` made the active one, as the operator of that PC has it.
    static void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

inline std::string languageName(const ::testing::TestParamInfo<const char*>& info)
{
    return *info.param ? "English" : "French";
}
inline const auto kLanguageSettings = ::testing::Values("", "Langue= 1\r\n");

}  // namespace enrolda_test::scanner
