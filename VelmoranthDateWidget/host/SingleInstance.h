#pragma once

#include <QLocalServer>
#include <QObject>

// One host per user: a second start asks the running host to open its
// gallery and ends, so the widgets never appear twice.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);

    static QString defaultName();

    // True when another host runs; it has been asked to open its gallery.
    bool handedToRunningHost();
    // Starts listening for later starts; false (after saying why) when it cannot.
    bool listen();

signals:
    void galleryRequested();

private:
    QString m_name;
    QLocalServer m_server;
};
