#pragma once
// The demo competition: category files of invented competitors, with their
// title files, and the draws of some weight classes, all written by
// Enrolda's own code (category file, seeded draw, draw output), so that
// Tableau and Imprevo can be tried on what Enrolda really writes.
//
// What it holds (the list is kClasses below): men seniors with a bracket of
// 12 (two seeds), a class drawn into pools, a bracket of 70 on two sheets,
// a class registered but not drawn and a team class of 8 clubs; junior women
// with a bracket of 9 and a class registered but not drawn. Every competitor
// is present at the weigh-in. The same seed gives the same files.
//
// Plain functions; every file is closed when they return. One thread.

#include "platform/clock.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace demo {

struct DemoClass {
    const char* sex;     // "M" or "F"
    int ageOption;       // Enrolda's age option: 0 Seniors, 1 Juniors, ...
    int weightCode;      // PDS in catpoids.dbf
    int competitors;     // rows registered in the class (teams in a team class)
    enum class Draw { None, Bracket, Pools } draw;
    int seeds;           // competitors with a seed number (bracket draws)
};

// The classes of the demo, in the order they are written.
extern const QList<DemoClass> kClasses;

// The competition title lines of every title file.
extern const char kTitre1[];
extern const char kTitre2[];

class DemoCompetition {
public:
    // Fills `competitionFolder` (an existing, empty folder) from the weight
    // classes of catpoids.dbf and the UI texts of BASEMUL.mdb in
    // `systemFolder`. The draws take their random numbers from `seed` and
    // their time from `clock`. Returns the files written, by name. Errors
    // (the message names the file or class): a folder holding files already
    // (nothing is written), a weight class missing from catpoids.dbf, and
    // any failure of Enrolda's writers; the files written before stay.
    static platform::Result<QStringList> generate(const QString& competitionFolder, const QString& systemFolder,
                                                 quint64 seed, const platform::Clock& clock);
};

}  // namespace demo
