/*
 * Tests the settings screen. makeSnapshot builds four sections (action, contact, version, about)
 * from a ContactConfiguration and an optional version, and a live SettingsViewController shows
 * them in a vl::CollectionView on a navigation stack. Selecting the reset row opens a confirmation
 * box held by resetConfirmation, and its buttons decide whether the progress store's KanaTrain
 * rows and every kana's learned flags are wiped. Contact rows hand their URLs to a
 * RecordingSystemHandOff, and Hud notices are timed by a vl::ManualScheduler installed through
 * vl::ScopedScheduler. The fixture swaps in test instances of settings, kana content and progress
 * store, and TearDown clears them after deleting the navigation stack.
 */
#include <Hud.h>
#include <ImageView.h>
#include <KanaBrain.h>
#include <ManualScheduler.h>
#include <NavigationController.h>
#include <Resources.h>
#include <ScopedScheduler.h>
#include <SettingsSuite.h>
#include <StoreConnection.h>
#include <Strings.h>
#include <VLDataManager.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "PureTextTableViewCell.h"
#include "RecordingConsole.h"
#include "RecordingSystemHandOff.h"
#include "SettingsCell.h"
#include "SettingsViewController.h"

namespace {

using Section = SettingsViewController::Section;
using ItemType = SettingsViewController::ItemType;

// Fills every field the contact rows use, so all three are enabled and titled. logoCredit becomes
// the about row's text.
ContactConfiguration fullContact() {
    ContactConfiguration contact;
    contact.feedbackMail = "help@example.org";
    contact.weiboTitle = "@kana_weibo";
    contact.weiboPage = QUrl("https://weibo.com/kana");
    contact.twitterTitle = "@kana_x";
    contact.twitterPage = QUrl("https://x.com/kana");
    contact.logoCredit = "Logo by @someone";
    return contact;
}

TEST(SettingsSnapshotTest, RowsInOrderWithAndWithoutAVersion) {
    // The English table is set only while the snapshots are built; the titles checked below were
    // read from it then.
    vl::Strings::setTableForTesting("en");
    const SettingsSnapshot withVersion = SettingsViewController::makeSnapshot(fullContact(), "1.2.0");
    const SettingsSnapshot without = SettingsViewController::makeSnapshot(fullContact(), std::nullopt);
    vl::Strings::setTableForTesting({});

    const QList<Section> sections{Section::action, Section::contact, Section::version, Section::about};
    // Both snapshots keep all four sections. Without a version, only the version section's item
    // list is empty.
    for (const SettingsSnapshot* snapshot : {&withVersion, &without}) {
        ASSERT_EQ(snapshot->size(), sections.size());
        for (int i = 0; i < sections.size(); ++i) EXPECT_EQ(snapshot->at(i).section, sections[i]);
    }
    // Reads rows from the snapshot that has a version.
    const auto row = [&](int section, int item) { return withVersion[section].items[item]; };
    EXPECT_EQ(row(0, 0).title, "Reset progress");
    EXPECT_EQ(row(0, 0).identifier, "reset_progress");
    const QStringList contactIds{"feedback", "weibo", "twitter"};
    const QStringList contactTitles{"Send feedback by e-mail", "@kana_weibo", "@kana_x"};
    const QStringList images{"letter", "logo-weibo", "logo-twitter"};
    ASSERT_EQ(withVersion[1].items.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row(1, i).identifier, contactIds[i]);
        // The profile rows take their titles from the configured titles; the feedback row takes
        // its title from the table.
        EXPECT_EQ(row(1, i).title, contactTitles[i]);
        EXPECT_EQ(row(1, i).customImage, images[i]);
        EXPECT_EQ(row(1, i).type, ItemType::normal);
        EXPECT_TRUE(row(1, i).isEnabled());
    }
    ASSERT_EQ(withVersion[2].items.size(), 1);
    EXPECT_EQ(row(2, 0).title, "Version 1.2.0");
    EXPECT_EQ(row(2, 0).type, ItemType::centeredText);
    EXPECT_TRUE(without[2].items.isEmpty()) << "the section stays, without its row";
    EXPECT_EQ(row(3, 0).title, "Logo by @someone");
    EXPECT_EQ(row(3, 0).type, ItemType::pureText);
}

TEST(SettingsSnapshotTest, RowsWithoutAnAddressStayButAreDisabled) {
    // With an empty configuration the three contact rows are kept but disabled, and the reset row
    // stays enabled.
    const SettingsSnapshot snapshot = SettingsViewController::makeSnapshot(ContactConfiguration{}, "1.0");
    ASSERT_EQ(snapshot[1].items.size(), 3);
    for (const SettingsItem& item : snapshot[1].items) EXPECT_FALSE(item.isEnabled()) << qPrintable(item.identifier);
    EXPECT_TRUE(snapshot[0].items[0].isEnabled());
}

// The screen on a navigation stack over the shipped content, with a fresh
// progress store holding answers of a learner part-way through.
class SettingsViewControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // An empty path means the content database resource was not found.
        ASSERT_FALSE(contentPath.isEmpty()) << "the content database is built with the program";
        vl::SettingsSuite::setStandardForTesting(&standard);
        KanaBrain::setSharedForTesting(&brain);
        VLDataManager::setSharedForTesting(&progress);
        // Two stored answers, one right and one wrong, make answers() start at 2.
        ASSERT_TRUE(progress.record({"a", "origin", 0, {}, 0, 1, 2}, AnswerStatus::right, 1.0, std::nullopt));
        ASSERT_TRUE(progress.record({"ka", "origin", 1, 7, 0, 1, 2}, AnswerStatus::wrong, 2.0, std::nullopt));
        // Marking the first five kana learned in both scripts gives 5 × 2 = 10 learned flags, the
        // figure the reset tests compare against.
        for (const KanaData& kana : brain.allKanaData().mid(0, 5)) {
            kana.setHiraganaLearned(true);
            kana.setKatakanaLearned(true);
        }
        // TearDown deletes only navigation; the screen is not deleted on its own.
        screen = new SettingsViewController(fullContact(), console);
        navigation = new vl::NavigationController(screen);
        navigation->resize(800, 900);
        navigation->show();
        navigation->activateWindow();
        // Waiting for an active window lets the focus checks see real keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(navigation));
    }
    void TearDown() override {
        delete navigation;
        VLDataManager::setSharedForTesting(nullptr);
        KanaBrain::setSharedForTesting(nullptr);
        vl::SettingsSuite::setStandardForTesting(nullptr);
    }

    // Counts the stored answers, or gives -1 when the query yields no value.
    int answers() { return int(progress.managedContext()->intOf("SELECT count(*) FROM KanaTrain").value_or(-1)); }
    // Adds both script flags over every kana: 10 after SetUp, 0 after a reset.
    int learnedFlags() {
        int count = 0;
        for (const KanaData& kana : brain.allKanaData())
            count += int(kana.isHiraganaLearned()) + int(kana.isKatakanaLearned());
        return count;
    }
    // Selects the reset row at section 0, item 0, and returns the box the screen keeps open, or
    // null when none is open.
    QMessageBox* selectReset() {
        screen->collectionView()->selectItem({0, 0});
        return screen->resetConfirmation();
    }
    // Returns the first button with the role, or null when the box has none.
    static QPushButton* button(QMessageBox* box, QMessageBox::ButtonRole role) {
        for (QAbstractButton* candidate : box->buttons()) {
            if (box->buttonRole(candidate) == role) return qobject_cast<QPushButton*>(candidate);
        }
        return nullptr;
    }

    // Member order is construction order: contentPath before brain, folder before standard and
    // progress, and scheduler before scope.
    const QString contentPath = vl::Resources::path("kana_official", "db");
    QTemporaryDir folder;
    vl::SettingsSuite standard{folder.filePath("standard.json")};
    KanaBrain brain{contentPath};
    VLDataManager progress{folder.filePath("Kana.sqlite")};
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    RecordingSystemHandOff handOff;
    SettingsViewController* screen = nullptr;
    vl::NavigationController* navigation = nullptr;
};

TEST_F(SettingsViewControllerTest, ShowsTheRowsAndStartsFocusOnFeedbackNotOnTheReset) {
    vl::CollectionView& list = *screen->collectionView();
    ASSERT_EQ(list.numberOfSections(), 4);
    auto* reset = qobject_cast<SettingsCell*>(list.cellForItem({0, 0}));
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->textLabel()->text(), vl::Strings::text("text.reset_progress"));
    auto* weibo = qobject_cast<SettingsCell*>(list.cellForItem({1, 1}));
    ASSERT_NE(weibo, nullptr);
    EXPECT_TRUE(weibo->hasDisclosureIndicator());
    EXPECT_TRUE(weibo->accessoryView()->isVisible());
    auto* version = qobject_cast<SettingsCell*>(list.cellForItem({2, 0}));
    ASSERT_NE(version, nullptr);
    EXPECT_FALSE(version->hasDisclosureIndicator());
    auto* credit = qobject_cast<PureTextTableViewCell*>(list.cellForItem({3, 0}));
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->label()->text(), "Logo by @someone");

    // Focus starts on the feedback row at section 1, item 0, not on the reset row at section 0.
    EXPECT_EQ(list.focusedIndexPath(), (vl::IndexPath{1, 0}));
    EXPECT_TRUE(list.hasFocus());
    // The reset row ends above the first contact row, which shows the gap between groups.
    EXPECT_LT(list.frameForItem({0, 0}).bottom(), list.frameForItem({1, 0}).top()) << "groups stand apart";
}

TEST_F(SettingsViewControllerTest, ResetAsksFirstAndCancelKeepsEveryAnswer) {
    QMessageBox* box = selectReset();
    ASSERT_NE(box, nullptr);
    // Cancel is both the default and the escape button, so Enter and Escape both decline the
    // reset.
    EXPECT_EQ(box->defaultButton(), button(box, QMessageBox::RejectRole));
    EXPECT_EQ(box->escapeButton(), button(box, QMessageBox::RejectRole));
    EXPECT_EQ(button(box, QMessageBox::DestructiveRole)->text(), vl::Strings::text("text.reset_progress"));
    EXPECT_FALSE(button(box, QMessageBox::DestructiveRole)->hasFocus());
    EXPECT_EQ(answers(), 2) << "nothing happens before the answer";

    // After Escape and runPending the box is gone, and the answers, flags and Hud text are all
    // unchanged.
    QTest::keyClick(box, Qt::Key_Escape);
    scheduler.runPending();
    EXPECT_EQ(screen->resetConfirmation(), nullptr);
    EXPECT_EQ(answers(), 2);
    EXPECT_EQ(learnedFlags(), 10);
    EXPECT_EQ(vl::Hud::visibleText(), QString());

    box = selectReset();
    ASSERT_NE(box, nullptr);
    // Clicking the reject button directly also keeps the answers.
    button(box, QMessageBox::RejectRole)->click();
    EXPECT_EQ(answers(), 2);
}

TEST_F(SettingsViewControllerTest, ConfirmedResetErasesBothScriptsAndSaysDone) {
    QMessageBox* box = selectReset();
    ASSERT_NE(box, nullptr);
    // Confirming clears every answer and learned flag and shows the done notice, which is gone
    // after one second. Focus then returns to the list.
    button(box, QMessageBox::DestructiveRole)->click();
    EXPECT_EQ(answers(), 0);
    EXPECT_EQ(learnedFlags(), 0);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("text.done"));
    scheduler.advance(1.0);
    EXPECT_EQ(vl::Hud::visibleText(), QString());
    EXPECT_TRUE(screen->collectionView()->hasFocus());
}

TEST_F(SettingsViewControllerTest, AFailedResetSaysSoAndKeepsTheAnswers) {
    // The trigger makes every delete on KanaTrain fail. The learned flags stay at 10 too, so the
    // kana are left as they were.
    ASSERT_TRUE(progress.managedContext()->exec(
        "CREATE TRIGGER keep BEFORE DELETE ON KanaTrain BEGIN SELECT RAISE(FAIL, 'disk I/O error'); END"));
    button(selectReset(), QMessageBox::DestructiveRole)->click();
    EXPECT_EQ(answers(), 2);
    EXPECT_EQ(learnedFlags(), 10);
    EXPECT_EQ(vl::Hud::visibleText(), vl::Strings::text("text.reset_progress_failed"));
}

TEST_F(SettingsViewControllerTest, ContactRowsHandTheirAddressesToTheDesktop) {
    vl::CollectionView& list = *screen->collectionView();
    // Selecting the version and credit rows opens nothing. The three openings come in selection
    // order: the two profile pages, then the mail link.
    list.selectItem({1, 1});
    list.selectItem({1, 2});
    list.selectItem({2, 0});
    list.selectItem({3, 0});
    list.selectItem({1, 0});
    scheduler.runPending();
    ASSERT_EQ(handOff.opened.size(), 3);
    EXPECT_EQ(handOff.opened[0], QUrl("https://weibo.com/kana"));
    EXPECT_EQ(handOff.opened[1], QUrl("https://x.com/kana"));
    EXPECT_EQ(handOff.opened[2].scheme(), "mailto");
}

TEST(SettingsDisabledRowsTest, RowsWithoutAnAddressOpenNothing) {
    vl::ManualScheduler scheduler;
    vl::ScopedScheduler scope{scheduler};
    RecordingConsole console;
    RecordingSystemHandOff handOff;
    // With no addresses, every contact row is disabled.
    vl::NavigationController navigation(new SettingsViewController(ContactConfiguration{}, console));
    navigation.resize(800, 900);
    navigation.show();
    auto* screen = qobject_cast<SettingsViewController*>(navigation.topViewController());
    ASSERT_NE(screen, nullptr);
    for (int row = 0; row < 3; ++row) {
        screen->collectionView()->selectItem({1, row});
        auto* cell = qobject_cast<SettingsCell*>(screen->collectionView()->cellForItem({1, row}));
        ASSERT_NE(cell, nullptr);
        // Each disabled contact row gives the no-address hint as its tooltip.
        EXPECT_EQ(cell->toolTip(), vl::Strings::text("hint.no_address"));
    }
    scheduler.runPending();
    EXPECT_TRUE(handOff.opened.isEmpty());
    // With the contact rows disabled, focus starts on the version row instead of falling back to
    // the reset row.
    EXPECT_EQ(screen->collectionView()->focusedIndexPath(), (vl::IndexPath{2, 0})) << "the version, not the reset";
}

}  // namespace
