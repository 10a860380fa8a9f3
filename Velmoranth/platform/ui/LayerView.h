#pragma once

#include "Layer.h"

#include <QWidget>

namespace vl {

// A plain view that draws its layer (fill, rounded corners, border) under
// whatever it holds: the rounded card or bordered box behind other views.
class LayerView : public QWidget {
    Q_OBJECT
public:
    explicit LayerView(QWidget* parent = nullptr);

    Layer& layer() { return m_layer; }
    const Layer& layer() const { return m_layer; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Layer m_layer;
};

}  // namespace vl
