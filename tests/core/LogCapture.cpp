/*
 * Routes Qt log messages into the newest LogCapture for its lifetime and puts the earlier handler
 * back when it is destroyed.
 */
#include "LogCapture.h"

namespace {
// The static handler gets no instance pointer, so it reaches the current capture through this; a
// newer capture replaces it.
LogCapture* active = nullptr;
}

LogCapture::LogCapture() {
    active = this;
    // The previous handler is kept so the destructor can restore it.
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
    active = nullptr;
}

bool LogCapture::contains(const QString& text) const {
    for (const QString& line : m_lines) {
        if (line.contains(text))
            return true;
    }
    return false;
}

void LogCapture::handle(QtMsgType, const QMessageLogContext&, const QString& message) {
    // Messages arriving while no capture exists are dropped.
    if (active)
        active->m_lines.append(message);
}
