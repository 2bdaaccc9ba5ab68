#pragma once
// The mat dispatch: a double-click on a mat of the main window (or its
// button) writes the mat's fight order for the phase chosen, or for all five
// phases into one file, from the mat's eight category boxes.
//
// The file is named after the mat's caption, made one file name of the
// working folder (path separators, control characters and leading dots
// dropped; nothing left gives "Tapis" and the mat number), followed by the
// phase letter and ".txt": "Tapis 1E.txt". It is replaced whole at each run.
// Its heading is the first seven characters of that name without the phase
// letter: the mat ("Tapis 1", "Mat 1").
// A translated caption names other files, as the caption is the name.
//
// The numbering: eliminations, repechages and table finals start at the
// mat's first-number box, the bronze fights and finals at 1; an all-phases
// run numbers on from phase to phase without a break. gNumCombat keeps the
// last number of the last run (0 after the finals). A phase that starts at
// the box takes a whole number from 0 up there (FightOrderText::firstNumber);
// anything else refuses the run before anything is written.
//
// Plain functions over a state the caller keeps; one UI thread.

#include "imprevo/fight_orders/mat_fight_orders.h"
#include "imprevo/frame/main_window_boxes.h"
#include "imprevo/frame/working_folder.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace imprevo {

// What the last dispatch leaves for the next run (the hidden entry that
// writes the repechages alone works on it).
struct MatDispatchState {
    int gIndexTapis = -1;  // the mat of the last dispatch; -1 before the first
    std::array<QString, MatBoxes::kBoxes> gCatTapis;
    QString gFichierOrdre;  // the file's stem: caption and phase letter
    double gNumCombat = 0;
};

struct FightOrderReport {
    QString path;              // the file written; empty when none could be
    QStringList missingCodes;  // draws not found, each once
    QStringList poolCodes;     // boxes naming a pool class, each once
    // Draws cut short: nothing was listed or written for them (see
    // FightOrderContext); the boxes, each once, and why, each file once.
    QStringList damagedCodes;
    QList<platform::Error> damagedFiles;
    // Boxes with fights the order could not list yet, and why.
    QList<FightOrderContext::WaitingBox> waiting;
    QList<platform::Error> problems;
    // The mat's first-number box as typed, when it holds no whole number
    // from 0 up: the run was refused and nothing was written or changed.
    std::optional<QString> refusedFirstNumber;
};

// Whether `phase` numbers its first fight from the mat's first-number box.
bool readsFirstNumber(Phase phase);

// The phase letter of each option: E, R, T, T, B, F, X.
QChar phaseLetter(Phase phase);

// The caption of mat `mat` (0..3) made one file name (see above), without
// the phase letter.
QString matFileName(const QString& caption, int mat);

// Frame2_DblClick: writes the fight order of mat `mat` (0..3) as `boxes`
// hold it. `gPhase` as the hidden final-block entries left it; `winnerOf`
// in the language chosen (MatBoxes::winnerOf).
FightOrderReport dispatchMat(const MainWindowBoxes& boxes, int gPhase, int mat, const WorkingFolder& folder,
                             const QString& systemFolder, MatDispatchState& state,
                             const QString& winnerOf = QString::fromUtf8(kWinnerOfDesign));

// The repechages alone, on the mat, boxes and file of the last dispatch:
// appended to an all-phases file, numbered on from gNumCombat; otherwise a
// new file of its own from the mat's first number. Nothing before the first
// dispatch.
FightOrderReport repechagesOfLastDispatch(const MainWindowBoxes& boxes, const WorkingFolder& folder,
                                          const QString& systemFolder, MatDispatchState& state,
                                          const QString& winnerOf = QString::fromUtf8(kWinnerOfDesign));

}  // namespace imprevo
