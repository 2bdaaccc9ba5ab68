#pragma once
// MatBoxesPanel: the mats of Imprevo's main window: for each of the four mats
// its first fight number (Text7), the button that writes its fight order
// (Command), and its frame (Frame2) of category boxes (Text6), which a
// double-click also dispatches; the two arrows that enlarge and shrink the
// frames (Image4); and the phase the dispatch writes (Frame4, Option1).
//
// Owned by its parent widget; one UI thread.

#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/main_window_boxes.h"
#include "imprevo/frame/windows/main_window_controls.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace imprevo {

class MatBoxesPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOptions = 7;

    explicit MatBoxesPanel(QWidget* parent);

    // Fills the mats' part of `boxes`: the category boxes, first numbers,
    // mat names and the phase.
    void fill(MainWindowBoxes& boxes) const;
    void setTapis(const std::array<QString, ImprevoSettings::kCasesTapis>& tapis);
    // The mat buttons work only while a dispatch hangs on the window.
    void setDispatchEnabled(bool enabled);
    // Shows every box of the frames, or only the first three of each.
    void setEnlarged(bool enlarged);
    // Cat Tapis: hides the frames, the phases and the arrows, or shows them
    // all again.
    void toggleShown();
    // The category boxes in the order the Tab key goes through them.
    const std::array<QLineEdit*, ImprevoSettings::kCasesTapis>& categoryBoxes() const { return text6_; }
    void translate(const controls::Translate& translate);

Q_SIGNALS:
    void commandClicked(int mat);
    void frameDoubleClicked(int mat);
    void arrowClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QGroupBox*, MainWindowBoxes::kTapis> frame2_{};
    std::array<QLineEdit*, ImprevoSettings::kCasesTapis> text6_{};
    std::array<QLineEdit*, MainWindowBoxes::kTapis> text7_{};
    std::array<QPushButton*, MainWindowBoxes::kTapis> command_{};
    QGroupBox* frame4_ = nullptr;
    std::array<QRadioButton*, kOptions> option1_{};
    QButtonGroup* phases_ = nullptr;
    std::array<QToolButton*, 2> image4_{};
};

}  // namespace imprevo
