/*
 * Connects the pool sheet view, the final-block view and the main window's pool buttons to a
 * PoolSheet. Every action's PoolOutcome goes through tell(), and refresh() then redraws the sheet,
 * the block, the hints and which buttons are visible. The open pool database is followed by both a
 * file watch and a timer. A re-read is held back while busy(), meaning a dialog or board is open,
 * a cell is being checked or an entry is in progress; followDue_ remembers the held re-read and
 * refresh() runs it once the service is free. Clicks on a final-block fighter open a
 * PoolResultDialog whose validation writes through the sheet.
 */
#include "tableau/pools/windows/pool_sheet_service.h"

#include "common/pool_fight_order.h"
#include "platform/file_watch.h"
#include "platform/ui/dialogs.h"
#include "tableau/bracket/bracket_opening.h"
#include "tableau/frame/refresh_period.h"
#include "tableau/frame/tableau_texts.h"
#include "tableau/frame/windows/click_label.h"
#include "tableau/frame/windows/main_window.h"
#include "tableau/pools/windows/final_block_view.h"
#include "tableau/pools/windows/pool_result_dialog.h"
#include "tableau/pools/windows/pool_sheet_view.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <map>

namespace tableau {

namespace {

// The notices' French design texts, by PoolText.
const char* defaultText(PoolText text)
{
    // These are the fallback texts used when TableauTexts has none for the notice's number. The %1
    // and %2 placeholders are filled from the notice's args by poolNoticeText().
    switch (text) {
    case PoolText::NoRight: return "Les résultats ne peuvent pas être enregistrés sans le code d'accès.";
    case PoolText::CannotOpen: return "La base des poules ne peut pas être ouverte :";
    case PoolText::CannotRead: return "La poule ne peut pas être lue :";
    case PoolText::CannotSave: return "Le combat n'est pas enregistré :";
    case PoolText::CategoryNotWritten:
        return "Le combat est enregistré et la poule classée, mais le fichier des inscrits n'est pas mis à jour :";
    case PoolText::PoolTooLarge:
        return "Cette poule compte plus de six combattants ; la feuille n'en montre que six. Poule (combattants) :";
    case PoolText::CannotSaveRanks: return "Le classement n'est pas enregistré :";
    case PoolText::FinalNeedsTwoPools:
        return "La finale se joue quand la catégorie compte deux poules. Poules de la catégorie :";
    case PoolText::CannotOpenFinal: return "Le bloc des finales ne peut pas être ouvert :";
    case PoolText::FinalSlotEmpty: return "Ce combat n'a pas encore ses deux combattants.";
    case PoolText::EntryPending:
        return "Le combat saisi n'est pas encore enregistré : ENREGISTRER d'abord.";
    case PoolText::FinalPoolsIncomplete:
        return "Le bloc final se fait sur le classement complet des deux poules : rien n'est fait tant que ces "
               "combats des poules n'ont pas de résultat (poule : combat) :";
    case PoolText::FinalBlockFought:
        return "Ce combat du bloc final a déjà un résultat : il n'est pas refait pour le classement des poules. "
               "Combattu (selon le classement) :";
    case PoolText::ScoreInvalid:
        return "Une case de score prend quatre chiffres : ippons, waza-aris, yukos, kokas (1000 : un ippon, 0100 : un "
               "waza-ari), puis au besoin le code de pénalité ou de décision (1 à 4, H, A, F, M) ; les points s'en "
               "calculent. Saisi :";
    case PoolText::RankOutOfRange:
        return "Un classement tapé est un nombre entier de 1 à %1, le nombre de combattants de la poule, ou reste "
               "vide ; rien n'est enregistré. Ligne :";
    case PoolText::FinalRanksNotOnce:
        return "Le bloc final prend le premier et le deuxième de chaque poule : il faut dans chaque poule un seul "
               "combattant classé 1 et un seul classé 2. Rien n'est fait ; corrigez le classement (poule, rang : "
               "combattants) :";
    case PoolText::EmptyBout:
        return "Aucun score n'est tapé : rien n'est enregistré, le combat reste tel qu'il était. Pour l'enregistrer, "
               "tapez le score de chaque combattant, puis ENREGISTRER. Combat :";
    case PoolText::RanksShared:
        return "Classement enregistré. Ces combattants partagent un rang (rang : combattants) :";
    case PoolText::RanksCategoryNotWritten:
        return "Le classement de la poule est enregistré, mais le fichier des inscrits n'est pas mis à jour :";
    case PoolText::BoutChangedElsewhere:
        return "Un autre poste a modifié ce combat depuis que cette feuille l'a lu : rien n'est enregistré ici, pour ne "
               "pas écrire par-dessus. La poule est affichée telle qu'elle est maintenant ; vérifiez-la avant de "
               "reprendre ce combat. Combat :";
    case PoolText::RanksChangedElsewhere:
        return "Un autre poste a modifié cette poule depuis que cette feuille l'a lue : le classement n'est pas "
               "enregistré, pour ne pas écrire un classement ancien par-dessus. La poule est affichée telle qu'elle "
               "est maintenant ; Modifier Classement pour la reclasser.";
    case PoolText::FinalBlockChangedSince:
        return "Un autre poste a changé le bloc final depuis la question : rien n'est enregistré. Enregistrez de "
               "nouveau pour voir ce qui en dépend maintenant.";
    case PoolText::CorrectionDeclined: return "Rien n'est enregistré dans la poule : le bloc final garde ses combats.";
    case PoolText::ScoreHint:
        return "Tapez le score de chaque combattant, quatre chiffres : ippons, waza-aris, yukos, kokas (1000 pour un "
               "ippon, 0100 pour un waza-ari), puis s'il en a une sa pénalité (1 à 4) ou sa décision (H, A, F, M : il "
               "perd, l'autre gagne par ippon). Puis ENREGISTRER.";
    case PoolText::LevelPlaces:
        return "Places %1 à %2 à égalité : leurs résultats entre eux ne les départagent pas. Un combat de barrage "
               "décide de ces places ; tapez ensuite son classement (Modifier Classement, puis Enregistrer "
               "Classement). À égalité :";
    case PoolText::HeadingEncounters: return "Renc.";
    case PoolText::HeadingBouts: return "Comb.";
    case PoolText::HeadingPoints: return "Pts";
    case PoolText::WordingEncounters: return "Rencontres gagnées : le classement de la poule les compte d'abord";
    case PoolText::WordingBouts: return "Combats gagnés : ils comptent après les rencontres gagnées";
    case PoolText::WordingPoints: return "Points : ils comptent après les combats gagnés";
    case PoolText::TeamEncounterHint:
        return "Un clic sur la case d'une rencontre, ou sur son étiquette sous la grille (« 1x3 »), ouvre sa feuille "
               "de rencontre, dont les combats se disputent au tableau d'affichage. Les cases de la poule ne "
               "prennent pas les scores de ses combats.";
    case PoolText::EncounterAwaitsDecider:
        return "Rencontre %1 enregistrée à égalité : elle attend son combat décisif. Ses combats gagnés et ses "
               "points comptent déjà ; un clic sur elle rouvre sa feuille pour le disputer. Rencontre :";
    case PoolText::TeamNeedsSheet:
        return "Une rencontre par équipes se dispute sur sa feuille de rencontre, que seul le chronomètre ouvre : "
               "cochez « Chronomêtre Oui/Non » et « Equipe Oui/Non » dans les paramètres. Les cases de la poule ne "
               "prennent pas les scores de ses combats.";
    }
    // A value outside the listed cases gets an empty fallback.
    return "";
}

}  // namespace

PoolSheetService::PoolSheetService(TableauState& state, MainWindow& feuille)
    : state_(state), mainWindow_(feuille), sheet_(state, feuille.frames())
{
    QFrame* cadre2 = mainWindow_.Cadre2();
    QPalette black = cadre2->palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    cadre2->setPalette(black);
    view_ = new PoolSheetView(cadre2);
    view_->setObjectName(QStringLiteral("PoolSheetView"));
    // The sheet view is placed at the top of Cadre2 only when that frame has a vertical box
    // layout.
    if (auto* layout = qobject_cast<QVBoxLayout*>(cadre2->layout()))
        layout->insertWidget(0, view_);
    QFrame* frame2 = mainWindow_.FRAME2();
    blockView_ = new FinalBlockView(mainWindow_.Label6(0), mainWindow_.Label6(1), frame2);
    blockView_->setObjectName(QStringLiteral("FinalBlockView"));
    // The block view takes stretch 1, so it gets the space left over in FRAME2's box layout.
    if (auto* layout = qobject_cast<QBoxLayout*>(frame2->layout()))
        layout->insertWidget(0, blockView_, 1);
    // The block's back is the menu-text colour of the Windows schemes, black,
    // under its white captions; never the sheet's text colour.
    QPalette menuText = frame2->palette();
    menuText.setColor(QPalette::Window, Qt::black);
    menuText.setColor(QPalette::WindowText, Qt::white);
    frame2->setPalette(menuText);
    frame2->setAutoFillBackground(true);

    // The watch and the timer both lead to followPoolDatabase(). Neither starts here;
    // followOpenDatabase() points the watch at the database and starts the timer once a class is
    // open.
    watch_ = new platform::FileWatch(this);
    connect(watch_, &platform::FileWatch::changed, this, &PoolSheetService::followPoolDatabase);
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("PoolRefreshTimer"));
    refreshTimer_->setInterval(kRefreshPeriodMs);
    connect(refreshTimer_, &QTimer::timeout, this, &PoolSheetService::followPoolDatabase);

    // A language change redraws everything, because every caption and hint is looked up again in
    // refresh().
    connect(&mainWindow_, &MainWindow::languageChanged, this, &PoolSheetService::refresh);
    connect(view_, &PoolSheetView::boutClicked, this, &PoolSheetService::Label3_Click);
    connect(view_, &PoolSheetView::cellClicked, this, &PoolSheetService::Text3_Click);
    // Typed text goes straight into the sheet; it is checked only when the cell is left, in
    // cellFinished().
    connect(view_, &PoolSheetView::cellEdited, this,
            [this](int i, int j, const QString& text) { sheet_.setCell(i, j, text); });
    connect(view_, &PoolSheetView::cellFinished, this, &PoolSheetService::cellFinished);
    connect(view_, &PoolSheetView::rankEdited, this,
            [this](int row, const QString& text) { sheet_.setRankBox(row, text); });
    connect(blockView_, &FinalBlockView::fighterClicked, this, &PoolSheetService::Label5_Click);
    // Each pool button tells the outcome its handler returns and then redraws; the handler must
    // return a PoolOutcome.
    auto button = [this](QPushButton* b, auto handler) {
        connect(b, &QPushButton::clicked, this, [this, handler] {
            tell(handler());
            refresh();
        });
    };
    button(mainWindow_.Command7(), [this] { return sheet_.Command7_Click(); });
    button(mainWindow_.Command8(), [this] { return sheet_.Command8_Click(); });
    button(mainWindow_.Command9(), [this] { return sheet_.Command9_Click(); });
    button(mainWindow_.Command10(0), [this] { return sheet_.Command10_Click(0); });
    button(mainWindow_.Command10(1), [this] { return sheet_.Command10_Click(1); });
    button(mainWindow_.Command11(), [this] { return sheet_.Command11_Click(); });
    // Command12 has nothing to report, so it returns an empty outcome, which tell() skips.
    button(mainWindow_.Command12(), [this] {
        sheet_.Command12_Click();
        return PoolOutcome();
    });
    // The sheet asks before a final-block correction; only a Yes answer returns true.
    sheet_.setBlockQuestion([this](const FinalBlockCorrection& asked, FinalBlockAsker asker) {
        // Over the board or the encounter sheet when the save comes from one.
        QWidget* over = QApplication::activeModalWidget();
        return platform::Dialogs::message(over != nullptr ? over : &mainWindow_,
                                          finalBlockQuestion(state_, asked, asker), platform::MessageButtons::YesNo,
                                          platform::MessageIcon::Question)
               == platform::MessageAnswer::Yes;
    });
    refresh();
}

QString poolNoticeText(const TableauState& state, const PoolNotice& notice)
{
    TableauTexts texts(state);
    // The notice's number is the key into the kFormePoule texts, with the French text as the
    // default.
    QString text = texts.text(kFormePoule, int(notice.text), QString::fromUtf8(defaultText(notice.text)));
    // Each arg replaces the lowest-numbered placeholder still left. For LevelPlaces with args 3
    // and 4, the result begins "Places 3 à 4", and the names are then appended on a new line as
    // the detail.
    for (const QString& arg : notice.args)
        text = text.arg(arg);
    if (!notice.detail.isEmpty())
        text += QLatin1Char('\n') + notice.detail;
    return text;
}

void PoolSheetService::tell(const PoolOutcome& said, QWidget* parent)
{
    // The sheet may rewrite the outcome before it is shown.
    const PoolOutcome outcome = sheet_.explained(said);
    // The operator's own no: the entry stays as it was, nothing to tell.
    if (!outcome || outcome->text == PoolText::CorrectionDeclined)
        return;
    // The outcomes listed here are shown with the Information icon; every other outcome gets
    // Exclamation.
    const bool warning = outcome->text == PoolText::NoRight || outcome->text == PoolText::FinalSlotEmpty
                         || outcome->text == PoolText::EntryPending || outcome->text == PoolText::FinalPoolsIncomplete
                         || outcome->text == PoolText::ScoreInvalid || outcome->text == PoolText::RankOutOfRange
                         || outcome->text == PoolText::FinalRanksNotOnce || outcome->text == PoolText::EmptyBout
                         || outcome->text == PoolText::RanksShared || outcome->text == PoolText::TeamNeedsSheet
                         || outcome->text == PoolText::BoutChangedElsewhere
                         || outcome->text == PoolText::RanksChangedElsewhere
                         || outcome->text == PoolText::FinalBlockChangedSince;
    platform::Dialogs::message(parent ? parent : &mainWindow_, poolNoticeText(state_, *outcome), platform::MessageButtons::Ok,
                               warning ? platform::MessageIcon::Information : platform::MessageIcon::Exclamation);
}

// The watch and timer are set, and the sheet is redrawn, before any notice or chooser appears, so
// a failed open leaves nothing being followed.
void PoolSheetService::opened(const PoolOutcome& outcome)
{
    followOpenDatabase();
    refresh();
    if (outcome && outcome->text == PoolText::CannotOpen) {
        // No such database: the chooser, as when any opening fails; a file
        // that is there but cannot be opened is named first.
        if (!outcome->detail.isEmpty())
            tell(outcome);
        mainWindow_.chooseClassFile();
        return;
    }
    // After a successful open, the title shows the class's weight and its two titles; tell() then
    // reports any notice that came with the open.
    const OpenClass& classe = state_.classe;
    mainWindow_.setWindowTitle(windowCaption(classe.shownWeight(), classe.gTitre1, classe.gTitre2));
    tell(outcome);
}

bool PoolSheetService::Ouvre_Fichier_Poule()
{
    opened(sheet_.Ouvre_Fichier_Poule());
    return sheet_.isOpen();
}

void PoolSheetService::Ouvre_Poule()
{
    opened(sheet_.Ouvre_Poule());
}

// The pending entry is saved, or its refusal is told, while the database is still open; only then
// is the database closed and following stopped.
void PoolSheetService::closePoolDatabase()
{
    // Results typed in are never dropped with the class: saved first, or
    // the operator hears why not.
    tell(sheet_.savePendingEntry());
    sheet_.closePoolDatabase();
    followOpenDatabase();
    refresh();
}

QString PoolSheetService::watchedPath() const
{
    return watch_->path();
}

// Clearing followDue_ drops any re-read held back for the previous database.
void PoolSheetService::followOpenDatabase()
{
    // The timer runs while a class is open whatever the setting says, so
    // that a setting ticked in the parameters holds at its next tick.
    followDue_ = false;
    // An empty path stops the watch.
    if (!sheet_.isOpen()) {
        watch_->watch(QString());
        refreshTimer_->stop();
        return;
    }
    watch_->watch(sheet_.database().path());
    refreshTimer_->start();
}

bool PoolSheetService::busy() const
{
    // While this is true, a file change or timer tick does not re-read the pool under an open
    // window or a half-typed entry.
    return windowsOpen_ > 0 || checkingCell_ || sheet_.entryInProgress();
}

void PoolSheetService::followPoolDatabase()
{
    // following_ stops a nested call while a re-read is running. The gRafraichir setting is read
    // on each tick, which is why the timer runs even when the setting is off.
    if (following_ || !sheet_.isOpen() || !state_.settings.gRafraichir)
        return;
    if (busy()) {
        // The held re-read is run later by refresh(), once busy() turns false.
        followDue_ = true;
        return;
    }
    followDue_ = false;
    following_ = true;
    if (sheet_.followDatabase())
        refresh();
    following_ = false;
}

void PoolSheetService::Label3_Click(int index)
{
    PoolSheet::Entry entry = PoolSheet::Entry::None;
    // The sheet reports through entry what the click opened: the scoreboard, the encounter sheet
    // or a typed entry.
    PoolOutcome outcome = sheet_.Label3_Click(index, entry);
    // The sheet is redrawn before the notice, so the message appears over the pool as it now
    // stands.
    refresh();
    tell(outcome);
    if (entry == PoolSheet::Entry::Scoreboard) {
        showBoard();
    } else if (entry == PoolSheet::Entry::EncounterSheet) {
        showEncounterSheet();
        ++windowsOpen_;  // what it said is read before the sheet moves
        tell(sheet_.encounterClosed());
        --windowsOpen_;
    }
    if (entry == PoolSheet::Entry::Typed) {
        const int a = state_.fight.gPlace1;
        const int b = state_.fight.gPlace2;
        // Cell boxes are numbered 10*row + column. With gPlace1 = 2 and gPlace2 = 5, focus goes to
        // cell 25.
        view_->Text3(10 * a + b)->setFocus();
    }
    // Redrawn again because the scoreboard or encounter sheet may have changed the pool while it
    // was open.
    refresh();
}

void PoolSheetService::Text3_Click(int i, int j)
{
    // An individual bout's cells are typed into once its label chose it.
    if (!state_.classe.isTeamClass())
        return;
    // A cell that does not belong to a bout of this pool size has no position and is ignored.
    if (const std::optional<int> position = common::poolBoutPosition(sheet_.poolSize(), i, j))
        Label3_Click(PoolSheet::labelIndex(sheet_.poolSize(), *position));
}

void PoolSheetService::Label5_Click(int index)
{
    PoolFinalBlock::Entry entry = PoolFinalBlock::Entry::None;
    PoolOutcome outcome = sheet_.Label5_Click(index, entry);
    tell(outcome);
    switch (entry) {
    case PoolFinalBlock::Entry::ResultDialog: {
        // Counts as an open window, so following waits until the dialog ends.
        ++windowsOpen_;
        PoolResultDialog dialog(
            state_,
            [this](const QString& winner, const QString& loser) { return sheet_.validateResultDialog(winner, loser); },
            [this](QWidget* parent, const PoolNotice& notice) { tell(notice, parent); }, &mainWindow_);
        // The clicked fighter is the winner side shown in the dialog; the opponent is the block
        // label at state_.fight.gPlace2.
        const common::Base_Categorie::PouleRow& winner = sheet_.finalBlock().qualifier(index);
        dialog.fill(sheet_.finalBlock().label(index), winner.club, winner.ligue, winner.ir);
        dialog.showOpponent(sheet_.finalBlock().label(state_.fight.gPlace2));
        platform::Dialogs::exec(dialog);
        --windowsOpen_;
        break;
    }
    case PoolFinalBlock::Entry::Scoreboard: showBoard(); break;
    case PoolFinalBlock::Entry::EncounterSheet: showEncounterSheet(); break;
    case PoolFinalBlock::Entry::None: break;
    }
    refresh();
}

void PoolSheetService::showBoard()
{
    // The board is modal and the count is held while it runs, so busy() stays true for its whole
    // life.
    ++windowsOpen_;
    requiredPart(mainWindow_.services().poolScoreboard, "pool scoreboard").showPoolBout(sheet_.boardBout(), sheet_);
    --windowsOpen_;
}

void PoolSheetService::showEncounterSheet()
{
    ++windowsOpen_;
    requiredPart(mainWindow_.services().poolEncounter, "pool encounter sheet")
        .showPoolEncounter(sheet_.boardBout(), sheet_);
    --windowsOpen_;
}

void PoolSheetService::cellFinished(int i, int j)
{
    // Leaving the cell again while its refusal is shown says it once.
    if (checkingCell_)
        return;
    checkingCell_ = true;
    const PoolOutcome refused = sheet_.checkTypedCell(i, j);
    refresh();
    if (refused) {
        tell(refused);
        // The refused cell takes focus with its text selected, so the operator can type over it.
        QLineEdit* cell = view_->Text3(10 * i + j);
        cell->setFocus();
        cell->selectAll();
    }
    checkingCell_ = false;
}

void PoolSheetService::refresh()
{
    // A team class's cells take no bout score: their hint says how its
    // encounters are fought.
    PoolText hint = PoolText::ScoreHint;
    if (state_.classe.isTeamClass())
        hint = state_.settings.gChrono && state_.teamEncounters() ? PoolText::TeamEncounterHint : PoolText::TeamNeedsSheet;
    view_->setScoreHint(poolNoticeText(state_, PoolNotice{hint, {}}));
    const auto said = [this](PoolText text) { return poolNoticeText(state_, PoolNotice{text, {}}); };
    view_->setTotalsHeadings(
        {said(PoolText::HeadingEncounters), said(PoolText::HeadingBouts), said(PoolText::HeadingPoints)},
        {said(PoolText::WordingEncounters), said(PoolText::WordingBouts), said(PoolText::WordingPoints)});
    QStringList level;
    // Each undecided range of places adds one line, with its first and last place as args and the
    // names as the detail.
    for (const LevelPlaces& places : sheet_.undecided()) {
        level << poolNoticeText(state_, PoolNotice{PoolText::LevelPlaces, sheet_.namesAt(places).join(QStringLiteral(", ")),
                                                   {QString::number(places.first), QString::number(places.last)}});
    }
    // Encounters saved level are named under the grid and on their label.
    std::map<int, QString> waiting;
    // Pairs from awaitingDecider() are 1-based fighter numbers, hence the row(a - 1) below. A pair
    // that is not a bout of this pool size is skipped.
    for (const auto& [a, b] : sheet_.awaitingDecider()) {
        const std::optional<int> position = common::poolBoutPosition(sheet_.poolSize(), a, b);
        if (!position)
            continue;
        const int index = PoolSheet::labelIndex(sheet_.poolSize(), *position);
        const QString caption = common::poolFightOrder(sheet_.poolSize())[std::size_t(*position)].caption();
        const QString names = QStringLiteral("%1 - %2").arg(sheet_.row(a - 1).nom.trimmed(), sheet_.row(b - 1).nom.trimmed());
        waiting[index] = poolNoticeText(state_, PoolNotice{PoolText::EncounterAwaitsDecider, names, {caption}});
        level << waiting[index];
    }
    view_->setLevelNote(level.join(QLatin1Char('\n')));
    // Tooltips are set only on labels from index 30 up for which labelBout() is true; a label that
    // is no longer waiting gets its tooltip cleared.
    for (int index = 30; index < PoolSheet::kLabels; ++index) {
        if (PoolSheet::labelBout(index))
            view_->Label3(index)->setToolTip(waiting.count(index) ? waiting[index] : QString());
    }
    view_->showSheet(sheet_);
    blockView_->showBlock(sheet_.finalBlock());
    // The final block lies over the sheet and its buttons: while it is
    // shown, only its own controls can be reached.
    const bool sheetShown = !mainWindow_.frames().frame2;
    view_->setVisible(sheetShown);
    mainWindow_.Command7()->setVisible(sheetShown && sheet_.navigationVisible());
    mainWindow_.Command8()->setVisible(sheetShown && sheet_.navigationVisible());
    mainWindow_.Command9()->setVisible(sheetShown && sheet_.enregistrerShown());
    mainWindow_.Command10(0)->setVisible(sheetShown && !sheet_.rankEditing());
    mainWindow_.Command10(1)->setVisible(sheetShown && sheet_.rankEditing());
    mainWindow_.showFrames();
    // A re-reading that waited for the entry runs as soon as it has ended.
    if (followDue_ && !busy())
        followPoolDatabase();
}

}  // namespace tableau
