#pragma once
// Turns the readable sources of the shipped system folder (data/sources) into
// the files the programs read: catpoids.dbf and club.dbf (dBASE III, fields as
// dbf_fields.csv lists them), BASEMUL.mdb (table langue) and the end-of-fight
// sound gong.wav (end_sound.h). Run at build
// time by the make_system_folder tool; the binaries are never committed.
//
// Every source is read and checked before anything is written, and each file
// is written beside its target under a hidden name and then renamed over it,
// so a refused source leaves the files of the previous build as they were.
// The tables carry a fixed date of last update, so the same sources always
// give the same dBASE bytes.
//
// Plain functions without state.

#include "platform/result.h"

#include <QDate>
#include <QString>

namespace system_folder {

// Source files, in the sources folder.
inline constexpr char kLangueSource[] = "langue.csv";
inline constexpr char kCatpoidsSource[] = "catpoids.csv";
inline constexpr char kClubSource[] = "club.csv";
inline constexpr char kFieldsSource[] = "dbf_fields.csv";

// Date of last update written into the shipped dBASE tables.
QDate shippedUpdateDate();

// Writes the four files into `outputFolder`, which is created when missing.
// Refused with an error naming the source file and line: a header that does
// not list the defined fields in order, a row with another number of fields,
// a text that Windows-1252 cannot hold, a text longer than its field, a
// number that is not a whole number of its field's width (ID: a 16-bit
// integer), two langue rows for the same program, form and number (the
// second would never be shown), or field definitions of langue other than
// PROGRAMME, FORME, ID, FRA, GBR. An empty text of langue is stored as Null,
// so that the lookup falls back to the French text rather than showing
// nothing.
platform::Status generateSystemFolder(const QString& sourcesFolder, const QString& outputFolder);

}  // namespace system_folder
