/*
 * Builds the hint card and places its parts by hand. setupViews creates them once, updateContent
 * fills them from the kana set last and picks the card's height, and layoutParts places them
 * inside cardRect on every resize. The card is painted as a cached shadow and a rounded fill under
 * the background picture. The speaker and the practice button act only while a kana is set, and
 * the button also needs a delegate.
 */
#include "KanaHintView.h"

#include "AttributedLabel.h"
#include "Appearance.h"
#include "DropShadow.h"
#include "DynamicColor.h"
#include "ImageButton.h"
#include "ImageView.h"
#include "KanaHintWord.h"
#include "KanaListDelegate.h"
#include "MemoImpressionViewModel.h"
#include "Sound.h"
#include "Strings.h"
#include "TextAttachment.h"
#include "VLHintButton.h"
#include "VLStyle.h"
#include "insertText.h"
#include "nameControl.h"
#include "setImageHeight.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextCursor>

namespace {

// Offsets in points inside the card: the romaji word 25 below its top, the speaker 20 right of the
// word, the columns 20 below the word and 10 in from each side, and the button 20 in from the
// sides and the bottom.
constexpr int wordTop = 25;
constexpr int stackSideInset = 10;
constexpr int stackGap = 20;
constexpr int speakerSide = 34;
constexpr int speakerGap = 20;
constexpr int buttonHeight = 47;
constexpr int buttonInset = 20;
// Height in points that each origin picture is scaled to inside its text line.
constexpr qreal originImageHeight = 18;
// Black at 16%, blurred by 16 points, 2 points right and down.
const vl::DropShadow cardShadow{16, QPointF(2, 2), QColor(0, 0, 0, 41), 1.0};

// The panel fill for the light and the dark appearance, built once and resolved each time the card
// is painted.
const vl::DynamicColor& panelBackground() {
    static const vl::DynamicColor color(QColor(244, 247, 249), QColor(51, 58, 62));
    return color;
}

// A script column whose description is white at 70% opacity.
KanaHintWord* makeKanaColumn(QWidget* parent) {
    auto* word = new KanaHintWord(parent);
    QColor dimmed(Qt::white);
    dimmed.setAlphaF(0.7);
    word->descLabel()->setTextColor(dimmed);
    return word;
}

}  // namespace

KanaHintView::KanaHintView(QWidget* parent) : QWidget(parent) {
    setupViews();
}

void KanaHintView::setupViews() {
    // Created first, so the siblings made after it are stacked above it.
    m_bgImageView = new vl::ImageView(this);
    m_bgImageView->setImage(vl::Image::named("green_bg"));
    m_bgImageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    // Same radius as the painted fill and the shadow, so the three outlines agree.
    m_bgImageView->layer().cornerRadius = cornerRadius;

    m_kanaHintWord = new KanaHintWord(this);

    m_stackview = new QWidget(this);
    auto* columns = new QHBoxLayout(m_stackview);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    // Both columns belong to the stack widget, so its QHBoxLayout places them; layoutParts places
    // every other part.
    m_hiraganaHintWord = makeKanaColumn(m_stackview);
    m_katakanaHintWord = makeKanaColumn(m_stackview);
    for (KanaHintWord* column : {m_hiraganaHintWord, m_katakanaHintWord}) {
        // Equal halves, whatever each column holds.
        column->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        columns->addWidget(column, 1, Qt::AlignTop);
    }

    m_speakerButton = new vl::ImageButton(vl::Image::named("white-speaker"), this);
    m_speakerButton->setTintColor(QColor(Qt::white));
    m_speakerButton->layer().cornerRadius = speakerSide / 2.0;
    m_speakerButton->layer().backgroundColor = QColor(255, 255, 255, 51);
    m_speakerButton->setContentInsets(QMarginsF(7, 7, 7, 7));
    vl::nameControl(m_speakerButton, "hint.play_sound");
    connect(m_speakerButton, &QAbstractButton::clicked, this, &KanaHintView::speak);

    m_practiceStrokeButton = new VLHintButton(this);
    m_practiceStrokeButton->label()->setText(vl::Strings::text("title.writing_practice"));
    m_practiceStrokeButton->imageView()->setImage(vl::Image::named("pen"));
    m_practiceStrokeButton->layer().cornerRadius = buttonHeight / 2.0;
    m_practiceStrokeButton->setBackgroundColor(Qt::white);
    // A callback rather than a signal; it does nothing without a delegate and a kana.
    m_practiceStrokeButton->clickedCallback = [this] { openStrokePractice(); };

    setTabOrder(m_speakerButton, m_practiceStrokeButton);
    // What the card's controls stand on, for whatever asks (their white focus
    // rings are drawn for it).
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, VLStyle::accentGreen());
    setPalette(palette);
    // Starts at the full height plus the shadow margins, since m_panelHeight begins at fullHeight.
    resize(sizeHint());
}

QSize KanaHintView::sizeHint() const {
    // A full card of 300 by 335 gives a widget of 352 by 387.
    return QSize(panelWidth, m_panelHeight) + QSize(2 * shadowMargin, 2 * shadowMargin);
}

void KanaHintView::openStrokePractice() {
    if (m_delegate && m_kana)
        m_delegate->openStrokePractice(*m_kana);
}

void KanaHintView::updateContent() {
    // Without a kana, every part keeps what it showed before.
    if (!m_kana)
        return;
    const KanaData& kana = *m_kana;
    m_kanaHintWord->typeLabel()->setText(vl::Strings::text("title.romaji"));
    m_kanaHintWord->textLabel()->setText(kana.romaji);
    m_hiraganaHintWord->typeLabel()->setText(vl::Strings::text("title.hiragana"));
    m_hiraganaHintWord->textLabel()->setText(kana.hiragana);
    m_katakanaHintWord->typeLabel()->setText(vl::Strings::text("title.katakana"));
    m_katakanaHintWord->textLabel()->setText(kana.katakana);

    if (kana.type == "kana") {
        // The cursive source is one ink colour and takes the line's cream; the
        // regular-script tile shows in vermilion the part the katakana kept.
        showOrigin(m_hiraganaHintWord, MemoImpressionViewModel::hiraganaOriginImageName(kana), kana.hiraganaOrigin,
                   "text.cursive_script_short", OriginPicture::tinted);
        showOrigin(m_katakanaHintWord, MemoImpressionViewModel::katakanaOriginImageName(kana), kana.katakanaOrigin,
                   "text.regular_script_short", OriginPicture::ownColours);
    } else {
        // Other kinds clear both descriptions, so no origin line stays from an earlier basic kana.
        for (KanaHintWord* word : {m_hiraganaHintWord, m_katakanaHintWord}) {
            word->descLabel()->replaceText();
            word->descChanged();
        }
    }

    const bool writable = kana.type == "kana" || kana.type == "diacritic";
    m_practiceStrokeButton->setVisible(writable);
    const int height = writable ? fullHeight : shortHeight;
    // Emits only on a change: going from a basic kana to a combined one gives 335 to 250 and emits
    // 250, while two combined kana in a row emit nothing.
    if (height != m_panelHeight) {
        m_panelHeight = height;
        updateGeometry();
        emit panelHeightChanged(height);
    }
    // Runs whether or not the height changed, since the new texts can change the labels' sizes.
    layoutParts();
}

void KanaHintView::showOrigin(KanaHintWord* word, const QString& imageName, const QString& kanji,
                              const QString& scriptKey, OriginPicture picture) {
    // The description is rewritten through the returned cursor, and descChanged is called only
    // once the new text is in.
    QTextCursor cursor = word->descLabel()->replaceText();
    insertOriginText(cursor, imageName, kanji, vl::Strings::text(scriptKey), picture);
    word->descChanged();
}

void KanaHintView::insertOriginText(QTextCursor& cursor, const QString& imageName, const QString& kanji,
                                    const QString& scriptName, OriginPicture picture) {
    const vl::Image image = vl::Image::named(imageName);
    // A missing picture inserts nothing, leaving the description as replaceText left it.
    if (image.isNull())
        return;
    // The cursive picture gets a copy tinted cream; the regular-script one is used as it is.
    vl::TextAttachment attachment{picture == OriginPicture::tinted ? image.tinted(VLStyle::cream()) : image, QRectF(),
                                  kanji};
    setImageHeight(attachment, originImageHeight);
    // The kanji the kana grew out of is Japanese inside the line around it.
    for (const auto& piece : vl::Strings::fillPieces(vl::Strings::text("text.kana_relation"), {kanji, scriptName}))
        vl::insertText(cursor, piece.text, piece.argument == 0 ? vl::TextKind::japanese : vl::TextKind::interface);
    // The picture follows between corner brackets, with a space before the closing one.
    vl::insertText(cursor, QChar(0x300C), vl::TextKind::interface);
    attachment.insert(cursor);
    vl::insertText(cursor, QStringLiteral(" ") + QChar(0x300D), vl::TextKind::interface);
}

void KanaHintView::speak() {
    if (m_kana)
        Sound::playFile(m_kana->romaji + ".mp3");
}

void KanaHintView::layoutParts() {
    const QRect card = cardRect();
    m_bgImageView->setGeometry(card);
    const QSize word = m_kanaHintWord->sizeHint();
    const QRect wordRect(card.left() + (card.width() - word.width()) / 2, card.top() + wordTop, word.width(),
                         word.height());
    m_kanaHintWord->setGeometry(wordRect);
    // The vertical middle of the romaji line: the type label's height, the spacing and half the
    // text label's height, counted from the word's top.
    const int textCentre = wordRect.top() + m_kanaHintWord->typeLabel()->sizeHint().height() + KanaHintWord::spacing +
                           m_kanaHintWord->textLabel()->sizeHint().height() / 2;
    // QRect::right() is one less than left plus width, hence the +1; the same holds for bottom()
    // below.
    m_speakerButton->setGeometry(wordRect.right() + 1 + speakerGap, textCentre - speakerSide / 2, speakerSide,
                                 speakerSide);
    const int stackWidth = card.width() - 2 * stackSideInset;
    // heightForWidth gives -1 when the layout has no height-for-width, and the stack then falls
    // back to its size hint.
    const int stackHeight = m_stackview->heightForWidth(stackWidth);
    m_stackview->setGeometry(card.left() + stackSideInset, wordRect.bottom() + 1 + stackGap, stackWidth,
                             stackHeight >= 0 ? stackHeight : m_stackview->sizeHint().height());
    // Pinned to the card's bottom: on a 335-high card the button's top is 335 - 20 - 47 = 268
    // below the card's top.
    m_practiceStrokeButton->setGeometry(card.left() + buttonInset, card.bottom() + 1 - buttonInset - buttonHeight,
                                        card.width() - 2 * buttonInset, buttonHeight);
}

void KanaHintView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

const QImage& KanaHintView::shadow() {
    // The pixel ratio is part of the key, so screens with different ratios keep separate images.
    const qreal ratio = devicePixelRatioF();
    const QSize card = cardRect().size();
    // One for each height the card takes: blurring takes milliseconds.
    QImage& shadow = m_shadows[(QSizeF(card) * ratio).toSize()];
    if (shadow.isNull())
        shadow = cardShadow.render(card, cornerRadius, ratio);
    return shadow;
}

void KanaHintView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow goes first so the fill and the picture cover its inner part.
    cardShadow.draw(painter, QRectF(cardRect()), shadow());
    // Behind the picture, in case it is missing.
    QPainterPath card;
    card.addRoundedRect(QRectF(cardRect()), cornerRadius, cornerRadius);
    painter.fillPath(card, panelBackground().resolved());
}

void KanaHintView::changeEvent(QEvent* event) {
    // An appearance change repaints, so the fill resolves to the other colour.
    if (vl::Appearance::changedBy(event))
        update();
    QWidget::changeEvent(event);
}
