// Each program's settings file as the program meets it at start. A file too
// large to be settings (a disk fault, a log written into it by mistake) is
// set aside under a name of its own, and the program's window says so once it
// is up, then runs on its defaults; a file too large that stays in place is
// never read, every key taking its default.

#include "common/competition_system.h"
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
#include "tests/support/named_pipe.h"
#include "tests/support/test_files.h"
#include "tests/tableau/other_parts.h"
#include "tests/tableau/tableau_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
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
    // The system folder the program reads its tables from.
    virtual QString systemFolder() const = 0;
    // The competition system the started program runs.
    virtual common::CompetitionSystem systemRun() const = 0;
    // What the started window shows of its problems outside message boxes.
    virtual QString problemsShown() const { return {}; }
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
        state_.location.shipped = started.shipped;
        window_ = std::make_unique<enrolda::EntryWindow>(state_);
        return valuesOf(state_.settings);
    }
    QString systemFolder() const override { return folders_.system(); }
    common::CompetitionSystem systemRun() const override
    {
        return state_.settings.gMaster           ? common::CompetitionSystem::PlayOff
               : state_.settings.gDoubleRepechage ? common::CompetitionSystem::DoubleRepechage
                                                  : common::CompetitionSystem::SimpleRepechage;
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
        state_.location.shipped = started.shipped;
        window_ = std::make_unique<tableau::MainWindow>(state_);
        parts_.installIn(*window_);
        window_->Form_Initialize();
        return valuesOf(state_);
    }
    QString systemFolder() const override { return folders_.system(); }
    common::CompetitionSystem systemRun() const override
    {
        return state_.settings.gMaster     ? common::CompetitionSystem::PlayOff
               : state_.settings.gDoubleRep ? common::CompetitionSystem::DoubleRepechage
                                            : common::CompetitionSystem::SimpleRepechage;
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
    QString systemFolder() const override { return folders_.system(); }
    common::CompetitionSystem systemRun() const override
    {
        return window_->state().gMasters ? common::CompetitionSystem::PlayOff : common::CompetitionSystem::Repechage;
    }
    QString problemsShown() const override
    {
        const auto* problem = window_->findChild<QPlainTextEdit*>(QStringLiteral("panelProblem"));
        return problem ? problem->toPlainText() : QString();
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

// Everything a started program shows of its problems: its messages, and
// what its window shows besides.
QString toldAtStart(const platform::ScriptedDialogs& dialogs, const ProgramAtStart& program)
{
    QStringList told;
    for (const platform::MessageRequest& message : dialogs.messages())
        told << message.text;
    told << program.problemsShown();
    return told.join(QLatin1Char('\n'));
}

// A file a program reads at start replaced by a named pipe: the program
// refuses it as "not a file", as it refuses a folder in its place, before
// it opens it, says so naming it, and its window comes up.
struct PipeCase {
    const char* name;
    const ProgramCase* program;
    const char* file;  // in the system folder; nullptr: the settings file
};

void PrintTo(const PipeCase& c, std::ostream* os)
{
    *os << c.name;
}

// A start whose messages are answered by the test, each case of `Case`.
template <typename Case>
class StartAnswered : public ::testing::TestWithParam<Case> {
protected:
    ~StartAnswered() override { platform::Dialogs::setAnswerCaptions({}); }
    // Answers OK to every message a start may show.
    void answerEveryMessage()
    {
        for (int i = 0; i < 8; ++i)
            dialogs.answerMessage(platform::MessageAnswer::Ok);
    }
    platform::ScriptedDialogs dialogs;
};

class NamedPipeAtStart : public StartAnswered<PipeCase> {};

TEST_P(NamedPipeAtStart, IsRefusedAsNotAFileAndTheProgramGoesOn)
{
    const std::unique_ptr<ProgramAtStart> program = GetParam().program->make();
    const QString path = GetParam().file ? program->systemFolder() + QString::fromLatin1(GetParam().file)
                                         : program->settingsPath();
    named_pipe::NamedPipeInPlace pipe(path);
    ASSERT_TRUE(pipe.created()) << path.toStdString();
    answerEveryMessage();

    program->start();

    EXPECT_TRUE(pipe.wasNeverWaitedOn());
    const QString told = toldAtStart(dialogs, *program);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("n'est pas un fichier")) || told.contains(QStringLiteral("not a file")))
        << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Programs, NamedPipeAtStart,
    ::testing::Values(PipeCase{"EnroldaTexts", &kEnrolda, "BASEMUL.mdb"}, PipeCase{"EnroldaClubs", &kEnrolda, "club.dbf"},
                      PipeCase{"EnroldaSettings", &kEnrolda, nullptr},
                      PipeCase{"TableauTexts", &kTableau, "BASEMUL.mdb"}, PipeCase{"TableauSettings", &kTableau, nullptr},
                      PipeCase{"ImprevoTexts", &kImprevo, "BASEMUL.mdb"}, PipeCase{"ImprevoSettings", &kImprevo, nullptr}),
    [](const ::testing::TestParamInfo<PipeCase>& info) { return std::string(info.param.name); });

// A settings file that cannot be read: the program names it, runs the
// system it ships (as it does without a file) and says which; the three
// then run the same system. A link, even one in a loop, stays a link.
struct UnreadableCase {
    const char* name;
    const ProgramCase* program;
    std::function<void(const QString& path)> put;
};

void PrintTo(const UnreadableCase& c, std::ostream* os)
{
    *os << c.name;
}

// "[PARAM]\r\nMASTER=OUI\r\n" and the like, saved in UTF-16 as a text editor
// may: a byte-order mark, then two bytes a character.
QByteArray utf16(const char* text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (const char* c = text; *c; ++c) {
        bytes += *c;
        bytes += '\0';
    }
    return bytes;
}

void putUtf16(const QString& path)
{
    test_files::write(path, utf16("[PARAM]\r\nMASTER=OUI\r\nMASTER=1\r\n[Resultats]\r\nMasters=1\r\n"));
}

void putFolder(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/kept")));
}

void putLinkLoop(const QString& path)
{
    const QString other = path + QStringLiteral(".other");
    ASSERT_TRUE(QFile::link(other, path));
    ASSERT_TRUE(QFile::link(path, other));
}

// A few words of the line that names the system each program ships, in
// either language.
QStringList shippedSystemWords(common::CompetitionSystem system)
{
    if (system == common::CompetitionSystem::Repechage)
        return {QStringLiteral("au double repêchage, deux 7es"), QStringLiteral("on the double repechage, two 7th")};
    return {QStringLiteral("deux 3es, deux 5es et deux 7es"), QStringLiteral("two 3rd, two 5th and two 7th")};
}

class UnreadableSettings : public StartAnswered<UnreadableCase> {};

TEST_P(UnreadableSettings, AreNamedAndTheProgramRunsAndSaysTheSystemItShips)
{
    const std::unique_ptr<ProgramAtStart> program = GetParam().program->make();
    const QString path = program->settingsPath();
    GetParam().put(path);
    const bool link = QFileInfo(path).isSymLink();
    answerEveryMessage();

    program->start();

    const common::CompetitionSystem shipped = GetParam().program->name == std::string("Imprevo")
                                                  ? common::CompetitionSystem::Repechage
                                                  : common::CompetitionSystem::DoubleRepechage;
    EXPECT_EQ(program->systemRun(), shipped);
    const QString told = toldAtStart(dialogs, *program);
    EXPECT_TRUE(told.contains(path) || told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
    const QStringList words = shippedSystemWords(shipped);
    EXPECT_TRUE(told.contains(words[0]) || told.contains(words[1])) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("paramètres qu'il livre")) || told.contains(QStringLiteral("settings it ships")))
        << told.toStdString();
    EXPECT_EQ(QFileInfo(path).isSymLink(), link) << "a link stays a link";
}

INSTANTIATE_TEST_SUITE_P(
    Programs, UnreadableSettings,
    ::testing::Values(UnreadableCase{"EnroldaUtf16", &kEnrolda, putUtf16}, UnreadableCase{"EnroldaFolder", &kEnrolda, putFolder},
                      UnreadableCase{"EnroldaLinkLoop", &kEnrolda, putLinkLoop},
                      UnreadableCase{"TableauUtf16", &kTableau, putUtf16}, UnreadableCase{"TableauFolder", &kTableau, putFolder},
                      UnreadableCase{"TableauLinkLoop", &kTableau, putLinkLoop},
                      UnreadableCase{"ImprevoUtf16", &kImprevo, putUtf16}, UnreadableCase{"ImprevoFolder", &kImprevo, putFolder},
                      UnreadableCase{"ImprevoLinkLoop", &kImprevo, putLinkLoop}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

}  // namespace program_settings_test
