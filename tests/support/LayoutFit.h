#pragma once

#include <QRect>
#include <QStringList>

#include <gtest/gtest.h>

class QWidget;

// Checks that a screen, at the size it has, shows all it holds: every
// visible piece a learner reads or uses (a text, a button, a field, a drawn
// control: whatever screen readers see as such)
// - lies inside the screen and inside each container on its way there, or
//   inside the content of a scroll area, which can scroll it into view;
// - shows its whole text (a label's text fits its width, a wrapped label's
//   lines fit its height, a button's title fits the button);
// - overlaps no other such piece.
//
// Use it as
//   EXPECT_TRUE(layoutFits(screen));
// after laying the screen out at the size to check, and read the faults it
// lists, one per line, when it fails.
class LayoutFit {
public:
    explicit LayoutFit(QWidget* root);

    const QStringList& faults() const { return m_faults; }
    // The pieces the check looked at.
    const QList<QWidget*>& pieces() const { return m_pieces; }

private:
    void collect(QWidget* widget);
    void checkPlace(QWidget* piece);
    void checkText(QWidget* piece);
    void checkOverlaps();
    QRect shownRect(const QWidget* piece) const;

    QWidget* m_root;
    QList<QWidget*> m_pieces;
    QStringList m_faults;
};

::testing::AssertionResult layoutFits(QWidget* root);
