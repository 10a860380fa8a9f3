#pragma once

#include <QWidget>

namespace vl {

// The rounded, translucent panel the heads-up indicator shows its text on.
class HudView : public QWidget {
    Q_OBJECT
public:
    HudView(const QString& text, QWidget* window);

    QString text() const { return m_text; }
    // Centres the panel in its window at the size its text needs.
    void place();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
};

}  // namespace vl
