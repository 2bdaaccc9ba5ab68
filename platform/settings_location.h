#pragma once
// Where a program keeps its settings file and what its folder settings
// default to on this system. Enrolda and Tableau both keep theirs this way.
//
// The settings file (Enrolda.ini, Tableau.ini) lives beside the program. When
// the program's folder cannot be written (an installed copy), the per-user
// configuration folder holds it instead, so the parameters window can always
// save.
//
// The defaults that named Windows folders become folders of this system: the
// system folder is defaultSystemFolder() (system_folder.h); the base folder
// (licence base, flags) is the per-user data folder; the report folder is the
// program's folder. Folder defaults end with a separator, as the settings
// expect.
//
// A plain value; tests build one by hand. One UI thread.

#include "platform/profile_file.h"
#include "platform/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

struct SettingsLocation {
    QString iniPath;
    QString defaultSystemFolder;
    QString defaultBaseFolder;
    QString defaultReportFolder;
    // What forProgram() did with a settings file too large to read (see
    // ProfileFile::setAsideIfTooLarge), for the program to tell at start
    // (setAsideNotice); nothing when there was nothing to do.
    std::optional<ProfileFile::SetAside> setAside;
    // The settings the program ships, which it runs on when its file is
    // there and cannot be read (ProfileFile::Contents::read), as it would
    // without a file.
    QByteArray shipped;

    // The settings file `fileName` in `programFolder` (in any letter case)
    // when that folder, and the file if it exists, can be written; else the
    // one in `userConfigFolder`.
    static QString chooseIniPath(const QString& programFolder, const QString& userConfigFolder,
                                 const QString& fileName);

    // When `iniPath` (the per-user file chosen by chooseIniPath) does not
    // exist yet and `programFolder` holds a settings file named as `iniPath`
    // (in any letter case), copies that file there, writable, so that the
    // settings shipped beside a read-only program are read, and kept by the
    // first save. Nothing to copy is ok. Error: the copy failed (the message
    // names both files).
    static Status copyShippedSettings(const QString& programFolder, const QString& iniPath);

    // When no settings file stands at `iniPath`, writes `shipped` there
    // whole (QSaveFile): the settings the program ships, compiled into it.
    // An existing file is never touched. Nothing to write is ok. Error: the
    // file could not be written (the message names it).
    static Status writeShippedSettings(const QString& iniPath, const QByteArray& shipped);

    // The location of the running program's settings file `fileName`
    // (QCoreApplication must exist). Creates the per-user configuration
    // folder when the settings go there, and starts it from the settings
    // shipped beside the program. Removes the stale temporaries of
    // interrupted saves beside the settings file, and sets a settings file
    // too large to read aside (setAsideNotice). A program that then finds no
    // settings file (copied alone to a PC, or its file set aside) writes
    // `shipped`, the settings it ships, and starts from them as a fresh
    // install does; when that write fails the keys take their defaults and
    // the first save tells that the file cannot be written.
    static SettingsLocation forProgram(const QString& fileName, const QByteArray& shipped);
    // forProgram() for a program in `programFolder` whose per-user
    // configuration folder is `userConfigFolder`.
    static SettingsLocation forProgram(const QString& fileName, const QString& programFolder,
                                       const QString& userConfigFolder, const QByteArray& shipped);
};

// What a program says of a settings file it set aside at start (see
// ProfileFile::setAsideIfTooLarge), naming both files, or why it could not,
// in the language loaded when it is called: the file is set aside before
// the program knows its language.
QString setAsideNotice(const ProfileFile::SetAside& setAside);

}  // namespace platform
