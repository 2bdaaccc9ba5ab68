#pragma once
// The fight-order text files Imprevo writes: the fight order of a mat and a
// phase ("Tapis 1E.txt"), the repechage file of one draw ("MS1Rep.txt") and
// the final-block files ("MS1.txt", FPL1.txt, FPL2.txt, finale.txt). The
// fight-order sheet reads them back.
//
// Lines are Windows-1252 and end with CR LF. Fields stand in print zones of
// 14 columns (zones start at columns 1, 15, 29, 43, 57); moving to the next
// zone appends blanks up to the first zone start after the line's end, at
// least one. A number is written with its sign position and a blank after
// it: fight 7 is " 7 ".
//
// Fight-order file of a mat: a heading (a zone move, then the first seven
// characters of the file's stem), then three lines a fight:
//   number line   " 12 "  zone move  weight label (column 15)
//   first fighter code (3), blank, Nom (20), colour, zone move, record as a
//                 number (column 43), zone move, draw file name (column 57)
//   second        the same with the colour kWhite
// The repechage and final-block files carry the same fighter lines cut after
// the colour, under a first line holding the weight label (or nothing).

#include <QtGlobal>

namespace imprevo::ordre_format {

inline constexpr int kZoneWidth = 14;
inline constexpr int kHeadingLength = 7;
inline constexpr char kLineEnd[] = "\r\n";

// Colour labels: the first-named fighter wears blue or red, the second white.
inline constexpr char kBlue[] = "Bl/Bleu";
inline constexpr char kRed[] = "Rd/Rge";
inline constexpr char kWhite[] = "Wh/Bl";

// A blank Code as the elimination and the repechage lists show it.
inline constexpr char kBlankCodeEliminations[] = ".  ";
inline constexpr char kBlankCodeRepechages[] = "...";

// The draw file named in a fighter line: the code and one of these.
inline constexpr char kDrawExtension[] = ".TIV";
inline constexpr char kDrawExtensionRepechages[] = ".tiv";

// The largest file the fight-order sheet reads: a mat's file of all phases
// over eight draws of two sheets holds well under a megabyte.
inline constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

inline constexpr char kExtension[] = ".txt";
inline constexpr char kRepechageSuffix[] = "Rep.txt";
inline constexpr char kBronzeFirstHalfFile[] = "FPL1.txt";
inline constexpr char kBronzeSecondHalfFile[] = "FPL2.txt";
inline constexpr char kFinalsFile[] = "finale.txt";

// Widths inside a fighter line: code, blank, Nom, then the colour.
inline constexpr int kCodeWidth = 3;
inline constexpr int kNomWidth = 20;
inline constexpr int kNomColumn = kCodeWidth + 1;
inline constexpr int kColourColumn = kNomColumn + kNomWidth;
inline constexpr int kColourWidth = 7;

}  // namespace imprevo::ordre_format
