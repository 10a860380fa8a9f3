#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace vl {

// What a screen shows in the navigation bar while it is on top: its title or
// a title view, and the bar buttons on either side. The screen owns the
// widgets; the bar borrows them while the screen is on top.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    // Whether the bar shows the title large under its buttons while the item
    // is on top: `automatic` does as the item beneath it does (the root item
    // shows it large), the others decide for this item alone. Only a bar
    // that prefers large titles shows any.
    enum class LargeTitleDisplayMode { automatic, always, never };

    using QObject::QObject;
    // The bar may hold the widgets when the screen goes; they go with the item.
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);

    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    QList<QWidget*> leftBarButtonItems() const;
    void setLeftBarButtonItems(const QList<QWidget*>& items);
    void setLeftBarButtonItem(QWidget* item) { setLeftBarButtonItems(item ? QList<QWidget*>{item} : QList<QWidget*>{}); }

    QList<QWidget*> rightBarButtonItems() const;
    void setRightBarButtonItems(const QList<QWidget*>& items);
    void setRightBarButtonItem(QWidget* item) { setRightBarButtonItems(item ? QList<QWidget*>{item} : QList<QWidget*>{}); }

    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides);

    LargeTitleDisplayMode largeTitleDisplayMode() const { return m_largeTitleDisplayMode; }
    void setLargeTitleDisplayMode(LargeTitleDisplayMode mode);

    // Every widget the item holds, for the bar to hand back when it lets go.
    QList<QWidget*> widgets() const;

signals:
    void changed();

private:
    void adopt(QWidget* widget);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QList<QPointer<QWidget>> m_left;
    QList<QPointer<QWidget>> m_right;
    bool m_hidesBackButton = false;
    LargeTitleDisplayMode m_largeTitleDisplayMode = LargeTitleDisplayMode::automatic;
};

}  // namespace vl
