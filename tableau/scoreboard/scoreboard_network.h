#pragma once
// The scoreboard's datagrams in network mode: the state to the chrono
// computer and the display state to the TV display computer after every
// change and every second, and the last state once to the combat computer
// when a winner is validated.
//
// The links are aimed again at each board opening from the settings (the
// computer names as held, the port the mat number plus each link's base).
// A send error keeps the links as they are: it is counted and reported by
// problem(), so the board can show a mark; the next message goes as usual.
//
// Owns the three links; the state and the name cache outlive it. One UI
// thread.

#include "platform/udp_link.h"
#include "tableau/frame/tableau_state.h"
#include "tableau/scoreboard/scoreboard_messages.h"
#include "tableau/scoreboard/scoreboard_services.h"

#include <QObject>

namespace tableau {

class NetworkScoreboardSender final : public QObject, public ScoreboardSender {
    Q_OBJECT
public:
    NetworkScoreboardSender(TableauState& state, platform::HostNameCache& names,
                            scoreboard_messages::PortBase base = {}, QObject* parent = nullptr);

    // Starts the lookups of the three computer names of the settings, so that
    // the first board finds them resolved.
    void resolveNames();

    void setUpLinks() override;
    void sendState(const ScoreboardSnapshot& snapshot) override;
    void sendToCombat() override;

    const platform::UdpLink& chrono() const { return chrono_; }
    const platform::UdpLink& combat() const { return combat_; }
    const platform::UdpLink& affichage() const { return affichage_; }

    // Messages that did not reach their link since the last setUpLinks():
    // names not resolved yet and sends the system refused.
    int problemsSinceOpening() const override;

Q_SIGNALS:
    void problem();

private:
    void aim(platform::UdpLink& link, const QString& host, int base);
    int problemCount() const;

    TableauState& state_;
    platform::HostNameCache& names_;
    scoreboard_messages::PortBase base_;
    platform::UdpLink chrono_;
    platform::UdpLink combat_;
    platform::UdpLink affichage_;
    int problemsAtOpening_ = 0;
};

}  // namespace tableau
