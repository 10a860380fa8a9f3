/*
 * Implements KeyboardReach. The constructor runs walk at once: it activates the window, then
 * presses Tab from the focused widget at most maximumStops times, and it visits each new focus
 * inside the root. visit records the stop, then checks its role, its accessible name and whether
 * focus changes its picture. Once the walk ends, every actionable control under the root that was
 * never reached becomes a fault; everyControlReachable turns the faults into a GoogleTest
 * assertion.
 */
#include "KeyboardReach.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace {

// Stops far beyond any screen's number of controls: a longer walk is a loop
// that never comes back to its start.
constexpr int maximumStops = 400;

// Looks at the widget and its parents up to and including the root; ancestors above the root do
// not lock it.
bool lockedByAncestor(QWidget* widget, QWidget* root) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
        if (w == root)
            break;
    }
    return false;
}

bool isEditableText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

// Catches controls drawn by hand that expose an actionable accessible role but are none of the
// widget classes checked.
bool hasActionableRole(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return false;
    switch (face->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::Link: return true;
    default: return false;
    }
}

// The focus chain is a cycle, so the count stops once it comes back to the window.
int tabStopsIn(QWidget* window) {
    int stops = 0;
    QWidget* widget = window;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled())
            ++stops;
        widget = widget->nextInFocusChain();
    } while (widget && widget != window);
    return stops;
}

QImage picture(QWidget* widget) {
    // Both grabs use one pixel format, so they compare pixel by pixel.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

KeyboardReach::KeyboardReach(QWidget* root) : m_root(root) {
    walk();
}

bool KeyboardReach::isActionable(QWidget* widget) {
    // A scroll bar is worked through its area (wheel, keys), never by Tab.
    if (qobject_cast<QScrollBar*>(widget))
        return false;
    return qobject_cast<QAbstractButton*>(widget) || isEditableText(widget) || qobject_cast<QAbstractSlider*>(widget) ||
           qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
           qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QTabBar*>(widget) || hasActionableRole(widget);
}

QList<QWidget*> KeyboardReach::actionableControls(QWidget* root) {
    QList<QWidget*> controls;
    // findChildren searches the whole subtree, not only the direct children.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && !lockedByAncestor(widget, root) && isActionable(widget))
            controls << widget;
    }
    return controls;
}

QString KeyboardReach::describe(const QWidget* widget) {
    QString name = widget->accessibleName();
    // Falls back to the name the accessible interface reports.
    if (name.isEmpty())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget)))
            name = face->text(QAccessible::Name);
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char('#') + widget->objectName();
    return text + QStringLiteral(" '") + name + QLatin1Char('\'');
}

void KeyboardReach::walk() {
    QWidget* window = m_root->window();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        m_faults << QStringLiteral("the window never became active");
    QWidget* first = nullptr;
    QWidget* previous = QApplication::focusWidget();
    for (int step = 0; step < maximumStops; ++step) {
        // Tab goes to the window when nothing holds focus yet.
        QTest::keyClick(previous ? previous : window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now)
            break;
        // Tab did not move focus: that is a fault only when the window has more than one stop; a
        // single stop inside the root is visited once.
        if (now == previous) {
            if (tabStopsIn(window) > 1)
                m_faults << QStringLiteral("Tab stays on %1").arg(describe(now));
            else if (!first && holds(now))
                visit(now);
            break;
        }
        // Focus came back to the first stop, so the cycle is complete.
        if (now == first)
            break;
        if (!first)
            first = now;
        previous = now;
        // Stops outside the root still move the walk along but are not checked.
        if (!holds(now))
            continue;
        // A second visit to a stop inside the root without passing the first stop means a loop,
        // which ends the walk.
        if (m_reached.contains(now))
            break;
        visit(now);
    }
    // Each control a learner could act on that Tab never reached is a fault.
    for (QWidget* control : actionableControls(m_root)) {
        if (!m_reached.contains(control))
            m_faults << QStringLiteral("Tab never reaches %1").arg(describe(control));
    }
}

bool KeyboardReach::holds(const QWidget* widget) const {
    return widget == m_root || m_root->isAncestorOf(widget);
}

void KeyboardReach::visit(QWidget* stop) {
    m_reached << stop;
    // Scroll areas count as doing something, because they scroll.
    if (!isActionable(stop) && !qobject_cast<QAbstractScrollArea*>(stop))
        m_faults << QStringLiteral("Tab stops on %1, which does nothing").arg(describe(stop));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(stop);
    if (!face || face->text(QAccessible::Name).trimmed().isEmpty())
        m_faults << QStringLiteral("%1 has no accessible name").arg(describe(stop));
    // Pictures the stop with and without focus, then gives focus back by Tab reason so the walk
    // goes on from the same widget; identical pictures mean focus shows nothing.
    const QImage focused = picture(stop);
    stop->clearFocus();
    const QImage unfocused = picture(stop);
    stop->setFocus(Qt::TabFocusReason);
    if (focused == unfocused)
        m_faults << QStringLiteral("%1 shows no sign of focus").arg(describe(stop));
}

::testing::AssertionResult everyControlReachable(QWidget* root) {
    // Constructing the object runs the whole walk.
    const KeyboardReach reach(root);
    if (reach.faults().isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << reach.faults().join(QLatin1Char('\n')).toStdString();
}
