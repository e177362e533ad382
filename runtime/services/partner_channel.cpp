#include "runtime/services/partner_channel.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <cstdio>

#include "runtime/language/literals.h"

namespace rt {
namespace {

const QString kObject = u"/partner"_s;
const QString kInterface = u"velmarin.Partner"_s;
// The D-Bus library's own signal that a connection has ended.
const QString kLocalObject = u"/org/freedesktop/DBus/Local"_s;
const QString kLocalInterface = u"org.freedesktop.DBus.Local"_s;
const QString kDisconnected = u"Disconnected"_s;

QString address(const QString& socketPath)
{
    return u"unix:path="_s + QString::fromLatin1(QFile::encodeName(socketPath).toPercentEncoding("/", "~"));
}

QDBusMessage methodCall(const QString& message, const QVariantList& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall({}, kObject, kInterface, message);
    call.setArguments(arguments);
    return call;
}

// ":0" and ":0.0" are the same display.
QString displayName()
{
    static const QRegularExpression decoration(u"^:|\\.\\d+$"_s);
    return qEnvironmentVariable("DISPLAY", qEnvironmentVariable("WAYLAND_DISPLAY")).remove(decoration);
}

} // namespace

QString partnerSocketPath(const QString& name)
{
    // Not the shared temporary folder, where anyone could put a socket of that name first.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return {};
    static const QRegularExpression unsafe(u"[^A-Za-z0-9-]"_s);
    return folder + u'/' + u"methodlessons-%1-%2"_s.arg(name, displayName()).replace(unsafe, u"_"_s);
}

// What Qt delivers the other end's messages to.
class PartnerChannel::Endpoint : public QDBusVirtualObject {
    Q_OBJECT
public:
    Endpoint(PartnerChannel& channel, const QDBusConnection& opened) : connection(opened), channel_(channel)
    {
        connection.registerVirtualObject(kObject, this);
        connection.connect({}, kLocalObject, kLocalInterface, kDisconnected, this, SLOT(disconnected()));
    }
    ~Endpoint() override
    {
        // Qt's D-Bus thread would else send us the notice of our own closing, with a connection
        // that it is already deleting.
        connection.disconnect({}, kLocalObject, kLocalInterface, kDisconnected, this, SLOT(disconnected()));
        connection.unregisterObject(kObject);
        QDBusConnection::disconnectFromPeer(connection.name());
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& from) override
    {
        const auto found = channel_.handlers_.find(message.member());
        if (found == channel_.handlers_.end())
            return false;
        const AnyHandler handler = found->second; // a copy: it may destroy the channel
        QDBusMessage reply = message.createReply();
        try {
            if (const QVariant result = handler(message.arguments()); result.isValid())
                reply << result;
        } catch (const PartnerRefusal& refusal) {
            reply = message.createErrorReply(kInterface + u".Refused"_s, refusal.reason);
        }
        if (message.isReplyRequired())
            from.send(reply);
        return true;
    }

    QDBusConnection connection;

private slots:
    void disconnected()
    {
        // The handler may destroy the channel and this endpoint with it, which must not happen while
        // Qt is still delivering the notice to us. A notice still queued dies with the endpoint.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (const auto closed = channel_.closed)
                    closed();
            },
            Qt::QueuedConnection);
    }

private:
    PartnerChannel& channel_;
};

PartnerChannel::PartnerChannel(const QDBusConnection& connection)
    : endpoint_(std::make_unique<Endpoint>(*this, connection))
{
}

PartnerChannel::~PartnerChannel() = default;

std::unique_ptr<PartnerChannel> PartnerChannel::connect(const QString& name, std::chrono::milliseconds patience)
{
    static int connections = 0;
    const QString path = partnerSocketPath(name);
    if (path.isEmpty())
        return nullptr;
    for (const QDeadlineTimer deadline(patience);; QThread::msleep(20)) {
        std::unique_ptr<PartnerChannel> channel(
            new PartnerChannel(QDBusConnection::connectToPeer(address(path), u"partner-%1"_s.arg(++connections))));
        if (channel->endpoint_->connection.isConnected())
            return channel;
        if (deadline.hasExpired())
            return nullptr;
    }
}

PartnerReply PartnerChannel::call(const QString& message, const QVariantList& arguments)
{
    const QDBusConnection& connection = endpoint_->connection;
    const QDBusMessage reply =
        connection.call(methodCall(message, arguments), QDBus::Block, int(kPartnerTimeout.count()));
    if (reply.type() == QDBusMessage::ReplyMessage)
        return {PartnerReply::Answered, reply.arguments().value(0)};
    if (!connection.isConnected())
        return {PartnerReply::Gone, {}};
    if (QDBusError(reply).type() == QDBusError::NoReply)
        return {PartnerReply::TimedOut, {}};
    return {PartnerReply::Refused, reply.errorMessage()};
}

void PartnerChannel::notify(const QString& message, const QVariantList& arguments)
{
    endpoint_->connection.send(methodCall(message, arguments));
}

void PartnerChannel::requireTypes(const QVariantList& given, const QList<QMetaType>& wanted)
{
    if (!std::ranges::equal(given, wanted, {}, &QVariant::metaType))
        throw PartnerRefusal{u"引数が正しくありません。"_s};
}

PartnerListener::PartnerListener(const QString& name, Accept accept) : path_(partnerSocketPath(name))
{
    if (path_.isEmpty())
        return;
    // QDBusServer loses a client that connects before its constructor has returned, so the socket
    // gets its name only afterwards.
    const QString unnamed = path_ + u".new"_s;
    auto server = std::make_unique<QDBusServer>(address(unnamed));
    QObject::connect(server.get(), &QDBusServer::newConnection,
                     [accept = std::move(accept)](const QDBusConnection& connection) {
                         accept(std::unique_ptr<PartnerChannel>(new PartnerChannel(connection)));
                     });
    if (server->isConnected() && std::rename(QFile::encodeName(unnamed), QFile::encodeName(path_)) == 0)
        server_ = std::move(server);
}

PartnerListener::~PartnerListener()
{
    if (server_)
        QFile::remove(path_);
}

} // namespace rt

#include "partner_channel.moc"
