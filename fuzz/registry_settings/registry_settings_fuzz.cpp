// Imprevo's per-user store from any bytes: what the settings read is saved
// into a new store (an input of odd length) or into the same one, and reads
// back unchanged.

#include "fuzz/fuzz_support.h"
#include "imprevo/frame/imprevo_settings.h"
#include "platform/registry_settings.h"

#include <QDir>

namespace {

using imprevo::ImprevoSettings;

QString describe(const ImprevoSettings& s)
{
    QStringList parts;
    for (const QString& v : s.jours)
        parts << v;
    parts << QString::number(s.langue) << s.systeme << QString::number(int(s.couleur)) << s.officieuse
          << s.officielle << s.titre << s.lieu;
    for (const QString& v : s.tapis)
        parts << v;
    return parts.join(QLatin1Char('|'));
}

void checkSame(const ImprevoSettings& expected, const ImprevoSettings& actual, const char* what)
{
    FUZZ_CHECK_MSG(expected == actual, QStringLiteral("%1: %2 read back as %3")
                                           .arg(QString::fromLatin1(what), describe(expected), describe(actual)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_support::ensureApplication();
    const QString folder = fuzz_support::freshFolder();
    const QString path = fuzz_support::writeInput(folder, QStringLiteral("sort_kav.ini"), data, size);

    ImprevoSettings read;
    {
        platform::RegistrySettings store(path);
        read = imprevo::Charge_Parametres(store);
        if (!store.readable().ok()) {
            // A file that cannot be read (zero bytes in it, as UTF-16 holds)
            // is neither read nor written: a save is refused, the file stays.
            FUZZ_CHECK(!imprevo::Sauve_Parametres(store, read).ok());
            FUZZ_CHECK(fuzz_support::readFile(path) == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
            return 0;
        }
    }

    // One store an input, chosen by the input's length: a save syncs the
    // whole store to its file, the cost of the run.
    if (size % 2 == 1) {
        // Into a new store.
        const QString copy = QDir(folder).filePath(QStringLiteral("copy.ini"));
        {
            platform::RegistrySettings store(copy);
            const platform::Status saved = imprevo::Sauve_Parametres(store, read);
            FUZZ_CHECK_MSG(saved.ok(), saved.error().message);
        }
        platform::RegistrySettings store(copy);
        checkSame(read, imprevo::Charge_Parametres(store), "a new store");
        return 0;
    }
    // Over the same store: names found in another case are written there.
    {
        platform::RegistrySettings store(path);
        const platform::Status saved = imprevo::Sauve_Parametres(store, read);
        FUZZ_CHECK_MSG(saved.ok(), saved.error().message);
    }
    {
        platform::RegistrySettings store(path);
        checkSame(read, imprevo::Charge_Parametres(store), "the same store");
    }
    return 0;
}
