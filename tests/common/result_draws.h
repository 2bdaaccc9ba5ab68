#pragma once
// Draw files as Tableau leaves them during a competition, for the results
// and fight-order tests: only the records a test names are filled, every
// other record up to the last one written is blank. The file's bytes are
// laid out by hand from the format (hand_draw_record.h), not by the
// program's own record writer.

#include "common/enreg_tirage.h"
#include "tests/common/hand_draw_record.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <map>

namespace result_draws {

// A competitor as the draw copies it into a record.
inline common::Enreg_Tirage person(const QString& nom, const QString& code = QStringLiteral("IDF"),
                                   const QString& club = QStringLiteral("JC PARIS"),
                                   const QString& ligue = QStringLiteral("ILE"))
{
    common::Enreg_Tirage r;
    r.Nom = nom;
    r.Code = code;
    r.Club = club;
    r.Ligue = ligue;
    r.Grade = QStringLiteral("1D");
    return r;
}

// The winner record of a fight numbered by the fight orders.
inline common::Enreg_Tirage fightNumber(const QString& number)
{
    common::Enreg_Tirage r;
    r.Nom = number;
    return r;
}

class Draw {
public:
    // A draw of `count` competitors made on `date` ("MM-DD-YYYY").
    explicit Draw(int count, const QString& date = QStringLiteral("09-24-2025"))
    {
        common::Enreg_Tirage header;
        // A blank before the number while it leaves room: " 25", "100".
        header.Code = (count < 100 ? QStringLiteral(" ") : QString()) + QString::number(count);
        header.Nom = QStringLiteral("CHAMPIONNAT");
        records_[common::tirage_format::kTitle1Record] = header;
        common::Enreg_Tirage when;
        when.Nom = QStringLiteral("10:30:00");
        when.Club = date;
        records_[common::tirage_format::kDrawTimeRecord] = when;
        last_ = count > 64 ? 492 : common::tirage_format::kLastHeaderRecord;
    }

    Draw& set(int n, const common::Enreg_Tirage& record)
    {
        records_[n] = record;
        if (n > last_)
            last_ = n;
        return *this;
    }

    Draw& link(int n, int k, int record)
    {
        records_[n].Liens[k - 1] = qint16(record);
        return *this;
    }

    const common::Enreg_Tirage& at(int n) { return records_[n]; }
    // The records set, by number.
    const std::map<int, common::Enreg_Tirage>& records() const { return records_; }

    // The file's bytes: records 1 to the last one set, 91 bytes each.
    QByteArray bytes() const
    {
        QByteArray file;
        for (int n = 1; n <= last_; ++n) {
            auto found = records_.find(n);
            file += found == records_.end() ? hand_draw::kBlankRecord : handBytes(found->second);
        }
        return file;
    }

    void writeTo(const QString& path) const { test_files::write(path, bytes()); }

private:
    static QByteArray handBytes(const common::Enreg_Tirage& r)
    {
        hand_draw::Fields f;
        f.code = r.Code.toLatin1();
        f.ligue = r.Ligue.toLatin1();
        f.club = r.Club.toLatin1();
        f.nom = r.Nom.toLatin1();
        f.grade = r.Grade.toLatin1();
        for (int k = 0; k < common::tirage_format::kLienCount; ++k)
            f.links[std::size_t(k)] = r.Liens[std::size_t(k)];
        f.score1 = r.Score1.toLatin1();
        f.score2 = r.Score2.toLatin1();
        f.texte = r.Texte.toLatin1();
        return hand_draw::handRecord(f);
    }

    std::map<int, common::Enreg_Tirage> records_;
    int last_ = 0;
};

// A bracket of up to 64 whose halves both ran the simple ladder: the losing
// semi-finalist entered at 152 (184). Places: 1 A, 2 C, 3 B, 3 G, 5 E, 5 D.
inline Draw simpleLadders(int count = 8)
{
    Draw d(count);
    const auto A = person(QStringLiteral("A")), B = person(QStringLiteral("B")), C = person(QStringLiteral("C")),
               D = person(QStringLiteral("D")), E = person(QStringLiteral("E")), G = person(QStringLiteral("G"));
    d.set(16, A).set(48, B).set(32, A).set(80, C).set(112, D).set(96, C).set(64, A).link(64, 6, 96);
    d.set(152, B).set(136, E).set(144, B);
    d.set(184, D).set(168, G).set(176, G);
    return d;
}

// A finished bracket of up to 64 on the double ladder, of `count`
// competitors drawn on `date`, with eight of them in these places:
// p[0] beat p[2] in the final, p[0] and p[1] the table finalists of the first
// half, p[2] and p[3] of the second; p[4] won the first half's ladder final
// against p[5], then lost the bronze fight to p[3]; p[7] won the second
// half's ladder final against p[6] and the bronze fight against p[1].
inline Draw doubleLadder(const std::array<common::Enreg_Tirage, 8>& p, int count = 8,
                         const QString& date = QStringLiteral("09-24-2025"))
{
    Draw d(count, date);
    d.set(16, p[0]).set(48, p[1]).set(32, p[0]).set(80, p[2]).set(112, p[3]).set(96, p[2]);
    d.set(64, p[0]).link(64, 6, 96);
    d.set(136, p[4]).set(152, p[5]).set(144, p[4]).set(159, p[3]).set(160, p[3]);
    d.set(168, p[6]).set(184, p[7]).set(176, p[7]).set(190, p[1]).set(192, p[7]);
    return d;
}

// Eight competitors of a finished bracket of up to 64, both halves on the
// double ladder: A beat C in the final; D won the first bronze fight from the
// other half's entry 159, H the second from its ladder winner 176.
// Places: 1 A, 2 C, 3 D, 3 H, 5 E, 5 B, 7 F, 7 G.
inline Draw doubleRepechage(int count = 8)
{
    const auto A = person(QStringLiteral("ALPHA Anne"), QStringLiteral("IDF"), QStringLiteral("JC PARIS"));
    const auto B = person(QStringLiteral("BRAVO Berthe"), QStringLiteral("NOR"), QStringLiteral("JC LILLE"),
                          QStringLiteral("NORD"));
    const auto C = person(QStringLiteral("CHARLIE Claire"), QStringLiteral("SUD"), QStringLiteral("DOJO NICE"),
                          QStringLiteral("COTE"));
    const auto D = person(QStringLiteral("DELTA Denise"), QStringLiteral("NOR"), QStringLiteral("JC ARRAS"),
                          QStringLiteral("NORD"));
    const auto E = person(QStringLiteral("ECHO Emma"), QStringLiteral("IDF"), QStringLiteral("JC CRETEIL"));
    const auto F = person(QStringLiteral("FOXTROT Fanny"), QStringLiteral("SUD"), QStringLiteral("DOJO NICE"),
                          QStringLiteral("COTE"));
    const auto G = person(QStringLiteral("GOLF Gaelle"), QStringLiteral("EST"), QStringLiteral("JC METZ"),
                          QStringLiteral("LORR"));
    const auto H = person(QStringLiteral("HOTEL Helene"), QStringLiteral("EST"), QStringLiteral("JC NANCY"),
                          QStringLiteral("LORR"));
    return doubleLadder({A, B, C, D, E, F, G, H}, count);
}

// A finished bracket of `count` (65 to 128) on two sheets: A won the final
// between the sheets against C; each sheet has its own ladders; records a
// bracket of up to 64 would read hold others. Places: 1 A, 2 C, 3 D, 3 G,
// 5 E, 5 B, 7 F, 7 I.
inline Draw twoSheets(int count = 80)
{
    Draw d(count);
    const auto A = person(QStringLiteral("A")), B = person(QStringLiteral("B")), C = person(QStringLiteral("C")),
               D = person(QStringLiteral("D")), E = person(QStringLiteral("E")), F = person(QStringLiteral("F")),
               G = person(QStringLiteral("G")), I = person(QStringLiteral("I"));
    d.set(64, A).link(64, 6, 96).set(96, person(QStringLiteral("WRONG SECOND")));
    d.set(364, C).set(200, A);
    // Sheet 1: D (loser of sheet 2's final) beat E, the ladder winner; E had beaten F.
    d.set(136, F).set(146, E).set(138, E).set(149, D).set(148, D);
    // Sheet 2: G won its ladder final from I and the bronze from B.
    d.set(158, G).set(168, I).set(160, G).set(171, B).set(170, G);
    d.set(192, person(QStringLiteral("NOT A THIRD")));
    return d;
}

}  // namespace result_draws
