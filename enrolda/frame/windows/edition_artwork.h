#pragma once
// The pictures of the main window, drawn here in code: the three large
// edition pictures of the draw tab and the two small logos of the competition
// tab (which of them shows is EditionPictures' choice).
//
// Plain functions; call on the UI thread (QPixmap).

#include "enrolda/frame/edition_pictures.h"

#include <QPixmap>
#include <QSize>

class QLabel;

namespace enrolda {

QPixmap drawEditionPicture(EditionPictures::Picture picture, QSize size);

// Shows or hides `picture` as the settings' edition picture chooses; an
// unchanged one stays as it is.
void showAsChosen(QLabel* picture, EditionPictures::Visibility visibility);

}  // namespace enrolda
