#pragma once

#include "SystemHandOff.h"

#include <QString>

namespace vl {

// The hand-off on a freedesktop desktop. xdg-mime says whether a program is
// registered for the address's scheme (xdg-open would otherwise report
// success and open nothing); QDesktopServices then opens the address.
class DesktopSystemHandOff : public SystemHandOff {
public:
    using Opener = std::function<bool(const QUrl& url)>;

    // `queryProgram` answers "query default x-scheme-handler/<scheme>" as
    // xdg-mime does; `opener` opens an address once a handler is known.
    explicit DesktopSystemHandOff(QString queryProgram = QStringLiteral("xdg-mime"), Opener opener = {});

    void open(const QUrl& url, Completion completion) override;

    // Longest wait for the query; a query that takes longer counts as
    // unanswered.
    static constexpr int queryTimeoutMs = 5000;

private:
    QString m_queryProgram;
    Opener m_opener;
};

}  // namespace vl
