// Enrolda's printouts that print the competition's titles, printed from its
// main window on the settings it ships, in French and in English, with a
// second title line of 63 characters and with longer lines: the draw sheets
// of a bracket on one and on two sheets, of a small class and of a class
// cut into pools; the lists of the toolbar and of an export; the medal
// reports, where the title and the place share a line. Every word of each
// title is on the page, none off it, none over another.
//
// Set JUDO_KEEP_SHEETS to a folder to keep every PDF and its pages there.

#include "enrolda/draw/windows/first_bracket_screen.h"
#include "enrolda/draw/windows/present_count_dialog.h"
#include "enrolda/draw/windows/roll_call_dialog.h"
#include "enrolda/draw/windows/second_bracket_screen.h"
#include "enrolda/draw/windows/seeds_dialog.h"
#include "enrolda/draw/windows/separation_level_dialog.h"
#include "enrolda/draw/windows/weight_class_dialog.h"
#include "enrolda/results/windows/medal_grouping_dialog.h"
#include "enrolda/results/windows/results_window.h"
#include "enrolda/side_tools/windows/export_selection_dialog.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/printed_lists_dialog.h"
#include "enrolda/windows/entry_window.h"
#include "platform/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tests/enrolda/category_fixture.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/printed_titles.h"
#include "tests/support/printout_language.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace enrolda_titles {

using platform::MessageAnswer;
using printed_titles::Titles;
using printout_language::Language;

enrolda_test::CategoryRow member(const QByteArray& pds, int i)
{
    return {{"PDS", pds},
            {"CLUB", "JC " + QByteArray::number(i % 12)},
            {"NOM", "NOM" + pds + "X" + QByteArray::number(i) + " Jean"},
            {"XTYPE", "Q"},
            {"AGE", "S"},
            {"SEXE", "M"},
            {"LIGUE", "L" + QByteArray::number(i % 5)},
            {"IR", "N"},
            {"GRADE", "1D"},
            // Selected, so that the export has them to write.
            {"GROUPE", "S"}};
}

// What a draw prints: the class, how many, under which draw method.
struct Drawn {
    const char* weight;   // as the weight window lists it
    int competitors;
    int method;           // 0 "Tableau", 1 "Poule"
};

const Drawn kDraws[] = {{"-60", 20, 0}, {"-66", 70, 0}, {"-73", 5, 0}, {"-81", 20, 1}};

class EnroldaPrintoutTitlesTest : public ::testing::TestWithParam<std::tuple<Titles, Language>> {
protected:
    const Titles& titles() const { return std::get<0>(GetParam()); }
    Language language() const { return std::get<1>(GetParam()); }
    QString place() const { return titles().place(language() == Language::English); }

    void SetUp() override
    {
        if (!test_poppler::installed())
            return;
        platform::Dialogs::setAnswerCaptions({});
        QList<enrolda_test::CategoryRow> rows;
        for (int d = 0; d < int(std::size(kDraws)); ++d) {
            for (int i = 1; i <= kDraws[d].competitors; ++i)
                rows << member(QByteArray::number(d + 1), i);
        }
        enrolda_test::writeCategory(competitionFile(QStringLiteral("MSEN.DBF")), rows);
        // The titles as the secretary stored them with the category.
        test_files::write(competitionFile(QStringLiteral("MSEN.par")),
                          platform::cp1252::encode(titles().title()) + "\r\n"
                              + platform::cp1252::encode(place()) + "\r\n");
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        if (language() == Language::English)
            folders_.writeIni(folders_.ini() + "Langue= 1\r\n");
        state_.location = folders_.location();
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        window_->setPrinterCheck([] { return false; });
        ASSERT_TRUE(window_->folderList()->setFolder(folders_.competition()));
        child<QRadioButton>("Option1_1")->click();
        child<QRadioButton>("Option2_0")->click();
        ASSERT_EQ(child<QLineEdit>("Text1")->text(), titles().title());
        ASSERT_EQ(child<QLineEdit>("Text2")->text(), place());
    }

    void TearDown() override { platform::Dialogs::setAnswerCaptions({}); }

    template <class T>
    T* child(const char* name)
    {
        T* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString competitionFile(const QString& name) const { return QDir(folders_.competition()).filePath(name); }

    // The draw of `d` from the draw tab, its sheets a PDF.
    void draw(const Drawn& d)
    {
        (child<QRadioButton>(d.method == 1 ? "Option3_1" : "Option3_0"))->click();
        dialogs_.driveWindow([](QDialog& shown) {
            auto& level = dynamic_cast<enrolda::SeparationLevelDialog&>(shown);
            level.Liste1()->setCurrentRow(3);
            level.Commande1()->click();
        });
        dialogs_.driveWindow([&d](QDialog& shown) {
            auto& weights = dynamic_cast<enrolda::WeightClassDialog&>(shown);
            const QList<QListWidgetItem*> items = weights.Liste1()->findItems(QLatin1String(d.weight), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << d.weight;
            weights.Liste1()->setCurrentItem(items.first());
            weights.Commande1()->click();
        });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::RollCallDialog&>(shown).Commande1()->click(); });
        dialogs_.driveWindow(
            [](QDialog& shown) { dynamic_cast<enrolda::PresentCountDialog&>(shown).Commande1()->click(); });
        dialogs_.driveWindow([](QDialog& shown) { dynamic_cast<enrolda::SeedsDialog&>(shown).Commande2()->click(); });
        dialogs_.answerMessage(MessageAnswer::Ok);  // the sheets went to a PDF
        dialogs_.driveWindow([&d](QDialog& shown) {
            auto& first = dynamic_cast<enrolda::FirstBracketScreen&>(shown);
            if (d.competitors > 64)
                first.Command1()->click();
            first.Commande3()->click();
        });
        if (d.competitors > 64)
            dialogs_.driveWindow([](QDialog& shown) {
                dynamic_cast<enrolda::SecondBracketScreen&>(shown).Command1()->click();
            });
        child<QTabWidget>("SSTab1")->setCurrentIndex(2);
        EXPECT_EQ(dialogs_.pending(), 0) << d.weight;
        child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    }

    void check(const QString& pdf, const QStringList& lines)
    {
        printed_titles::checkPrintout(pdf, titles(), lines);
        printout_language::keepWhenAsked(pdf, QStringLiteral("enrolda-titles-%1-%2-%3")
                                                  .arg(QFileInfo(pdf).completeBaseName(), QLatin1String(titles().name),
                                                       QLatin1String(printout_language::nameOf(language()))));
    }

    QStringList both() const { return {titles().title(), place()}; }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    platform::ScriptedDialogs dialogs_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

TEST_P(EnroldaPrintoutTitlesTest, DrawSheets)
{
    for (int d = 0; d < int(std::size(kDraws)); ++d) {
        SCOPED_TRACE(kDraws[d].weight);
        draw(kDraws[d]);
        const QString pdf = competitionFile(QStringLiteral("MS%1.pdf").arg(d + 1));
        check(pdf, both());
    }
}

// The weigh-in list, the seeds and the participants of the lists tool
// (under the competition's title and the category's date and place), and
// the list of an export of the selected competitors.
TEST_P(EnroldaPrintoutTitlesTest, ListsOfTheEntryWindow)
{
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    QStringList pdfs;
    const auto where = [&pdfs](const platform::MessageRequest& request) {
        pdfs << QDir::fromNativeSeparators(request.text.section(QLatin1Char('\n'), 1).trimmed());
        return MessageAnswer::Ok;
    };
    dialogs_.driveWindow([&](QDialog& dialog) {
        auto& lists = dynamic_cast<enrolda::PrintedListsDialog&>(dialog);
        lists.setPrinterCheck([] { return false; });
        for (int row = 0; row < lists.List1->count(); ++row) {
            lists.List1->setCurrentRow(row);
            dialogs_.answerMessage(where);
            lists.Toolbar1_ButtonClick(QString::fromLatin1(enrolda::PrintedListsDialog::kKeyImprime));
        }
        dialog.reject();
    });
    child<QAction>("key_imprime")->trigger();
    ASSERT_EQ(pdfs.size(), 3);
    for (const QString& pdf : pdfs)
        check(pdf, both());

    QString exportList;
    dialogs_.driveWindow([&](QDialog& dialog) {
        auto& exporting = dynamic_cast<enrolda::ExportSelectionDialog&>(dialog);
        exporting.setPrinterCheck([] { return false; });
        exporting.Text1->setText(QStringLiteral("0175A0"));
        dialogs_.answerMessage(MessageAnswer::Ok);
        exporting.Command1->click();
        exportList = QDir(exporting.Dir1->folder()).filePath(QStringLiteral("MS0175A0.pdf"));
        dialog.reject();
    });
    child<QAction>("key_sauve")->trigger();
    check(exportList, {titles().title()});
}

// "Résultats" of the men seniors drawn: the three medal reports, where the
// title and the place share a line.
TEST_P(EnroldaPrintoutTitlesTest, MedalReports)
{
    draw(kDraws[2]);
    dialogs_.driveWindow([this](QDialog& dialog) {
        auto& grouping = dynamic_cast<enrolda::MedalGroupingDialog&>(dialog);
        dialogs_.driveWindow([this](QDialog& shown) {
            auto& results = dynamic_cast<enrolda::ResultsWindow&>(shown);
            results.setPrinterCheck([] { return false; });
            dialogs_.answerMessage(MessageAnswer::Ok);
            results.Imprimer->click();
            shown.accept();
        });
        grouping.Command1->click();
    });
    child<QAction>("KEY_RESULTAT")->trigger();
    EXPECT_EQ(dialogs_.pending(), 0);
    for (const char* name : {"ListeMEDAILLES.pdf", "TOTALMEDAILLES.pdf", "ListeMEDAILLEScroisees.pdf"})
        check(competitionFile(QLatin1String(name)), {titles().title() + QStringLiteral(" ") + place()});
}

INSTANTIATE_TEST_SUITE_P(Titles, EnroldaPrintoutTitlesTest,
                         ::testing::Combine(::testing::ValuesIn(printed_titles::kTitles),
                                            ::testing::Values(Language::French, Language::English)),
                         printed_titles::caseName);

}  // namespace enrolda_titles
