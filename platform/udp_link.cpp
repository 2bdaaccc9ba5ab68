#include "platform/udp_link.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace platform {

HostNameCache::HostNameCache(QObject* parent) : QObject(parent) {}

void HostNameCache::resolve(const QString& name)
{
    const QString key = name.trimmed();
    if (key.isEmpty())
        return;
    if (auto it = entries_.constFind(key); it != entries_.constEnd() && it->lookup != Lookup::Failed)
        return;
    if (QHostAddress literal; literal.setAddress(key)) {
        entries_.insert(key, {Lookup::Done, literal});
        Q_EMIT resolved(key);
        return;
    }
    entries_.insert(key, {Lookup::Pending, {}});
    QHostInfo::lookupHost(key, this, [this, key](const QHostInfo& info) {
        Entry entry{Lookup::Failed, {}};
        if (info.error() == QHostInfo::NoError) {
            // The peers listen on IPv4 as the original programs did; take an
            // IPv4 address when the name has one.
            for (const QHostAddress& a : info.addresses()) {
                if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                    entry = {Lookup::Done, a};
                    break;
                }
                if (entry.lookup != Lookup::Done)
                    entry = {Lookup::Done, a};
            }
        }
        entries_.insert(key, entry);
        if (entry.lookup == Lookup::Done)
            Q_EMIT resolved(key);
    });
}

std::optional<QHostAddress> HostNameCache::address(const QString& name) const
{
    const auto it = entries_.constFind(name.trimmed());
    if (it == entries_.constEnd() || it->lookup != Lookup::Done)
        return std::nullopt;
    return it->address;
}

UdpLink::UdpLink(HostNameCache& names, QObject* parent)
    : QObject(parent), names_(names), socket_(std::make_unique<QUdpSocket>())
{
    connect(socket_.get(), &QUdpSocket::readyRead, this, &UdpLink::drain);
    connect(socket_.get(), &QUdpSocket::errorOccurred, this, &UdpLink::onSocketError);
}

UdpLink::~UdpLink() = default;

void UdpLink::aim(const QString& host, quint16 port)
{
    host_ = host;
    port_ = port;
    names_.resolve(host);
}

void UdpLink::close()
{
    host_.clear();
    port_ = 0;
}

UdpLink::Outcome UdpLink::send(const QByteArray& datagram)
{
    if (!isAimed()) {
        ++counts_.notAimed;
        return Outcome::NotAimed;
    }
    const std::optional<QHostAddress> address = names_.address(host_);
    if (!address) {
        ++counts_.unresolved;
        names_.resolve(host_);  // again, when the lookup failed
        Q_EMIT problem();
        return Outcome::Unresolved;
    }
    // Connected to its peer, so that the system reports a closed port back
    // (on the next operation) and takes datagrams only from that peer.
    if (socket_->state() != QAbstractSocket::ConnectedState || socket_->peerAddress() != *address
        || socket_->peerPort() != port_) {
        socket_->abort();
        socket_->connectToHost(*address, port_, QIODevice::ReadWrite);
    }
    if (socket_->write(datagram) != datagram.size()) {
        ++counts_.failed;
        Q_EMIT problem();
        return Outcome::Failed;
    }
    ++counts_.sent;
    return Outcome::Sent;
}

quint16 UdpLink::localPort() const
{
    return socket_->localPort();
}

void UdpLink::drain()
{
    while (socket_->hasPendingDatagrams()) {
        // Read whatever it is, and do nothing with it.
        socket_->receiveDatagram(0);
        ++counts_.dropped;
    }
}

void UdpLink::onSocketError()
{
    // A datagram that came back unreachable, reported on a later operation.
    ++counts_.failed;
    Q_EMIT problem();
}

}  // namespace platform
