#include "partners/worksheet/single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

#include "runtime/language/literals.h"

namespace worksheet {
namespace {

// Asks a running instance to come forward; false when none answers.
bool askRunningInstance(const QString& socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(1000))
        return false;
    // The running one closes the connection once it has taken the request.
    socket.waitForDisconnected(1000);
    return true;
}

} // namespace

QString SingleInstance::userKey() { return u"methodlessons-worksheet-%1"_s.arg(::getuid()); }

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent)
{
    // The socket and its lock live in the user's own runtime folder, which only the user may
    // write to: in the shared temporary folder anyone could put a socket of that name there
    // first and so keep the worksheet from ever opening.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        qWarning("worksheet: no private runtime folder; running without the one-instance check");
        primary_ = true;
        return;
    }
    const QString socketPath = QDir(folder).filePath(key);
    // Two starts at the same moment must not both decide they are the first.
    QLockFile lock(socketPath + u".lock"_s);
    lock.tryLock(5000);
    if (askRunningInstance(socketPath))
        return;
    primary_ = true;
    QLocalServer::removeServer(socketPath); // left behind by one that crashed
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socketPath)) {
        // Nobody to ask and no way to be asked: run on alone.
        qWarning("worksheet: cannot listen at %s: %s", qPrintable(socketPath), qPrintable(server_->errorString()));
    }
    // A caller is only ever asked to come forward: nothing is read from it.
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
