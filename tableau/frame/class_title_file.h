#pragma once
// Which title file heads the captions and printed sheets of a class: the
// two lines (competition title, date and place) Enrolda keeps beside each
// category file.
//
// Tableau knows a class by its draw code (sex, age letter, weight code),
// not by its category file. The five age groups of the menus, the espoirs
// and the Corpo groups have a title file of a known stem (MSen.par for
// MS3). A group a competition added under a letter of its own (Age= in
// Enrolda's settings: Vétérans gives MVÉT.par, Poussins MPOU.par) has its
// title file named by the first letters of its name, which Tableau cannot
// know: it is found among the category title files of the folder whose
// sex and first age letter are the class's.
//
// Plain functions that only read the folder. One UI thread.

#include <QString>

namespace tableau {

// The title file's stem of a category code: its first two characters and
// the suffix the age letter (second character, upper-cased) calls for, as
// "MSen" for MS3; empty for an age letter that has none.
QString titleFileStem(const QString& codeCategorie);

// The path of the title file of class `codeCategorie` in `dossier` (empty:
// the current folder): the file of its stem when there is one (in any
// letter case); else the title file of a category of the class's sex and
// age letter (sex, then one to three letters or digits, the first the age
// letter), one whose category file stands beside it first, then in name
// order. Empty when the folder holds none.
QString classTitleFile(const QString& dossier, const QString& codeCategorie);

}  // namespace tableau
