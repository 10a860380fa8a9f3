#pragma once

#include <CalenderData.h>
#include <VLInteractiveCell.h>

#include <optional>

class QLabel;

namespace vl {
class ImageView;
class ShadowView;
}  // namespace vl

// One weekday card: a coloured bubble with the day's picture, its Japanese
// name, its reading and its meaning in the interface language. It shrinks
// while pressed; highlightToday() lifts the bubble with a shadow.
class WeekDayCell : public VLInteractiveCell {
    Q_OBJECT
public:
    static constexpr QSize cardSize{93, 123};
    static constexpr qreal cornerRadius = 20;

    explicit WeekDayCell(QWidget* parent = nullptr);

    const std::optional<CalenderData>& weekDay() const { return m_weekDay; }
    void setWeekDay(std::optional<CalenderData> weekDay);

    QLabel* nameLabel() const { return m_nameLabel; }
    QLabel* kanaLabel() const { return m_kanaLabel; }
    QLabel* chineseLabel() const { return m_chineseLabel; }
    vl::ImageView* imageView() const { return m_imageView; }
    vl::ImageView* bubbleImageView() const { return m_bubbleImageView; }
    // Whether the bubble casts its shadow.
    bool isHighlighted() const;

    void highlightToday();
    void prepareForReuse();

    QSize sizeHint() const override { return cardSize; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRect bubbleRect() const;
    void applyAppearance();

    std::optional<CalenderData> m_weekDay;
    vl::ShadowView* m_shadowView;
    vl::ImageView* m_bubbleImageView;
    vl::ImageView* m_imageView;
    QLabel* m_nameLabel;
    QLabel* m_kanaLabel;
    QLabel* m_chineseLabel;
};
