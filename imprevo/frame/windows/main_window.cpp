#include "imprevo/frame/windows/main_window.h"

#include "common/program_language.h"
#include "imprevo/frame/windows/imprevo_artwork.h"
#include "platform/print/page_canvas.h"
#include "platform/print/print_destination.h"
#include "platform/settings_location.h"
#include "platform/ui/dialogs.h"
#include "platform/vb_conversions.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace imprevo {

namespace {

using platform::Dialogs;
using platform::MessageButtons;
using platform::MessageIcon;

constexpr char kFormeMainWindow[] = "frmprincipale";
constexpr char kProgramme[] = "IMPREVO";

// Texts of the main window: number and design caption.
constexpr int kTexteTitre = 1;
constexpr char kTitreFenetre[] = "Imprevo - Pesées, ordres des combats et résultats";
constexpr int kTexteBoutonOk = 940;  // and the four answers after it
constexpr int kTexteEdition = 2;
constexpr char kEditionKav[] = "KAV";
constexpr int kTexteSysteme = 3;
constexpr int kTexteModifier = 4;
constexpr int kTexteLegendeSysteme = 5;
constexpr int kTexteLegendeModifier = 6;
constexpr int kTexteTapis = 310;
constexpr int kTexteOption = 330;
constexpr int kTexteMasters = 309;
constexpr char kMastersCaption[] = "Masters : un seul 3e (play-off)";
constexpr int kTexteOptionTous = 336;

// Messages.
constexpr int kPasDeFichier = 900;
constexpr int kListeNonImprimee = 901;
constexpr int kAucunCombattant = 902;
constexpr int kListeEnPdf = 903;
constexpr int kFichierNonOuvert = 904;
constexpr int kMenuPoidsIncomplet = 905;
constexpr int kPasDImprimante = 906;
constexpr int kParametresNonEnregistres = 907;
constexpr int kTextesIllisibles = 908;
constexpr int kPasDePoids = 909;
constexpr int kChoisirLangue = 910;
constexpr int kParametresMisDeCote = 911;

constexpr int kOptions = 7;
const char* const kOptionDesign[kOptions] = {"Eliminatoires", "Repéchages", "F. Rep/Tab", "Bronze",
                                             "Finales",       "F.Tabl/Rep", "Tous"};
// The mat frames show this many boxes until enlarged.
constexpr int kCasesVisiblesReduit = 3;

// The file choices: text number, design description and pattern.
struct FiltreFichier {
    int texte;
    const char* description;
    const char* pattern;
};
constexpr FiltreFichier kFiltreMasculin{950, "Fichier (M*.dbf)", "m*.dbf"};
constexpr FiltreFichier kFiltreFeminin{951, "Fichier (F*.dbf)", "F*.dbf"};
constexpr FiltreFichier kFiltreOrdreMainWindow{952, "Tirage (*.txt)", "*.txt"};

QString design(const char* text)
{
    return QString::fromUtf8(text);
}

QString name(const char* base, int index)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(index);
}

// The caption of an action or menu as the operator reads it ("&&" shows "&").
QString shown(const QString& text)
{
    QString plain = text;
    return plain.replace(QLatin1String("&&"), QLatin1String("&"));
}

int widthOf(const QLineEdit* box, int characters)
{
    return box->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('M'))) + 12;
}

// Room for at least that many wide characters.
void widen(QLineEdit* box, int characters)
{
    box->setMinimumWidth(widthOf(box, characters));
}

// Room for that many wide characters, no more: a short number.
void narrow(QLineEdit* box, int characters)
{
    box->setFixedWidth(widthOf(box, characters));
}

QLineEdit* lineEdit(const QString& objectName, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    return box;
}

QLabel* label(const QString& objectName, const char* text, QWidget* parent)
{
    auto* l = new QLabel(design(text), parent);
    l->setObjectName(objectName);
    return l;
}

}  // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("FrmPrincipale"));
    setWindowTitle(design(kTitreFenetre));
    state_.defaultSystemFolder = services_.defaultSystemFolder;

    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    buildMenus();
    buildControls();
    setTabOrder();
    Form_Load();
    if (services_.settingsAside)
        tell(message(kParametresMisDeCote, "Le fichier des paramètres est mis de côté :") + QLatin1Char('\n')
                 + platform::setAsideNotice(*services_.settingsAside),
             true);
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- building

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto action = [this](QWidget* owner, const char* objectName, const char* caption) {
        auto* a = new QAction(design(caption), this);
        a->setObjectName(QString::fromLatin1(objectName));
        owner->addAction(a);
        return a;
    };
    auto menu = [](QWidget* owner, const char* objectName, const char* caption) {
        auto* m = new QMenu(design(caption), owner);
        m->setObjectName(QString::fromLatin1(objectName));
        if (auto* parentMenu = qobject_cast<QMenu*>(owner))
            parentMenu->addMenu(m);
        else
            static_cast<QMenuBar*>(owner)->addMenu(m);
        return m;
    };

    sx_ = menu(bar, "sx", "Fichier");
    mas_ = action(sx_, "mas", "Masculin");
    fem_ = action(sx_, "fem", "Feminin");
    connect(mas_, &QAction::triggered, this, &MainWindow::mas_Click);
    connect(fem_, &QAction::triggered, this, &MainWindow::fem_Click);

    pds_ = menu(bar, "pds", "Poids");
    pesee_ = action(pds_, "pesee", "Pesée");
    pesee_->setEnabled(false);
    judogi_ = action(pds_, "judogi", "Pesée N°2");
    judogi_->setEnabled(false);
    judogi_->setVisible(false);
    applyWeightMenu();
    connect(pds_, &QMenu::aboutToShow, this, &MainWindow::pds_Click);
    connect(pesee_, &QAction::triggered, this, &MainWindow::pesee_Click);
    connect(judogi_, &QAction::triggered, this, &MainWindow::judogi_Click);

    combat_ = menu(bar, "combat", "Combat");
    prepare_ = menu(combat_, "prepare", "Prépare");
    prepare_->menuAction()->setVisible(false);
    j1_ = action(prepare_, "J1", "Eliminatoires");
    j2_ = action(prepare_, "J2", "F. Tabl. et Rep.");
    j3_ = menu(prepare_, "J3", "Samedi");
    pl31_ = action(j3_, "PL31", "Place 3");
    pl11_ = action(j3_, "PL11", "Place 1");
    j4_ = menu(prepare_, "J4", "Dimanche");
    pl12_ = action(j4_, "PL12", "Place 1");
    pl32_ = action(j4_, "PL32", "Place 3");
    rep_ = action(combat_, "rep", "t");
    // Present, never shown: nothing in this window offers them.
    for (QAction* hidden : {j1_, j2_, j3_->menuAction(), pl31_, pl11_, j4_->menuAction(), pl12_, pl32_, rep_})
        hidden->setVisible(false);
    edition_ = action(combat_, "edition", "Edition");
    voir_ = action(combat_, "voir", "Voir");
    connect(j1_, &QAction::triggered, this, [this] {
        if (repechageOrder_)
            repechageOrder_();
    });
    connect(j2_, &QAction::triggered, this, [this] { runFinalBlock(1, state_.gJour); });
    connect(pl31_, &QAction::triggered, this, [this] { runFinalBlock(3, QStringLiteral("S")); });
    connect(pl11_, &QAction::triggered, this, [this] { runFinalBlock(4, QStringLiteral("S")); });
    connect(pl12_, &QAction::triggered, this, [this] { runFinalBlock(4, QStringLiteral("D")); });
    connect(pl32_, &QAction::triggered, this, [this] { runFinalBlock(3, QStringLiteral("D")); });
    connect(rep_, &QAction::triggered, this, [this] {
        if (repechageFile_)
            repechageFile_();
    });
    connect(edition_, &QAction::triggered, this, [this] {
        if (fightOrderSheet_)
            fightOrderSheet_();
    });
    connect(voir_, &QAction::triggered, this, &MainWindow::voir_Click);

    imprime_ = action(bar, "imprime", "Imprimante");
    resul_ = action(bar, "resul", "Résultats");
    catTapis_ = action(bar, "Cat_tapis", "Cat Tapis");
    ordrecat_ = action(bar, "Ordrecat", "Ordre Cat");
    connect(imprime_, &QAction::triggered, this, &MainWindow::imprime_Click);
    connect(resul_, &QAction::triggered, this, [this] {
        if (results_)
            results_();
    });
    connect(catTapis_, &QAction::triggered, this, &MainWindow::Cat_tapis_Click);
    connect(ordrecat_, &QAction::triggered, this, &MainWindow::Ordrecat_Click);

    fichSystem_ = menu(bar, "fich_system", "Système");
    fichModif_ = action(fichSystem_, "fich_modif", "Modifier");
    fichModif_->setCheckable(true);
    // The handler owns the mark: it inverts it whoever calls it.
    connect(fichModif_, &QAction::triggered, this, [this] {
        fichModif_->setChecked(!fichModif_->isChecked());
        fich_modif_Click();
    });

    fin_ = action(bar, "fin", "Fin");
    connect(fin_, &QAction::triggered, this, &MainWindow::fin_Click);

    // Until the fight orders and the results hang on the window.
    for (QAction* a : {j1_, j2_, pl31_, pl11_, pl12_, pl32_, rep_, edition_, resul_})
        a->setEnabled(false);
}

void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    central->setAutoFillBackground(true);
    QPalette white = central->palette();
    white.setColor(QPalette::Window, Qt::white);
    central->setPalette(white);

    auto* emblem = new QLabel(central);
    emblem->setObjectName(QStringLiteral("Image5"));
    emblem->setPixmap(drawEmblem(QSize(94, 93)));
    emblem->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    // The column beside the print options: the printer, and the weigh-in
    // times, hidden, which only the settings keep.
    auto* side = new QWidget(central);
    auto* sideLayout = new QGridLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    image1_ = new QToolButton(side);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setIcon(QIcon(drawPrinter(QSize(32, 32))));
    image1_->setIconSize(QSize(32, 32));
    image1_->setAutoRaise(true);
    connect(image1_, &QToolButton::clicked, this, &MainWindow::imprime_Click);
    label7_ = label(QStringLiteral("Label7"), "P. Officieuse", side);
    text4_ = lineEdit(QStringLiteral("Text4"), side);
    text4_->setText(QStringLiteral("6h00 - 7h00"));
    label6_ = label(QStringLiteral("Label6"), "P. Officielle", side);
    text3_ = lineEdit(QStringLiteral("Text3"), side);
    text3_->setText(QStringLiteral("7h00 - 8h00"));
    sideLayout->addWidget(image1_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    sideLayout->addWidget(label7_, 1, 0);
    sideLayout->addWidget(text4_, 2, 0);
    sideLayout->addWidget(label6_, 3, 0);
    sideLayout->addWidget(text3_, 4, 0);
    sideLayout->setRowStretch(5, 1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{label7_, text4_, label6_, text3_})
        hidden->setVisible(false);

    auto* layoutPage = new QWidget(central);
    auto* pageGrid = new QGridLayout(layoutPage);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    pageGrid->addWidget(emblem, 0, 0, Qt::AlignTop);
    pageGrid->addWidget(buildPrintOptions(), 0, 1, Qt::AlignTop);
    pageGrid->addWidget(side, 0, 2, Qt::AlignTop);
    pageGrid->addWidget(buildDayOrder(), 0, 3, Qt::AlignTop | Qt::AlignRight);
    pageGrid->setColumnStretch(2, 1);
    pageGrid->addWidget(buildMats(), 1, 0, 1, 4);
    pageGrid->setRowStretch(2, 1);

    upper_ = new QStackedWidget(central);
    upper_->setObjectName(QStringLiteral("upper"));
    upper_->addWidget(layoutPage);
    upper_->addWidget(buildSystemPanel());

    auto* titles = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        label9_[i] = label(name("Label9", i), i == 0 ? "Compétition" : "Lieu/Date", central);
        text5_[i] = lineEdit(name("Text5", i), central);
        widen(text5_[i], 30);
        titles->addWidget(label9_[i], i, 0);
        titles->addWidget(text5_[i], i, 1);
    }

    auto* footer = new QHBoxLayout;
    auto* label2 = new QLabel(QStringLiteral("Imprevo"), central);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont small = label2->font();
    small.setBold(false);
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    label2->setFont(small);
    auto* image3 = new QLabel(central);
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setPixmap(drawListMark(QSize(31, 43)));
    footer->addWidget(label2, 0, Qt::AlignBottom);
    footer->addStretch(1);
    footer->addWidget(image3);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(upper_, 1);
    layout->addLayout(titles);
    layout->addLayout(footer);
    setCentralWidget(central);
}

QWidget* MainWindow::buildPrintOptions()
{
    frame1_ = new QGroupBox(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame1_);
    label1_ = label(QStringLiteral("Label1"), "Date à imprimer", frame1_);
    textdate_ = lineEdit(QStringLiteral("Textdate"), frame1_);
    widen(textdate_, 9);
    label3_ = label(QStringLiteral("Label3"), "N° Combat de Départ", frame1_);
    textcbt_ = lineEdit(QStringLiteral("textcbt"), frame1_);
    textcbt_->setText(QStringLiteral("0"));
    narrow(textcbt_, 4);
    label4_ = label(QStringLiteral("Label4"), "Tapis N°", frame1_);
    text2_ = lineEdit(QStringLiteral("Text2"), frame1_);
    text2_->setText(QStringLiteral("0"));
    narrow(text2_, 4);
    check1_ = new QCheckBox(design("Bleu"), frame1_);
    check1_->setObjectName(QStringLiteral("Check1"));
    // A greyed box (from the settings) becomes a plain one at the first click.
    connect(check1_, &QCheckBox::clicked, this, [this] {
        if (check1_->checkState() != Qt::PartiallyChecked)
            check1_->setTristate(false);
    });
    label5_ = label(QStringLiteral("Label5"), "Judogi", frame1_);
    check2_ = new QCheckBox(design("Combat sur le Tableau"), frame1_);
    check2_->setObjectName(QStringLiteral("Check2"));

    grid->addWidget(label1_, 0, 0);
    grid->addWidget(textdate_, 0, 1);
    grid->addWidget(label3_, 1, 0);
    grid->addWidget(textcbt_, 1, 1, Qt::AlignLeft);
    grid->addWidget(label4_, 2, 0);
    grid->addWidget(text2_, 2, 1, Qt::AlignLeft);
    grid->addWidget(label5_, 3, 0);
    grid->addWidget(check1_, 3, 1);
    grid->addWidget(check2_, 4, 0, 1, 2);
    return frame1_;
}

QWidget* MainWindow::buildDayOrder()
{
    frame3_ = new QGroupBox(this);
    frame3_->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(frame3_);
    for (int day = 0; day < 2; ++day) {
        label8_[day] = label(name("Label8", day), day == 0 ? "Samedi" : "Dimanche", frame3_);
        label8_[day]->setAlignment(Qt::AlignCenter);
        grid->addWidget(label8_[day], 0, 2 * day);
    }
    auto* between = new QFrame(frame3_);
    between->setFrameShape(QFrame::VLine);
    grid->addWidget(between, 0, 1, ImprevoSettings::kCasesJour + 1, 1);
    for (int i = 0; i < 2 * ImprevoSettings::kCasesJour; ++i) {
        text1_[i] = lineEdit(name("Text1", i), frame3_);
        text1_[i]->setAlignment(Qt::AlignCenter);
        widen(text1_[i], 4);
        const int day = i / ImprevoSettings::kCasesJour;
        grid->addWidget(text1_[i], 1 + i % ImprevoSettings::kCasesJour, 2 * day);
    }
    // The competition system the results follow: with the play-off, one
    // third place, as Tableau's and Enrolda's MASTER setting gives.
    check3_ = new QCheckBox(design(kMastersCaption), frame3_);
    check3_->setObjectName(QStringLiteral("Check3"));
    connect(check3_, &QCheckBox::clicked, this, &MainWindow::Check3_Click);
    grid->addWidget(check3_, 1 + ImprevoSettings::kCasesJour, 0, 1, 3);
    return frame3_;
}

QWidget* MainWindow::buildMats()
{
    auto* mats = new QWidget(this);
    auto* row = new QHBoxLayout(mats);
    row->setContentsMargins(0, 0, 0, 0);
    for (int k = 0; k < MainWindowBoxes::kTapis; ++k) {
        auto* column = new QVBoxLayout;
        auto* above = new QHBoxLayout;
        text7_[k] = lineEdit(name("Text7", k), mats);
        text7_[k]->setText(QStringLiteral("1"));
        narrow(text7_[k], 4);
        command_[k] = new QPushButton(mats);
        command_[k]->setObjectName(name("Command", k));
        command_[k]->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        command_[k]->setEnabled(false);
        connect(command_[k], &QPushButton::clicked, this, [this, k] { Command_Click(k); });
        above->addWidget(text7_[k]);
        above->addWidget(command_[k]);
        above->addStretch(1);
        column->addLayout(above);

        frame2_[k] = new QGroupBox(QStringLiteral("Tapis %1").arg(k + 1), mats);
        frame2_[k]->setObjectName(name("Frame2", k));
        frame2_[k]->installEventFilter(this);
        auto* boxes = new QVBoxLayout(frame2_[k]);
        for (int j = 0; j < MainWindowBoxes::kCasesParTapis; ++j) {
            const int i = MainWindowBoxes::kCasesParTapis * k + j;
            text6_[i] = lineEdit(name("Text6", i), frame2_[k]);
            widen(text6_[i], 6);
            boxes->addWidget(text6_[i]);
        }
        boxes->addStretch(1);
        column->addWidget(frame2_[k]);
        column->addStretch(1);
        row->addLayout(column);
    }

    // The two arrows stand at the same place; one of them shows.
    auto* arrows = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        image4_[i] = new QToolButton(mats);
        image4_[i]->setObjectName(name("Image4", i));
        image4_[i]->setIcon(style()->standardIcon(i == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown));
        image4_[i]->setIconSize(QSize(24, 24));
        image4_[i]->setAutoRaise(true);
        connect(image4_[i], &QToolButton::clicked, this, [this, i] { Image4_Click(i); });
        arrows->addWidget(image4_[i], 0, 0, Qt::AlignTop);
    }
    row->addLayout(arrows);

    frame4_ = new QGroupBox(mats);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    auto* options = new QVBoxLayout(frame4_);
    phases_ = new QButtonGroup(this);
    QFont plain = font();
    plain.setBold(false);
    for (int i = 0; i < kOptions; ++i) {
        option1_[i] = new QRadioButton(design(kOptionDesign[i]), frame4_);
        option1_[i]->setObjectName(name("Option1", i));
        option1_[i]->setFont(plain);
        phases_->addButton(option1_[i], i);
        options->addWidget(option1_[i]);
    }
    option1_[0]->setChecked(true);
    row->addWidget(frame4_, 0, Qt::AlignTop);
    row->addStretch(1);
    return mats;
}

QWidget* MainWindow::buildSystemPanel()
{
    frame5_ = new QGroupBox(QStringLiteral(" "), this);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    auto* grid = new QGridLayout(frame5_);
    label10_ = label(QStringLiteral("Label10"), "Chemin du Fichier Systeme", frame5_);
    label10_->installEventFilter(this);
    text8_ = lineEdit(QStringLiteral("Text8"), frame5_);
    text8_->setEnabled(false);
    widen(text8_, 30);
    label11_ = label(QStringLiteral("Label11"), "langue", frame5_);
    list1_ = new QListWidget(frame5_);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setMaximumHeight(list1_->fontMetrics().height() * 6);
    panelProblem_ = new QLabel(frame5_);
    panelProblem_->setObjectName(QStringLiteral("panelProblem"));
    panelProblem_->setWordWrap(true);
    command1_ = new QPushButton(design("Valider"), frame5_);
    command1_->setObjectName(QStringLiteral("Command1"));
    connect(command1_, &QPushButton::clicked, this, &MainWindow::fich_modif_Click);

    grid->addWidget(label10_, 0, 0, 1, 2);
    grid->addWidget(text8_, 1, 1);
    grid->addWidget(label11_, 2, 0, 1, 2);
    grid->addWidget(list1_, 3, 1, Qt::AlignLeft);
    grid->addWidget(panelProblem_, 4, 0, 1, 2);
    grid->setRowStretch(5, 1);
    grid->addWidget(command1_, 6, 1, Qt::AlignRight);
    grid->setColumnMinimumWidth(0, 40);
    return frame5_;
}

void MainWindow::setTabOrder()
{
    // The day boxes first in index order, then the mat boxes.
    QWidget* previous = text1_[0];
    for (int i = 1; i < int(text1_.size()); ++i) {
        QWidget::setTabOrder(previous, text1_[i]);
        previous = text1_[i];
    }
    for (QLineEdit* box : text6_) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

// ---------------------------------------------------------------- hooks and reading

MainWindowBoxes MainWindow::boxes() const
{
    MainWindowBoxes b;
    for (std::size_t i = 0; i < text6_.size(); ++i)
        b.tapis[i] = text6_[i]->text();
    for (int k = 0; k < MainWindowBoxes::kTapis; ++k) {
        b.premierNumero[k] = text7_[k]->text();
        b.nomTapis[k] = frame2_[k]->title();
    }
    b.phase = Phase(std::max(0, phases_->checkedId()));
    for (std::size_t i = 0; i < text1_.size(); ++i)
        b.jours[i] = text1_[i]->text();
    b.titre = text5_[0]->text();
    b.lieu = text5_[1]->text();
    b.dateImprimee = textdate_->text();
    b.numeroCombatDepart = textcbt_->text();
    b.numeroTapis = text2_->text();
    b.couleur = check1_->checkState() == Qt::PartiallyChecked ? CheckState::Greyed
                : check1_->isChecked()                        ? CheckState::Checked
                                                              : CheckState::Unchecked;
    b.combatSurTableau = check2_->isChecked();
    return b;
}

ImprevoTexts MainWindow::texts() const
{
    return ImprevoTexts(state_.systemFolderPath(), state_.gColLangue);
}

void MainWindow::setMatDispatch(std::function<void(int)> dispatch)
{
    matDispatch_ = std::move(dispatch);
    for (QPushButton* button : command_)
        button->setEnabled(bool(matDispatch_));
}

void MainWindow::setFightOrderSheet(std::function<void()> print)
{
    fightOrderSheet_ = std::move(print);
    edition_->setEnabled(bool(fightOrderSheet_));
}

void MainWindow::setRepechageFile(std::function<void()> write)
{
    repechageFile_ = std::move(write);
    rep_->setEnabled(bool(repechageFile_));
}

void MainWindow::setRepechageOrder(std::function<void()> write)
{
    repechageOrder_ = std::move(write);
    j1_->setEnabled(bool(repechageOrder_));
}

void MainWindow::setFinalBlock(std::function<void()> prepare)
{
    finalBlock_ = std::move(prepare);
    for (QAction* a : {j2_, pl31_, pl11_, pl12_, pl32_})
        a->setEnabled(bool(finalBlock_));
}

void MainWindow::setResults(std::function<void()> show)
{
    results_ = std::move(show);
    resul_->setEnabled(bool(results_));
}

void MainWindow::runFinalBlock(int phase, const QString& jour)
{
    if (!finalBlock_)
        return;
    state_.gPhase = phase;
    state_.gJour = jour;
    finalBlock_();
}

// ---------------------------------------------------------------- start-up

void MainWindow::Form_Load()
{
    state_.gProgramme = QString::fromLatin1(kProgramme);
    state_.gForme = QString::fromLatin1(kFormeMainWindow);
    Charge_Langue();

    ImprevoTexts texts = this->texts();
    const QString edition = texts.text(kFormeMainWindow, kTexteEdition, QStringLiteral("TALMO"));
    // The edition word only ever hid an entry that no edition shows.
    if (QStringView(edition).trimmed() == QLatin1String(kEditionKav))
        judogi_->setVisible(false);
    translateCaptions(texts);

    if (printer_)
        printer_->setPageOrientation(QPageLayout::Portrait);
    textdate_->setText(QLocale().toString(services_.clock.now().date(), QStringLiteral("dd MMM yyyy")));
    applySettings(Charge_Parametres(services_.store));
    setMatFramesEnlarged(false);
}

void MainWindow::Charge_Langue()
{
    applySettings(Charge_Parametres(services_.store));
    const LanguageLoad load = imprevo::Charge_Langue(state_.systemFolderPath(), state_.gLangue);
    // The list shows the languages of the table now in use, and nothing else.
    list1_->clear();
    list1_->addItems(load.names);
    if (!load.status) {
        if (load.choiceNeeded) {
            panelProblem_->setStyleSheet(QString());
            panelProblem_->setText(message(kChoisirLangue, "Choisissez une langue dans la liste, puis Valider."));
        } else {
            panelProblem_->setStyleSheet(QStringLiteral("color: #b00020"));
            panelProblem_->setText(message(kTextesIllisibles, "Les textes et les langues n'ont pas pu être lus :")
                                   + QLatin1Char('\n') + load.status.error().message);
        }
        fich_modif_Click();
        return;
    }
    panelProblem_->clear();
    if (load.selection >= 0)
        list1_->setCurrentRow(load.selection);
    else
        list1_->clearSelection();
    state_.gColLangue = state_.gLangue;
}

void MainWindow::translateCaptions(ImprevoTexts& texts)
{
    // Every box of the program speaks the language chosen, its buttons too.
    platform::Dialogs::setAnswerCaptionsFrom(
        [&texts](int number, const QString& design) { return texts.text(kFormeMainWindow, number, design); }, kTexteBoutonOk);
    common::applyLanguage(common::kTextesImprevo, state_.systemFolderPath(),
                          state_.gColLangue - ImprevoTexts::kColonneFrancais);
    auto translate = [&texts](int id, const QString& current) { return texts.text(kFormeMainWindow, id, current); };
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
    menuTitle(pds_, 200);
    actionText(pesee_, 202);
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
    menuTitle(fichSystem_, kTexteLegendeSysteme);
    actionText(fichModif_, kTexteLegendeModifier);

    const std::pair<QLabel*, int> labels[] = {
        {label1_, 300}, {label3_, 301}, {label4_, 302}, {label5_, 309}, {label6_, 305}, {label7_, 306}, {label8_[0], 307},
        {label8_[1], 308}, {label10_, 10}, {label11_, 11}, {label9_[0], 320}, {label9_[1], 321},
    };
    for (const auto& [l, id] : labels)
        l->setText(translate(id, l->text()));
    check1_->setText(ImprevoTexts::literal(translate(303, shown(check1_->text()))));
    check3_->setText(ImprevoTexts::literal(translate(kTexteMasters, shown(check3_->text()))));
    check2_->setText(ImprevoTexts::literal(translate(304, shown(check2_->text()))));
    command1_->setText(ImprevoTexts::literal(translate(12, shown(command1_->text()))));
    for (int k = 0; k < MainWindowBoxes::kTapis; ++k)
        frame2_[k]->setTitle(ImprevoTexts::literal(translate(kTexteTapis + k, shown(frame2_[k]->title()))));
    for (int i = 0; i < kOptions; ++i) {
        const int id = i + 1 < kOptions ? kTexteOption + i : kTexteOptionTous;
        option1_[i]->setText(ImprevoTexts::literal(translate(id, shown(option1_[i]->text()))));
    }
}

void MainWindow::applySettings(const ImprevoSettings& s)
{
    for (std::size_t i = 0; i < text1_.size(); ++i)
        text1_[i]->setText(s.jours[i]);
    text4_->setText(s.officieuse);
    text3_->setText(s.officielle);
    text5_[0]->setText(s.titre);
    text5_[1]->setText(s.lieu);
    state_.gDossierSysteme = s.systeme;
    state_.gLangue = s.langue;
    text8_->setText(s.systeme);
    check3_->setChecked(s.masters);
    state_.gMasters = s.masters;
    for (std::size_t i = 0; i < text6_.size(); ++i)
        text6_[i]->setText(s.tapis[i]);
    if (s.couleur == CheckState::Greyed) {
        check1_->setTristate(true);
        check1_->setCheckState(Qt::PartiallyChecked);
    } else {
        check1_->setTristate(false);
        check1_->setChecked(s.couleur == CheckState::Checked);
    }
}

ImprevoSettings MainWindow::settings() const
{
    const MainWindowBoxes b = boxes();
    ImprevoSettings s;
    s.jours = b.jours;
    s.langue = state_.gLangue;
    s.systeme = text8_->text();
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
        tell(message(kParametresNonEnregistres, "Les paramètres n'ont pas pu être enregistrés :") + QLatin1Char('\n')
                 + saved.error().message,
             true);
}

// ---------------------------------------------------------------- panels and frames

void MainWindow::fich_modif_Click()
{
    const bool open = !fichModif_->isChecked();
    fichModif_->setChecked(open);
    if (open) {
        upper_->setCurrentWidget(frame5_);
        label10_->setVisible(true);
        text8_->setVisible(true);
        return;
    }
    upper_->setCurrentIndex(0);
    state_.gLangue = list1_->selectedItems().isEmpty() ? LanguageLoad::kAucuneLangue
                                                       : list1_->currentRow() + ImprevoTexts::kColonneFrancais;
    Sauve_Parametres();
    Form_Load();
}

void MainWindow::Label10_DblClick()
{
    text8_->setEnabled(true);
}

void MainWindow::setMatFramesEnlarged(bool enlarged)
{
    matFramesEnlarged_ = enlarged;
    for (std::size_t i = 0; i < text6_.size(); ++i)
        text6_[i]->setVisible(enlarged || int(i) % MainWindowBoxes::kCasesParTapis < kCasesVisiblesReduit);
    image4_[0]->setVisible(enlarged);
    image4_[1]->setVisible(!enlarged);
}

void MainWindow::Image4_Click(int index)
{
    setMatFramesEnlarged(index == 1);
}

void MainWindow::Cat_tapis_Click()
{
    const bool show = frame2_[0]->isHidden();
    for (QGroupBox* frame : frame2_)
        frame->setVisible(show);
    frame4_->setVisible(show);
    for (QToolButton* arrow : image4_)
        arrow->setVisible(show);
}

void MainWindow::Ordrecat_Click()
{
    frame3_->setVisible(frame3_->isHidden());
}

void MainWindow::Check3_Click()
{
    state_.gMasters = check3_->isChecked();
}

void MainWindow::Frame2_DblClick(int index)
{
    if (matDispatch_)
        matDispatch_(index);
}

void MainWindow::Command_Click(int index)
{
    Frame2_DblClick(index);
}

// ---------------------------------------------------------------- category and weight

void MainWindow::mas_Click()
{
    chooseCategoryFile(fileFilter(kFiltreMasculin.texte, kFiltreMasculin.description, kFiltreMasculin.pattern));
}

void MainWindow::fem_Click()
{
    chooseCategoryFile(fileFilter(kFiltreFeminin.texte, kFiltreFeminin.description, kFiltreFeminin.pattern));
}

void MainWindow::chooseCategoryFile(const FileFilter& filter)
{
    const std::optional<QString> chosen = services_.chooser.chooseFile(filter);
    if (!chosen)
        return;
    state_.gFichierCategorie = *chosen;
    pds_->setEnabled(true);
    for (int i = 0; i + 1 < WeightMenu::kItems; ++i)
        weightMenu_.items[i].enabled = false;
    const platform::Status loaded =
        Charge_Categories(state_.gFichierCategorie, state_.systemFolderPath(), weightMenu_, state_.gCategorie);
    applyWeightMenu();
    if (!loaded)
        tell(message(kMenuPoidsIncomplet, "Le menu des poids est incomplet :") + QLatin1Char('\n')
                 + loaded.error().message,
             true);
}

void MainWindow::addWeightItems()
{
    for (qsizetype i = xpds_.size(); i < weightMenu_.items.size(); ++i) {
        auto* item = new QAction(weightMenu_.items[i].caption, this);
        item->setObjectName(name("XPDS", int(i) + 1));
        pds_->insertAction(pesee_, item);
        const int index = int(i) + 1;
        connect(item, &QAction::triggered, this, [this, index] { XPDS_Click(index); });
        xpds_.append(item);
    }
}

void MainWindow::applyWeightMenu()
{
    addWeightItems();
    for (qsizetype i = 0; i < weightMenu_.items.size(); ++i) {
        const WeightMenu::Item& item = weightMenu_.items[i];
        xpds_[i]->setText(ImprevoTexts::literal(item.caption));
        xpds_[i]->setVisible(item.visible);
        xpds_[i]->setEnabled(item.enabled);
    }
}

void MainWindow::pds_Click()
{
    pesee_->setEnabled(true);
    judogi_->setEnabled(true);
}

void MainWindow::XPDS_Click(int index)
{
    state_.NumPoids = QString::number(index);
}

// ---------------------------------------------------------------- printing and viewing

void MainWindow::pesee_Click()
{
    printWeighInList(WeighInKind::All);
}

void MainWindow::judogi_Click()
{
    printWeighInList(WeighInKind::Selected);
}

void MainWindow::printWeighInList(WeighInKind kind)
{
    SharedFileChooser& chooser = services_.chooser;
    if (chooser.fileTitle().isEmpty()) {
        tell(message(kPasDeFichier, "Choisissez d'abord un fichier de catégorie (menu Fichier)."), true);
        return;
    }
    if (state_.NumPoids.isEmpty()) {
        tell(message(kPasDePoids, "Choisissez d'abord une catégorie de poids (menu Poids)."), true);
        return;
    }
    WeighInRequest request;
    request.categoryFile = chooser.fileName();
    request.kind = kind;
    request.numPoids = state_.NumPoids;
    // Every class of the file's own category, whatever another run left in
    // the weight menu; the menu's classes when the weight table cannot be read.
    if (auto classes = libellesCategorie(request.categoryFile, state_.systemFolderPath()); classes) {
        request.weightCaptions = classes.value();
    } else {
        for (const WeightMenu::Item& item : weightMenu_.items) {
            if (item.visible)
                request.weightCaptions << item.caption;
        }
    }
    request.datePrinted = textdate_->text();

    const QString table = chooser.fileTitle().section(QLatin1Char('.'), 0, 0);
    const QString document = QStringLiteral("Pesee %1 %2").arg(table, state_.NumPoids);
    platform::Result<platform::PrintTarget> target =
        platform::PrintDestination::open(printer(), printersAvailable(), workingFolder().path(), document);
    const QString notPrinted = message(kListeNonImprimee, "La liste de pesée n'a pas été imprimée :");
    if (!target) {
        tell(notPrinted + QLatin1Char('\n') + target.error().message, true);
        return;
    }
    ImprevoTexts texts = this->texts();
    platform::Result<int> pages = [&] {
        platform::PageCanvas canvas(*target.value().backend);
        WeighInList list(texts, request);
        return list.print(canvas);
    }();
    // The back-end goes first: a PDF writer finishes its file when destroyed.
    target.value().backend.reset();
    const QString& pdf = target.value().pdfPath;
    if ((!pages || pages.value() == 0) && !pdf.isEmpty())
        QFile::remove(pdf);
    if (!pages)
        tell(notPrinted + QLatin1Char('\n') + pages.error().message, true);
    else if (pages.value() == 0)
        tell(message(kAucunCombattant, "Aucun combattant de cette catégorie de poids dans le fichier :")
                 + QLatin1Char('\n') + QDir::toNativeSeparators(request.categoryFile),
             true);
    else if (!pdf.isEmpty())
        tell(message(kListeEnPdf, "Pas d'imprimante : la liste de pesée est dans le fichier") + QLatin1Char('\n')
                 + QDir::toNativeSeparators(pdf),
             false);
}

void MainWindow::imprime_Click()
{
    if (!printer()) {
        tell(message(kPasDImprimante, "Aucune imprimante n'est installée : les listes sont écrites en fichiers "
                                      "PDF dans le dossier de travail."),
             false);
        return;
    }
    QPrintDialog setup(printer_.get(), this);
    Dialogs::exec(setup);
}

void MainWindow::voir_Click()
{
    const std::optional<QString> chosen =
        services_.chooser.chooseFile(fileFilter(kFiltreOrdreMainWindow.texte, kFiltreOrdreMainWindow.description, kFiltreOrdreMainWindow.pattern));
    if (!chosen)
        return;
    const platform::Status started =
        services_.launcher.start(QString::fromLatin1(platform::kDesktopOpener), {*chosen});
    if (!started)
        tell(message(kFichierNonOuvert, "Le fichier n'a pas pu être ouvert :") + QLatin1Char('\n')
                 + QDir::toNativeSeparators(*chosen) + QLatin1Char('\n') + started.error().message,
             true);
}

// ---------------------------------------------------------------- closing

void MainWindow::fin_Click()
{
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ending_) {
        ending_ = true;
        Sauve_Parametres();
        event->accept();
        Q_EMIT programEnded();
        return;
    }
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == label10_) {
            Label10_DblClick();
            return true;
        }
        for (int k = 0; k < MainWindowBoxes::kTapis; ++k) {
            if (watched == frame2_[k]) {
                Frame2_DblClick(k);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- helpers

QPrinter* MainWindow::printer() const
{
    if (!printer_ && printersAvailable()) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Portrait);
    }
    return printer_.get();
}

bool MainWindow::printersAvailable() const
{
    return services_.printersAvailable ? services_.printersAvailable()
                                       : platform::PrintDestination::printerAvailable();
}

void MainWindow::tell(const QString& text, bool problem)
{
    Dialogs::message(this, text, MessageButtons::Ok, problem ? MessageIcon::Exclamation : MessageIcon::Information);
}

FileFilter MainWindow::fileFilter(int number, const char* frenchDescription, const char* pattern) const
{
    return {texts().text(kFormeMainWindow, number, QString::fromUtf8(frenchDescription)), QString::fromLatin1(pattern)};
}

QString MainWindow::message(int id, const char* frenchDefault)
{
    return texts().text(kFormeMainWindow, id, QString::fromUtf8(frenchDefault));
}

}  // namespace imprevo
