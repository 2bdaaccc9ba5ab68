/*
 * Holds the layout of the systematic repechage view and reads the names of its upper records.
 * kSystematicLabels places 29 records in twips, each with its label colour. loadSystematicNames
 * reads only the twelve records of kSystematicLoadedRecords, in their listed order.
 */
#include "tableau/repechage/systematic_view.h"

namespace tableau {

namespace {
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kLightGreen = 0x80FF80;
constexpr unsigned kLightOrange = 0x80C0FF;
constexpr unsigned kLightYellow = 0x80FFFF;
constexpr unsigned kRed = 0x0000FF;
}  // namespace

// Each entry gives the record number its label shows, then its left and top position inside the
// frame.
const std::array<SystematicLabel, 29> kSystematicLabels = {{
    {129, 135, 420, kWhite},         {133, 105, 1125, kWhite},        {137, 135, 2280, kWhite},
    {141, 135, 3015, kWhite},        {131, 3135, 810, kStandardBack}, {139, 3150, 1545, kLightGreen},
    {147, 3150, 2700, kStandardBack}, {155, 3150, 3435, kLightGreen}, {135, 6090, 1125, kStandardBack},
    {151, 6090, 3015, kStandardBack}, {143, 8500, 2070, kStandardBack}, {175, 8500, 3855, kLightOrange},
    {159, 11300, 3015, kStandardBack}, {160, 14070, 4725, kStandardBack}, {192, 15855, 6300, kRed},
    {320, 105, 4275, kWhite},        {324, 105, 5010, kWhite},        {328, 105, 6270, kWhite},
    {332, 105, 7005, kWhite},        {322, 3150, 4695, kStandardBack}, {330, 3150, 5460, kLightGreen},
    {338, 3150, 6690, kStandardBack}, {346, 3150, 7560, kLightGreen}, {326, 6090, 5010, kStandardBack},
    {342, 6090, 7110, kStandardBack}, {334, 8500, 6060, kStandardBack}, {366, 8505, 7875, kLightOrange},
    {350, 11300, 6930, kStandardBack}, {27, 14175, 7875, kLightYellow},
}};

// Only these twelve of the 29 labelled records are read when the view loads.
const std::array<int, 12> kSystematicLoadedRecords = {129, 133, 137, 141, 131, 139, 147, 155, 135, 151, 143, 175};

platform::Result<std::map<int, QString>> loadSystematicNames(const common::DrawFile& file)
{
    std::map<int, QString> names;
    for (const int record : kSystematicLoadedRecords) {
        // The first failed read returns its error, and the names gathered so far are dropped.
        auto got = file.read(record);
        if (!got.ok())
            return got.error();
        names[record] = got.value().record.Nom;
    }
    return names;
}

}  // namespace tableau
