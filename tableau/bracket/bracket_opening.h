#pragma once
// Ouvre_Tableau without the window: opens the draw file of a weight class
// for as long as the class is shown, settles its number of competitors,
// carries the byes and reads what the window's captions need.
//
// The opening never creates, empties or deletes a draw file: a missing,
// empty or unreadable file is reported (the window then offers the
// directory chooser) and stays as it is. The file stays open as a
// common::DrawFile ("file in use" lock) in the returned OpenBracket; each
// write is an update of one record under its write lock, so that two PCs
// opening the same class, or one opening while the other records a fight,
// never lose a record.
//
// Plain functions; one UI thread.

#include "common/draw_file.h"
#include "platform/result.h"
#include "tableau/frame/class_title_file.h"

#include <QString>

#include <memory>
#include <utility>

namespace tableau {

// The open draw file of the class shown, and what the opening read of it.
struct OpenBracket {
    std::unique_ptr<common::DrawFile> file;
    int nbCombattants = 0;  // above 64: two sheets (bases 0 and 300)
    QString titre1;         // the title file's first line ("" without one)
    QString titre2;         // its second line (" " without one)
    QString tapis;          // the three characters of record 197's Code, as stored
    int recordsWritten = 0; // by the recount and the bye advance (0 once the file is settled)
    // Set for a file cut short: what to tell the operator (the file named).
    // Such a file is opened as it stands, without recount or bye advance,
    // and takes no write past its end.
    QString cutShort;
};

// The folder with a doubled final separator made single: the chooser adds a
// separator to the folder it returns, which a root already ends with.
QString correctionRacine(const QString& dossier);

// The draw file's name: the category code with ".tix" in the systematic
// variant, ".tiv" otherwise.
QString drawFileName(const QString& codeCategorie, bool systematique);

// The number a header's Code holds: leading blanks skipped, digits up to the
// first other character; none gives 0.
int countFromCode(const QString& code);

// The Code that holds count n: one leading blank (" 28", " 7").
QString codeFromCount(int n);

// The two title lines of the class `codeCategorie` in `dossier`, from its
// title file (classTitleFile): "" and " " when there is none.
std::pair<QString, QString> classTitles(const QString& dossier, const QString& codeCategorie);

// The window caption: the weight, a blank, and both title lines joined by a
// blank without their leading blanks.
QString windowCaption(const QString& poidsCategorie, const QString& titre1, const QString& titre2);

// Opens the draw file of `codeCategorie` in `dossier` (found whatever the
// case of its name) for reading and writing, recounts a one-sheet bracket
// into record 193, carries the byes and reads the title file and the mat.
// A file cut short (DrawFile::Extent) is opened as it stands, with
// OpenBracket::cutShort set. Without `mayWrite` (the access code not given)
// nothing is written: no recount, no bye carried.
// Errors, each naming the file: NotFound (no such draw file), Malformed (it
// holds no record, or cannot be a draw: DrawFile::drawCheck), InUse or Io (held elsewhere, or a read or write refused:
// the file is closed again).
platform::Result<OpenBracket> Ouvre_Tableau(const QString& dossier, const QString& codeCategorie,
                                            bool systematique, bool mayWrite = true);

}  // namespace tableau
