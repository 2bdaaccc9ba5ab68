// The parameters windows of Enrolda and Tableau speak the language chosen in
// their list at once, not after they are closed and opened again: each
// program started on the settings it ships, its language chosen at the
// first start, then its parameters window opened from the main window and
// the other language clicked, and back. Every text of the window is then of
// that language and nothing is cut; closed, the program speaks it.

#include "enrolda/enrolda_program.h"
#include "enrolda/windows/entry_window.h"
#include "platform/manual_clock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/windows/parameters_window.h"
#include "tableau/tableau_program.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/enrolda/shipped_texts.h"
#include "tests/support/first_start.h"
#include "tests/support/window_check.h"
#include "tests/tableau/scoreboard/scoreboard_fakes.h"
#include "tests/tableau/screen_picture.h"
#include "tests/tableau/tableau_fixture.h"
#include "tests/tableau/window_look.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace parameters_language_test {

// The language names as the list gives them, and the level codes: data.
const QStringList kData{QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("NAT"),
                        QStringLiteral("INT")};

const window_check::LanguageTexts& languageTexts(int language)
{
    static const window_check::LanguageTexts french = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 0);
    static const window_check::LanguageTexts english = window_check::LanguageTexts::fromSources(
        QStringLiteral(JUDO_SOURCE_DIR "/data/sources/langue.csv"), 1);
    return language == 0 ? french : english;
}

// One program up to its main window, on the settings it ships, its language
// chosen at the first start.
class ProgramWithParameters {
public:
    virtual ~ProgramWithParameters() = default;
    // `dialogs` drives the first start's window, which chooses `language`.
    virtual void start(platform::ScriptedDialogs& dialogs, int language) = 0;
    // The operator opens the parameters window from the main window.
    virtual void openParameters() = 0;
    // The main window's title, in the language the program speaks.
    virtual QString mainTitle() const = 0;
};

class EnroldaParameters final : public ProgramWithParameters {
public:
    void start(platform::ScriptedDialogs& dialogs, int language) override
    {
        enrolda_test::useShippedTexts(folders_);
        folders_.writeShippedIni();
        state_.location = folders_.location();
        dialogs.driveWindow([language](QDialog& window) {
            first_start::clickLanguage(*window.findChild<QListWidget*>(QStringLiteral("List1")), language);
            window.accept();
        });
        program_ = std::make_unique<enrolda::EnroldaProgram>(state_);
        program_->start();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    void openParameters() override
    {
        program_->mainWindow()->findChild<QAction*>(QStringLiteral("key_PARAMETRE"))->trigger();
    }
    QString mainTitle() const override { return program_->mainWindow()->windowTitle(); }

private:
    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    std::unique_ptr<enrolda::EnroldaProgram> program_;
};

class TableauParameters final : public ProgramWithParameters {
public:
    void start(platform::ScriptedDialogs& dialogs, int language) override
    {
        tableau_test::useShippedTexts(folders_);
        folders_.writeIni(test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini")));
        state_ = folders_.state();
        program_ = std::make_unique<tableau::TableauProgram>(state_, clock_, sound_);
        program_->start();
        program_->mainWindow().show();
        dialogs.driveWindow([language](QDialog& window) {
            first_start::clickLanguage(*window.findChild<QListWidget*>(QStringLiteral("List1")), language);
            window.reject();
        });
        program_->mainWindow().askLanguageAtFirstStart();
    }
    void openParameters() override { program_->mainWindow().action(tableau::Menu::param)->trigger(); }
    QString mainTitle() const override
    {
        return program_->mainWindow().action(tableau::Menu::sexe)->menu()->title();
    }

private:
    tableau_test::TableauFolders folders_;
    tableau::TableauState state_;
    platform::ManualClock clock_{QDateTime(QDate(2025, 6, 15), QTime(9, 0))};
    scoreboard_test::RecordingSound sound_;
    std::unique_ptr<tableau::TableauProgram> program_;
};

struct ProgramCase {
    const char* name;
    std::function<std::unique_ptr<ProgramWithParameters>()> make;
    QStringList mainTitles;  // French, English
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParametersLanguage : public ::testing::TestWithParam<ProgramCase> {
protected:
    void SetUp() override { platform::Dialogs::setAnswerCaptions({}); }
    void TearDown() override { platform::Dialogs::setAnswerCaptions({}); }

    // Clicks `language` in the open window's list and looks at the window.
    static void switchTo(QDialog& window, int language, const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(
            first_start::clickLanguage(*window.findChild<QListWidget*>(QStringLiteral("List1")), language));
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QString shown = QStringLiteral("%1 in %2").arg(name, language == 0 ? "French" : "English");
        EXPECT_TRUE(languageTexts(language).allTextsOfLanguage(window, kData)) << shown.toStdString();
        EXPECT_TRUE(window_check::nothingCut(window)) << shown.toStdString();
        screen_picture::keep(window, name, language);
    }

    platform::ScriptedDialogs dialogs;
};

TEST_P(ParametersLanguage, TheWindowSpeaksTheLanguageClickedInItsListAtOnce)
{
    const std::unique_ptr<ProgramWithParameters> program = GetParam().make();
    program->start(dialogs, 1);
    ASSERT_EQ(dialogs.pending(), 0);
    ASSERT_EQ(program->mainTitle(), GetParam().mainTitles[1]);

    const QString name = QStringLiteral("%1-parameters-switched").arg(QLatin1String(GetParam().name));
    dialogs.driveWindow([&name](QDialog& window) {
        EXPECT_TRUE(languageTexts(1).allTextsOfLanguage(window, kData)) << "opened in English";
        switchTo(window, 0, name);
        switchTo(window, 1, name);
        switchTo(window, 0, name);
        window.accept();
    });
    program->openParameters();
    ASSERT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(program->mainTitle(), GetParam().mainTitles[0]) << "closed, the program speaks the language chosen";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ParametersLanguage,
    ::testing::Values(ProgramCase{"enrolda", [] { return std::make_unique<EnroldaParameters>(); },
                                  {QStringLiteral("Inscription et tirage au sort"), QStringLiteral("Registration and draw")}},
                      ProgramCase{"tableau", [] { return std::make_unique<TableauParameters>(); },
                                  {QStringLiteral("&Sexe"), QStringLiteral("&Sex")}}),
    [](const ::testing::TestParamInfo<ProgramCase>& info) { return std::string(info.param.name); });

}  // namespace parameters_language_test
