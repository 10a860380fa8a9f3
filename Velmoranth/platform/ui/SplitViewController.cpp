#include "SplitViewController.h"

#include "SystemColors.h"

#include <QPainter>
#include <QSplitter>
#include <QVBoxLayout>

namespace vl {

namespace {

// The divider drawn in the separator colour of the current appearance. A
// style sheet would do the same, but it hands every widget of both columns
// to the style-sheet style, which drops their own palettes.
class SeparatorHandle : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), SystemColors::separator()); }
};

class SeparatorSplitter : public QSplitter {
public:
    using QSplitter::QSplitter;

protected:
    QSplitterHandle* createHandle() override { return new SeparatorHandle(orientation(), this); }
};

}  // namespace

SplitViewController::SplitViewController(Style style, QWidget* parent)
    : Screen(parent), m_style(style), m_splitter(new SeparatorSplitter(Qt::Horizontal, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(1);
    for (int i = 0; i < 2; ++i)
        m_splitter->addWidget(new QWidget);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] { m_dividerMoved = true; });
}

void SplitViewController::setViewController(Screen* screen, Column column) {
    const int index = column == Column::primary ? 0 : 1;
    if (Screen* old = m_columns[index]) {
        old->removeFromParentScreen();
        old->deleteLater();
    }
    m_columns[index] = screen;
    addChildScreen(screen);
    delete m_splitter->replaceWidget(index, screen);
    m_splitter->setStretchFactor(index, index == 0 ? 3 : 7);
    setPrimaryBackgroundStyle(m_backgroundStyle);
}

Screen* SplitViewController::viewController(Column column) const {
    return m_columns[column == Column::primary ? 0 : 1];
}

void SplitViewController::setPrimaryBackgroundStyle(BackgroundStyle style) {
    m_backgroundStyle = style;
    if (Screen* primary = m_columns[0]) {
        primary->setAutoFillBackground(style == BackgroundStyle::sidebar);
        QPalette palette = primary->palette();
        palette.setColor(QPalette::Window, SystemColors::sidebarBackground());
        primary->setPalette(palette);
    }
}

void SplitViewController::setPreferredPrimaryColumnWidthFraction(double fraction) {
    m_fraction = std::clamp(fraction, 0.0, 1.0);
    m_dividerMoved = false;
    applyFraction();
}

SplitViewController* SplitViewController::holding(const Screen* screen) {
    for (Screen* parent = screen ? screen->parentScreen() : nullptr; parent; parent = parent->parentScreen()) {
        if (auto* split = qobject_cast<SplitViewController*>(parent))
            return split;
    }
    return nullptr;
}

void SplitViewController::viewDidLayoutSubviews() {
    applyFraction();
}

// The primary column keeps its fraction of the width until the learner drags
// the divider; from then on the divider stays where it was put.
void SplitViewController::applyFraction() {
    const int width = m_splitter->width();
    if (width <= 0 || m_dividerMoved)
        return;
    const int primary = int(std::lround(width * m_fraction));
    m_splitter->setSizes({primary, width - primary - m_splitter->handleWidth()});
}

}  // namespace vl
