#pragma once
// DayOrderPanel: the day order of Imprevo's main window (Frame3): the draw
// codes of the categories of Saturday and of Sunday, in the order the
// results read them, and the competition system they follow (Masters: one
// third place).
//
// Owned by its parent widget; one UI thread.

#include "imprevo/frame/imprevo_settings.h"
#include "imprevo/frame/windows/main_window_controls.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace imprevo {

class DayOrderPanel : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kCases = 2 * ImprevoSettings::kCasesJour;

    explicit DayOrderPanel(QWidget* parent);

    // Text1(0..15): Saturday's boxes (0 to 7), then Sunday's.
    std::array<QString, kCases> jours() const;
    void setJours(const std::array<QString, kCases>& jours);
    // Check3: whether the results give one third place.
    bool masters() const;
    void setMasters(bool masters);
    // The day boxes in the order the Tab key goes through them.
    const std::array<QLineEdit*, kCases>& dayBoxes() const { return text1_; }
    void translate(const controls::Translate& translate);

Q_SIGNALS:
    // The operator clicked the Masters box.
    void mastersClicked();

private:
    std::array<QLabel*, 2> label8_{};
    std::array<QLineEdit*, kCases> text1_{};
    QCheckBox* check3_ = nullptr;
};

}  // namespace imprevo
