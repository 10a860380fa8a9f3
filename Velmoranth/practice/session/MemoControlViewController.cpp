/*
 * Runs a practice session screen: a navigation stack of question screens sits under a header made
 * of a close button, a title, a subtitle and a progress bar, and every decision is passed to the
 * MemoSessionFlow. The flow calls back through the private MemoSessionView methods to push
 * screens, move the bar and set the labels. The question and summary screens report to the
 * delegate methods, which hand straight back to the flow. Each header widget is made by its getter
 * on first use, so any call order creates it once. viewDidLoad embeds the stack, themes the header
 * and starts the flow last.
 */
#include "MemoControlViewController.h"

#include "ColorWithAlpha.h"
#include "MemoQuestionScreenFactory.h"
#include "MemoQuestionViewController.h"
#include "MemoSessionCoreServices.h"
#include "MemoSummeryViewController.h"
#include "ScreenParts.h"

#include <Appearance.h>
#include <Hud.h>
#include <ImageButton.h>
#include <MemoModeText.h>
#include <Scheduler.h>
#include <SystemFont.h>
#include <VLNavigationController.h>
#include <VLProgressView.h>
#include <nameControl.h>

#include <QKeyEvent>
#include <QLabel>

namespace {

// Edge length of the close button. Its corner radius is half of this (17), which makes the button
// round.
constexpr int closeSize = 34;
constexpr QPoint closeOrigin{10, 12};
// Height of the progress bar. A radius of half of it (4) rounds both ends.
constexpr int progressHeight = 8;

// Shared setup for the two header labels. They are children of the session, so
// viewDidLayoutSubviews places them and they can be raised above the question stack.
QLabel* makeHeaderLabel(QWidget* parent, qreal size, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setFont(vl::systemFont(size, QFont::Medium));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setLabelTextColor(label, color);
    return label;
}

}  // namespace

// Uses the shared services, the standard screen factory and the standard console.
MemoControlViewController::MemoControlViewController(QWidget* parent)
    : MemoControlViewController(MemoSessionCoreServices::shared(), MemoQuestionScreenFactory::standard(),
                                vl::Console::standard(), parent) {}

MemoControlViewController::MemoControlViewController(MemoSessionServices& services, MemoQuestionScreenFactory& screens,
                                                     vl::Console& console, QWidget* parent)
    : VLBackgroundViewController(parent),
      m_screens(screens),
      m_console(console),
      m_flow(static_cast<MemoSessionView&>(*this), services, console) {
    // The flow keeps its own copy of the mode, so it is seeded from the base here, and setMode
    // keeps the two equal afterwards.
    m_flow.setMode(mode());
}

MemoControlViewController::~MemoControlViewController() {
    // A session that goes without being closed (the program quits) still
    // keeps the answers its screens were about to report.
    m_flow.recordPendingAnswers();
    // The screens go before the session they report to.
    delete m_questNavigationController;
    m_console.print(QStringLiteral("all memo objects deinit"));
}

// applyTheme reads the base's mode while the flow reads its own, so both must change together.
void MemoControlViewController::setMode(MemoMode mode) {
    VLBackgroundViewController::setMode(mode);
    m_flow.setMode(mode);
}

// The dark appearance wins for every mode except intro. For example, review gives dark when dark
// and gray otherwise, and intro gives no theme either way.
std::optional<VLStyle> MemoControlViewController::theme(MemoMode mode, bool dark) {
    if (mode == MemoMode::intro)
        return std::nullopt;
    if (dark)
        return VLStyle::dark;
    switch (mode) {
    case MemoMode::intro: break;
    case MemoMode::learning: return VLStyle::green;
    case MemoMode::review: return VLStyle::gray;
    case MemoMode::spell: return VLStyle::red;
    case MemoMode::number: return VLStyle::yellow;
    case MemoMode::calender: return VLStyle::blue;
    case MemoMode::practice: return VLStyle::purple;
    }
    return std::nullopt;
}

// Created lazily with an empty vl::Screen as its root and its own bar hidden, because the session
// draws the header itself.
VLNavigationController* MemoControlViewController::questNavigationController() {
    if (!m_questNavigationController) {
        m_questNavigationController = new VLNavigationController(new vl::Screen);
        m_questNavigationController->setNavigationBarHidden(true);
    }
    return m_questNavigationController;
}

VLProgressView* MemoControlViewController::progressView() {
    if (!m_progressView) {
        m_progressView = new VLProgressView(this);
        // The alpha qRound(0.17 * 255) comes to 43 out of 255.
        m_progressView->layer().backgroundColor = QColor(27, 74, 87, qRound(0.17 * 255));
        m_progressView->layer().cornerRadius = progressHeight / 2.0;
        vl::nameControl(m_progressView, "hint.session_progress");
    }
    return m_progressView;
}

vl::ImageButton* MemoControlViewController::backButton() {
    if (!m_backButton) {
        m_backButton = new vl::ImageButton(vl::Image::named(QStringLiteral("e-remove")), this);
        m_backButton->layer().cornerRadius = closeSize / 2.0;
        // The cross at its own size, centred; the ring of focus runs round it.
        m_backButton->setContentInsets(QMarginsF(5, 5, 5, 5));
        vl::nameControl(m_backButton, "hint.close_session");
        // A click takes the same path as Escape, through dismissMemo into the flow.
        connect(m_backButton, &QAbstractButton::clicked, this, &MemoControlViewController::dismissMemo);
    }
    return m_backButton;
}

QLabel* MemoControlViewController::titleLabel() {
    if (!m_titleLabel)
        m_titleLabel = makeHeaderLabel(this, 15, Qt::white);
    return m_titleLabel;
}

// White at 74% and 9 pt until a style supplies its colour.
QLabel* MemoControlViewController::subTitleLabel() {
    if (!m_subTitleLabel)
        m_subTitleLabel = makeHeaderLabel(this, 9, withAlpha(Qt::white, 0.74));
    return m_subTitleLabel;
}

// The order matters. The stack is embedded first so the header controls raised afterwards sit over
// it. applyTheme runs before m_flow.begin because dress copies style() onto the first screen the
// flow pushes.
void MemoControlViewController::viewDidLoad() {
    VLBackgroundViewController::viewDidLoad();
    // Hides the outer bar so that only the session's own header shows.
    if (vl::NavigationController* holder = navigationController())
        holder->setNavigationBarHidden(true);
    embedQuestNavigationController();
    progressView()->setProgress(0.0);
    progressView()->updateProgress();
    titleLabel()->setText(title());
    subTitleLabel()->setText(MemoModeText::subtitle(mode()));
    for (QWidget* control : {static_cast<QWidget*>(backButton()), static_cast<QWidget*>(progressView()),
                             static_cast<QWidget*>(titleLabel()), static_cast<QWidget*>(subTitleLabel())}) {
        control->show();
        control->raise();
    }
    // Learning mode replaces the title set above with the mode's title.
    applyTheme();
    m_flow.begin();
}

// Reparents the stack to fill the session; viewDidLayoutSubviews keeps it at rect() from then on.
void MemoControlViewController::embedQuestNavigationController() {
    VLNavigationController* stack = questNavigationController();
    stack->setParent(this);
    stack->setGeometry(rect());
    addChildScreen(stack);
    stack->show();
}

// A review with no item records gets no style at all, so the background and the white header
// colours stay as they were made.
void MemoControlViewController::applyTheme() {
    const bool reviewWithoutItems = mode() == MemoMode::review && !kanaStatus();
    if (mode() == MemoMode::learning)
        titleLabel()->setText(MemoModeText::title(MemoMode::learning));
    setStyle(reviewWithoutItems ? std::nullopt : theme(mode(), vl::Appearance::isDark()));
    // Without a style the palette steps are skipped.
    if (!style())
        return;
    const VLStylePalette palette = style()->palette();
    bgImageView()->setImage(palette.backgroundImage);
    setLabelTextColor(titleLabel(), palette.textColor);
    // The subtitle uses the theme's text colour at 65%.
    setLabelTextColor(subTitleLabel(), withAlpha(palette.textColor, 0.65));
    progressView()->setStrokeColor(palette.accentColor);
    backButton()->setTintColor(palette.subtleColor);
}

// With close at (10, 12, 34, 34), right() is 43 and bottom() is 45. For a width of 400, the bar is
// at (15, 56, 370, 8), the title is at (49, 12, 337, 18) and the subtitle is at (50, 32, 337, 12).
// qMax keeps the widths at 0 or more on narrow windows.
void MemoControlViewController::viewDidLayoutSubviews() {
    VLBackgroundViewController::viewDidLayoutSubviews();
    questNavigationController()->setGeometry(rect());
    const QRect close(closeOrigin, QSize(closeSize, closeSize));
    backButton()->setGeometry(close);
    progressView()->setGeometry(15, close.bottom() + 1 + 10, qMax(0, width() - 30), progressHeight);
    const int textWidth = qMax(0, width() - close.right() - 20);
    titleLabel()->setGeometry(close.right() + 1 + 5, close.top(), textWidth, 18);
    subTitleLabel()->setGeometry(titleLabel()->x() + 1, titleLabel()->geometry().bottom() + 1 + 2, textWidth, 12);
}

// Escape ends the session the same way as the close button; every other key goes to the base.
void MemoControlViewController::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        dismissMemo();
        return;
    }
    VLBackgroundViewController::keyPressEvent(event);
}

// Gives a new screen the session's style, background image and mode so it matches the header. With
// no style, the screen's background image is left as it is.
void MemoControlViewController::dress(VLBackgroundViewController* screen) {
    screen->setStyle(style());
    if (style())
        screen->bgImageView()->setImage(style()->palette().backgroundImage);
    screen->setMode(mode());
}

// The header controls are raised again after each push so they stay above the stack's new top
// screen.
void MemoControlViewController::push(vl::Screen* screen, bool animated) {
    questNavigationController()->pushViewController(screen, animated);
    for (QWidget* control : {static_cast<QWidget*>(backButton()), static_cast<QWidget*>(progressView()),
                             static_cast<QWidget*>(titleLabel()), static_cast<QWidget*>(subTitleLabel())})
        control->raise();
}

// A question with no screen kind, such as a spelling question on a number, is not shown and
// nothing is pushed.
void MemoControlViewController::showQuestion(const Question& question, bool animated) {
    const std::optional<MemoQuestionScreenKind> kind = questionScreenKind(question);
    if (!kind)
        return;
    MemoQuestionViewController* screen = m_screens.makeScreen(*kind);
    dress(screen);
    // Routes the screen's answer and the end of its impression back to the flow through didAnswer
    // and didFinishImpression.
    screen->setDelegate(this);
    screen->setImpressionDelegate(this);
    screen->setQuestion(question);
    push(screen, animated);
}

// A summary is always pushed animated, and the session receives its close through didCloseSummery.
void MemoControlViewController::showSummery(const MemoSummeryModel& summery) {
    auto* screen = new MemoSummeryViewController;
    dress(screen);
    screen->setDelegate(this);
    screen->setSummery(summery);
    push(screen, true);
}

void MemoControlViewController::setProgress(double progress) {
    progressView()->setProgress(progress);
    progressView()->updateProgress();
    progressView()->update();
}

void MemoControlViewController::showLabels(const QString& title, const QString& subtitle) {
    titleLabel()->setText(title);
    subTitleLabel()->setText(subtitle);
}

// Once the session is on screen, over its window.
void MemoControlViewController::showNotice(const QString& text) {
    vl::Scheduler::main().async(this, [this, text] { vl::Hud::flash(window(), text, 2.0); });
}

void MemoControlViewController::dismiss(std::function<void()> completion) {
    vl::Screen::dismiss(true, std::move(completion));
}

// Empties the stack so its question screens go; the flow calls this from its dismiss completion.
void MemoControlViewController::releaseScreens() {
    questNavigationController()->setViewControllers({}, false);
}

// If the stack was never made there is nothing to flush. Only question screens carry a pending
// report, so the summary is skipped by qobject_cast.
void MemoControlViewController::flushPendingAnswers() {
    if (!m_questNavigationController)
        return;
    for (vl::Screen* screen : m_questNavigationController->viewControllers())
        if (auto* question = qobject_cast<MemoQuestionViewController*>(screen))
            question->flushPendingReport();
}

// These callbacks only forward. The flow itself ignores repeated reports and anything that arrives
// after the session has closed.
void MemoControlViewController::didAnswer(const Question& question, AnswerStatus status, double responseTime) {
    m_flow.didAnswer(question, status, responseTime);
}

void MemoControlViewController::didFinishImpression(const Question& question) {
    m_flow.didFinishImpression(question);
}

void MemoControlViewController::didCloseSummery(bool finish) {
    m_flow.didCloseSummery(finish);
}

// The close button, Escape and a finished summary all end here.
void MemoControlViewController::dismissMemo() {
    m_flow.dismissMemo();
}
