#pragma once

#include <VLInteractiveCell.h>

class QLabel;

namespace vl {
class Image;
class ImageView;
class LayerView;
}  // namespace vl

// A row of the Today screen's about section: an icon, a title and a line of
// description on a rounded grey card. It shrinks while pressed and sends
// clicked() on a click, Enter or Space. Place it 100 high across the
// collection's width; fill it with setContent. A disabled row is greyed.
class AppIntroCell : public VLInteractiveCell {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 100;

    explicit AppIntroCell(QWidget* parent = nullptr);

    vl::LayerView* backgroundColorView() const { return m_backgroundColorView; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* descLabel() const { return m_descLabel; }
    vl::ImageView* iconImageView() const { return m_iconImageView; }

    // Sets the three views and names the row for screen readers.
    void setContent(const QString& title, const QString& description, const vl::Image& icon);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    vl::LayerView* m_backgroundColorView;
    QLabel* m_titleLabel;
    QLabel* m_descLabel;
    vl::ImageView* m_iconImageView;
};
