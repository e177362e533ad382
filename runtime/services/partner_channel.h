#pragma once
// How a lesson and a partner program talk: D-Bus from peer to peer, with no bus daemon, on a socket
// in the user's private runtime folder that admits only that user.
//
// One side listens under a name and the other connects to it and speaks first. After that the two
// ends are alike: each can call the other, and each learns when the other has gone. An outside
// client finds the messages as methods of the object "/partner".
#include <QString>
#include <QVariant>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class QDBusConnection;
class QDBusServer;

namespace rt {

// The longest that anyone waits for a partner: to start, or to answer.
inline constexpr std::chrono::milliseconds kPartnerTimeout{5000};

// The socket of that name for this user and display; empty when there is no private runtime folder.
QString partnerSocketPath(const QString& name);

// Thrown by a message's handler to turn the call down.
struct PartnerRefusal {
    QString reason;
};

struct PartnerReply {
    enum Outcome { Answered, Refused, TimedOut, Gone };
    Outcome outcome;
    QVariant value; // what the handler returned, or the reason of a refusal
};

// One end of a connection. Handlers run from the event loop, never inside `call`, and may destroy
// the channel. Arguments and results are QString, QByteArray, int or bool.
class PartnerChannel {
public:
    // Connects to the listener of that name, waiting up to `patience` for one that is still
    // starting. Null when there is none.
    static std::unique_ptr<PartnerChannel> connect(const QString& name, std::chrono::milliseconds patience = {});
    ~PartnerChannel();

    // Sends a message and waits for its answer, for kPartnerTimeout at most.
    PartnerReply call(const QString& message, const QVariantList& arguments = {});
    // Sends a message and waits for nothing.
    void notify(const QString& message, const QVariantList& arguments = {});

    // Handles the other end's `message`, as in on(u"Request"_s, [](const QString& item) { return ...; }).
    // A message with no handler, or with other arguments than its handler's, is refused.
    template <class Handler>
    void on(const QString& message, Handler handler)
    {
        handlers_[message] = checked(std::function(std::move(handler)));
    }

    // The other end has closed the channel, ended or been killed.
    std::function<void()> closed;

private:
    friend class PartnerListener;
    class Endpoint;
    using AnyHandler = std::function<QVariant(const QVariantList&)>;

    explicit PartnerChannel(const QDBusConnection& connection);

    template <class Result, class... Args>
    static AnyHandler checked(std::function<Result(Args...)> handler)
    {
        return [handler = std::move(handler)](const QVariantList& given) {
            requireTypes(given, {QMetaType::fromType<std::decay_t<Args>>()...});
            return [&]<std::size_t... i>(std::index_sequence<i...>)
            {
                if constexpr (std::is_void_v<Result>)
                    return handler(given[i].value<std::decay_t<Args>>()...), QVariant();
                else
                    return QVariant(handler(given[i].value<std::decay_t<Args>>()...));
            }
            (std::index_sequence_for<Args...>());
        };
    }
    static void requireTypes(const QVariantList& given, const QList<QMetaType>& wanted);

    std::map<QString, AnyHandler> handlers_;
    std::unique_ptr<Endpoint> endpoint_;
};

// Listens under a name, in place of any earlier listener, and hands over each new channel before
// its first message is delivered.
class PartnerListener {
public:
    using Accept = std::function<void(std::unique_ptr<PartnerChannel>)>;

    PartnerListener(const QString& name, Accept accept);
    ~PartnerListener();

    bool isListening() const { return server_ != nullptr; }

private:
    QString path_;
    std::unique_ptr<QDBusServer> server_;
};

} // namespace rt
