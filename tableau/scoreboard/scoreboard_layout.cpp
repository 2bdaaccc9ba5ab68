/*
 * Places the board's controls for a window size from one fixed design: each control's design box
 * is scaled per axis and its font by the smaller axis factor. After scaling, a few boxes are cut
 * back, labels sized to their text get a wider room, and in the scoring view the four name labels
 * move into the left column. The result is a list that control() looks up by name, and bars()
 * reads the score cells from it to draw thin bars.
 */
#include "tableau/scoreboard/scoreboard_layout.h"

#include <algorithm>

namespace tableau {

namespace {

// The design's full width serves as the right edge for the rooms that reach the board's edge.
constexpr double kReferenceRight = ScoreboardLayout::kReferenceWidth;

struct Reference {
    const char* name;
    double left, top, width, height;
    const char* font;
    double pointSize;
    bool bold;
    bool sizedToText;
};

// Design boxes in the design's units, with font, size and style. Names must match kRooms,
// kCutBoxes and kScoringBoxes exactly, or those overrides are silently skipped.
const Reference kControls[] = {
    {"Label16", 120, 60, 11910, 1710, "Arial Black", 69.75, false, false},
    {"Label1", 3510, 1694, 1425, 2200, "Arial Black", 84.75, true, false},
    {"Label2", 5235, 1694, 1425, 2200, "Arial Black", 84.75, true, false},
    {"Label3", 6705, 1695, 1425, 2200, "Arial Black", 84.75, true, false},
    {"Shape1(0)", 4965, 2355, 240, 225, "", 0, false, false},
    {"Shape1(1)", 4965, 3150, 240, 225, "", 0, false, false},
    {"Label4(4)", 3840, 3870, 1335, 2160, "Arial", 96, true, false},
    {"Label4(5)", 5160, 3870, 1335, 2160, "Arial", 96, true, false},
    {"Label4(6)", 6480, 3870, 1335, 2160, "Arial", 96, true, false},
    {"Label4(7)", 7800, 3870, 1335, 2160, "Arial", 96, true, false},
    {"Label4(0)", 3840, 6315, 1335, 2040, "Arial", 96, true, false},
    {"Label4(1)", 5160, 6315, 1335, 2040, "Arial", 96, true, false},
    {"Label4(2)", 6465, 6315, 1335, 2040, "Arial", 96, true, false},
    {"Label4(3)", 7785, 6315, 1335, 2040, "Arial", 96, true, false},
    {"Label10(0)", 3840, 6120, 1080, 165, "Tahoma", 6, false, false},
    {"Label10(1)", 5130, 6135, 1080, 165, "Tahoma", 6, false, false},
    {"Label10(2)", 6450, 6120, 1080, 165, "Tahoma", 6, false, false},
    {"Label10(3)", 7905, 6135, 1080, 165, "Tahoma", 6, false, false},
    {"Label8(0)", 9615, 3870, 1455, 2040, "Arial", 90, true, false},
    {"Label8(1)", 9600, 6360, 1455, 2040, "Arial", 96, true, false},
    {"Label5(0)", 2865, 4035, 5790, 1815, "Arial Narrow", 80.25, true, true},
    {"Label5(1)", 2820, 6315, 5790, 1815, "Arial Narrow", 80.25, true, true},
    {"Label5(3)", 105, 4155, 2625, 1575, "Arial Narrow", 69.75, false, false},
    {"Label5(2)", 105, 6435, 2625, 1575, "Arial Narrow", 69.75, false, false},
    {"Image1(0)", 10500, 4350, 1395, 1095, "", 0, false, false},
    {"Image1(1)", 10500, 6675, 1410, 1095, "", 0, false, false},
    {"Label7(0)", 11280, 3840, 855, 2280, "MS Sans Serif", 13.5, true, false},
    {"Label7(1)", 11295, 6300, 1080, 2175, "MS Sans Serif", 13.5, true, false},
    {"Label15(0)", 10260, 1815, 75, 375, "Arial Narrow", 15.75, false, true},
    {"Label15(1)", 10260, 2865, 1620, 495, "Arial Narrow", 15.75, false, true},
    {"Label9(0)", 240, 1215, 960, 1515, "Arial Black", 72, false, false},
    {"Label9(1)", 1350, 1215, 1080, 1500, "Arial Black", 72, false, false},
    {"Label9(2)", 255, 2235, 1080, 1500, "Arial Black", 72, false, false},
    {"Label9(3)", 1380, 2235, 1065, 1500, "Arial Black", 72, false, false},
    {"Label13(0)", 3390, 8370, 900, 495, "Small Fonts", 3.75, false, false},
    {"Label13(1)", 4440, 8370, 900, 495, "Small Fonts", 3.75, false, false},
    {"Label13(2)", 5430, 8370, 900, 495, "Small Fonts", 3.75, false, false},
    {"Label13(3)", 6420, 8370, 900, 495, "Small Fonts", 3.75, false, false},
    {"Label11", 60, 8595, 495, 165, "Tahoma", 6.75, false, true},
    {"Label12", 1815, 8595, 960, 165, "Tahoma", 6.75, false, true},
    {"Text1", 1035, 8595, 510, 240, "Tahoma", 6.75, false, false},
    {"Label18", 11400, 8640, 645, 165, "Tahoma", 6.75, false, true},
};

// The rooms of the labels sized to their text: each reaches the next
// control on its right (the names the flags, the hold-down seconds the
// board's edge), and down to the next control below it.
struct Room {
    const char* name;
    double left, top, width, height;
    bool rightAligned;
};

// The gap kept between a room or cut box and the control it stops at.
constexpr double kMarge = 60;

// For example, Label5(0)'s room is 10500 - 60 - 2865 = 7575 wide, stopping 60 short of the flag
// image at 10500. Label18 starts 60 after Label13(3)'s right edge (6420 + 900) and is
// right-aligned up to the board's edge.
const Room kRooms[] = {
    {"Label5(0)", 2865, 4035, 10500 - kMarge - 2865, 1815, false},
    {"Label5(1)", 2820, 6315, 10500 - kMarge - 2820, 1815, false},
    {"Label15(0)", 10260, 1815, kReferenceRight - kMarge - 10260, 2865 - 1815, false},
    {"Label15(1)", 10260, 2865, kReferenceRight - kMarge - 10260, 3840 - 2865, false},
    {"Label11", 60, 8595, 1035 - kMarge - 60, 8955 - 8595, false},
    {"Label12", 1815, 8595, 3390 - kMarge - 1815, 8955 - 8595, false},
    {"Label18", 6420 + 900 + kMarge, 8595, kReferenceRight - kMarge - (6420 + 900 + kMarge), 8955 - 8595, true},
};

// Boxes of the design cut back to what they may cover: the banner ends
// above the clock's digits, the penalty cells before the flags.
const Room kCutBoxes[] = {
    {"Label16", 120, 60, 11910, 1694 - kMarge - 60, false},
    {"Label8(0)", 9615, 3870, 10500 - kMarge - 9615, 2040, false},
    {"Label8(1)", 9600, 6360, 10500 - kMarge - 9600, 2040, false},
};

// Once the score cells show, the large names would lie over them: each
// name moves into the column left of its row of cells, over its code, so
// that both names stay readable for the whole fight.
constexpr double kColonneGauche = 105;
// 3840 - 60 - 105 = 3675, so the column ends 60 short of the score cells' left edge at 3840.
constexpr double kLargeurColonneNoms = 3840 - kMarge - kColonneGauche;
constexpr double kHautNom = 1100;
// Label1's top 1694 plus its height 2200, plus the margin, gives 3954.
constexpr double kSousLesChiffres = 1694 + 2200 + kMarge;  // below the clock's digits

// Each name takes 1100 at the top of its row and its code the rest. Label5(3) runs from 5054 down
// to 6030, the bottom of the coloured cells (3870 + 2160). Label5(2) runs from 7415 down to 8355,
// the bottom of the white cells (6315 + 2040).
const Room kScoringBoxes[] = {
    {"Label5(0)", kColonneGauche, kSousLesChiffres, kLargeurColonneNoms, kHautNom, false},
    {"Label5(3)", kColonneGauche, kSousLesChiffres + kHautNom, kLargeurColonneNoms, 6030 - kSousLesChiffres - kHautNom,
     false},
    {"Label5(1)", kColonneGauche, 6315, kLargeurColonneNoms, kHautNom, false},
    {"Label5(2)", kColonneGauche, 6315 + kHautNom, kLargeurColonneNoms, 8355 - 6315 - kHautNom, false},
};

}  // namespace

// At half the design size, fx = fy = 0.5: Label1 lands at 1755, 847 and its 84.75 points become
// 42.375. At twice the width and the same height, fonts keep their design size, since they take
// the smaller factor.
std::vector<ScoreboardControl> ScoreboardLayout::scaled(double width, double height, View view)
{
    const double fx = width / kReferenceWidth;
    const double fy = height / kReferenceHeight;
    const double fonts = std::min(fx, fy);
    std::vector<ScoreboardControl> controls;
    for (const Reference& r : kControls) {
        ScoreboardControl c;
        c.name = QString::fromLatin1(r.name);
        c.rect = {r.left * fx, r.top * fy, r.width * fx, r.height * fy};
        // A cut box replaces the scaled design box before the width clamp and before the room is
        // taken from it.
        for (const Room& cut : kCutBoxes) {
            if (c.name == QLatin1String(cut.name))
                c.rect = {cut.left * fx, cut.top * fy, cut.width * fx, cut.height * fy};
        }
        // The hold-down buttons of the design reach past the board's edge.
        c.rect.width = std::min(c.rect.width, width - c.rect.left);
        c.font = QString::fromLatin1(r.font);
        c.pointSize = r.pointSize * fonts;
        c.bold = r.bold;
        c.sizedToText = r.sizedToText;
        // Without an entry in kRooms, the room is the box itself, and rightAligned keeps the
        // control's default.
        c.room = c.rect;
        for (const Room& room : kRooms) {
            if (c.name == QLatin1String(room.name)) {
                c.room = {room.left * fx, room.top * fy, room.width * fx, room.height * fy};
                c.rightAligned = room.rightAligned;
            }
        }
        // Applied last, so in the scoring view the new box replaces both the box and the kRooms
        // room of Label5(0) and Label5(1).
        if (view == View::Scoring) {
            for (const Room& box : kScoringBoxes) {
                if (c.name == QLatin1String(box.name)) {
                    c.rect = {box.left * fx, box.top * fy, box.width * fx, box.height * fy};
                    c.room = c.rect;
                }
            }
        }
        controls.push_back(c);
    }
    return controls;
}

// Linear search by exact name; an unknown name yields a default-constructed control.
ScoreboardControl ScoreboardLayout::control(const std::vector<ScoreboardControl>& controls, const QString& name)
{
    for (const ScoreboardControl& c : controls) {
        if (c.name == name)
            return c;
    }
    return {};
}

// Bars 0 to 3 lie over coloured cells 4 to 7, and bars 4 to 7 over white cells 0 to 3. Each keeps
// its cell's top and width and takes a twelfth of its height: a 2160 cell at scale 1 gives a
// 180-high bar.
std::array<TwipRect, 8> ScoreboardLayout::bars(const std::vector<ScoreboardControl>& controls)
{
    std::array<TwipRect, 8> result;
    for (int i = 0; i < 8; ++i) {
        const int cell = i < 4 ? i + 4 : i - 4;
        const TwipRect r = control(controls, QStringLiteral("Label4(%1)").arg(cell)).rect;
        result[std::size_t(i)] = {r.left, r.top, r.width, r.height / 12};
    }
    return result;
}

}  // namespace tableau
