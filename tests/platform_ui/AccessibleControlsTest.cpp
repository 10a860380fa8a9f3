/*
 * Checks what assistive technology sees of the app's own widgets through Qt's QAccessible
 * interfaces. A segmented control appears as a tab list with pressable tabs, and an attributed
 * label is read with its pictures replaced by their text. It also covers a drawing canvas,
 * percentages of a progress bar, names and tooltips from the string table, and verdicts announced
 * as descriptions. Finally it checks the KeyboardReach audit, which walks a shown window's Tab
 * order and lists each fault it finds as a message.
 */
#include "QtPrinters.h"

#include "AccessibleProgress.h"
#include "AttributedLabel.h"
#include "DrawingCanvas.h"
#include "ImageButton.h"
#include "SegmentedControl.h"
#include "TextAttachment.h"
#include "announce.h"
#include "nameControl.h"

#include <KeyboardReach.h>
#include <Strings.h>

#include <QAccessible>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The pointer comparisons below, such as a tab's parent against the list, rely on Qt handing back
// the same interface each time for the same object.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

TEST(AccessibleSegmentedControlTest, IsATabListWhoseTabsSayWhichIsSelectedAndChooseWhenPressed) {
    vl::SegmentedControl control({"Hiragana", "Katakana"});
    control.setAccessibleName("Script");
    control.resize(200, 32);
    control.show();
    // The first segment is selected before the spy starts, so the one emission counted later comes
    // from the accessible press alone.
    control.setSelectedSegmentIndex(0);
    QSignalSpy changed(&control, &vl::SegmentedControl::valueChanged);

    QAccessibleInterface* list = accessible(&control);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::PageTabList);
    EXPECT_EQ(list->text(QAccessible::Name), "Script");
    EXPECT_EQ(list->text(QAccessible::Value), "Hiragana");
    ASSERT_EQ(list->childCount(), 2);
    QAccessibleInterface* katakana = list->child(1);
    EXPECT_EQ(katakana->role(), QAccessible::PageTab);
    EXPECT_EQ(katakana->text(QAccessible::Name), "Katakana");
    EXPECT_EQ(katakana->parent(), list);
    EXPECT_EQ(list->indexOfChild(katakana), 1);
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_FALSE(katakana->state().selected);

    // A press through the action interface has to do what a click does: change the selection and
    // emit valueChanged once.
    katakana->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(control.selectedSegmentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(katakana->state().selected);
    EXPECT_EQ(list->text(QAccessible::Value), "Katakana");
    // rect() and childAt both use screen coordinates, so the centre of the tab's own rectangle
    // must hit-test back to that same tab.
    const QPoint centre = katakana->rect().center();
    EXPECT_EQ(list->childAt(centre.x(), centre.y()), katakana);
}

// Its inline pictures read as what they show; a screen reader also gets the
// whole as the label's text.
TEST(AccessibleDrawnTextTest, AnAttributedLabelIsNamedByTheTextItPaints) {
    vl::AttributedLabel label;
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QTextCursor cursor = label.replaceText();
    cursor.insertText("From the cursive script of 加「");
    vl::TextAttachment{vl::Image(picture), QRectF(), "加"}.insert(cursor);
    cursor.insertText("」\nWritten as「 ");
    vl::TextAttachment{vl::Image(picture), QRectF(), "か"}.insert(cursor);
    vl::TextAttachment{vl::Image(picture), QRectF()}.insert(cursor);
    cursor.insertText(" 」");
    QAccessibleInterface* face = accessible(&label);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    const QString spoken = "From the cursive script of 加「加」\nWritten as「 か 」";
    EXPECT_EQ(face->text(QAccessible::Name), spoken) << "a picture with no text of its own is left out";
    ASSERT_NE(face->textInterface(), nullptr);
    EXPECT_EQ(face->textInterface()->characterCount(), spoken.size());
    // The offsets count along the spoken string: 'From the cursive script of ' takes 27
    // characters, so 27 to 30 covers the typed character, the bracket and the attachment's text
    // standing in for its picture.
    EXPECT_EQ(face->textInterface()->text(27, 30), "加「加");

    // An explicit accessible name takes precedence over the painted text, which is then still
    // offered as the Value.
    label.setAccessibleName("Origin");
    EXPECT_EQ(face->text(QAccessible::Name), "Origin");
    EXPECT_EQ(face->text(QAccessible::Value), spoken);
}

TEST(AccessibleCanvasTest, TheDrawingCanvasIsACanvasWithItsGivenName) {
    vl::DrawingCanvas canvas;
    canvas.setAccessibleName("Writing area");
    QAccessibleInterface* face = accessible(&canvas);
    EXPECT_EQ(face->role(), QAccessible::Canvas);
    EXPECT_EQ(face->text(QAccessible::Name), "Writing area");
}

TEST(AccessibleProgressTest, PercentagesStayWholeAndWithinTheBar) {
    // Results stay whole numbers between 0 and 100: one third gives 33, 1.4 is held at 100, and
    // both -0.2 and NaN give 0.
    EXPECT_EQ(vl::AccessibleProgress::percent(0.0), 0);
    EXPECT_EQ(vl::AccessibleProgress::percent(1.0 / 3.0), 33);
    EXPECT_EQ(vl::AccessibleProgress::percent(1.0), 100);
    EXPECT_EQ(vl::AccessibleProgress::percent(1.4), 100);
    EXPECT_EQ(vl::AccessibleProgress::percent(-0.2), 0);
    EXPECT_EQ(vl::AccessibleProgress::percent(std::nan("")), 0);
}

TEST(ControlNamesTest, AnIconControlTakesItsNameAndTooltipFromTheStringTable) {
    // The test switches the string table per language and clears it with an empty argument at the
    // end, so the tables chosen here do not carry over into later tests.
    vl::Strings::setTableForTesting("en");
    QPushButton button;
    vl::nameControl(&button, "hint.play_sound");
    EXPECT_EQ(button.accessibleName(), "Play the pronunciation");
    EXPECT_EQ(button.toolTip(), "Play the pronunciation");
    vl::Strings::setTableForTesting("tc");
    // Calling nameControl again on the same button picks up the table now in force, so renaming a
    // control after a language change gives the new text.
    vl::nameControl(&button, "hint.play_sound");
    EXPECT_EQ(button.accessibleName(), "播放讀音");
    vl::Strings::setTableForTesting({});
}

TEST(AnnounceTest, TheVerdictBecomesTheDescriptionOfTheControlActedOn) {
    QPushButton option("あ");
    // The verdict lands only in the description; the button's visible text is left as it was.
    vl::announce(&option, "Wrong, the answer is い");
    EXPECT_EQ(accessible(&option)->text(QAccessible::Description), "Wrong, the answer is い");
    EXPECT_EQ(option.text(), "あ");
}

// A window of controls for the Tab walk: what each fault looks like.
class KeyboardReachTest : public ::testing::Test {
protected:
    // The layout belongs to the fixture's window, and every widget added through it becomes the
    // window's child. The named 'Next' button gives each test one correct control that no fault
    // may mention.
    void SetUp() override {
        layout = new QVBoxLayout(&window);
        named = add(new QPushButton("Next"));
        window.resize(300, 300);
    }

    template <typename Widget>
    Widget* add(Widget* widget) {
        layout->addWidget(widget);
        return widget;
    }

    // The window is shown before the audit, so the widgets it walks are visible.
    QStringList faults() {
        window.show();
        return KeyboardReach(&window).faults();
    }

    QWidget window;
    QVBoxLayout* layout = nullptr;
    QPushButton* named = nullptr;
};

TEST_F(KeyboardReachTest, NamedControlsThatShowFocusPass) {
    auto* speaker = add(new vl::ImageButton(vl::Image()));
    speaker->setMinimumSize(40, 40);
    vl::nameControl(speaker, "hint.play_sound");
    auto* script = add(new vl::SegmentedControl({"Hiragana", "Katakana"}));
    script->setAccessibleName("Script");
    window.show();
    const KeyboardReach reach(&window);
    EXPECT_EQ(reach.faults(), QStringList());
    // Three stops: the fixture's Next button, the named image button and the segmented control.
    EXPECT_EQ(reach.reached().size(), 3);
}

TEST_F(KeyboardReachTest, EachGapIsListed) {
    auto* unnamed = add(new vl::ImageButton(vl::Image()));
    unnamed->setMinimumSize(40, 40);
    // A button that Tab skips should be reported as unreachable.
    add(new QPushButton("Skipped"))->setFocusPolicy(Qt::NoFocus);
    auto* empty = add(new QWidget);
    empty->setFocusPolicy(Qt::TabFocus);
    empty->setAccessibleName("Nothing");
    // Each planted gap has its own message. The plain focusable widget earns two messages, since
    // it both does nothing and draws no focus.
    const QStringList found = faults();
    EXPECT_TRUE(found.contains("vl::ImageButton '' has no accessible name")) << found.join('\n').toStdString();
    EXPECT_TRUE(found.contains("Tab never reaches QPushButton 'Skipped'")) << found.join('\n').toStdString();
    EXPECT_TRUE(found.contains("Tab stops on QWidget 'Nothing', which does nothing")) << found.join('\n').toStdString();
    EXPECT_TRUE(found.contains("QWidget 'Nothing' shows no sign of focus")) << found.join('\n').toStdString();
    EXPECT_FALSE(found.join('\n').contains("Next"));
}

TEST_F(KeyboardReachTest, ControlsOfALockedAreaNeedNotBeReached) {
    auto* grid = add(new QWidget);
    auto* answered = new QPushButton("あ", grid);
    answered->setFocusPolicy(Qt::NoFocus);
    // A grid that ignores the mouse counts as locked, so its unfocusable button is not reported as
    // unreachable.
    grid->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->setMinimumSize(60, 40);
    EXPECT_EQ(faults(), QStringList());
}

}  // namespace
