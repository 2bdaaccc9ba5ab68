#pragma once
// The folders an Imprevo test runs in, inside a temporary folder: a system
// folder with a small BASEMUL.mdb (French and English texts) and a
// catpoids.dbf written byte by byte, and a competition folder; plus the
// stand-ins of the settings store, the shared file chooser and the desktop.

#include "imprevo/frame/shared_file_chooser.h"
#include "platform/platform_texts.h"
#include "platform/registry_settings.h"
#include "tests/common/category_bytes.h"
#include "tests/common/catpoids_fields.h"
#include "tests/common/competition_folders.h"
#include "tests/common/dbf_bytes.h"
#include "tests/common/langue_rows.h"
#include "tests/support/fake_launcher.h"
#include "tests/support/shipped_system_folder.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <optional>

namespace imprevo_test {

using test_langue::LangueRow;

// Enough texts to see which column a caption or a heading came from.
inline const QList<LangueRow> kLangue = {
    {"LANGUE", "LANGUE", 0, "Français", "French"},
    {"LANGUE", "LANGUE", 1, "English", "English"},
    {"IMPREVO", "frmprincipale", 1, "Imprevo - Pesées et combats", "Imprevo - Weigh-ins and fights"},
    {"IMPREVO", "frmprincipale", 3, "1", "1"},
    {"IMPREVO", "frmprincipale", 4, "1", "1"},
    {"IMPREVO", "frmprincipale", 100, "Fichier", "File"},
    {"IMPREVO", "frmprincipale", 101, "Masculin", "Men"},
    {"IMPREVO", "frmprincipale", 200, "Poids", "Weight"},
    {"IMPREVO", "frmprincipale", 202, "Pesée", "Weigh-in"},
    {"IMPREVO", "frmprincipale", 260, "Fin", "Quit"},
    {"IMPREVO", "frmprincipale", 300, "Date à imprimer", "Date to print"},
    {"IMPREVO", "frmprincipale", 307, "Samedi", "Saturday"},
    {"IMPREVO", "frmprincipale", 310, "Tapis 1", "Mat 1"},
    {"IMPREVO", "frmprincipale", 333, "F. Rep/Tab", "Finals rep./tab."},
    {"IMPREVO", "frmprincipale", 942, "Oui", "Yes"},
    {"IMPREVO", "tetepesee", 1001, "Weight Category", "Weight Category"},
    {"IMPREVO", "impcadrepesee", 1009, "Nom", "Surname"},
};

using test_dbf::kCatpoidsFields;

// Rows of sex `sexe` and age `age` with codes 1 to n, listed from n down so
// that the readers must order them; labels "-51" upwards.
inline QList<QList<QByteArray>> catpoidsRows(const char* sexe, const char* age, int n, int firstLabel = 51)
{
    QList<QList<QByteArray>> rows;
    for (int code = n; code >= 1; --code)
        rows.append({sexe, age, QByteArray::number(code), "-" + QByteArray::number(firstLabel + code - 1), "4", "00"});
    return rows;
}

// Men seniors 7 classes, juniors 9, cadets 10, minimes 11, veterans 12
// ("-70" to "-81"); women seniors 7; women juniors "-44" and a team class.
inline QList<QList<QByteArray>> kCatpoidsRows()
{
    return catpoidsRows("M", "S", 7, 60) + catpoidsRows("M", "J", 9) + catpoidsRows("M", "C", 10)
           + catpoidsRows("M", "M", 11) + catpoidsRows("M", "V", 12, 70) + catpoidsRows("F", "S", 7, 48)
           + QList<QList<QByteArray>>{{"F", "J", "2", "EQU", "4", "00"}, {"F", "J", "1", "-44", "4", "00"}};
}

class ImprevoFolders : public test_folders::CompetitionFolders {
public:
    ImprevoFolders() : CompetitionFolders({}, kLangue, kCatpoidsRows()) {}

    // A text table holding `rows` only.
    void replaceLangue(const QList<LangueRow>& rows) const
    {
        QFile::remove(basemul());
        writeLangue(rows);
    }
};

// A store in memory that keeps every write in order.
class RecordingStore final : public platform::SettingsStore {
public:
    struct Write {
        QString section, key, value;
        bool operator==(const Write&) const = default;
    };

    QString value(const QString& section, const QString& key) const override
    {
        return values_.value((section + QLatin1Char('/') + key).toLower());
    }
    void setValue(const QString& section, const QString& key, const QString& value) override
    {
        writes.append({section, key, value});
        values_.insert((section + QLatin1Char('/') + key).toLower(), value);
    }
    platform::Status sync() override
    {
        ++syncs;
        if (failSync)
            return platform::makeError(platform::ErrorKind::Io, platform::wording(platform::texts::kSettingsCannotWrite).arg(QStringLiteral("sort_kav.ini")));
        return {};
    }

    QList<Write> writes;
    int syncs = 0;
    bool failSync = false;

private:
    QHash<QString, QString> values_;
};

// The shared chooser answering from a script: a path, or nothing for Cancel.
class ScriptedChooser final : public imprevo::SharedFileChooser {
public:
    using SharedFileChooser::SharedFileChooser;

    void answer(std::optional<QString> path) { answers_.push_back(std::move(path)); }
    const QList<imprevo::FileFilter>& asked() const { return asked_; }
    std::size_t pending() const { return answers_.size(); }

protected:
    std::optional<QString> ask(const imprevo::FileFilter& filter, const QString&, const QString&) override
    {
        asked_.append(filter);
        EXPECT_FALSE(answers_.empty()) << "no scripted answer for " << filter.description.toStdString();
        if (answers_.empty())
            return std::nullopt;
        std::optional<QString> next = answers_.front();
        answers_.pop_front();
        return next;
    }

private:
    std::deque<std::optional<QString>> answers_;
    QList<imprevo::FileFilter> asked_;
};

// The desktop: keeps what it was asked to start.
using FakeLauncher = test_support::FakeLauncher;

// The system folder as shipped in place of the fixture's, and the settings
// of an operator choosing it and the language at `language` (0 French, 1
// English), as the tests of what Imprevo prints on a fresh install start.
inline void useShippedSystem(const ImprevoFolders& folders, RecordingStore& store, int language)
{
    shipped_system_folder::copyInto(folders.system());
    store.setValue(QStringLiteral("FICHIER"), QStringLiteral("Langue"), QString::number(3 + language));
    store.setValue(QStringLiteral("FICHIER"), QStringLiteral("System"), folders.system());
}

}  // namespace imprevo_test
