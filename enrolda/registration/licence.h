#pragma once
// One row of the licence base (table Fichcbt of fichcbt.mdb): a known licensed
// competitor. Texts are held as stored, trailing blanks included; dates are
// null when the base holds none. A plain value, copied freely.

#include <QDate>
#include <QString>

namespace enrolda {

struct Licence {
    qint64 id = 0;  // the row's id in the base; 0 for a row not stored yet
    QString CodeOlympique;
    QString Nom;
    QString Club;
    QString Ligue;
    QString Dep;
    QString IR;
    QString Sexe;
    QString Age;
    QString PDS;
    QString NPoids;
    QDate DATENAIS;
    QDate DATEFEM;
    QString Grade;
    QDate DATEcreation;
    QDate DATEMisejour;
    QString operateur;

    bool operator==(const Licence&) const = default;
};

}  // namespace enrolda
