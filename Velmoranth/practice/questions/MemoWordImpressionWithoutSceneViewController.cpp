/*
 * Builds the impression page's widgets once in the constructor, styles and fills them in
 * viewDidLoad, and refills them whenever setQuestion runs on a loaded view. fillContent takes
 * texts and flags from the view model, sets only the values it gets, hides the romaji or origin
 * block when asked or empty, and then runs the layout. The layout stacks three blocks (source,
 * target, origin) in a scrolling area above a footer holding Next, and shrinks the gaps through
 * squeezeGaps before the area has to scroll. Appearing plays the question's sound; Next goes
 * through continueImpression.
 */
#include "MemoWordImpressionWithoutSceneViewController.h"

#include "IconButton.h"
#include "PracticeSounds.h"
#include "ScreenPalette.h"
#include "ScreenParts.h"
#include "VLButton.h"
#include "setImageHeight.h"

#include <AttributedLabel.h>
#include <Image.h>
#include <Strings.h>
#include <SystemFont.h>
#include <TextAttachment.h>
#include <insertText.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>

namespace {

// The widest the blocks get; a narrower window uses its width less 80, which leaves 40 pixels on
// each side once the column is centred.
constexpr int columnWidth = 560;
constexpr int contentTop = 70;
constexpr int contentAboveFooter = 20;
constexpr int titleHeight = 28;
constexpr QSize continueSize(200, 50);
// In a short page the gap under Next, then the gaps between the blocks, give way.
constexpr Gap continueBottomMargin{60, 24};
constexpr Gap blockGap{40, 16};
constexpr qreal mainTextSize = 64;
constexpr qreal subTextSize = 18;

// A hidden widget counts as zero height, which is how a hidden romaji line drops out of the source
// block; wrapping labels are measured at the column width.
int visibleHeight(const QWidget* widget, int width) {
    if (widget->isHidden())
        return 0;
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
}

// Given to the view model as its test for whether an image resource exists; a null image counts as
// missing.
bool imageExists(const QString& name) {
    return !vl::Image::named(name).isNull();
}

}  // namespace

MemoWordImpressionWithoutSceneViewController::MemoWordImpressionWithoutSceneViewController(vl::Clock& clock,
                                                                                           QWidget* parent)
    : MemoQuestionViewController(clock, parent), m_model(&imageExists) {
    // The widgets exist from construction on, so the accessors return them even before the view
    // loads.
    buildViews();
}

void MemoWordImpressionWithoutSceneViewController::setQuestion(std::optional<Question> question) {
    MemoQuestionViewController::setQuestion(std::move(question));
    if (isViewLoaded())
        fillContent();
}

void MemoWordImpressionWithoutSceneViewController::viewDidLoad() {
    MemoQuestionViewController::viewDidLoad();
    styleViews();
    fillContent();
}

void MemoWordImpressionWithoutSceneViewController::buildViews() {
    m_contentArea = makeScrollingArea(this);
    // The three blocks live in the scroll area's content widget, while the footer is a direct
    // child of the page, so Next stays put while the blocks scroll.
    m_sourceKindView = makeArea(m_contentArea->widget());
    m_targetKindView = makeArea(m_contentArea->widget());
    m_originView = makeArea(m_contentArea->widget());
    m_footerView = makeArea(this);
    m_romajiLabel = makeLabel(m_sourceKindView, 24, Qt::white, vl::TextKind::japanese);
    m_mainTextLabel = makeLabel(m_sourceKindView, mainTextSize, Qt::white, vl::TextKind::japanese);
    m_subTextLabel = makeLabel(m_sourceKindView, subTextSize);
    m_speakerButton = IconButton::makeSpeaker(m_sourceKindView, Qt::white, Qt::white);
    m_meaningTitleLabel = makeLabel(m_targetKindView, 15);
    m_meaningLabel = makeLabel(m_targetKindView, 30);
    m_meaningLabel->setWordWrap(true);
    m_significanceTitleLabel = makeLabel(m_originView, 14);
    m_significanceLabel = new vl::AttributedLabel(m_originView);
    m_significanceLabel->setFont(vl::systemFont(17));
    m_significanceLabel->setAlignment(Qt::AlignHCenter);
    m_continueButton = new VLButton(m_footerView);
    connect(m_speakerButton, &IconButton::clicked, this,
            &MemoWordImpressionWithoutSceneViewController::speakerPlay);
    connect(m_continueButton, &VLButton::clicked, this,
            &MemoWordImpressionWithoutSceneViewController::continueAction);
}

void MemoWordImpressionWithoutSceneViewController::styleViews() {
    const VLStylePalette palette = screenPalette(style());
    m_continueButton->setTitleColor(palette.accentColor);
    m_continueButton->resize(continueSize);
    m_continueButton->applyStyle(false, palette.accentColor);
    m_continueButton->setText(vl::Strings::text("title.next"));
    setLabelTextColor(m_romajiLabel, palette.accentColor);
    setLabelTextColor(m_mainTextLabel, palette.textColor);
    m_meaningTitleLabel->setText(vl::Strings::text("title.meaning"));
    setLabelTextColor(m_meaningTitleLabel, palette.subtleColor);
    setLabelTextColor(m_subTextLabel, palette.subtleColor);
    setLabelTextColor(m_meaningLabel, palette.textColor);
    styleEtymologyTitle(m_significanceTitleLabel);
    m_significanceTitleLabel->setText(vl::Strings::text("title.etymology"));
    m_significanceLabel->setTextColor(palette.subtleColor);
    // English text wraps only at word boundaries; other localizations may also break inside a word
    // that does not fit the line.
    m_significanceLabel->setWrapMode(vl::Strings::text("localization_key") == "en"
                                         ? QTextOption::WordWrap
                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_speakerButton->setColors(palette.panelColor, palette.iconTintColor);
}

void MemoWordImpressionWithoutSceneViewController::styleEtymologyTitle(QLabel* label) {
    ::styleEtymologyTitle(label, screenPalette(style()));
}

void MemoWordImpressionWithoutSceneViewController::fillContent() {
    const MemoImpressionContent content = m_model.fillContent(question());
    // The model's values are optional; a missing one leaves the label's previous text in place,
    // for example text from an earlier question.
    const auto set = [](QLabel* label, const std::optional<QString>& text) {
        if (text)
            label->setText(*text);
    };
    set(m_romajiLabel, content.romaji);
    set(m_mainTextLabel, content.mainText);
    m_subTextLabel->setFont(vl::systemFont(subTextSize, QFont::Medium, content.subTextKind));
    set(m_subTextLabel, content.subText);
    set(m_meaningTitleLabel, content.meaningTitle);
    set(m_meaningLabel, content.meaning);
    if (content.romajiHidden)
        m_romajiLabel->hide();
    if (content.significance)
        applyOrigin(*content.significance);
    // The origin view is hidden when the model says so or when the origin text ends up empty,
    // which also covers a content with no significance runs at all.
    if (content.significanceHidden || m_significanceLabel->plainText().isEmpty())
        m_originView->hide();
    m_largeMeaning = question() && question()->category == QuestionCategory::kana;
    m_meaningLabel->setFont(vl::systemFont(m_largeMeaning ? 56 : 30, QFont::Medium, content.meaningKind));
    // The layout runs again because the new texts change the label heights it measures.
    viewDidLayoutSubviews();
}

void MemoWordImpressionWithoutSceneViewController::applyOrigin(const QList<EtymologyRun>& runs) {
    const QColor textColor = screenPalette(style()).textColor;
    QTextCursor cursor = m_significanceLabel->replaceText();
    for (const EtymologyRun& run : runs) {
        // A run with no image name is inserted as text of its kind; any other run becomes an
        // inline picture carrying the run's text, tinted to the theme's text colour when it is
        // marked as a template.
        if (run.imageName.isEmpty()) {
            vl::insertText(cursor, run.text, run.kind);
            continue;
        }
        const vl::Image image = vl::Image::named(run.imageName);
        vl::TextAttachment attachment{run.templateImage ? image.tinted(textColor) : image, QRectF(), run.text};
        setImageHeight(attachment, originImageHeight);
        attachment.insert(cursor);
    }
}

void MemoWordImpressionWithoutSceneViewController::viewDidAppear(bool animated) {
    MemoQuestionViewController::viewDidAppear(animated);
    // The base call comes first, so the begin time is stamped and focus is moved before the sound
    // starts.
    speak();
}

QWidget* MemoWordImpressionWithoutSceneViewController::firstFocus() const {
    return m_continueButton;
}

void MemoWordImpressionWithoutSceneViewController::speakerPlay() {
    speak();
}

void MemoWordImpressionWithoutSceneViewController::speak() {
    PracticeSounds::playQuestion(question());
}

void MemoWordImpressionWithoutSceneViewController::continueAction() {
    continueImpression(m_continueButton);
}

void MemoWordImpressionWithoutSceneViewController::viewDidLayoutSubviews() {
    MemoQuestionViewController::viewDidLayoutSubviews();
    if (!isViewLoaded())
        return;
    // Example: a 500-pixel-wide window gives a 420-pixel column; from 640 pixels up the column
    // stays at 560.
    const int column = qMin(width() - 80, columnWidth);
    const int source = sourceHeight(column);
    const int target = targetHeight(column);
    const int origin = m_originView->isHidden() ? 0 : originHeight(column);
    // One gap lies between source and target, and a second before origin only when origin has a
    // height.
    const int gapCount = origin ? 2 : 1;
    const int blocks = source + target + origin;
    // overflow is how many pixels the page lacks with every gap at full size; it is negative when
    // there is room to spare.
    const int overflow = contentTop + blocks + blockGap.full * gapCount + contentAboveFooter + continueSize.height() +
                         continueBottomMargin.full - height();
    // gaps[0] is the space under Next and is squeezed first; gaps[1] is the gap between blocks,
    // shared by gapCount gaps. Example: with one block gap and an overflow of 50, the bottom
    // margin drops from 60 to 24, absorbing 36; the remaining 14 bring the block gap from 40 down
    // to 26.
    const QList<int> gaps = squeezeGaps(overflow, {continueBottomMargin, {blockGap.full, blockGap.compact, gapCount}});
    const int footerTop = height() - gaps[0] - continueSize.height();
    m_footerView->setGeometry(0, footerTop, width(), continueSize.height());
    m_continueButton->setGeometry(QRect(QPoint((width() - continueSize.width()) / 2, 0), continueSize));

    // The blocks stand together in the middle of the room above Next, or
    // scroll there.
    const int room = qMax(0, footerTop - contentAboveFooter - contentTop);
    const int total = blocks + gaps[1] * gapCount;
    // The scroll bar's width is held back from the content only when the blocks outgrow the room,
    // so the column stays centred in the part left visible.
    const int scrollBar = total > room ? m_contentArea->verticalScrollBar()->sizeHint().width() : 0;
    m_contentArea->setGeometry(0, contentTop, width(), room);
    // The content is at least as tall as the area, which lets blocks that fit be centred in it.
    m_contentArea->widget()->resize(width() - scrollBar, qMax(room, total));
    const int left = (width() - scrollBar - column) / 2;
    int top = qMax(0, (room - total) / 2);
    m_sourceKindView->setGeometry(left, top, column, source);
    layoutSource(column);
    top += source + gaps[1];
    m_targetKindView->setGeometry(left, top, column, target);
    layoutTarget(column);
    top += target + gaps[1];
    m_originView->setGeometry(left, top, column, origin);
    layoutOrigin(column);
}

int MemoWordImpressionWithoutSceneViewController::sourceHeight(int column) const {
    const int romaji = visibleHeight(m_romajiLabel, column);
    // The 4 pixels under the romaji count only when the romaji shows, matching the step in
    // layoutSource.
    return (romaji ? romaji + 4 : 0) + m_mainTextLabel->sizeHint().height() + m_subTextLabel->sizeHint().height();
}

int MemoWordImpressionWithoutSceneViewController::targetHeight(int column) const {
    return m_meaningTitleLabel->sizeHint().height() + 6 + visibleHeight(m_meaningLabel, column);
}

int MemoWordImpressionWithoutSceneViewController::originHeight(int column) const {
    return titleHeight + 14 + m_significanceLabel->heightForWidth(column);
}

void MemoWordImpressionWithoutSceneViewController::layoutSource(int column) {
    const int centerX = column / 2;
    int y = 0;
    if (!m_romajiLabel->isHidden()) {
        m_romajiLabel->setGeometry(0, y, column, m_romajiLabel->sizeHint().height());
        y += m_romajiLabel->height() + 4;
    }
    // The main text leaves room on both sides for the speaker button and a 10-pixel gap, so the
    // text stays centred with the button beside it.
    const int mainWidth = fitLabelToWidth(m_mainTextLabel, mainTextSize, column - 2 * (IconButton::speakerSide + 10));
    m_mainTextLabel->setGeometry(centerX - mainWidth / 2, y, mainWidth, m_mainTextLabel->sizeHint().height());
    m_speakerButton->move(m_mainTextLabel->geometry().right() + 1 + 10,
                          m_mainTextLabel->geometry().center().y() - IconButton::speakerSide / 2);
    y += m_mainTextLabel->height();
    m_subTextLabel->setGeometry(0, y, column, m_subTextLabel->sizeHint().height());
}

void MemoWordImpressionWithoutSceneViewController::layoutTarget(int column) {
    const int titleLine = m_meaningTitleLabel->sizeHint().height();
    m_meaningTitleLabel->setGeometry(0, 0, column, titleLine);
    m_meaningLabel->setGeometry(0, titleLine + 6, column, visibleHeight(m_meaningLabel, column));
}

void MemoWordImpressionWithoutSceneViewController::layoutOrigin(int column) {
    const int titleWidth = m_significanceTitleLabel->sizeHint().width();
    // The title is as wide as its text and centred, at the 28-pixel height that
    // styleEtymologyTitle rounds with a 14-pixel radius.
    m_significanceTitleLabel->setGeometry((column - titleWidth) / 2, 0, titleWidth, titleHeight);
    m_significanceLabel->setGeometry(0, titleHeight + 14, column, m_significanceLabel->heightForWidth(column));
}
