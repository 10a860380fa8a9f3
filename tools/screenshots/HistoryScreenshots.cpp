// Pictures of the history screens and the settings screen in the language and
// appearance of the environment:
//   history-list-, history-reader-, settings-<language>-<appearance>.png
//   history_screenshots <output folder>
// Run it through tools/screenshots/history_screens.sh, which goes through the
// three languages in the light and the dark appearance.

#include <QApplication>
#include <QSignalSpy>

#include "Appearance.h"
#include "ArticleWebView.h"
#include "ContactConfiguration.h"
#include "HistoryCollectionController.h"
#include "KanaBrain.h"
#include "NavigationController.h"
#include "ScreenshotSupport.h"
#include "SettingsViewController.h"
#include "Strings.h"
#include "VLWebViewController.h"

namespace {

// The smallest laptop screen the program is made for, less the window frame.
constexpr QSize windowSize(1000, 740);
// The reader at a common laptop's full screen.
constexpr QSize readerSize(1366, 768);

QString suffix() { return vl::Strings::table() + (vl::Appearance::isDark() ? "-dark" : "-light"); }

void list(const QString& path) {
    vl::NavigationController navigation(new HistoryCollectionController);
    navigation.resize(windowSize);
    navigation.show();
    settle();
    savePicture(navigation.grab().toImage(), path);
}

void reader(const HistoryData& history, const QString& path) {
    vl::NavigationController navigation(new vl::Screen);
    navigation.resize(readerSize);
    navigation.show();
    auto* screen = new VLWebViewController;
    screen->setHistory(history);
    screen->setTitle(history.localizedName());
    QSignalSpy loaded(screen->webview(), &ArticleWebView::loadFinished);
    navigation.pushViewController(screen, false);
    if (!loaded.wait(60000)) qFatal("the article never loaded");
    // The page paints a moment after it has loaded.
    settle(1500);
    savePicture(grabOnScreen(navigation), path);
}

// With example contact addresses, so that the rows show as they do once a
// maker has set them up (the shipped file leaves them empty).
void settings(const QString& path) {
    ContactConfiguration contact;
    contact.feedbackMail = "feedback@example.org";
    contact.weiboTitle = "@Velmoranth";
    contact.weiboPage = QUrl("https://weibo.com/example");
    contact.twitterTitle = "@Velmoranth";
    contact.twitterPage = QUrl("https://x.com/example");
    contact.logoCredit = "Logo designed by the Velmoranth team";
    vl::NavigationController navigation(new SettingsViewController(contact, vl::Console::standard()));
    navigation.resize(windowSize);
    navigation.show();
    settle();
    savePicture(navigation.grab().toImage(), path);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The appearance comes from $VELMORANTH_APPEARANCE, as in the program.
    vl::Appearance::matchApplicationPalette();
    const std::optional<QDir> folder = shotFolder(argc, argv, "history_screenshots");
    if (!folder) return 2;
    const QList<HistoryData> histories = KanaBrain::shared().fetchHistoryData();
    if (histories.size() < 3) qFatal("the content holds too few history articles");
    list(folder->filePath("history-list-" + suffix() + ".png"));
    settings(folder->filePath("settings-" + suffix() + ".png"));
    reader(histories[2], folder->filePath("history-reader-" + suffix() + ".png"));
    return 0;
}
