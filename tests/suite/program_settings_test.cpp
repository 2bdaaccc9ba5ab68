// Each program's settings file as the program meets it at start. A file too
// large to be settings (a disk fault, a log written into it by mistake) is
// set aside under a name of its own, and the program's window says so once it
// is up, then runs on its defaults; a file too large that stays in place is
// never read, every key taking its default.

#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_ini_shipped.h"
#include "enrolda/frame/enrolda_settings.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/windows/entry_window.h"
#include "imprevo/frame/imprevo_settings_format.h"
#include "imprevo/frame/windows/main_window.h"
#include "platform/manual_clock.h"
#include "platform/registry_settings.h"
#include "platform/settings_location.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripted_dialogs.h"
#include "tableau/frame/tableau_ini_format.h"
#include "tableau/frame/tableau_ini_shipped.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/windows/main_window.h"
#include "tests/enrolda/enrolda_fixture.h"
#include "tests/imprevo/imprevo_fixture.h"
#include "tests/support/test_files.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace program_settings_test {

// Larger than any settings file a program reads.
constexpr qint64 kHuge = qint64(2) << 30;

// One program at its start, in folders of its own.
class ProgramAtStart {
public:
    virtual ~ProgramAtStart() = default;
    // The program's settings file, under the name the program gives it.
    virtual QString settingsPath() const = 0;
    // Reads the settings as the program's start does, without its window;
    // the values of the keys the case writes.
    virtual QStringList readSettings() = 0;
    // Starts the program as its main() does, through the start code main()
    // calls to find its settings file (and set it aside), up to its main
    // window; the values it then runs on.
    virtual QStringList start() = 0;
    // The settings file the program ships, as its start writes it where it
    // finds none; nothing for a program that keeps no file of its own.
    virtual QByteArray shipped() const = 0;
};

class EnroldaAtStart final : public ProgramAtStart {
public:
    QString settingsPath() const override
    {
        return QDir(folders_.path("program")).filePath(QString::fromLatin1(enrolda::ini_format::kFileName));
    }
    QByteArray shipped() const override { return test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/enrolda/Enrolda.ini")); }
    QStringList readSettings() override
    {
        enrolda::EnroldaSettings settings;
        enrolda::ParameterControls controls;
        EXPECT_TRUE(enrolda::ChargeInit(location(), settings, controls).ok());
        return valuesOf(settings);
    }
    QStringList start() override
    {
        state_.location = location();
        const platform::SettingsLocation started =
            platform::SettingsLocation::forProgram(QString::fromLatin1(enrolda::ini_format::kFileName),
                                                   folders_.path("program"), folders_.path("user"),
                                                   enrolda::ini_format::shippedSettings());
        EXPECT_EQ(started.iniPath, settingsPath());
        // The folders the settings default to stay the test's own.
        state_.location.setAside = started.setAside;
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        return valuesOf(state_.settings);
    }

private:
    platform::SettingsLocation location() const
    {
        platform::SettingsLocation location = folders_.location();
        location.iniPath = settingsPath();
        return location;
    }
    QStringList valuesOf(const enrolda::EnroldaSettings& settings) const
    {
        return {QStringLiteral("Niveau=") + settings.gNiveau, QStringLiteral("MiniCbt=%1").arg(settings.gMiniCbt),
                QStringLiteral("system=") + (settings.gDossierSysteme == folders_.system() ? "default" : settings.gDossierSysteme)};
    }

    enrolda_test::EnroldaFolders folders_;
    enrolda::EnroldaState state_;
    std::unique_ptr<enrolda::EntryWindow> window_;
};

class TableauAtStart final : public ProgramAtStart {
public:
    QString settingsPath() const override
    {
        return QDir(folders_.path("program")).filePath(QString::fromLatin1(tableau::ini_format::kFileName));
    }
    QByteArray shipped() const override { return test_files::read(QStringLiteral(JUDO_SOURCE_DIR "/tableau/Tableau.ini")); }
    QStringList readSettings() override
    {
        state_ = startState();
        tableau::Charge_Parametres(state_);
        return valuesOf(state_);
    }
    QStringList start() override
    {
        state_ = startState();
        const platform::SettingsLocation started =
            platform::SettingsLocation::forProgram(QString::fromLatin1(tableau::ini_format::kFileName),
                                                   folders_.path("program"), folders_.path("user"),
                                                   tableau::ini_format::shippedSettings());
        EXPECT_EQ(started.iniPath, settingsPath());
        // The folders the settings default to stay the test's own.
        state_.location.setAside = started.setAside;
        window_ = std::make_unique<tableau::MainWindow>(state_);
        parts_.installIn(*window_);
        window_->Form_Initialize();
        return valuesOf(state_);
    }

private:
    tableau::TableauState startState() const
    {
        tableau::TableauState state = folders_.state();
        state.location.iniPath = settingsPath();
        return state;
    }
    QStringList valuesOf(const tableau::TableauState& state) const
    {
        return {QStringLiteral("DOUBLE_REP=%1").arg(state.settings.gDoubleRep ? 1 : 0),
                QStringLiteral("Tapis=") + state.settings.gTapis,
                QStringLiteral("system=")
                    + (state.settings.gDossierSysteme == folders_.system() ? "default" : state.settings.gDossierSysteme)};
    }

    tableau_test::TableauFolders folders_;
    tableau::TableauState state_;
    tableau_test::OtherParts parts_;
    std::unique_ptr<tableau::MainWindow> window_;
};

class ImprevoAtStart final : public ProgramAtStart {
public:
    // The per-user configuration folder is one of the test's while it runs.
    ImprevoAtStart()
        : userFolder_(QFileInfo(platform::RegistrySettings::userFile(QStringLiteral("any"))).absolutePath()),
          folder_(folders_.competition()), chooser_(folder_)
    {
        QDir().mkpath(folders_.path("user"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folders_.path("user"));
    }
    ~ImprevoAtStart() override { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userFolder_); }

    QString settingsPath() const override
    {
        return QDir(folders_.path("user"))
            .filePath(QString::fromLatin1(imprevo::settings_format::kApplication) + QStringLiteral(".ini"));
    }
    QByteArray shipped() const override { return {}; }
    // Its store is read by its window only.
    QStringList readSettings() override { return {}; }
    QStringList start() override
    {
        const imprevo::SettingsFileAtStart started = imprevo::settingsFileAtStart();
        EXPECT_EQ(started.path, settingsPath());
        store_ = std::make_unique<platform::RegistrySettings>(started.path);
        window_ = std::make_unique<imprevo::MainWindow>(imprevo::MainWindow::Services{
            *store_, chooser_, launcher_, clock_, folders_.system(), [] { return false; }, started.aside});
        return {QStringLiteral("Titre=") + window_->boxes().titre};
    }

private:
    QString userFolder_;
    imprevo_test::ImprevoFolders folders_;
    imprevo::WorkingFolder folder_;
    imprevo_test::ScriptedChooser chooser_;
    imprevo_test::FakeLauncher launcher_;
    platform::ManualClock clock_{QDateTime(QDate(2024, 3, 16), QTime(9, 30))};
    std::unique_ptr<platform::RegistrySettings> store_;
    std::unique_ptr<imprevo::MainWindow> window_;
};

struct ProgramCase {
    const char* name;
    std::function<std::unique_ptr<ProgramAtStart>()> make;
    QByteArray written;     // keys away from their defaults
    QStringList defaults;  // what the program runs on without them
};

void PrintTo(const ProgramCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string caseName(const ::testing::TestParamInfo<ProgramCase>& info)
{
    return info.param.name;
}

const ProgramCase kEnrolda{"Enrolda", [] { return std::make_unique<EnroldaAtStart>(); },
                           "[PARAM]\r\nNiveau=INT\r\nMiniCbt=07\r\n",
                           {"Niveau=NAT", "MiniCbt=5", "system=default"}};
const ProgramCase kTableau{"Tableau", [] { return std::make_unique<TableauAtStart>(); },
                           "[PARAM]\r\nDOUBLE_REP=0\r\nTapis=3\r\n", {"DOUBLE_REP=1", "Tapis=1", "system=default"}};
const ProgramCase kImprevo{"Imprevo", [] { return std::make_unique<ImprevoAtStart>(); },
                           "[Titre]\r\nNom=OPEN DE LYON\r\n", {"Titre="}};

class ProgramSettings : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramSettings, AHugeFileIsNotReadAndEveryKeyTakesItsDefault)
{
    const std::unique_ptr<ProgramAtStart> program = GetParam().make();
    test_files::write(program->settingsPath(), GetParam().written);
    ASSERT_NE(program->readSettings(), GetParam().defaults) << "the keys written are read while the file is small";
    test_files::growSparse(program->settingsPath(), kHuge);

    EXPECT_EQ(program->readSettings(), GetParam().defaults);
}

// Imprevo's store is never given a file this large: its start sets it aside first.
INSTANTIATE_TEST_SUITE_P(Programs, ProgramSettings, ::testing::Values(kEnrolda, kTableau), caseName);

class SettingsAside : public ::testing::TestWithParam<ProgramCase> {
protected:
    ~SettingsAside() override { platform::Dialogs::setAnswerCaptions({}); }
    platform::ScriptedDialogs dialogs;
};

TEST_P(SettingsAside, EachProgramsSettingsFileTooLargeIsSetAsideAndSaid)
{
    {
        const std::unique_ptr<ProgramAtStart> small = GetParam().make();
        test_files::write(small->settingsPath(), GetParam().written);
        ASSERT_NE(small->start(), GetParam().defaults) << "the window runs on the keys of a small file";
        ASSERT_TRUE(QFileInfo::exists(small->settingsPath())) << "a file of a sane size stays";
        ASSERT_TRUE(dialogs.messages().isEmpty());
    }
    const std::unique_ptr<ProgramAtStart> program = GetParam().make();
    const QString path = program->settingsPath();
    test_files::write(path, GetParam().written);
    test_files::growSparse(path, kHuge);
    for (int i = 0; i < 4; ++i)
        dialogs.answerMessage(platform::MessageAnswer::Ok);

    const QStringList runsOn = program->start();

    const QString asidePath = path + QStringLiteral(".too-large");
    // Without a settings file the program starts from the one it ships.
    if (program->shipped().isEmpty())
        EXPECT_FALSE(QFileInfo::exists(path));
    else
        EXPECT_EQ(test_files::read(path), program->shipped());
    EXPECT_EQ(QFileInfo(asidePath).size(), kHuge);
    QStringList told;
    for (const platform::MessageRequest& message : dialogs.messages()) {
        if (message.text.contains(QFileInfo(asidePath).fileName()))
            told << message.text;
    }
    ASSERT_EQ(told.size(), 1) << "the operator is told once that the settings are set aside";
    EXPECT_TRUE(told.front().contains(QDir::toNativeSeparators(path))) << told.front().toStdString();
    EXPECT_EQ(runsOn, GetParam().defaults);
}

INSTANTIATE_TEST_SUITE_P(Programs, SettingsAside, ::testing::Values(kEnrolda, kTableau, kImprevo), caseName);

}  // namespace program_settings_test
