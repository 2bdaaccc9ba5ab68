#pragma once
// WeightClassDraw.Affiche_Tableau: what follows an accepted draw. The draw is saved
// (its draw file, or its pool database), printed, and shown on the bracket
// screens FirstBracketScreen and SecondBracketScreen, from which the operator
// prints again, draws the next weight class or ends the draw.
//
// Saving and printing fail apart (DrawOutput):
// - a save that fails is told, naming the file (a mat holding it open is "file
//   in use"), and may be retried at once; when the operator gives up, the
//   bracket screen still shows the draw and "Imprime" saves it before printing,
//   so nothing drawn is lost while the screen is up. Leaving an unsaved draw
//   asks first.
// - a print that fails is told and changes nothing saved; "Imprime" prints
//   again and stores nothing again.
// - without a printer set up, the sheets go to a PDF in the competition folder
//   and the operator is told where.
//
// Use it as the draw controller's handler of a drawn class. Does not own the
// state, the random source, the clock or the printer, which must outlive it.
// One UI thread.

#include "enrolda/draw/windows/draw_controller.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace platform {
class Clock;
class RandomSource;
}

namespace enrolda {

class DrawOutput;
class EnroldaTexts;
class FirstBracketScreen;
class SecondBracketScreen;
class WeightClassDraw;
struct EnroldaState;

class BracketScreens {
public:
    // `random`: the draw's generator (the order of the sliding names, the team
    // weight classes of the sheets); `clock`: the time of the draw written in
    // the draw file.
    BracketScreens(EnroldaState& state, platform::RandomSource& random, const platform::Clock& clock,
                   QWidget* parent);
    ~BracketScreens();
    BracketScreens(const BracketScreens&) = delete;
    BracketScreens& operator=(const BracketScreens&) = delete;

    // The printer the operator set up, asked for when a sheet is printed;
    // without one, the system's default printer when there is any.
    void setPrinter(std::function<QPrinter*()> printer) { printer_ = std::move(printer); }
    // Whether printers exist; the system's list unless a test says otherwise.
    void setPrintersAvailable(std::function<bool()> available) { printersAvailable_ = std::move(available); }
    // The names slide in on the screens; on by default.
    void setAnimation(bool on) { animation_ = on; }
    // Where "InfoTirage.par" is looked for: the program's working folder by default.
    void setWorkingFolder(const QString& folder) { workingFolder_ = folder; }

    // Saves, prints and shows the draw in `tirage`; returns when
    // FirstBracketScreen closes: DrawAnother for "Tirage", Finished for "Fin",
    // Failed when the operator left a draw that could not be saved.
    DrawController::AfterDraw Affiche_Tableau(WeightClassDraw& tirage);

private:
    bool save(DrawOutput& output, QWidget* parent);
    void print(const DrawOutput& output, QWidget* parent);
    void checkOrientation(const DrawOutput& output, QWidget* parent);
    QPrinter* printer();
    bool printersAvailable() const;
    void tell(QWidget* parent, const QString& text, bool problem);

    EnroldaState& state_;
    platform::RandomSource& random_;
    const platform::Clock& clock_;
    QWidget* parent_ = nullptr;
    std::function<QPrinter*()> printer_;
    std::unique_ptr<QPrinter> defaultPrinter_;
    std::function<bool()> printersAvailable_;
    bool animation_ = true;
    QString workingFolder_;
};

}  // namespace enrolda
