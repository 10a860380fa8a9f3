#pragma once

#include "WebPage.h"

#include <QWebEnginePage>

// A page that asks its link handler before it loads a link the user followed.
class FollowedLinkPage : public QWebEnginePage {
public:
    explicit FollowedLinkPage(QObject* parent);

    void setLinkHandler(vl::WebPage::LinkHandler handler) { m_linkHandler = std::move(handler); }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    vl::WebPage::LinkHandler m_linkHandler;
};
