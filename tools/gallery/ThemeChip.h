#pragma once

#include <QAbstractButton>

// A round swatch of one theme in the bar's theme switch.
class ThemeChip : public QAbstractButton {
    Q_OBJECT
public:
    ThemeChip(const QColor& fill, const QColor& ring, const QString& name, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(34, 34); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_fill;
    QColor m_ring;
};
