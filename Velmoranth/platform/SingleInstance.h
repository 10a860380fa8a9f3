#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace vl {

// One running program per settings folder, as desktop programs are: the
// first start holds a lock in the folder and listens on a local socket named
// after it; a later start on the same folder asks that program to come
// forward and leaves. Programs on different folders (tests, screenshot tools)
// never meet. Only the same user can reach the socket: its file is the
// user's alone, and a connection from any other user is closed unheard.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // $XDG_CONFIG_HOME/velmoranth, where the settings live.
    static QString defaultFolder();

    // False when another program runs on the folder. When the lock cannot be
    // taken for any other reason (an unwritable folder) this program runs as
    // if it were alone, rather than not at all.
    bool claim();
    // Asks the program holding the folder to come forward; false when it
    // could not be reached within `timeoutMs`.
    bool activateRunning(int timeoutMs = 3000);

    // Where the first start listens: a socket file in the temporary folder,
    // named after the folder.
    QString socketPath() const;

signals:
    // Another start asked this program to come forward.
    void activationRequested();

private:
    void listen();
    void acceptWaiting();
    void readFrom(int connection);
    void drop(int connection);

    QString m_folder;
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
