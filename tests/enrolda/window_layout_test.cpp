// The windows an operator meets, at their opening size, in French and in
// English, over the shipped system folder: nothing is cut, and every text on
// them is one of the language's own.
//
// Set JUDO_WINDOW_SHOTS to a folder to keep a picture of each window there
// (run under Xvfb with QT_QPA_PLATFORM=xcb to see them in real fonts).

#include "enrolda/logic/enrolda_settings.h"
#include "enrolda/logic/enrolda_texts.h"
#include "enrolda/windows/present_count_dialog.h"
#include "enrolda/windows/roll_call_dialog.h"
#include "enrolda/windows/saisie.h"
#include "enrolda/windows/saisieparam.h"
#include "enrolda/windows/seeds_dialog.h"
#include "enrolda/windows/separation_level_dialog.h"
#include "enrolda/windows/weight_class_dialog.h"
#include "enrolda/windows/folder_list.h"
#include "tests/enrolda/draw_dialogs_fixture.h"
#include "tests/support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QTableView>
#include <QListWidget>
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
    return rows;
}

// The shipped system folder (data/sources), in the test's system folder.
void useShippedTexts(const EnroldaFolders& folders)
{
    const QDir shipped(QStringLiteral(JUDO_BINARY_DIR "/data/system"));
    for (const QString& name : shipped.entryList(QDir::Files)) {
        QFile::remove(folders.system() + name);
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), folders.system() + name)) << name.toStdString();
    }
}

// Texts shown as data: the language names as the language list gives them,
// the level codes, the shipped weight labels.
const QStringList kLanguagesAndLevels{QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("NAT"),
                                      QStringLiteral("INT")};
const QStringList kShippedWeights{QStringLiteral("EQU")};

struct Language {
    const char* name;
    int index;  // position in the language list: 0 French, 1 English
};

class WindowLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        useShippedTexts(setting.folders);
        setting.state.settings.gColLangue = 3 + GetParam().index;
        texts = std::make_unique<window_check::LanguageTexts>(
            window_check::LanguageTexts::fromSources(QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"),
                                                     GetParam().index));
    }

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

TEST_P(WindowLayoutTest, WeightClass)
{
    enrolda::EnroldaTexts captions(setting.state.settings);
    enrolda::WeightClassDialog window(captions);
    const QStringList weights{"-60", "-66", "-73", "-81", "-90", "-100", "+100"};
    window.setWeights(weights);
    check(window, QStringLiteral("weight-class"), weights);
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
    enrolda::PresentCountDialog window(captions, 16, nullptr);
    check(window, QStringLiteral("count"));
}

TEST_P(WindowLayoutTest, Parameters)
{
    setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
    setting.state.location = setting.folders.location();
    ASSERT_TRUE(enrolda::ChargeInit(setting.state.location, setting.state.settings, setting.state.parametres).ok());
    enrolda::SAISIEPARAM window(setting.state);
    window_check::showAtOpeningSize(window);
    // Both tables shown, as the operator opens them to edit them.
    window.findChild<QCheckBox*>(QStringLiteral("Check3"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("Check4"))->setChecked(true);
    check(window, QStringLiteral("parameters"), kLanguagesAndLevels);
    for (const char* name : {"SSDBGrid1", "SSDBGrid2"}) {
        const auto* grid = window.findChild<QTableView*>(QString::fromLatin1(name));
        EXPECT_GE(grid->viewport()->height(), 8 * grid->verticalHeader()->defaultSectionSize()) << name;
    }
}

TEST_P(WindowLayoutTest, EntryGrid)
{
    setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
    setting.state.location = setting.folders.location();
    enrolda::saisie window(setting.state);
    ASSERT_TRUE(window.folderList()->setFolder(setting.folders.competition()));
    window.findChild<QRadioButton*>(QStringLiteral("Option1_1"))->click();
    window.findChild<QRadioButton*>(QStringLiteral("Option2_0"))->click();
    window.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    check(window, QStringLiteral("entry-grid"), kShippedWeights);
}

// The main window as it opens, on its competition tab, before any choice.
TEST_P(WindowLayoutTest, CompetitionTab)
{
    setting.folders.writeIni(QStringLiteral("[PARAM]\r\nLangue= %1\r\n").arg(GetParam().index).toUtf8());
    setting.state.location = setting.folders.location();
    enrolda::saisie window(setting.state);
    ASSERT_TRUE(window.folderList()->setFolder(setting.folders.competition()));
    // The folder chosen is shown as it stands.
    const QString folder = QDir::toNativeSeparators(QDir(setting.folders.competition()).absolutePath());
    check(window, QStringLiteral("competition-tab"), kShippedWeights + QStringList{folder});
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowLayoutTest,
                         ::testing::Values(Language{"fr", 0}, Language{"en", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
