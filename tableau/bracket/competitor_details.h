#pragma once
// The competitor details (Form3) without the window: the five identity
// fields of a bracket record and their correction, in the clicked record
// and, with "Changer Tous", in every record that bears the same name.
//
// Each record is read again and changed under its lock; only the five
// identity fields change, so a result another PC wrote meanwhile stays.
//
// Plain values and functions; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"

#include <QString>

namespace tableau {

struct CompetitorIdentity {
    QString nom;    // Text1
    QString club;   // Text2
    QString code;   // Text3 (inter-region)
    QString ligue;  // Text4
    QString grade;  // Text5

    // The record's five fields without the blanks that pad them, so that a
    // box shows the stored text and typing goes on after it.
    static CompetitorIdentity of(const common::Enreg_Tirage& record);
    // The width of each field in the record, box k = 0 to 4 as above.
    static int width(int k);
    // The record with the five fields put in (cut at their widths on writing).
    common::Enreg_Tirage appliedTo(common::Enreg_Tirage record) const;
};

// gDecalageFiche of label k: 7·(k + 1) in the last-rounds view, else 0.
int decalageFiche(int vueDerniersTours, int label);

// OK: writes the identity into `record`; with `changerTous` and a loaded
// name that is not all blanks, into every record whose Nom equals
// `nomCharge` in all 20 characters, the headers 193 to 197 excepted, on
// both sheets. Returns the number of records written.
platform::Result<int> saveIdentity(common::DrawFile& file, int record, const CompetitorIdentity& identity,
                                   bool changerTous, const QString& nomCharge);

}  // namespace tableau
