#pragma once

#include <QLineEdit>

// A read-only text field used as a label: its text sits inside fixed
// horizontal and vertical insets, takes no focus and lets clicks through to
// the view under it. Screen readers read it as a label of its text.
class StaticTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit StaticTextField(QWidget* parent = nullptr);

    qreal insetX() const { return m_insetX; }
    void setInsetX(qreal inset);
    qreal insetY() const { return m_insetY; }
    void setInsetY(qreal inset);

    // The bounds less the insets on each side; the text is drawn there.
    QRect textRectForBounds(const QRect& bounds) const;
    QRect editingRectForBounds(const QRect& bounds) const;

private:
    void applyInsets();

    qreal m_insetX = 0;
    qreal m_insetY = 0;
};
