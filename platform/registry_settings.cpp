#include "platform/registry_settings.h"

#include "platform/platform_texts.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace platform {

namespace {

// The name in `names` equal to `wanted` without regard to case, the exact
// spelling first; empty when none is.
QString matching(const QStringList& names, const QString& wanted)
{
    if (names.contains(wanted))
        return wanted;
    for (const QString& name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

}  // namespace

QString RegistrySettings::userFile(const QString& appName)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, appName).fileName();
}

RegistrySettings::RegistrySettings(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

RegistrySettings::~RegistrySettings() = default;

QString RegistrySettings::path() const
{
    return settings_->fileName();
}

QString RegistrySettings::storedKey(const QString& section, const QString& key) const
{
    const QString group = matching(settings_->childGroups(), section);
    if (group.isEmpty())
        return {};
    settings_->beginGroup(group);
    const QString name = matching(settings_->childKeys(), key);
    settings_->endGroup();
    return name.isEmpty() ? QString() : group + QLatin1Char('/') + name;
}

QString RegistrySettings::value(const QString& section, const QString& key) const
{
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
    QString stored = storedKey(section, key);
    if (stored.isEmpty()) {
        const QString group = matching(settings_->childGroups(), section);
        stored = (group.isEmpty() ? section : group) + QLatin1Char('/') + key;
    }
    settings_->setValue(stored, value);
}

Status RegistrySettings::sync()
{
    settings_->sync();
    if (settings_->status() == QSettings::NoError)
        return {};
    return makeError(ErrorKind::Io, wording(texts::kSettingsCannotWrite)
                                        .arg(QFileInfo(settings_->fileName()).absoluteFilePath()));
}

}  // namespace platform
