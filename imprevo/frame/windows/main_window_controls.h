#pragma once
// The small pieces the panels of Imprevo's main window are built from: boxes
// and labels named as the window's form names them, room for a number of
// characters, and the caption an operator reads. Plain functions; one UI
// thread.

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace imprevo::controls {

// The text `id` of the main window's form in the language in use; `current`
// is the caption shown now, kept when the table has no such text.
using Translate = std::function<QString(int id, const QString& current)>;

// A caption as the window was designed with it.
QString design(const char* text);
// The name of the index-th control of an array: "Text6_3".
QString name(const char* base, int index);
// The caption of an action, menu or button as the operator reads it ("&&"
// shows "&").
QString shown(const QString& text);

// Room for at least that many wide characters.
void widen(QLineEdit* box, int characters);
// Room for that many wide characters, no more: a short number.
void narrow(QLineEdit* box, int characters);

QLineEdit* lineEdit(const QString& objectName, QWidget* parent);
QLabel* label(const QString& objectName, const char* text, QWidget* parent);

}  // namespace imprevo::controls
