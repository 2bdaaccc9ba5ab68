/*
 * Reads and writes the two-line title file of a table. `cheminFichierTitre` picks the path, either
 * a name `platform::findInFolder` finds in the folder or the name as spelled.
 * `lireLignesFichierTitre` reads the whole file at once, then cuts at most two lines and decodes
 * each from Windows-1252. `lireFichierTitre` insists on both lines. `EnregistreFichierPar` checks
 * every line before building any bytes, then replaces the file through `QSaveFile`.
 * `OuvreFichierPar` chains a read and, when lines are missing, a write of the completed title.
 */
#include "common/fichier_titre.h"

#include "common/format_texts.h"
#include "platform/file_lock.h"
#include "platform/cp1252.h"
#include "platform/folder_lookup.h"
#include "platform/platform_texts.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace common {

namespace {

using platform::ErrorKind;
using platform::makeError;

bool contientFinDeLigne(const QString& texte)
{
    // Checked before writing because `ligneSuivante` would read an embedded CR or LF back as the
    // end of a line, splitting one title line into two.
    return texte.contains(QLatin1Char('\r')) || texte.contains(QLatin1Char('\n'));
}

// Splits off the next line at `pos`: a line ends at CR LF, or at a lone CR or
// LF (a file edited elsewhere), or at the end of the file. Returns false when
// nothing is left.
bool ligneSuivante(const QByteArray& octets, qsizetype& pos, QByteArray& ligne)
{
    // An empty file gives no line. A file ending in CR LF gives no trailing empty line, because
    // `pos` reaches the end exactly.
    if (pos >= octets.size())
        return false;
    qsizetype fin = pos;
    while (fin < octets.size() && octets[fin] != '\r' && octets[fin] != '\n')
        ++fin;
    ligne = octets.mid(pos, fin - pos);
    // One CR, then one LF, are consumed. So "A\r\r\nB" gives "A", then an empty line for the lone
    // CR, then "B".
    if (fin < octets.size() && octets[fin] == '\r')
        ++fin;
    if (fin < octets.size() && octets[fin] == '\n')
        ++fin;
    pos = fin;
    return true;
}

}  // namespace

QString cheminFichierTitre(const QString& dossier, const QString& nomTable)
{
    const QString nom = nomTable + QLatin1String(titre_format::kExtension);
    return QDir(dossier).filePath(platform::findInFolder(dossier, nom).value_or(nom));
}

platform::Result<QStringList> lireLignesFichierTitre(const QString& chemin)
{
    QFile fichier(chemin);
    // Tested first so a missing file reports `NotFound`, which `OuvreFichierPar` reads as a file
    // with no lines rather than as a failure.
    if (!fichier.exists())
        return makeError(ErrorKind::NotFound, platform::wording(texts::kTitleNotFound).arg(chemin));
    if (platform::Status fichierOrdinaire = platform::checkRegularFile(chemin); !fichierOrdinaire)
        return fichierOrdinaire.error();
    if (!fichier.open(QIODevice::ReadOnly))
        return makeError(ErrorKind::Io, platform::wording(texts::kTitleCannotRead)
                                            .arg(chemin, fichier.errorString()));
    const QByteArray octets = fichier.readAll();

    QStringList lignes;
    qsizetype pos = 0;
    QByteArray ligne;
    // Reading stops after `kNombreLignes` lines, so bytes past the second line never count.
    while (lignes.size() < titre_format::kNombreLignes && ligneSuivante(octets, pos, ligne))
        lignes.append(platform::cp1252::decode(ligne));
    return lignes;
}

platform::Result<Fichier_Titre> lireFichierTitre(const QString& chemin)
{
    auto lignes = lireLignesFichierTitre(chemin);
    if (!lignes)
        return lignes.error();
    if (lignes.value().size() < titre_format::kNombreLignes)
        return makeError(ErrorKind::Malformed, platform::wording(texts::kTitleEndsEarly)
                                                   .arg(chemin)
                                                   .arg(lignes.value().size() + 1)
                                                   .arg(titre_format::kNombreLignes));
    return Fichier_Titre{lignes.value().at(0), lignes.value().at(1)};
}

platform::Status EnregistreFichierPar(const QString& dossier, const QString& nomTable,
                                      const Fichier_Titre& titre)
{
    const QString chemin = cheminFichierTitre(dossier, nomTable);
    // The array order is the order of the lines in the file.
    const QString* lignes[] = {&titre.titre, &titre.dateLieu};
    QByteArray octets;
    for (const QString* ligne : lignes) {
        if (contientFinDeLigne(*ligne))
            return makeError(ErrorKind::Invalid,
                             platform::wording(texts::kTitleLineBreak).arg(chemin));
        // Both checks run for every line before anything is opened, so refused text leaves an
        // existing file untouched.
        if (platform::Status s = platform::cp1252::checkEncodable(*ligne, platform::wording(texts::kTitleWhat));
            !s)
            return makeError(ErrorKind::Invalid,
                             platform::wording(platform::texts::kFileWhat).arg(chemin, s.error().message));
        octets += platform::cp1252::encode(*ligne);
        // Every line, the last included, ends with CR LF.
        octets += titre_format::kFinDeLigne;
    }

    QSaveFile fichier(chemin);
    // A short write skips `commit()`, so `QSaveFile` discards its temporary and the old file stays
    // whole.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(octets) != octets.size()
        || !fichier.commit())
        return makeError(ErrorKind::Io, platform::wording(texts::kTitleCannotWrite)
                                            .arg(chemin, fichier.errorString()));
    return {};
}

platform::Result<Fichier_Titre> OuvreFichierPar(const QString& dossier, const QString& nomTable,
                                                const Fichier_Titre& affiche)
{
    auto lu = lireLignesFichierTitre(cheminFichierTitre(dossier, nomTable));
    // Any read failure other than a missing file is returned without writing.
    if (!lu && lu.error().kind != ErrorKind::NotFound)
        return lu.error();
    const QStringList lignes = lu.valueOr({});
    if (lignes.size() == titre_format::kNombreLignes)
        return Fichier_Titre{lignes.at(0), lignes.at(1)};
    // What the file holds stays; only the lines it lacks come from the boxes.
    const Fichier_Titre complet{lignes.value(0, affiche.titre), affiche.dateLieu};
    // The completed title is written even when the file did not exist, creating it. A write
    // failure is returned instead of the title.
    if (platform::Status ecrit = EnregistreFichierPar(dossier, nomTable, complet); !ecrit)
        return ecrit.error();
    return complet;
}

}  // namespace common
