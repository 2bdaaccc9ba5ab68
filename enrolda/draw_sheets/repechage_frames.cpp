#include "enrolda/draw_sheets/repechage_frames.h"

#include "enrolda/draw_sheets/draw_sheet_legend.h"

#include <QList>

namespace enrolda {

namespace {

constexpr double kStageWidth = 20;
constexpr double kEarlyHeight = 6;
constexpr double kLateHeight = 12;
constexpr double kSecondFrameDrop = 12;  // the lower frame of an early stage in the double layout
// Mirrored frames stand at 285 - x: a fixed width, not the printable width.
constexpr double kMirrorWidth = 285;

// Master layout, at fixed positions.
constexpr double kMasterLeft = 20;
constexpr double kMasterRight = 50;
constexpr double kMasterTop = 170;
constexpr double kMasterHeight = 20;
constexpr double kMasterExitEnd = 80;

// The frame between the two sheets, on sheet 2: 80 to the right of the last stage.
constexpr double kFinalFrameShift = 80;

struct Layout {
    double baseOffset;        // first group's base below Y0
    int groups;
    QList<int> early;         // early stages, simple layout
    QList<int> earlyDouble;   // early stages, double layout
    QList<int> late;          // late stages, simple layout
    QList<int> lateDouble;    // late stages, double layout
    bool mirrored;
    bool largeDraw;           // 65 or more: later stage tops
};

Layout layoutFor(int competitors)
{
    // In the double layout stage 4 joins the two chains of stage 3, so 8 or
    // fewer keep it there.
    if (competitors <= 8)
        return {7, 2, {}, {3}, {5}, {4, 5}, false, false};
    if (competitors <= 16)
        return {7, 2, {}, {3}, {4, 5}, {4, 5}, false, false};
    if (competitors <= 32)
        return {7, 2, {3}, {2, 3}, {4, 5}, {4, 5}, false, false};
    if (competitors <= 64)
        return {14, 1, {2, 3}, {1, 2, 3}, {4, 5}, {4, 5}, true, false};
    return {14, 1, {2, 3, 4}, {1, 2, 3, 4}, {5, 6}, {5, 6}, false, true};
}

// Top of stage k's frame below the group base.
double stageTop(int k, bool largeDraw)
{
    static constexpr double kTops[] = {3, 6, 9, 12, 18, 21};
    static constexpr double kTopsLarge[] = {3, 6, 9, 12, 15, 21};
    return largeDraw ? kTopsLarge[k - 1] : kTops[k - 1];
}

double stageLeft(int k)
{
    return kStageWidth * (k - 1);
}

// Three strokes: top arm from the open side to the closed side, the closed
// side down, the bottom arm back.
void frame(platform::PageCanvas& canvas, double openX, double closedX, double top, double height)
{
    canvas.lineRelative({openX, top}, {closedX - openX, 0});
    canvas.lineToRelative({0, height});
    canvas.lineToRelative({openX - closedX, 0});
}

void leftFrame(platform::PageCanvas& canvas, double left, double top, double height)
{
    frame(canvas, left, left + kStageWidth, top, height);
}

void mirroredFrame(platform::PageCanvas& canvas, double left, double top, double height)
{
    frame(canvas, kMirrorWidth - left, kMirrorWidth - left - kStageWidth, top, height);
}

// An exit: from its far end back to the frame's closed side.
void exitLine(platform::PageCanvas& canvas, double farX, double frameX, double y)
{
    canvas.lineRelative({farX, y}, {frameX - farX, 0});
}

}  // namespace

void RepechageFrames::Imprime_Corps_Tableau(platform::PageCanvas& canvas, const DrawSheetData& data, int sheet)
{
    if (data.master) {
        frame(canvas, kMasterLeft, kMasterRight, kMasterTop, kMasterHeight);
        canvas.line({kMasterRight, kMasterTop + kMasterHeight / 2}, {kMasterExitEnd, kMasterTop + kMasterHeight / 2});
        return;
    }
    const Layout layout = layoutFor(data.nbCombattants);
    const QList<int>& early = data.doubleRepechage ? layout.earlyDouble : layout.early;
    const QList<int>& late = data.doubleRepechage ? layout.lateDouble : layout.late;
    const double y0 = canvas.currentY();
    double base = y0 + layout.baseOffset;
    double lastBase = base;
    for (int group = 0; group < layout.groups; ++group) {
        lastBase = base;
        for (const int k : early) {
            const double top = base + stageTop(k, layout.largeDraw);
            leftFrame(canvas, stageLeft(k), top, kEarlyHeight);
            if (layout.mirrored)
                mirroredFrame(canvas, stageLeft(k), top, kEarlyHeight);
            if (data.doubleRepechage) {
                leftFrame(canvas, stageLeft(k), top + kSecondFrameDrop, kEarlyHeight);
                if (layout.mirrored)
                    mirroredFrame(canvas, stageLeft(k), top + kSecondFrameDrop, kEarlyHeight);
            }
        }
        for (const int k : late) {
            const double top = base + stageTop(k, layout.largeDraw);
            leftFrame(canvas, stageLeft(k), top, kLateHeight);
            if (layout.mirrored)
                mirroredFrame(canvas, stageLeft(k), top, kLateHeight);
        }
        const int last = late.last();
        const double exitY = base + stageTop(last, layout.largeDraw) + kLateHeight / 2;
        const double closedX = stageLeft(last) + kStageWidth;
        exitLine(canvas, closedX + kStageWidth, closedX, exitY);
        if (layout.mirrored)
            exitLine(canvas, kMirrorWidth - closedX - kStageWidth, kMirrorWidth - closedX, exitY);
        // The next group starts just under this one's exit.
        base = canvas.currentY() + 1;
    }
    if (sheet == 1) {
        DrawSheetLegend::Imprime_Legende(canvas, data, sheet);
        return;
    }
    const int last = late.last();
    const double left = stageLeft(last) + kFinalFrameShift;
    const double top = lastBase + stageTop(last, layout.largeDraw);
    leftFrame(canvas, left, top, kLateHeight);
    exitLine(canvas, left + 2 * kStageWidth, left + kStageWidth, top + kLateHeight / 2);
}

}  // namespace enrolda
