#pragma once
// A sound weight table (catpoids.dbf) for the targets whose reader also needs
// the system folder: the men's and women's senior classes -60 (code 1) and
// -66 (code 2). Its bytes are made once by our own writer and written again
// for each input.

#include "common/catpoids.h"
#include "fuzz/fuzz_support.h"
#include "platform/dbf_table.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>

namespace fuzz_support {

inline const QString kWeightLabels[] = {QStringLiteral("-60"), QStringLiteral("-66")};

// Writes the table into `folder` (made when missing); returns the folder.
inline QString writeWeightTable(const QString& folder)
{
    static const QByteArray bytes = [] {
        const QTemporaryDir aside;
        const QString scratch = aside.filePath(QStringLiteral("weights.dbf"));
        const platform::Status made = platform::DbfTable::create(scratch, common::Catpoids::fields(), QDate(2025, 1, 1));
        FUZZ_CHECK_MSG(made.ok(), made.error().message);
        auto table = platform::DbfTable::open(scratch, platform::DbfTable::OpenMode::ReadWrite);
        FUZZ_CHECK_MSG(table.ok(), table.error().message);
        for (const char* sexe : {"F", "M"}) {
            for (int code = 1; code <= 2; ++code) {
                const auto added = table.value().append({QLatin1String(sexe), QStringLiteral("S"),
                                                         QString::number(code), kWeightLabels[code - 1],
                                                         QStringLiteral("4"), QStringLiteral("0")});
                FUZZ_CHECK_MSG(added.ok(), added.error().message);
            }
        }
        return readFile(scratch);
    }();
    QDir().mkpath(folder);
    writeInput(folder, QString::fromLatin1(common::Catpoids::kNomFichier),
               reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    return folder;
}

}  // namespace fuzz_support
