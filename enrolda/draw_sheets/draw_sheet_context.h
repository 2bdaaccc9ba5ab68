#pragma once
// The services one printing of the draw sheets uses besides the page: the
// draw's random generator and the clock whose seconds re-seed it (the team
// weight classes), and the notices gathered for the operator (what could not
// be printed as asked, such as a team event without team classes).
//
// Holds references only: the generator and the clock must outlive it. One UI
// thread.

#include "platform/clock.h"
#include "platform/random_source.h"

#include <QStringList>

namespace enrolda {

struct DrawSheetContext {
    platform::RandomSource& random;
    const platform::Clock& clock;
    QStringList notices;
};

}  // namespace enrolda
