/*
 * Builds the scene impression page and places every part by hand: an optional 3D view, the romaji,
 * main and sub text labels with a speaker button, the origin panel and Next. The constructor
 * builds the views; viewDidLoad then styles them, fills them and runs a first layout. Each later
 * layout recomputes the scene ratio when the window size changed, and squeezes the gaps when the
 * content would overflow. After the scene is placed, the background beneath it is handed to the 3D
 * view, one queued request at a time. Once it disappears, the page removes itself from its
 * navigation stack.
 */
#include "MemoWordImpressionViewController.h"

#include "IconButton.h"
#include "ImpressionSceneRatio.h"
#include "MemoWordImpressionViewModel.h"
#include "PracticeSounds.h"
#include "SceneModule.h"
#include "SceneOriginView.h"
#include "ScreenPalette.h"
#include "ScreenParts.h"
#include "VLButton.h"
#include "WordSceneView.h"

#include <Console.h>
#include <ImageView.h>
#include <NavigationController.h>
#include <Scheduler.h>
#include <Strings.h>
#include <SystemFont.h>

#include <QLabel>

namespace {

constexpr int originSideMargin = 30;
constexpr int originAboveButton = 5;
constexpr int largestOrigin = 150;
constexpr QSize continueSize(200, 50);
constexpr qreal mainTextSize = 56;
constexpr qreal subTextSize = 18;
// In a short page the gap under Next, then the gaps above and between the
// scene, the word and its note, give way; then the scene shrinks below its
// usual smallest size.
constexpr Gap continueBottomMargin{60, 24};
constexpr Gap contentTop{80, 68};
constexpr Gap textGap{12, 6};
constexpr Gap originGap{16, 6};
// smallestScene only enters the overflow estimate; compactScene is the hard floor for the scene's
// height.
constexpr int smallestScene = 160;
constexpr int compactScene = 100;

}  // namespace

MemoWordImpressionViewController::MemoWordImpressionViewController(vl::Clock& clock, QWidget* parent)
    : MemoQuestionViewController(clock, parent) {
    buildViews();
}

bool MemoWordImpressionViewController::canShow(const KanaWord& word) {
    // A word with a scene but no name passes; the page then sets up the camera without loading a
    // word scene. The module check comes last, so it loads only for words that pass the first two
    // checks.
    return word.hasScene && (!word.sceneName || WordSceneView::sceneExists(*word.sceneName)) &&
           SceneModule::isAvailable();
}

QWidget* MemoWordImpressionViewController::firstFocus() const {
    return m_continueButton;
}

SceneOriginView* MemoWordImpressionViewController::originView() {
    // Made on first use. The layout code reads m_originView directly, so it relies on viewDidLoad
    // having created the panel.
    if (!m_originView)
        m_originView = new SceneOriginView(this);
    return m_originView;
}

void MemoWordImpressionViewController::buildViews() {
    // Null without the module; each later use checks for null or runs only after placeScene's
    // check.
    m_impressionScene = SceneModule::makeView(vl::Console::standard(), clock(), this);
    // The model turns under the pointer; keys have nothing to do there.
    if (m_impressionScene)
        m_impressionScene->widget()->setFocusPolicy(Qt::NoFocus);
    m_romajiLabel = makeLabel(this, 22, Qt::white, vl::TextKind::japanese);
    m_mainTextLabel = makeLabel(this, mainTextSize, Qt::white, vl::TextKind::japanese);
    // This label gets its real font in fillContent, once the text kind is known.
    m_subTextLabel = makeLabel(this, subTextSize);
    m_speakerButton = IconButton::makeSpeaker(this, Qt::white, Qt::white);
    m_continueButton = new VLButton(this);
    connect(m_speakerButton, &IconButton::clicked, this, &MemoWordImpressionViewController::playSpeaker);
    connect(m_continueButton, &VLButton::clicked, this, &MemoWordImpressionViewController::continueAction);
}

void MemoWordImpressionViewController::viewDidLoad() {
    MemoQuestionViewController::viewDidLoad();
    // Recorded so the first layout sees no size change and keeps the load-time ratio instead of
    // the afterTransition one.
    m_loadedScreenSize = screenSize();
    m_sceneRatio = ImpressionSceneRatio::atLoad(m_loadedScreenSize, padIdiom);
    // Shown before filling, so fillContent's hide wins for a word without a note.
    originView()->show();
    styleViews();
    fillContent();
    // The 3D view stays above the background image, which lies behind all.
    bgImageView()->lower();
    // A first layout runs right away with the filled texts.
    viewDidLayoutSubviews();
}

void MemoWordImpressionViewController::styleViews() {
    const VLStylePalette palette = screenPalette(style());
    setLabelTextColor(originView()->significanceLabel(), palette.subtleColor);
    styleEtymologyTitle(originView()->significanceTitleLabel());
    m_continueButton->setText(vl::Strings::text("title.next"));
    m_continueButton->setTitleColor(palette.accentColor);
    m_continueButton->resize(continueSize);
    m_continueButton->applyStyle(false, palette.accentColor);
    setLabelTextColor(m_romajiLabel, palette.accentColor);
    setLabelTextColor(m_mainTextLabel, palette.textColor);
    setLabelTextColor(m_subTextLabel, palette.subtleColor);
    originView()->significanceTitleLabel()->setText(vl::Strings::text("title.etymology"));
    m_speakerButton->setColors(palette.panelColor, palette.iconTintColor);
}

void MemoWordImpressionViewController::styleEtymologyTitle(QLabel* label) {
    ::styleEtymologyTitle(label, screenPalette(style()));
}

void MemoWordImpressionViewController::fillContent() {
    const MemoWordImpressionContent content = MemoWordImpressionViewModel::fillContent(question());
    // A text that is none leaves the label's current text.
    const auto set = [](QLabel* label, const std::optional<QString>& text) {
        if (text)
            label->setText(*text);
    };
    set(m_romajiLabel, content.romaji);
    set(m_mainTextLabel, content.mainText);
    // The font follows the kind: a kana reading under a kanji word, else the interface font for a
    // meaning.
    m_subTextLabel->setFont(vl::systemFont(subTextSize, QFont::Medium, content.subTextKind));
    set(m_subTextLabel, content.subText);
    set(originView()->significanceLabel(), content.significance);
    if (content.originHidden)
        originView()->hide();
    // Without a scene, the 3D view gets neither camera setup nor a word scene.
    if (!content.hasScene)
        return;
    setupCamera();
    if (content.sceneName)
        loadWordScene(*content.sceneName);
}

void MemoWordImpressionViewController::setupCamera() {
    if (m_impressionScene)
        m_impressionScene->setupCamera();
}

void MemoWordImpressionViewController::loadWordScene(const QString& name) {
    if (m_impressionScene)
        m_impressionScene->loadWordScene(name);
}

QSize MemoWordImpressionViewController::screenSize() const {
    return window()->size();
}

void MemoWordImpressionViewController::updateSceneRatio() {
    m_sceneRatio = ImpressionSceneRatio::afterTransition(screenSize(), padIdiom);
}

int MemoWordImpressionViewController::textHeight() const {
    // The hinted heights of the three labels plus the 4-pixel gap that layoutText leaves after the
    // romaji; it must match layoutText's stacking.
    return m_romajiLabel->sizeHint().height() + 4 + m_mainTextLabel->sizeHint().height() +
           m_subTextLabel->sizeHint().height();
}

void MemoWordImpressionViewController::viewDidLayoutSubviews() {
    MemoQuestionViewController::viewDidLayoutSubviews();
    // Before load, the ratio is unset and m_originView may still be null.
    if (!isViewLoaded())
        return;
    // A changed window size switches to the afterTransition ratio; the fixed load-time ratios
    // never come back.
    if (screenSize() != m_loadedScreenSize) {
        m_loadedScreenSize = screenSize();
        updateSceneRatio();
    }
    const int originWidth = qMax(0, width() - 2 * originSideMargin);
    // The panel's height is capped at 150; a hidden panel takes no room and its gap is dropped.
    const int origin = m_originView->isHidden() ? 0 : qMin(largestOrigin, m_originView->heightForWidth(originWidth));
    const int originGaps = origin ? 1 : 0;
    // The pixels by which the full layout, with the usual smallest scene, exceeds the page; zero
    // or less means it fits. For height 600, text 100 and origin 150:
    // 80+160+12+100+16+150+5+50+60-600 = 33.
    const int overflow = contentTop.full + smallestScene + textGap.full + textHeight() + originGap.full * originGaps +
                         origin + originAboveButton + continueSize.height() + continueBottomMargin.full - height();
    // The origin gap carries a count, zero when the panel is hidden. The indices used below follow
    // the order given here.
    const QList<int> gaps = squeezeGaps(
        overflow, {continueBottomMargin, contentTop, textGap, {originGap.full, originGap.compact, originGaps}});
    const int top = gaps[1];
    // Everything under the scene: the text gap, the labels, and the panel with its gap when it is
    // shown.
    const int below = gaps[2] + textHeight() + (origin ? gaps[3] + origin : 0);

    const int buttonTop = height() - gaps[0] - continueSize.height();
    m_continueButton->setGeometry(QRect(QPoint((width() - continueSize.width()) / 2, buttonTop), continueSize));
    const int room = buttonTop - originAboveButton - top;
    // Width is limited to 400 or the page width less 80, then divided by the ratio. Width 375 and
    // ratio 1.25 give 295 / 1.25 = 236.
    const int wanted = int(qMin(double(sceneWidthOnPad), width() - 80.0) / m_sceneRatio);
    // Limited by the room left above the text, but never under 100, even when room minus below is
    // smaller.
    const int sceneHeight = qMax(compactScene, qMin(wanted, room - below));
    // Width follows height through the ratio, so the view keeps its aspect.
    const int sceneWidth = int(sceneHeight * m_sceneRatio);
    // The scene, the word and its note stand together in the middle.
    const int sceneTop = top + qMax(0, (room - sceneHeight - below) / 2);
    placeScene(QRect((width() - sceneWidth) / 2, sceneTop, sceneWidth, sceneHeight));

    const int textTop = sceneTop + sceneHeight + gaps[2];
    layoutText(textTop);
    const int originTop = textTop + textHeight() + gaps[3];
    // The panel reaches down to just above Next, which may exceed its measured height; a negative
    // height becomes zero.
    m_originView->setGeometry(originSideMargin, originTop, originWidth,
                              qMax(0, buttonTop - originAboveButton - originTop));
}

void MemoWordImpressionViewController::layoutText(int top) {
    const int column = qMax(0, width() - 80);
    // 40-pixel side margins, matching the 80 taken from the scene's width.
    const int left = 40;
    m_romajiLabel->setGeometry(left, top, column, m_romajiLabel->sizeHint().height());
    top += m_romajiLabel->height() + 4;
    // Room is kept for the speaker and its 10-pixel gap on both sides, so the text stays centred.
    const int mainWidth = fitLabelToWidth(m_mainTextLabel, mainTextSize, column - 2 * (IconButton::speakerSide + 10));
    m_mainTextLabel->setGeometry((width() - mainWidth) / 2, top, mainWidth, m_mainTextLabel->sizeHint().height());
    // QRect::right() is inclusive, hence the +1 before the 10-pixel gap; the button is centred
    // vertically on the text.
    m_speakerButton->move(m_mainTextLabel->geometry().right() + 1 + 10,
                          m_mainTextLabel->geometry().center().y() - IconButton::speakerSide / 2);
    top += m_mainTextLabel->height();
    m_subTextLabel->setGeometry(left, top, column, m_subTextLabel->sizeHint().height());
}

void MemoWordImpressionViewController::placeScene(const QRect& frame) {
    if (!m_impressionScene)
        return;
    m_impressionScene->widget()->setGeometry(frame);
    // Placements made while an update is queued share that one update.
    if (m_backdropPending)
        return;
    m_backdropPending = true;
    // Drawn once the layout is done: drawing the background asks for one.
    vl::Scheduler::main().async(this, [this] { updateBackdrop(); });
}

// The view draws in a window of its own, so the page's background under it
// is handed to it to draw beneath the model.
void MemoWordImpressionViewController::updateBackdrop() {
    m_backdropPending = false;
    const QRect frame = m_impressionScene->widget()->geometry();
    // The scene's frame in the background view's coordinates, clipped to it, so only the part
    // under the scene is grabbed.
    const QRect under = frame.translated(-bgImageView()->pos()).intersected(bgImageView()->rect());
    m_impressionScene->setBackdrop(bgImageView()->grab(under).toImage());
}

void MemoWordImpressionViewController::viewDidAppear(bool animated) {
    MemoQuestionViewController::viewDidAppear(animated);
    // Plays on every appearance, including a return to the page.
    speak();
}

void MemoWordImpressionViewController::viewDidDisappear(bool animated) {
    MemoQuestionViewController::viewDidDisappear(animated);
    // Leaving the stack now would change it in the middle of its transition.
    vl::Scheduler::main().async(this, [this] { leaveNavigationStack(); });
}

void MemoWordImpressionViewController::leaveNavigationStack() {
    vl::NavigationController* stack = navigationController();
    // Nothing to do outside a stack, or when the page is top again or on screen, as when it came
    // back before this queued call ran.
    if (!stack || stack->topViewController() == this || isOnScreen())
        return;
    QList<vl::Screen*> screens = stack->viewControllers();
    screens.removeAll(this);
    // Removes every occurrence of the page, without animation.
    stack->setViewControllers(screens, false);
}

void MemoWordImpressionViewController::playSpeaker() {
    speak();
}

void MemoWordImpressionViewController::speak() {
    PracticeSounds::playQuestion(question());
}

void MemoWordImpressionViewController::continueAction() {
    continueImpression(m_continueButton);
}
