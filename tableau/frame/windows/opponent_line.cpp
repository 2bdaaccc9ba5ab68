/*
 * Shows one opponent as a row: a caption, then two grey boxed fields for the name and the club.
 * The fields' minimum widths come from the draw record's field widths. showOpponent fills the
 * fields and hides the club box when the club is blank.
 */
#include "tableau/frame/windows/opponent_line.h"

#include "common/enreg_tirage.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tableau {

namespace {

QLabel* greyField(QWidget* parent, const char* name, int characters)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    QPalette grey = label->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    grey.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(grey);
    // Room for the whole field in wide letters.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('W'))) * 3 / 4
                           + 2 * label->frameWidth() + 4);
    return label;
}

}  // namespace

OpponentLine::OpponentLine(const QString& caption, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Adversaire"));
    namespace f = common::tirage_format;
    caption_ = new QLabel(caption, this);
    caption_->setObjectName(QStringLiteral("LabelAdversaire"));
    nom_ = greyField(this, "NomAdversaire", f::kNom.width);
    club_ = greyField(this, "ClubAdversaire", f::kClub.width);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    // The name and the club stretch equally (2 each), and the trailing stretch of 1 takes what is
    // left.
    layout->addWidget(nom_, 2);
    layout->addWidget(club_, 2);
    layout->addStretch(1);
}

void OpponentLine::showOpponent(const QString& nom, const QString& club)
{
    nom_->setText(nom);
    // Trimmed both for the text and for the visibility test, so a club of only spaces also hides
    // the box.
    club_->setText(club.trimmed());
    // A club not known (a pool's final block) takes no empty box.
    club_->setVisible(!club.trimmed().isEmpty());
}

}  // namespace tableau
