/*
 * Builds a word card: a rounded image view holding title, subtitle, romaji and meaning labels and
 * a round speaker button, inset 15 points on each side of the cell. configure() fills the labels
 * and the accessible names from the optional word. A click on the speaker plays the word's sound
 * resource through Sound. Both do nothing while no word is set.
 */
#include "WordBookCell.h"

#include "Sound.h"

#include <Image.h>
#include <ImageButton.h>
#include <ImageView.h>
#include <ScreenParts.h>
#include <Strings.h>
#include <SystemFont.h>
#include <nameControl.h>

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr int cardInset = 15;
constexpr qreal cornerRadius = 15;
constexpr int speakerSide = 29;
const QColor romajiColor(249, 218, 171);
const QColor cardGreen(91, 139, 91);

// Plain-text format, so a word's text is shown as typed and never read as markup.
QLabel* makeLabel(QWidget* parent, const QFont& font, const QColor& color) {
    auto* label = new QLabel(parent);
    label->setFont(font);
    setLabelTextColor(label, color);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Example: whiteAt(0.58) gives white at 58% opacity, which the meaning text uses.
QColor whiteAt(qreal alpha) {
    QColor color(Qt::white);
    color.setAlphaF(float(alpha));
    return color;
}

// Made once for every card: a book holds hundreds, all made at its first paint.
const vl::Image& cardBackground() {
    static const vl::Image image = vl::Image::named(QStringLiteral("greenBg-cornered"));
    return image;
}

// A white speaker reads on the green card as the texts beside it do.
const vl::Image& whiteSpeaker() {
    static const vl::Image image = vl::Image::named(QStringLiteral("green-speaker")).tinted(Qt::white);
    return image;
}

}  // namespace

WordBookCell::WordBookCell(QWidget* parent) : VLInteractiveCell(parent) {
    m_containerView = new vl::ImageView(this);
    m_containerView->setImage(cardBackground());
    m_containerView->setContentMode(vl::ImageView::ContentMode::scaleAspectFill);
    m_containerView->layer().cornerRadius = cornerRadius;
    // The card takes presses for the cell and clicks for its speaker.
    m_containerView->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    layer().cornerRadius = cornerRadius;

    m_titleLabel = makeLabel(m_containerView, vl::japaneseFont(20, QFont::Medium), Qt::white);
    m_subtitleLabel = makeLabel(m_containerView, vl::japaneseFont(18, QFont::Medium), Qt::white);
    m_colorHintLabel = makeLabel(m_containerView, vl::japaneseFont(13, QFont::Medium), romajiColor);
    m_contentLabel = makeLabel(m_containerView, vl::systemFont(15), whiteAt(0.58));
    m_contentLabel->setWordWrap(true);

    m_speakButton = new vl::ImageButton(whiteSpeaker(), m_containerView);
    m_speakButton->setFixedSize(speakerSide, speakerSide);
    // Half of the 29-point side makes the button a circle.
    m_speakButton->layer().cornerRadius = speakerSide / 2.0;
    // What lies behind the speaker, for a picture taken of the button alone:
    // its white focus ring shows against the card's green.
    QPalette behind = m_speakButton->palette();
    behind.setColor(QPalette::Window, cardGreen);
    m_speakButton->setPalette(behind);
    vl::nameControl(m_speakButton, QStringLiteral("hint.play_sound"));
    connect(m_speakButton, &QAbstractButton::clicked, this, &WordBookCell::playWordSound);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(10);
    titleRow->addWidget(m_titleLabel);
    titleRow->addWidget(m_subtitleLabel);
    // The stretch pushes the speaker to the right end of the title row.
    titleRow->addStretch();
    titleRow->addWidget(m_speakButton);

    auto* card = new QVBoxLayout(m_containerView);
    card->setContentsMargins(cardInset, cardInset, cardInset, cardInset);
    card->setSpacing(5);
    card->addLayout(titleRow);
    card->addWidget(m_colorHintLabel);
    card->addWidget(m_contentLabel);

    auto* outer = new QHBoxLayout(this);
    // There is no top or bottom margin, so the card fills the cell's height; the 15-point sides
    // match the padding inside the card.
    outer->setContentsMargins(cardInset, 0, cardInset, 0);
    outer->addWidget(m_containerView);
}

QString WordBookCell::contentText(const KanaWord& word) {
    QString text = word.localizedMeaning();
    // Example: the meaning "water" with the note "drink" gives "water - drink"; without a note the
    // text is only "water".
    if (const std::optional<QString> note = word.localizedSignificance())
        text += QStringLiteral(" - ") + *note;
    return text;
}

QString WordBookCell::soundFileName(const KanaWord& word) {
    // Example: the romaji "mizu" gives "word_mizu.mp3".
    return QStringLiteral("word_") + word.romaji + QStringLiteral(".mp3");
}

void WordBookCell::configure() {
    if (!word)
        return;
    QString title;
    std::optional<QString> subtitle;
    // Katakana wins as the title. A kanji word shows its hiragana as the subtitle. Otherwise the
    // title is the hiragana, or empty when there is none.
    if (word->katakana) {
        title = *word->katakana;
    } else if (word->kanji) {
        title = *word->kanji;
        subtitle = word->hiragana;
    } else {
        title = word->hiragana.value_or(QString());
    }
    m_titleLabel->setText(title);
    m_subtitleLabel->setText(subtitle.value_or(QString()));
    // Hidden when absent, so the row's layout gives it no room or spacing; a kanji word without
    // hiragana also has no subtitle.
    m_subtitleLabel->setVisible(subtitle.has_value());
    m_colorHintLabel->setText(word->romaji);
    m_contentLabel->setText(contentText(*word));

    // The speaker is named after the reading when there is one, and otherwise after the title.
    const QString heard = subtitle ? *subtitle : title;
    m_speakButton->setAccessibleName(vl::Strings::format(QStringLiteral("hint.play_word_sound"), {heard}));
    QStringList spoken{title};
    if (subtitle)
        spoken << *subtitle;
    spoken << word->romaji << m_contentLabel->text();
    // Example: title 水, subtitle みず, romaji mizu and meaning water give "水, みず, mizu, water".
    setAccessibleName(spoken.join(QStringLiteral(", ")));
}

void WordBookCell::playWordSound() {
    if (!word)
        return;
    // bundleURL gives none when the resource is missing, and then nothing plays.
    if (const std::optional<QUrl> url = Sound::bundleURL(soundFileName(*word)))
        Sound::playURL(*url, 0);
}
