#pragma once

#include "VLInteractiveCell.h"

#include <KanaWord.h>

#include <optional>

class QLabel;

namespace vl {
class ImageButton;
class ImageView;
}

// One word of the word book on a green card: the word as it is written with
// its kana reading beside it, the romaji, the meaning with its note, and a
// speaker that plays the word. A click elsewhere on the card opens the word.
class WordBookCell : public VLInteractiveCell {
    Q_OBJECT
public:
    explicit WordBookCell(QWidget* parent = nullptr);

    // Set before configure(); kept until the next word is set.
    std::optional<KanaWord> word;

    // Fills the card from `word`; nothing happens without one.
    void configure();
    // Plays "word_<romaji>"; a missing sound is skipped.
    void playWordSound();

    // The card's main text: the meaning in the interface language, followed by
    // " - " and the note when the word has one.
    static QString contentText(const KanaWord& word);
    // The sound resource of a word.
    static QString soundFileName(const KanaWord& word);

    vl::ImageView* containerView() const { return m_containerView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* subtitleLabel() const { return m_subtitleLabel; }
    QLabel* colorHintLabel() const { return m_colorHintLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    vl::ImageButton* speakButton() const { return m_speakButton; }

private:
    vl::ImageView* m_containerView;
    QLabel* m_titleLabel;
    QLabel* m_subtitleLabel;
    QLabel* m_colorHintLabel;
    QLabel* m_contentLabel;
    vl::ImageButton* m_speakButton;
};
