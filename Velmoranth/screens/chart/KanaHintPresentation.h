#pragma once

#include "PropertyAnimator.h"

#include <QObject>

#include <memory>

// How the chart's hint panel comes and goes. Hidden, the panel is away and
// taps reach the grid. Shown (or on its way), the overlay that holds it
// catches every tap over the chart, which hides the panel. Hiding, the panel
// shrinks and fades while taps reach the grid again; a tile tapped meanwhile
// shows the panel once more from where it stands. The panel's appearance runs
// from 0 (transparent, at 90%) to 1 (opaque, full size) and springs past 1 on
// the way in.
class KanaHintPresentation : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
public:
    enum class State { hidden, shown, hiding };

    static constexpr double showSeconds = 0.5;
    static constexpr double showDampingRatio = 0.5;
    static constexpr double hideSeconds = 0.4;
    static constexpr double hideDampingRatio = 1.0;
    static constexpr qreal hiddenScale = 0.9;

    explicit KanaHintPresentation(QObject* parent = nullptr);
    ~KanaHintPresentation() override;

    State state() const { return m_state; }
    // The panel is on screen (shown or hiding); the overlay catches taps (shown).
    bool isPanelVisible() const { return m_state != State::hidden; }
    bool isContainerInteractive() const { return m_state == State::shown; }

    qreal appearance() const { return m_appearance; }
    void setAppearance(qreal appearance);
    qreal opacity() const { return qBound(0.0, m_appearance, 1.0); }
    qreal scale() const { return hiddenScale + (1.0 - hiddenScale) * m_appearance; }

    // Brings the panel in from wherever it stands.
    void show();
    // Sends a shown panel away; anything else stays as it is (false).
    bool hide();

    // The animations started last, each replaced by the next of its kind.
    vl::PropertyAnimator* animatorShow() const { return m_animatorShow.get(); }
    vl::PropertyAnimator* animatorHide() const { return m_animatorHide.get(); }

signals:
    void appearanceChanged(qreal appearance);
    void stateChanged(KanaHintPresentation::State state);

private:
    void setState(State state);
    std::unique_ptr<vl::PropertyAnimator> animate(qreal to, double seconds, double dampingRatio);

    State m_state = State::hidden;
    qreal m_appearance = 0.0;
    std::unique_ptr<vl::PropertyAnimator> m_animatorShow;
    std::unique_ptr<vl::PropertyAnimator> m_animatorHide;
};
