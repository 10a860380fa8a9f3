#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vl {

namespace {

const QByteArray activateMessage = QByteArrayLiteral("activate\n");

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent), m_folder(QFileInfo(folder).absoluteFilePath()) {}

SingleInstance::~SingleInstance() {
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

QString SingleInstance::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/velmoranth";
}

// Socket paths are short (about 100 bytes), so the folder goes in as a hash.
QString SingleInstance::socketPath() const {
    const QByteArray key = QCryptographicHash::hash(m_folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QDir::tempPath() + QString("/velmoranth-%1-%2").arg(::getuid()).arg(QString::fromLatin1(key));
}

bool SingleInstance::claim() {
    if (!QDir().mkpath(m_folder)) {
        qWarning().noquote() << "Single instance: cannot create" << m_folder << "; running without the lock";
        return true;
    }
    // A bare lock on an open file: nothing is written or synced to disk on
    // the way to the first window.
    const QByteArray path = QFile::encodeName(m_folder + "/instance.lock");
    m_lockFile = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFile >= 0 && ::flock(m_lockFile, LOCK_EX | LOCK_NB) == 0) {
        listen();
        return true;
    }
    const int error = errno;
    if (m_lockFile >= 0) {
        ::close(m_lockFile);
        m_lockFile = -1;
    }
    if (error == EWOULDBLOCK)
        return false;
    qWarning().noquote() << "Single instance: cannot lock" << m_folder
                         << "(" + QString::fromLocal8Bit(std::strerror(error)) + "); running without the lock";
    return true;
}

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket left behind belongs to a program that is gone.
    QLocalServer::removeServer(socketPath());
    if (!m_server->listen(socketPath())) {
        qWarning().noquote() << "Single instance: cannot listen on" << socketPath() << "(" + m_server->errorString() + ")";
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->canReadLine() && socket->readLine() == activateMessage) {
                    socket->disconnectFromServer();
                    emit activationRequested();
                }
            });
        }
    });
}

bool SingleInstance::activateRunning(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    // The running program may still be starting and not listen yet.
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(activateMessage);
            return socket.waitForBytesWritten(int(deadline.remainingTime()));
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
}

}  // namespace vl
