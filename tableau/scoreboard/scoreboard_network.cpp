/*
 * Keeps three UDP links aimed from the settings and sends the scoreboard_messages texts over them.
 * setUpLinks re-aims each link and records the problem count at that moment, so
 * problemsSinceOpening counts only what went wrong since. sendState stores the state text in
 * gMessageEtat before sending it. sendToCombat sends that stored text, so it repeats the last
 * state rather than building a new one.
 */
#include "tableau/scoreboard/scoreboard_network.h"

namespace tableau {

namespace msg = scoreboard_messages;

NetworkScoreboardSender::NetworkScoreboardSender(TableauState& state, platform::HostNameCache& names,
                                                 msg::PortBase base, QObject* parent)
    : QObject(parent), state_(state), names_(names), base_(base), chrono_(names), combat_(names), affichage_(names)
{
    for (platform::UdpLink* link : {&chrono_, &combat_, &affichage_})
        connect(link, &platform::UdpLink::problem, this, &NetworkScoreboardSender::problem);
}

void NetworkScoreboardSender::resolveNames()
{
    const TableauSettings& s = state_.settings;
    for (const QString& name : {s.gPosteChrono, s.gPosteCombat, s.gPosteAffichage})
        names_.resolve(name);
}

void NetworkScoreboardSender::aim(platform::UdpLink& link, const QString& host, int base)
{
    // The link is closed first, so a link whose computer is now blank, or whose port is refused,
    // keeps no peer from the previous opening.
    link.close();
    if (host.trimmed().isEmpty())
        return;
    // A mat whose number gives no port leaves the link without a peer.
    if (const auto port = msg::port(base, state_.settings.gTapis))
        link.aim(host, *port);
}

void NetworkScoreboardSender::setUpLinks()
{
    const TableauSettings& s = state_.settings;
    aim(chrono_, s.gPosteChrono, base_.chrono);
    aim(combat_, s.gPosteCombat, base_.combat);
    aim(affichage_, s.gPosteAffichage, base_.affichage);
    // The baseline is taken after aiming, so anything counted while aiming is left out of
    // problemsSinceOpening.
    problemsAtOpening_ = problemCount();
}

void NetworkScoreboardSender::sendState(const ScoreboardSnapshot& snapshot)
{
    // The text is stored even when no chrono computer is set, because sendToCombat reads it back
    // later.
    state_.scoreboard.gMessageEtat = msg::messageEtat(snapshot);
    const QString affichage = msg::messageAffichage(snapshot);
    // A blank computer name means no such computer: nothing is sent to it, and nothing is counted
    // against it.
    if (!state_.settings.gPosteChrono.trimmed().isEmpty())
        chrono_.send(msg::datagram(state_.scoreboard.gMessageEtat));
    if (!state_.settings.gPosteAffichage.trimmed().isEmpty())
        affichage_.send(msg::datagram(affichage));
}

void NetworkScoreboardSender::sendToCombat()
{
    if (state_.settings.gPosteCombat.trimmed().isEmpty())
        return;
    combat_.send(msg::datagram(state_.scoreboard.gMessageEtat));
}

int NetworkScoreboardSender::problemCount() const
{
    int n = 0;
    for (const platform::UdpLink* link : {&chrono_, &combat_, &affichage_})
        n += link->counts().unresolved + link->counts().failed + link->counts().notAimed;
    return n;
}

int NetworkScoreboardSender::problemsSinceOpening() const
{
    return problemCount() - problemsAtOpening_;
}

}  // namespace tableau
