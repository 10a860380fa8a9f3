#pragma once

#include "QuickLookTime.h"

#include <CalenderData.h>
#include <Clock.h>

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;

namespace vl {
class ImageView;
class LayerView;
}  // namespace vl

// The date translator of the numbers-and-dates screen: a month and a day
// read in Japanese. Two tiles name them in the interface language; beside
// them the month in kanji with its traditional name, in hiragana and in
// romaji, and the day in kanji, hiragana and romaji. It opens on today;
// the screen sets pickedDate from the month-day picker. Place it about 180
// high.
class DateCell : public QWidget {
    Q_OBJECT
public:
    explicit DateCell(QWidget* parent = nullptr, const vl::Clock& clock = vl::Clock::system());

    const std::optional<QuickLookTime>& pickedDate() const { return m_pickedDate; }
    // Refreshes every label; none changes nothing.
    void setPickedDate(std::optional<QuickLookTime> date);

    QLabel* dayLabel() const { return m_dayLabel; }
    QLabel* monthLabel() const { return m_monthLabel; }
    vl::LayerView* headerContainerView() const { return m_headerContainerView; }
    QWidget* bodyContainerView() const { return m_bodyContainerView; }
    QLabel* monthTraditionalNameLabel() const { return m_monthTraditionalNameLabel; }
    QLabel* romajiLabel() const { return m_romajiLabel; }
    QLabel* kanaLabel() const { return m_kanaLabel; }
    QLabel* dayKanjiLabel() const { return m_dayKanjiLabel; }
    QLabel* dayKanaLabel() const { return m_dayKanaLabel; }
    QLabel* dayRomajiLabel() const { return m_dayRomajiLabel; }
    vl::ImageView* dayBackgroundImageView() const { return m_dayBackgroundImageView; }
    vl::ImageView* monthBackgroundImageView() const { return m_monthBackgroundImageView; }

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyAppearance();

    QList<CalenderData> m_daysInDatabase;
    QList<CalenderData> m_monthsInDatabase;
    std::optional<QuickLookTime> m_pickedDate;
    vl::LayerView* m_headerContainerView;
    vl::ImageView* m_monthBackgroundImageView;
    vl::ImageView* m_dayBackgroundImageView;
    QLabel* m_monthLabel;
    QLabel* m_dayLabel;
    QWidget* m_bodyContainerView;
    QLabel* m_monthTraditionalNameLabel;
    QLabel* m_kanaLabel;
    QLabel* m_romajiLabel;
    QLabel* m_dayKanjiLabel;
    QLabel* m_dayKanaLabel;
    QLabel* m_dayRomajiLabel;
};
