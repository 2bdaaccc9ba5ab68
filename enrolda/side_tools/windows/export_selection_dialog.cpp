/*
 * Writes the competitors selected in the open category to a new file named from a typed code,
 * prints their list and hands the file to the mail client. The constructor fills registry_ with
 * the list reports, builds the folder and file lists, the code box and the name note, and keeps
 * the note current through showName on every edit. Command1_Click runs the checks, the export, the
 * print and the mail hand-off in that order, gathering their outcomes into one summary before
 * accepting the dialog. printerCheck_ and launcher_ start as the system's own and can be swapped
 * through the header's setters before a click.
 */
#include "enrolda/side_tools/windows/export_selection_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/side_tools/selection_export.h"
#include "enrolda/side_tools/windows/competitor_lists.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "platform/mail_handoff.h"
#include "platform/print/print_destination.h"
#include "platform/program_launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/document_printing.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace enrolda {

namespace {

// Text numbers read under kFormKey through text(); each call site supplies the French default.
constexpr int kTitreExportSelectionDialog = 5000;
constexpr int kExplication = 5010;
constexpr int kEnregistrer = 5020;
constexpr int kCodeRefuse = 5030;
constexpr int kRemplacer = 5040;
constexpr int kExportRefuse = 5050;
constexpr int kBilan = 5060;
constexpr int kListeEnPdf = 5070;
constexpr int kMessageEnEml = 5080;
constexpr int kListeEnEchec = 5090;
constexpr int kEchec = 5100;
constexpr int kNomDuFichier = 5110;
constexpr int kMessageRemis = 5120;
constexpr int kMessageSansReponse = 5130;
constexpr int kCodeManquant = 11010;
constexpr int kAucunSelectionne = 11011;

}  // namespace

// systemLauncher_ owns the default launcher; launcher_ only points at it, so setLauncher replaces
// the pointer while the owned one lives until destruction.
ExportSelectionDialog::ExportSelectionDialog(const Context& context, EnroldaTexts& texts,
                                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      texts_(texts),
      printerCheck_(&platform::PrintDestination::printerAvailable),
      systemLauncher_(std::make_unique<platform::DetachedProgramLauncher>())
{
    setObjectName(QStringLiteral("Form12"));
    launcher_ = systemLauncher_.get();
    // Filled before any click, so Command1_Click can run kListeCbt from this dialog's own
    // registry.
    CompetitorLists::addReports(registry_);

    Dir1 = new FolderList(this, FolderList::DriveList::Below);
    // The names an export of this group can take, so that one already there shows.
    File1 = new FileList(SelectionExport::motifFichiers(context.sexe, context.codeAge), this);
    Label1 = new QLabel(context.sexe, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(context.codeAge, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    // Room for a code of structure, month and year and a few more characters.
    const int letter = Text1->fontMetrics().horizontalAdvance(QLatin1Char('W'));
    // For example, if 'W' is 10 pixels wide, the box is at least 10 × (kLongueurCode + 4) pixels
    // wide.
    Text1->setMinimumWidth(letter * (SelectionExport::kLongueurCode + 4));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The file takes only the code's first six characters: the name it will
    // have stands under the box as the code is typed.
    NameNote = new QLabel(this);
    NameNote->setObjectName(QStringLiteral("NameNote"));
    NameNote->setWordWrap(true);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // As the default button, Command1 is pressed by Enter in the code box.
    Command1->setDefault(true);

    auto* code = new QHBoxLayout;
    code->addWidget(Label1);
    code->addWidget(Label2);
    code->addWidget(Text1);
    code->addSpacing(12);
    // Stretch factor 1 gives the explanation label the spare width of the row.
    code->addWidget(Label3, 1);

    auto* layout = new QGridLayout(this);
    // Dir1 spans the first two rows of column 0; the code row, the name note and the centred
    // button span both columns, which share width equally.
    layout->addWidget(Dir1, 0, 0, 2, 1);
    layout->addWidget(File1, 0, 1);
    layout->addWidget(File1->patternLabel(texts_, this), 1, 1);
    layout->addLayout(code, 2, 0, 1, 2);
    layout->addWidget(NameNote, 3, 0, 1, 2);
    layout->addWidget(Command1, 4, 0, 1, 2, Qt::AlignHCenter);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(Command1, &QPushButton::clicked, this, &ExportSelectionDialog::Command1_Click);
    connect(Text1, &QLineEdit::textChanged, this, &ExportSelectionDialog::showName);

    setWindowTitle(text(kTitreExportSelectionDialog, "Enregistrer"));
    Command1->setText(common::CaptionTexts::literal(text(kEnregistrer, "Enregister")));
    Label3->setText(text(kExplication, "Code structure+mois+année"));
    // Called once before any typing so the note shows the pattern; follow comes last so the list
    // is filled for the start folder.
    showName();
    File1->follow(*Dir1, context.startFolder);
}

void ExportSelectionDialog::showName()
{
    // Before a code names it, the file's name shows as its pattern.
    const auto nom = SelectionExport::nomExport(context_.sexe, context_.codeAge, Text1->text(), context_.nomTable);
    // With no valid name, the pattern is sex plus the age code's first letter, upper-cased, then
    // kLongueurCode '?' and ".DBF"; e.g. sexe "f", codeAge "jun" gives "FJ" followed by the
    // question marks.
    const QString shown = nom ? nom.value() + QStringLiteral(".DBF")
                              : (context_.sexe + context_.codeAge.left(1)).toUpper()
                                    + QString(SelectionExport::kLongueurCode, QLatin1Char('?'))
                                    + QStringLiteral(".DBF");
    NameNote->setText(text(kNomDuFichier, "Nom du fichier : %1 (sexe, lettre d'âge et les six premiers caractères du "
                                          "code)")
                          .arg(shown));
}

ExportSelectionDialog::~ExportSelectionDialog() = default;

QString ExportSelectionDialog::text(int number, const char* design) const
{
    // The design string is read as UTF-8 and serves as the default when the table lacks the
    // number.
    return texts_.text(kFormKey, number, QString::fromUtf8(design));
}

void ExportSelectionDialog::tell(const QString& message, bool warning)
{
    // Always a single Ok button; warning picks the exclamation icon, otherwise the information
    // one.
    platform::Dialogs::message(this, message, platform::MessageButtons::Ok,
                               warning ? platform::MessageIcon::Exclamation : platform::MessageIcon::Information);
}

void ExportSelectionDialog::Command1_Click()
{
    // Nothing is written without a competitor to write, nor without the
    // code that names the file; either is said.
    const auto selected = SelectionExport::nombreSelectionnes(context_.categoryPath);
    if (!selected) {
        tell(text(kExportRefuse, "L'exportation n'a pas eu lieu :") + QLatin1Char('\n') + selected.error().message,
             true);
        return;
    }
    if (selected.value() == 0) {
        tell(text(kAucunSelectionne, "Aucun combattant n'est sélectionné : rien n'est enregistré. Tapez S dans la "
                                     "colonne Sél. de ceux à enregistrer, puis Entrée."),
             true);
        return;
    }
    // A blank code gets its own message before nomExport could refuse it with a less helpful
    // error.
    if (Text1->text().trimmed().isEmpty()) {
        tell(text(kCodeManquant, "Tapez d'abord le code (structure, mois, année) qui nomme le fichier."), true);
        return;
    }
    // Same arguments as showName, so the file gets the name the note displays.
    auto nom = SelectionExport::nomExport(context_.sexe, context_.codeAge, Text1->text(), context_.nomTable);
    if (!nom) {
        tell(text(kCodeRefuse, "Ce code ne peut pas nommer le fichier :") + QLatin1Char('\n') + nom.error().message,
             true);
        return;
    }
    const QString path = SelectionExport::cheminExport(Dir1->folder(), nom.value());
    // Any answer but Yes returns with nothing written and the dialog left open.
    if (QFileInfo::exists(path)) {
        const QString question = text(kRemplacer, "Le fichier %1 existe déjà. Le remplacer par cette exportation ?")
                                     .arg(QDir::toNativeSeparators(path));
        if (platform::Dialogs::message(this, question, platform::MessageButtons::YesNo, platform::MessageIcon::Question)
            != platform::MessageAnswer::Yes)
            return;
    }
    // The returned value is the count of competitors written, which the summary reports.
    auto exported = SelectionExport::exporte(context_.categoryPath, path, context_.today);
    if (!exported) {
        tell(text(kExportRefuse, "L'exportation n'a pas eu lieu :") + QLatin1Char('\n') + exported.error().message,
             true);
        return;
    }
    // The new file matches the list's pattern, so rereading makes it appear.
    File1->refresh();

    // The summary collects every outcome line and is shown only once, at the end.
    QStringList summary{text(kBilan, "%1 combattant(s) enregistré(s) dans %2.")
                            .arg(exported.value())
                            .arg(QDir::toNativeSeparators(path))};
    // Given to printDocument with the export's base name; a non-empty pdfPath in the result names
    // where the list went.
    const QString folder = QFileInfo(path).absolutePath();
    // The list speaks the window's language, as the printed lists do.
    const platform::ReportSettings list = CompetitorLists::exportSettings(
        path, context_.title, CompetitorLists::captions([this](int number, const QString& design) {
            // Captions come from CompetitorLists::kFormeTextes, not from this form's key.
            return texts_.text(CompetitorLists::kFormeTextes, number, design);
        }),
        context_.categoryPath);
    // printerCheck_ is asked at click time; a printing failure only adds a line and does not stop
    // the mail step.
    auto printed = platform::printDocument(this, printerCheck_(), folder, QFileInfo(path).completeBaseName(),
                                 [&](platform::PageCanvas& canvas) {
                                     return registry_.run(CompetitorLists::kListeCbt, list, canvas);
                                 });
    if (!printed)
        summary << text(kListeEnEchec, "La liste n'a pas pu être imprimée : %1").arg(printed.error().message);
    else if (!printed.value().pdfPath.isEmpty())
        summary << text(kListeEnPdf, "Aucune imprimante : la liste est enregistrée dans %1")
                       .arg(QDir::toNativeSeparators(printed.value().pdfPath));

    // The recipient may be empty; the attachment is the export, named by its file name.
    auto mailed = platform::MailHandoff::send(*launcher_, {context_.recipient, QFileInfo(path).fileName(), path});
    if (!mailed) {
        // A failed hand-off is shown at once as its own warning, yet the summary still follows and
        // the dialog still closes.
        tell(text(kEchec, kEchecConnexion) + mailed.error().message, true);
    } else if (mailed.value().handedToMailClient()) {
        summary << text(kMessageRemis, "Le message est remis à la messagerie, qui l'ouvre pour l'envoi.");
    } else if (mailed.value().mailClientSilent) {
        summary << text(kMessageSansReponse, "La messagerie n'a pas répondu : le message est enregistré dans %1. "
                                             "S'il s'ouvre aussi dans la messagerie, ne l'envoyez qu'une fois.")
                       .arg(QDir::toNativeSeparators(mailed.value().savedMessagePath));
    } else {
        summary << text(kMessageEnEml, "Aucune messagerie : le message est enregistré dans %1")
                       .arg(QDir::toNativeSeparators(mailed.value().savedMessagePath));
    }
    tell(summary.join(QLatin1Char('\n')), false);
    // Accepted whatever the print and mail outcomes were; each failure has already been told.
    accept();
}

}  // namespace enrolda
