#pragma once
// The printed weigh-in list of one weight class: the competitors of that
// class in a category file, in club order and by name within a club,
// sixteen to a page, with empty
// columns for the exact weight, the signature and remarks, and a footer with
// the officials' signature boxes and two notices. The first list takes every
// competitor of the class; the second only those selected (GROUPE "S").
//
// The page is drawn on a page canvas in millimetres from the top-left corner
// of the printable area. A competitor marked absent (XTYPE "R") is not
// listed, and a class that fills its last page ends there. Each name is
// split into its surname and first name under their two headings, each kept
// to its column; a team class's (its label EQU or TEAM, as the weight menu
// names it) prints each team's name whole across both. Headings come
// from the text table (form keys "tetepesee", "impcadrepesee",
// "imppiedpesee").
//
// A list object prints one document; the category file and its title file are
// read within print(). One UI thread.

#include "common/caption_texts.h"
#include "platform/print/page_canvas.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace imprevo {

struct WeighInRow {
    QString pds;
    QString nom;
    QString club;
    QString xtype;
    QString groupe;
    int record = 0;  // its row in the file, from 1

    // Whether its name or club holds a control character: no program of
    // the suite writes one, so the row is other bytes than a competitor's.
    bool holdsControl() const;
};

enum class WeighInKind {
    All,       // pesee: every row of the weight class
    Selected,  // judogi: the rows of the weight class with GROUPE "S"
};

// The rows of the category file at `path` that a list walks, sorted by CLUB,
// then by NOM within a club, as people read them (file order among equals); for Selected only those
// of weight class `numPoids` with GROUPE "S". Error: the file is missing, is
// not a dBASE table, lacks a field of a category file that the list binds, or
// is cut short (common::Fichier_Categorie::checkWhole): nothing is listed.
platform::Result<QList<WeighInRow>> OuvreFichierPesee(const QString& path, WeighInKind kind,
                                                      const QString& numPoids);

struct WeighInRequest {
    QString categoryFile;  // full path of the category file
    WeighInKind kind = WeighInKind::All;
    QString numPoids;      // the weight class, "1" to "n"
    // The names of every weight class of the category as the weight menu
    // gives them (an age group's team classes with their codes, "EQU 9"),
    // in weight order: the header's strip lists them all, a weight with
    // " Kg", and frames the chosen one.
    QStringList weightCaptions;
    QString datePrinted;   // the main window's date box
};

// A name as the category file holds it, "NOM Prénom": the surname is the
// words before the first one that holds a small letter (the whole name when
// none does), with the particles in small letters that come before them
// ("de la ROCHE Amaury": "de la ROCHE"), the first name the rest; a name
// without a word in capitals takes its first word as the surname. Blanks
// around each part are dropped.
struct SplitName {
    QString surname;
    QString firstName;

    static SplitName of(const QString& nom);
    bool operator==(const SplitName&) const = default;
};

class WeighInList {
public:
    // `texts` must outlive the list.
    WeighInList(common::CaptionTexts& texts, WeighInRequest request);

    // Prints the list on `canvas` and ends the document. Returns the number
    // of pages printed; 0 when the file holds no row of the class, and then
    // nothing is drawn. Error: the category file cannot be read (see OuvreFichierPesee),
    // its title file is missing or shorter than two lines, or the printer
    // failed; the document is then left unfinished and the caller drops it.
    platform::Result<int> print(platform::PageCanvas& canvas);

    // The rows of the class that print() listed although their name or
    // club holds control characters (WeighInRow::holdsControl), in list
    // order: the readers check a category file's structure, not its rows'
    // text, so these are named to the operator.
    const QList<WeighInRow>& controlRows() const { return controlRows_; }

private:
    struct Headings;
    struct Walk;

    platform::Status printPage(platform::PageCanvas& canvas, Walk& walk, const Headings& h,
                               const QString& titlePath);
    void TetePesee(platform::PageCanvas& canvas, const Headings& h);
    void ImpCadrePesee(platform::PageCanvas& canvas, Walk& walk, const Headings& h);
    void ImpLignesPesee(platform::PageCanvas& canvas, Walk& walk);
    void ImpPiedPesee(platform::PageCanvas& canvas, const Walk& walk, const Headings& h);

    common::CaptionTexts& texts_;
    WeighInRequest request_;
    QList<WeighInRow> controlRows_;
};

}  // namespace imprevo
