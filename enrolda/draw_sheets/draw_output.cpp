/*
 * Turns an accepted weight-class draw into its own DrawSheetData copy, decides how that copy is
 * shown, saves its files and prints its sheets. sheetData gathers the copy from the draw's tables,
 * the settings and the texts. sheets() classifies it once from PoolDecision, and printsPools,
 * cutPools, orientation and printSheets all follow that classification. save() first checks for a
 * stale pool database, then writes the draw file and/or the pool database, removes the stale file,
 * and only then sets saved_ and savedFiles_. print() refuses until saved_ is set, then passes a
 * fresh canvas to printSheets, which ends the document.
 */
#include "enrolda/draw_sheets/draw_output.h"

#include "common/base_categorie.h"
#include "common/draw_file.h"
#include "common/ecrit_fichier_tiv.h"
#include "enrolda/draw/weight_class_draw.h"
#include "enrolda/draw_sheets/bracket_sheet.h"
#include "enrolda/draw_sheets/draw_sheet_legend.h"
#include "enrolda/draw_sheets/pool_sheets.h"
#include "enrolda/frame/enrolda_messages.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"
#include "platform/file_lock.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace enrolda {

namespace {

// Texts of the pool sheets, under form key SAISIE.
constexpr int kTextePoule = 400;
constexpr int kTexteOrdreCombats = 401;
constexpr int kTexteSansClassesEquipe = 405;
constexpr int kTexteCategorie = 7400;
constexpr int kTexteJudokas = 7401;
constexpr int kTexteEquipes = 7402;
constexpr int kTexteNumero = 7403;
constexpr int kTexteOrdreCombattants = 7404;
// Stage labels take consecutive numbers from here: sheetData reads texteTours[k] under 7405 + k,
// so the five stages use 7405 to 7409.
constexpr int kTextePremierTour = 7405;

// Why a bracket draw was not saved: the pool database of the class's earlier
// pool draw could not go.
platform::Error stalePoolsKept(const QString& path, const platform::Error& why)
{
    // Keeps the kind of the underlying error (InUse, Io, NotFound), so a caller can still tell a
    // held file from a failed one; only the message is reworded around the native-separator path.
    return {why.kind, platform::wording(messages::kStalePoolsKept).arg(QDir::toNativeSeparators(path), why.message)};
}

// The pool database of an earlier pool draw of the class, when one stands.
// InUse when a mat holds it open: it cannot go.
platform::Result<std::optional<QString>> earlierPools(const common::WeightClassDraw::PoolClass& classe)
{
    // A path that cannot be formed is returned as that error, before any existence test.
    auto path = common::Base_Categorie::pathIn(classe.folder, classe.sex, classe.ageLetter, classe.weightCode);
    if (!path)
        return path.error();
    // No file means there is nothing to remove, and the save goes on with an empty optional.
    if (!QFileInfo::exists(path.value()))
        return std::optional<QString>();
    // Asked here rather than at removal, so that save() can refuse before writing the draw file.
    if (platform::Status free = platform::checkNotInUse(path.value()); !free)
        return stalePoolsKept(path.value(), free.error());
    return std::optional<QString>(path.value());
}

}  // namespace

// Copies everything out of the draw and the state, so later changes to either do not reach the
// sheets.
DrawSheetData DrawOutput::sheetData(const WeightClassDraw& tirage, const EnroldaState& state, EnroldaTexts& texts,
                                    const QString& workingFolder)
{
    const EnroldaSettings& settings = state.settings;
    DrawSheetData data;
    data.classe.folder = state.category.gRepertoireTirage();
    data.classe.sex = state.category.gSexe();
    data.classe.ageLetter = tirage.gAgeFichier;
    data.classe.weightCode = tirage.gCodePoids;
    data.classe.weightLabel = tirage.gLibellePoids;
    data.weightShown = tirage.gPoidsAffiche;
    data.classe.ageCode = state.category.gCodeAge();

    data.nbCombattants = tirage.gNbCombattants;
    // Slot s of the draw lands at index s - 1, so slot 1 is tableauPlaces[0].
    for (int s = 1; s <= WeightClassDraw::kMaxCombattants; ++s)
        data.tableauPlaces.append(tirage.gTableauPlaces[s]);
    // Index 0 holds an empty string so that competitor c stays at index c, matching the numbers
    // stored in tableauPlaces.
    for (int c = 0; c <= WeightClassDraw::kMaxCombattants; ++c)
        data.lignesCombattants.append(c == 0 ? QString() : tirage.gLignesCombattants[c]);
    data.titre1 = tirage.gTitre1;
    data.titre2 = tirage.gTitre2;

    data.niveau = settings.gNiveau;
    data.miniCbt = settings.gMiniCbt;
    data.modeTableauFinal = state.gModeTableauFinal;
    data.modePoule = settings.gModePoule;
    data.repechage = settings.gRepechage;
    data.doubleRepechage = settings.gDoubleRepechage;
    data.master = settings.gMaster;
    data.infos = settings.gInfos;
    // The information file is read only when the settings ask for it; otherwise infoLines stays
    // empty.
    if (data.infos)
        data.infoLines = DrawSheetLegend::readInfoLines(workingFolder);
    data.lieuPesee = settings.gLieuPesee.trimmed();
    data.heureNonOfficielle = settings.gHeureNonOfficielle.trimmed();
    data.heureOfficielle = settings.gHeureOfficielle.trimmed();
    data.eqDivision = settings.gEqDivision;
    data.eqDivisionF = settings.gEqDivisionF;

    const char* forme = EnroldaTexts::kFormeSaisie;
    // Each lookup passes the built-in default as its fallback, so a missing entry keeps the
    // DrawSheetData default.
    data.textePoule = texts.text(forme, kTextePoule, data.textePoule);
    data.texteOrdreCombats = texts.text(forme, kTexteOrdreCombats, data.texteOrdreCombats);
    data.texteSansClassesEquipe = texts.text(forme, kTexteSansClassesEquipe, data.texteSansClassesEquipe);
    data.texteCategorie = texts.text(forme, kTexteCategorie, data.texteCategorie);
    data.texteJudokas = texts.text(forme, kTexteJudokas, data.texteJudokas);
    data.texteEquipes = texts.text(forme, kTexteEquipes, data.texteEquipes);
    data.texteNumero = texts.text(forme, kTexteNumero, data.texteNumero);
    data.texteOrdreCombattants = texts.text(forme, kTexteOrdreCombattants, data.texteOrdreCombattants);
    for (int k = 0; k < data.texteTours.size(); ++k)
        data.texteTours[k] = texts.text(forme, kTextePremierTour + k, data.texteTours[k]);
    return data;
}

DrawOutput::DrawOutput(DrawSheetData data) : data_(std::move(data)) {}

DrawOutput::Sheets DrawOutput::sheets(const DrawSheetData& data)
{
    // Bracket and PoolSystem map straight through; the two small-class reasons fall through to the
    // size test below.
    switch (data.poolDecision().reason(data.nbCombattants)) {
    case PoolReason::Bracket:
        return Sheets::Bracket;
    case PoolReason::PoolSystem:
        return Sheets::PoolSystem;
    case PoolReason::FewerThanEight:
    case PoolReason::AtMostMiniCbt:
        break;
    }
    // A small class fits the single small-pools page only up to kSmallSheetMost. A larger one,
    // possible with a high miniCbt at INT, is cut as the pool system's.
    return data.nbCombattants <= PoolCut::kSmallSheetMost ? Sheets::SmallPools : Sheets::PoolSystem;
}

bool DrawOutput::printsPools(const DrawSheetData& data)
{
    return sheets(data) != Sheets::Bracket;
}

platform::Result<PoolCut> DrawOutput::cutPools(const DrawSheetData& data)
{
    return sheets(data) == Sheets::SmallPools ? PoolCut::smallCategory(data) : PoolCut::poolSystem(data);
}

platform::Status DrawOutput::printSheets(platform::PageCanvas& canvas, const DrawSheetData& data,
                                         DrawSheetContext& context)
{
    // An error from the cut or from the draw file returns before any page is drawn and before
    // endDoc.
    if (printsPools(data)) {
        platform::Result<PoolCut> cut = cutPools(data);
        if (!cut)
            return cut.error();
        // cutPools chose the cut by the same sheets() result, so the cut and the printer chosen
        // here always match.
        if (sheets(data) == Sheets::PoolSystem)
            PoolSheets::Decoupe_Poules(canvas, data, cut.value(), context);
        else
            PoolSheets::Imprime_Petites_Poules(canvas, data, cut.value());
    } else {
        // Read before the first page, so a file that cannot be read leaves
        // no half-printed document.
        platform::Result<BracketSheet::Records> records = BracketSheet::readDrawFile(data);
        if (!records)
            return records.error();
        BracketSheet::Imprime_Tableau_Tirage(canvas, data, records.value(), context);
    }
    return canvas.endDoc();
}

platform::PageOrientation DrawOutput::orientation() const
{
    // Pool sheets are landscape at any size; a bracket turns landscape only above 32 competitors,
    // so 33 is landscape and 32 portrait.
    if (printsPools() || data_.nbCombattants > DrawSheetData::kPortraitLimit)
        return platform::PageOrientation::Landscape;
    return platform::PageOrientation::Portrait;
}

QString DrawOutput::documentName() const
{
    const common::WeightClassDraw::PoolClass& c = data_.classe;
    // completeBaseName drops only the last suffix of the draw file's name.
    return QFileInfo(common::DrawFile::fileName(c.sex, c.ageLetter, c.weightCode)).completeBaseName();
}

platform::Status DrawOutput::save(const platform::Clock& clock)
{
    // A call after a successful save writes nothing, so printing again cannot store the pools
    // twice.
    if (saved_)
        return {};
    QStringList written;
    // A bracket leaves no pool database of an earlier pool draw of the class
    // behind: Tableau, the fight orders and the results would read the class
    // as those pools. Asked before anything is written, so that a pool a mat
    // holds open leaves both files as they were.
    std::optional<QString> stalePools;
    // Only a bracket draw looks for an earlier pool database; a pools draw writes its own database
    // below.
    if (!printsPools()) {
        platform::Result<std::optional<QString>> pools = earlierPools(data_.classe);
        if (!pools)
            return pools.error();
        stalePools = pools.value();
    }
    // Skipped in the pool system, where only the pool database is written.
    if (writesDrawFile()) {
        common::WeightClassDraw::DrawFileInput input;
        input.folder = data_.classe.folder;
        input.sex = data_.classe.sex;
        input.ageLetter = data_.classe.ageLetter;
        input.weightCode = data_.classe.weightCode;
        input.competitorCount = data_.nbCombattants;
        // The writer numbers slots from 1; index 0 stays unused.
        input.places = QList<int>{0} + data_.tableauPlaces;
        input.lines = data_.lignesCombattants;
        input.title1 = data_.titre1;
        input.title2 = data_.titre2;
        platform::Result<QString> path = common::WeightClassDraw::Ecrit_Fichier_TIV(input, clock);
        if (!path)
            return path.error();
        written.append(path.value());
    }
    // A small class outside final-bracket mode and outside the pool system reaches both branches,
    // writing the draw file and then the pool database.
    if (printsPools()) {
        platform::Result<PoolCut> cut = cutPools(data_);
        if (!cut)
            return cut.error();
        platform::Result<QString> path = cut.value().save(data_.classe);
        if (!path)
            return path.error();
        written.append(path.value());
    }
    if (stalePools) {
        // Held open since the question above: the draw file just written is
        // written again with the next try.
        if (platform::Status removed = platform::removeFile(*stalePools);
            !removed && removed.error().kind != platform::ErrorKind::NotFound)
            return stalePoolsKept(*stalePools, removed.error());
    }
    // Recorded only after every step has succeeded; a failure anywhere leaves saved_ false and
    // savedFiles_ unchanged.
    savedFiles_ = written;
    saved_ = true;
    return {};
}

platform::Status DrawOutput::print(platform::PageBackend& backend, DrawSheetContext& context) const
{
    // Refused with Invalid, naming the document, because the bracket is read back from the draw
    // file that save() writes.
    if (!saved_)
        return platform::makeError(platform::ErrorKind::Invalid,
                                   platform::wording(messages::kDrawNotSaved)
                                       .arg(documentName()));
    // Each call builds a new canvas on backend, and printSheets ends its document.
    platform::PageCanvas canvas(backend);
    return printSheets(canvas, data_, context);
}

}  // namespace enrolda
