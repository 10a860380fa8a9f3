#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets the two variables that name a session bus for one case (an empty value
// unsets it) and puts the test run's own values back afterwards.
class SessionEnvironment {
public:
    SessionEnvironment(const QByteArray& address, const QByteArray& runtimeFolder)
        : m_address(qgetenv(addressName)), m_runtimeFolder(qgetenv(runtimeName)) {
        set(addressName, address);
        set(runtimeName, runtimeFolder);
    }
    ~SessionEnvironment() {
        set(addressName, m_address);
        set(runtimeName, m_runtimeFolder);
    }
    SessionEnvironment(const SessionEnvironment&) = delete;
    SessionEnvironment& operator=(const SessionEnvironment&) = delete;

private:
    static constexpr const char* addressName = "DBUS_SESSION_BUS_ADDRESS";
    static constexpr const char* runtimeName = "XDG_RUNTIME_DIR";

    static void set(const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QByteArray m_address;
    QByteArray m_runtimeFolder;
};
