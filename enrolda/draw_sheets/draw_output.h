#pragma once
// What becomes of an accepted draw before the bracket screens show it, in two
// steps that fail apart:
//
// - save(): a bracket draw writes its draw file, and, when the sheets print
//   the class as small pools, the class's pool database too (created afresh,
//   one Poule row per member); a draw in the pool system writes the pool
//   database only. Each file replaces the class's earlier one whole, so a
//   save that failed half way can simply be run again. A class drawn as a
//   bracket loses the pool database of an earlier pool draw, which every
//   program would otherwise read as its pools; while a mat holds that
//   database open, the save is refused before anything is written. Once it
//   has succeeded, later calls store nothing: printing again never adds a pool
//   row a second time.
// - print(): reads the draw back from its draw file, or cuts it into pools
//   again, and prints the sheets. It writes no file of the draw, so a
//   printing failure (no printer, a full disk) leaves the saved draw as it is.
//
// Owns a copy of what the sheets read, taken when the draw is accepted, so
// that erasing the draw's tables for the next weight class cannot change what
// "Imprime" prints. One UI thread.

#include "enrolda/draw_sheets/draw_sheet_context.h"
#include "enrolda/draw_sheets/draw_sheet_data.h"
#include "enrolda/draw_sheets/pool_cut.h"
#include "platform/clock.h"
#include "platform/print/page_backend.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

namespace enrolda {

class EnroldaTexts;
class WeightClassDraw;
struct EnroldaState;

class DrawOutput {
public:
    // What the sheets read of the draw just accepted: the class named by the
    // open category and the draw's context, the slots and lines of the
    // draw's tables, the settings, the texts SAISIE/SAISIE 400 and 401, and
    // the information lines of "InfoTirage.par" in `workingFolder` when the
    // settings ask for them.
    static DrawSheetData sheetData(const WeightClassDraw& tirage, const EnroldaState& state, EnroldaTexts& texts,
                                   const QString& workingFolder);

    explicit DrawOutput(DrawSheetData data);

    const DrawSheetData& data() const { return data_; }

    // How the sheets show a class: as a bracket, cut into the pool system's
    // pools (two a page), or as the one page of a small class (one or two
    // pools, a pool of two in a small bracket). A small class too large for
    // that page (MiniCBT above PoolCut::kSmallSheetMost at level "INT") is
    // cut and printed as the pool system's, so that no competitor is left
    // out of its pools.
    enum class Sheets { Bracket, PoolSystem, SmallPools };
    static Sheets sheets(const DrawSheetData& data);
    // Whether the sheets print the class as pools (PoolDecision: the pool
    // system, or a small class outside final-bracket mode) rather than as a
    // bracket.
    static bool printsPools(const DrawSheetData& data);
    bool printsPools() const { return printsPools(data_); }
    // The pools of a draw that printsPools(), cut as sheets() says. Errors:
    // the cut refused (Invalid).
    static platform::Result<PoolCut> cutPools(const DrawSheetData& data);
    // The sheets of data on canvas, ended as one document: the pool sheets, the
    // small pools, or the bracket read from the class's draw file (read before
    // any page is begun). Errors: the draw file unreadable (NotFound, InUse,
    // Io, naming it), the cut refused (Invalid), the canvas's back-end failures.
    static platform::Status printSheets(platform::PageCanvas& canvas, const DrawSheetData& data,
                                        DrawSheetContext& context);
    // Whether a draw file is written: every draw outside the pool system.
    bool writesDrawFile() const { return !data_.modePoule; }

    // The orientation the first sheet needs: landscape above 32 competitors
    // and for every pool sheet, portrait otherwise.
    platform::PageOrientation orientation() const;

    // The name of the printed document and of its PDF: the class's file stem
    // (as MS3).
    QString documentName() const;

    // Writes the draw's files as said above; does nothing once it has
    // succeeded. The time of the draw comes from clock. Errors: those of the
    // draw-file writer and of the pool database (InUse "<path>: file in use"
    // while a mat holds the file open, Io, Invalid), the message naming the
    // file; the earlier pool database of a class now drawn as a bracket,
    // held open or not deletable (InUse, Io: messages::kStalePoolsKept); a
    // draw in the pool system with a competitor beyond slot 64 (Invalid,
    // nothing written).
    platform::Status save(const platform::Clock& clock);
    bool isSaved() const { return saved_; }
    // The files written by the successful save, draw file first.
    const QStringList& savedFiles() const { return savedFiles_; }

    // Prints the sheets on backend and ends the document. Precondition:
    // isSaved() (the bracket is read back from its draw file). Notices of the
    // sheets go to context. Errors: the draw file unreadable (NotFound, InUse,
    // Io, naming it), the cut refused (Invalid), the back-end's failure.
    platform::Status print(platform::PageBackend& backend, DrawSheetContext& context) const;

private:
    DrawSheetData data_;
    bool saved_ = false;
    QStringList savedFiles_;
};

}  // namespace enrolda
