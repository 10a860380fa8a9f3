#pragma once

#include <QVBoxLayout>

// The summary list's layout: rows 20 apart, inset 30 at the sides, 10 at
// the top and 40 at the bottom.
class SummeryLayout : public QVBoxLayout {
    Q_OBJECT
public:
    SummeryLayout();

    static constexpr int lineSpacing = 20;
    static constexpr QMargins sectionInsets{30, 10, 30, 40};
    static constexpr int rowHeight = 61;
    static constexpr int headerHeight = 130;
    static constexpr int footerHeight = 65;
};
