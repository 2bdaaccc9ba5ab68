#pragma once
// The per-application settings that Windows kept in the registry, as an INI
// file of the user's configuration folder written through QSettings: one text
// value per section and key.
//
// The registry ignored the case of section and key names and QSettings does
// not, so reads here find a name in any case ("fichier"/"SYSTEM" reads what
// "FICHIER"/"System" wrote), a spelling that matches exactly winning. A write
// to a name that exists in another case replaces that value, under the name
// as first written, as the registry did.
//
// SettingsStore is the interface the programs use, so that tests can watch
// what a save writes and in which order; RegistrySettings is the real store.
// Values are held in memory until sync(). One UI thread.

#include "platform/result.h"

#include <QHash>
#include <QString>

#include <memory>

class QSettings;

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The text under `section`/`key`; empty when there is none.
    virtual QString value(const QString& section, const QString& key) const = 0;
    virtual void setValue(const QString& section, const QString& key, const QString& value) = 0;
    // Makes the values written so far permanent. Error: the store cannot be
    // written (the message names its file).
    virtual Status sync() = 0;
    // Ok when the store's file was read or there was none; otherwise why it
    // could not be read, naming it: the store then holds nothing from it.
    virtual Status readable() const { return {}; }
};

class RegistrySettings final : public SettingsStore {
public:
    // The per-user store of application `appName`: "<appName>.ini" in the
    // user's configuration folder (the folder QSettings gives the user scope
    // of the INI format, which tests move with QSettings::setPath).
    static QString userFile(const QString& appName);

    // The store in the INI file `path`, created at the first sync. A file
    // that cannot be read (ProfileFile::checkReadable: a folder, a named
    // pipe, a link in a loop, UTF-16 text) is neither read nor written: the
    // store starts empty, keeps what is set in memory, and every sync is
    // refused with the reason.
    explicit RegistrySettings(const QString& path);
    ~RegistrySettings() override;
    RegistrySettings(const RegistrySettings&) = delete;
    RegistrySettings& operator=(const RegistrySettings&) = delete;

    QString path() const;

    QString value(const QString& section, const QString& key) const override;
    void setValue(const QString& section, const QString& key, const QString& value) override;
    Status sync() override;
    Status readable() const override { return unreadable_; }

private:
    // The stored "section/key" that names section/key in any case, preferring
    // the exact spelling; empty when there is none.
    QString storedKey(const QString& section, const QString& key) const;
    // The stored group that names `section` in any case; empty when none.
    QString storedGroup(const QString& section) const;
    // Builds the indexes below from the store when they are stale.
    void index() const;

    std::unique_ptr<QSettings> settings_;
    QString path_;
    Status unreadable_;
    // "section/key" -> value, in place of settings_ while the file is unreadable.
    QHash<QString, QString> detached_;
    // The stored names by their lower-case spelling, the first in the
    // store's order: a lookup does not list every group and key. Built at the
    // first lookup and after each sync (which may read another program's
    // writes); kept up to date by setValue.
    mutable bool indexed_ = false;
    mutable QHash<QString, QString> groups_;                  // folded group -> the first stored
    mutable QHash<QString, QHash<QString, QString>> keys_;   // stored group -> folded key -> the first stored
};

}  // namespace platform
