// Opening a category in Enrolda from any category and title files: the first
// byte chooses the sex and the age option, the next two (little-endian) the
// length of the title file, which follows; the rest is the category file.
// An opening refused names the file and leaves it as it was; an open file cut
// short is repaired with its damaged original kept beside it, and then opens
// whole. The titles read once read the same again, and titles saved read
// back as saved; a category without catpoids.dbf has its weight classes
// refused naming that file. The competition tab lists the category file.

#include "common/fichier_categorie.h"
#include "enrolda/frame/category_session.h"
#include "fuzz/fuzz_support.h"

#include <QDate>
#include <QDir>

#include <algorithm>

namespace fc = common::Fichier_Categorie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const QString sexe = data[0] & 1 ? QStringLiteral("F") : QStringLiteral("M");
    const int index = (data[0] >> 1) % enrolda::CategorySession::kNombreOptionsAge;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype titleLength = std::min<qsizetype>(data[1] | data[2] << 8, input.size() - 3);
    const QByteArray title = input.mid(3, titleLength);
    const QByteArray category = input.mid(3 + titleLength);

    const QString folder = fuzz_support::freshFolder();
    const auto code = enrolda::CategorySession::codeAge(index, QStringLiteral("Cadets"));
    FUZZ_CHECK(code.ok());
    const QString nomTable = sexe + code.value();
    const QString path = fuzz_support::writeInput(folder, nomTable + QStringLiteral(".DBF"),
                                                  reinterpret_cast<const std::uint8_t*>(category.data()),
                                                  std::size_t(category.size()));
    fuzz_support::writeInput(folder, nomTable + QStringLiteral(".par"), reinterpret_cast<const std::uint8_t*>(title.data()),
                             std::size_t(title.size()));

    enrolda::CategorySession session;
    session.setSexe(sexe);
    const platform::Status opened = session.OuvreFichierDBF(folder, index, QStringLiteral("Cadets"), QDate(2024, 3, 9));
    if (!opened) {
        FUZZ_CHECK_MSG(opened.error().message.contains(nomTable + QStringLiteral(".DBF")), opened.error().message);
        FUZZ_CHECK(fuzz_support::readFile(path) == category);
        return 0;
    }
    FUZZ_CHECK(session.isOpen() && session.gNomTable() == nomTable && session.gSexe() == sexe);
    // The competition tab lists the file opened, under its own name, and no
    // other file of the folder (its titles are no category).
    const QStringList listed = enrolda::CategorySession::categoryFiles(folder);
    FUZZ_CHECK_MSG(listed == QStringList{nomTable + QStringLiteral(".DBF")}, listed.join(QLatin1Char('|')));

    {
        auto table = fc::openTable(session.gCheminFichier(), platform::DbfTable::OpenMode::ReadWrite);
        if (table && table.value().damagedTail()) {
            const auto kept = session.repairDamagedTail(table.value());
            FUZZ_CHECK_MSG(kept.ok(), kept.error().message);
            FUZZ_CHECK(fuzz_support::readFile(kept.value()) == category);
            auto repaired = fc::openTable(session.gCheminFichier(), platform::DbfTable::OpenMode::ReadWrite);
            FUZZ_CHECK_MSG(repaired.ok(), repaired.error().message);
            FUZZ_CHECK(!repaired.value().damagedTail());
        }
    }

    const common::Fichier_Titre shown{QStringLiteral("Open de Paris"), QStringLiteral("9 mars")};
    const auto titles = session.OuvreFichierPar(shown);
    if (!titles) {
        FUZZ_CHECK_MSG(titles.error().message.contains(nomTable), titles.error().message);
    } else {
        const auto again = session.OuvreFichierPar({QStringLiteral("x"), QStringLiteral("y")});
        FUZZ_CHECK_MSG(again.ok(), again.error().message);
        FUZZ_CHECK(again.value() == titles.value());
        const platform::Status saved = session.EnregistreFichierPar(titles.value());
        if (saved) {
            const auto back = session.OuvreFichierPar(shown);
            FUZZ_CHECK(back.ok() && back.value() == titles.value());
        } else {
            FUZZ_CHECK_MSG(saved.error().message.contains(nomTable), saved.error().message);
        }
    }

    const auto classes = session.weightClasses(QDir(folder).filePath(QStringLiteral("system")));
    FUZZ_CHECK(!classes.ok() && classes.error().message.contains(QLatin1String("catpoids.dbf")));
    return 0;
}
