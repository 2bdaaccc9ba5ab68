#include "tableau/teams/windows/team_encounter_runner.h"

#include "platform/ui/dialogs.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/sheets/bracket_print_job.h"
#include "tableau/sheets/pool_print_job.h"
#include "tableau/teams/encounter_save.h"
#include "tableau/teams/team_composition.h"
#include "tableau/teams/team_database.h"
#include "tableau/teams/team_encounter.h"
#include "tableau/teams/team_reports.h"
#include "tableau/teams/windows/encounter_sheet_window.h"
#include "tableau/teams/windows/team_line_up_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace tableau {

namespace {

// Texts of the sheet's form key.
enum SheetText {
    kSauvegarder = 950,
    kNotSaved = 951,
    kNoWinner = 952,
    kNotHandedOn = 953,
    kNotOpened = 954,
    kNothingImported = 956,
    kNotPrinted = 957,
    kPdfWritten = 958,
    kNobodyLinedUp = 959,
    // The reports' own words.
    kWon = 7401,
    kPlaces = 7402,
    kNoPlaces = 7403,
    kPoolUnfought = 7404,
    kPoolUnranked = 7405,
    kTotals = 8310,
};

}  // namespace

TeamEncounterRunner::TeamEncounterRunner(TableauState& state, QWidget* parent, Hooks hooks)
    : state_(state), parent_(parent), hooks_(std::move(hooks)), printer_(hooks_.printersAvailable)
{
}

TeamEncounterRunner::~TeamEncounterRunner() = default;

QString TeamEncounterRunner::text(const char* forme, int number, const QString& fallback) const
{
    return TableauTexts(state_).text(forme, number, fallback);
}

void TeamEncounterRunner::tell(const QString& message) const
{
    platform::Dialogs::message(sheet_ != nullptr ? static_cast<QWidget*>(sheet_) : parent_, message);
}

void TeamEncounterRunner::run(const QString& key, const HandOver& handOver, const MayStore& mayStore)
{
    const char* forme = EncounterSheetWindow::kForme;
    const bool writable = state_.run.gModifAutorisee;
    EncounterClass classe{state_.classe.gCodeCategorie, state_.classe.gDossierCategorie,
                          state_.classe.gSystemeTableau, state_.settings.gEqDivision7,
                          state_.settings.gEqDivisionF7};
    auto opened = TeamEncounter::open(classe, state_.fight.gEquipe1, state_.fight.gEquipe2);
    if (!opened) {
        tell(text(forme, kNotOpened, QStringLiteral("La rencontre ne peut pas être ouverte : %1")).arg(opened.error().message));
        return;
    }
    TeamEncounter& encounter = opened.value();
    state_.fight.gEquipe1 = encounter.team(0);
    state_.fight.gEquipe2 = encounter.team(1);
    state_.classe.gTableCategorie = encounter.tableCategorie();
    state_.classe.gTailleEquipe = encounter.tailleEquipe();

    EncounterSheet sheet = encounter.blankSheet();
    for (int side = 0; side < 2; ++side) {
        auto prepared = encounter.prepareTeam(side, writable);
        if (!prepared) {
            tell(text(forme, kNotOpened, QStringLiteral("La rencontre ne peut pas être ouverte : %1"))
                     .arg(prepared.error().message));
            return;
        }
        if (encounter.slot(side) >= 1) {
            TeamComposition composition(encounter.database(), encounter.sexe(), encounter.team(side),
                                        encounter.slot(side), std::clamp(encounter.tailleEquipe() - 1, 1, 7));
            TeamLineUpWindow window(composition, writable,
                                     [this](int number, const QString& fallback) {
                                         return text(TeamLineUpWindow::kForme, number, fallback);
                                     },
                                     parent_);
            if (window.DBGrid1()->rowCount() == 0) {
                tell(text(forme, kNothingImported, QStringLiteral("Aucun combattant de %1 dans le fichier de la catégorie."))
                         .arg(encounter.team(side)));
            }
            // Closed by its close box with nobody lined up: the encounter is
            // given up, as it could not be fought.
            if (platform::Dialogs::exec(window) != QDialog::Accepted && writable) {
                auto lined = composition.linedUp();
                if (lined && lined.value() == 0) {
                    tell(text(forme, kNobodyLinedUp,
                              QStringLiteral("La rencontre n'est pas ouverte : %1 n'a aucun combattant aligné."))
                             .arg(encounter.team(side)));
                    return;
                }
            }
        }
        if (platform::Status filled = encounter.fillSheet(side, sheet); !filled) {
            tell(text(forme, kNotOpened, QStringLiteral("La rencontre ne peut pas être ouverte : %1"))
                     .arg(filled.error().message));
            return;
        }
    }

    const EncounterSlots slots{encounter.sexe(), {encounter.slot(0), encounter.slot(1)}};
    EncounterSheetWindow::Hooks hooks;
    hooks.fightBout = [this](int row) -> std::optional<std::pair<QString, QString>> {
        if (!hooks_.scoreboard || sheet_ == nullptr)
            return std::nullopt;
        state_.scoreboard.gRencontreCombat = row;
        return hooks_.scoreboard(sheet_->sheet(), row);
    };
    hooks.print = [this, &encounter, key](int button, const EncounterSheet& shown) {
        if (platform::Status s = rewriteBoutRows(encounter.database(), key, shown); !s) {
            tell(text(EncounterSheetWindow::kForme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1")).arg(s.error().message));
            return;
        }
        const QString title = TeamReports::title(hooks_.mainCaption ? hooks_.mainCaption() : QString());
        printReports({{button == 0 ? TeamReports::kRencontre : TeamReports::kTable,
                       TeamReports::encounterSettings(encounter.database().path(), key, title),
                       encounter.team(0) + QStringLiteral(" - ") + encounter.team(1)}});
    };
    hooks.closing = [this, &encounter, writable, key, slots, &handOver, &mayStore, forme](const EncounterSheet& shown) {
        if (!writable)
            return;
        if (platform::Dialogs::message(sheet_, text(forme, kSauvegarder, QStringLiteral("Sauvegarder: ")),
                                       platform::MessageButtons::YesNo) != platform::MessageAnswer::Yes)
            return;
        if (mayStore) {
            if (platform::Status s = mayStore(); !s) {
                tell(text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1")).arg(s.error().message));
                return;
            }
        }
        if (platform::Status s = storeEncounter(encounter.database(), key, shown, slots); !s) {
            tell(text(forme, kNotSaved, QStringLiteral("La rencontre n'est pas enregistrée : %1")).arg(s.error().message));
            return;
        }
        const EncounterTotals totals = shown.recount();
        const std::optional<int> winner = encounterWinner(totals);
        if (!winner) {
            tell(text(forme, kNoWinner, QStringLiteral("Victoires et points égaux : aucun vainqueur n'est reporté.")));
            return;
        }
        if (handOver) {
            if (platform::Status s = handOver(*winner, totals); !s)
                tell(text(forme, kNotHandedOn, QStringLiteral("Le résultat n'est pas reporté : %1")).arg(s.error().message));
        }
    };

    EncounterSheetWindow window(sheet, state_.settings.gCouleurFond, writable,
                          [this](int number, const QString& fallback) {
                              return text(EncounterSheetWindow::kForme, number, fallback);
                          },
                          hooks, parent_);
    sheet_ = &window;
    platform::Dialogs::exec(window);
    window.finish();
    sheet_ = nullptr;
}

TeamBannerTexts TeamEncounterRunner::bannerTexts() const
{
    TeamBannerTexts texts;
    if (sheet_ == nullptr)
        return texts;
    texts.equipeGauche = sheet_->Label1(0)->text();
    texts.equipeDroite = sheet_->Label2(0)->text();
    texts.victoiresGauche = sheet_->Label5(0)->text();
    texts.victoiresDroite = sheet_->Label5(1)->text();
    texts.pointsGauche = sheet_->Label5(4)->text();
    texts.pointsDroite = sheet_->Label5(5)->text();
    const int row = state_.scoreboard.gRencontreCombat;
    if (row >= 1 && row <= kEncounterRows)
        texts.poidsCombat = sheet_->Label3(row)->text();
    return texts;
}

TeamReportTexts TeamEncounterRunner::reportTexts() const
{
    TeamReportTexts words;
    words.totals = text(EncounterSheetWindow::kForme, kTotals, words.totals);
    words.won = text(EncounterSheetWindow::kForme, kWon, words.won);
    words.places = text(EncounterSheetWindow::kForme, kPlaces, words.places);
    words.noPlaces = text(EncounterSheetWindow::kForme, kNoPlaces, words.noPlaces);
    words.poolUnfought = text(EncounterSheetWindow::kForme, kPoolUnfought, words.poolUnfought);
    words.poolUnranked = text(EncounterSheetWindow::kForme, kPoolUnranked, words.poolUnranked);
    return words;
}

void TeamEncounterRunner::printReports(const QList<TeamReportPrinter::Job>& jobs)
{
    const platform::PrintedDocuments printed = printer_.print(
        sheet_ != nullptr ? static_cast<QWidget*>(sheet_) : parent_, state_.classe.gDossierCategorie, jobs,
        reportTexts());
    if (printed.cancelled)
        return;
    const char* forme = EncounterSheetWindow::kForme;
    QStringList failed;
    QStringList pdfs;
    for (const platform::Result<QString>& document : printed.documents) {
        if (!document)
            failed << document.error().message;
        else if (!document.value().isEmpty())
            pdfs << QDir::toNativeSeparators(document.value());
    }
    if (!failed.isEmpty())
        tell(text(forme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1")).arg(failed.join(QLatin1Char('\n'))));
    if (!pdfs.isEmpty())
        tell(text(forme, kPdfWritten, QStringLiteral("Pas d'imprimante : le document est dans %1")).arg(pdfs.join(QLatin1Char('\n'))));
}

void TeamEncounterRunner::printAll()
{
    auto file = Base_Equipe::path(state_.classe.gDossierCategorie, state_.classe.gCodeCategorie,
                                  state_.classe.gSystemeTableau);
    if (!file || !QFile::exists(file.value())) {
        tell(text(EncounterSheetWindow::kForme, kNotPrinted, QStringLiteral("Rien n'est imprimé : %1"))
                 .arg(file ? QStringLiteral("%1: no team encounter saved yet").arg(QDir::toNativeSeparators(file.value()))
                           : file.error().message));
        return;
    }
    const QString title = TeamReports::title(hooks_.mainCaption ? hooks_.mainCaption() : QString());
    const QString stem = Base_Equipe::stem(state_.classe.gCodeCategorie, state_.classe.gSystemeTableau);
    // The class's places from its own file: the pool database, whose final
    // block gives them, or the draw file.
    const OpenClass& classe = state_.classe;
    const platform::Result<QString> placesFile = classe.gSystemeTableau
                                                     ? BracketPrintJob::drawFilePath(classe, state_.settings.gSystematique)
                                                     : PoolPrintJob::databasePath(classe);
    printReports({{TeamReports::kRencontre, TeamReports::wholeSettings(file.value(), title), stem + QStringLiteral(" rencontres")},
                  {TeamReports::kRecap, TeamReports::wholeSettings(file.value(), title), stem + QStringLiteral(" recap")},
                  {TeamReports::kPlaces,
                   TeamReports::placesSettings(placesFile ? placesFile.value() : QString(), !classe.gSystemeTableau,
                                               state_.settings.gMaster, title),
                   stem + QStringLiteral(" classement")}});
}

}  // namespace tableau
