#include "imprevo/results/results_texts.h"

namespace imprevo {

namespace {

// Where each reason goes.
struct Reason {
    QString common::SkipReasons::*text;
    ResultsTexts::Text from;
};

constexpr Reason kReasons[] = {
    {&common::SkipReasons::pools, ResultsTexts::kPools},
    {&common::SkipReasons::noDraw, ResultsTexts::kNoDraw},
    {&common::SkipReasons::emptyDraw, ResultsTexts::kEmptyDraw},
    {&common::SkipReasons::cutShort, ResultsTexts::kCutShort},
    {&common::SkipReasons::finalBlockPending, ResultsTexts::kFinalBlockPending},
    {&common::SkipReasons::poolUnfought, ResultsTexts::kPoolUnfought},
    {&common::SkipReasons::unfinished, ResultsTexts::kUnfinished},
    {&common::SkipReasons::undecided, ResultsTexts::kUndecided},
};

}  // namespace

ResultsTexts::Days ResultsTexts::frenchDays()
{
    Days days;
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = QString::fromUtf8(kDays[d].french);
    return days;
}

ResultsTexts::Groups ResultsTexts::frenchGroups()
{
    Groups groups;
    for (std::size_t g = 0; g < groups.size(); ++g)
        groups[g] = QString::fromUtf8(kGroups[g].text.french);
    return groups;
}

ResultsTexts ResultsTexts::from(const std::function<QString(int number, const char* french)>& text)
{
    ResultsTexts texts;
    for (std::size_t d = 0; d < texts.days.size(); ++d)
        texts.days[d] = text(kDays[d].number, kDays[d].french);
    for (std::size_t g = 0; g < texts.groups.size(); ++g)
        texts.groups[g] = text(kGroups[g].text.number, kGroups[g].text.french);
    for (const Reason& reason : kReasons)
        texts.skip.*reason.text = text(reason.from.number, reason.from.french);
    return texts;
}

QString ResultsTexts::groupOf(const QString& code) const
{
    const QString letters = code.left(2);
    const QString upper = letters.toUpper();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (upper.size() == 2 && upper[0] == QLatin1Char(kGroups[g].sex) && upper[1] == QLatin1Char(kGroups[g].age))
            return groups[g];
    }
    return letters;
}

}  // namespace imprevo
