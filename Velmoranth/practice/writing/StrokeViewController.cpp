#include "StrokeViewController.h"

#include "Appearance.h"
#include "BarButton.h"
#include "Console.h"
#include "DrawingCanvas.h"
#include "HandwritingVerdict.h"
#include "Hud.h"
#include "ImageButton.h"
#include "ImageView.h"
#include "KanaHandwritingChecker.h"
#include "NavigationItem.h"
#include "SVGView.h"
#include "SegmentedControl.h"
#include "Strings.h"
#include "SystemFont.h"
#include "nameControl.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QLabel>
#include <QScreen>

namespace {

constexpr double flashSeconds = 1.0;
constexpr qreal svgGridSide = 170;
constexpr qreal drawViewSide = 300;
constexpr int gridTop = 20;
constexpr int bottomMargin = 20;

vl::ImageView* makeGrid(QWidget* parent) {
    auto* grid = new vl::ImageView(parent);
    grid->setImage(vl::Image::named("grid"));
    grid->layer().borderColor = Qt::black;
    grid->layer().borderWidth = 2;
    grid->layer().cornerRadius = 14;
    return grid;
}

vl::ImageButton* makeArrowButton(const QString& image, QWidget* parent) {
    auto* button = new vl::ImageButton(vl::Image::named(image), parent);
    button->setTintColor(QColor(Qt::black));
    button->setContentInsets(QMarginsF(5, 5, 5, 5));
    return button;
}

}  // namespace

const QColor StrokeViewController::green(40, 170, 75);

StrokeViewController::StrokeViewController(KanaBrain& brain, vl::Console& console, QWidget* parent)
    : vl::Screen(parent), m_model(brain.kanaUIDataByType()), m_console(console), m_checker(&KanaHandwritingChecker::shared()) {
    connect(&m_model, &StrokeViewModel::currentKanaChanged, this, &StrokeViewController::showCurrentKana);
    connect(&m_model, &StrokeViewModel::currentKanaTypeChanged, this, &StrokeViewController::showCurrentKanaType);
}

StrokeViewController::~StrokeViewController() = default;

vl::SegmentedControl* StrokeViewController::segmentedControl() {
    if (!m_segmentedControl) {
        m_segmentedControl =
            new vl::SegmentedControl({vl::Strings::text("title.hiragana"), vl::Strings::text("title.katakana")}, this);
        vl::nameControl(m_segmentedControl, "hint.script_switch");
    }
    return m_segmentedControl;
}

vl::ImageButton* StrokeViewController::backButton() {
    if (!m_backButton) {
        m_backButton = makeArrowButton("back", this);
        vl::nameControl(m_backButton, "hint.previous_kana");
    }
    return m_backButton;
}

vl::ImageButton* StrokeViewController::nextButton() {
    if (!m_nextButton) {
        m_nextButton = makeArrowButton("right-arrow", this);
        vl::nameControl(m_nextButton, "hint.next_kana");
    }
    return m_nextButton;
}

vl::ImageButton* StrokeViewController::eraseButton() {
    if (!m_eraseButton) {
        m_eraseButton = new vl::ImageButton(vl::Image::named("eraser-33"), this);
        m_eraseButton->setTintColor(QColor(Qt::white));
        m_eraseButton->layer().backgroundColor = green;
        m_eraseButton->layer().cornerRadius = 18;
        m_eraseButton->setContentInsets(QMarginsF(10, 10, 10, 10));
        vl::nameControl(m_eraseButton, "hint.erase_drawing");
    }
    return m_eraseButton;
}

QLabel* StrokeViewController::romajiLabel() {
    if (!m_romajiLabel) {
        m_romajiLabel = new QLabel(this);
        m_romajiLabel->setFont(vl::japaneseFont(30, QFont::Medium));
        QPalette palette = m_romajiLabel->palette();
        palette.setColor(QPalette::WindowText, green);
        m_romajiLabel->setPalette(palette);
    }
    return m_romajiLabel;
}

vl::ImageView* StrokeViewController::svgGridImageView() {
    if (!m_svgGridImageView)
        m_svgGridImageView = makeGrid(this);
    return m_svgGridImageView;
}

vl::ImageView* StrokeViewController::drawGridImageView() {
    if (!m_drawGridImageView)
        m_drawGridImageView = makeGrid(this);
    return m_drawGridImageView;
}

vl::DrawingCanvas* StrokeViewController::drawView() {
    if (!m_drawView) {
        m_drawView = new vl::DrawingCanvas(this);
        m_drawView->setTool(m_penTool);
        vl::DrawingSettings& settings = m_drawView->settings();
        settings.strokeWidth = 6;
        settings.strokeColor = vl::DynamicColor(Qt::black, green);
        settings.fillColor = settings.strokeColor;
        settings.fontSize = 24;
        settings.fontName = "Marker Felt";
        vl::nameControl(m_drawView, "hint.writing_area");
    }
    return m_drawView;
}

qreal StrokeViewController::screenScaleFactor(QSize screenSize) {
    if (screenSize.width() == 414)
        return 1.1;
    if (screenSize.height() == 667)
        return 0.95;
    if (screenSize.height() == 568)
        return 0.78;
    return 1.0;
}

qreal StrokeViewController::screenScaleFactor() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screenScaleFactor(screen->geometry().size()) : 1.0;
}

void StrokeViewController::viewDidLoad() {
    m_closeButton = new vl::BarButton(vl::Strings::text("title.close"), this);
    m_closeButton->setTintColor(green);
    connect(m_closeButton, &QAbstractButton::clicked, this, &StrokeViewController::dismissSelf);
    navigationItem().setLeftBarButtonItem(m_closeButton);
    setTitle(vl::Strings::text("title.writing_practice"));
    // Focus may sit in the navigation bar (close, script switch), outside this
    // screen: Escape listens on the whole window while the screen shows.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &StrokeViewController::dismissSelf);

    svgGridImageView();
    romajiLabel();
    drawGridImageView();
    drawView();
    connect(eraseButton(), &QAbstractButton::clicked, this, &StrokeViewController::eraseDraw);
    connect(backButton(), &QAbstractButton::clicked, this, &StrokeViewController::backKana);
    connect(nextButton(), &QAbstractButton::clicked, this, &StrokeViewController::nextKana);
    applyAppearance();

    connect(segmentedControl(), &vl::SegmentedControl::valueChanged, this,
            &StrokeViewController::segmentedControlValueChanged);
    navigationItem().setTitleView(segmentedControl());
    segmentedControl()->setSelectedSegmentIndex(m_model.segmentIndex());
    layoutParts();
    // The classifier takes longer than a frame to read: start now, not at the first check.
    if (m_checker)
        m_checker->prepare();
}

void StrokeViewController::viewDidAppear(bool animated) {
    vl::Screen::viewDidAppear(animated);
    nextButton()->setFocus(Qt::OtherFocusReason);
}

void StrokeViewController::segmentedControlValueChanged() {
    if (const std::optional<KanaListType> type =
            StrokeViewModel::kanaTypeForSegment(segmentedControl()->selectedSegmentIndex()))
        setCurrentKanaType(*type);
}

void StrokeViewController::showCurrentKana() {
    if (!currentKana())
        return;
    loadViewIfNeeded();
    reloadSVGView();
    romajiLabel()->setText(currentKana()->romaji);
    romajiLabel()->adjustSize();
    layoutParts();
    clearCanvas();
}

void StrokeViewController::showCurrentKanaType() {
    if (isViewLoaded())
        segmentedControl()->setSelectedSegmentIndex(m_model.segmentIndex());
    if (!currentKana())
        return;
    reloadSVGView();
    clearCanvas();
}

void StrokeViewController::reloadSVGView() {
    const QString name = m_model.drawingName();
    const QString spoken = vl::Strings::format("hint.stroke_order_of", {m_model.currentText()});
    // The next drawing shows in the page already there: a new page costs a
    // window and its drawing surface, several times the drawing's own load.
    if (m_svgView) {
        if (std::unique_ptr<SVGLoader> loader =
                SVGLoader::load(name, AnimationOwner::css, SVGLoader::Style::defaultStyle().rawCSS)) {
            m_svgView->setLoader(std::move(loader));
            m_svgView->setAccessibleName(spoken);
            return;
        }
    }
    std::unique_ptr<SVGView> view = SVGView::create(name, AnimationOwner::css, SVGLoader::Style::defaultStyle(), this);
    if (m_svgView) {
        m_svgView->pause();
        delete m_svgView;
    }
    if (!view) {
        // A missing drawing leaves the grid empty; the learner can still write.
        m_console.log("Image not found. " + name);
        return;
    }
    m_svgView = view.release();
    m_svgView->setAccessibleName(spoken);
    m_svgView->setGeometry(svgGridImageView()->geometry());
    m_svgView->raise();
    m_svgView->show();
    updateSVGBackdrop();
}

void StrokeViewController::updateSVGBackdrop() {
    // Rendering the grid delivers the resizes still pending on this screen,
    // whose layout asks for the backdrop again.
    if (!m_svgView || m_renderingBackdrop)
        return;
    const QScopedValueRollback rendering(m_renderingBackdrop, true);
    // The drawing shows in a window of its own: the grid beneath it is
    // handed in as a picture, on the screen's background, as the 3D word
    // page hands in its own.
    m_svgView->setBackdrop(svgGridImageView()->grab().toImage());
}

void StrokeViewController::clearCanvas() {
    const QList<vl::DrawingShape> shapes = drawView()->shapes();
    for (const vl::DrawingShape& shape : shapes)
        drawView()->removeShape(shape);
}

void StrokeViewController::backKana() {
    if (!m_model.stepBy(-1))
        vl::Hud::flash(vl::Strings::text("title.been_first"), flashSeconds);
}

void StrokeViewController::nextKana() {
    if (!m_model.stepBy(1))
        vl::Hud::flash(vl::Strings::text("title.been_last"), flashSeconds);
}

void StrokeViewController::eraseDraw() {
    clearCanvas();
}

void StrokeViewController::checkDraw() {
    // A blank canvas would still get a verdict, however unlike anything it is.
    if (!m_checker || !currentKana() || drawView()->shapes().isEmpty())
        return;
    QImage white(drawView()->size(), QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // The model learnt dark strokes on white: the green strokes of the dark
    // appearance would reach it as faint grey ones.
    const QImage drawing = drawView()->renderOver(white, 0, false);
    if (drawing.isNull())
        return;
    m_checker->classify(drawing, this,
                        [this, romaji = currentKana()->romaji](const QList<ClassificationObservation>& observations) {
                            showVerdict(romaji, observations);
                        });
}

void StrokeViewController::showVerdict(const QString& romaji, const QList<ClassificationObservation>& observations) {
    // The shown kana's own label decides, whatever its rank.
    for (const ClassificationObservation& observation : observations) {
        if (observation.identifier == romaji) {
            m_console.print(observation.description());
            vl::Hud::flash(HandwritingVerdict::forConfidence(observation.confidence), flashSeconds);
            return;
        }
    }
}

void StrokeViewController::dismissSelf() {
    dismiss(true);
}

void StrokeViewController::resizeEvent(QResizeEvent* event) {
    vl::Screen::resizeEvent(event);
    if (isViewLoaded())
        layoutParts();
}

void StrokeViewController::changeEvent(QEvent* event) {
    if (isViewLoaded() && vl::Appearance::changedBy(event))
        applyAppearance();
    vl::Screen::changeEvent(event);
}

void StrokeViewController::applyAppearance() {
    const bool dark = vl::Appearance::isDark();
    // The system's tertiary background: white, or a dark grey in the dark.
    setBackgroundColor(dark ? QColor(44, 44, 46) : QColor(Qt::white));
    // Black arrows would all but vanish on the dark grey.
    const QColor arrows = dark ? QColor(Qt::white) : QColor(Qt::black);
    backButton()->setTintColor(arrows);
    nextButton()->setTintColor(arrows);
    updateSVGBackdrop();
}

qreal StrokeViewController::fittingFactor(int height, int romajiHeight) {
    // What the two grids leave of the height: the gaps above, between and
    // under them, and the romaji line.
    const int fixed = gridTop + 20 + romajiHeight + 40 + bottomMargin;
    return qMax(0.0, qreal(height - fixed) / (svgGridSide + drawViewSide));
}

void StrokeViewController::layoutParts() {
    // A desktop window may be lower than the grids at their size: they shrink
    // together so that the whole canvas stays in the window.
    const qreal factor = qMin(screenScaleFactor(), fittingFactor(height(), romajiLabel()->sizeHint().height()));
    const int gridSide = qRound(svgGridSide * factor);
    const int canvasSide = qRound(drawViewSide * factor);
    const int centreX = width() / 2;

    const QRect grid(centreX - gridSide / 2, contentsMargins().top() + gridTop, gridSide, gridSide);
    svgGridImageView()->setGeometry(grid);
    if (m_svgView) {
        m_svgView->setGeometry(grid);
        updateSVGBackdrop();
    }

    const QSize romaji = romajiLabel()->sizeHint();
    romajiLabel()->setGeometry(centreX - romaji.width() / 2, grid.bottom() + 1 + 20, romaji.width(), romaji.height());

    const QRect canvas(centreX - canvasSide / 2, romajiLabel()->geometry().bottom() + 1 + 40, canvasSide, canvasSide);
    drawView()->setGeometry(canvas);
    drawGridImageView()->setGeometry(canvas);
    eraseButton()->setGeometry(canvas.right() + 1 - 12 - 36, canvas.top() - 12 - 36, 36, 36);

    const int arrowTop = grid.center().y() - 35 / 2;
    backButton()->setGeometry(grid.left() - 35 - 35, arrowTop, 35, 35);
    nextButton()->setGeometry(grid.right() + 1 + 35, arrowTop, 35, 35);
}
