#include "platform/settings_location.h"

#include "platform/platform_texts.h"

#include "platform/folder_lookup.h"
#include "platform/profile_file.h"
#include "platform/system_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

QString withSeparator(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

}  // namespace

QString setAsideNotice(const ProfileFile::SetAside& setAside)
{
    const QString path = QDir::toNativeSeparators(setAside.path);
    if (!setAside.moved)
        return wording(texts::kSettingsCannotSetAside).arg(path).arg(setAside.size).arg(setAside.asideName);
    return wording(texts::kSettingsSetAside).arg(path, setAside.asideName);
}

QString SettingsLocation::chooseIniPath(const QString& programFolder, const QString& userConfigFolder,
                                        const QString& fileName)
{
    const QString besideProgram =
        QDir(programFolder).filePath(findInFolder(programFolder, fileName).value_or(fileName));
    const QFileInfo file(besideProgram);
    const QFileInfo folder(programFolder);
    const bool writable = file.exists() ? file.isWritable() : (folder.isDir() && folder.isWritable());
    if (writable)
        return besideProgram;
    return QDir(userConfigFolder).filePath(findInFolder(userConfigFolder, fileName).value_or(fileName));
}

Status SettingsLocation::copyShippedSettings(const QString& programFolder, const QString& iniPath)
{
    // A link stays a link, even one that leads nowhere (a copy would replace it).
    if (QFileInfo::exists(iniPath) || QFileInfo(iniPath).isSymLink()
        || QFileInfo(iniPath).absolutePath() == QFileInfo(programFolder).absoluteFilePath())
        return {};
    const auto shipped = findInFolder(programFolder, QFileInfo(iniPath).fileName());
    if (!shipped)
        return {};
    const QString source = QDir(programFolder).filePath(*shipped);
    if (!QFile::copy(source, iniPath))
        return makeError(ErrorKind::Io, wording(texts::kFileCannotCopy).arg(source, iniPath));
    // A copy keeps the shipped file's read-only mark, which would refuse every save.
    QFile::setPermissions(iniPath, QFile::permissions(iniPath) | QFileDevice::WriteOwner);
    return {};
}

Status SettingsLocation::writeShippedSettings(const QString& iniPath, const QByteArray& shipped)
{
    // A link that leads nowhere readable (in a loop) is the operator's; the
    // save would put a file in its place.
    if (QFileInfo::exists(iniPath) || QFileInfo(iniPath).isSymLink())
        return {};
    QSaveFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(shipped) != shipped.size() || !file.commit())
        return makeError(ErrorKind::Io, wording(texts::kFileCannotWrite).arg(iniPath, file.errorString()));
    return {};
}

SettingsLocation SettingsLocation::forProgram(const QString& fileName, const QByteArray& shipped)
{
    return forProgram(fileName, QCoreApplication::applicationDirPath(),
                      QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), shipped);
}

SettingsLocation SettingsLocation::forProgram(const QString& fileName, const QString& programFolder,
                                              const QString& userConfig, const QByteArray& shipped)
{
    SettingsLocation location;
    location.iniPath = chooseIniPath(programFolder, userConfig, fileName);
    // Left by a save that was killed midway; nothing reads them.
    ProfileFile::removeStaleTemporaries(location.iniPath, QDateTime::currentDateTime());
    if (QFileInfo(location.iniPath).path() == userConfig) {
        QDir().mkpath(userConfig);
        // A failed copy leaves the defaults to read; the first save then
        // tells that the file cannot be written.
        static_cast<void>(copyShippedSettings(programFolder, location.iniPath));
    }
    location.setAside = ProfileFile::setAsideIfTooLarge(location.iniPath);
    location.shipped = shipped;
    // A failed write leaves the defaults to read, as a failed copy does.
    static_cast<void>(writeShippedSettings(location.iniPath, shipped));

    location.defaultSystemFolder = platform::defaultSystemFolder();
    location.defaultBaseFolder = withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    location.defaultReportFolder = withSeparator(programFolder);
    return location;
}

}  // namespace platform
