/*
 * Gathers everything a bracket sheet needs before it is drawn. drawFilePath finds the open class's
 * draw file. prepare then opens that file read only, copies its records and adds the settings,
 * titles and translated texts from sheetTexts. Each step returns an error rather than partial
 * input, so a blank class code, a file that is not there or a failed open stops prepare before any
 * record is copied.
 */
#include "tableau/sheets/bracket_print_job.h"

#include "common/draw_file.h"
#include "platform/folder_lookup.h"
#include "tableau/bracket/bracket_opening.h"
#include "tableau/frame/tableau_messages.h"
#include "tableau/frame/tableau_texts.h"

#include <QFileInfo>

namespace tableau {

platform::Result<QString> BracketPrintJob::drawFilePath(const OpenClass& classe, bool systematique)
{
    // A class code that is blank after trimming means no weight class is open.
    if (classe.gCodeCategorie.trimmed().isEmpty())
        return platform::makeError(platform::ErrorKind::Invalid, platform::wording(messages::kNoWeightClassOpen));
    // An empty class folder is taken as the current directory.
    const QString folder = classe.gDossierCategorie.isEmpty() ? QStringLiteral(".") : classe.gDossierCategorie;
    platform::Result<QString> path =
        platform::pathInFolder(folder, drawFileName(classe.gCodeCategorie, systematique));
    // A path that pathInFolder refuses passes through with its own error; a path it accepts must
    // also exist as a file.
    if (path && !QFileInfo::exists(path.value()))
        return platform::makeError(platform::ErrorKind::NotFound, platform::wording(messages::kNoSuchDrawFile).arg(path.value()));
    return path;
}

BracketSheetTexts BracketPrintJob::sheetTexts(TableauTexts& texts)
{
    BracketSheetTexts sheet;
    // The French defaults stand for any text the table lacks. The footer has no default in
    // BracketSheetTexts, so its default is given here.
    sheet.tapis = texts.text(kForme, kTexteTapis, QStringLiteral("Tapis N°"));
    sheet.piedDePage = texts.text(kForme, kTextePiedDePage,
                                  QStringLiteral("Feuille de tableau arrêtée à l'impression ; visa du responsable de tapis :"));
    sheet.categorie = texts.text(kForme, kTexteCategorie, sheet.categorie);
    sheet.feuille = texts.text(kForme, kTexteNumero, sheet.feuille);
    sheet.judokas = texts.text(kForme, kTexteJudokas, sheet.judokas);
    sheet.equipes = texts.text(kForme, kTexteEquipes, sheet.equipes);
    sheet.selection3 = texts.text(kForme, kTexteSelection3, sheet.selection3);
    sheet.selection5 = texts.text(kForme, kTexteSelection5, sheet.selection5);
    sheet.unfinished = texts.text(kForme, kTexteUnfinished, sheet.unfinished);
    return sheet;
}

platform::Result<BracketSheetInput> BracketPrintJob::prepare(const TableauState& state, TableauTexts& texts)
{
    const platform::Result<QString> path = drawFilePath(state.classe, state.settings.gSystematique);
    if (!path)
        return path.error();
    auto file = common::DrawFile::open(path.value(), common::DrawFile::Mode::ReadOnly);
    if (!file)
        return file.error();

    BracketSheetInput input;
    input.records = SheetRecords::load(*file.value());
    const TableauSettings& s = state.settings;
    // The repechage tables in force are chosen from the double and simple repechage settings taken
    // together.
    input.settings = {s.gMaster, s.gAfficheRepechage, s.gSimpleRep, s.gDoubleRep,
                      common::Zone_Repechage::tablesInForce(s.gDoubleRep, s.gSimpleRep)};
    input.titre1 = state.classe.gTitre1;
    input.titre2 = state.classe.gTitre2;
    input.poidsCategorie = state.classe.shownWeight();
    input.teamClass = state.classe.isTeamClass();
    input.texts = sheetTexts(texts);
    return input;
}

}  // namespace tableau
