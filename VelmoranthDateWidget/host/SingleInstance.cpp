/*
 * Keeps one host per user through a local socket whose name carries the user's id.
 * handedToRunningHost connects, writes one gallery line and reports whether it left within a
 * second. listen removes whatever socket holds the name before taking it, so it must run only
 * after handedToRunningHost found no host, or a live host would lose its name. Each accepted
 * connection is read once: a first line equal to the request emits galleryRequested, and the
 * connection is then closed and deleted.
 */
#include "SingleInstance.h"

#include <unistd.h>

#include <QDebug>
#include <QLocalSocket>

namespace {

const QByteArray galleryRequest = "gallery\n";
constexpr int handOffTimeoutMs = 1000;

}  // namespace

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), m_name(std::move(name)) {
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine() && socket->readLine() == galleryRequest)
                    emit galleryRequested();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString SingleInstance::defaultName() { return QStringLiteral("velmoranth-widgets-%1").arg(::getuid()); }

bool SingleInstance::handedToRunningHost() {
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(handOffTimeoutMs))
        return false;
    socket.write(galleryRequest);
    // Success means only that the request was written in time; the running host's handling is not
    // waited for.
    return socket.waitForBytesWritten(handOffTimeoutMs);
}

bool SingleInstance::listen() {
    // Only this user may ask; a socket left by a host that died is replaced.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_name);
    if (m_server.listen(m_name))
        return true;
    qWarning().noquote() << "Widgets: cannot listen as" << m_name << "(" + m_server.errorString() + ")";
    return false;
}
