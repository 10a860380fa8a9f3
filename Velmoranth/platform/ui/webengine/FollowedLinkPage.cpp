/*
 * Each clicked link is loaded only if the link handler accepts it; other navigations, or any
 * without a handler, get the engine's default.
 */
#include "FollowedLinkPage.h"

FollowedLinkPage::FollowedLinkPage(QObject* parent) : QWebEnginePage(parent) {}

bool FollowedLinkPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    if (type == NavigationTypeLinkClicked && m_linkHandler)
        return m_linkHandler(url);
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
