/*
 * Builds a wide button from a plain widget: a label on the left and a fixed-size icon on the right
 * in a row, painted through its layer. Mouse, keyboard and screen-reader presses all end in
 * clicked(), which calls the callback only if one is set. A left press turns the background light
 * grey, and a release or hiding turns it white again.
 */
#include "VLHintButton.h"

#include "FocusRing.h"
#include "SystemFont.h"
#include "installAccessibleFactory.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kEdgeInset = 20;
constexpr int kIconSide = 22;
const QColor kPressedColor(237, 237, 237);

// A button to screen readers, named by its text unless named otherwise, and
// pressed as a tap presses it.
class VLHintButtonAccessible : public QAccessibleWidget {
public:
    explicit VLHintButtonAccessible(VLHintButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        // When no accessible name has been set, the label's visible text is read out as the name.
        return kind == QAccessible::Name && text.isEmpty() ? button()->label()->text() : text;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button()->clicked();
    }

private:
    VLHintButton* button() const { return static_cast<VLHintButton*>(widget()); }
};

// Handed to installAccessibleFactory; it returns null for every object that is not a VLHintButton,
// so other factories can answer for those.
QAccessibleInterface* accessibleHintButton(const QString&, QObject* object) {
    if (auto* button = qobject_cast<VLHintButton*>(object))
        return new VLHintButtonAccessible(button);
    return nullptr;
}

}  // namespace

VLHintButton::VLHintButton(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kEdgeInset, 0, kEdgeInset, 0);
    row->setSpacing(12);
    // Calling label() and imageView() here creates both. The label takes all the stretch, which
    // pushes the icon to the right edge.
    row->addWidget(label(), 1, Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(imageView(), 0, Qt::AlignRight | Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab only; a click does not give it focus.
    setFocusPolicy(Qt::TabFocus);
    vl::installAccessibleFactory(accessibleHintButton);
}

QLabel* VLHintButton::label() {
    if (!m_label) {
        m_label = new QLabel(this);
        m_label->setFont(vl::systemFont(14, QFont::Medium));
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        m_label->setPalette(palette);
    }
    return m_label;
}

vl::ImageView* VLHintButton::imageView() {
    if (!m_imageView) {
        m_imageView = new vl::ImageView(this);
        m_imageView->setContentMode(vl::ImageView::ContentMode::scaleAspectFit);
        m_imageView->setFixedSize(kIconSide, kIconSide);
    }
    return m_imageView;
}

void VLHintButton::setBackgroundColor(const QColor& color) {
    m_layer.backgroundColor = color;
    update();
}

void VLHintButton::clicked() {
    if (clickedCallback)
        clickedCallback();
}

QSize VLHintButton::sizeHint() const {
    return QSize(280, 50);
}

void VLHintButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_layer.paint(painter, rect());
    vl::FocusRing::paint(painter, *this, QRectF(rect()), m_layer.cornerRadius,
                         label()->palette().color(QPalette::WindowText));
}

void VLHintButton::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // Only the left button records a press; other buttons leave both the colour and the state
    // alone.
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    setBackgroundColor(kPressedColor);
}

void VLHintButton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A release with no recorded left press is ignored. Releasing outside the button restores the
    // colour but does not click.
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    touchesEnded();
    if (rect().contains(event->position().toPoint()))
        clicked();
}

void VLHintButton::keyPressEvent(QKeyEvent* event) {
    // Space, Return and Enter click whatever the modifiers, with no grey flash; other keys go on
    // to QWidget.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VLHintButton::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden in mid-press, the widget may never see the release, so the pressed grey is cleared
    // here.
    if (m_pressed)
        touchesEnded();
}

void VLHintButton::touchesEnded() {
    m_pressed = false;
    // Always back to white, whatever colour setBackgroundColor had set before the press.
    setBackgroundColor(Qt::white);
}
