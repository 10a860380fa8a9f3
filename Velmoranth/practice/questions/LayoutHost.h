#pragma once

#include <QWidget>

#include <functional>

// A plain container that hands its own layout pass to its owner, which
// places the children by hand.
class LayoutHost : public QWidget {
    Q_OBJECT
public:
    explicit LayoutHost(std::function<void()> layout, QWidget* parent = nullptr)
        : QWidget(parent), m_layout(std::move(layout)) {
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (m_layout)
            m_layout();
    }

private:
    std::function<void()> m_layout;
};
