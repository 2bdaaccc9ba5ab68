// The title file from any bytes: its two lines read whole; written back and
// read again they are the same; a short file is completed from the boxes.

#include "common/fichier_titre.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("MSEN.par"), data, size);
    const auto read = common::lireFichierTitre(path);
    if (!read) {
        FUZZ_CHECK_MSG(read.error().message.contains(QLatin1String("MSEN.par")), read.error().message);
        const common::Fichier_Titre shown{QStringLiteral("Open, \"A\""), QStringLiteral(" Lille")};
        const auto opened = common::OuvreFichierPar(folder, QStringLiteral("MSEN"), shown);
        FUZZ_CHECK_MSG(opened.ok(), opened.error().message);
        // A one-line file keeps its line as the title; what is given back is
        // what the file holds afterwards.
        FUZZ_CHECK(opened.value().dateLieu == shown.dateLieu);
        FUZZ_CHECK(common::lireFichierTitre(path).valueOr({}) == opened.value());
        return 0;
    }
    const platform::Status written = common::EnregistreFichierPar(folder, QStringLiteral("MSEN"), read.value());
    FUZZ_CHECK_MSG(written.ok(), written.error().message);
    FUZZ_CHECK(common::lireFichierTitre(path).valueOr({}) == read.value());
    FUZZ_CHECK(common::OuvreFichierPar(folder, QStringLiteral("MSEN"), {}).valueOr({}) == read.value());
    return 0;
}
