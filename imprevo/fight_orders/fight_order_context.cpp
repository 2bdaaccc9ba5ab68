#include "imprevo/fight_orders/fight_order_context.h"

#include "imprevo/frame/weight_menu.h"

namespace imprevo {

FightOrderContext::FightOrderContext(const WorkingFolder& folder, QString systemFolder, bool renumbering)
    : folder_(folder), renumbering_(renumbering), weights_(std::move(systemFolder))
{
}

QString FightOrderContext::label(const QString& code)
{
    if (auto known = labels_.constFind(code); known != labels_.constEnd())
        return *known;
    QString text;
    auto found = weights_.label(code);
    if (!found)
        noteProblem(found.error());
    else if (found.value())
        text = *found.value();
    labels_.insert(code, text);
    return text;
}

FightOrderDraw* FightOrderContext::openDraw(const QString& box, const QString& fileName)
{
    const QString key = fileName.toLower();
    if (auto known = draws_.find(key); known != draws_.end()) {
        if (!known->second && !missing_.contains(box) && !damaged_.contains(box))
            missing_.append(box);
        return known->second.get();
    }
    std::unique_ptr<FightOrderDraw>& slot = draws_[key];
    if (!entries_)
        entries_.emplace(folder_.path());
    auto path = folder_.file(fileName, *entries_);
    if (!path) {
        if (!missing_.contains(box))
            missing_.append(box);
        return nullptr;
    }
    auto draw = FightOrderDraw::open(path.value());
    if (draw && renumbering_ && draw.value().cut()) {
        damaged_.append(box);
    } else if (draw) {
        slot = std::make_unique<FightOrderDraw>(std::move(draw).value());
    } else if (draw.error().kind == platform::ErrorKind::NotFound) {
        if (!missing_.contains(box))
            missing_.append(box);
    } else {
        noteProblem(draw.error());
    }
    return slot.get();
}

void FightOrderContext::commit()
{
    for (auto& [key, draw] : draws_) {
        if (!draw)
            continue;
        if (auto written = draw->commit(); !written)
            noteProblem(written.error());
    }
}

void FightOrderContext::noteProblem(const platform::Error& error)
{
    for (const platform::Error& known : problems_) {
        if (known.message == error.message)
            return;
    }
    problems_.append(error);
}

}  // namespace imprevo
