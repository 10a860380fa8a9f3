#pragma once

#include "CardData.h"
#include "CardStyle.h"

#include <VLInteractiveCell.h>

#include <optional>

class QLabel;
class StaticTextField;

namespace vl {
class ImageView;
class ShadowView;
}  // namespace vl

// The big card at the top of the Today screen: the learning card (green,
// with the next lesson's kana as a large glyph and a soft green shadow) or
// the review card (light grey, with a book; a raised dark grey in the dark
// appearance). It shrinks while pressed and
// sends clicked() on a click, Enter or Space; the screen then reads lesson()
// of a learning card (none once every lesson is done).
//
// Place it 142 high across the collection's width and fill it with
// configure(); call prepareForReuse() before filling a cell that showed
// another card.
class TodayBigCardCell : public VLInteractiveCell {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 142;
    // The ground of the lesson card and of the review card.
    static constexpr const char* lessonGround = "green_bg";
    static constexpr const char* reviewGround = "light_gray_bg";

    explicit TodayBigCardCell(QWidget* parent = nullptr);

    vl::ShadowView* shadowView() const { return m_shadowView; }
    vl::ImageView* bgImageView() const { return m_bgImageView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* subTitleLabel() const { return m_subTitleLabel; }
    StaticTextField* hintLabel() const { return m_hintLabel; }
    vl::ImageView* hintImageView() const { return m_hintImageView; }

    const std::optional<KanaPresent>& lesson() const { return m_lesson; }
    CardStyle style() const { return m_style; }
    // Applies the look at once.
    void setStyle(CardStyle style);

    void configure(const CardData& card);
    void applyShadow();
    void prepareForReuse();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect cardRect() const;

    vl::ShadowView* m_shadowView;
    vl::ImageView* m_bgImageView;
    QLabel* m_titleLabel;
    QLabel* m_subTitleLabel;
    StaticTextField* m_hintLabel;
    vl::ImageView* m_hintImageView;
    std::optional<KanaPresent> m_lesson;
    CardStyle m_style = CardStyle::green;
};
