#pragma once
// The draw of a weight class from the main window, window by window: the
// separation level (SeparationLevelDialog), the weight class
// (WeightClassDialog), the loading of its members, the roll-call
// (RollCallDialog), the count (PresentCountDialog) and the seeds (SeedsDialog),
// whose start runs the draw (order, placement, slots) on WeightClassDraw. The drawn
// class then goes to the handler (the bracket screens), which may ask for
// another weight class of the same category: the chain goes back to
// WeightClassDialog.
//
// Each window is shown modally through platform::Dialogs, one after the other;
// "Retour Contrôle" on the seeds goes back to the roll-call as it was left;
// the count window's way back to the draw method ends the chain and hands
// the operator to the main window's choice of the draw method.
// Cancelling the roll-call, or a handler that reports a failure, erases the
// draw's working data; a draw that found no sound bracket leaves the weight
// class as loaded, on the seeds window.
//
// Owns WeightClassDialog, which keeps its list and last choice between draws;
// a new one, after Annuler, opens where the last one stood.
// Does not own the state, the draw's tables, the random source or the printer,
// which must outlive it. One UI thread.

#include "enrolda/draw_sheets/pool_decision.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {
class RandomSource;
}

namespace enrolda {

class EnroldaTexts;
class WeightClassDialog;
struct EnroldaState;
class WeightClassDraw;

class DrawController {
public:
    // What the bracket screens ask for once they close.
    enum class AfterDraw {
        Finished,     // back to the main window
        DrawAnother,  // choose another weight class of the category
        Failed,       // saving or printing failed: the working data are erased
        // The count window's way back: the operator chooses the draw
        // method again, the category staying open; nothing is drawn.
        ChooseDrawMethod,
    };
    using DrawnHandler = std::function<AfterDraw(WeightClassDraw&)>;

    // `mainWindow`: the owner of the draw windows, repainted when they close.
    DrawController(EnroldaState& state, WeightClassDraw& tirage, platform::RandomSource& random,
                   QWidget* mainWindow);
    ~DrawController();
    DrawController(const DrawController&) = delete;
    DrawController& operator=(const DrawController&) = delete;

    // Called with every drawn weight class; without one the chain ends.
    void setDrawnHandler(DrawnHandler handler) { drawn_ = std::move(handler); }
    // Called when the draw windows close, after the roll-call may have
    // written the category file: the main window reads it again.
    void setCategoryChanged(std::function<void()> changed) { categoryChanged_ = std::move(changed); }
    // The printer that the count window's printer button sets up, asked for
    // when the count window opens; null when there is none.
    void setPrinter(std::function<QPrinter*()> printer) { printer_ = std::move(printer); }
    // Called, once the draw windows have closed, when the operator took the
    // count window's way back to the choice of the draw method.
    void setChooseDrawMethod(std::function<void()> choose) { chooseDrawMethod_ = std::move(choose); }

    // Starts a draw: erases the working data, then runs the chain from the
    // separation level. `titre1`, `titre2`: the main window's two title
    // lines, kept with the drawn class.
    void start(const QString& titre1, const QString& titre2);

    // WeightClassDialog while it is loaded (between draws it keeps the last
    // list); null before the first draw and after Annuler or a refused weight
    // class.
    WeightClassDialog* weightClassDialog() const { return weightClassDialog_.get(); }

private:
    void chooseWeightClasses(EnroldaTexts& texts);
    AfterDraw rollCallAndSeeds(EnroldaTexts& texts);
    // What the count window says of the class chosen before it is drawn: a
    // bracket, or pools and the reason (PoolDecision) with the way to a
    // bracket.
    QString announcement(EnroldaTexts& texts, int presents) const;
    // How the class of the settings and the draw method chosen is drawn.
    PoolDecision poolDecision() const;
    void message(const QString& text);
    void windowsClosed();
    // Unloads WeightClassDialog, keeping its place for the next one.
    void dropWeightClassDialog();

    EnroldaState& state_;
    WeightClassDraw& tirage_;
    platform::RandomSource& random_;
    QWidget* mainWindow_ = nullptr;
    std::function<QPrinter*()> printer_;
    DrawnHandler drawn_;
    std::function<void()> categoryChanged_;
    std::function<void()> chooseDrawMethod_;
    bool drawMethodWanted_ = false;
    std::unique_ptr<WeightClassDialog> weightClassDialog_;
    // Where WeightClassDialog stood when last unloaded: the next one opens there.
    std::optional<QPoint> weightClassPlace_;
    QString titre1_;
    QString titre2_;
};

}  // namespace enrolda
