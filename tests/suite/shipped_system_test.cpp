// A program copied alone to a mat or registration PC finds no settings file
// beside it, as README says a first start may: each of the three starts from
// the settings it ships, all three on one competition system, and says at
// its first start, in the window that asks for the language, which system it
// runs. A class fought on that system then gets the same places in Enrolda's
// results, on Tableau's printed sheet and in Imprevo's results.

#include "common/age_groups.h"
#include "enrolda/enrolda_program.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_ini_shipped.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/results/age_group_results.h"
#include "enrolda/windows/entry_window.h"
#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/windows/main_window.h"
#include "imprevo/results/windows/results_window.h"
#include "platform/manual_clock.h"
#include "platform/registry_settings.h"
#include "platform/settings_location.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/window_placement.h"
#include "platform/vb_conversions.h"
#include "tableau/frame/tableau_ini_format.h"
#include "tableau/frame/tableau_ini_shipped.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tableau/sheets/ranking_block.h"
#include "tableau/tableau_program.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/imprevo/results/competition_draws.h"
#include "tests/suite/results_places.h"
#include "tests/support/first_start.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/screen_picture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace shipped_system_test {

using results_places::placesOf;

// The class every program places: men seniors, weight code 3, a bracket of
// eight fought to its end on the double repechage, both bronze fights
// included (a hand-made draw file, competition_draws.h).
const QString kClass = QStringLiteral("MS3");
const QStringList kFoughtPlaces = {
    QStringLiteral("1 PETIT Paul"),    QStringLiteral("2 QUERE Quentin"), QStringLiteral("3 SIMON Samuel"),
    QStringLiteral("3 ROUX Romain"),   QStringLiteral("5 THOMAS Theo"),   QStringLiteral("5 WEBER Willy"),
    QStringLiteral("7 UNGER Ugo"),     QStringLiteral("7 VIDAL Victor"),
};

// What the first start says of the shipped system, in French and English.
const QString kShippedSystemFrench = QStringLiteral("double repêchage, sans Master");
const QString kShippedSystemEnglish = QStringLiteral("double repechage, no Master");

class ShippedSystemTest : public ::testing::Test {
protected:
    ShippedSystemTest() : userConfig_(QFileInfo(platform::RegistrySettings::userFile(QStringLiteral("any"))).absolutePath())
    {
        const QDir root(root_.path());
        for (const char* folder : {"enrolda", "enrolda-user", "tableau", "tableau-user", "imprevo-user", "base",
                                   "system", "competition"})
            root.mkpath(QString::fromLatin1(folder));
        shipped_system_folder::copyInto(system());
        competition_draws::men().writeTo(QDir(competition()).filePath(kClass + QStringLiteral(".TIV")));
        platform::Dialogs::setAnswerCaptions({});
    }
    ~ShippedSystemTest() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userConfig_);
        platform::Dialogs::setAnswerCaptions({});
    }

    QString path(const char* name) const { return QDir(root_.path()).filePath(QString::fromLatin1(name)); }
    QString system() const { return path("system") + QLatin1Char('/'); }
    QString competition() const { return path("competition"); }

    // A program's settings where its main() finds them, the folders they
    // default to being the test's own; nothing beside the program.
    platform::SettingsLocation location(const char* program, const char* user, const char* fileName,
                                        const QByteArray& shipped) const
    {
        EXPECT_TRUE(QDir(path(program)).isEmpty()) << program << " is copied alone";
        platform::SettingsLocation at = platform::SettingsLocation::forProgram(
            QString::fromLatin1(fileName), path(program), path(user), shipped);
        at.defaultSystemFolder = system();
        at.defaultBaseFolder = path("base") + QLatin1Char('/');
        at.defaultReportFolder = path(program) + QLatin1Char('/');
        return at;
    }

    // The line a first-start window shows of the competition system: asked in
    // French, then the language clicked to English, the window changes with
    // it. `name` names its pictures.
    static void expectSystemSaidInBothLanguages(QDialog& window, const QString& name)
    {
        auto* note = window.findChild<QLabel*>(QStringLiteral("CompetitionSystem"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(kShippedSystemFrench)) << note->text().toStdString();
        screen_picture::keep(window, name, 0);
        auto* languages = window.findChild<QListWidget*>(QStringLiteral("List1"));
        ASSERT_NE(languages, nullptr);
        ASSERT_NO_FATAL_FAILURE(first_start::clickLanguage(*languages, 1));
        EXPECT_TRUE(note->text().contains(kShippedSystemEnglish)) << note->text().toStdString();
        screen_picture::keep(window, name, 1);
    }

    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QTemporaryDir root_;
    QString userConfig_;
    platform::ScriptedDialogs dialogs;
};

TEST_F(ShippedSystemTest, ProgramsCopiedAloneStartOnTheSystemTheyShipSayWhichAndPlaceAClassAlike)
{
    const platform::ManualClock clock(QDateTime(QDate(2025, 9, 27), QTime(18, 0)));

    // Enrolda, as its main() starts it.
    enrolda::EnroldaState enroldaState;
    enroldaState.location = location("enrolda", "enrolda-user", enrolda::ini_format::kFileName,
                                     enrolda::ini_format::shippedSettings());
    EXPECT_EQ(test_files::read(enroldaState.location.iniPath).toStdString(),
              test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/enrolda/Enrolda.ini")).toStdString());
    dialogs.driveWindow([](QDialog& window) {
        expectSystemSaidInBothLanguages(window, QStringLiteral("enrolda-first-start-system"));
        window.accept();
    });
    auto enrolda = std::make_unique<enrolda::EnroldaProgram>(enroldaState);
    enrolda->start();
    settle();
    ASSERT_EQ(dialogs.windows(), QList<QString>{QStringLiteral("enrolda::ParametersWindow")});
    EXPECT_FALSE(enroldaState.settings.gMaster);
    EXPECT_TRUE(test_files::read(enroldaState.location.iniPath).contains("MASTER=NON\r\n"));
    // Another PC's program: out of the next ones' pictures.
    enrolda->mainWindow()->hide();

    // Tableau, as its main() starts it.
    tableau::TableauState tableauState;
    tableauState.location = location("tableau", "tableau-user", tableau::ini_format::kFileName,
                                     tableau::ini_format::shippedSettings());
    EXPECT_EQ(test_files::read(tableauState.location.iniPath).toStdString(),
              test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini")).toStdString());
    scoreboard_test::RecordingSound sound;
    auto tableau = std::make_unique<tableau::TableauProgram>(tableauState, clock, sound);
    tableau->start();
    tableau->mainWindow().show();
    dialogs.driveWindow([](QDialog& window) {
        auto& parameters = dynamic_cast<tableau::ParametersWindow&>(window);
        EXPECT_TRUE(parameters.Check1(tableau::ParametersModel::DoubleRepechage)->isChecked());
        EXPECT_FALSE(parameters.Check1(tableau::ParametersModel::Master)->isChecked());
        EXPECT_FALSE(parameters.Check1(tableau::ParametersModel::GrandPrix)->isChecked());
        expectSystemSaidInBothLanguages(window, QStringLiteral("tableau-first-start-system"));
        window.reject();
    });
    tableau->mainWindow().askLanguageAtFirstStart();
    ASSERT_EQ(dialogs.windows().size(), 2);
    EXPECT_FALSE(tableauState.settings.gMaster);
    EXPECT_FALSE(tableauState.settings.gGrandPrix);
    tableau->mainWindow().hide();

    // Imprevo, as its main() starts it: its store in the user's folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path("imprevo-user"));
    const imprevo::SettingsFileAtStart started = imprevo::settingsFileAtStart();
    EXPECT_FALSE(QFileInfo::exists(started.path));
    platform::RegistrySettings store(started.path);
    imprevo::WorkingFolder folder(competition());
    imprevo_test::ScriptedChooser chooser(folder);
    imprevo_test::FakeLauncher launcher;
    auto imprevo = std::make_unique<imprevo::MainWindow>(imprevo::MainWindow::Services{
        store, chooser, launcher, clock, system(), [] { return false; }, started.aside});
    imprevo::ResultsWindow::attachTo(*imprevo, clock);
    platform::placeOnScreen(*imprevo);
    imprevo->show();
    settle();
    auto* panelSays = imprevo->findChild<QPlainTextEdit*>(QStringLiteral("panelProblem"));
    ASSERT_NE(panelSays, nullptr);
    ASSERT_TRUE(panelSays->isVisible());
    EXPECT_TRUE(panelSays->toPlainText().contains(QStringLiteral("repêchage sans Master")))
        << panelSays->toPlainText().toStdString();
    screen_picture::keep(*imprevo, QStringLiteral("imprevo-first-start-system"), 0);
    auto* languages = imprevo->findChild<QListWidget*>(QStringLiteral("List1"));
    ASSERT_NE(languages, nullptr);
    ASSERT_NO_FATAL_FAILURE(first_start::clickLanguage(*languages, 1));
    imprevo->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    settle();
    EXPECT_FALSE(imprevo->state().gMasters);

    // The places each program gives the class on the system it started on.
    const auto enroldaOutcome = enrolda::AgeGroupResults::run(
        {competition(), system(), QStringLiteral("S"), enrolda::AgeGroupResults::IR, enroldaState.settings.gMaster},
        clock);
    EXPECT_TRUE(enroldaOutcome.problems.isEmpty());
    const QStringList enroldaPlaces = placesOf(enroldaOutcome.passes, kClass);

    tableauState.classe.gCodeCategorie = kClass;
    tableauState.classe.gDossierCategorie = competition() + QLatin1Char('/');
    tableau::TableauTexts texts(tableauState);
    auto sheet = tableau::BracketPrintJob::prepare(tableauState, texts);
    ASSERT_TRUE(sheet.ok()) << sheet.error().message.toStdString();
    const tableau::SheetRecords& records = sheet.value().records;
    const int count = int(platform::vb::Val(records.at(common::tirage_format::kTitle1Record).value().Code));
    auto ranking = tableau::RankingBlock::rows(records, count, sheet.value().settings);
    ASSERT_TRUE(ranking.ok());
    QStringList tableauPlaces;
    for (const tableau::RankingRow& row : ranking.value()) {
        if (row.kind == tableau::RankingRow::Kind::Place)
            tableauPlaces << QStringLiteral("%1 %2").arg(row.place).arg(records.at(row.record).value().Nom.trimmed());
    }

    imprevo->findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(kClass);
    imprevo->findChild<QAction*>(QStringLiteral("resul"))->trigger();
    settle();
    const QList<imprevo::ResultsWindow*> results = imprevo->findChildren<imprevo::ResultsWindow*>();
    ASSERT_EQ(results.size(), 1);
    const QStringList imprevoPlaces = placesOf(results.first()->outcome().passes, kClass);

    const auto line = [](const QStringList& places) { return places.join(QStringLiteral(" | ")).toStdString(); };
    EXPECT_EQ(line(imprevoPlaces), line(kFoughtPlaces)) << "Imprevo's results";
    EXPECT_EQ(line(enroldaPlaces), line(imprevoPlaces)) << "Enrolda's results";
    EXPECT_EQ(line(tableauPlaces), line(imprevoPlaces)) << "Tableau's printed sheet";
    EXPECT_EQ(dialogs.pending(), 0);
}

}  // namespace shipped_system_test
