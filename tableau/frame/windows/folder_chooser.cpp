/*
 * Builds the chooser and keeps its lists on one folder. setFolder is the single step that fills
 * the folder and file lists, and both the drive box and the folder list go through it. Form_Load
 * takes the file pattern from the system and settings, translates the captions and opens the
 * class's saved folder, or else the current one. A click on a file, or Suite, passes the file's
 * name to pick. pick lets pickClass judge the name; on success it writes the class code and folder
 * into the state and accepts, and a refused name leaves the dialog open.
 */
#include "tableau/frame/windows/folder_chooser.h"

#include "platform/folder_lookup.h"
#include "tableau/frame/folder_chooser_rules.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/frame/tableau_texts.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>

namespace tableau {

namespace {

// Numbers looked up under the form key held in gForme, not a form fixed here.
constexpr int kTagSuite = 500;
constexpr int kTagAnnuler = 501;
constexpr int kTexteTitreFolderChooser = 502;
constexpr int kTexteRaisonFolderChooser = 503;
// Shown at the top of the folder list. Activating it joins ".." to the folder, and setFolder's
// cleanPath collapses it: C:/a/b/.. becomes C:/a.
const QString kParent = QStringLiteral("..");

}  // namespace

FolderChooser::FolderChooser(TableauState& state, QWidget* parent) : QDialog(parent), state_(state)
{
    setObjectName(QStringLiteral("repert"));
    setWindowTitle(QStringLiteral("Ouvrir une catégorie : choisir son fichier"));
    raison_ = new QLabel(this);
    raison_->setObjectName(QStringLiteral("Raison"));
    raison_->setWordWrap(true);
    etiquette1_ = new QLabel(QStringLiteral("Etiquette1"), this);
    etiquette1_->setObjectName(QStringLiteral("Etiquette1"));
    etiquette1_->setFrameShape(QFrame::Box);
    etiquette1_->setAlignment(Qt::AlignCenter);
    fichier1_ = new QListWidget(this);
    fichier1_->setObjectName(QStringLiteral("Fichier1"));
    repertoire1_ = new QListWidget(this);
    repertoire1_->setObjectName(QStringLiteral("Repertoire1"));
    unite1_ = new QComboBox(this);
    unite1_->setObjectName(QStringLiteral("Unite1"));
    commande1_ = new QPushButton(QStringLiteral("Suite"), this);
    commande1_->setObjectName(QStringLiteral("Commande1"));
    commande2_ = new QPushButton(QStringLiteral("Annuler"), this);
    commande2_->setObjectName(QStringLiteral("Commande2"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(raison_, 0, 0, 1, 2);
    layout->addWidget(etiquette1_, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(fichier1_, 2, 0, 2, 1);
    layout->addWidget(repertoire1_, 2, 1);
    layout->addWidget(unite1_, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(commande1_);
    buttons->addWidget(commande2_);
    layout->addLayout(buttons, 4, 0, 1, 2);

    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Only valid, ready volumes are listed. Each item shows native separators and carries the
        // root path as data, which activation hands to setFolder.
        if (volume.isValid() && volume.isReady())
            unite1_->addItem(QDir::toNativeSeparators(volume.rootPath()), volume.rootPath());
    }
    // activated fires only on the user's choice, so filling the box above opens no folder.
    connect(unite1_, &QComboBox::activated, this, [this](int index) { setFolder(unite1_->itemData(index).toString()); });
    connect(repertoire1_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // A subfolder name is joined to folder_ with filePath; ".." is resolved to an absolute
        // path first.
        setFolder(item->text() == kParent ? QDir(folder_).absoluteFilePath(kParent) : QDir(folder_).filePath(item->text()));
    });
    // A single click on a file picks it, whereas folders open only when activated.
    connect(fichier1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Fichier1_Click(item->text()); });
    connect(commande1_, &QPushButton::clicked, this, &FolderChooser::Commande1_Click);
    // Rejects without touching the state; chooseClassFile treats any result other than Accepted as
    // no pick.
    connect(commande2_, &QPushButton::clicked, this, &QDialog::reject);
    Form_Load();
}

void FolderChooser::Form_Load()
{
    pattern_ = chooserPattern(state_.classe.gSystemeTableau, state_.settings.gSystematique);
    TableauTexts texts(state_);
    // Whichever form last set the shared gForme decides the key.
    const QByteArray forme = state_.langue.gForme.toLatin1();
    // The title too, so that the chooser speaks one language. It shows only
    // when the menus' class could not be opened, which is also the one way
    // to a class of a group the menus do not offer: both say so.
    setWindowTitle(texts.text(forme.constData(), kTexteTitreFolderChooser, windowTitle()));
    raison_->setText(texts.text(
        forme.constData(), kTexteRaisonFolderChooser,
        QStringLiteral("La catégorie choisie dans les menus n'a pas pu être ouverte. Cliquez le fichier d'une "
                       "catégorie (sexe, lettre d'âge, code de poids : FV3), dans ce dossier ou un autre : c'est "
                       "ainsi que s'ouvre une catégorie d'un groupe d'âge que les menus n'offrent pas.")));
    // Only the bracket system translates these two buttons; the pool system keeps "Suite" and
    // "Annuler".
    if (state_.classe.gSystemeTableau) {
        commande1_->setText(texts.text(forme.constData(), kTagSuite, commande1_->text()));
        commande2_->setText(texts.text(forme.constData(), kTagAnnuler, commande2_->text()));
    }
    const QString start = state_.classe.gDossierCategorie;
    // An empty or vanished saved folder falls back to the program's current folder.
    setFolder(start.isEmpty() || !QDir(start).exists() ? QDir::currentPath() : start);
}

void FolderChooser::setFolder(const QString& folder)
{
    // Made absolute and cleaned, so the label and later joins work from one form of the path.
    folder_ = QDir::cleanPath(QDir(folder).absolutePath());
    // Until a file is clicked the label says where the lists stand.
    etiquette1_->setText(QDir::toNativeSeparators(folder_));
    repertoire1_->clear();
    // A root folder has no ".." entry.
    if (!QDir(folder_).isRoot())
        repertoire1_->addItem(kParent);
    // Subfolders only, without "." and "..", sorted by name regardless of case.
    repertoire1_->addItems(QDir(folder_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    fichier1_->clear();
    fichier1_->addItems(platform::listMatching(folder_, pattern_));
}

bool FolderChooser::pick(const QString& fileName)
{
    PickedClass picked;
    // When pickClass refuses the name, nothing is written and the dialog stays open.
    if (!pickClass(folder_, fileName, picked))
        return false;
    state_.classe.gCodeCategorie = picked.codeCategorie;
    state_.classe.gDossierCategorie = picked.dossierCategorie;
    // The state is written before accept, so the caller reads the pick once exec returns.
    accept();
    return true;
}

void FolderChooser::Fichier1_Click(const QString& fileName)
{
    // The label shows the clicked file's full path even if pick then refuses it.
    etiquette1_->setText(QDir::toNativeSeparators(QDir(folder_).filePath(fileName)));
    pick(fileName);
}

void FolderChooser::Commande1_Click()
{
    const QListWidgetItem* item = fichier1_->currentItem();
    // With no selected file an empty name goes to pick, and pickClass decides what follows.
    pick(item ? item->text() : QString());
}

}  // namespace tableau
