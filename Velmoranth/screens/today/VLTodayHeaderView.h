#pragma once

#include <QWidget>

class QLabel;

// The header over the Today cards: the word for "today" in kanji with its
// reading, and a line saying what the cards below are. It fills itself;
// place it 45 high across the collection's width.
class VLTodayHeaderView : public QWidget {
    Q_OBJECT
public:
    static constexpr int preferredHeight = 45;

    explicit VLTodayHeaderView(QWidget* parent = nullptr);

    QLabel* firstLineLabel() const { return m_firstLineLabel; }
    QLabel* todayHintLabel() const { return m_todayHintLabel; }
    QLabel* secondLineLabel() const { return m_secondLineLabel; }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    QLabel* m_firstLineLabel;
    QLabel* m_todayHintLabel;
    QLabel* m_secondLineLabel;
};
