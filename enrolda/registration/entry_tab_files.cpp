#include "enrolda/registration/entry_tab_files.h"

#include "common/club_table.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/dbf_table.h"
#include "platform/folder_lookup.h"
#include "platform/settings_location.h"

#include <QDir>
#include <QFileInfo>

namespace enrolda {

namespace {

// The club table's fields the club list shows, in its column order.
constexpr const char* kClubListFields[] = {common::ClubTable::kNom, common::ClubTable::kDep, common::ClubTable::kLigue,
                                           common::ClubTable::kIr};

}  // namespace

QString licenceBaseFolder(const EnroldaState& state)
{
    // The setting ends with its separator, as a prefix of file names does.
    return QDir::cleanPath(platform::fromWindowsPath(state.settings.gDossierBase));
}

std::unique_ptr<LicenceBase> openLicenceBase(const EnroldaState& state, QStringList& failures)
{
    // The per-user data folder that stands in for the base folder by default
    // does not exist on a fresh machine; a folder the operator configured is
    // never made up (a drive not mounted would get an empty base).
    const QString folder = licenceBaseFolder(state);
    if (folder == QDir::cleanPath(state.location.defaultBaseFolder) && !QFileInfo::exists(folder))
        QDir().mkpath(folder);
    auto opened = LicenceBase::open(folder);
    if (!opened) {
        failures.append(opened.error().message + QLatin1Char('\n') +
                        EnroldaTexts(state.settings)
                            .text(EnroldaTexts::kFormeSaisie, 912,
                                  QStringLiteral("Les numéros de licence et les noms ne sont pas cherchés tant que la "
                                                 "base ne peut pas être ouverte.")));
        return nullptr;
    }
    return std::make_unique<LicenceBase>(std::move(opened).value());
}

std::unique_ptr<platform::DbfTableModel> openClubTable(const EnroldaState& state, QStringList& failures)
{
    const QString folder = state.settings.systemFolderPath();
    const QString name = QString::fromLatin1(common::ClubTable::kNomFichier);
    auto table = platform::DbfTable::open(QDir(folder).filePath(platform::findInFolder(folder, name).value_or(name)),
                                          platform::DbfTable::OpenMode::ReadWrite);
    if (!table) {
        failures.append(table.error().message);
        return nullptr;
    }
    QList<int> columns;
    for (const char* field : kClubListFields) {
        const int index = table.value().fieldIndex(QString::fromLatin1(field));
        if (index < 0) {
            failures.append(EnroldaTexts(state.settings)
                                .text(EnroldaTexts::kFormeSaisie, 911, QStringLiteral("%1 : le champ %2 manque"))
                                .arg(table.value().path(), QString::fromLatin1(field)));
            return nullptr;
        }
        columns.append(index);
    }
    auto clubs = std::make_unique<platform::DbfTableModel>(table.value(), columns);
    if (platform::Status lu = clubs->refresh(); !lu)
        failures.append(lu.error().message);
    return clubs;
}

EntryTabFiles openEntryTabFiles(const EnroldaState& state, QStringList& failures)
{
    EntryTabFiles files;
    files.base = openLicenceBase(state, failures);
    files.clubs = openClubTable(state, failures);
    return files;
}

}  // namespace enrolda
