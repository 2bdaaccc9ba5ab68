#pragma once
// The parts of Tableau that a window or the scoreboard is built with and
// calls later: the program (TableauProgram) installs every one of them
// before the main window starts. One left out is a fault in how the program
// was put together, never a state an operator can meet: the program stops at
// once and names the part on its error output, instead of going on with a
// menu or a click that does nothing.

#include <QtGlobal>

#include <functional>
#include <memory>

namespace tableau {

// Stops the program: `part` was not installed. `part` names it for the
// developer (plain English, never shown in a window).
[[noreturn]] inline void missingPart(const char* part)
{
    qFatal("Tableau was put together without its %s.", part);
}

// The installed part; stops the program when it is missing.
template <class Part>
Part& requiredPart(Part* part, const char* name)
{
    if (part == nullptr)
        missingPart(name);
    return *part;
}

template <class Part>
Part& requiredPart(const std::unique_ptr<Part>& part, const char* name)
{
    return requiredPart(part.get(), name);
}

template <class Signature>
const std::function<Signature>& requiredPart(const std::function<Signature>& part, const char* name)
{
    if (!part)
        missingPart(name);
    return part;
}

}  // namespace tableau
