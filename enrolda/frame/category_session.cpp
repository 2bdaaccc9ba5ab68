/*
 * Turns the chosen sex and an age option into a category table name, opens or creates that file in
 * the competition folder, holds its use lock, and sends title-file and weight-class reads to the
 * open category. OuvreFichierDBF must succeed before the other instance methods, which rely on the
 * name, folders, path and sex it records. It changes no field until every step has passed, so a
 * failure leaves the previous category and its lock in place. repairDamagedTail drops that lock
 * for the repair and takes it again afterwards.
 */
#include "enrolda/frame/category_session.h"

#include "common/age_groups.h"
#include "common/fichier_categorie.h"
#include "enrolda/frame/enrolda_messages.h"
#include "platform/folder_lookup.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace enrolda {

namespace {

using platform::ErrorKind;
using platform::makeError;

// The codes of the age options, by option: the suite's age groups, the third
// named by the settings.
constexpr const char* kCodesAge[CategorySession::kNombreOptionsAge] = {
    common::kAgeGroups[common::kSeniors].code, common::kAgeGroups[common::kJuniors].code, nullptr,
    common::kAgeGroups[common::kMinimes].code, common::kAgeGroups[common::kBenjamins].code};

}  // namespace

platform::Result<QString> CategorySession::codeAge(int index, const QString& thirdAgeCaption)
{
    // This range check keeps the lookup inside kCodesAge.
    if (index < 0 || index >= kNombreOptionsAge)
        return makeError(ErrorKind::Invalid, platform::wording(messages::kNoAgeOption).arg(index));
    // Only option 2 has a null entry; every other option returns its age group's fixed code.
    if (kCodesAge[index])
        return QString::fromLatin1(kCodesAge[index]);
    const QString code = common::Fichier_Categorie::codeAge(thirdAgeCaption.trimmed());
    // An empty code fails, because the flag starts false; any character that is not a letter also
    // fails, so the settings' name cannot put a separator or a dot into the file name.
    bool lettres = !code.isEmpty();
    for (QChar c : code)
        lettres = lettres && c.isLetter();
    if (!lettres)
        return makeError(ErrorKind::Invalid,
                         platform::wording(messages::kAgeGroupName)
                             .arg(thirdAgeCaption));
    return code;
}

QStringList CategorySession::categoryFiles(const QString& folder)
{
    // The age code has at most three letters: "????" holds every table name.
    const QString pattern = QStringLiteral("????") + QLatin1String(common::Fichier_Categorie::kExtension);
    QStringList files;
    for (const QString& name : platform::listMatching(folder, pattern)) {
        const QString stem = QFileInfo(name).completeBaseName();
        // A stem is kept only if its first letter and the rest form a valid table name and every
        // character is a letter; for example "MS1" fails the letter test.
        if (common::Fichier_Categorie::nomTable(stem.left(1).toUpper(), stem.mid(1).toUpper()).ok()
            && std::all_of(stem.begin(), stem.end(), [](QChar c) { return c.isLetter(); }))
            files << name;
    }
    return files;
}

platform::Status CategorySession::OuvreFichierDBF(const QString& folder, int index,
                                                  const QString& thirdAgeCaption, QDate today)
{
    auto code = codeAge(index, thirdAgeCaption);
    if (!code)
        return code.error();
    auto nom = common::Fichier_Categorie::nomTable(sexeChoisi_, code.value());
    if (!nom)
        return nom.error();
    QString dirx = folder;
    // For example "C:/comp//" becomes "C:/comp"; a folder of slashes alone becomes empty, so the
    // folder is then passed as it was given.
    while (dirx.endsWith(QLatin1Char('/')))
        dirx.chop(1);
    auto chemin = common::Fichier_Categorie::OuvreFichierDBF(dirx.isEmpty() ? folder : dirx,
                                                             nom.value(), today);
    if (!chemin)
        return chemin.error();
    // The lock is taken before any field changes, so a refused lock leaves the open category as it
    // was.
    auto verrou = platform::FileUseLock::acquire(chemin.value());
    if (!verrou)
        return verrou.error();

    // Releases the previous category's lock before the new one is stored.
    enUsage_.reset();
    enUsage_.emplace(std::move(verrou).value());
    sexe_ = sexeChoisi_;
    indexFichier_ = index;
    codeAge_ = code.value();
    nomTable_ = nom.value();
    dirx_ = dirx;
    repertoireTirage_ = folder;
    cheminFichier_ = chemin.value();
    return {};
}

platform::Result<QString> CategorySession::repairDamagedTail(const platform::DbfTable& damaged)
{
    // Checked before the lock is dropped, so a different table never costs the session its hold.
    if (QFileInfo(damaged.path()).absoluteFilePath() != QFileInfo(cheminFichier_).absoluteFilePath())
        return makeError(ErrorKind::Invalid, platform::wording(messages::kNotOpenCategoryFile)
                                                 .arg(QDir::toNativeSeparators(damaged.path()),
                                                      QDir::toNativeSeparators(cheminFichier_)));
    enUsage_.reset();
    auto kept = damaged.repairDamagedTail();
    // Taken again at the same path whether or not the repair worked, so the session holds whatever
    // file now stands there.
    auto verrou = platform::FileUseLock::acquire(cheminFichier_);
    if (verrou) {
        enUsage_.emplace(std::move(verrou).value());
        return kept;
    }
    // If the lock cannot be taken again, enUsage_ stays empty; a failed repair's error gets the
    // lock message appended, and a successful one is reported with the lock's error kind and the
    // kept copy's path.
    const QString nonTenu = platform::wording(messages::kNoLongerKept)
                                .arg(verrou.error().message);
    if (!kept)
        return makeError(kept.error().kind, kept.error().message + QStringLiteral("\n") + nonTenu);
    return makeError(verrou.error().kind, platform::wording(messages::kRepairedButNotKept)
                                              .arg(QDir::toNativeSeparators(cheminFichier_),
                                                   QDir::toNativeSeparators(kept.value()), nonTenu));
}

platform::Result<common::Fichier_Titre> CategorySession::OuvreFichierPar(
    const common::Fichier_Titre& displayed) const
{
    return common::OuvreFichierPar(repertoireTirage_, nomTable_, displayed);
}

platform::Status CategorySession::EnregistreFichierPar(const common::Fichier_Titre& titles) const
{
    return common::EnregistreFichierPar(repertoireTirage_, nomTable_, titles);
}

platform::Result<QList<common::Catpoids::WeightClass>> CategorySession::weightClasses(
    const QString& systemFolder) const
{
    return common::Catpoids::weightClasses(systemFolder, sexe_, ageLetter());
}

}  // namespace enrolda
