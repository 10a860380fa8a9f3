#pragma once

#include <QWidget>

class QLabel;

// The summary's header: what the session was and its average response time.
class SummeryHeaderView : public QWidget {
    Q_OBJECT
public:
    explicit SummeryHeaderView(QWidget* parent = nullptr);

    QLabel* summeryTitleLabel() const { return m_summeryTitleLabel; }
    QLabel* summeryDescLabel() const { return m_summeryDescLabel; }

    // The title shrinks down to half its size before it is cut; called
    // after its text changes and on every resize.
    void fitTitle();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:

    QLabel* m_summeryTitleLabel;
    QLabel* m_summeryDescLabel;
};
