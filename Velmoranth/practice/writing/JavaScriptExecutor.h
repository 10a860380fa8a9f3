#pragma once

#include "WebPage.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

// Runs scripts in a web view's page. Every script waits for the main queue,
// so it runs after the caller's current work, and in the order asked; a
// script whose executor or web view is gone by then is dropped unanswered.
class JavaScriptExecutor : public QObject {
    Q_OBJECT
public:
    // Receives the value of the script's last expression statement; an
    // invalid value when there is none or the script failed (the web engine
    // reports no error of its own).
    using Completion = vl::WebPage::ScriptCompletion;

    explicit JavaScriptExecutor(vl::WebPage* webView);

    // None once the web view is gone.
    vl::WebPage* webView() const { return m_widget ? m_webView : nullptr; }

    void evaluate(const QString& script, Completion completion = {});

    // The script as it is run: every line feed taken out.
    static QString singleLine(const QString& script);

private:
    vl::WebPage* m_webView;
    QPointer<QWidget> m_widget;
};
