/*
 * Shows the gallery window over a host that holds the real widget bundle, and checks it only
 * through its child widgets. Buttons are found by their visible text, and the test also looks at
 * labels, the login checkbox and the scroll area. The members are built in order: a scheduler on
 * the fixture's clock, the services, a placements store and an autostart folder in the temporary
 * home, the host, and then the gallery. SetUp presents the gallery and waits until it is exposed,
 * because the visibility, focus and geometry checks need a shown window.
 */
#include "RecordingConsole.h"
#include "WidgetFixture.h"

#include <Autostart.h>
#include <ManualScheduler.h>
#include <VelmoranthWidgets.h>
#include <WidgetGallery.h>
#include <WidgetHost.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

class WidgetGalleryTest : public WidgetFixture {
protected:
    void SetUp() override {
        gallery.present();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    }

    // Returns the first visible match, or nullptr, so buttons on hidden or not yet shown rows are
    // ignored.
    QPushButton* button(const QString& text) const {
        for (QPushButton* found : gallery.findChildren<QPushButton*>()) {
            if (found->text() == text && found->isVisible())
                return found;
        }
        return nullptr;
    }
    // Keeps findChildren order; the tests index into it, and index 1 of "Add medium" turns out to
    // be the word widget (checked below).
    QList<QPushButton*> buttons(const QString& text) const {
        QList<QPushButton*> found;
        for (QPushButton* candidate : gallery.findChildren<QPushButton*>()) {
            if (candidate->text() == text && candidate->isVisible())
                found << candidate;
        }
        return found;
    }

    vl::ManualScheduler scheduler{&clock};
    RecordingConsole console;
    PlacedWidget::Services services{clock, scheduler, random, console};
    WidgetPlacements store{home.filePath("config/velmoranth/widgets.ini")};
    WidgetHost host{VelmoranthWidgets::body(), store, services};
    Autostart autostart{home.filePath("config/autostart")};
    WidgetGallery gallery{host, autostart};
};

TEST_F(WidgetGalleryTest, ListsEveryWidgetWithItsSnapshotAndStartsOnPlacingOne) {
    const QList<QPushButton*> addSmall = buttons("Add small");
    // There are two widgets in the bundle, each offering a small and a medium size.
    ASSERT_EQ(addSmall.size(), 2);
    EXPECT_EQ(buttons("Add medium").size(), 2);
    // Focus starts on the first widget's "Add small" button.
    EXPECT_EQ(gallery.focusWidget(), addSmall[0]);
    for (const char* text : {"Today's date, read in Japanese", "A word from your word book, every hour",
                             "Sizes: small, medium", "No widgets on your desktop yet."}) {
        bool shown = false;
        for (const QLabel* label : gallery.findChildren<QLabel*>())
            shown = shown || label->text() == text;
        EXPECT_TRUE(shown) << text;
    }
    int snapshots = 0;
    for (const QLabel* label : gallery.findChildren<QLabel*>())
        snapshots += label->pixmap().isNull() ? 0 : 1;
    EXPECT_EQ(snapshots, 2);
    EXPECT_TRUE(console.logged.isEmpty()) << console.logged.join("\n").toStdString();
}

TEST_F(WidgetGalleryTest, PlacesAndRemovesWidgetsAndFocusNeverRestsOnARemoval) {
    // Clicking the second "Add medium" places a medium word widget and shows its window.
    QTest::mouseClick(buttons("Add medium")[1], Qt::LeftButton);
    ASSERT_EQ(host.widgets().size(), 1u);
    EXPECT_EQ(host.widgets()[0]->widget().kind, "com.velmoranth.word");
    EXPECT_EQ(host.widgets()[0]->family(), WidgetFamily::systemMedium);
    EXPECT_TRUE(host.widgets()[0]->window().isVisible());

    QCoreApplication::processEvents();  // rows added to a shown layout show with the next events
    QPushButton* remove = button("Remove");
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->accessibleName(), "Remove A word from your word book, every hour (medium)");
    // Pressing Space with focus on the button checks keyboard activation. Focus must then move to
    // a remaining button and not stay on the one that was removed.
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    EXPECT_TRUE(host.widgets().empty());
    EXPECT_EQ(gallery.focusWidget(), buttons("Add small")[0]);
    // The removal is saved as well, so the store reads back empty.
    EXPECT_TRUE(store.load().isEmpty());
}

TEST_F(WidgetGalleryTest, StartsAtLoginOnlyWhenTicked) {
    auto* atLogin = gallery.findChild<QCheckBox*>();
    ASSERT_TRUE(atLogin);
    EXPECT_FALSE(autostart.isInstalled());
    // Each click toggles the box, and autostart follows it both on and off.
    QTest::mouseClick(atLogin, Qt::LeftButton);
    EXPECT_TRUE(autostart.isInstalled());
    QTest::mouseClick(atLogin, Qt::LeftButton);
    EXPECT_FALSE(autostart.isInstalled());
}

TEST_F(WidgetGalleryTest, EscapeClosesTheGalleryAndTheWidgetsStay) {
    // The widget is placed through the host directly, so closing the gallery is seen not to take
    // it away.
    host.add("VelmoranthDateWidget", WidgetFamily::systemSmall);
    QTest::keyClick(&gallery, Qt::Key_Escape);
    EXPECT_FALSE(gallery.isVisible());
    EXPECT_TRUE(host.widgets()[0]->window().isVisible());
}

// However many widgets the desktop holds, the gallery stays within the
// screen's available area; its list scrolls by the wheel and by Tab.
TEST_F(WidgetGalleryTest, FitsTheScreenAndALongListScrolls) {
    // Twelve rows are added, and the test asserts below that they make the list scroll.
    for (int i = 0; i < 12; ++i)
        host.add("VelmoranthDateWidget", WidgetFamily::systemSmall);
    QCoreApplication::processEvents();  // the rows show, and the gallery fits, with the next events
    EXPECT_TRUE(gallery.screen()->availableGeometry().contains(gallery.frameGeometry()))
        << "the gallery reaches past the screen";
    auto* scroll = gallery.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);

    const QPointF middle = QRectF(scroll->viewport()->rect()).center();
    // An angle delta of (0, -120) is one notch down the wheel, which should raise the scroll bar's
    // value.
    QWheelEvent wheel(middle, scroll->viewport()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    EXPECT_GT(bar->value(), 0);

    // Scrolling back to the top means the tab to the last button has to bring it into view.
    bar->setValue(0);
    const QList<QPushButton*> removals = buttons("Remove");
    ASSERT_EQ(removals.size(), 12);
    removals[10]->setFocus();
    // Tab moves focus from the eleventh removal button to the twelfth.
    QTest::keyClick(removals[10], Qt::Key_Tab);
    EXPECT_EQ(gallery.focusWidget(), removals[11]);
    EXPECT_FALSE(removals[11]->visibleRegion().isEmpty()) << "the button Tab reached is scrolled into view";
}

}  // namespace
