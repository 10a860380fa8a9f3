#pragma once

#include <QWidget>

#include <functional>

class DetailsLink;
class QLabel;

// The header of a Today section (and of the numbers-and-dates sections): the
// section's title on the left and, on the right, a details link that runs
// `callback`. Place it 60 high across the collection's width.
//
// A screen fills it through setTitle and setDetails (they also name the link
// for screen readers) and, when it offers no details, hides
// detailsContainer() each time it hands the header out: prepareForReuse shows
// the link again and forgets the callback.
class VLTodaySmallHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 60;
    // From the header's left edge to the title.
    static constexpr int titleInset = 20;

    explicit VLTodaySmallHeaderView(QWidget* parent = nullptr);

    QLabel* detailsLabel() const;
    QLabel* titleLabel() const { return m_titleLabel; }
    DetailsLink* detailsContainer() const { return m_detailsContainer; }

    void setTitle(const QString& title);
    void setDetails(const QString& details);

    // What the details link does; none at first.
    std::function<void()> callback;

    // The details link's action: runs the callback when there is one.
    void moveToCollection();
    void prepareForReuse();

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    QLabel* m_titleLabel;
    DetailsLink* m_detailsContainer;
};
