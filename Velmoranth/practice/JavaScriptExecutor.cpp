/*
 * Runs a script, its newlines removed, in a web view's page from the main thread's scheduler and
 * hands the result to an optional completion.
 */
#include "JavaScriptExecutor.h"

#include "Scheduler.h"

#include <QWebEnginePage>
#include <QWebEngineView>

JavaScriptExecutor::JavaScriptExecutor(QWebEngineView* webView) : m_webView(webView) {}

void JavaScriptExecutor::evaluate(const QString& script, Completion completion) {
    // Bound to this executor: the scheduler drops the task when it is gone.
    vl::Scheduler::main().async(this, [this, script = singleLine(script), completion = std::move(completion)] {
        if (!m_webView)
            return;
        // A null completion is skipped when the result arrives.
        m_webView->page()->runJavaScript(script, [completion](const QVariant& result) {
            if (completion)
                completion(result);
        });
    });
}

QString JavaScriptExecutor::singleLine(const QString& script) {
    QString line = script;
    // Newlines are removed, not replaced: "a\nb" becomes "ab".
    return line.remove(QLatin1Char('\n'));
}
