/*
 * Turns SIGTERM and SIGINT into a call of quit on the main thread through a socket pair. The
 * handler writes one byte, a QSocketNotifier on the other end wakes the event loop, and received()
 * drains the socket and calls quit. The wake descriptors are file-level, so only one instance may
 * exist. SA_RESETHAND restores the default action after the first signal, so a second signal ends
 * the program at once.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace vl {

namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT};

// The handler may only write: it wakes the main thread through this pair.
int wakeWriter = -1;
int wakeReader = -1;
std::array<struct sigaction, handledSignals.size()> previousActions{};

void onTermination(int) {
    // errno is saved and restored because write may change it under the interrupted code. A failed
    // write is ignored, since a byte already waiting is enough to wake the loop.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeWriter, &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent), m_quit(std::move(quit)) {
    Q_ASSERT(wakeWriter < 0);
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0) {
        qWarning("Termination signals: no socket pair; SIGTERM and SIGINT end the program abruptly");
        return;
    }
    wakeWriter = pair[0];
    wakeReader = pair[1];
    m_notifier = new QSocketNotifier(wakeReader, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::received);

    struct sigaction action {};
    action.sa_handler = onTermination;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &action, &previousActions[i]);
}

TerminationSignals::~TerminationSignals() {
    if (!m_notifier)
        return;
    // The handlers are restored before the descriptors close, so a late signal never writes to a
    // closed descriptor.
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &previousActions[i], nullptr);
    delete m_notifier;
    ::close(wakeWriter);
    ::close(wakeReader);
    wakeWriter = wakeReader = -1;
}

void TerminationSignals::received() {
    char bytes[16];
    // Reads until the nonblocking socket is empty, so bytes already handled do not wake the
    // notifier again.
    while (::read(wakeReader, bytes, sizeof bytes) > 0) {
    }
    m_quit();
}

}  // namespace vl
