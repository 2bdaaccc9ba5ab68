#include "platform/registry_settings.h"

#include "platform/platform_texts.h"
#include "platform/profile_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace platform {

namespace {

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

}  // namespace

QString RegistrySettings::userFile(const QString& appName)
{
    // The folder is asked of a store nobody keeps: QSettings reads the file
    // it names as it is made, and the program's own file may be too large to
    // read (its start sets such a file aside before opening the store).
    const QString folder =
        QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope, appName + QStringLiteral("-folder")).fileName())
            .absolutePath();
    return QDir(folder).filePath(appName + QStringLiteral(".ini"));
}

RegistrySettings::RegistrySettings(const QString& path)
    : path_(path), unreadable_(ProfileFile::checkReadable(path))
{
    if (unreadable_.ok())
        settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

RegistrySettings::~RegistrySettings() = default;

QString RegistrySettings::path() const
{
    return settings_ ? settings_->fileName() : path_;
}

void RegistrySettings::index() const
{
    if (indexed_)
        return;
    groups_.clear();
    keys_.clear();
    for (const QString& group : settings_->childGroups()) {
        groups_.insert(folded(group), groups_.value(folded(group), group));
        QHash<QString, QString>& names = keys_[group];
        settings_->beginGroup(group);
        for (const QString& name : settings_->childKeys())
            names.insert(folded(name), names.value(folded(name), name));
        settings_->endGroup();
    }
    indexed_ = true;
}

QString RegistrySettings::storedGroup(const QString& section) const
{
    index();
    // The exact spelling wins over another that differs only in case.
    return keys_.contains(section) ? section : groups_.value(folded(section));
}

QString RegistrySettings::storedKey(const QString& section, const QString& key) const
{
    const QString group = storedGroup(section);
    if (group.isEmpty())
        return {};
    const auto names = keys_.constFind(group);
    if (names == keys_.constEnd() || !names->contains(folded(key)))
        return {};
    // The exact spelling wins over another that differs only in case.
    const QString name = settings_->contains(group + QLatin1Char('/') + key) ? key : names->value(folded(key));
    return group + QLatin1Char('/') + name;
}

QString RegistrySettings::value(const QString& section, const QString& key) const
{
    if (!settings_)
        return detached_.value(folded(section) + QLatin1Char('/') + folded(key));
    const QString stored = storedKey(section, key);
    if (stored.isEmpty())
        return {};
    const QVariant value = settings_->value(stored);
    // A value typed by hand with an unquoted comma reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void RegistrySettings::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!settings_) {
        detached_.insert(folded(section) + QLatin1Char('/') + folded(key), value);
        return;
    }
    QString stored = storedKey(section, key);
    if (stored.isEmpty()) {
        QString group = storedGroup(section);
        if (group.isEmpty()) {
            group = section;
            groups_.insert(folded(group), group);
        }
        keys_[group].insert(folded(key), key);
        stored = group + QLatin1Char('/') + key;
    }
    settings_->setValue(stored, value);
}

Status RegistrySettings::sync()
{
    if (!settings_)
        return unreadable_;
    settings_->sync();
    indexed_ = false;
    if (settings_->status() == QSettings::NoError)
        return {};
    return makeError(ErrorKind::Io, wording(texts::kSettingsCannotWrite)
                                        .arg(QFileInfo(settings_->fileName()).absoluteFilePath()));
}

}  // namespace platform
