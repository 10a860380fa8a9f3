/*
 * Paints the view's layer across its whole rectangle on every paint event.
 */
#include "LayerView.h"

#include <QPainter>

namespace vl {

LayerView::LayerView(QWidget* parent) : QWidget(parent) {}

void LayerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_layer.paint(painter, rect());
}

}  // namespace vl
