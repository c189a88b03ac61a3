// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QThread>

#include <memory>
#include <unistd.h>

namespace quillon {
namespace {

constexpr int kConnectMs = 1000;
constexpr int kClaimAttempts = 40;
// A request is a few paths; anything longer is not from a start of this program.
constexpr qint64 kMaxRequest = 1 << 20;

bool someoneListens(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool up = probe.waitForConnected(kConnectMs);
    probe.abort();
    return up;
}

}  // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("quillon-%1.socket").arg(::getuid()));
}

bool SingleInstance::handOver(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(kConnectMs))
        return false;
    // One path a line, UTF-8; the receiver reads until the connection closes.
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectMs);
    return true;
}

SingleInstance::Role SingleInstance::claim(const QString& path, bool handOverAllowed)
{
    for (int attempt = 0; attempt < kClaimAttempts; ++attempt) {
        if (handOverAllowed && !path.isEmpty() && handOver(path))
            return Role::HandedOver;
        if (listenLocked())
            return Role::Receiver;
        // Another start holds the lock or has just begun to listen: its socket answers soon.
        if (!handOverAllowed || path.isEmpty())
            return Role::Alone;
        QThread::msleep(25 + 10 * attempt);
    }
    return Role::Alone;
}

bool SingleInstance::listenLocked()
{
    // Without the lock two starts can both find no listener, and the second then removes
    // the first one's socket as if a crash had left it.
    QLockFile lock(serverName() + QStringLiteral(".lock"));
    if (!lock.tryLock(kConnectMs))
        return false;
    return listen();
}

bool SingleInstance::listen()
{
    if (isListening())
        return true;
    const QString name = serverName();
    // Asked first: with access options set, listening would quietly take the name over
    // from a program that is running.
    if (someoneListens(name))
        return false;
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        if (server->serverError() != QAbstractSocket::AddressInUseError) {
            delete server;
            return false;
        }
        // Left by a program that is gone.
        QLocalServer::removeServer(name);
        if (!server->listen(name)) {
            delete server;
            return false;
        }
    }
    m_server = server;
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

bool SingleInstance::isListening() const { return m_server && m_server->isListening(); }

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The whole request is read before anything is opened: opening may show a message,
        // whose event loop would otherwise run while the socket is read and deleted.
        struct Request {
            QByteArray data;
            bool done = false;
        };
        auto request = std::make_shared<Request>();
        auto read = [socket, request] {
            request->data += socket->readAll();
            if (request->data.size() > kMaxRequest)
                socket->abort();
        };
        auto finish = [this, socket, request, read] {
            if (request->done)
                return;
            request->done = true;
            read();
            socket->deleteLater();
            if (request->data.size() > kMaxRequest)
                return;
            QStringList paths;
            for (const QByteArray& line : request->data.split('\n'))
                if (!line.isEmpty())
                    paths << QString::fromUtf8(line);
            // Handed on once this slot has returned and the socket is no longer in use.
            QMetaObject::invokeMethod(
                this,
                [self = QPointer<SingleInstance>(this), paths] {
                    for (const QString& path : paths)
                        if (self)
                            emit self->fileReceived(path);
                },
                Qt::QueuedConnection);
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, this, finish);
        read();
        if (socket->state() == QLocalSocket::UnconnectedState)
            finish();
    }
}

}  // namespace quillon
