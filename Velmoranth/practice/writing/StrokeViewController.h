#pragma once

#include "HandwritingChecker.h"
#include "KanaBrain.h"
#include "PenTool.h"
#include "SVGView.h"
#include "Screen.h"
#include "StrokeViewModel.h"

#include <QPointer>

#include <memory>

class QLabel;

namespace vl {
class BarButton;
class Console;
class DrawingCanvas;
class ImageButton;
class ImageView;
class SegmentedControl;
}  // namespace vl

// The handwriting practice screen: a kana's stroke-order animation on a grid
// with steps to the previous and next kana and its romaji under it, and a
// larger grid below on which the learner writes the kana with a pen.
// At the keyboard, focus starts on the step to the next kana, Tab reaches
// the script switch, both steps and the eraser, and Escape closes.
class StrokeViewController : public vl::Screen {
    Q_OBJECT
public:
    static const QColor green;

    explicit StrokeViewController(KanaBrain& brain = KanaBrain::shared(),
                                  vl::Console& console = vl::Console::standard(), QWidget* parent = nullptr);
    ~StrokeViewController() override;

    const QList<KanaData>& allKanas() const { return m_model.allKanas(); }
    KanaListType currentKanaType() const { return m_model.currentKanaType(); }
    void setCurrentKanaType(KanaListType type) { m_model.setCurrentKanaType(type); }
    const std::optional<KanaData>& currentKana() const { return m_model.currentKana(); }
    void setCurrentKana(const std::optional<KanaData>& kana) { m_model.setCurrentKana(kana); }

    // The image analysis the check asks (the shared kana classifier unless
    // another is set); without one the check does nothing.
    void setHandwritingChecker(HandwritingChecker* checker) { m_checker = checker; }

    vl::SegmentedControl* segmentedControl();
    vl::ImageButton* backButton();
    vl::ImageButton* nextButton();
    vl::ImageButton* eraseButton();
    SVGView* svgView() const { return m_svgView; }
    QLabel* romajiLabel();
    const vl::PenTool& penTool() const { return m_penTool; }
    vl::ImageView* svgGridImageView();
    vl::ImageView* drawGridImageView();
    vl::DrawingCanvas* drawView();

    // How much the grids grow or shrink on a screen of `screenSize` points.
    static qreal screenScaleFactor(QSize screenSize);
    static qreal screenScaleFactor();
    // The largest share of their size the two grids can take in a screen of
    // `height` points with a romaji line of `romajiHeight`.
    static qreal fittingFactor(int height, int romajiHeight);

public slots:
    void segmentedControlValueChanged();
    void backKana();
    void nextKana();
    // Judges the drawing against the shown kana and flashes the verdict. No
    // control of the screen starts it.
    void checkDraw();
    void eraseDraw();
    void dismissSelf();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCurrentKana();
    void showCurrentKanaType();
    void reloadSVGView();
    void updateSVGBackdrop();
    void clearCanvas();
    void layoutParts();
    void applyAppearance();
    void showVerdict(const QString& romaji, const QList<ClassificationObservation>& observations);

    StrokeViewModel m_model;
    vl::Console& m_console;
    HandwritingChecker* m_checker;
    vl::PenTool m_penTool;
    vl::SegmentedControl* m_segmentedControl = nullptr;
    vl::ImageButton* m_backButton = nullptr;
    vl::ImageButton* m_nextButton = nullptr;
    vl::ImageButton* m_eraseButton = nullptr;
    QPointer<SVGView> m_svgView;
    bool m_renderingBackdrop = false;
    QLabel* m_romajiLabel = nullptr;
    vl::ImageView* m_svgGridImageView = nullptr;
    vl::ImageView* m_drawGridImageView = nullptr;
    vl::DrawingCanvas* m_drawView = nullptr;
    vl::BarButton* m_closeButton = nullptr;
};
