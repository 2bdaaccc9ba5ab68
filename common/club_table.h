#pragma once
// The club table club.dbf of the system folder: one row per club, whose name,
// departement, league and inter-region the entry grid copies into a
// competitor's row. Read by Enrolda and Tableau; no program creates it.
//
// Plain functions: the file is opened and closed within the call. One UI thread.

#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QList>
#include <QString>

namespace common {

class ClubTable {
public:
    static constexpr char kNomFichier[] = "club.dbf";

    // Fields, all character fields, with their widths. Each is at least as
    // wide as the category file's field it is copied into (CLUB 15, DEP 2,
    // LIGUE 10, IR 3).
    static constexpr char kNom[] = "NOM";
    static constexpr char kDep[] = "DEP";
    static constexpr char kLigue[] = "LIGUE";
    static constexpr char kIr[] = "IR";
    static constexpr char kNclub[] = "NCLUB";
    static constexpr char kNligue[] = "NLIGUE";
    static constexpr int kLargeurNom = 30;
    static constexpr int kLargeurDep = 2;
    static constexpr int kLargeurLigue = 10;
    static constexpr int kLargeurIr = 3;
    static constexpr int kLargeurNclub = 10;
    static constexpr int kLargeurNligue = 10;

    struct Club {
        QString nom;
        QString dep;
        QString ligue;
        QString ir;
        QString nclub;
        QString nligue;

        bool operator==(const Club&) const = default;
    };

    // The field list of the table, in order.
    static QList<platform::DbfField> fields();

    // Every club of the table found in `systemFolder` (any letter case),
    // ordered by name without regard to case. Errors name the file: missing
    // file or field.
    static platform::Result<QList<Club>> clubs(const QString& systemFolder);
};

}  // namespace common
