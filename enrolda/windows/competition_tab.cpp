/*
 * Builds the "Compétition" tab: the folder list and its category files on the left, and on the
 * right the option frames, the title boxes and the logos. The sex and draw mode options write to
 * the state when clicked. The age options only emit ageChosen, and the window reports back through
 * checkAge and uncheckAge. The title boxes write the titles file at every edit and on a
 * double-click, and report a failure once until a write succeeds. translate and
 * translateAgeCaptions replace the design captions with texts looked up by number, and the age
 * captions also depend on the settings.
 */
#include "enrolda/windows/competition_tab.h"

#include "common/age_groups.h"
#include "enrolda/frame/enrolda_ini_format.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/frame/windows/edition_artwork.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/ui/dialogs.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// The tab's texts are looked up under the entry form's key.
constexpr const char* kFormeCompetitionTab = EnroldaTexts::kFormeSaisie;

constexpr char kVersion[] = "1.0";

// text is the number looked up in the language texts. design is the caption shown until translate
// runs, and it is passed to the lookup along with the number.
struct OptionCaption {
    int text;
    const char* design;
};

// The heading of the competition folder's category files.
constexpr OptionCaption kCategoryFiles{7030, "Catégories de ce dossier :"};

// The options and their design captions.
constexpr OptionCaption kOption1[] = {{101, "Féminines"}, {102, "Masculins"}};
// The age options name the suite's age groups, in its order.
constexpr OptionCaption kOption2[] = {{103, common::kAgeGroups[common::kSeniors].men},
                                      {104, common::kAgeGroups[common::kJuniors].men},
                                      {105, common::kAgeGroups[common::kCadets].men},
                                      {106, common::kAgeGroups[common::kMinimes].men},
                                      {112, common::kAgeGroups[common::kBenjamins].men}};
constexpr OptionCaption kOption3[] = {{133, "Tableau"}, {134, "Poule"}, {135, "Tableau Final"}};
// Indexed like kOption1: option 0 ("Féminines") sets "F" and option 1 sets "M".
constexpr const char* kSexes[] = {"F", "M"};

}  // namespace

CompetitionTab::CompetitionTab(EnroldaState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    dir1_ = new FolderList(this);
    categoryFilesLabel_ = new QLabel(QString::fromUtf8(kCategoryFiles.design), this);
    categoryFilesLabel_->setObjectName(QStringLiteral("CategoryFilesLabel"));
    categoryFiles_ = new QListWidget(this);
    categoryFiles_->setObjectName(QStringLiteral("CategoryFiles"));
    // The file list is for display only: it allows no selection and takes no focus.
    categoryFiles_->setSelectionMode(QAbstractItemView::NoSelection);
    categoryFiles_->setFocusPolicy(Qt::NoFocus);
    // The list of category files is refreshed each time the folder changes.
    connect(dir1_, &FolderList::folderChanged, this, &CompetitionTab::showCategoryFiles);

    // Each frame gets a vertical layout of its own. The Maximum vertical policy keeps it from
    // growing taller than its options.
    auto makeFrame = [this](const char* name, const QString& caption) {
        auto* frame = new QGroupBox(caption, this);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        new QVBoxLayout(frame);
        return frame;
    };
    frame1_ = makeFrame("Frame1", QStringLiteral("&Sexe"));
    frame1_->setToolTip(QStringLiteral("Choix du sexe de la catégorie"));
    for (int i = 0; i < int(option1_.size()); ++i) {
        option1_[i] = new QRadioButton(QString::fromUtf8(kOption1[i].design), frame1_);
        option1_[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        frame1_->layout()->addWidget(option1_[i]);
        connect(option1_[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame1_->layout())->addStretch();

    frame2_ = makeFrame("Frame2", QStringLiteral("Age"));
    frame2_->setToolTip(QStringLiteral("Choix de la catégorie d'âge"));
    for (int i = 0; i < int(option2_.size()); ++i) {
        option2_[i] = new QRadioButton(QString::fromUtf8(kOption2[i].design), frame2_);
        option2_[i]->setObjectName(QStringLiteral("Option2_%1").arg(i));
        // A checked auto-exclusive button cannot be unchecked with setChecked(false). Here the
        // exclusivity is kept by checkAge instead, so uncheckAge and setAgeOptions can leave every
        // age unchecked.
        option2_[i]->setAutoExclusive(false);
        frame2_->layout()->addWidget(option2_[i]);
        connect(option2_[i], &QRadioButton::clicked, this, [this, i] { Q_EMIT ageChosen(i); });
    }
    static_cast<QVBoxLayout*>(frame2_->layout())->addStretch();
    // The ages stay disabled and unchecked until a sex is chosen.
    setAgeOptions(false);

    frame5_ = makeFrame("Frame5", QStringLiteral("Tirage"));
    for (int i = 0; i < int(option3_.size()); ++i) {
        option3_[i] = new QRadioButton(QString::fromUtf8(kOption3[i].design), frame5_);
        option3_[i]->setObjectName(QStringLiteral("Option3_%1").arg(i));
        frame5_->layout()->addWidget(option3_[i]);
        connect(option3_[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
    }
    static_cast<QVBoxLayout*>(frame5_->layout())->addStretch();
    // Only the button is checked here. The state's mode flags are set only by a click in
    // Option3_Click.
    option3_[0]->setChecked(true);
    // The sexes are made non-exclusive for the same reason as the ages, so that clearChoice can
    // uncheck both; Option1_Click keeps at most one checked.
    for (QRadioButton* sex : option1_)
        sex->setAutoExclusive(false);

    label1_ = new QLabel(QStringLiteral("Titre de la Compétition"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label2_ = new QLabel(QStringLiteral("Date et Lieu"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Double CLICK pour enregistrer"));
    text2_ = new QLineEdit(this);
    text2_->setObjectName(QStringLiteral("Text2"));
    // Both title boxes stay hidden until showTitles. The filter catches double-clicks, and every
    // keystroke writes the titles.
    for (QLineEdit* box : {text1_, text2_}) {
        box->installEventFilter(this);
        box->hide();
        connect(box, &QLineEdit::textEdited, this, &CompetitionTab::EnregistreFichierPar);
    }
    label3_ = new QLabel(QStringLiteral("Version ") + QLatin1String(kVersion), this);
    label3_->setObjectName(QStringLiteral("Label3"));

    // Image4 goes in logos_[0] and Image7 in logos_[1], each drawn at 56×56. Image4 starts hidden
    // until applyEditionPictures decides.
    for (EditionPictures::Picture small : {EditionPictures::Image4, EditionPictures::Image7}) {
        auto* logo = new QLabel(this);
        logo->setObjectName(small == EditionPictures::Image4 ? QStringLiteral("Image4") : QStringLiteral("Image7"));
        logo->setPixmap(drawEditionPicture(small, QSize(56, 56)));
        logo->setFixedSize(56, 56);
        logos_[small == EditionPictures::Image4 ? 0 : 1] = logo;
    }
    logos_[0]->hide();

    auto* options = new QHBoxLayout;
    options->addWidget(frame1_);
    options->addWidget(frame2_);
    options->addWidget(frame5_);

    auto* titles = new QGridLayout;
    titles->addWidget(label1_, 0, 0);
    titles->addWidget(text1_, 0, 1);
    titles->addWidget(label2_, 1, 0);
    titles->addWidget(text2_, 1, 1);
    titles->setColumnStretch(1, 1);

    auto* logos = new QHBoxLayout;
    logos->addWidget(logos_[0]);
    logos->addWidget(logos_[1]);
    logos->addStretch();
    logos->addWidget(label3_, 0, Qt::AlignBottom);

    auto* right = new QVBoxLayout;
    right->addLayout(options);
    right->addSpacing(12);
    right->addLayout(titles);
    right->addStretch();
    right->addLayout(logos);

    auto* left = new QVBoxLayout;
    left->addWidget(dir1_, 3);
    left->addWidget(categoryFilesLabel_);
    left->addWidget(categoryFiles_, 1);

    // The left column gets 2 parts of the width and the right one 5.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(right, 5);
}

QString CompetitionTab::folder() const
{
    return dir1_->folder();
}

void CompetitionTab::translate(EnroldaTexts& texts)
{
    // The lookup is given the design caption with the number. The option captions also pass
    // through EnroldaTexts::literal, while titles and tooltips do not.
    auto text = [&texts](const OptionCaption& c) {
        return texts.text(kFormeCompetitionTab, c.text, QString::fromUtf8(c.design));
    };
    auto literal = [&text](const OptionCaption& c) { return EnroldaTexts::literal(text(c)); };
    for (int i = 0; i < int(option1_.size()); ++i)
        option1_[i]->setText(literal(kOption1[i]));
    for (int i = 0; i < int(option2_.size()); ++i)
        option2_[i]->setText(literal(kOption2[i]));
    for (int i = 0; i < int(option3_.size()); ++i)
        option3_[i]->setText(literal(kOption3[i]));
    translateAgeCaptions();

    text1_->setToolTip(text({904, "Double CLICK pour enregistrer"}));
    label3_->setText(text({905, "Version"}) + QLatin1Char(' ') + QLatin1String(kVersion));
    categoryFilesLabel_->setText(text(kCategoryFiles));
    label1_->setText(text({107, "Titre de la Compétition"}));
    label2_->setText(text({108, "Date et Lieu"}));
    frame1_->setTitle(text({930, "&Sexe"}));
    frame2_->setTitle(text({931, "Age"}));
    frame5_->setTitle(text({932, "Tirage"}));
    frame1_->setToolTip(text({123, "Choix du sexe de la catégorie"}));
    frame2_->setToolTip(text({124, "Choix de la catégorie d'âge"}));
}

void CompetitionTab::translateAgeCaptions()
{
    // The texts are rebuilt from the settings on each call, so the captions follow the language in
    // use when a sex is clicked.
    EnroldaTexts texts(state_.settings);
    auto caption = [&texts](const OptionCaption& c) {
        return EnroldaTexts::literal(texts.text(kFormeCompetitionTab, c.text, QString::fromUtf8(c.design)));
    };
    // The loop is inclusive: the settings' option first receives its translated default, and the
    // settings' own name may then replace it.
    for (int i = 0; i <= CategorySession::kOptionAgeReglee; ++i)
        option2_[i]->setText(caption(kOption2[i]));
    // The third option is named by the settings. Left at its default it is
    // the suite's third age group, translated as the others; a name of the
    // settings shows as it stands, since its first letters name the
    // category's files.
    const QString& ageCaption = state_.settings.ageCaption;
    if (ageCaption != QLatin1String(ini_format::kAgeDefaut))
        option2_[CategorySession::kOptionAgeReglee]->setText(EnroldaTexts::literal(ageCaption));
    // At the international level the options after the settings' one are hidden. Otherwise they
    // stay visible with whatever caption they had.
    const bool international = state_.settings.gNiveau == QLatin1String(ini_format::kInternational);
    for (int i = CategorySession::kOptionAgeReglee + 1; i < int(option2_.size()); ++i) {
        if (international)
            option2_[i]->setText(caption(kOption2[i]));
        option2_[i]->setVisible(!international);
    }
}

void CompetitionTab::applyEditionPictures(const EditionPictures& pictures)
{
    showAsChosen(logos_[0], pictures.visibility(EditionPictures::Image4));
    showAsChosen(logos_[1], pictures.visibility(EditionPictures::Image7));
}

void CompetitionTab::setAgeOptions(bool enabled)
{
    for (QRadioButton* age : option2_) {
        age->setEnabled(enabled);
        // Disabling or enabling the ages also unchecks them all, so a new sex always starts with
        // no age chosen.
        age->setChecked(false);
    }
}

void CompetitionTab::clearChoice()
{
    setAgeOptions(false);
    for (QRadioButton* sex : option1_)
        sex->setChecked(false);
    text1_->hide();
    text2_->hide();
}

void CompetitionTab::Option1_Click(int index)
{
    // A sex click hides the titles of any category shown before. It also resets the ages and
    // re-reads their captions before the state learns the sex. For example, index 1 sets "M".
    text1_->hide();
    text2_->hide();
    setAgeOptions(true);
    for (int i = 0; i < int(option1_.size()); ++i)
        option1_[i]->setChecked(i == index);
    translateAgeCaptions();
    state_.category.setSexe(QString::fromLatin1(kSexes[index]));
}

void CompetitionTab::checkAge(int index)
{
    // An index outside the options, such as -1, leaves every age unchecked.
    for (int i = 0; i < int(option2_.size()); ++i)
        option2_[i]->setChecked(i == index);
}

void CompetitionTab::uncheckAge(int index)
{
    option2_[index]->setChecked(false);
}

void CompetitionTab::showTitles()
{
    text1_->show();
    text2_->show();
    // The flag is reset so that a write failure for the new category is reported.
    titleFailureShown_ = false;

    // The typed texts are passed to the titles-file read, and what it returns replaces them. On
    // failure the boxes keep their text and the message is shown once.
    const common::Fichier_Titre affiche{text1_->text(), text2_->text()};
    auto titres = state_.category.OuvreFichierPar(affiche);
    if (titres) {
        text1_->setText(titres.value().titre);
        text2_->setText(titres.value().dateLieu);
    } else {
        titleFailureShown_ = true;
        report(titres.error().message);
    }
}

QString CompetitionTab::title() const
{
    return text1_->text();
}

QString CompetitionTab::dateLieu() const
{
    return text2_->text();
}

std::array<std::pair<QString, QString>, 2> CompetitionTab::labelledTitles() const
{
    return {std::pair{label1_->text(), text1_->text()}, std::pair{label2_->text(), text2_->text()}};
}

bool CompetitionTab::poolMode() const
{
    // Option 1 is "Poule".
    return option3_[1]->isChecked();
}

void CompetitionTab::focusDrawMethod()
{
    for (QRadioButton* mode : option3_) {
        // The focus goes to the checked mode; when none is checked, the focus does not move.
        if (mode->isChecked())
            mode->setFocus(Qt::OtherFocusReason);
    }
}

void CompetitionTab::Option3_Click(int index)
{
    for (int i = 0; i < int(option3_.size()); ++i)
        option3_[i]->setChecked(i == index);
    // Index 0 clears both flags, 1 sets the pool mode and 2 sets the final tableau.
    state_.settings.gModePoule = index == 1;
    state_.gModeTableauFinal = index == 2;
}

void CompetitionTab::showCategoryFiles()
{
    categoryFiles_->clear();
    categoryFiles_->addItems(CategorySession::categoryFiles(dir1_->folder()));
}

void CompetitionTab::EnregistreFichierPar()
{
    // Nothing is written while no category is open, so typing before an age is chosen is kept only
    // on screen.
    if (!state_.category.isOpen())
        return;
    platform::Status ecrit = state_.category.EnregistreFichierPar({text1_->text(), text2_->text()});
    // A success resets the flag, so a later failure is reported again; failures in a row are
    // reported once.
    if (ecrit) {
        titleFailureShown_ = false;
    } else if (!titleFailureShown_) {
        titleFailureShown_ = true;
        report(ecrit.error().message);
    }
}

bool CompetitionTab::eventFilter(QObject* watched, QEvent* event)
{
    // A double-click writes the titles as well, and the event still goes on to the box.
    if ((watched == text1_ || watched == text2_) && event->type() == QEvent::MouseButtonDblClick)
        EnregistreFichierPar();
    return QWidget::eventFilter(watched, event);
}

void CompetitionTab::report(const QString& text)
{
    // Messages open over the top-level window, not over the tab.
    platform::Dialogs::message(window(), text, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

}  // namespace enrolda
