/*
 * Unit tests for the shared controls. They cover button styling, the romaji text field, and the
 * progress bar's geometry, colours, accessibility and smooth drawing. They also cover the hint
 * button, attachment sizing, solid-colour images, status-bar delegation in navigation, and the
 * background screen's image view. Each test builds a widget directly, sizes it and reads back the
 * layer or widget state the control sets.
 */
#include "QtPrinters.h"

#include "VLBackgroundViewController.h"
#include "VLButton.h"
#include "VLHintButton.h"
#include "VLNavigationController.h"
#include "VLProgressView.h"
#include "VLTextField.h"
#include "colorImage.h"
#include "setImageHeight.h"

#include <QAccessible>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(VLButtonTest, CornerRadiusFollowsTheHeightAtTheTimeOfTheCall) {
    VLButton button("Continue");
    // With zero height the radius is 0. applyStyle reads the height only when called, which is why
    // it is called again after the resize.
    button.resize(200, 0);
    button.applyStyle(true, Qt::red);
    EXPECT_EQ(button.layer().cornerRadius, 0.0);
    button.resize(200, 50);
    button.applyStyle(true, Qt::red);
    // Half of the 50-point height.
    EXPECT_EQ(button.layer().cornerRadius, 25.0);
    EXPECT_EQ(button.layer().backgroundColor, QColor(Qt::red));
    EXPECT_TRUE(button.font().bold());
    EXPECT_EQ(button.font().pixelSize(), 22);
}

TEST(VLButtonTest, OutlinedStyleKeepsTheBackgroundAndDrawsAOnePointBorder) {
    VLButton button;
    button.resize(120, 40);
    // Set before styling to show that the outlined style leaves the background alone.
    button.layer().backgroundColor = Qt::white;
    button.applyStyle(false, Qt::blue);
    EXPECT_EQ(button.layer().backgroundColor, QColor(Qt::white));
    EXPECT_EQ(button.layer().borderColor, QColor(Qt::blue));
    EXPECT_EQ(button.layer().borderWidth, 1.0);
}

TEST(VLTextFieldTest, ConfiguredForPlainRomaji) {
    VLTextField field;
    field.configure();
    EXPECT_TRUE(field.inputMethodHints().testFlag(Qt::ImhLatinOnly));
    EXPECT_TRUE(field.inputMethodHints().testFlag(Qt::ImhNoPredictiveText));
    EXPECT_TRUE(field.inputMethodHints().testFlag(Qt::ImhNoAutoUppercase));
    // Input methods are off, so only plain Latin keys reach the field.
    EXPECT_FALSE(field.testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(field.alignment(), Qt::AlignCenter);
    EXPECT_EQ(field.font().pixelSize(), 26);
}

struct ProgressCase {
    double progress;
    double lineEnd;
};

// Names each parameter in test output by its progress value.
void PrintTo(const ProgressCase& c, std::ostream* out) {
    *out << "progress " << c.progress;
}

class VLProgressViewGeometry : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(VLProgressViewGeometry, LineRunsFromTheLeftEdgeToItsShareOfTheWidth) {
    VLProgressView view;
    // Height 8 puts the line's centre at y 4, and its end is progress times the 300-point width,
    // so 0.4 gives 120.
    view.resize(300, 8);
    view.setProgress(GetParam().progress);
    view.updateProgress();
    const QRectF line = view.progressLineLayer().targetPath().boundingRect();
    EXPECT_EQ(line, QRectF(0, 4, GetParam().lineEnd, 0));
    // The new path goes to one animation while the drawn path is still empty.
    EXPECT_EQ(view.progressLineLayer().animationCount(), 1);
    EXPECT_TRUE(view.progressLineLayer().path.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shares, VLProgressViewGeometry,
                         ::testing::Values(ProgressCase{0.0, 0.0}, ProgressCase{0.4, 120.0}, ProgressCase{1.0, 300.0}));

TEST(VLProgressViewTest, NoProgressAddsNoAnimationAndTheLineStartsCream) {
    VLProgressView view;
    view.resize(300, 8);
    view.updateProgress();
    // At zero progress there is nothing to animate.
    EXPECT_EQ(view.progressLineLayer().animationCount(), 0);
    // The red channel of the cream colour is compared with a tolerance, and the line width matches
    // the 8-point height.
    EXPECT_NEAR(view.progressLineLayer().strokeColor.redF(), 241.9 / 255.0, 1e-4);
    EXPECT_EQ(view.progressLineLayer().lineWidth, 8.0);
    EXPECT_EQ(view.progressLineLayer().lineCap, Qt::RoundCap);
    view.setStrokeColor(QColor(Qt::white));
    EXPECT_EQ(view.progressLineLayer().strokeColor, QColor(Qt::white));
}

TEST(VLProgressViewTest, ScreenReadersMeetAProgressBarWithItsShareDone) {
    VLProgressView view;
    view.setAccessibleName("Progress");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::ProgressBar);
    EXPECT_EQ(face->text(QAccessible::Name), "Progress");
    ASSERT_NE(face->valueInterface(), nullptr);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 0);
    // 4/12 is 33.3%, read as the integer 33 out of a maximum of 100. The Value text is that number
    // with the locale's percent sign.
    view.setProgress(4.0 / 12.0);
    EXPECT_EQ(face->valueInterface()->currentValue().toInt(), 33);
    EXPECT_EQ(face->valueInterface()->maximumValue().toInt(), 100);
    EXPECT_EQ(face->text(QAccessible::Value), QLocale().toString(33) + QLocale().percent());
}

// The rounded ends of the track and of the line inside it are smoothed: the
// end columns hold pixels between the track and the line, not only either.
TEST(VLProgressViewTest, TheRoundedEndsAreDrawnSmooth) {
    VLProgressView view;
    view.resize(120, 8);
    view.layer().cornerRadius = 4;
    view.setStrokeColor(QColor(Qt::white));
    // Full progress with a 4-point radius on an 8-point track rounds both ends completely.
    view.setProgress(1.0);
    view.updateProgress();
    // Jumps the drawn path to its target so that the line renders without running the animation.
    view.progressLineLayer().retarget(view.progressLineLayer().targetPath());
    QImage picture(view.size(), QImage::Format_ARGB32_Premultiplied);
    // A black background makes pixels cut off by the rounding read as grey level 0.
    picture.fill(Qt::black);
    view.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // In the first and last columns, a smooth edge needs more than two grey levels, and black must
    // still appear where the corner is cut.
    for (const int x : {0, 119}) {
        QSet<int> levels;
        for (int y = 0; y < 8; ++y)
            levels << qGray(picture.pixel(x, y));
        EXPECT_GT(levels.size(), 2) << "column " << x;
        EXPECT_TRUE(levels.contains(0)) << "column " << x << ": the corner is cut off";
    }
    // The middle of the line is the plain stroke colour.
    EXPECT_EQ(picture.pixelColor(60, 4), QColor(Qt::white));
}

TEST(VLHintButtonTest, GreysWhilePressedAndCallsBackOnTap) {
    VLHintButton button;
    button.resize(280, 50);
    button.setBackgroundColor(Qt::white);
    int taps = 0;
    // A tap with no callback set must do nothing.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(taps, 0);
    button.clickedCallback = [&] { ++taps; };

    QTest::mousePress(&button, Qt::LeftButton);
    // While pressed, the background turns light grey; on release it returns to the set colour and
    // the callback fires once.
    EXPECT_EQ(button.backgroundColor(), QColor(237, 237, 237));
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(button.backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(button.label()->font().pixelSize(), 14);
    EXPECT_EQ(button.imageView()->size(), QSize(22, 22));
}

TEST(VLHintButtonTest, IsAButtonNamedByItsTextThatScreenReadersCanPress) {
    VLHintButton button;
    button.label()->setText("Writing practice");
    int taps = 0;
    button.clickedCallback = [&] { ++taps; };
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Button);
    EXPECT_EQ(face->text(QAccessible::Name), "Writing practice");
    // The screen-reader press action goes through the same callback as a tap.
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(taps, 1);
}

struct HeightCase {
    qreal h;
    qreal y;
};

void PrintTo(const HeightCase& c, std::ostream* out) {
    *out << "h " << c.h;
}

class SetImageHeightCases : public ::testing::TestWithParam<HeightCase> {};

TEST_P(SetImageHeightCases, CentreSitsSixPointsAboveTheBaseline) {
    QImage picture(30, 20, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    vl::TextAttachment attachment{vl::Image(picture), QRectF(7, 0, 0, 0)};
    setImageHeight(attachment, GetParam().h);
    // The 30×20 picture has an aspect ratio of 1.5, so the width is 1.5h and y is 6 - h/2: h 16
    // gives -2, 20 gives -4 and 12 gives 0. x stays at 7.
    EXPECT_EQ(attachment.bounds, QRectF(7, GetParam().y, 1.5 * GetParam().h, GetParam().h));
    EXPECT_DOUBLE_EQ(attachment.bounds.y() + GetParam().h / 2, 6.0);
}

INSTANTIATE_TEST_SUITE_P(Heights, SetImageHeightCases,
                         ::testing::Values(HeightCase{16, -2}, HeightCase{20, -4}, HeightCase{12, 0}));

TEST(SetImageHeightTest, AttachmentWithoutImageKeepsItsBounds) {
    vl::TextAttachment attachment{vl::Image(), QRectF(1, 2, 3, 4)};
    // A null image leaves the bounds untouched.
    setImageHeight(attachment, 20);
    EXPECT_EQ(attachment.bounds, QRectF(1, 2, 3, 4));
}

TEST(ColorImageTest, FillsTheSizeOrGivesNothing) {
    const vl::Image image = colorImage(QColor(10, 20, 30), QSizeF(4, 3));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSizeF(4, 3));
    EXPECT_EQ(image.bitmap().pixelColor(2, 1), QColor(10, 20, 30));
    // A zero-width size gives a null image.
    EXPECT_TRUE(colorImage(Qt::red, QSizeF(0, 10)).isNull());
}

TEST(VLNavigationControllerTest, TopScreenDecidesTheStatusBar) {
    class LightScreen : public vl::Screen {
    public:
        StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::lightContent; }
        bool prefersStatusBarHidden() const override { return true; }
    };
    auto* top = new LightScreen;
    VLNavigationController navigation(new vl::Screen);
    // Pushed without animation, so it is the top screen at once.
    navigation.pushViewController(top, false);
    EXPECT_EQ(navigation.statusBarStyleScreen(), top);
    EXPECT_EQ(navigation.statusBarStyleScreen()->preferredStatusBarStyle(), vl::Screen::StatusBarStyle::lightContent);
    EXPECT_TRUE(navigation.statusBarHiddenScreen()->prefersStatusBarHidden());

    vl::NavigationController plain(new LightScreen);
    // A plain NavigationController answers with itself, not with its root screen.
    EXPECT_EQ(plain.statusBarStyleScreen(), &plain);
}

TEST(VLBackgroundViewControllerTest, StartsPlainAndPutsItsBackgroundBehindEverything) {
    VLBackgroundViewController screen;
    EXPECT_EQ(screen.mode(), MemoMode::learning);
    EXPECT_FALSE(screen.isSinglePresetingMode());
    EXPECT_FALSE(screen.style().has_value());
    // The background view is created once and the same one is returned on each call.
    EXPECT_EQ(screen.bgImageView(), screen.bgImageView());

    auto* content = new QWidget(&screen);
    screen.resize(500, 400);
    screen.show();
    // Child 0 is painted first, so the background sits behind content added later.
    EXPECT_EQ(screen.children().indexOf(screen.bgImageView()), 0);
    EXPECT_LT(screen.children().indexOf(screen.bgImageView()), screen.children().indexOf(content));
    EXPECT_EQ(screen.bgImageView()->geometry(), screen.rect());
    EXPECT_EQ(screen.bgImageView()->contentMode(), vl::ImageView::ContentMode::scaleAspectFill);
    EXPECT_TRUE(screen.bgImageView()->image().isNull());
    // The geometry follows later resizes, not only the first show.
    screen.resize(700, 300);
    EXPECT_EQ(screen.bgImageView()->geometry(), screen.rect());
}

}  // namespace
