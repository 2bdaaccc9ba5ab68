/*
 * Builds the grouping window: a framed label over four radio buttons, then the "Suite" and
 * "Annuler" buttons, each centred by stretches on both sides. Each caption is asked of the texts
 * by its number under FORMDOC2, together with its design wording. The constructor lays out the
 * controls and then calls Form_Load, which sets the captions and starts the choice at IR. A click
 * on an option stores its grouping number. "Suite" hands that number to a results window, shows it
 * modally and closes this window once it returns.
 */
#include "enrolda/results/windows/medal_grouping_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "platform/ui/dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace enrolda {

namespace {

// A caption: its number in the texts under the form key, and the design's French wording passed
// along with it.
struct MedalCaption {
    int number;
    const char* text;
};

// The window has a text of its own: its label's text would read oddly as a
// window title.
constexpr MedalCaption kWindow{8, "Résultats"};
constexpr MedalCaption kLabel1{1, "Calcul des Médailles par:"};
// The order is the grouping number less one: index 0 is IR (1), index 3 is Club (4). Form_Load
// indexes this table by the size of Option1, so both must hold the same count.
constexpr MedalCaption kOptions[] = {{2, "IR"}, {3, "Ligue"}, {4, "Département"}, {5, "Club"}};
constexpr MedalCaption kSuite{6, "Suite"};
constexpr MedalCaption kAnnuler{7, "Annuler"};

}  // namespace

MedalGroupingDialog::MedalGroupingDialog(const ResultsWindow::Context& context, EnroldaTexts& texts,
                                         const platform::Clock& clock, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      texts_(texts),
      clock_(clock)
{
    setObjectName(QStringLiteral("FrmDOC2"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(Label1);
    for (int i = 0; i < int(Option1.size()); ++i) {
        Option1[i] = new QRadioButton(Frame1);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        frame->addWidget(Option1[i]);
        // i is captured by value so that each button reports its own index, not the loop's last
        // one.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &MedalGroupingDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MedalGroupingDialog::Command2_Click);

    auto* centred = new QHBoxLayout;
    centred->addStretch();
    centred->addWidget(Frame1);
    centred->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(centred);
    layout->addLayout(buttons);

    // Runs last: it sets the texts of controls that must exist by then.
    Form_Load();
}

MedalGroupingDialog::~MedalGroupingDialog() = default;

QString MedalGroupingDialog::text(int number, const char* design) const
{
    return texts_.text(kFormKey, number, QString::fromUtf8(design));
}

void MedalGroupingDialog::Form_Load()
{
    setWindowTitle(text(kWindow.number, kWindow.text));
    Command2->setText(EnroldaTexts::literal(text(kAnnuler.number, kAnnuler.text)));
    Command1->setText(EnroldaTexts::literal(text(kSuite.number, kSuite.text)));
    Label1->setText(text(kLabel1.number, kLabel1.text));
    for (int i = 0; i < int(Option1.size()); ++i)
        Option1[i]->setText(EnroldaTexts::literal(text(kOptions[i].number, kOptions[i].text)));
    // Checking the first button and setting IR go together, so that pressing "Suite" without any
    // click still matches what the window shows.
    Option1[0]->setChecked(true);
    grouping_ = AgeGroupResults::IR;
}

void MedalGroupingDialog::Option1_Click(int index)
{
    // The four buttons share Frame1 as their parent, so Qt's auto-exclusion unchecks the others.
    Option1[index]->setChecked(true);
    // Index 2 ("Département") gives 3, the number gRegroupementMedailles() returns for
    // Département.
    grouping_ = index + 1;
}

void MedalGroupingDialog::Command1_Click()
{
    // The results window is a child of this one and lives on the stack only for the modal exec.
    // Form_Load must run before exec, because it runs the results and fills the window.
    ResultsWindow results(context_, grouping_, texts_, clock_, this);
    results.Form_Load();
    platform::Dialogs::exec(results);
    // Closing the results ends them: left open beneath, this window would
    // keep the main window from taking a click until it too was cancelled.
    accept();
}

void MedalGroupingDialog::Command2_Click()
{
    reject();
}

}  // namespace enrolda
