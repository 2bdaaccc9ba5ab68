#include "platform/print/extent_backend.h"
#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"

#include <gtest/gtest.h>

namespace {

// Metrics of the recording back-end: a character is size x 10 twips wide,
// a line size x 24 twips high.
TEST(ExtentBackend, HoldsTheFarthestCornerOfWhatWasDrawn)
{
    platform::RecordingBackend metrics;
    platform::ExtentBackend extent(metrics);
    platform::PageCanvas canvas(extent);
    EXPECT_EQ(extent.extent(), QSizeF(0, 0));

    canvas.setFontSize(10);
    canvas.print(QStringLiteral("ABCD"));      // 400 x 240 at 0, 0
    canvas.print(QStringLiteral("AB"));        // 200 x 240 at 0, 240
    EXPECT_EQ(extent.extent(), QSizeF(400, 480));

    canvas.line(QPointF(100, 100), QPointF(900, 50));
    canvas.line(QPointF(0, 0), QPointF(300, 700), platform::LineShape::Box);
    EXPECT_EQ(extent.extent(), QSizeF(900, 700));
    EXPECT_TRUE(canvas.endDoc().ok());
    EXPECT_TRUE(metrics.operations().isEmpty()) << "the measuring back-end draws nothing";
}

}  // namespace
