#pragma once

#include "NavigationItem.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <optional>

class QHBoxLayout;
class QLabel;

namespace vl {

class BarButton;

// The bar on top of a navigation controller: the top screen's buttons on
// either side, its title or title view in the middle, and a back button
// when there is a screen to go back to.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    // The look every bar starts from; the program sets it once at launch.
    // Without a bar tint the bar takes the system background of the current
    // appearance, light or dark, each time it paints.
    struct Appearance {
        QColor tintColor = QColor(0, 122, 255);
        std::optional<QColor> barTintColor;
        bool showsShadow = true;
    };
    static Appearance& appearance();

    explicit NavigationBar(QWidget* parent = nullptr);

    QColor tintColor() const;
    void setTintColor(std::optional<QColor> color);
    QColor barTintColor() const;
    void setBarTintColor(std::optional<QColor> color);
    bool prefersLargeTitles() const { return m_prefersLargeTitles; }
    void setPrefersLargeTitles(bool prefers);
    // The bar grows to fit a larger font.
    QFont largeTitleFont() const;
    void setLargeTitleFont(const QFont& font);

    // Shows `item`; a back button titled `backTitle` leads it when `showsBack`.
    // `largeBeneath` is what the items beneath it do with a large title, which
    // an item of automatic display mode does too.
    void setItem(NavigationItem* item, bool showsBack, const QString& backTitle, bool largeBeneath = true);
    NavigationItem* item() const { return m_item; }
    // Whether the item's title shows large under the bar's buttons.
    bool displaysLargeTitle() const;
    BarButton* backButton() const { return m_back; }
    QString displayedTitle() const;

    QSize sizeHint() const override;

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    void releaseItemWidgets();
    void applyTint();
    void place(QHBoxLayout* side, const QList<QWidget*>& widgets);

    QPointer<NavigationItem> m_item;
    bool m_showsBack = false;
    bool m_largeBeneath = true;
    QString m_backTitle;
    std::optional<QColor> m_tintColor;
    std::optional<QColor> m_barTintColor;
    bool m_prefersLargeTitles = false;
    QHBoxLayout* m_left;
    QHBoxLayout* m_right;
    QWidget* m_middle;
    QLabel* m_titleLabel;
    QLabel* m_largeTitleLabel;
    BarButton* m_back;
    void borrow(QWidget* widget);

    // Widgets of the shown item and the screen each goes back to.
    QList<QPair<QPointer<QWidget>, QPointer<QWidget>>> m_borrowed;
};

}  // namespace vl
