// A mark typed then Enter is stored at once, though the cursor stays on the
// row: R, B or H in "OK", S in "Sél.", typed in capitals, the keys going
// where the keyboard sends them (the list of the marks the cell offers,
// which shows under a capital, takes Enter). A competitor moved by Ctrl+digit is
// counted in his new class at once. The category file holds each, and the
// status line counts the file, right after the key. Whatever reads the file
// (here the export of the selected competitors) first stores the row being
// typed, or, for a name typed into the new line and not entered, says that
// it waits and reads nothing.

#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "tests/enrolda/registration/windows/scanner_speed_fixture.h"
#include "tests/support/fake_launcher.h"

#include <QLabel>
#include <QToolBar>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace enrolda_test::scanner;

// A fourth competitor beside kThree: DUVAL Paul of -60.
const CategoryRow kDuval = {{"PDS", "1"},   {"NPOIDS", "-60"}, {"NOM", "DUVAL Paul"}, {"CLUB", "BETA"},
                            {"DEP", "44"},  {"PI", "3"},       {"PN", "0"},           {"XTYPE", "Q"},
                            {"BONUS", "50"}, {"QUOTA", "0"},   {"SEXE", "M"},         {"AGE", "S"}};

class ConfirmedMarksTest : public ScannerSpeedLanguageTest {
protected:
    QList<Expected> openOnFour()
    {
        const QList<CategoryRow> rows = QList<CategoryRow>(kThree) << kDuval;
        enrolda_test::writeCategory(categoryFile(), rows);
        answerMessages();
        openMenSeniors(QStringLiteral("-60"));
        window_->resize(1366, 768);
        QApplication::processEvents();
        QList<Expected> expected;
        for (const CategoryRow& row : rows)
            expected << expectedOf(row);
        return expected;
    }
    QString panel(int number)
    {
        auto* label = child<QLabel>(QStringLiteral("Panel%1").arg(number).toLatin1().constData());
        return label ? label->text().section(QLatin1Char(' '), -1) : QString();
    }
    // The status line as the file stands: the competitors not marked R of
    // the cursor's class (panel 1), and all of them (panel 4).
    void expectCountsOfTheFile()
    {
        const QString pds = grid()->model()->index(grid()->currentIndex().row(), eg::Pds).data().toString();
        int ofClass = 0;
        int present = 0;
        for (const QStringList& row : test_support::dbfRows(categoryFile())) {
            const bool counted = row.at(Champ::XTYPE) != QLatin1String("R");
            present += counted ? 1 : 0;
            ofClass += counted && row.at(Champ::PDS) == pds ? 1 : 0;
        }
        EXPECT_EQ(panel(1).toStdString(), std::to_string(ofClass)) << "class " << pds.toStdString();
        EXPECT_EQ(panel(4).toStdString(), std::to_string(present));
    }
    // "Enregistrer les séléctionnés" from the toolbar, the export named
    // `number`; whether its window opened.
    bool exportSelected(const QString& number)
    {
        const int before = exportsOpened_;
        if (!driverQueued_) {
            driverQueued_ = true;
            dialogs_.driveWindow([this, number](QDialog& dialog) {
                driverQueued_ = false;
                ++exportsOpened_;
                auto* w = dynamic_cast<enrolda::ExportSelectionDialog*>(&dialog);
                ASSERT_NE(w, nullptr);
                w->setPrinterCheck([] { return false; });
                w->setLauncher(&launcher_);
                ASSERT_TRUE(w->Dir1->setFolder(folders_.competition()));
                QTest::keyClicks(w->Text1, number);
                QTest::mouseClick(w->Command1, Qt::LeftButton);
                if (dialog.isVisible())
                    dialog.reject();
            });
        }
        auto* toolbar = child<QToolBar>("Toolbar1");
        QTest::mouseClick(toolbar->widgetForAction(child<QAction>("key_sauve")), Qt::LeftButton);
        return exportsOpened_ > before;
    }

    test_support::FakeLauncher launcher_;
    bool driverQueued_ = false;
    int exportsOpened_ = 0;
};

TEST_P(ConfirmedMarksTest, AMarkAndEnterOrAMoveAreStoredAndCountedAtOnce)
{
    QList<Expected> expected = openOnFour();
    const struct {
        const char* what;
        int record;  // of the file, in kThree then DUVAL Paul
        int column;
        std::function<void()> keys;
        Champ champ;
        const char* stored;
    } cases[] = {
        {"R in OK", 1, eg::Ok, [] { enrolda_test::scan(QStringLiteral("R")); }, Champ::XTYPE, "R"},
        {"B in OK", 0, eg::Ok, [] { enrolda_test::scan(QStringLiteral("B")); }, Champ::XTYPE, "B"},
        {"H in OK", 2, eg::Ok, [] { enrolda_test::scan(QStringLiteral("H")); }, Champ::XTYPE, "H"},
        {"S in Sél.", 3, eg::Select, [] { enrolda_test::scan(QStringLiteral("S")); }, Champ::GROUPE, "S"},
        {"Ctrl+3", 3, eg::Nom, [] { pressKey(Qt::Key_3, Qt::ControlModifier); }, Champ::PDS, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString nom = expected[c.record][Champ::NOM];
        goTo(rowOf(nom), c.column);
        c.keys();
        expected[c.record][c.champ] = QString::fromLatin1(c.stored);
        if (c.champ == Champ::PDS)
            expected[c.record][Champ::NPOIDS] = QStringLiteral("-73");
        expectRecords(expected);
        EXPECT_EQ(currentName(), nom);
        expectCountsOfTheFile();
        if (c.champ == Champ::GROUPE)
            window_check::keepPicture(*window_, QStringLiteral("mark_stored_at_once_%1").arg(language()));
    }
    EXPECT_TRUE(dialogs_.messages().isEmpty());
}

TEST_P(ConfirmedMarksTest, WhatReadsTheFileStoresTheRowTypedOrSaysANameWaits)
{
    QList<Expected> expected = openOnFour();
    const QString exported = QDir(folders_.competition()).filePath(QStringLiteral("MS0175A0.DBF"));

    // A name typed into the new line, not entered: the export says that it
    // waits, and how to go on; nothing is stored or exported.
    goTo(rowOf(QStringLiteral("ALBERT Marc")), eg::Select);
    enrolda_test::scan(QStringLiteral("S"));
    expected[1][Champ::GROUPE] = QStringLiteral("S");
    toNewLine(window_.get());
    enrolda_test::typeKeys(QStringLiteral("MOREL Yv"));
    const qsizetype told = dialogs_.messages().size();
    EXPECT_FALSE(exportSelected(QStringLiteral("0175A03")));
    ASSERT_EQ(dialogs_.messages().size(), told + 1);
    const QString said = dialogs_.messages().last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("MOREL Yv"))) << said.toStdString();
    EXPECT_TRUE(said.contains(english() ? QStringLiteral("Escape") : QStringLiteral("Échap"))) << said.toStdString();
    keepMessagePicture(dialogs_.messages().last(), QStringLiteral("export_while_name_waits_%1").arg(language()));
    EXPECT_FALSE(QFileInfo::exists(exported));
    expectRecords(expected);
    EXPECT_EQ(typing(window_.get()).value_or(QStringLiteral("<no cell typed>")), QStringLiteral("MOREL Yv"));
    pressKey(Qt::Key_Escape);

    // Three more selected with Enter, the last one's S still in its cell:
    // the export takes all four, and says so.
    for (const char* nom : {"BERNARD Luc", "CARON Noel"}) {
        goTo(rowOf(QString::fromLatin1(nom)), eg::Select);
        enrolda_test::scan(QStringLiteral("S"));
    }
    goTo(rowOf(QStringLiteral("DUVAL Paul")), eg::Select);
    enrolda_test::typeKeys(QStringLiteral("s"));
    EXPECT_TRUE(exportSelected(QStringLiteral("0175A03")));
    for (int r : {0, 2, 3})
        expected[r][Champ::GROUPE] = QStringLiteral("S");
    expectRecords(expected);
    QStringList names;
    for (const QStringList& row : test_support::dbfRows(exported))
        names << row.at(Champ::NOM);
    EXPECT_EQ(names, QStringList({"BERNARD Luc", "ALBERT Marc", "CARON Noel", "DUVAL Paul"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, ConfirmedMarksTest, kLanguageSettings, languageName);

}  // namespace
