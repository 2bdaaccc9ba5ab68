/*
 * Reads a licence number from the Text4 box and has LicenceNumberEntry add that licence holder to
 * the open category file. It then moves the licence panel and the entry grid to the new
 * competitor, or lists why he was refused. Every message line goes through text(), which looks it
 * up in the language of the current settings. The refused list is kept per category file:
 * showCategory stores the lines of the category being left and brings back those of the category
 * being opened.
 */
#include "enrolda/registration/windows/licence_number_box.h"

#include "common/catpoids.h"
#include "enrolda/frame/enrolda_state.h"
#include "enrolda/frame/enrolda_texts.h"
#include "enrolda/registration/entry_grid_columns.h"
#include "enrolda/registration/entry_grid_model.h"
#include "enrolda/registration/licence_base.h"
#include "enrolda/registration/licence_number_entry.h"
#include "enrolda/registration/weight_class_model.h"
#include "enrolda/registration/windows/entry_grid.h"
#include "enrolda/registration/windows/licence_panel.h"
#include "platform/fixed_field.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace enrolda {

namespace {

namespace eg = entry_grid;
constexpr const char* kFormeBoiteLicence = EnroldaTexts::kFormeSaisie;

constexpr int kTexteLabel4 = 145;
constexpr char kLabel4[] = "Saisie du n° de Licence";
constexpr int kTexteDejaInscrit = 914;
constexpr int kTexteNumeroInconnu = 915;
constexpr char kNumeroInconnu[] = "Le numéro de licence « %1 » n'est pas dans la base des licenciés.";
constexpr int kTexteSexeAutre = 916;
constexpr char kSexeAutre[] = "%1 (licence %2) est de sexe « %3 » dans la base des licenciés : pas d'inscription "
                              "dans une catégorie de sexe « %4 ».";
// A line of the list: the number, the competitor, what became of him.
constexpr int kTexteLigneRefus = 7110;
constexpr char kLigneRefus[] = "%1 (%2) : %3";
constexpr int kTexteCadreRefus = 7111;
constexpr char kCadreRefus[] = "Numéros de licence refusés, et remarques";
constexpr int kTexteNumeroNonInscrit = 7112;
constexpr char kNumeroNonInscrit[] = "%1 : non inscrit : %2";
constexpr int kTexteSansCategorieOuverte = 7119;
constexpr char kSansCategorieOuverte[] = "aucun fichier de catégorie n'est ouvert.";

// Lines the list shows without scrolling.
constexpr int kLignesRefusVisibles = 5;

}  // namespace

LicenceNumberBox::LicenceNumberBox(EnroldaState& state, LicencePanel& licences, EntryGrid& grid,
                                   QAbstractItemView& weightList, WeightClassModel& weights, QWidget* host)
    : QObject(host), state_(state), licences_(licences), grid_(grid), weightList_(weightList), weights_(weights)
{
    label4_ = new QLabel(QString::fromUtf8(kLabel4), host);
    label4_->setObjectName(QStringLiteral("Label4"));
    text4_ = new QLineEdit(host);
    text4_->setObjectName(QStringLiteral("Text4"));
    label4_->setBuddy(text4_);
    // Enter is the only trigger; other key presses just edit the box.
    connect(text4_, &QLineEdit::returnPressed, this, &LicenceNumberBox::Text4_Enter);

    refusedFrame_ = new QGroupBox(QString::fromUtf8(kCadreRefus), host);
    refusedFrame_->setObjectName(QStringLiteral("Text4RefusedFrame"));
    refused_ = new QListWidget(refusedFrame_);
    refused_->setObjectName(QStringLiteral("Text4Refused"));
    refused_->setWordWrap(true);
    // With no focus and no selection, the list never takes keys meant for the box, so a scanner's
    // next number still lands in Text4.
    refused_->setFocusPolicy(Qt::NoFocus);
    refused_->setSelectionMode(QAbstractItemView::NoSelection);
    // The height is set for five lines plus frame and margin; later lines scroll, and list() keeps
    // the newest one in view.
    refused_->setFixedHeight(refused_->fontMetrics().lineSpacing() * kLignesRefusVisibles + 2 * refused_->frameWidth() + 4);
    (new QVBoxLayout(refusedFrame_))->addWidget(refused_);
}

QString LicenceNumberBox::text(int number, const QString& design) const
{
    // A new EnroldaTexts is built from the settings on each call, so a language changed in the
    // settings applies to the next line.
    return EnroldaTexts(state_.settings).text(kFormeBoiteLicence, number, design);
}

void LicenceNumberBox::setBaseOpen(bool open)
{
    label4_->setEnabled(open);
    text4_->setEnabled(open);
}

void LicenceNumberBox::translate(EnroldaTexts& texts)
{
    label4_->setText(texts.text(kFormeBoiteLicence, kTexteLabel4, QString::fromUtf8(kLabel4)));
    // literal() is applied to the frame title only, not to the label.
    refusedFrame_->setTitle(EnroldaTexts::literal(texts.text(kFormeBoiteLicence, kTexteCadreRefus, QString::fromUtf8(kCadreRefus))));
}

void LicenceNumberBox::list(const QString& line, bool refusal)
{
    refused_->addItem(line);
    // Refusals beep so that the operator notices them without looking.
    refused_->scrollToBottom();
    if (refusal)
        QApplication::beep();
}

void LicenceNumberBox::Text4_Enter()
{
    const QString typed = text4_->text();
    // The trimmed number is used in messages, while the untrimmed text is what LicenceNumberEntry
    // and licenceNumberKey receive. A box holding only blanks returns here and is not cleared.
    const QString number = typed.trimmed();
    if (number.isEmpty())
        return;
    // Ready for the next number, whatever becomes of this one.
    text4_->clear();
    auto notRegistered = [this, &number](const QString& why) {
        list(text(kTexteNumeroNonInscrit, QString::fromUtf8(kNumeroNonInscrit)).arg(number, why), true);
    };
    LicenceBase* base = licences_.base();
    EntryGridModel* entry = grid_.entryModel();
    // Without a licence base, an entry model or an open category there is nothing to add to, and
    // the refusal is listed with a beep.
    if (!base || !entry || !state_.category.isOpen()) {
        notRegistered(text(kTexteSansCategorieOuverte, QString::fromUtf8(kSansCategorieOuverte)));
        return;
    }
    // The number's row is appended to the file: the row the grid is editing
    // goes first, unless a competitor typed there waits, which is said.
    if (QString why; !grid_.storeEditedRow(&why)) {
        notRegistered(why);
        return;
    }

    LicenceNumberEntry::Context context{state_.category.gCheminFichier(), state_.category.gSexe(),
                                        state_.category.ageLetter(), std::nullopt};
    // By code: the age group's team classes share their label.
    const int selected = weightList_.currentIndex().data(WeightClassModel::kCodeRole).toInt();
    for (const common::Catpoids::WeightClass& weight : weights_.weightClasses()) {
        if (weight.code == selected) {
            context.weight = SelectedWeight{QString::number(weight.code), weight.label};
            break;
        }
    }
    QList<NearestFormChange> changes;
    auto outcome = LicenceNumberEntry::Text4_Enter(*base, typed, context, &changes);
    // Called whatever the outcome, because the search may have moved the base's current row, and
    // the panel must show that row before any message is listed.
    licences_.follow();
    if (!outcome) {
        notRegistered(outcome.error().message);
        return;
    }
    // The search left the licence found as the base's current row.
    const Licence licence = base->current().value_or(Licence{});
    const QString nom = platform::withoutTrailingBlanks(licence.Nom);
    auto line = [this, &number, &nom](const QString& what) {
        return text(kTexteLigneRefus, QString::fromUtf8(kLigneRefus)).arg(number, nom, what);
    };
    switch (outcome.value()) {
    case LicenceNumberEntry::Outcome::AlreadyInFile:
        tellAlreadyInFile(number, nom);
        break;
    case LicenceNumberEntry::Outcome::NotInBase:
        list(text(kTexteNumeroInconnu, QString::fromUtf8(kNumeroInconnu)).arg(number), true);
        break;
    case LicenceNumberEntry::Outcome::OtherSex:
        list(text(kTexteSexeAutre, QString::fromUtf8(kSexeAutre))
                 .arg(nom, number, platform::withoutTrailingBlanks(licence.Sexe), state_.category.gSexe()),
             true);
        break;
    // Only this outcome emits licenceTaken; a refusal listed above does not.
    case LicenceNumberEntry::Outcome::Added: {
        Q_EMIT licenceTaken();
        QString why;
        // A file that cannot be reread after the add is listed without a beep, because the
        // competitor was registered.
        if (!showAdded(LicenceBase::licenceNumberKey(typed), &why))
            list(line(why), false);
        if (!changes.isEmpty()) {
            // The changes are the letters of the name that the file could not hold, each shown by
            // its nearest form and joined by spaces on one line.
            list(line(grid_.nearestForms(changes).join(QLatin1Char(' '))), false);
        }
        break;
    }
    }
}

void LicenceNumberBox::tellAlreadyInFile(const QString& number, const QString& nom)
{
    list(text(kTexteLigneRefus, QString::fromUtf8(kLigneRefus))
             .arg(number, nom, text(kTexteDejaInscrit, LicenceNumberEntry::kDejaDansLeFichier)),
         true);
}

void LicenceNumberBox::showCategory(const QString& path)
{
    // One file may be named in other letter cases: its lines stay its own.
    const QString category = QFileInfo(path).absoluteFilePath().toCaseFolded();
    if (category == category_)
        return;
    QStringList lines;
    for (int i = 0; i < refused_->count(); ++i)
        lines << refused_->item(i)->text();
    // On the first call category_ is empty, so nothing is stored under an empty key.
    if (!category_.isEmpty())
        otherCategories_.insert(category_, lines);
    refused_->clear();
    category_ = category;
    // take() removes the lines from the hash, so the lines of the open category live only in the
    // widget. For example, open A and list two lines, then open B: A's two lines are stored and
    // B's list starts empty. Opening A again brings A's two lines back.
    refused_->addItems(otherCategories_.take(category));
    refused_->scrollToBottom();
}

bool LicenceNumberBox::showAdded(const QString& key, QString* why)
{
    EntryGridModel* entry = grid_.entryModel();
    if (platform::Status read = entry->refresh(); !read) {
        *why = read.error().message;
        return false;
    }
    // The grid shows the new competitor: the last row of that number.
    for (int row = entry->rowCount() - 1; row >= 0; --row) {
        if (entry->cell(row, eg::Clef).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            grid_.setCurrentIndex(grid_.model()->index(row, eg::Nom));
            grid_.scrollTo(grid_.currentIndex());
            break;
        }
    }
    return true;
}

}  // namespace enrolda
