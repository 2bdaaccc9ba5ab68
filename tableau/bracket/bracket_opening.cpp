#include "tableau/bracket/bracket_opening.h"

#include "common/arbre_tableau.h"
#include "common/fichier_titre.h"
#include "common/format_texts.h"
#include "platform/folder_lookup.h"
#include "platform/platform_texts.h"
#include "tableau/bracket/avance_exempts.h"
#include "tableau/frame/tableau_messages.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>

namespace tableau {

namespace {

using common::DrawFile;
using common::Enreg_Tirage;
using platform::ErrorKind;
using platform::makeError;
namespace format = common::tirage_format;

// The file named once: the layers below name it already, most by its path.
platform::Error unreadable(const QString& path, const platform::Error& error)
{
    const bool named = error.message.contains(path) || error.message.contains(QFileInfo(path).fileName());
    return makeError(error.kind == ErrorKind::InUse ? ErrorKind::InUse : ErrorKind::Io,
                     named ? error.message : platform::wording(platform::texts::kFileWhat).arg(path, error.message));
}

// Counts the named first-round slots of sheet 1.
platform::Result<int> countFirstSheet(const DrawFile& file)
{
    int count = 0;
    for (int t = 1; t <= common::Arbre_Tableau::kSlotsPerSheet; ++t) {
        auto got = file.read(common::Arbre_Tableau::slotRecord(0, t));
        if (!got)
            return got.error();
        if (!got.value().record.Nom.trimmed().isEmpty())
            ++count;
    }
    return count;
}

platform::Result<int> storedCount(const DrawFile& file)
{
    auto header = file.read(format::kTitle1Record);
    if (!header)
        return header.error();
    return countFromCode(header.value().record.Code);
}

// A one-sheet bracket's count is the first sheet's named slots: the header
// is corrected under its lock when it says otherwise.
platform::Result<bool> recount(DrawFile& file, int count)
{
    auto written = file.update(format::kTitle1Record, [&](const DrawFile::Read& got) -> std::optional<Enreg_Tirage> {
        // A file cut short before its header is not extended.
        if (got.pastEnd || countFromCode(got.record.Code) == count)
            return std::nullopt;
        Enreg_Tirage header = got.record;
        header.Code = codeFromCount(count);
        return header;
    });
    return written;
}

// The mat of record 197 as stored.
platform::Result<OpenBracket> withMat(OpenBracket bracket, const QString& path)
{
    auto mat = bracket.file->read(format::kMatRecord);
    if (!mat)
        return unreadable(path, mat.error());
    bracket.tapis = mat.value().record.Code.leftJustified(format::kCode.width, QLatin1Char(' '));
    return bracket;
}

// A file cut short as it stands: its count from its header, or from the
// names of its first sheet when the header is lost; nothing written.
platform::Result<OpenBracket> shownAsItStands(OpenBracket bracket, const QString& dossier,
                                              const QString& codeCategorie, const QString& path)
{
    auto header = bracket.file->read(format::kTitle1Record);
    if (!header)
        return unreadable(path, header.error());
    if (header.value().pastEnd) {
        auto named = countFirstSheet(*bracket.file);
        if (!named)
            return unreadable(path, named.error());
        bracket.nbCombattants = named.value();
    } else {
        bracket.nbCombattants = countFromCode(header.value().record.Code);
    }
    std::tie(bracket.titre1, bracket.titre2) = classTitles(dossier, codeCategorie);
    return withMat(std::move(bracket), path);
}

}  // namespace

QString correctionRacine(const QString& dossier)
{
    auto doubled = [](const QString& d) {
        return d.size() >= 2 && (d.endsWith(QLatin1String("\\\\")) || d.endsWith(QLatin1String("//")));
    };
    return doubled(dossier) ? dossier.chopped(1) : dossier;
}

QString drawFileName(const QString& codeCategorie, bool systematique)
{
    return codeCategorie + (systematique ? QStringLiteral(".tix") : QStringLiteral(".tiv"));
}

int countFromCode(const QString& code)
{
    qsizetype i = 0;
    while (i < code.size() && code.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < code.size() && (code.at(i) == QLatin1Char('-') || code.at(i) == QLatin1Char('+'))) {
        negative = code.at(i) == QLatin1Char('-');
        ++i;
    }
    int value = 0;
    for (; i < code.size() && code.at(i).isDigit() && code.at(i).unicode() < 128; ++i)
        value = value * 10 + (code.at(i).unicode() - '0');
    return negative ? -value : value;
}

QString codeFromCount(int n)
{
    return QLatin1Char(' ') + QString::number(n);
}

std::pair<QString, QString> classTitles(const QString& dossier, const QString& codeCategorie)
{
    // Without a title file the caption shows the weight alone.
    std::pair<QString, QString> titres{QString(), QStringLiteral(" ")};
    const QString fichier = classTitleFile(dossier, codeCategorie);
    if (fichier.isEmpty())
        return titres;
    auto lignes = common::lireLignesFichierTitre(fichier);
    if (lignes) {
        if (!lignes.value().isEmpty())
            titres.first = lignes.value().at(0);
        if (lignes.value().size() > 1)
            titres.second = lignes.value().at(1);
    }
    return titres;
}

QString windowCaption(const QString& poidsCategorie, const QString& titre1, const QString& titre2)
{
    QString titres = titre1 + QLatin1Char(' ') + titre2;
    qsizetype i = 0;
    while (i < titres.size() && titres.at(i) == QLatin1Char(' '))
        ++i;
    return poidsCategorie + QLatin1Char(' ') + titres.mid(i);
}

platform::Result<OpenBracket> Ouvre_Tableau(const QString& dossier, const QString& codeCategorie,
                                            bool systematique, bool mayWrite)
{
    const QString name = drawFileName(codeCategorie, systematique);
    auto path = platform::pathInFolder(dossier.isEmpty() ? QStringLiteral(".") : dossier, name);
    if (!path)
        return path.error();
    auto opened = DrawFile::open(path.value(), DrawFile::Mode::ReadWriteExisting);
    if (!opened) {
        if (opened.error().kind == ErrorKind::NotFound)
            return makeError(ErrorKind::NotFound, platform::wording(messages::kNoSuchDrawFile).arg(path.value()));
        return unreadable(path.value(), opened.error());
    }
    OpenBracket bracket;
    bracket.file = std::move(opened.value());
    DrawFile& file = *bracket.file;

    auto first = file.read(1);
    if (!first)
        return unreadable(path.value(), first.error());
    if (first.value().pastEnd)
        return file.withoutRecord(ErrorKind::Malformed);
    // A file that cannot be a draw is neither shown nor settled: a recount or
    // a bye advance would write into it, and results after them.
    if (platform::Status check = file.drawCheck(); !check)
        return check.error();

    // A file cut short is shown as it stands: nothing is settled in it, and
    // nothing is written past its end from now on.
    auto extent = file.extent();
    if (!extent)
        return unreadable(path.value(), extent.error());
    if (extent.value().cutShort()) {
        file.keepWithin(extent.value().records);
        bracket.cutShort = platform::wording(common::texts::kDrawFileCutShort)
                               .arg(QDir::toNativeSeparators(path.value()))
                               .arg(extent.value().records)
                               .arg(extent.value().tornBytes)
                               .arg(extent.value().drawn);
        return shownAsItStands(std::move(bracket), dossier, codeCategorie, path.value());
    }

    auto count = storedCount(file);
    if (!count)
        return unreadable(path.value(), count.error());
    if (common::Arbre_Tableau::sheetCount(count.value()) == 1) {
        auto named = countFirstSheet(file);
        if (!named)
            return unreadable(path.value(), named.error());
        if (named.value() != count.value() && mayWrite) {
            auto written = recount(file, named.value());
            if (!written)
                return unreadable(path.value(), written.error());
            bracket.recordsWritten += written.value() ? 1 : 0;
        }
        count = named.value();
    }
    std::tie(bracket.titre1, bracket.titre2) = classTitles(dossier, codeCategorie);
    // Without the right to write, the class is shown as it stands: its byes
    // are carried by the PC that may write.
    if (!mayWrite) {
        bracket.nbCombattants = count.value();
        return withMat(std::move(bracket), path.value());
    }
    auto advanced = Avance_Exempts(file, count.value());
    if (!advanced)
        return unreadable(path.value(), advanced.error());
    bracket.recordsWritten += advanced.value();

    auto again = storedCount(file);
    if (!again)
        return unreadable(path.value(), again.error());
    bracket.nbCombattants = again.value();
    return withMat(std::move(bracket), path.value());
}

}  // namespace tableau
