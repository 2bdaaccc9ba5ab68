#pragma once
// The weight-category table catpoids.dbf of the system folder: one row per
// weight class of a sex and age group, with its fight duration. Read by the
// three programs, edited only in Enrolda's parameters window.
//
// Within a sex and age group the weight codes (PDS) run from 1 to n without a
// gap: the position of a class in the list, its code in the category file and
// the digit of its draw file name must agree in every program, so a table
// that breaks this is reported rather than read.
//
// Plain functions: the file is opened and closed within the call. One UI thread.

#include "platform/dbf_table.h"
#include "platform/result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace common {

class Catpoids {
public:
    static constexpr char kNomFichier[] = "catpoids.dbf";

    // Fields, all character fields. PDS and POIDS are as wide as the category
    // file's PDS and NPOIDS, into which they are copied.
    static constexpr char kSexe[] = "SEXE";
    static constexpr char kAge[] = "AGE";
    static constexpr char kPds[] = "PDS";
    static constexpr char kPoids[] = "POIDS";
    static constexpr char kTempsMinutes[] = "TEMPSMINUT";
    static constexpr char kTempsSecondes[] = "TEMPSSECON";
    static constexpr int kLargeurSexe = 1;
    static constexpr int kLargeurAge = 1;
    static constexpr int kLargeurPds = 2;
    static constexpr int kLargeurPoids = 4;
    static constexpr int kLargeurMinutes = 2;
    static constexpr int kLargeurSecondes = 2;

    // The largest weight code, minutes or seconds: each fills two characters
    // in every program's files and windows.
    static constexpr int kPlusGrandNombre = 99;

    // A weight code, minutes or seconds as the readers take it: the leading
    // number of the field, blanks ignored, when it lies in 0 to
    // kPlusGrandNombre; nothing otherwise.
    static std::optional<int> nombre(const QString& field);

    struct WeightClass {
        int code = 0;      // PDS, 1 to n within the sex and age group
        QString label;     // POIDS, such as "-60" or "+100"
        int minutes = 0;   // TEMPSMINUT
        int seconds = 0;   // TEMPSSECON

        bool operator==(const WeightClass&) const = default;
    };

    // Whether a weight label names the team class of its sex and age
    // ("EQU", "TEAM", in any case, blanks aside): it is no weight.
    static bool isTeamLabel(const QString& label);
    // Whether a name shownLabel gives ("EQU", "EQU 9") is a team class's.
    static bool isTeamShown(const QString& shown);

    // The name class `code` of `group` (the classes of one sex and age
    // group) goes by in every list, menu, result and printout: its label;
    // where the group has several team classes, each of them shows its code
    // after its label ("EQU 9"), their labels being alike. Empty when
    // `group` holds no such code. The files the programs meet in keep the
    // label; the result files and resultat.mdb, which file classes by their
    // label, take this name.
    static QString shownLabel(const QList<WeightClass>& group, int code);
    // The shown names of `group`'s classes, in its order.
    static QStringList shownLabels(const QList<WeightClass>& group);

    // The field list of the table, in order.
    static QList<platform::DbfField> fields();

    // The weight classes of sex `sexe` ("M" or "F") and age letter `age` in
    // the table found in `systemFolder` (any letter case), ordered by code.
    // Letters compare without regard to case; numbers read as the leading
    // number of the text, blanks ignored. Errors name the file: missing file
    // or field, codes that are not 1 to n, or a row of the sex and age whose
    // code, minutes or seconds is not a number from 0 to 99 (that row named).
    static platform::Result<QList<WeightClass>> weightClasses(const QString& systemFolder,
                                                             const QString& sexe,
                                                             const QString& age);
};

}  // namespace common
