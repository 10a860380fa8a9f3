#include "SingleInstance.h"

#include "Console.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vl {

namespace {

const QByteArray activateMessage = QByteArrayLiteral("activate\n");
// Anything longer than the message is not one of ours.
constexpr qsizetype longestMessage = 64;

// The socket's address; false when the path does not fit one.
bool socketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

bool sameUser(int connection) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

// A real folder (not a link to one) of this user's, closed to everyone else.
bool isPrivateFolder(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
           (info.st_mode & 077) == 0;
}

// Socket paths are short (about 100 bytes): in the runtime folder, which
// programs on every settings folder share, the folder goes in as a hash.
QString socketPathFor(const QString& folder) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(runtime) || !isPrivateFolder(QFile::encodeName(runtime)))
        return folder + "/run/instance.socket";
    const QByteArray key = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QDir::cleanPath(runtime) + "/velmoranth-" + QString::fromLatin1(key);
}

QString systemError(int error = errno) {
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

SingleInstance::SingleInstance(QString folder, QObject* parent)
    : QObject(parent),
      m_folder(QFileInfo(folder).absoluteFilePath()),
      m_socketPath(socketPathFor(m_folder)),
      m_peerCheck(sameUser) {}

SingleInstance::~SingleInstance() {
    for (int connection : m_connections.keys())
        drop(connection);
    // Each notifier goes before the socket it watches, and the socket's file
    // with it.
    delete m_waiting;
    if (m_listening >= 0) {
        ::close(m_listening);
        QFile::remove(socketPath());
    }
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

QString SingleInstance::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/velmoranth";
}

void SingleInstance::setPeerCheck(PeerCheck check) {
    m_peerCheck = std::move(check);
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
                         << "(" + systemError(error) + "); running without the lock";
    return true;
}

// The runtime folder is there already; the folder beside the lock is made,
// or narrowed to this user when an older one of theirs was wider. A folder
// of another user's, or a link, is not used.
bool SingleInstance::makeSocketFolder() const {
    const QByteArray folder = QFile::encodeName(QFileInfo(m_socketPath).path());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
        (info.st_mode & 0777) != 0700)
        ::chmod(folder.constData(), 0700);
    return isPrivateFolder(folder);
}

// A plain local socket rather than the network library's, which alone would
// add some megabytes and milliseconds to every start.
void SingleInstance::listen() {
    sockaddr_un address;
    if (!socketAddress(socketPath(), address)) {
        qWarning().noquote() << "Single instance: the socket path" << socketPath() << "is too long";
        return;
    }
    if (!makeSocketFolder()) {
        qWarning().noquote() << "Single instance: the folder of" << socketPath()
                             << "is not this user's alone; running without the socket";
        return;
    }
    m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The lock is ours, so a socket left behind belongs to a program that is gone.
    ::unlink(address.sun_path);
    // The socket file is the user's alone; a connection made before that
    // takes hold is still told apart by its credentials.
    const bool bound = m_listening >= 0 &&
                       ::bind(m_listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::chmod(address.sun_path, 0600) == 0;
    if (!bound || ::listen(m_listening, 8) != 0) {
        qWarning().noquote() << "Single instance: cannot listen on" << socketPath() << "(" + systemError() + ")";
        if (m_listening >= 0)
            ::close(m_listening);
        m_listening = -1;
        return;
    }
    m_waiting = new QSocketNotifier(m_listening, QSocketNotifier::Read, this);
    connect(m_waiting, &QSocketNotifier::activated, this, &SingleInstance::acceptWaiting);
}

void SingleInstance::acceptWaiting() {
    for (;;) {
        const int connection = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0)
            return;
        if (!m_peerCheck(connection)) {
            ::close(connection);
            continue;
        }
        auto* reader = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        m_connections.insert(connection, {reader, {}});
        connect(reader, &QSocketNotifier::activated, this, [this, connection] { readFrom(connection); });
    }
}

void SingleInstance::readFrom(int connection) {
    char buffer[longestMessage];
    const ssize_t count = ::read(connection, buffer, sizeof(buffer));
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    QByteArray& received = m_connections[connection].received;
    if (count > 0)
        received.append(buffer, count);
    const bool asked = received.startsWith(activateMessage);
    // A whole message, the end of the connection or more than any message.
    if (asked || count <= 0 || received.size() > longestMessage) {
        drop(connection);
        if (asked)
            emit activationRequested();
    }
}

void SingleInstance::drop(int connection) {
    if (QSocketNotifier* reader = m_connections.take(connection).reader) {
        reader->setEnabled(false);
        reader->deleteLater();
    }
    ::close(connection);
}

SingleInstance::Answer SingleInstance::activateRunning(int timeoutMs) {
    sockaddr_un address;
    if (!socketAddress(socketPath(), address))
        return Answer::unanswered;
    const QDeadlineTimer deadline(timeoutMs);
    // The running program may still be starting and not listen yet.
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return Answer::unanswered;
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
            if (!m_peerCheck(socket)) {
                ::close(socket);
                return Answer::anotherUser;
            }
            const bool sent = ::send(socket, activateMessage.constData(), size_t(activateMessage.size()),
                                     MSG_NOSIGNAL) == activateMessage.size();
            ::close(socket);
            return sent ? Answer::broughtForward : Answer::unanswered;
        }
        ::close(socket);
        if (deadline.hasExpired())
            return Answer::unanswered;
        QThread::msleep(50);
    }
}

bool SingleInstance::claimOrHandOver(Console& console, const QString& programName) {
    if (claim())
        return true;
    switch (activateRunning()) {
    case Answer::broughtForward:
        return false;
    case Answer::unanswered:
        console.log(programName + " is already running but did not answer.");
        return false;
    case Answer::anotherUser:
        break;
    }
    console.log("Another user's program answers on " + socketPath() + "; " + programName + " starts on its own.");
    return true;
}

}  // namespace vl
