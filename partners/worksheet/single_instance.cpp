#include "single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <unistd.h>

namespace worksheet {
namespace {

// Asks a running instance to come forward; false when none answers.
bool askRunningInstance(const QString& key)
{
    QLocalSocket socket;
    socket.connectToServer(key);
    if (!socket.waitForConnected(1000))
        return false;
    // The running one closes the connection once it has taken the request.
    socket.waitForDisconnected(1000);
    return true;
}

} // namespace

QString SingleInstance::userKey() { return QStringLiteral("methodlessons-worksheet-%1").arg(::getuid()); }

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    // Two starts at the same moment must not both decide they are the first.
    QLockFile lock(QDir::tempPath() + u'/' + key + QStringLiteral(".lock"));
    lock.tryLock(5000);
    if (askRunningInstance(key))
        return;
    QLocalServer::removeServer(key);  // left behind by one that crashed
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(key)) {
        // Nobody to ask and no way to be asked: run on alone.
        qWarning("worksheet: cannot listen as %s: %s", qPrintable(key), qPrintable(server->errorString()));
    }
    server_ = server;
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit activationRequested();
        }
    });
}

SingleInstance::~SingleInstance() = default;

} // namespace worksheet
