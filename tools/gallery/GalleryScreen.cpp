/*
 * Hosts the gallery: viewDidLoad puts the practice preview beside the controls panel and fills the
 * navigation bar, and showTheme pushes one style into both and checks its chip. makeThemeSwitch
 * makes one chip per style in VLStyle::allCases order; showTheme finds a style's chip by the
 * style's numeric value, and themeName indexes its name list the same way.
 */
#include "GalleryScreen.h"

#include "ControlsPanel.h"
#include "PracticePreview.h"
#include "ThemeChip.h"

#include "BarButton.h"
#include "Hud.h"
#include "NavigationItem.h"

#include <QButtonGroup>
#include <QHBoxLayout>

namespace {

constexpr int kPreviewWidth = 540;

}  // namespace

GalleryScreen::GalleryScreen(QWidget* parent) : vl::Screen(parent) {
    setTitle("Frame kit");
}

QString GalleryScreen::themeName(VLStyle style) {
    static const char* names[] = {"green", "red", "yellow", "blue", "gray", "dark", "purple"};
    return names[int(VLStyle::Value(style))];
}

void GalleryScreen::viewDidLoad() {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_preview = new PracticePreview(this);
    m_preview->setFixedWidth(kPreviewWidth);
    // The preview is registered as a child screen and also placed in the row as a widget.
    addChildScreen(m_preview);
    m_controls = new ControlsPanel(this);
    row->addWidget(m_preview);
    row->addWidget(m_controls, 1);

    navigationItem().setTitleView(makeThemeSwitch());
    auto* flash = new vl::BarButton("Flash");
    connect(flash, &QAbstractButton::clicked, this, [] { vl::Hud::flash("Copied", 1.0); });
    navigationItem().setRightBarButtonItem(flash);
}

QWidget* GalleryScreen::makeThemeSwitch() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (VLStyle style : VLStyle::allCases()) {
        // The chip shows the middle of the theme's background, its dominant colour.
        const QImage background = style.palette().backgroundImage.bitmap();
        // A theme without a background image falls back to its accent text colour.
        const QColor fill = background.isNull() ? style.palette().accentTextColor
                                                : background.pixelColor(background.width() / 2, background.height() / 2);
        auto* chip = new ThemeChip(fill, QColor(0, 0, 0, 40), themeName(style), box);
        // Each chip captures its own style, so clicking it shows that theme.
        connect(chip, &QAbstractButton::clicked, this, [this, style] { showTheme(style); });
        row->addWidget(chip);
        m_themeButtons << chip;
    }
    return box;
}

void GalleryScreen::showTheme(VLStyle style) {
    // Loading the view first makes sure the preview and controls exist before they are styled.
    loadViewIfNeeded();
    m_theme = style;
    m_themeButtons[int(VLStyle::Value(style))]->setChecked(true);
    m_preview->applyTheme(style);
    m_controls->applyTheme(style);
    setTitle("Frame kit · " + themeName(style));
}
