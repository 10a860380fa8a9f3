#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vl {

// Ends the program as its Quit does when the desktop session ends it
// (SIGTERM at logout) or a terminal does (Ctrl+C, SIGINT): the signal is
// handed to the main thread, which runs `quit`. A second signal while the
// program is still closing ends it at once, as it would have without this.
// One may exist at a time; it puts the handlers it found back when it goes.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether the handlers are in place (false when no pipe could be made).
    bool isInstalled() const { return m_notifier != nullptr; }

private:
    void received();

    std::function<void()> m_quit;
    QSocketNotifier* m_notifier = nullptr;
};

}  // namespace vl
