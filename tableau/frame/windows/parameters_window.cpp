/*
 * Shows and edits TableauState::parametres in the "Paramêtres" dialog. The constructor builds the
 * boxes, the language list, the mat field and the computer-name fields. Each user edit writes
 * straight into the model, and a box click also re-shows the whole model and the system note.
 * Form_Load must run at each opening: it fills the model, translates, shows it and arms done(),
 * which writes the settings once through ParametersModel::close. Captions are looked up in form
 * kFormeParametres, in the column of the language the list shows, with the French design text as
 * fallback.
 */
#include "tableau/frame/windows/parameters_window.h"

#include "common/competition_system.h"
#include "tableau/frame/tableau_settings.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tableau {

namespace {

// Design captions indexed by box number. Caption i belongs to the model's box i, and translate
// also uses i as that box's text number.
const char* const kTextesCases[ParametersModel::kNombreCases] = {
    "Chronomêtre Oui/Non", "Equipe Oui/Non",         "Français/Anglais",      "Mot de Passe",
    "Statistiques",        "Equipe Masculine 7 Cbt", "Equipe Féminine 7 Cbt", "Entrée des Techniques",
    "Rafraichier Ecran",   "Judogi Bleu",            "Poules Oui/Non",        "Affiche Repechages",
    "Systématique  Oui/Non", "Double Repéchages",    "Simple Repéchage",      "Grand Prix",
    "Master",              "Affiche Pénalités",
};
// Captions of the three computer-name fields. Their text numbers in kNumerosNoms sit at the same
// index.
const char* const kTextesNoms[ParametersModel::kNombreNomsOrdinateur] = {
    "Nom Ordinateur Chrono", "Nom Ordinateur Combat", "Nom Ordinateur Affichage TV"};
constexpr int kNumerosNoms[ParametersModel::kNombreNomsOrdinateur] = {20, 21, 22};
// Text numbers of the window's other captions, looked up in translate.
constexpr int kNumeroLabel1 = 1050;
// The captions the window always showed in French, translated so that it
// speaks one language.
constexpr int kNumeroLangue = 1051;
constexpr int kNumeroTapis = 1052;
constexpr int kNumeroTitre = 1053;
constexpr int kNumeroFermer = 1054;
constexpr int kNumeroNomsHorsReseau = 1055;

// The boxes in the window's two columns: options, then the competition system.
constexpr int kColonneOptions[] = {0, 1, 5, 6, 4, 7, 8, 3, 9, 2};
// The two columns together place boxes 0 to 17, each exactly once. Column 0 follows the order
// above, not the box numbers.
constexpr int kColonneSysteme[] = {10, 11, 12, 13, 14, 15, 16, 17};

}  // namespace

ParametersWindow::ParametersWindow(TableauState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("frmparametre"));
    setWindowTitle(QStringLiteral("Paramêtres"));

    for (int i = 0; i < ParametersModel::kNombreCases; ++i) {
        designTexts_[std::size_t(i)] = QString::fromUtf8(kTextesCases[i]);
        auto* box = new QCheckBox(designTexts_[std::size_t(i)], this);
        box->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        // clicked fires only on a user action, not on setChecked, so showModel never loops back
        // here. showModel runs again because the model applies its coupling rules and may change
        // other boxes.
        connect(box, &QCheckBox::clicked, this, [this, i](bool checked) {
            state_.parametres.setChecked(i, checked);
            showModel();
            showSystem();
        });
        check1_[std::size_t(i)] = box;
    }
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    // As tall as its languages, not the list's default height: the window
    // stays small enough for a laptop's screen.
    list1_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // showModel blocks this signal while it clears and refills the list. Otherwise clear() would
    // report row -1 and overwrite languageIndex.
    connect(list1_, &QListWidget::currentRowChanged, this, &ParametersWindow::showLanguage);
    label4_ = new QLabel(QStringLiteral("Langue"), this);
    label4_->setObjectName(QStringLiteral("Label4"));
    label2_ = new QLabel(QStringLiteral("Tapis N°"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    // textEdited, not textChanged, so showModel's setText does not write the same text back.
    connect(text1_, &QLineEdit::textEdited, this, [this](const QString& text) { state_.parametres.mat = text; });
    for (int k = 0; k < ParametersModel::kNombreNomsOrdinateur; ++k) {
        label3Design_[std::size_t(k)] = QString::fromUtf8(kTextesNoms[k]);
        label3_[std::size_t(k)] = new QLabel(label3Design_[std::size_t(k)], this);
        label3_[std::size_t(k)]->setObjectName(QStringLiteral("Label3(%1)").arg(k));
        text2_[std::size_t(k)] = new QLineEdit(this);
        text2_[std::size_t(k)]->setObjectName(QStringLiteral("Text2(%1)").arg(k));
        connect(text2_[std::size_t(k)], &QLineEdit::textEdited, this,
                [this, k](const QString& text) { state_.parametres.computerNames[std::size_t(k)] = text; });
    }
    label1_ = new QLabel(QStringLiteral("Les modifications seront effectives apres redemarrage de l'application"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->hide();
    systemNote_ = new QLabel(this);
    systemNote_->setObjectName(QStringLiteral("CompetitionSystem"));
    systemNote_->setWordWrap(true);
    systemNote_->hide();
    fermer_ = new QPushButton(QStringLiteral("Fermer"), this);
    fermer_->setObjectName(QStringLiteral("Fermer"));
    // Without autoDefault, Enter in a line edit does not press Fermer and close (and write) the
    // settings.
    fermer_->setAutoDefault(false);
    connect(fermer_, &QPushButton::clicked, this, &QDialog::accept);

    auto* boxes = new QGridLayout;
    int row = 0;
    for (int i : kColonneOptions)
        boxes->addWidget(check1_[std::size_t(i)], row++, 0);
    row = 0;
    for (int i : kColonneSysteme)
        boxes->addWidget(check1_[std::size_t(i)], row++, 1);
    auto* language = new QVBoxLayout;
    language->addWidget(label4_);
    language->addWidget(list1_);
    // The language block spans rows 0 to 5 of column 2, beside both box columns.
    boxes->addLayout(language, 0, 2, 6, 1);

    auto* fields = new QGridLayout;
    fields->addWidget(label2_, 0, 0);
    fields->addWidget(text1_, 0, 1);
    for (int k = 0; k < ParametersModel::kNombreNomsOrdinateur; ++k) {
        fields->addWidget(label3_[std::size_t(k)], k + 1, 0);
        fields->addWidget(text2_[std::size_t(k)], k + 1, 1);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(systemNote_);
    layout->addLayout(boxes);
    layout->addLayout(fields);
    layout->addWidget(label1_);
    layout->addWidget(fermer_, 0, Qt::AlignRight);
    // Opened at the size its content needs, never smaller.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

void ParametersWindow::Form_Load()
{
    state_.parametres.fill(state_);
    // The system note shows only when languageStored finds no language in the ini file.
    systemNote_->setVisible(!languageStored(state_.location.iniPath));
    translate();
    showModel();
    // The window is made once: without the first start's line, it takes
    // the size of what it shows now.
    adjustSize();
    // done() writes only while closed_ is false. closed_ starts true, so a close before any
    // Form_Load writes nothing, and each opening allows exactly one write.
    closed_ = false;
}

int ParametersWindow::textColumn() const
{
    const int chosen = state_.parametres.languageIndex;
    // Row 1 gives column kColonneFrancais + 1. No row (-1) keeps the program's current column
    // gColLangue.
    return chosen < 0 ? state_.langue.gColLangue : LanguageState::kColonneFrancais + chosen;
}

void ParametersWindow::showLanguage(int row)
{
    state_.parametres.languageIndex = row;
    translate();
    // namesTip_ has just been translated, so the read-only fields get the tip again in the new
    // language.
    for (QLineEdit* box : text2_)
        box->setToolTip(state_.parametres.computerNamesEditable ? QString() : namesTip_);
}

void ParametersWindow::showSystem()
{
    // Master wins over Double Repechage, which wins over Simple. With both ticked, the note names
    // PlayOff.
    const ParametersModel& model = state_.parametres;
    // As the boxes stand: what closing will write.
    const common::CompetitionSystem system =
        model.checked(ParametersModel::Master)            ? common::CompetitionSystem::PlayOff
        : model.checked(ParametersModel::DoubleRepechage) ? common::CompetitionSystem::DoubleRepechage
                                                          : common::CompetitionSystem::SimpleRepechage;
    TableauTexts texts(state_, textColumn());
    systemNote_->setText(common::competitionSystemLine(system, [&texts](int number, const QString& french) {
        return texts.text(TableauTexts::kFormeParametres, number, french);
    }));
}

void ParametersWindow::translate()
{
    // Sets the language state's program and form names before any lookup below.
    state_.langue.gProgramme = QString::fromLatin1(TableauTexts::kProgramme);
    state_.langue.gForme = QString::fromLatin1(TableauTexts::kFormeParametres);
    TableauTexts texts(state_, textColumn());
    const char* forme = TableauTexts::kFormeParametres;
    for (int i = 0; i < ParametersModel::kNombreCases; ++i)
        check1_[std::size_t(i)]->setText(texts.text(forme, i, designTexts_[std::size_t(i)]));
    label1_->setText(texts.text(forme, kNumeroLabel1, label1_->text()));
    label4_->setText(texts.text(forme, kNumeroLangue, QStringLiteral("Langue")));
    label2_->setText(texts.text(forme, kNumeroTapis, QStringLiteral("Tapis N°")));
    setWindowTitle(texts.text(forme, kNumeroTitre, QStringLiteral("Paramêtres")));
    fermer_->setText(texts.text(forme, kNumeroFermer, QStringLiteral("Fermer")));
    namesTip_ = texts.text(forme, kNumeroNomsHorsReseau,
                           QStringLiteral("Les noms des ordinateurs du tapis ne servent qu'en mode réseau : ils ne "
                                          "se changent pas hors de ce mode."));
    for (int k = 0; k < ParametersModel::kNombreNomsOrdinateur; ++k)
        label3_[std::size_t(k)]->setText(texts.text(forme, kNumerosNoms[k], label3Design_[std::size_t(k)]));
    showSystem();
}

void ParametersWindow::showModel()
{
    const ParametersModel& model = state_.parametres;
    for (int i = 0; i < ParametersModel::kNombreCases; ++i) {
        QCheckBox* box = check1_[std::size_t(i)];
        // Keeps setChecked from reaching the box's handlers while the model is copied onto the
        // boxes.
        const QSignalBlocker blocker(box);
        box->setChecked(model.checked(i));
        box->setEnabled(model.box(i).enabled);
        box->setVisible(model.box(i).visible);
    }
    {
        const QSignalBlocker blocker(list1_);
        list1_->clear();
        list1_->addItems(model.languages);
        // A languageIndex of -1 leaves no row selected.
        list1_->setCurrentRow(model.languageIndex);
    }
    text1_->setText(model.mat);
    // Each box stays beside its label; out of network mode it shows the
    // name kept and says why it cannot be changed.
    for (int k = 0; k < ParametersModel::kNombreNomsOrdinateur; ++k) {
        QLineEdit* box = text2_[std::size_t(k)];
        box->setText(model.computerNames[std::size_t(k)]);
        box->setEnabled(model.computerNamesEditable);
        box->setToolTip(model.computerNamesEditable ? QString() : namesTip_);
    }
}

void ParametersWindow::done(int result)
{
    // accept, reject (Escape, the close box) and Fermer all end in done. closing_ keeps what close
    // wrote, and the guard stops a second done from writing again.
    if (!closed_) {
        closed_ = true;
        closing_ = state_.parametres.close(state_);
    }
    QDialog::done(result);
}

}  // namespace tableau
