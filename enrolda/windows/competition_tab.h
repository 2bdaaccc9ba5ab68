#pragma once
// CompetitionTab, the entry window's "Compétition" tab: the competition
// folder (Dir1) and its category files, the sex (Option1_*), age (Option2_*)
// and draw mode (Option3_*) options, the two title lines of the open category
// (Text1, Text2, written to its titles file as they are typed) and the small
// edition logos.
//
// Choosing a sex and the draw mode sets them in the state; choosing an age is
// the window's to act on (ageChosen), since it opens the category for every
// tab. Does not own the state, which must outlive it. Messages go through
// platform::Dialogs, over the window the tab is in. One UI thread.

#include "enrolda/frame/edition_pictures.h"
#include "enrolda/frame/enrolda_state.h"

#include <QWidget>

#include <array>
#include <utility>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace enrolda {

class EnroldaTexts;
class FolderList;

class CompetitionTab : public QWidget {
    Q_OBJECT
public:
    explicit CompetitionTab(EnroldaState& state, QWidget* parent = nullptr);

    FolderList* folderList() const { return dir1_; }
    // The competition folder chosen.
    QString folder() const;

    // The captions in the language of `texts`.
    void translate(EnroldaTexts& texts);
    // The small logos shown as the settings' edition picture says.
    void applyEditionPictures(const EditionPictures& pictures);

    // No sex, no age chosen, the titles hidden.
    void clearChoice();
    // The age option `index` alone checked, or none when the category could
    // not be opened.
    void checkAge(int index);
    void uncheckAge(int index);
    // The titles of the category just opened, read from its titles file.
    void showTitles();
    // The titles as typed, each with its label: the competition's title,
    // then its date and place.
    QString title() const;
    QString dateLieu() const;
    std::array<std::pair<QString, QString>, 2> labelledTitles() const;
    // Whether the draw mode chosen is the pools.
    bool poolMode() const;
    // The keyboard focus on the draw mode chosen.
    void focusDrawMethod();

    // The category files of the competition folder.
    void showCategoryFiles();

Q_SIGNALS:
    // The operator chose the age option `index`.
    void ageChosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Option1_Click(int index);
    void Option3_Click(int index);
    void EnregistreFichierPar();
    void setAgeOptions(bool enabled);
    void translateAgeCaptions();
    void report(const QString& text);

    EnroldaState& state_;

    FolderList* dir1_ = nullptr;
    QLabel* categoryFilesLabel_ = nullptr;
    QListWidget* categoryFiles_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QRadioButton*, 5> option2_{};
    std::array<QRadioButton*, 3> option3_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    std::array<QLabel*, 2> logos_{};

    // A failed title write is told once, not at every keystroke.
    bool titleFailureShown_ = false;
};

}  // namespace enrolda
