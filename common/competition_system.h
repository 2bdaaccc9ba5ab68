#pragma once
// The competition system a program runs, which decides the places a class
// gets in the three programs (place_finder.h): the play-off system, one
// third place, the winner of the play-off between the two bronze winners;
// or the repechage without it, two thirds, two fifths and, on the double
// repechage, two sevenths. Each program keeps it in its own settings, and
// the three ship the same one (the double repechage without the play-off).
// At its first start a program names the system it runs in the window that
// asks for the language, in the line worded here.
//
// Plain function; one UI thread.

#include <QString>

#include <functional>

namespace common {

enum class CompetitionSystem {
    PlayOff,          // Enrolda's and Tableau's MASTER, Imprevo's Masters box
    DoubleRepechage,  // no play-off, the double repechage chosen
    SimpleRepechage,  // no play-off, the simple repechage chosen
    Repechage,        // no play-off, the repechage each draw ran (Imprevo reads it from the draw)
};

// The rows of the line, under the program key of each program and the form
// key of the window that shows it.
namespace competition_system_texts {
inline constexpr int kLine = 9000;  // "%1" stands for one of the four below
inline constexpr int kPlayOff = 9001;
inline constexpr int kDoubleRepechage = 9002;
inline constexpr int kSimpleRepechage = 9003;
inline constexpr int kRepechage = 9004;
inline constexpr int kShippedInstead = 11210;  // the settings file cannot be read
}  // namespace competition_system_texts

// The line that names `system` for the operator; `text` gives a row's text
// in the program's language, or the French wording given when it has none.
QString competitionSystemLine(CompetitionSystem system,
                              const std::function<QString(int number, const QString& french)>& text);

// What a program says at start of a settings file it cannot read: that it
// runs the settings it ships, as without a file; `why` (which names the
// file); and the line that names `system`, the one it then runs.
QString unreadableSettingsNotice(const QString& why, CompetitionSystem system,
                                 const std::function<QString(int number, const QString& french)>& text);

}  // namespace common
