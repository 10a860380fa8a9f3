#include "JavaScriptExecutor.h"

#include "Scheduler.h"

#include <QWidget>

JavaScriptExecutor::JavaScriptExecutor(vl::WebPage* webView)
    : m_webView(webView), m_widget(webView ? webView->widget() : nullptr) {}

void JavaScriptExecutor::evaluate(const QString& script, Completion completion) {
    // Bound to this executor: the scheduler drops the task when it is gone.
    vl::Scheduler::main().async(this, [this, script = singleLine(script), completion = std::move(completion)] {
        if (vl::WebPage* page = webView())
            page->runJavaScript(script, completion);
    });
}

QString JavaScriptExecutor::singleLine(const QString& script) {
    QString line = script;
    return line.remove(QLatin1Char('\n'));
}
