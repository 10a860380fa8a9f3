#pragma once

#include <MemoMode.h>
#include <VLInteractiveCell.h>

#include <QStringList>

class QLabel;

namespace vl {
class ImageView;
}

// One card of the training strip: a coloured ground, an illustration, the
// drill's title and a line about it. It shrinks while pressed. configure()
// fills it for one of the four drills (spell, number, calender, practice).
class TrainningSmallCardCell : public VLInteractiveCell {
    Q_OBJECT
public:
    static constexpr QSize cardSize{114, 151};
    // The grounds and illustrations of the four cards.
    static QStringList pictureNames();

    explicit TrainningSmallCardCell(QWidget* parent = nullptr);

    vl::ImageView* bgImageView() const { return m_bgImageView; }
    vl::ImageView* cardImageView() const { return m_cardImageView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* subTitleLabel() const { return m_subTitleLabel; }

    // Leaves the card as it is for a mode without a card.
    void configure(MemoMode mode);

    QSize sizeHint() const override { return cardSize; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    vl::ImageView* m_bgImageView;
    vl::ImageView* m_cardImageView;
    QLabel* m_titleLabel;
    QLabel* m_subTitleLabel;
};
