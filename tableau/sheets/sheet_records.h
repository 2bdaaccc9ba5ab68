#pragma once
// The draw records a print job reads, copied from the draw file before the
// first line is drawn: a result written meanwhile by the bracket window or
// another PC of the mat cannot change a sheet half way. A record the file
// does not hold yet reads blank (a fight not fought); a record that could not
// be read keeps its error, so the step that needs it fails alone and the job
// reports it.
//
// A value type; one UI thread.

#include "common/enreg_tirage.h"
#include "platform/result.h"

#include <QHash>
#include <QList>

namespace common {
class DrawFile;
}

namespace tableau {

class SheetRecords {
public:
    // Copies records 1 to 201 and, for a bracket over 64, 301 to 492 (the
    // second sheet and its header): every record a bracket sheet prints.
    static SheetRecords load(const common::DrawFile& file);

    // Record n: blank when never set; the read's error when it failed.
    platform::Result<common::Enreg_Tirage> at(int n) const;

    void set(int n, const common::Enreg_Tirage& record) { records_.insert(n, record); }
    void setFailure(int n, const platform::Error& error) { failures_.insert(n, error); }

    // Records whose read failed, in increasing order.
    QList<int> failedRecords() const;

private:
    QHash<int, common::Enreg_Tirage> records_;
    QHash<int, platform::Error> failures_;
};

// A text field as the draw file holds it: cut or padded with blanks to its
// width (Enreg_Tirage keeps texts without their padding).
QString stored(const QString& text, int width);
QString stored(const QString& text, common::tirage_format::Field field);

// The text without the blanks that pad it on the right.
QString rightTrimmed(QString text);

}  // namespace tableau
