// A text kept inside its room is measured by what it shows: white space at
// its end (a field's padding, a tab, a no-break space, a line break) prints
// nothing on paper and does not make the text smaller.

#include "common/print/sheet_fit.h"

#include "platform/print/page_canvas.h"
#include "platform/print/recording_backend.h"

#include <gtest/gtest.h>

namespace {

namespace sheet_fit = common::sheet_fit;

TEST(SheetFit, WhiteSpaceEndingATextTakesNoRoom)
{
    struct Case {
        const char* name;
        QString last;
        double size;
    };
    const Case cases[] = {
        {"blanks", QStringLiteral("     "), 10},
        {"tab", QStringLiteral("\t"), 10},
        {"no-break space", QString(QChar(0xA0)), 10},
        {"line break", QStringLiteral("\r\n"), 10},
        // A letter shows: 12 letters where 11 fit at 10 points fit at 9.
        {"letter", QStringLiteral("X"), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RecordingBackend backend;
        platform::PageCanvas canvas(backend);
        canvas.setFontSize(10);
        const double room = canvas.textWidth(QStringLiteral("DUPONT Jean"));
        EXPECT_EQ(common::sheet_fit::sizeFor(canvas, QStringLiteral("DUPONT Jean") + c.last, room), c.size);
        EXPECT_EQ(canvas.font().size, 10);
    }
}

}  // namespace
