#pragma once
// Imprime_Tableau: the printed bracket sheet of a bracket weight class, one
// sheet up to 64 competitors and two above, one document. Each sheet gets
// its header (titles, weight class and sheet number, count, mat), the empty
// boxes of the tree, the names, scores and techniques of every round, then
// the lower blocks and the ranking block (LowerBlocks).
//
// Every step that fails (a record that could not be read) is left out and
// named in the outcome; the document is ended whatever happened.
//
// Holds references to the canvas and the input for one job. One UI thread.

#include "platform/print/page_canvas.h"
#include "tableau/sheets/bracket_geometry.h"
#include "tableau/sheets/bracket_print_input.h"

namespace tableau {

class BracketSheetPrinter {
public:
    // The count as record 193 holds it: the number its Code starts with,
    // rounded; 0 when it holds none.
    static int countOf(const common::Enreg_Tirage& record193);

    BracketSheetPrinter(platform::PageCanvas& canvas, const BracketSheetInput& input)
        : canvas_(canvas), input_(input) {}

    // Prints every sheet and ends the document.
    PrintOutcome print();

private:
    void header(int sheet);
    void boxes();
    void finalBoxes();
    void rounds();
    void firstLevelEntry(const common::Enreg_Tirage& r, int level, int row);
    void laterLevelEntry(const common::Enreg_Tirage& r, int level, int row);
    void rightEntry(int level, int row, int record);
    void sheetWinner();
    // The width the sheet's winner prints in, centred on `centre`.
    double winnerRoom(double centre) const;
    // Parts of one line, a few blanks apart, from `from` to at most `to`.
    void lineOfParts(const QStringList& parts, double from, double to, int row);
    // A winner's name above the line of `row`, and below it the score and
    // technique when `shown`, all within `width` from x.
    void resultLines(const common::Enreg_Tirage& r, double x, double width, int row, bool shown);
    // The score as the draw file holds it: the winner's, and the loser's
    // after a slash when there is one.
    static QString scoreText(const common::Enreg_Tirage& r);
    // The top of a text in the current font that ends just above the line of `row`.
    double nameTop(int row) const;
    // Where the texts of a level's column must end.
    double columnEnd(int level) const;
    double entryX(int level) const;
    platform::Result<common::Enreg_Tirage> read(int relative);

    platform::PageCanvas& canvas_;
    const BracketSheetInput& input_;
    PrintOutcome outcome_;
    int count_ = 0;
    int base_ = 0;
    BracketGeometry geometry_;
    double largeurPage_ = 0;  // with the right margin, from the first entry on
    double tailleTexte_ = 0;
    double tailleScore_ = 0;
    double tailleBlocs_ = 0;     // the lower blocks' size
    double penAfterRounds_ = 0;  // the row the lower blocks start from
    double winnerBoxRight_ = 75;  // a one-sided sheet's champion box, wide enough for his name
};

}  // namespace tableau
