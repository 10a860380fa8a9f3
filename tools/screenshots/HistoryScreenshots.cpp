// Pictures of the history screens and the settings screen in the language and
// appearance of the environment, each reached from the Today screen's stack
// as the learner reaches it (so each shows its title as it does there):
//   history-list-, history-reader-, settings-<language>-<appearance>.png
//   history_screenshots <output folder>
// Run it through tools/screenshots/history_screens.sh, which goes through the
// three languages in the light and the dark appearance.

#include <QApplication>
#include <QSignalSpy>

#include "Appearance.h"
#include "ArticleWebView.h"
#include "ContactConfiguration.h"
#include "Console.h"
#include "KanaBrain.h"
#include "ScreenshotSupport.h"
#include "SettingsViewController.h"
#include "Strings.h"
#include "TodayHomeViewController.h"
#include "VLNavigationController.h"
#include "VLTodaySmallHeaderView.h"
#include "VLWebViewController.h"

namespace {

// The smallest laptop screen the program is made for, less the window frame.
constexpr QSize windowSize(1000, 740);
// The reader at a common laptop's full screen.
constexpr QSize readerSize(1366, 768);

QString suffix() { return vl::Strings::table() + (vl::Appearance::isDark() ? "-dark" : "-light"); }

// The Today tab's stack, with Today at its root.
class TodayStack {
public:
    explicit TodayStack(QSize size) : m_today(new TodayHomeViewController), m_navigation(m_today) {
        m_navigation.resize(size);
        m_navigation.show();
        settle();
    }

    TodayHomeViewController& today() { return *m_today; }
    VLNavigationController& navigation() { return m_navigation; }

private:
    TodayHomeViewController* m_today;
    VLNavigationController m_navigation;
};

// Through "All" of Today's history header.
void list(const QString& path) {
    TodayStack stack(windowSize);
    vl::CollectionView* rows = stack.today().historyCollectionView();
    auto* header = qobject_cast<VLTodaySmallHeaderView*>(rows->headerForSection(TodayHomeViewController::history));
    if (!header) qFatal("Today shows no history section");
    header->moveToCollection();
    settle();
    savePicture(stack.navigation().grab().toImage(), path);
}

// Today's third history row.
void reader(const QString& path) {
    TodayStack stack(readerSize);
    stack.today().handleSelection({TodayHomeViewController::history, 2});
    auto* screen = qobject_cast<VLWebViewController*>(stack.navigation().topViewController());
    if (!screen) qFatal("the history row opened no article");
    QSignalSpy loaded(screen->webview(), &ArticleWebView::loadFinished);
    if (!loaded.wait(60000)) qFatal("the article never loaded");
    // The page paints a moment after it has loaded.
    settle(1500);
    savePicture(grabOnScreen(stack.navigation()), path);
}

// With example contact addresses, so that the rows show as they do once a
// maker has set them up (the shipped file leaves them empty).
void settings(const QString& path) {
    ContactConfiguration contact = ContactConfiguration::load(vl::Console::standard());
    contact.feedbackMail = "feedback@example.org";
    contact.weiboPage = QUrl("https://weibo.com/example");
    contact.twitterPage = QUrl("https://x.com/example");
    TodayStack stack(windowSize);
    stack.navigation().pushViewController(new SettingsViewController(contact, vl::Console::standard()), false);
    settle();
    savePicture(stack.navigation().grab().toImage(), path);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // The appearance comes from $VELMORANTH_APPEARANCE, as in the program.
    vl::Appearance::matchApplicationPalette();
    const std::optional<QDir> folder = shotFolder(argc, argv, "history_screenshots");
    if (!folder) return 2;
    if (KanaBrain::shared().fetchHistoryData().size() < 3) qFatal("the content holds too few history articles");
    list(folder->filePath("history-list-" + suffix() + ".png"));
    settings(folder->filePath("settings-" + suffix() + ".png"));
    reader(folder->filePath("history-reader-" + suffix() + ".png"));
    return 0;
}
