#pragma once
// The systematic variant's repechage view: one label per record of the draw
// file, named by that record's number and placed as a tree of repechage
// positions. The twelve upper entries and positions are read from the file
// when the view loads; the bracket's result entry names the label of the
// record it copied a first-round loser into.

#include "common/draw_file.h"
#include "platform/result.h"

#include <QString>

#include <array>
#include <map>

namespace tableau {

struct SystematicLabel {
    int record;
    int left;       // twips inside the frame
    int top;
    unsigned back;  // Windows colour &HBBGGRR; kStandardBack: the standard label colour
};

inline constexpr unsigned kStandardBack = 0xFFFFFFFFu;
inline constexpr int kSystematicLabelWidth = 3015;
inline constexpr int kSystematicLabelHeight = 495;
inline constexpr int kSystematicFrameWidth = 18525;
inline constexpr int kSystematicFrameHeight = 8625;
inline constexpr int kSystematicWindowWidth = 12180;
inline constexpr int kSystematicWindowHeight = 8655;

extern const std::array<SystematicLabel, 29> kSystematicLabels;

// The records read at loading, in the order read: 129 to 141 by 4, 131 to
// 155 by 8, 135 and 151, 143 and 175.
extern const std::array<int, 12> kSystematicLoadedRecords;

// The names of the twelve loaded records (as stored), keyed by record.
platform::Result<std::map<int, QString>> loadSystematicNames(const common::DrawFile& file);

// The horizontal scroll bar maps to the frame's position both ways: value v
// (0 .. the frame's width beyond the window) puts the frame at left -v.
constexpr int systematicScrollMaximum()
{
    return kSystematicFrameWidth - kSystematicWindowWidth;
}
constexpr int frameLeftOfScroll(int value)
{
    return -value;
}
constexpr int scrollOfFrameLeft(int left)
{
    return -left;
}

}  // namespace tableau
