#pragma once
// A fight-order text file as the fight-order sheet reads it: the heading
// line, then three lines a fight (the number line, the first fighter, the
// second fighter), whichever writer made it (see fight_order_format.h).
//
// Each fight is read as three whole lines, so that a fighter line keeps its
// columns whatever it holds (a blank code, a comma in a name). The heading
// is read without the blanks around it and a number line without its leading
// blanks. Lines end with CR LF, LF or CR; the end of the last line may be
// missing. A file that ends inside a fight keeps the lines of that fight
// apart, so that the sheet can print the whole fights and say so.
//
// A plain value; parse() accepts any bytes. One UI thread.

#include "platform/result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

namespace imprevo {

struct FightOrderSheetFight {
    QString numberLine;  // the fight number, blanks, the weight label
    QString first;       // code, blank, Nom (20), colour, ...
    QString second;

    bool operator==(const FightOrderSheetFight&) const = default;
};

struct FightOrderSheetFile {
    bool empty = true;  // the file holds no line at all
    QString heading;
    QList<FightOrderSheetFight> fights;
    // The one or two lines of a fight the file ends inside; empty when it
    // ends after a whole fight.
    QStringList partial;

    static FightOrderSheetFile parse(QByteArrayView bytes);
    // The file's bytes again: Windows-1252 lines ended by CR LF, so that
    // parse(bytes()) gives this value back.
    QByteArray bytes() const;

    bool operator==(const FightOrderSheetFile&) const = default;
};

// Reads and parses the file at `path`. Errors: it cannot be read (Io,
// NotFound), it is larger than ordre_format::kMaxFileBytes (Invalid).
platform::Result<FightOrderSheetFile> readFightOrderSheetFile(const QString& path);

}  // namespace imprevo
