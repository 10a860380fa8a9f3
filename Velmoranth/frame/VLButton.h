#pragma once

#include "Layer.h"

#include <QPushButton>

#include <optional>

// The program's rounded button: filled with a colour or outlined in it.
// Screens call applyStyle after layout, as the corner radius follows the
// height the button has at that moment. With focus, Space, Return and Enter
// press it.
class VLButton : public QPushButton {
    Q_OBJECT
public:
    explicit VLButton(QWidget* parent = nullptr);
    explicit VLButton(const QString& title, QWidget* parent = nullptr);

    virtual void applyStyle(bool filled, const QColor& color);

    vl::Layer& layer() { return m_layer; }
    const vl::Layer& layer() const { return m_layer; }
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    vl::Layer m_layer;
    QColor m_titleColor = Qt::white;
};
