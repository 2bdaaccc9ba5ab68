#pragma once
// Datagrams to the other computers of the room. A UdpLink sends to one peer
// named by its computer name and port; it never waits: the name is resolved
// in the background (HostNameCache) and a datagram for a name not resolved
// yet is skipped and counted. The socket is connected to its peer, so the
// system drops datagrams of other senders; whatever the peer sends back (a
// reply, a malformed datagram) is read and dropped, only counted: the
// program listens to nobody.
//
// Errors never stop the caller: a failed send, a peer whose port is closed
// (as far as the system reports it) and a name that cannot be resolved are
// counted in Counts, and the next datagram goes as usual.
//
// Threading: one UI thread; the links and the cache live on it.

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QUdpSocket;

namespace platform {

// Computer names resolved once, in the background, and kept for the run
// (a name that failed is looked up again at the next resolve()).
class HostNameCache : public QObject {
    Q_OBJECT
public:
    explicit HostNameCache(QObject* parent = nullptr);

    // Starts a lookup of name unless it is known or under way. A literal
    // address is known at once.
    void resolve(const QString& name);

    // The address of name once resolved; none while under way or failed.
    std::optional<QHostAddress> address(const QString& name) const;

Q_SIGNALS:
    void resolved(const QString& name);

private:
    enum class Lookup { Pending, Failed, Done };
    struct Entry {
        Lookup lookup = Lookup::Pending;
        QHostAddress address;
    };
    QHash<QString, Entry> entries_;
};

class UdpLink : public QObject {
    Q_OBJECT
public:
    struct Counts {
        int sent = 0;
        int notAimed = 0;    // the link has no peer: nothing to do
        int unresolved = 0;  // the peer's name was not resolved yet, or cannot be
        int failed = 0;      // the system refused the datagram or reported the peer unreachable
        int dropped = 0;     // datagrams received and thrown away
    };
    enum class Outcome { Sent, NotAimed, Unresolved, Failed };

    explicit UdpLink(HostNameCache& names, QObject* parent = nullptr);
    ~UdpLink() override;

    // Aims the link at host (untrimmed, as the settings hold it) and port,
    // starting the name's lookup.
    void aim(const QString& host, quint16 port);
    // No peer any more.
    void close();
    bool isAimed() const { return port_ != 0; }
    const QString& host() const { return host_; }
    quint16 peerPort() const { return port_; }

    Outcome send(const QByteArray& datagram);

    const Counts& counts() const { return counts_; }
    // The link's own port, where its peer's replies arrive; 0 before the
    // first datagram went.
    quint16 localPort() const;

Q_SIGNALS:
    // A datagram was not sent (name not resolved, send refused) or the
    // system reported the peer unreachable.
    void problem();

private:
    void drain();
    void onSocketError();

    HostNameCache& names_;
    std::unique_ptr<QUdpSocket> socket_;
    QString host_;
    quint16 port_ = 0;
    Counts counts_;
};

}  // namespace platform
