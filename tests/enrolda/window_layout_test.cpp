// The windows an operator meets, at their opening size, in French and in
// English, over the shipped system folder: nothing is cut, and every text on
// them is one of the language's own.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each window there
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see them in real fonts).

#include "enrolda/frame/enrolda_settings.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/draw/pool_announcement.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/windows/entry_window.h"
#include "enrolda/frame/windows/parameters_window.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "tests/enrolda/draw/draw_dialogs_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/poppler.h"
#include "tests/support/test_language.h"
#include "tests/support/window_check.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace enrolda_test;

// Names as long as the field holds.
QList<CategoryRow> fourteenOfOneClub()
{
    QList<CategoryRow> rows;
    for (int i = 1; i <= 14; ++i) {
        const QByteArray name = QByteArray("DELACROIX-MARTIN M") + QByteArray::number(10 + i);
        rows.append(competitor("1", "JUDO CLUB NORD", name, i == 1 ? "1" : "3", i <= 3 ? QByteArray::number(i) : "0"));
    }
    rows.append(competitor("1", "DOJO SUD", "SUD 1", "3", "0"));
    rows.append(competitor("2", "DOJO SUD", "SUD 2", "3", "0"));
    // Selected ("S" in Sél.), so that the export has them to write.
    for (CategoryRow& row : rows)
        row["GROUPE"] = "S";
    return rows;
}

// Texts shown as data: the language names as the language list gives them,
// the level codes, the shipped weight labels.
const QStringList kLanguagesAndLevels{QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("NAT"),
                                      QStringLiteral("INT")};
const QStringList kShippedWeights{QStringLiteral("EQU")};

using test_language::Language;

class WindowLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        // The buttons' captions are the program's: none left from another test.
        platform::Dialogs::setAnswerCaptions({});
        useShippedTexts(setting.folders);
        setting.state.settings.gColLangue = 3 + GetParam().index;
        texts = std::make_unique<window_check::LanguageTexts>(
            window_check::LanguageTexts::fromSources(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"),
                                                     GetParam().index));
    }

    void TearDown() override { platform::Dialogs::setAnswerCaptions({}); }

    // Shows `window` at its opening size, keeps its picture when asked, and
    // checks it.
    void check(QWidget& window, const QString& name, const QStringList& data = {})
    {
        window_check::showAtOpeningSize(window);
        window_check::keepPicture(window, QStringLiteral("%1-%2").arg(name, QLatin1String(GetParam().name)));
        EXPECT_TRUE(window_check::nothingCut(window)) << name.toStdString();
        EXPECT_TRUE(texts->allTextsOfLanguage(window, data)) << name.toStdString();
        EXPECT_TRUE(texts->noRowAddedTo(setting.folders.system() + QStringLiteral("BASEMUL.mdb"))) << name.toStdString();
    }

    // Every message shown through `dialogs` is of the language; `data` as above.
    void checkMessages(const platform::ScriptedDialogs& dialogs, const QStringList& data = {})
    {
        QList<QPair<QString, QString>> shown;
        for (const platform::MessageRequest& request : dialogs.messages()) {
            const bool ownTitle = request.title != QGuiApplication::applicationDisplayName();
            shown.append({ownTitle ? request.title : QString(), request.text});
            // Its buttons, as the program names them.
            shown.append({QString(), QStringList(request.captions.values()).join(QLatin1Char('\n'))});
        }
        EXPECT_TRUE(texts->messagesOfLanguage(shown, data));
        EXPECT_TRUE(texts->noRowAddedTo(setting.folders.system() + QStringLiteral("BASEMUL.mdb")));
    }

    // The main window on the entry tab of the men's seniors.
    std::unique_ptr<enrolda::EntryWindow> entryWindow()
    {
        setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
        setting.state.location = setting.folders.location();
        auto window = std::make_unique<enrolda::EntryWindow>(setting.state);
        EXPECT_TRUE(window->folderList()->setFolder(setting.folders.competition()));
        window->findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
        window->findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
        window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        return window;
    }

    DrawDialogsSetting setting{fourteenOfOneClub()};
    std::unique_ptr<window_check::LanguageTexts> texts;
};

TEST_P(WindowLayoutTest, RollCallOfFourteenLongNames)
{
    setting.load(QStringLiteral(" 1"));
    enrolda::EnroldaTexts captions(setting.state.settings);
    enrolda::RollCallDialog window(*setting.tirage, captions, QStringLiteral("NAT"),
                                   setting.state.settings.gDossierBase, setting.categoryPath(), QStringLiteral("-60"));
    // The club of fourteen.
    window.Liste1()->setCurrentRow(1);
    QStringList data{QStringLiteral("-60"), setting.tirage->gTitre1};
    for (int r = 0; r < window.Liste1()->count(); ++r)
        data << window.Liste1()->item(r)->text();
    check(window, QStringLiteral("roll-call"), data);
}

TEST_P(WindowLayoutTest, Seeds)
{
    setting.load(QStringLiteral(" 1"));
    enrolda::EnroldaTexts captions(setting.state.settings);
    enrolda::SeedsDialog window(*setting.tirage, captions, [] { return platform::Status(); });
    QStringList data;
    for (int r = 0; r < window.Liste1()->count(); ++r)
        data << window.Liste1()->item(r)->text();
    check(window, QStringLiteral("seeds"), data);
}

// The weight window opened again and again, as a run of draws opens it: the
// classes drawn so far marked afresh before each opening, the class to draw
// chosen. At every opening nothing is cut, every class shows whole, the last
// one included, and the window and each class stand where they stood at the
// first opening.
TEST_P(WindowLayoutTest, WeightClass)
{
    enrolda::EnroldaTexts captions(setting.state.settings);
    enrolda::WeightClassDialog window(captions);
    // The men seniors as shipped, the team class last.
    const QStringList weights{"-60", "-66", "-73", "-81", "-90", "-100", "+100", "EQU"};
    window.setWeights(weights);
    const QList<QList<bool>> drawnBefore = {
        {}, {true}, {true, true}, {true, true, true}, {true, true, true, true, false, false, false, true},
    };
    QRect firstPlace;
    QList<QRect> firstClasses;
    for (int opening = 0; opening < int(drawnBefore.size()); ++opening) {
        SCOPED_TRACE(opening + 1);
        window.markDrawn(drawnBefore[opening]);
        window.Liste1()->setCurrentRow(opening);
        check(window, QStringLiteral("weight-class-opening-%1").arg(opening + 1), weights);
        const QListWidget* list = window.Liste1();
        QList<QRect> classes;
        for (int row = 0; row < list->count(); ++row) {
            const QRect item = list->visualItemRect(list->item(row));
            EXPECT_TRUE(list->viewport()->rect().contains(item)) << weights[row].toStdString();
            classes.append(QRect(list->viewport()->mapToGlobal(item.topLeft()), item.size()));
        }
        if (opening == 0) {
            firstPlace = window.frameGeometry();
            firstClasses = classes;
        }
        EXPECT_EQ(window.frameGeometry(), firstPlace);
        EXPECT_EQ(classes, firstClasses);
        window.hide();
    }
}

TEST_P(WindowLayoutTest, SeparationLevel)
{
    enrolda::EnroldaTexts captions(setting.state.settings);
    enrolda::SeparationLevelDialog window(captions, QStringLiteral("NAT"), true);
    check(window, QStringLiteral("separation-level"));
}

TEST_P(WindowLayoutTest, Count)
{
    enrolda::EnroldaTexts captions(setting.state.settings);
    enrolda::PresentCountDialog window(captions, 4, nullptr);
    // The longest thing it says: a class of four going to pools at the
    // international level, and why.
    window.setAnnouncement(enrolda::poolAnnouncement(captions, {false, false, QStringLiteral("INT"), 5},
                                                     QStringLiteral("-60"), false, 4));
    check(window, QStringLiteral("count"), {QStringLiteral("-60")});
}

TEST_P(WindowLayoutTest, Parameters)
{
    setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
    setting.state.location = setting.folders.location();
    ASSERT_TRUE(enrolda::ChargeInit(setting.state.location, setting.state.settings, setting.state.parametres).ok());
    enrolda::ParametersWindow window(setting.state);
    window_check::showAtOpeningSize(window);
    // Both tables shown, as the operator opens them to edit them.
    window.findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true);
    check(window, QStringLiteral("parameters"), kLanguagesAndLevels);
    for (const char* name : {"SSDBGrid1", "SSDBGrid2"}) {
        const auto* grid = window.findChild<QTableView*>(QString::fromLatin1(name));
        EXPECT_GE(grid->viewport()->height(), 8 * grid->verticalHeader()->defaultSectionSize()) << name;
    }
    // A value the weight table cannot hold is refused with the reason, named
    // by the column's heading.
    platform::ScriptedDialogs dialogs;
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    dialogs.answerMessage(platform::MessageAnswer::Ok);
    auto* grid = window.findChild<QTableView*>(QStringLiteral("SSDBGrid1"));
    const QModelIndex poids = grid->model()->index(0, 3);
    const QString stored = poids.data().toString();
    QLineEdit editor;
    const QStringList typed{QStringLiteral("-1000"), QStringLiteral("\u03a9")};
    for (const QString& value : typed) {
        editor.setText(value);
        grid->itemDelegate()->setModelData(&editor, grid->model(), poids);
    }
    EXPECT_EQ(poids.data().toString(), stored);
    // Typing stops at the field's width.
    std::unique_ptr<QWidget> typing(grid->itemDelegate()->createEditor(grid->viewport(), QStyleOptionViewItem(), poids));
    ASSERT_NE(qobject_cast<QLineEdit*>(typing.get()), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(typing.get())->maxLength(), 4);
    ASSERT_EQ(dialogs.messages().size(), 2);
    const QString heading = grid->model()->headerData(3, Qt::Horizontal).toString();
    for (const platform::MessageRequest& request : dialogs.messages())
        EXPECT_TRUE(request.text.startsWith(heading + QLatin1Char(' ')) ||
                    request.text.startsWith(heading + QLatin1Char(':')))
            << request.text.toStdString();
    checkMessages(dialogs, typed);
}

TEST_P(WindowLayoutTest, EntryGrid)
{
    const std::unique_ptr<enrolda::EntryWindow> window = entryWindow();
    // The new line's row heading is a star, in every language.
    check(*window, QStringLiteral("entry-grid"), kShippedWeights + QStringList{QStringLiteral("*")});
}

// The entry grid of eighty competitors scrolled half way, with a licence
// number refused in the list beside it: the row numbers on their rows, the
// list in view, nothing cut.
TEST_P(WindowLayoutTest, EntryGridScrolled)
{
    QList<CategoryRow> eighty;
    for (int i = 1; i <= 80; ++i)
        eighty << competitor(i % 2 ? "1" : "2", i % 3 ? "JUDO CLUB NORD" : "DOJO SUD",
                             "DELACROIX-MARTIN M" + QByteArray::number(100 + i));
    writeCategory(setting.categoryPath(), eighty);
    const std::unique_ptr<enrolda::EntryWindow> window = entryWindow();
    window_check::showAtOpeningSize(*window);
    auto* grid = window->findChild<QTableView*>(QStringLiteral("DBGrid1"));
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("Text4"));
    box->setText(QStringLiteral("X99"));
    Q_EMIT box->returnPressed();
    QApplication::processEvents();
    QHeaderView* numbers = grid->verticalHeader();
    const int first = grid->rowAt(0);
    ASSERT_GT(first, 10);
    for (int row = first; row < first + 10; ++row)
        EXPECT_EQ(numbers->sectionViewportPosition(row), grid->rowViewportPosition(row)) << row;
    auto* refused = window->findChild<QWidget*>(QStringLiteral("Text4Refused"));
    ASSERT_NE(refused, nullptr);
    EXPECT_FALSE(refused->visibleRegion().isEmpty());
    check(*window, QStringLiteral("entry-grid-scrolled"),
          kShippedWeights + QStringList{QStringLiteral("*"), QStringLiteral("X99")});
}

// The windows the toolbar opens beside the entry grid, each as it opens, and
// what they say on the way.
TEST_P(WindowLayoutTest, SideTools)
{
    const std::unique_ptr<enrolda::EntryWindow> window = entryWindow();
    platform::ScriptedDialogs dialogs;
    QStringList pdfs;
    test_support::FakeLauncher launcher;
    QString exportList;
    // Shown as data: the competition folder, its files, the category's sex
    // and age codes.
    const QStringList shownData = kShippedWeights +
                                  QStringList{QDir(setting.folders.competition()).absolutePath(),
                                              QDir::toNativeSeparators(QDir(setting.folders.competition()).absolutePath()),
                                              QStringLiteral("MSEN.DBF"), QStringLiteral("M"), QStringLiteral("SEN"),
                                              // the file lists' patterns, and the export made on the way
                                              QStringLiteral("MS??????.DBF"), QStringLiteral("????????.DBF"),
                                              QStringLiteral("MS0175A0.DBF")};
    struct Tool {
        const char* key;
        const char* name;
    };
    for (const Tool tool : {Tool{"key_imprime", "printed-lists"}, Tool{"key_importe", "import-category"},
                            Tool{"key_sauve", "export-selection"}, Tool{"key_detruire", "delete-file"},
                            Tool{"key_base", "licence-import"}, Tool{"KEY_RESULTAT", "results"}}) {
        SCOPED_TRACE(tool.name);
        dialogs.driveWindow([&](QDialog& dialog) {
            check(dialog, QString::fromLatin1(tool.name), shownData);
            // Printed without a printer, the weigh-in list goes to a PDF, and
            // the operator is told where.
            if (auto* lists = dynamic_cast<enrolda::PrintedListsDialog*>(&dialog)) {
                lists->setPrinterCheck([] { return false; });
                // The weigh-in list and the participants' list.
                for (const int row : {0, 2}) {
                    lists->List1->setCurrentRow(row);
                    dialogs.answerMessage([&](const platform::MessageRequest& request) {
                        pdfs << request.text.section(QLatin1Char('\n'), 1);
                        return platform::MessageAnswer::Ok;
                    });
                    lists->Toolbar1_ButtonClick(QString::fromLatin1(enrolda::PrintedListsDialog::kKeyImprime));
                }
            }
            // The export's list, printed without a printer either.
            if (auto* exporting = dynamic_cast<enrolda::ExportSelectionDialog*>(&dialog)) {
                exporting->setPrinterCheck([] { return false; });
                exporting->setLauncher(&launcher);
                exporting->Text1->setText(QStringLiteral("0175A0"));
                dialogs.answerMessage(platform::MessageAnswer::Ok);
                exporting->Command1->click();
                exportList = QDir(exporting->Dir1->folder()).filePath(QStringLiteral("MS0175A0.pdf"));
            }
            // Its Suite opens the results themselves.
            if (auto* grouping = dynamic_cast<enrolda::MedalGroupingDialog*>(&dialog)) {
                dialogs.driveWindow([&](QDialog& results) {
                    check(results, QStringLiteral("results-table"), shownData);
                    results.reject();
                });
                grouping->Command1->click();
            }
            dialog.reject();
        });
        window->findChild<QAction*>(QString::fromLatin1(tool.key))->trigger();
        EXPECT_EQ(dialogs.pending(), 0);
    }
    ASSERT_EQ(pdfs.size(), 2);
    checkMessages(dialogs, pdfs);
    // The participants' list and the list of an export head their columns
    // in the language.
    if (test_poppler::installed()) {
        const bool english = GetParam().index == 1;
        for (const QString& pdf : {QDir::fromNativeSeparators(pdfs.at(1)), exportList}) {
            SCOPED_TRACE(pdf.toStdString());
            ASSERT_TRUE(QFileInfo::exists(pdf));
            const QString printed = QString::fromUtf8(
                test_poppler::run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).value_or(QByteArray()));
            for (const char* heading : {"Nom", "Né le", "Dép."})
                EXPECT_EQ(printed.contains(QString::fromUtf8(heading)), !english) << heading;
            for (const char* heading : {"Name", "Born", "Dept.", "Seed"})
                EXPECT_EQ(printed.contains(QString::fromUtf8(heading)), english) << heading;
        }
    }
}

// The main window as it opens, on its competition tab, before any choice.
TEST_P(WindowLayoutTest, CompetitionTab)
{
    setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
    setting.state.location = setting.folders.location();
    enrolda::EntryWindow window(setting.state);
    ASSERT_TRUE(window.folderList()->setFolder(setting.folders.competition()));
    // The folder chosen is shown as it stands, its category files as named.
    const QString folder = QDir::toNativeSeparators(QDir(setting.folders.competition()).absolutePath());
    check(window, QStringLiteral("competition-tab"),
          kShippedWeights + QStringList{folder} + enrolda::CategorySession::categoryFiles(setting.folders.competition()));
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLayoutTest,
                         ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
