#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// Walks a screen's Tab order as a keyboard user does and checks what that
// user, and a screen-reader user, needs of it:
// - every enabled, visible control a learner can act on (buttons, editable
//   fields, sliders, lists, tab lists, drawn controls with such a role; not
//   the scroll bars of a scroll area) is reached by Tab, unless an answered
//   area has locked it;
// - every Tab stop has a non-empty accessible name and looks different
//   while it has focus (a ring, a highlight, a cursor);
// - no Tab stop does nothing (a scroll area counts: it scrolls).
//
// The screen must be shown in its window. Use it as
//   EXPECT_TRUE(everyControlReachable(screen));
// and read the faults it lists, one per line, when it fails.
class KeyboardReach {
public:
    explicit KeyboardReach(QWidget* root);

    // The Tab stops inside the root, in the order Tab visits them.
    const QList<QPointer<QWidget>>& reached() const { return m_reached; }
    const QStringList& faults() const { return m_faults; }

    // The controls under `root` a learner can act on right now.
    static QList<QWidget*> actionableControls(QWidget* root);
    static bool isActionable(QWidget* widget);
    // "ClassName 'accessible name'" for messages.
    static QString describe(const QWidget* widget);

private:
    void walk();
    bool holds(const QWidget* widget) const;
    void visit(QWidget* stop);

    QWidget* m_root;
    QList<QPointer<QWidget>> m_reached;
    QStringList m_faults;
};

::testing::AssertionResult everyControlReachable(QWidget* root);
