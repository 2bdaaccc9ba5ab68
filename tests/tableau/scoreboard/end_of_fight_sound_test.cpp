// The end of a fight rings the system folder's gong where the computer can
// play it, and the beep otherwise; the shipped gong loads in Qt's player.

#include "common/end_sound_format.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/end_of_fight_sound.h"
#include "tableau/scoreboard/windows/qt_sound_output.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/tableau/tableau_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tableau::EndSound;
using tableau_test::TableauFolders;

// What the board asked of the sound output.
class RecordingOutput final : public tableau::SoundOutput {
public:
    bool available() const override { return hasDevice; }
    void load(const QString& path) override { requests << QStringLiteral("load ") + path; }
    void play(const QString& path) override { requests << QStringLiteral("play ") + path; }
    void beep() override { requests << QStringLiteral("beep"); }

    bool hasDevice = true;
    QStringList requests;
};

struct SoundCase {
    const char* name;
    const char* gongName;  // nullptr: no gong in the system folder
    bool hasDevice;
    bool gongPlayed;  // else the beep
};

const SoundCase kCases[] = {
    {"gong on the sound output", "gong.wav", true, true},
    {"gong named in capitals", "GONG.WAV", true, true},
    {"no sound output", "gong.wav", false, false},
    {"no gong in the system folder", nullptr, true, false},
};

TEST(EndOfFightSound, RingsTheGongWhereItCanAndBeepsOtherwise)
{
    for (const SoundCase& c : kCases) {
        for (const EndSound::Kind kind : {EndSound::Kind::FightEnd, EndSound::Kind::HoldDownEnd}) {
            SCOPED_TRACE(c.name);
            TableauFolders folders;
            tableau::TableauState state;
            state.settings.gDossierSysteme = folders.system();
            QString gong;
            if (c.gongName) {
                gong = QDir(folders.system()).filePath(QString::fromLatin1(c.gongName));
                QFile file(gong);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
            RecordingOutput output;
            output.hasDevice = c.hasDevice;
            tableau::EndOfFightSound sound(state, output);
            sound.play(kind);
            EXPECT_EQ(output.requests, QStringList{c.gongPlayed ? QStringLiteral("play ") + gong : QStringLiteral("beep")});
        }
    }
}

TEST(EndOfFightSound, PreparesTheGongOfTheSettingsFolderBeforeTheFirstFight)
{
    TableauFolders folders;
    tableau::TableauState state;
    state.settings.gDossierSysteme = folders.system();
    const QString gong = QDir(folders.system()).filePath(QStringLiteral("gong.wav"));
    QFile file(gong);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    RecordingOutput output;
    tableau::EndOfFightSound sound(state, output);
    sound.prepare();
    EXPECT_EQ(output.requests, QStringList{QStringLiteral("load ") + gong});
    // Without a sound output nothing is loaded, and the end beeps.
    output.requests.clear();
    output.hasDevice = false;
    sound.prepare();
    EXPECT_TRUE(output.requests.isEmpty());
}

// The file the build ships, as Qt's player reads it: loaded within a few
// seconds, without any sound device being needed to decode it.
TEST(QtSoundOutput, TheShippedGongLoads)
{
    const QString shipped = shipped_system_folder::file(common::end_sound_format::kFileName);
    ASSERT_TRUE(QFile::exists(shipped)) << "build the target system_folder";
    tableau::QtSoundOutput output;
    output.load(shipped);
    EXPECT_TRUE(QTest::qWaitFor([&output] { return output.effect().status() != QSoundEffect::Loading
                                                    && output.effect().status() != QSoundEffect::Null; },
                                10000));
    EXPECT_EQ(output.effect().status(), QSoundEffect::Ready);
}

}  // namespace
