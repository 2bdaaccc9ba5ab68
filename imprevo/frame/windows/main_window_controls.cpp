/*
 * Provides small building helpers for the window's panels. They make captions from UTF-8 text,
 * indexed object names, and operator captions with "&&" reduced to "&". They also size a box by a
 * count of 'M' characters, measured in the box's own font.
 */
#include "imprevo/frame/windows/main_window_controls.h"

#include <QLabel>
#include <QLineEdit>

namespace imprevo::controls {

namespace {

int widthOf(const QLineEdit* box, int characters)
{
    // The margin is 12 pixels. If "MMMMMM" measures 60 px, six characters give 72 px, as a minimum
    // width for widen and as a fixed width for narrow.
    return box->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('M'))) + 12;
}

}  // namespace

QString design(const char* text)
{
    return QString::fromUtf8(text);
}

QString name(const char* base, int index)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(base)).arg(index);
}

QString shown(const QString& text)
{
    QString plain = text;
    return plain.replace(QLatin1String("&&"), QLatin1String("&"));
}

void widen(QLineEdit* box, int characters)
{
    box->setMinimumWidth(widthOf(box, characters));
}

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

}  // namespace imprevo::controls
