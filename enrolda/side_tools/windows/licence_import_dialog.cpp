/*
 * Builds the licence-import window and runs one import per press of Command1. Command1_Click opens
 * and checks the chosen export, lets go of the base through the handover, runs
 * LicenceImport::importe on this thread with a progress callback that moves the bar, pumps events
 * and polls cancelled_, then reopens the base and reports. running_ and cancelled_ tie the parts
 * together: setRunning locks the input controls, and while running Command2, closing and reject
 * only set cancelled_, so the import itself decides when to stop.
 */
#include "enrolda/side_tools/windows/licence_import_dialog.h"

#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/registration/licence_base_format.h"
#include "enrolda/side_tools/export_licences.h"
#include "enrolda/side_tools/licence_import.h"
#include "enrolda/side_tools/windows/file_list.h"
#include "enrolda/side_tools/windows/folder_list.h"
#include "enrolda/side_tools/windows/progress_box.h"
#include "platform/ui/dialogs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace enrolda {

namespace {

constexpr int kTitreLicenceImportDialog = 6001;
constexpr int kVider = 6002;
constexpr int kImporter = 6003;
constexpr int kAnnulerLicenceImportDialog = 6010;
constexpr int kAucunFichierLicenceImportDialog = 6020;
constexpr int kEchecLicenceImportDialog = 6030;
constexpr int kBilanLicenceImportDialog = 6040;
constexpr int kAjoutes = 6041;
constexpr int kMisAJour = 6042;
constexpr int kCodeClub = 6043;
constexpr int kMalFormees = 6044;
constexpr int kDatesIllisibles = 6045;
constexpr int kDateIllisible = 6046;
constexpr int kAutresDates = 6047;
constexpr int kAnnulee = 6050;
constexpr int kFormesProches = 7100;
constexpr int kFormeProche = 7101;
constexpr int kAutresFormes = 7102;
constexpr int kCaractereControle = 8501;
constexpr int kLignesEcartees = 9400;
constexpr int kLigneVide = 9401;
constexpr int kPasUtf8 = 9402;
constexpr int kSansGuillemets = 9403;
constexpr int kTropDeColonnes = 9404;
constexpr int kChampsManquants = 9405;
constexpr int kSansNumero = 9406;
constexpr int kNumeroTropLong = 9407;
constexpr int kCodeClubEcarte = 9408;
// Lines with an unread birth date or a name stored in its nearest form,
// named one by one in the summary. Every line skipped is named: the
// operator must be able to find each licence holder left out.
constexpr qsizetype kDatesNommees = 10;
// Counts NearestForm entries, not summary lines: each entry can add a line for the name and
// another for the club.
constexpr qsizetype kFormesNommees = 20;

}  // namespace

// Row `number` of the FORM14 texts, with the French design as the fallback.
QString LicenceImportDialog::text(int number, const char* design) const
{
    return texts_.text(kFormKey, number, QString::fromUtf8(design));
}

LicenceImportDialog::LicenceImportDialog(const Context& context, EnroldaTexts& texts,
                                         BaseHandover handover, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      texts_(texts),
      handover_(std::move(handover))
{
    setObjectName(QStringLiteral("Form14"));
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Dir1 = new FolderList(this, FolderList::DriveList::Below);
    File1 = new FileList(QStringLiteral("*.DAT"), this);
    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    PicStatus = new ProgressBox(this);
    Command2 = new QPushButton(this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Enabled only while an import runs; setRunning flips it.
    Command2->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(PicStatus, 1);
    bar->addWidget(Command2);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Check1, 0, 0, 1, 2, Qt::AlignHCenter);
    // Dir1 spans rows 1 and 2, so File1 and Command1 stack beside it.
    layout->addWidget(Dir1, 1, 0, 2, 1);
    layout->addWidget(File1, 1, 1);
    layout->addWidget(Command1, 2, 1, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(bar, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(Command1, &QPushButton::clicked, this, &LicenceImportDialog::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LicenceImportDialog::Command2_Click);

    setWindowTitle(text(kTitreLicenceImportDialog, "Importation des licences"));
    Command1->setText(common::CaptionTexts::literal(text(kImporter, "Importer")));
    Check1->setText(common::CaptionTexts::literal(text(kVider, "Vider la base avant l'importation")));
    Command2->setText(common::CaptionTexts::literal(text(kAnnulerLicenceImportDialog, "Annuler")));
    File1->follow(*Dir1, context.startFolder);
}

QString LicenceImportDialog::unchanged() const
{
    // Ends with a newline so the reason that follows sits on its own line.
    return text(kEchecLicenceImportDialog, "La base des licenciés est inchangée :") + QLatin1Char('\n');
}

void LicenceImportDialog::tell(const QString& message, bool warning)
{
    platform::Dialogs::message(this, message, platform::MessageButtons::Ok,
                               warning ? platform::MessageIcon::Exclamation : platform::MessageIcon::Information);
}

void LicenceImportDialog::setRunning(bool running)
{
    running_ = running;
    // The input controls are disabled during the import so the file, folder and the empty-first
    // box cannot change under it; only Command2 stays live.
    for (QWidget* control : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Dir1),
                             static_cast<QWidget*>(File1), static_cast<QWidget*>(Command1)})
        control->setEnabled(!running);
    Command2->setEnabled(running);
}

void LicenceImportDialog::Command1_Click()
{
    // The import pumps events and this method is public, so a call that arrives while one runs
    // returns at once.
    if (running_)
        return;
    const QString name = File1->chosen();
    if (name.isEmpty()) {
        tell(text(kAucunFichierLicenceImportDialog, "Choisissez d'abord le fichier des licences (*.DAT)."), false);
        return;
    }
    // The export is opened and checked before letGo, so a bad file is reported while the base is
    // still connected and untouched.
    auto import = LicenceImport::ouvre(QDir(File1->folder()).filePath(name));
    if (!import) {
        tell(unchanged() + import.error().message, true);
        return;
    }

    // Reset for each import, so an earlier cancel cannot stop this one.
    cancelled_ = false;
    setRunning(true);
    PicStatus->clear();
    if (handover_.letGo)
        handover_.letGo();
    auto counts = import.value().importe(context_.baseFolder, Check1->isChecked(), [this](qint64 done, qint64 total) {
        const bool changed = PicStatus->setFraction(float(double(done) / double(total)));
        if (changed || done % kLignesEntreEvenements == 0)
            QCoreApplication::processEvents();
        return !cancelled_;
    });
    // reopen runs whatever the outcome and before any message, so the base is back even after an
    // error or a cancel.
    if (handover_.reopen)
        handover_.reopen();
    setRunning(false);

    if (!counts) {
        // A cancel is reported as information, any other failure as a warning after unchanged();
        // both return before accept, leaving the window open with an empty bar.
        if (counts.error().kind == platform::ErrorKind::Cancelled)
            tell(text(kAnnulee, "Importation annulée : la base des licenciés est inchangée."), false);
        else
            tell(unchanged() + counts.error().message, true);
        PicStatus->clear();
        return;
    }
    const LicenceImport::Counts& c = counts.value();
    // The five counts always appear; the sections below are added only when they have entries.
    QStringList summary{text(kBilanLicenceImportDialog, "Importation terminée :"),
                        text(kAjoutes, "%1 licencié(s) ajouté(s)").arg(c.added),
                        text(kMisAJour, "%1 mis à jour").arg(c.updated),
                        text(kCodeClub, "%1 écarté(s) par le code club").arg(c.skippedClubCode),
                        text(kMalFormees, "%1 ligne(s) mal formée(s)").arg(c.malformed)};
    if (!c.unreadDates.isEmpty()) {
        summary << text(kDatesIllisibles, "Date de naissance illisible, licence enregistrée sans elle (formes lues : "
                                          "JJ/MM/AAAA, JJ.MM.AAAA, AAAA-MM-JJ) :");
        // The first lines show where to look; a whole file of them would not fit a message.
        for (qsizetype i = 0; i < std::min(c.unreadDates.size(), kDatesNommees); ++i) {
            const LicenceImport::UnreadDate& d = c.unreadDates.at(i);
            // The two-argument arg fills %2 and %3 in one pass, so text containing "%" cannot be
            // read as a later placeholder.
            summary << text(kDateIllisible, "ligne %1, licence %2 : « %3 »").arg(d.line).arg(d.number, d.text);
        }
        // With 14 unread dates, 10 are named and the line says 4 others.
        if (c.unreadDates.size() > kDatesNommees)
            summary << text(kAutresDates, "et %1 autre(s)").arg(c.unreadDates.size() - kDatesNommees);
    }
    if (!c.nearestForms.isEmpty()) {
        summary << text(kFormesProches, "Lettres que les fichiers de la compétition (Windows-1252) n'ont pas, "
                                        "enregistrées sous leur forme la plus proche :");
        for (qsizetype i = 0; i < std::min(c.nearestForms.size(), kFormesNommees); ++i) {
            const LicenceImport::NearestForm& f = c.nearestForms.at(i);
            const QString line = text(kFormeProche, "ligne %1, licence %2 : « %3 » enregistré comme « %4 »");
            // Only the field that changed is listed, so one entry yields one or two lines.
            if (f.nom != f.nomStored)
                summary << line.arg(f.line).arg(f.number, f.nom, f.nomStored);
            if (f.club != f.clubStored)
                summary << line.arg(f.line).arg(f.number, f.club, f.clubStored);
        }
        if (c.nearestForms.size() > kFormesNommees)
            summary << text(kAutresFormes, "et %1 autre(s) ligne(s)").arg(c.nearestForms.size() - kFormesNommees);
    }
    if (!c.skippedLines.isEmpty()) {
        summary << text(kLignesEcartees, "Lignes écartées, rien n'en est importé :");
        // Skipped lines have no cap: each is listed with its reason.
        for (const LicenceImport::SkippedLine& skipped : c.skippedLines)
            summary << why(skipped);
    }
    tell(summary.join(QLatin1Char('\n')), false);
    // Only a completed import closes the window; every failure path returned above.
    accept();
}

// Turns a SkippedLine into one summary line. s.number means something different in each case: the
// field's position, the column count, the field count, the control code or the number's length, as
// each text shows.
QString LicenceImportDialog::why(const LicenceImport::SkippedLine& s) const
{
    using Why = LicenceImport::SkippedLine::Why;
    const QString line = QString::number(s.line);
    switch (s.why) {
    case Why::Empty:
        return text(kLigneVide, "ligne %1 : ligne vide").arg(line);
    case Why::NotUtf8:
        return text(kPasUtf8, "ligne %1 : pas en UTF-8 comme le reste du fichier").arg(line);
    case Why::NotQuoted:
        return text(kSansGuillemets, "ligne %1 : le champ %2 (« %3 ») n'est pas entre guillemets")
            .arg(line, QString::number(s.number), s.text);
    case Why::TooManyColumns:
        return text(kTropDeColonnes, "ligne %1 : %2 colonnes, %3 au plus")
            .arg(line, QString::number(s.number), QString::number(Export_Licences::kColonnes));
    case Why::MissingFields:
        return text(kChampsManquants, "ligne %1 : %2 champ(s) seulement, « %3 » manque")
            .arg(line, QString::number(s.number), s.heading);
    case Why::ControlCharacter:
        return text(kCaractereControle, "ligne %1, « %2 » : caractère de contrôle de code %3 (des octets abîmés, pas du texte)")
            .arg(line, s.heading, QString::number(s.number));
    case Why::NoLicenceNumber:
        return text(kSansNumero, "ligne %1 : pas de numéro de licence (« %2 » vide)").arg(line, s.heading);
    case Why::LicenceNumberTooLong:
        return text(kNumeroTropLong, "ligne %1 : numéro de licence « %2 » de %3 caractères, %4 au plus")
            .arg(line, s.text, QString::number(s.number), QString::number(licence_format::kChamps[licence_format::CodeOlympique].largeur));
    case Why::ClubCode:
        return text(kCodeClubEcarte, "ligne %1, licence %2 : code club « %3 », son 10e caractère n'est pas « 0 »")
            .arg(line, s.licence, s.text);
    }
    // For a Why outside the cases above, only the line number is shown.
    return line;
}

void LicenceImportDialog::Command2_Click()
{
    // Only sets the flag; the progress callback reads it at its next call and importe stops when
    // it returns false.
    cancelled_ = true;
}

void LicenceImportDialog::closeEvent(QCloseEvent* event)
{
    // A running import is stopped, not left behind: the window closes once
    // it has ended and the base is back.
    if (running_) {
        cancelled_ = true;
        // Ignoring the event keeps the window open while importe is still running inside
        // Command1_Click.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void LicenceImportDialog::reject()
{
    // Escape while running only asks for a cancel, so the dialog never ends with importe still on
    // the stack.
    if (running_) {
        cancelled_ = true;
        return;
    }
    QDialog::reject();
}

}  // namespace enrolda
