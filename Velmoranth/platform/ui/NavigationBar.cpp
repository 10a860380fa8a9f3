/*
 * Builds the bar as a fixed-height row of left buttons, a centred title and right buttons, over a
 * large-title label that stays hidden until needed, and fills it from one NavigationItem at a
 * time. setItem subscribes to the item's changed signal, so any edit to the item reruns rebuild.
 * rebuild hands every borrowed widget back to its screen, then places the back button, the item's
 * buttons and its title view again and picks which title label shows. Colours come from per-bar
 * overrides that fall back to the shared Appearance. applyTint runs again on each paint, so labels
 * and buttons follow a change of appearance.
 */
#include "NavigationBar.h"

#include "BarButton.h"
#include "NavigationItem.h"
#include "SystemColors.h"
#include "SystemFont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace vl {

namespace {

// Height of the button row alone; sizeHint adds the large title's height while that label is
// visible.
constexpr int kBarHeight = 52;
// Floor for the large title's height; setLargeTitleFont can only raise it above this.
constexpr int kLargeTitleHeight = 52;

}  // namespace

// A function-local static, so every bar reads the same Appearance, created on the first call; a
// change reaches each bar when it next paints.
NavigationBar::Appearance& NavigationBar::appearance() {
    static Appearance shared;
    return shared;
}

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    // paintEvent fills the whole rectangle with the bar tint, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* row = new QWidget(this);
    row->setFixedHeight(kBarHeight);
    auto* grid = new QHBoxLayout(row);
    grid->setContentsMargins(8, 0, 8, 0);
    grid->setSpacing(0);
    auto* leftBox = new QWidget(row);
    m_left = new QHBoxLayout(leftBox);
    m_left->setContentsMargins(0, 0, 0, 0);
    m_left->setSpacing(4);
    m_middle = new QWidget(row);
    auto* middle = new QHBoxLayout(m_middle);
    middle->setContentsMargins(0, 0, 0, 0);
    auto* rightBox = new QWidget(row);
    m_right = new QHBoxLayout(rightBox);
    m_right->setContentsMargins(0, 0, 0, 0);
    m_right->setSpacing(4);
    // Equal stretch on both sides keeps the title in the middle of the bar.
    grid->addWidget(leftBox, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_middle, 0, Qt::AlignCenter);
    grid->addWidget(rightBox, 1, Qt::AlignRight | Qt::AlignVCenter);

    m_titleLabel = new QLabel(m_middle);
    m_titleLabel->setFont(systemFont(17, QFont::DemiBold));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    middle->addWidget(m_titleLabel);

    // Parented to the bar, not to the row, so it sits in the column below the buttons and adds to
    // the bar's height when shown.
    m_largeTitleLabel = new QLabel(this);
    m_largeTitleLabel->setFont(systemFont(32, QFont::Bold));
    m_largeTitleLabel->setFixedHeight(kLargeTitleHeight);
    m_largeTitleLabel->setContentsMargins(20, 0, 20, 4);
    m_largeTitleLabel->hide();

    column->addWidget(row);
    column->addWidget(m_largeTitleLabel);

    // Created with no text and hidden; rebuild sets its title and decides whether it goes into the
    // left box, and a click is passed on as backRequested.
    m_back = new BarButton(QString(), leftBox);
    m_back->hide();
    connect(m_back, &QAbstractButton::clicked, this, &NavigationBar::backRequested);
    // Runs last, once the labels and the back button exist for applyTint to colour.
    applyTint();
}

QColor NavigationBar::tintColor() const {
    // A colour set on this bar wins; an unset one (nullopt) falls back to the shared appearance.
    return m_tintColor.value_or(appearance().tintColor);
}

void NavigationBar::setTintColor(std::optional<QColor> color) {
    m_tintColor = color;
    applyTint();
}

QColor NavigationBar::barTintColor() const {
    if (m_barTintColor)
        return *m_barTintColor;
    // Own colour first, then the appearance's, then the system background, which is read on each
    // call so a bar without a tint follows light and dark.
    return appearance().barTintColor.value_or(SystemColors::systemBackground());
}

void NavigationBar::setBarTintColor(std::optional<QColor> color) {
    m_barTintColor = color;
    applyTint();
    // The bar tint is the painted background, so a repaint is needed as well as recolouring the
    // children.
    update();
}

void NavigationBar::setPrefersLargeTitles(bool prefers) {
    m_prefersLargeTitles = prefers;
    // The preference feeds displaysLargeTitle, which only rebuild applies to the labels.
    rebuild();
}

void NavigationBar::setItem(NavigationItem* item, bool showsBack, const QString& backTitle, bool largeBeneath) {
    // Connections change only for a different item, so calling again with the same item adds no
    // duplicate connection; every connection from the old item to this bar is dropped.
    if (m_item != item) {
        if (m_item)
            disconnect(m_item, nullptr, this, nullptr);
        m_item = item;
        if (item)
            connect(item, &NavigationItem::changed, this, &NavigationBar::rebuild);
    }
    m_showsBack = showsBack;
    m_backTitle = backTitle;
    m_largeBeneath = largeBeneath;
    // Runs even for the same item, since the back button and the large-title state may have
    // changed.
    rebuild();
}

bool NavigationBar::displaysLargeTitle() const {
    // A large title needs the bar's preference, an item and a non-empty title before the mode is
    // looked at.
    if (!m_prefersLargeTitles || !m_item || m_item->title().isEmpty())
        return false;
    switch (m_item->largeTitleDisplayMode()) {
    case NavigationItem::LargeTitleDisplayMode::always: return true;
    case NavigationItem::LargeTitleDisplayMode::never: return false;
    case NavigationItem::LargeTitleDisplayMode::automatic: break;
    }
    // An automatic item follows what the controller found beneath it: with a root of mode never
    // below, a top item in automatic mode shows a small title.
    return m_largeBeneath;
}

QString NavigationBar::displayedTitle() const {
    return m_item ? m_item->title() : QString();
}

void NavigationBar::releaseItemWidgets() {
    // Each widget goes back hidden to the screen that owned its item; QPointer skips widgets
    // deleted in the meantime, and an owner that is gone leaves the widget without a parent.
    for (const auto& [widget, owner] : std::as_const(m_borrowed)) {
        if (!widget)
            continue;
        widget->hide();
        widget->setParent(owner);
    }
    m_borrowed.clear();
}

void NavigationBar::borrow(QWidget* widget) {
    // Records the owner at the moment of borrowing, taken as the item's parent widget, since
    // adding to a layout reparents the widget into the bar.
    m_borrowed.append(qMakePair(QPointer<QWidget>(widget), QPointer<QWidget>(qobject_cast<QWidget*>(m_item ? m_item->parent() : nullptr))));
}

void NavigationBar::place(QHBoxLayout* side, const QList<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        borrow(widget);
        side->addWidget(widget);
        // NavigationItem hides the widgets it adopts, so each must be shown here.
        widget->show();
    }
}

void NavigationBar::rebuild() {
    // Hands everything back first; widgets of the same item are then placed again below.
    releaseItemWidgets();
    const bool hasLeftItems = m_item && !m_item->leftBarButtonItems().isEmpty();
    // The back button needs a screen to go back to, no left buttons of the item's own, and an item
    // that does not hide it.
    const bool back = m_showsBack && !hasLeftItems && !(m_item && m_item->hidesBackButton());
    m_back->setText(QString::fromUtf8("\u2039 ") + m_backTitle);
    // Removed and added again so it comes first in the left box, ahead of the item's buttons
    // placed next.
    m_left->removeWidget(m_back);
    if (back)
        m_left->addWidget(m_back);
    m_back->setVisible(back);
    if (m_item) {
        place(m_left, m_item->leftBarButtonItems());
        place(m_right, m_item->rightBarButtonItems());
    }
    QWidget* titleView = m_item ? m_item->titleView() : nullptr;
    const QString title = displayedTitle();
    if (titleView) {
        borrow(titleView);
        m_middle->layout()->addWidget(titleView);
        titleView->show();
    }
    const bool large = displaysLargeTitle();
    // The small label gives way to a title view or to the large title; both labels get the text
    // either way.
    m_titleLabel->setVisible(!titleView && !large);
    m_titleLabel->setText(title);
    m_largeTitleLabel->setText(title);
    m_largeTitleLabel->setVisible(large);
    // Buttons just placed must take the bar's tint.
    applyTint();
    // sizeHint depends on whether the large title shows, so the layout must ask again.
    updateGeometry();
}

QFont NavigationBar::largeTitleFont() const {
    return m_largeTitleLabel->font();
}

void NavigationBar::setLargeTitleFont(const QFont& font) {
    m_largeTitleLabel->setFont(font);
    const QMargins margins = m_largeTitleLabel->contentsMargins();
    // Height is the larger of 52 and the font's line height plus the margins of 0 and 4: a font 60
    // high gives 64.
    m_largeTitleLabel->setFixedHeight(
        std::max(kLargeTitleHeight, QFontMetrics(font).height() + margins.top() + margins.bottom()));
    updateGeometry();
}

void NavigationBar::applyTint() {
    const QColor tint = tintColor();
    const QColor background = barTintColor();
    // Dark backgrounds (lightness below 128) get white text, light ones near-black.
    const QColor text = background.lightness() < 128 ? QColor(Qt::white) : QColor(20, 20, 22);
    for (QLabel* label : {m_titleLabel, m_largeTitleLabel}) {
        // Called on every paint: an unchanged colour must not schedule another.
        if (label->palette().color(QPalette::WindowText) == text)
            continue;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, text);
        label->setPalette(palette);
    }
    // findChildren searches recursively, so it reaches the back button and every borrowed
    // BarButton in either box.
    for (BarButton* button : findChildren<BarButton*>())
        button->setInheritedTintColor(tint);
}

QSize NavigationBar::sizeHint() const {
    // isVisibleTo(this) gives the right answer before the bar itself is shown; maximumHeight is
    // the fixed height, so the default large title gives 52 + 52 = 104.
    return QSize(320, kBarHeight + (m_largeTitleLabel->isVisibleTo(this) ? m_largeTitleLabel->maximumHeight() : 0));
}

void NavigationBar::paintEvent(QPaintEvent*) {
    // The appearance may have turned since the labels were coloured.
    applyTint();
    QPainter painter(this);
    painter.fillRect(rect(), barTintColor());
    if (appearance().showsShadow) {
        // A one-pixel line along the bottom: faint white on a dark bar, faint black on a light
        // one.
        QColor line = barTintColor().lightness() < 128 ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 38);
        painter.fillRect(QRectF(0, height() - 1, width(), 1), line);
    }
}

}  // namespace vl
