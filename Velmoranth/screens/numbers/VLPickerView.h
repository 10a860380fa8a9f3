#pragma once

#include "QuickLookTime.h"

#include <CalenderData.h>
#include <Clock.h>
#include <PropertyAnimator.h>

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class VLButton;

namespace vl {
class LayerView;
class PickerWheel;
class ScaleEffect;
}  // namespace vl

// The month-day picker: an overlay over the whole screen with a box that
// holds a month wheel and a day wheel (the day wheel as long as the picked
// month is in the current year) and a Done button. Every turn of a wheel and
// Done pass the picked date to timeDidPickedCallback; Done, Escape or a click
// on the overlay away from the wheels and the button hide it again. The
// wheels keep their positions between showings.
//
// The screen makes one, parents it to its view (the overlay then follows
// that view's size) and calls show(); hiding ends by hiding the overlay.
class VLPickerView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qreal presentation READ presentation WRITE setPresentation)
public:
    explicit VLPickerView(QWidget* parent = nullptr, const vl::Clock& clock = vl::Clock::system());
    ~VLPickerView() override;

    const std::optional<QuickLookTime>& currentDate() const { return m_currentDate; }
    // Turns the wheels to the date without telling the callback.
    void setCurrentDate(std::optional<QuickLookTime> date);
    std::function<void(QuickLookTime)> timeDidPickedCallback;

    vl::PickerWheel* monthWheel() const { return m_monthWheel; }
    vl::PickerWheel* dayWheel() const { return m_dayWheel; }
    QLabel* titleLabel() const { return m_titleLabel; }
    VLButton* confirmButton() const { return m_confirmButton; }
    vl::LayerView* containerView() const { return m_containerView; }
    vl::PropertyAnimator* animatorShow() const { return m_animatorShow.get(); }
    vl::PropertyAnimator* animatorHide() const { return m_animatorHide.get(); }

    // 1 from the moment show() starts until hiding starts, else 0.
    qreal alpha() const { return m_alpha; }
    // How far the overlay has appeared (0 to 1, beyond while it springs):
    // its opacity and, from 0.9, its scale.
    qreal presentation() const { return m_presentation; }
    void setPresentation(qreal presentation);

    void show();
    void hideHintView();
    void confirmButtonClicked();
    // Tells the callback the date the wheels show.
    void notifyCallback();

    // The box for a screen of `screenHeight` and an overlay of `overlay`.
    static QRect boxFrame(int screenHeight, const QSize& overlay);

signals:
    // Hiding has begun: the screen takes the keyboard focus back.
    void hiding();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void monthSelected(int row);
    void daySelected(int row);
    void reloadDays();
    QuickLookTime wheelDate() const;
    void followParent();
    void applyAppearance();

    const vl::Clock& m_clock;
    QList<CalenderData> m_daysInDatabase;
    QList<CalenderData> m_monthsInDatabase;
    std::optional<QuickLookTime> m_currentDate;
    vl::LayerView* m_containerView;
    QLabel* m_titleLabel;
    vl::PickerWheel* m_monthWheel;
    vl::PickerWheel* m_dayWheel;
    VLButton* m_confirmButton;
    vl::ScaleEffect* m_effect;
    std::unique_ptr<vl::PropertyAnimator> m_animatorShow;
    std::unique_ptr<vl::PropertyAnimator> m_animatorHide;
    qreal m_alpha = 0;
    qreal m_presentation = 0;
    bool m_pressed = false;
};
