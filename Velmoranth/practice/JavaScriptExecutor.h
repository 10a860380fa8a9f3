#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWebEngineView>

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
    using Completion = std::function<void(const QVariant& result)>;

    explicit JavaScriptExecutor(QWebEngineView* webView);

    QWebEngineView* webView() const { return m_webView; }

    void evaluate(const QString& script, Completion completion = {});

    // The script as it is run: every line feed taken out.
    static QString singleLine(const QString& script);

private:
    QPointer<QWebEngineView> m_webView;
};
