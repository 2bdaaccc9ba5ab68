#pragma once
// The open category of Enrolda: the sex and age group chosen in the main
// window, the category file of that group in the competition folder (created
// empty when missing) and its title file.
//
// The age code that names the files comes from a fixed table of the five age
// options, the third one named by the settings ("Cadets" by default); it never
// comes from a translated caption, and it must be letters only, so no caption
// or setting can lead a file name out of the competition folder.
//
// Holds the open category file's "file in use" lock (platform::FileUseLock)
// while it is open, so that another PC's deletion or replacement of the file
// is refused as Windows refused it; otherwise only names and paths: every
// read and write opens the file within the call. A category stays open until
// another one is opened successfully; a failed opening leaves the previous
// one in place. Move-only. One UI thread.

#include "common/catpoids.h"
#include "common/fichier_titre.h"
#include "platform/dbf_table.h"
#include "platform/file_lock.h"
#include "platform/result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace enrolda {

class CategorySession {
public:
    static constexpr int kNombreOptionsAge = 5;
    // The option whose name comes from the settings.
    static constexpr int kOptionAgeReglee = 2;

    // The age code of age option `index` (0 Seniors, 1 Juniors, 2 the option
    // named `thirdAgeCaption`, 3 Minimes, 4 Benjamins): three upper-case
    // letters, fewer when the setting's name is shorter. Invalid for an index
    // out of range or a name whose first three characters are not letters.
    static platform::Result<QString> codeAge(int index, const QString& thirdAgeCaption);

    // The category files of `folder`, as the competition tab lists them:
    // names of a sex letter (F or M) and an age code of letters, extension
    // ".DBF", in any letter case, sorted without regard to case. Empty when
    // the folder cannot be read.
    static QStringList categoryFiles(const QString& folder);

    // Sex option: "F" or "M", the sex of the next category opened. Changes
    // no open file.
    void setSexe(const QString& sexe) { sexeChoisi_ = sexe; }
    // The sex of the open category (what its rows, weight classes and draw
    // files belong to); before any opening, the sex chosen.
    const QString& gSexe() const { return isOpen() ? sexe_ : sexeChoisi_; }

    // Opens the category of the chosen sex and age option `index` in
    // `folder` (an existing folder of this system), creating its empty file
    // dated `today` when missing, and holds its "file in use" lock.
    // Precondition: a sex was set. Errors name the file: an existing file
    // that does not read as a dBASE table (it is left as it is), a folder
    // that cannot be written, a disk without file locks.
    platform::Status OuvreFichierDBF(const QString& folder, int index, const QString& thirdAgeCaption,
                                     QDate today);

    // Repairs the open category file cut short: `damaged` is that file as
    // opened, with its damaged tail (platform::DbfTable::repairDamagedTail).
    // Gives the path of the damaged original kept beside it. The session's
    // own hold would refuse the replace as any other program's does, and it
    // guards the file it was taken on, which the replace puts aside: it is
    // let go for the repair and taken again on the file then at the path
    // (the repaired one, or the damaged one left as it was). Another
    // program's hold still refuses the repair (InUse). Precondition: isOpen().
    // Errors: the repair's; Invalid when `damaged` is another file; when the
    // hold cannot be taken again, its error, naming the kept copy.
    platform::Result<QString> repairDamagedTail(const platform::DbfTable& damaged);

    // Reads the title file of the open category; when it is missing or ends
    // before its second line, writes `displayed` in its place and gives it
    // back. Precondition: isOpen().
    platform::Result<common::Fichier_Titre> OuvreFichierPar(const common::Fichier_Titre& displayed) const;

    // Writes the two title lines into the title file of the open category.
    // Precondition: isOpen().
    platform::Status EnregistreFichierPar(const common::Fichier_Titre& titles) const;

    // The weight classes of the open category's sex and age letter, read from
    // catpoids.dbf in `systemFolder`, in code order. Precondition: isOpen().
    platform::Result<QList<common::Catpoids::WeightClass>> weightClasses(const QString& systemFolder) const;

    bool isOpen() const { return !nomTable_.isEmpty(); }
    int indexFichier() const { return indexFichier_; }
    const QString& gCodeAge() const { return codeAge_; }
    // The first letter of the age code, which the rows and catpoids.dbf hold.
    QString ageLetter() const { return codeAge_.left(1); }
    const QString& gNomTable() const { return nomTable_; }
    // The category file's full path, as the folder spells it.
    const QString& gCheminFichier() const { return cheminFichier_; }
    // The competition folder without a final separator (empty for the root).
    const QString& dirx() const { return dirx_; }
    // The competition folder as chosen, where the draw writes its files.
    const QString& gRepertoireTirage() const { return repertoireTirage_; }

private:
    QString sexeChoisi_;
    QString sexe_;
    int indexFichier_ = -1;
    QString codeAge_;
    QString nomTable_;
    QString cheminFichier_;
    QString dirx_;
    QString repertoireTirage_;
    std::optional<platform::FileUseLock> enUsage_;
};

}  // namespace enrolda
