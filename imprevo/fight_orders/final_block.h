#pragma once
// The final-block preparations, each on one draw file chosen by the operator
// (hidden entries of the main window's Prepare menu):
//
// - phase 1 ("F. Tabl. et Rep."): the two repechage finals and the two table
//   finals of the draw, numbered from the box textcbt (1 when it holds 0),
//   into "<stem>.txt" beside the draw; every competitor of these
//   fights is marked selected (GROUPE "S") in the category file of the
//   draw's sex and age, found beside the draw; with renumbering each fight's
//   number goes into the record that will receive its winner, unless a
//   winner is recorded there. Refused, before anything is written, when
//   textcbt holds no whole number from 0 up, or when it renumbers a draw cut
//   short (FightOrderDraw::cut).
// - phase 3 ("Place 3"): the bronze fight of the first half of each category
//   of the day into FPL1.txt, that of the second half into FPL2.txt.
// - phase 4 ("Place 1"): the final of each category of the day into
//   finale.txt (the first six boxes only on a Sunday whose first box is not
//   a senior category).
//
// Every phase puts the first three characters of the draw's weight label
// into Code of record 194 of the chosen draw. Phases 3 and 4 write into no
// other draw and leave the chosen draw's phase-1 file alone. Day boxes name
// draw files of the working folder, found in any case; a missing or empty
// one is skipped and named in the report.
//
// The stem of the chosen draw is its folder and its file name up to the
// first "."; its draw code is the number at its end with the two characters
// before it (MS1, MS10: see common::DrawCode::atEnd).
//
// Plain functions; one UI thread.

#include "imprevo/fight_orders/fight_order_context.h"
#include "imprevo/frame/working_folder.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace imprevo {

struct FinalBlockRequest {
    QString drawPath;  // gFichierTirage: the draw chosen
    int gPhase = 1;    // 1, 3 or 4
    QString gJour;     // "S": Saturday's boxes; anything else Sunday's
    QString textcbt;   // first fight number of phase 1
    bool blue = false;
    bool renumber = false;
    std::array<QString, 16> jours;  // Text1(0..15): Saturday, then Sunday
};

struct FinalBlockReport {
    QStringList written;       // the files written
    QStringList missingCodes;  // day boxes naming no draw, each once
    QStringList poolCodes;     // day boxes naming a pool class, each once
    // Competitors of phase 1 not found in the category file (not marked).
    QStringList unmarked;
    QList<platform::Error> problems;
    // Phase 1 refused, nothing written: textcbt as typed, when it holds no
    // whole number from 0 up; the draw, when renumbering met it cut short.
    std::optional<QString> refusedFirstNumber;
    bool damaged = false;
    // Draws of the day boxes cut short, left out (see FightOrderContext):
    // why, each file once.
    QList<platform::Error> damagedFiles;
};

// The table name of the category file of a draw code's sex and age letters
// (MS1: "Msen"); empty for letters that name none.
QString categoryTableOf(const QString& code);

// Verif_Tirage: the chosen draw, opened; NotFound when it is missing or holds
// no record (then nothing is created, deleted or written).
platform::Result<FightOrderDraw> Verif_Tirage(const QString& path);

// Ordre_Bloc_Final on the draw Verif_Tirage opened.
FinalBlockReport Ordre_Bloc_Final(const FinalBlockRequest& request, FightOrderDraw& chosen,
                                  const WorkingFolder& folder, const QString& systemFolder);

}  // namespace imprevo
