/*
 * Builds the texts the results show and print beside the places: frenchDays() fills each day from
 * its French default alone, while from() asks the caller's lookup for every day, every class
 * heading and every reason a class gives no places, each by its number and French default, and
 * writes each reason into its field of SkipReasons through the kReasons table.
 */
#include "imprevo/results/results_texts.h"

namespace imprevo {

namespace {

// Where each reason goes.
struct Reason {
    // Pointer to the SkipReasons member that receives this text.
    QString common::SkipReasons::*text;
    ResultsTexts::Text from;
};

// One entry per reason; the loop in from() fills exactly these fields.
constexpr Reason kReasons[] = {
    {&common::SkipReasons::pools, ResultsTexts::kPools},
    {&common::SkipReasons::noDraw, ResultsTexts::kNoDraw},
    {&common::SkipReasons::emptyDraw, ResultsTexts::kEmptyDraw},
    {&common::SkipReasons::cutShort, ResultsTexts::kCutShort},
    {&common::SkipReasons::bracketUnfought, ResultsTexts::kBracketUnfought},
    {&common::SkipReasons::finalBlockPending, ResultsTexts::kFinalBlockPending},
    {&common::SkipReasons::poolUnfought, ResultsTexts::kPoolUnfought},
    {&common::SkipReasons::unfinished, ResultsTexts::kUnfinished},
    {&common::SkipReasons::undecided, ResultsTexts::kUndecided},
    {&common::SkipReasons::waiting, ResultsTexts::kWaiting},
};

}  // namespace

ResultsTexts::Days ResultsTexts::frenchDays()
{
    Days days;
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = QString::fromUtf8(kDays[d].french);
    return days;
}

ResultsTexts ResultsTexts::from(const std::function<QString(int number, const char* french)>& text)
{
    ResultsTexts texts;
    for (std::size_t d = 0; d < texts.days.size(); ++d)
        texts.days[d] = text(kDays[d].number, kDays[d].french);
    texts.headings = common::ClassHeadings::from(text);
    // The pointer to member picks the field, so one loop writes all ten listed reasons.
    for (const Reason& reason : kReasons)
        texts.skip.*reason.text = text(reason.from.number, reason.from.french);
    return texts;
}

}  // namespace imprevo
