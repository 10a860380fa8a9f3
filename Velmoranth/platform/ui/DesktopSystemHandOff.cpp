#include "DesktopSystemHandOff.h"

#include "Console.h"
#include "Scheduler.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QTimer>

namespace vl {

namespace {

// An empty answer means the desktop has no program for the scheme; without
// an answer at all (no xdg-mime) the opener's own result decides.
void finish(const DesktopSystemHandOff::Opener& opener, const QUrl& url, bool answered, const QByteArray& handler,
            const SystemHandOff::Completion& completion) {
    const bool opened = answered && handler.isEmpty() ? false : opener(url);
    if (!opened)
        Console::standard().print("No program of the desktop opens " + url.scheme() + " addresses");
    if (completion)
        completion(opened);
}

}  // namespace

DesktopSystemHandOff::DesktopSystemHandOff(QString queryProgram, Opener opener)
    : m_queryProgram(std::move(queryProgram)), m_opener(std::move(opener)) {
    if (!m_opener)
        m_opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

void DesktopSystemHandOff::open(const QUrl& url, Completion completion) {
    if (!url.isValid() || url.scheme().isEmpty()) {
        Scheduler::main().async(nullptr, [completion] {
            if (completion)
                completion(false);
        });
        return;
    }
    // The query runs beside the event loop so that a slow desktop never
    // freezes the click that asked.
    auto* query = new QProcess(QCoreApplication::instance());
    const Opener opener = m_opener;
    QObject::connect(query, &QProcess::finished, query,
                     [query, opener, url, completion](int code, QProcess::ExitStatus status) {
                         const bool answered = status == QProcess::NormalExit && code == 0;
                         finish(opener, url, answered, query->readAllStandardOutput().trimmed(), completion);
                         query->deleteLater();
                     });
    QObject::connect(query, &QProcess::errorOccurred, query,
                     [query, opener, url, completion](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         finish(opener, url, false, {}, completion);
                         query->deleteLater();
                     });
    QTimer::singleShot(queryTimeoutMs, query, [query] { query->kill(); });
    query->start(m_queryProgram, {"query", "default", "x-scheme-handler/" + url.scheme()});
}

}  // namespace vl
