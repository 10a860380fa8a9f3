#pragma once

#include <VLInteractiveCell.h>

#include <optional>

class QLabel;

namespace vl {
class LayerView;
}

// A row that invites feedback and shows the program's version; it fills
// itself. It shrinks while pressed and sends clicked() on a click, Enter or
// Space. Place it about 100 high across the collection's width.
class FeedbackCell : public VLInteractiveCell {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 100;

    explicit FeedbackCell(QWidget* parent = nullptr);

    vl::LayerView* backgroundColorView() const { return m_backgroundColorView; }
    QLabel* subTitleLabel() const { return m_subTitleLabel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* versionLabel() const { return m_versionLabel; }

    // The version line for a version text; empty without one.
    static QString versionText(const std::optional<QString>& version);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    vl::LayerView* m_backgroundColorView;
    QLabel* m_subTitleLabel;
    QLabel* m_titleLabel;
    QLabel* m_versionLabel;
};
