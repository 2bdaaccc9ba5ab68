/*
 * Serves the fight orders with weight-class labels cached per code and draw files opened from the
 * working folder. Along the way it keeps two lists: the codes whose draw is missing, and the
 * distinct problems met.
 */
#include "imprevo/logic/fight_order_context.h"

#include "imprevo/logic/weight_menu.h"

namespace imprevo {

FightOrderContext::FightOrderContext(const WorkingFolder& folder, QString systemFolder)
    : folder_(folder), systemFolder_(std::move(systemFolder))
{
}

QString FightOrderContext::label(const QString& code)
{
    // Each code is looked up in the system folder only once; later calls return the cached text,
    // even after a failure.
    if (auto known = labels_.constFind(code); known != labels_.constEnd())
        return *known;
    QString text;
    auto found = libellePoids(code, systemFolder_);
    if (!found)
        noteProblem(found.error());
    else if (found.value())
        text = *found.value();
    // An empty text is cached as well, so an unknown code or a failed lookup is never retried.
    labels_.insert(code, text);
    return text;
}

std::optional<FightOrderDraw> FightOrderContext::openDraw(const QString& code, const QString& fileName)
{
    auto path = folder_.file(fileName);
    if (!path) {
        // A refused file name counts as a missing draw rather than a problem, and each code is
        // listed only once.
        if (!missing_.contains(code))
            missing_.append(code);
        return std::nullopt;
    }
    return openDrawAt(code, path.value());
}

std::optional<FightOrderDraw> FightOrderContext::openDrawAt(const QString& code, const QString& path)
{
    auto draw = FightOrderDraw::open(path);
    if (draw)
        return std::move(draw).value();
    if (draw.error().kind == platform::ErrorKind::NotFound) {
        if (!missing_.contains(code))
            missing_.append(code);
    } else {
        noteProblem(draw.error());
    }
    return std::nullopt;
}

void FightOrderContext::noteProblem(const platform::Error& error)
{
    for (const platform::Error& known : problems_) {
        // Problems are kept once per message text; a repeat with the same message is dropped,
        // whatever its kind.
        if (known.message == error.message)
            return;
    }
    problems_.append(error);
}

}  // namespace imprevo
