#pragma once
// The line of a result dialog that names the other competitor of the fight
// it records: a caption ("Adversaire :"), his name at its full 20
// characters and his club, read only, grey as the winner's identity above
// it. With the winner's line the dialog shows both sides of the fight.
//
// A child widget of its dialog, laid out in its layout. One UI thread.

#include <QWidget>

class QLabel;

namespace tableau {

class OpponentLine : public QWidget {
    Q_OBJECT
public:
    // caption: the dialog's text for the line, in the language chosen.
    OpponentLine(const QString& caption, QWidget* parent);

    // The opponent as his record holds him (blanks that pad the fields are
    // shown as the record keeps them in the name, dropped from the club; an
    // empty club shows no box).
    void showOpponent(const QString& nom, const QString& club);

    QLabel* caption() const { return caption_; }
    QLabel* nom() const { return nom_; }
    QLabel* club() const { return club_; }

private:
    QLabel* caption_ = nullptr;
    QLabel* nom_ = nullptr;
    QLabel* club_ = nullptr;
};

}  // namespace tableau
