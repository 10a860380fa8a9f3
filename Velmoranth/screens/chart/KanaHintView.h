#pragma once

#include "KanaData.h"

#include <QHash>
#include <QImage>
#include <QSize>
#include <QWidget>

#include <optional>

class KanaHintWord;
class KanaListDelegate;
class QTextCursor;
class VLHintButton;

namespace vl {
class ImageButton;
class ImageView;
}  // namespace vl

// The card the kana chart raises over its grid for one kana: the romaji in
// large type with a speaker, the hiragana and katakana side by side with the
// kanji each grew out of (basic kana only), and, for basic and voiced kana, a
// button that asks the chart's owner to open writing practice.
class KanaHintView : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 300;
    // With the writing-practice button, and without it (combined kana).
    static constexpr int fullHeight = 335;
    static constexpr int shortHeight = 250;
    static constexpr qreal cornerRadius = 31;
    // Room around the card for its shadow: the widget is the card and this.
    static constexpr int shadowMargin = 26;

    // Whether an origin picture is drawn in the line's colour or keeps its own.
    enum class OriginPicture { tinted, ownColours };

    explicit KanaHintView(QWidget* parent = nullptr);

    KanaListDelegate* delegate() const { return m_delegate; }
    void setDelegate(KanaListDelegate* delegate) { m_delegate = delegate; }

    const std::optional<KanaData>& kana() const { return m_kana; }
    // Takes effect with the next updateContent().
    void setKana(std::optional<KanaData> kana) { m_kana = std::move(kana); }
    // Shows the kana set last, every text and the height anew.
    void updateContent();
    // The kana's pronunciation, once; silent without a kana or a sound.
    void speak();

    // The height the card asks for: full, or short for combined kana.
    int panelHeight() const { return m_panelHeight; }
    // Where the card lies inside the widget.
    QRect cardRect() const { return rect().adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin); }

    KanaHintWord* kanaHintWord() const { return m_kanaHintWord; }
    KanaHintWord* hiraganaHintWord() const { return m_hiraganaHintWord; }
    KanaHintWord* katakanaHintWord() const { return m_katakanaHintWord; }
    vl::ImageView* bgImageView() const { return m_bgImageView; }
    vl::ImageButton* speakerButton() const { return m_speakerButton; }
    VLHintButton* practiceStrokeButton() const { return m_practiceStrokeButton; }

    // One origin line: "<kanji> (<script>)" and the kanji's picture between
    // corner brackets. Nothing when the picture is missing.
    static void insertOriginText(QTextCursor& cursor, const QString& imageName, const QString& kanji,
                                 const QString& scriptName, OriginPicture picture);

    QSize sizeHint() const override;

signals:
    void panelHeightChanged(int height);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupViews();
    void layoutParts();
    void showOrigin(KanaHintWord* word, const QString& imageName, const QString& kanji, const QString& scriptKey,
                    OriginPicture picture);
    void openStrokePractice();
    const QImage& shadow();

    KanaListDelegate* m_delegate = nullptr;
    std::optional<KanaData> m_kana;
    int m_panelHeight = fullHeight;
    QHash<QSize, QImage> m_shadows;
    vl::ImageView* m_bgImageView = nullptr;
    KanaHintWord* m_kanaHintWord = nullptr;
    QWidget* m_stackview = nullptr;
    KanaHintWord* m_hiraganaHintWord = nullptr;
    KanaHintWord* m_katakanaHintWord = nullptr;
    vl::ImageButton* m_speakerButton = nullptr;
    VLHintButton* m_practiceStrokeButton = nullptr;
};
