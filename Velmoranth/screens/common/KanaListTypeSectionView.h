#pragma once

#include <QWidget>

class QLabel;

// The header above each section of the lesson grid and the kana chart: one
// title on the screen's background, which it paints, so that it can stay
// pinned over the tiles scrolling under it.
class KanaListTypeSectionView : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 60;

    explicit KanaListTypeSectionView(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return m_titleLabel; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_titleLabel;
};
