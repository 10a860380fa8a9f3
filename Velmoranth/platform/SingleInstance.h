#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

namespace vl {

class Console;

// One running program per settings folder, as desktop programs are: the
// first start holds a lock in the folder and listens on a local socket named
// after it; a later start on the same folder asks that program to come
// forward and leaves. Programs on different folders (tests, screenshot tools)
// never meet. Only the same user can answer or reach the socket: it lives in
// a folder only the user can enter, and each side closes a connection whose
// other end runs as another user.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // Whether the program at the other end of a connected socket runs as
    // this user.
    using PeerCheck = std::function<bool(int socket)>;

    enum class Answer { broughtForward, unanswered, anotherUser };

    explicit SingleInstance(QString folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_CONFIG_HOME/velmoranth, where the settings live.
    static QString defaultFolder();

    // False when another program runs on the folder. When the lock cannot be
    // taken for any other reason (an unwritable folder) this program runs as
    // if it were alone, rather than not at all.
    bool claim();
    // Asks the program holding the folder to come forward; unanswered when
    // it could not be reached within `timeoutMs`. A socket answered by
    // another user's program is told nothing.
    Answer activateRunning(int timeoutMs = 3000);
    // claim(), or else activateRunning(): whether this program goes on
    // starting. It does when the folder is free, and when another user's
    // program answers on the socket; that, and a running program that did
    // not answer, are said on the console.
    bool claimOrHandOver(Console& console, const QString& programName);

    // Where the first start listens: in $XDG_RUNTIME_DIR, named after the
    // folder, or where that is not set (or not the user's alone) in a folder
    // of the user's own beside the lock.
    QString socketPath() const { return m_socketPath; }

    // Tests play another user here; the default asks the socket (SO_PEERCRED).
    void setPeerCheck(PeerCheck check);

signals:
    // Another start asked this program to come forward.
    void activationRequested();

private:
    void listen();
    void acceptWaiting();
    void readFrom(int connection);
    void drop(int connection);

    bool makeSocketFolder() const;

    QString m_folder;
    QString m_socketPath;
    PeerCheck m_peerCheck;
    // Held open while this program runs; the system lets the lock go when
    // the program ends, however it ends.
    int m_lockFile = -1;
    int m_listening = -1;
    QSocketNotifier* m_waiting = nullptr;
    // Each open connection: what tells of its data, and what it has sent so far.
    struct Connection {
        QSocketNotifier* reader = nullptr;
        QByteArray received;
    };
    QHash<int, Connection> m_connections;
};

}  // namespace vl
