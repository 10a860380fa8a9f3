#pragma once

#include <HistoryData.h>
#include <VLInteractiveCell.h>

#include <optional>

class QLabel;

namespace vl {
class ImageView;
}

// One history article as a card: its picture, name, period and short
// description in the interface language, over a patterned ground with
// rounded corners. It shrinks while pressed and sends clicked() on a click,
// Enter or Space. Place it at least preferredHeight high across the
// collection's width (heightForWidth says how high its texts need);
// call prepareForReuse() before it shows another article.
class HistoryCell : public VLInteractiveCell {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 93;
    static constexpr int cornerRadius = 15;
    // The ground of the light appearance; the dark one is a plain colour.
    static constexpr const char* lightGround = "history_bg";

    explicit HistoryCell(QWidget* parent = nullptr);

    QLabel* historyShortDescLabel() const { return m_historyShortDescLabel; }
    QLabel* historyTimeLabel() const { return m_historyTimeLabel; }
    QLabel* historyNameLabel() const { return m_historyNameLabel; }
    vl::ImageView* bgImageView() const { return m_bgImageView; }
    vl::ImageView* iconImageView() const { return m_iconImageView; }

    const std::optional<HistoryData>& history() const { return m_history; }
    // Fills the texts from the article; none leaves them as they are.
    void setHistory(std::optional<HistoryData> history);
    // Empties the texts; the article stays until the next one is set.
    void prepareForReuse();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    vl::ImageView* m_bgImageView;
    vl::ImageView* m_iconImageView;
    QLabel* m_historyShortDescLabel;
    QLabel* m_historyTimeLabel;
    QLabel* m_historyNameLabel;
    std::optional<HistoryData> m_history;
};
