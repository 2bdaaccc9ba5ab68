#pragma once
// BackdropWindow, the object Enrolda starts on. Its first activation opens
// the main window EntryWindow, placed whole on the screen (and, at the
// program's first start, the language choice over it); a later activation
// opens nothing. The program does not show it: an empty window filling the
// screen behind the main one only hid the desktop and, under some window
// managers, pushed the main window to the screen's bottom edge.
//
// EnroldaProgram (enrolda_program.h) builds it and starts the program on it.
//
// Owns the main window; does not own the state, which must outlive it. One UI
// thread.

#include "enrolda/frame/enrolda_state.h"

#include <QWidget>

#include <memory>

namespace enrolda {

class EntryWindow;

class BackdropWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackdropWindow(EnroldaState& state, QWidget* parent = nullptr);
    ~BackdropWindow() override;

    // The activation: shows the main window unless it has been shown once.
    void Form_Activate();

    // Nullptr until the first activation.
    EntryWindow* mainWindow() const { return entryWindow_.get(); }

Q_SIGNALS:
    // The main window was closed: the program ends.
    void programEnded();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    EnroldaState& state_;
    std::unique_ptr<EntryWindow> entryWindow_;
};

}  // namespace enrolda
