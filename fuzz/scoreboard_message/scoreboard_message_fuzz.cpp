// The scoreboard's datagrams as the board builds them from what it shows,
// whose names, codes and mat come from the draw file and the settings: the
// input is those texts, separated by 0x1F, the first byte choosing the hold-
// down marker. The state datagram keeps every field at its width, so the
// chrono computer reads back each field as the board held it (cut or padded,
// in Windows-1252); the display datagram is the category code, the mat, the
// two short names and the state from its codes on; the ports are the base
// plus the mat's number, or none outside 1 to 65535.

#include "fuzz/fuzz_support.h"
#include "platform/cp1252.h"
#include "platform/vb_conversions.h"
#include "tableau/scoreboard/scoreboard_messages.h"

#include <cmath>

namespace msg = tableau::scoreboard_messages;

namespace {

QString sent(const QString& text, int width)
{
    return platform::cp1252::decode(platform::cp1252::encode(text.leftJustified(width, QLatin1Char(' '), true)));
}

bool digitsOnly(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QList<QByteArray> parts = bytes.split('\x1f');
    const auto part = [&parts](qsizetype i) { return platform::cp1252::decode(parts.value(i)); };

    tableau::ScoreboardSnapshot s;
    s.tapis = part(0);
    s.codeCategorie = part(1);
    s.nom1 = part(2);
    s.nom2 = part(3);
    s.code1 = part(4);
    s.code2 = part(5);
    s.horloge = part(6);
    s.scoreBlanc = part(7);
    s.scoreCouleur = part(8);
    s.secondesOsaekomi = part(9);
    s.osaekomiCouleur = data[0] & 1;
    s.osaekomiBlanc = data[0] & 2;

    const QByteArray state = msg::datagram(msg::messageEtat(s));
    const int markerWidth = s.osaekomiCouleur || s.osaekomiBlanc ? msg::kMarkerWidth : 0;
    FUZZ_CHECK(state.size()
               == msg::kStateFixedWidth + markerWidth + platform::cp1252::encode(s.secondesOsaekomi).size());
    const auto read = msg::readMessageEtat(state);
    if (digitsOnly(s.secondesOsaekomi)) {
        FUZZ_CHECK(read.has_value());
        FUZZ_CHECK(read->mat == sent(msg::matField(s.tapis), msg::kMatWidth));
        FUZZ_CHECK(read->nom1 == sent(s.nom1, msg::kNameWidth) && read->nom2 == sent(s.nom2, msg::kNameWidth));
        FUZZ_CHECK(read->code1 == sent(s.code1, msg::kCodeWidth) && read->code2 == sent(s.code2, msg::kCodeWidth));
        FUZZ_CHECK(read->horloge == sent(s.horloge, msg::kClockWidth));
        FUZZ_CHECK(read->scoreBlanc == sent(s.scoreBlanc, msg::kScoreWidth));
        FUZZ_CHECK(read->scoreCouleur == sent(s.scoreCouleur, msg::kScoreWidth));
        const QString marker = QString::fromLatin1(s.osaekomiCouleur ? msg::kMarkerCouleur
                                                   : s.osaekomiBlanc ? msg::kMarkerBlanc
                                                                     : "");
        FUZZ_CHECK(read->marker == marker && read->secondes == s.secondesOsaekomi);
        FUZZ_CHECK(msg::writeMessageEtat(*read) == state);
    }

    const QString display = msg::messageAffichage(s);
    const QString head = s.codeCategorie + msg::matField(s.tapis);
    FUZZ_CHECK(display.startsWith(head));
    FUZZ_CHECK(display.mid(head.size(), 2 * msg::kNameWidth) == msg::shortName(s.nom1) + msg::shortName(s.nom2));
    FUZZ_CHECK(display.mid(head.size() + 2 * msg::kNameWidth) == msg::messageEtat(s).mid(msg::kMatWidth + 2 * msg::kNameWidth));

    const msg::PortBase bases;
    const double mat = platform::vb::Val(s.tapis.trimmed());
    for (const int base : {bases.chrono, bases.combat, bases.affichage}) {
        const auto port = msg::port(base, s.tapis);
        const double wanted = base + std::round(mat);
        FUZZ_CHECK_MSG(port.has_value() == (wanted >= 1 && wanted <= 65535), s.tapis);
        if (port)
            FUZZ_CHECK_MSG(*port == wanted, s.tapis);
    }
    return 0;
}
