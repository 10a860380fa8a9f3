/*
 * Tracks the hidden, shown and hiding states and drives the appearance property with spring
 * animators. show may interrupt a hide, hide acts only on a shown panel, and the state becomes
 * hidden only when the hide animator finishes.
 */
#include "KanaHintPresentation.h"

KanaHintPresentation::KanaHintPresentation(QObject* parent) : QObject(parent) {}

KanaHintPresentation::~KanaHintPresentation() = default;

void KanaHintPresentation::setAppearance(qreal appearance) {
    // Values equal within qFuzzyCompare's tolerance emit nothing.
    if (qFuzzyCompare(appearance, m_appearance))
        return;
    m_appearance = appearance;
    emit appearanceChanged(appearance);
}

void KanaHintPresentation::setState(State state) {
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

std::unique_ptr<vl::PropertyAnimator> KanaHintPresentation::animate(qreal to, double seconds, double dampingRatio) {
    // The animator is given the Q_PROPERTY's name, whose writer is setAppearance, so each step can
    // emit appearanceChanged.
    auto animator = std::make_unique<vl::PropertyAnimator>(this, "appearance", to, seconds, dampingRatio);
    animator->startAnimation();
    return animator;
}

void KanaHintPresentation::show() {
    setState(State::shown);
    // Stopped where it stands: its end, which would take the overlay away, never comes.
    if (m_animatorHide)
        m_animatorHide->stopAnimation();
    // Assigning destroys the previous show animator and starts again from the current appearance.
    m_animatorShow = animate(1.0, showSeconds, showDampingRatio);
}

bool KanaHintPresentation::hide() {
    if (m_state != State::shown)
        return false;
    setState(State::hiding);
    if (m_animatorShow)
        m_animatorShow->stopAnimation();
    m_animatorHide = animate(0.0, hideSeconds, hideDampingRatio);
    // Replacing m_animatorHide on a later hide destroys the old animator and its connection with
    // it.
    connect(m_animatorHide.get(), &vl::PropertyAnimator::finished, this, [this] { setState(State::hidden); });
    return true;
}
