// Imprevo's main window, built once: the menu bar with its hidden entries,
// the upper page (emblem, print options, printer, day order, mats) and the
// system panel stacked on it, the title boxes, and the tab order.
#include "imprevo/frame/windows/main_window.h"

#include "imprevo/frame/windows/day_order_panel.h"
#include "imprevo/frame/windows/imprevo_artwork.h"
#include "imprevo/frame/windows/main_window_controls.h"
#include "imprevo/frame/windows/mat_boxes_panel.h"
#include "imprevo/frame/windows/print_options_panel.h"
#include "imprevo/frame/windows/system_panel.h"
#include "imprevo/frame/windows/weight_class_menu.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace imprevo {

using controls::design;

// Builds the menu bar once, from two local helpers. Each action belongs to the window but sits in
// the menu or bar it is added to. Each menu belongs to its owner and is attached to it, so `owner`
// must be a QMenu or the QMenuBar.
void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto action = [this](QWidget* owner, const char* objectName, const char* caption) {
        auto* a = new QAction(design(caption), this);
        a->setObjectName(QString::fromLatin1(objectName));
        owner->addAction(a);
        return a;
    };
    // Any owner that is not a QMenu is cast to QMenuBar without a check, so only the bar or a menu
    // may be passed here.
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
    fem_ = action(sx_, "fem", "Féminin");
    connect(mas_, &QAction::triggered, this, &MainWindow::mas_Click);
    connect(fem_, &QAction::triggered, this, &MainWindow::fem_Click);

    // The weight menu adds itself to the bar. Its three signals each go to a separate handler.
    pds_ = new WeightClassMenu(bar);
    bar->addMenu(pds_);
    connect(pds_, &WeightClassMenu::classChosen, this, &MainWindow::XPDS_Click);
    connect(pds_, &WeightClassMenu::peseeChosen, this, &MainWindow::pesee_Click);
    connect(pds_, &WeightClassMenu::judogiChosen, this, &MainWindow::judogi_Click);

    combat_ = menu(bar, "combat", "Combat");
    // Hiding the submenu's own action keeps the whole Prépare branch out of the Combat menu,
    // whatever the state of its entries.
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
    // The callbacks used by these entries may be unset. Triggering the entry then does nothing.
    connect(j1_, &QAction::triggered, this, [this] {
        if (repechageOrder_)
            repechageOrder_();
    });
    // `state_.gJour` is read when the entry fires, not when the menu is built, because the lambda
    // captures `this`.
    connect(j2_, &QAction::triggered, this, [this] { runFinalBlock(1, state_.gJour); });
    // Each day gets its own pair of entries. Place 3 runs block 3 and place 1 runs block 4, with
    // "S" for Samedi and "D" for Dimanche.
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

    // These actions are added straight to the bar, so each one is a top-level entry with no menu
    // under it.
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
    // Checked means the system panel is showing.
    fichModif_->setCheckable(true);
    // The handler owns the mark: it inverts it whoever calls it.
    connect(fichModif_, &QAction::triggered, this, [this] {
        // Qt has already flipped a checkable action when it triggers, so this line flips it back.
        // fich_modif_Click then flips it once more. Trace from unchecked: Qt sets it checked, this
        // line clears it, and the handler sees it unchecked and opens the panel with the mark on.
        // That is the same result as a direct call.
        fichModif_->setChecked(!fichModif_->isChecked());
        fich_modif_Click();
    });

    fin_ = action(bar, "fin", "Fin");
    connect(fin_, &QAction::triggered, this, &MainWindow::fin_Click);

    // Until the fight orders and the results hang on the window.
    for (QAction* a : {j1_, j2_, pl31_, pl11_, pl12_, pl32_, rep_, edition_, resul_})
        a->setEnabled(false);
}

// Builds the central widget. The upper area is a stack: page 0 is the layout page, page 1 is the
// system panel. The title boxes and the footer sit below the stack.
void MainWindow::buildControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    // A child widget paints its palette's Window colour only when it fills its background. Without
    // this line the white would not show.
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
    // The printer icon runs the same handler as the Imprimante menu entry.
    connect(image1_, &QToolButton::clicked, this, &MainWindow::imprime_Click);
    label7_ = controls::label(QStringLiteral("Label7"), "P. Officieuse", side);
    text4_ = controls::lineEdit(QStringLiteral("Text4"), side);
    text4_->setText(QStringLiteral("6h00 - 7h00"));
    label6_ = controls::label(QStringLiteral("Label6"), "P. Officielle", side);
    text3_ = controls::lineEdit(QStringLiteral("Text3"), side);
    text3_->setText(QStringLiteral("7h00 - 8h00"));
    sideLayout->addWidget(image1_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    sideLayout->addWidget(label7_, 1, 0);
    sideLayout->addWidget(text4_, 2, 0);
    sideLayout->addWidget(label6_, 3, 0);
    sideLayout->addWidget(text3_, 4, 0);
    // The empty stretched row holds the side column's widgets at the top.
    sideLayout->setRowStretch(5, 1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{label7_, text4_, label6_, text3_})
        hidden->setVisible(false);

    auto* layoutPage = new QWidget(central);
    auto* pageGrid = new QGridLayout(layoutPage);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    pageGrid->addWidget(emblem, 0, 0, Qt::AlignTop);
    // The panels are created with the window as parent. Adding them to a layout makes the layout's
    // widget their parent.
    frame1_ = new PrintOptionsPanel(this);
    pageGrid->addWidget(frame1_, 0, 1, Qt::AlignTop);
    pageGrid->addWidget(side, 0, 2, Qt::AlignTop);
    frame3_ = new DayOrderPanel(this);
    connect(frame3_, &DayOrderPanel::mastersClicked, this, &MainWindow::Check3_Click);
    pageGrid->addWidget(frame3_, 0, 3, Qt::AlignTop | Qt::AlignRight);
    // Column 2 takes all spare width, which pushes the day order panel against the right edge.
    pageGrid->setColumnStretch(2, 1);
    mats_ = new MatBoxesPanel(this);
    connect(mats_, &MatBoxesPanel::commandClicked, this, &MainWindow::Command_Click);
    connect(mats_, &MatBoxesPanel::frameDoubleClicked, this, &MainWindow::Frame2_DblClick);
    connect(mats_, &MatBoxesPanel::arrowClicked, this, &MainWindow::Image4_Click);
    // The mats span all four columns of row 1. The stretched row 2 below them keeps them under the
    // upper row instead of spreading them out.
    pageGrid->addWidget(mats_, 1, 0, 1, 4);
    pageGrid->setRowStretch(2, 1);

    upper_ = new QStackedWidget(central);
    upper_->setObjectName(QStringLiteral("upper"));
    // The order of pages matters. fich_modif_Click returns to the layout page with
    // setCurrentIndex(0), so that page must be added first.
    upper_->addWidget(layoutPage);
    frame5_ = new SystemPanel(this);
    // Validating in the panel calls fich_modif_Click directly. The mark is on while the panel
    // shows, so this closes the panel.
    connect(frame5_, &SystemPanel::validated, this, &MainWindow::fich_modif_Click);
    connect(frame5_, &SystemPanel::systemFolderLabelDoubleClicked, this, &MainWindow::Label10_DblClick);
    upper_->addWidget(frame5_);

    auto* titles = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        // Row 0 builds Label9_0 with Text5_0, labelled Compétition. Row 1 builds Label9_1 with
        // Text5_1, labelled Lieu/Date.
        label9_[i] = controls::label(controls::name("Label9", i), i == 0 ? "Compétition" : "Lieu/Date", central);
        text5_[i] = controls::lineEdit(controls::name("Text5", i), central);
        controls::widen(text5_[i], 30);
        titles->addWidget(label9_[i], i, 0);
        titles->addWidget(text5_[i], i, 1);
    }

    auto* footer = new QHBoxLayout;
    auto* label2 = new QLabel(QStringLiteral("Imprevo"), central);
    label2->setObjectName(QStringLiteral("Label2"));
    QFont small = label2->font();
    small.setBold(false);
    // The font is three quarters of its size, but never below 6 points. For example, 9 pt gives
    // 6.75 and 7 pt gives 6. A size set in pixels reads as -1, which also gives 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.75));
    label2->setFont(small);
    auto* image3 = new QLabel(central);
    image3->setObjectName(QStringLiteral("Image3"));
    image3->setPixmap(drawListMark(QSize(31, 43)));
    footer->addWidget(label2, 0, Qt::AlignBottom);
    footer->addStretch(1);
    footer->addWidget(image3);

    auto* layout = new QVBoxLayout(central);
    // The stack takes any extra height, so the titles and the footer keep their natural height at
    // the bottom.
    layout->addWidget(upper_, 1);
    layout->addLayout(titles);
    layout->addLayout(footer);
    setCentralWidget(central);
}

// Chains the Tab order. This needs at least one day box, since days[0] is read without a check.
void MainWindow::setTabOrder()
{
    // The day boxes first in index order, then the mat boxes.
    const auto& days = frame3_->dayBoxes();
    QWidget* previous = days[0];
    for (int i = 1; i < int(days.size()); ++i) {
        QWidget::setTabOrder(previous, days[i]);
        previous = days[i];
    }
    // The category boxes are numbered mat by mat, so Tab goes down one mat's boxes before moving
    // to the next mat.
    for (QLineEdit* box : mats_->categoryBoxes()) {
        QWidget::setTabOrder(previous, box);
        previous = box;
    }
}

}  // namespace imprevo
