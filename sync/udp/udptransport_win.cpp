/*
 * Runs the transport on plain Winsock calls, with a QSocketNotifier to bring incoming packets into
 * the event loop. Open starts Winsock, makes and binds the socket, joins the group and installs
 * the notifier last; from then on ReadPending hands packets with their sender's dotted address to
 * Take. TSocket records each thing Open has acquired, so Open can return a message at any step and
 * leave the release to the destructor.
 */
#include "sync/udptransport.h"

#include <QSocketNotifier>

#include <winsock2.h>
#include <ws2tcpip.h>

#include <array>

using namespace Qt::StringLiterals;

namespace
{

// Call it right after the failing call, since the next Winsock call may replace the thread's last
// error. With error 10048 after bind it gives "bind failed (Winsock error 10048)".
QString WinsockError(const char* what)
{
    return QString::fromLatin1(what) + u" failed (Winsock error "_s +
           QString::number(WSAGetLastError()) + u')';
}

// The array starts zeroed, so a conversion that fails gives an empty text.
QString AddressText(const in_addr& address)
{
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address, text.data(), text.size());
    return QString::fromLatin1(text.data());
}

} // namespace

struct TUdpSyncTransport::TSocket {
    bool started = false;
    SOCKET handle = INVALID_SOCKET;
    std::unique_ptr<QSocketNotifier> notifier;

    // The notifier goes first because it watches the handle, and WSACleanup comes last because
    // closesocket still needs Winsock. Handle and started are tested apart, as Open can fail
    // between the two.
    ~TSocket()
    {
        notifier.reset();
        if (handle != INVALID_SOCKET)
            closesocket(handle);
        if (started)
            WSACleanup();
    }
    bool SetOption(int level, int name, DWORD value)
    {
        return setsockopt(handle, level, name, reinterpret_cast<const char*>(&value),
                          sizeof value) == 0;
    }
};

TUdpSyncTransport::TUdpSyncTransport(bool privateToMachine, TReceiver receiver, QObject* parent)
    : QObject(parent), FPrivate(privateToMachine), FReceiver(std::move(receiver)),
      FSocket(std::make_unique<TSocket>())
{
}

TUdpSyncTransport::~TUdpSyncTransport() = default;

QString TUdpSyncTransport::Open()
{
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return u"Winsock cannot be started"_s;
    // Noted at once: a successful WSAStartup needs its WSACleanup even when a later step fails.
    FSocket->started = true;
    SOCKET handle = socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (handle == INVALID_SOCKET)
        return WinsockError("socket");
    FSocket->handle = handle;
    // Every BibleSync program of the machine shares the port.
    if (!FSocket->SetOption(SOL_SOCKET, SO_REUSEADDR, 1))
        return WinsockError("SO_REUSEADDR");
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    local.sin_port = htons(SyncWire::Port);
    if (bind(handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
        return WinsockError("bind");
    // Before the first packet: a private session never reaches another machine.
    if (!FSocket->SetOption(IPPROTO_IP, IP_MULTICAST_TTL, FPrivate ? 0 : 1) ||
        !FSocket->SetOption(IPPROTO_IP, IP_MULTICAST_LOOP, 1))
        return WinsockError("IP_MULTICAST_TTL");
    ip_mreq group{};
    inet_pton(AF_INET, SyncWire::Group.toLatin1().constData(), &group.imr_multiaddr);
    group.imr_interface.s_addr = htonl(INADDR_ANY);
    if (setsockopt(handle, IPPROTO_IP, IP_ADD_MEMBERSHIP, reinterpret_cast<const char*>(&group),
                   sizeof group) != 0)
        return WinsockError("IP_ADD_MEMBERSHIP");
    // ReadPending leaves its loop only when recvfrom fails, so an empty queue has to give an error
    // at once instead of waiting.
    u_long nonBlocking = 1;
    ioctlsocket(handle, FIONBIO, &nonBlocking);
    FSocket->notifier = std::make_unique<QSocketNotifier>(qintptr(handle), QSocketNotifier::Read);
    connect(FSocket->notifier.get(), &QSocketNotifier::activated, this,
            &TUdpSyncTransport::ReadPending);
    return {};
}

void TUdpSyncTransport::Send(const QByteArray& datagram)
{
    if (FSocket->handle == INVALID_SOCKET)
        return;
    sockaddr_in group{};
    group.sin_family = AF_INET;
    inet_pton(AF_INET, SyncWire::Group.toLatin1().constData(), &group.sin_addr);
    group.sin_port = htons(SyncWire::Port);
    sendto(FSocket->handle, datagram.constData(), int(datagram.size()), 0,
           reinterpret_cast<const sockaddr*>(&group), sizeof group);
}

int TUdpSyncTransport::MulticastTtl() const
{
    // Read back from the socket and not worked out from FPrivate, in the same DWORD width Open
    // sets it with.
    DWORD ttl = 0;
    int size = sizeof ttl;
    getsockopt(FSocket->handle, IPPROTO_IP, IP_MULTICAST_TTL, reinterpret_cast<char*>(&ttl), &size);
    return int(ttl);
}

void TUdpSyncTransport::ReadPending()
{
    // One byte more than a packet may have, so that a longer one is seen as such.
    std::array<char, SyncWire::MaxPacket + 1> buffer;
    for (;;) {
        sockaddr_in sender{};
        int senderSize = sizeof sender;
        const int size = recvfrom(FSocket->handle, buffer.data(), int(buffer.size()), 0,
                                  reinterpret_cast<sockaddr*>(&sender), &senderSize);
        // Winsock fills the buffer, drops the rest and reports an error for a longer datagram. All
        // MaxPacket + 1 bytes are passed on, so the receiver can see that it is too long.
        if (size < 0 && WSAGetLastError() == WSAEMSGSIZE) {
            Take(QByteArray(buffer.data(), buffer.size()), AddressText(sender.sin_addr));
            continue;
        }
        // The usual error here is WSAEWOULDBLOCK, when the queue is empty. A size of 0 is a
        // datagram without bytes and is still handed on.
        if (size < 0)
            return;
        Take(QByteArray(buffer.data(), size), AddressText(sender.sin_addr));
    }
}

// Compares texts, which works because ReadPending spells the sender with AddressText too. The
// machine's addresses are those its host name resolves to; if that lookup fails, a sender outside
// 127.x counts as another machine.
bool TUdpSyncTransport::IsThisMachine(const QString& address) const
{
    if (address.startsWith(u"127."_s))
        return true;
    std::array<char, 256> host{};
    if (gethostname(host.data(), int(host.size())) != 0)
        return false;
    addrinfo hints{};
    // The cast to sockaddr_in below relies on getting IPv4 entries only.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.data(), nullptr, &hints, &found) != 0)
        return false;
    bool own = false;
    for (const addrinfo* entry = found; entry && !own; entry = entry->ai_next)
        own =
            AddressText(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr) == address;
    freeaddrinfo(found);
    return own;
}
