// Imprevo's main window at its start and when a language is chosen: the
// texts loaded and the captions translated, the settings its boxes keep read
// and stored, and the system panel opened and closed (Système > Modifier).
#include "imprevo/frame/windows/main_window.h"

#include "common/competition_system.h"
#include "common/program_language.h"
#include "imprevo/frame/windows/day_order_panel.h"
#include "imprevo/frame/windows/main_window_controls.h"
#include "imprevo/frame/windows/main_window_texts.h"
#include "imprevo/frame/windows/mat_boxes_panel.h"
#include "imprevo/frame/windows/print_options_panel.h"
#include "imprevo/frame/windows/system_panel.h"
#include "imprevo/frame/windows/weight_class_menu.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QStackedWidget>

namespace imprevo {

namespace {

using controls::design;
using controls::shown;
using main_window_texts::kTexteTitre;
using main_window_texts::kTitreFenetre;

constexpr int kTexteBoutonOk = 940;  // and the four answers after it
constexpr int kTexteEdition = 2;
constexpr char kEditionKav[] = "KAV";
constexpr int kTexteSysteme = 3;
constexpr int kTexteModifier = 4;
constexpr int kTexteLegendeSysteme = 5;
constexpr int kTexteLegendeModifier = 6;

// Messages.
constexpr int kParametresNonEnregistres = 907;
constexpr int kTextesIllisibles = 908;
constexpr int kChoisirLangue = 910;

}  // namespace

// ---------------------------------------------------------------- start-up

void MainWindow::Form_Load()
{
    // Form_Load runs at start-up and again each time the system panel closes, so every step here
    // must be safe to repeat.
    state_.gProgramme = QString::fromLatin1(ImprevoTexts::kProgramme);
    state_.gForme = QString::fromLatin1(ImprevoTexts::kFormePrincipale);
    // If loading fails, Charge_Langue opens the system panel. Form_Load still goes on and
    // translates with the texts it can get.
    Charge_Langue();

    ImprevoTexts texts = this->texts();
    // "TALMO" is only the fallback when the text is missing. The list is hidden only when the
    // trimmed word equals "KAV".
    const QString edition = texts.text(ImprevoTexts::kFormePrincipale, kTexteEdition, QStringLiteral("TALMO"));
    // The edition word only ever hid an entry that no edition shows.
    if (QStringView(edition).trimmed() == QLatin1String(kEditionKav))
        pds_->hideSecondList();
    // The captions follow gColLangue. Charge_Langue updates it only after a successful load, so a
    // failed load leaves the captions in the last language that loaded.
    translateCaptions(texts);

    if (printer_)
        printer_->setPageOrientation(QPageLayout::Portrait);
    // The date in the language the texts speak: translateCaptions made it
    // the process's locale.
    frame1_->setDateImprimee(QLocale().toString(services_.clock.now().date(), QStringLiteral("dd MMM yyyy")));
    // The stored settings are read and applied again here, after the captions are translated.
    applySettings(Charge_Parametres(services_.store));
    // The mats start shrunk: three boxes per mat, with the down arrow showing.
    mats_->setEnlarged(false);
}

void MainWindow::Charge_Langue()
{
    // The settings are read first so that gLangue and the system folder come from the store before
    // any language is applied.
    applySettings(Charge_Parametres(services_.store));
    // The reason a text table cannot be read is worded in the language the
    // panel then speaks, not in the one loaded before.
    common::applyLanguage(common::kTextesImprevo, state_.systemFolderPath(),
                          state_.gLangue - ImprevoTexts::kColonneFrancais);
    const LanguageLoad load = imprevo::Charge_Langue(state_.systemFolderPath(), state_.gLangue);
    // The list shows the languages of the table now in use, and nothing else.
    frame5_->setLanguages(load.names);
    // There are two failures: no language chosen yet, or a table that could not be read. Both open
    // the system panel through fich_modif_Click. They return before gColLangue is changed.
    if (!load.status) {
        if (load.choiceNeeded)
            // The first start: the panel also says which system the
            // results count places by.
            frame5_->showHint(message(kChoisirLangue, "Choisissez une langue dans la liste, puis Valider.")
                              + QLatin1Char('\n')
                              + common::competitionSystemLine(state_.gMasters ? common::CompetitionSystem::PlayOff
                                                                              : common::CompetitionSystem::Repechage,
                                                              [this](int number, const QString& french) {
                                                                  // The texts are fetched again on each call, so the
                                                                  // line uses whatever table is loaded when it runs.
                                                                  return texts().text(ImprevoTexts::kFormePrincipale, number, french);
                                                              }));
        else
            frame5_->showProblem(message(kTextesIllisibles, "Les textes et les langues n'ont pas pu être lus :")
                                 + QLatin1Char('\n') + load.status.error().message);
        fich_modif_Click();
        return;
    }
    frame5_->clearNotice();
    frame5_->selectLanguage(load.selection);
    // gColLangue moves to the new language only here, once the table has loaded.
    state_.gColLangue = state_.gLangue;
}

// Each caption is looked up by its number. The fallback is the caption shown now, with "&&" made
// plain. So a missing text keeps the last caption shown, and the result goes through
// ImprevoTexts::literal before it is set.
void MainWindow::translateCaptions(ImprevoTexts& texts)
{
    // Every box of the program speaks the language chosen, its buttons too.
    platform::Dialogs::setAnswerCaptionsFrom(
        [&texts](int number, const QString& design) { return texts.text(ImprevoTexts::kFormePrincipale, number, design); }, kTexteBoutonOk);
    common::applyLanguage(common::kTextesImprevo, state_.systemFolderPath(),
                          state_.gColLangue - ImprevoTexts::kColonneFrancais);
    auto translate = [&texts](int id, const QString& current) { return texts.text(ImprevoTexts::kFormePrincipale, id, current); };
    auto menuTitle = [&](QMenu* m, int id) {
        m->setTitle(ImprevoTexts::literal(translate(id, shown(m->title()))));
    };
    auto actionText = [&](QAction* a, int id) {
        a->setText(ImprevoTexts::literal(translate(id, shown(a->text()))));
    };
    setWindowTitle(translate(kTexteTitre, design(kTitreFenetre)));
    menuTitle(sx_, 100);
    actionText(mas_, 101);
    actionText(fem_, 102);
    pds_->translate(translate);
    menuTitle(combat_, 210);
    actionText(edition_, 211);
    actionText(voir_, 212);
    actionText(imprime_, 220);
    actionText(resul_, 230);
    actionText(catTapis_, 240);
    actionText(ordrecat_, 250);
    actionText(fin_, 260);

    // Two texts switch the System menu and its entry on or off; a text that
    // is no truth value leaves them as they are.
    if (const auto on = platform::vb::CBool(translate(kTexteSysteme, shown(fichSystem_->title()))))
        fichSystem_->setEnabled(*on);
    if (const auto on = platform::vb::CBool(translate(kTexteModifier, shown(fichModif_->text()))))
        fichModif_->setEnabled(*on);
    // Texts 3 and 4 only turn the System entries on or off. Their captions come from texts 5 and
    // 6.
    menuTitle(fichSystem_, kTexteLegendeSysteme);
    actionText(fichModif_, kTexteLegendeModifier);

    // These labels take the translated text as it comes, without the shown and literal steps used
    // for menus and actions.
    const std::pair<QLabel*, int> labels[] = {{label6_, 305}, {label7_, 306}, {label9_[0], 320}, {label9_[1], 321}};
    for (const auto& [l, id] : labels)
        l->setText(translate(id, l->text()));
    frame1_->translate(translate);
    frame3_->translate(translate);
    frame5_->translate(translate);
    mats_->translate(translate);
}

// The order matters. gDossierSysteme must be set before systemFolderPath() is called for the
// system panel.
void MainWindow::applySettings(const ImprevoSettings& s)
{
    frame3_->setJours(s.jours);
    text4_->setText(s.officieuse);
    text3_->setText(s.officielle);
    text5_[0]->setText(s.titre);
    text5_[1]->setText(s.lieu);
    state_.gDossierSysteme = s.systeme;
    state_.gLangue = s.langue;
    frame5_->setSystemFolder(s.systeme, state_.systemFolderPath());
    frame3_->setMasters(s.masters);
    state_.gMasters = s.masters;
    mats_->setTapis(s.tapis);
    frame1_->setCouleur(s.couleur);
}

// Gathers the settings from several places. Days, colour, titles and mats come through boxes().
// Language and masters come from the state. The folder comes from the system panel. The weigh-in
// times come straight from the hidden boxes.
ImprevoSettings MainWindow::settings() const
{
    const MainWindowBoxes b = boxes();
    ImprevoSettings s;
    s.jours = b.jours;
    s.langue = state_.gLangue;
    s.systeme = frame5_->systemFolder();
    s.couleur = b.couleur;
    s.officieuse = text4_->text();
    s.officielle = text3_->text();
    s.titre = b.titre;
    s.lieu = b.lieu;
    s.tapis = b.tapis;
    s.masters = state_.gMasters;
    return s;
}

void MainWindow::Sauve_Parametres()
{
    const platform::Status saved = imprevo::Sauve_Parametres(services_.store, settings());
    if (!saved)
        tellNotSaved(saved.error());
}

void MainWindow::tellNotSaved(const platform::Error& error)
{
    tell(message(kParametresNonEnregistres, "Les paramètres n'ont pas pu être enregistrés :") + QLatin1Char('\n')
             + error.message,
         true);
}

// Saves after each edit and reports only the first failure in a run of failures. A successful save
// resets this. For example, fail, fail, succeed, fail gives two messages.
void MainWindow::keepBoxes()
{
    const platform::Status saved = imprevo::Sauve_Parametres(services_.store, settings());
    if (saved) {
        keepFailureTold_ = false;
        return;
    }
    if (keepFailureTold_)
        return;
    keepFailureTold_ = true;
    tellNotSaved(saved.error());
}

// textEdited fires for typing, not for setText, and clicked does not fire for setChecked. So
// applySettings and the panels filling themselves never start a save.
void MainWindow::keepBoxesAsTheyChange()
{
    QList<QLineEdit*> typed = {text3_, text4_, text5_[0], text5_[1]};
    for (QLineEdit* box : frame3_->dayBoxes())
        typed.append(box);
    for (QLineEdit* box : mats_->categoryBoxes())
        typed.append(box);
    for (QLineEdit* box : typed)
        connect(box, &QLineEdit::textEdited, this, &MainWindow::keepBoxes);
    // The colour box is found by its object name. If no such box exists, clicking colour saves
    // nothing.
    if (auto* couleur = frame1_->findChild<QCheckBox*>(QStringLiteral("Check1")))
        connect(couleur, &QCheckBox::clicked, this, &MainWindow::keepBoxes);
}

// ---------------------------------------------------------------- the system panel

void MainWindow::fich_modif_Click()
{
    // On close, an empty choice (-1) becomes kAucuneLangue. Otherwise the list index is moved to
    // the table's column. The settings are saved first so that Form_Load reads the new language
    // back from the store.
    const bool open = !fichModif_->isChecked();
    fichModif_->setChecked(open);
    if (open) {
        upper_->setCurrentWidget(frame5_);
        frame5_->showSystemFolder();
        return;
    }
    upper_->setCurrentIndex(0);
    const int language = frame5_->chosenLanguage();
    state_.gLangue = language < 0 ? LanguageLoad::kAucuneLangue : language + ImprevoTexts::kColonneFrancais;
    Sauve_Parametres();
    Form_Load();
}

void MainWindow::Label10_DblClick()
{
    // The folder field becomes editable only after a double-click on its label.
    frame5_->allowSystemFolderEdit();
}

}  // namespace imprevo
