#pragma once

#include <QWidget>

class QLabel;

// The panel under the 3D scene that explains the word: a small rounded title
// and the explanation under it, shrunk to fit the panel when it is long.
// It lets clicks through to whatever lies beneath.
class SceneOriginView : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize titleSize{66, 28};
    static constexpr int titleGap = 10;
    static constexpr qreal textSize = 16;
    static constexpr qreal minimumScaleFactor = 0.5;

    explicit SceneOriginView(QWidget* parent = nullptr);

    QLabel* significanceTitleLabel();
    QLabel* significanceLabel();

    // The height the title and the whole text take at `width`.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutLabels();

    QLabel* m_significanceTitleLabel = nullptr;
    QLabel* m_significanceLabel = nullptr;
};
